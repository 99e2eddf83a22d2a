#include "companions/rorerev/core/embosser_queue.h"

#include <cups/cups.h>

#include <algorithm>

namespace rorerev {

std::vector<Queue> ListQueues() {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  std::vector<Queue> queues;
  for (int i = 0; i < count; ++i) {
    if (dests[i].instance) continue;
    queues.push_back({dests[i].name, dests[i].is_default != 0});
  }
  cupsFreeDests(count, dests);
  std::sort(queues.begin(), queues.end(),
            [](const Queue& a, const Queue& b) { return a.name < b.name; });
  return queues;
}

namespace {

// IPP_STATUS_OK when sent; otherwise the service's status and reason, taken
// before the failed job is cancelled.
ipp_status_t SendAs(const std::string& queue, const std::string& title, const std::string& brf,
                    int copies, const char* format, std::string& reason) {
  cups_option_t* options = nullptr;
  const int count =
      cupsAddOption("copies", std::to_string(std::max(copies, 1)).c_str(), 0, &options);
  const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), count, options);
  cupsFreeOptions(count, options);
  if (job > 0) {
    const bool written =
        cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, title.c_str(), format, 1) ==
            HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, brf.data(), brf.size()) == HTTP_STATUS_CONTINUE;
    const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) == IPP_STATUS_OK;
    if (written && finished) return IPP_STATUS_OK;
  }
  const ipp_status_t status = cupsLastError();
  const char* text = cupsLastErrorString();
  reason = text && *text ? text : "印刷サービスに送れません";
  if (job > 0) cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
  return status == IPP_STATUS_OK ? IPP_STATUS_ERROR_INTERNAL : status;
}

}  // namespace

bool SendToQueue(const std::string& queue, const std::string& title, const std::string& brf,
                 int copies, std::string& reason) {
  ipp_status_t status = SendAs(queue, title, brf, copies, kBrfMimeType, reason);
  // A print service without braille support knows no BRF type; the cells then
  // go to the queue's device unchanged, which is what an embosser takes.
  if (status == IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED) {
    status = SendAs(queue, title, brf, copies, CUPS_FORMAT_RAW, reason);
  }
  return status == IPP_STATUS_OK;
}

}  // namespace rorerev
