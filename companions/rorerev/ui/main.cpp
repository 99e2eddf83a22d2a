// rorerev: the braille printing program. The editor starts it as
// "rorerev ROVO <print copy> <lines per page>"; it shows the book page by
// page and sends it to an embosser, a BRF file or a PDF. Without a window:
//   rorerev --brf OUT.brf BOOK.vka
//   rorerev --pdf OUT.pdf [--dot-size 0|1|2] BOOK.vka
//   rorerev --print QUEUE [--from N] [--to N] [--copies N] BOOK.vka
#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "companions/rorerev/core/braille_book.h"
#include "companions/rorerev/core/embosser_queue.h"
#include "companions/rorerev/core/page_geometry.h"
#include "companions/rorerev/ui/pdf_output.h"
#include "companions/rorerev/ui/print_window.h"
#include "platform/held_file.h"
#include "platform/output_file.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_translations.h"
#include "platform/standard_descriptors.h"
#include "protocols/print_handover.h"
#include "rovo/core/files/file_command_names.h"

namespace {

struct Request {
  std::string mode;  // "", "brf", "pdf", "print"
  std::string target;
  std::string book;
  unsigned lines_per_page = 0;
  rorerev::PageRange range{1, static_cast<size_t>(-1)};
  int copies = 1;
  int dot_size = 1;
};

bool ParseArguments(const std::vector<std::string>& args, Request& request) {
  if (args.size() >= 2 && args[0] == protocols::print_handover::kEditorArgument) {
    request.book = args[1];
    if (args.size() >= 3)
      request.lines_per_page = static_cast<unsigned>(std::atoi(args[2].c_str()));
    return true;
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    if ((a == "--brf" || a == "--pdf" || a == "--print") && has_value) {
      request.mode = a.substr(2);
      request.target = args[++i];
    } else if (a == "--from" && has_value) {
      request.range.from = std::strtoul(args[++i].c_str(), nullptr, 10);
    } else if (a == "--to" && has_value) {
      request.range.to = std::strtoul(args[++i].c_str(), nullptr, 10);
    } else if (a == "--copies" && has_value) {
      request.copies = std::atoi(args[++i].c_str());
    } else if (a == "--dot-size" && has_value) {
      request.dot_size = std::clamp(std::atoi(args[++i].c_str()), 0, 2);
    } else if (!a.starts_with("--") && request.book.empty()) {
      request.book = a;
    } else {
      return false;
    }
  }
  return !request.book.empty();
}

int RunWithoutWindow(const Request& request, const rorerev::BrailleBook& book) {
  std::string reason;
  bool done = false;
  if (request.mode != "print") reason = platform::OutputRefusal(request.book, request.target);
  if (!reason.empty()) {
    reason = request.target + ": " + reason;
  } else if (request.mode == "pdf") {
    done = rorerev::WritePdf(book, request.range, rorerev::kDotDiametersMm[request.dot_size],
                             request.target, reason);
  } else if (std::optional<std::string> brf = rorerev::BrfOfRange(book, request.range, reason)) {
    done = request.mode == "brf"
               ? rorerev::WriteFileWhole(request.target, *brf, reason)
               : rorerev::SendToQueue(request.target, request.book, *brf, request.copies, reason);
  }
  if (!done) std::fprintf(stderr, "rorerev: %s\n", reason.c_str());
  return done ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  platform::OpenClosedStandardDescriptors();
  std::vector<std::string> args(argv + 1, argv + argc);
  Request request;
  if (!ParseArguments(args, request)) {
    std::fprintf(stderr,
                 "使い方: rorerev ROVO BOOK.vka LINES | rorerev BOOK.vka | "
                 "rorerev --brf OUT BOOK.vka | --pdf OUT [--dot-size N] BOOK.vka | "
                 "--print QUEUE [--from N --to N --copies N] BOOK.vka\n");
    return 2;
  }
  if (request.range.from > request.range.to) {
    std::fprintf(stderr, "rorerev: 開始ページは終了ページ以下の値にしてください。\n");
    return 2;
  }
  // The editor's print copy is ours: held while we run (the editor hands
  // its hold over as well), removed however we end, and the copies of
  // printing programs that are gone are cleared away.
  const bool print_copy = rorerev::IsEditorPrintCopy(request.book);
  const std::optional<platform::HeldFile> held =
      print_copy ? platform::HeldFile::Hold(request.book) : std::nullopt;
  if (print_copy) platform::RemoveFileOnEndSignals(request.book);
  platform::RemoveUnheldFiles(rovo::PrintCopyFolder(), protocols::print_handover::kCopyPrefix);
  std::string reason;
  std::optional<rorerev::BrailleBook> book =
      rorerev::LoadBook(request.book, request.lines_per_page, reason);
  int status = 0;
  if (!request.mode.empty()) {
    if (request.mode == "pdf") {
      // The PDF writer needs fonts and paint engines, not a display.
      if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      QApplication app(argc, argv);
      status = book ? RunWithoutWindow(request, *book) : 1;
    } else {
      status = book ? RunWithoutWindow(request, *book) : 1;
    }
    if (!book) std::fprintf(stderr, "rorerev: %s\n", reason.c_str());
  } else {
    QApplication app(argc, argv);
    platform::LoadQtJapanese(app);
    platform::SetProgramIcon(app);
    if (!book) {
      QMessageBox::warning(nullptr, QString::fromUtf8("点字印刷"), QString::fromStdString(reason));
      status = 1;
    } else {
      rorerev::PrintWindow window(std::move(*book), request.book);
      window.show();
      status = app.exec();
    }
  }
  if (print_copy) std::remove(request.book.c_str());
  return status;
}
