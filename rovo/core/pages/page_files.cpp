/*
 * Carries pages between the document and files, a page being a fixed number of consecutive lines
 * in the merged list. Reading takes the whole file into memory and checks its length before layout
 * or lines are looked at. Inserting regroups the file's lines by the document's own page length
 * and width. Writing hands either a VKA header and lines or a finished PEF text to a writer whose
 * Commit comes last. Errors are shown where they occur, so callers only pass the empty or false
 * result on.
 */
#include "rovo/core/pages/page_files.h"

#include <algorithm>
#include <new>

#include "platform/file_error.h"
#include "platform/safe_file.h"
#include "rovo/core/common/file_messages.h"
#include "rovo/core/document/vka_file.h"
#include "rovo/core/export/pef.h"
#include "rovo/core/files/file_command_names.h"
#include "rovo/core/pages/merged_lines.h"

namespace rovo {
namespace {

// The whole file, or nothing after reporting why it cannot be read.
std::optional<std::string> ReadVka(const std::string& path, MessageHost& messages) {
  std::string bytes;
  platform::FileError error;
  if (!platform::ReadWholeFile(path, bytes, error)) {
    ReportFileError(messages, path, error);
    return std::nullopt;
  }
  // Callers skip the header by offset without another check, so a shorter file has to stop here:
  // substr past the end would throw, and begin() + kVkaHeaderSize would leave the string.
  if (bytes.size() < kVkaHeaderSize) {
    ReportFileError(messages, path, {platform::kEndOfFile, 0});
    return std::nullopt;
  }
  return bytes;
}

// The layout the header declares, or nothing after reporting it unusable.
std::optional<VkaLayout> LayoutOf(const std::string& path, const std::string& bytes,
                                  MessageHost& messages) {
  VkaLayout layout;
  if (ParseVkaLayout(bytes, layout)) return layout;
  ReportFileError(messages, path, {platform::kInvalidFile, 0});
  return std::nullopt;
}

// The lines of the requested pages, each cut to the line width.
std::vector<std::string> TakePages(std::string_view body, const InsertRequest& request,
                                   size_t per_page, size_t width) {
  std::vector<std::string> taken;
  size_t index = 0;
  ForEachVkaLine(body, [&](const std::string& line) {
    size_t page = index++ / per_page + 1;
    if (page < request.from || page > request.to) return;
    taken.push_back(BrailleDocument::TrimTrailingBlanks(line.substr(0, width)));
  });
  // Fills a short last page with blank lines, so that what follows the insertion moves by whole
  // pages. At 22 lines a page, 30 taken lines become 30 + 22 − 8 = 44.
  if (!taken.empty() && taken.size() % per_page != 0) {
    taken.resize(taken.size() + per_page - taken.size() % per_page, "  ");
  }
  return taken;
}

}  // namespace

std::optional<VkaLayout> ReadFileLayout(const std::string& path, MessageHost& messages) {
  std::optional<std::string> bytes = ReadVka(path, messages);
  if (!bytes) return std::nullopt;
  return LayoutOf(path, *bytes, messages);
}

std::optional<size_t> CountFilePages(const std::string& path, MessageHost& messages) {
  std::optional<std::string> bytes = ReadVka(path, messages);
  if (!bytes) return std::nullopt;
  std::optional<VkaLayout> layout = LayoutOf(path, *bytes, messages);
  if (!layout) return std::nullopt;
  // Only finished lines count, and a started page counts as a whole one: 45 lines at 22 a page
  // give (45 + 21) / 22 = 3.
  size_t lines =
      static_cast<size_t>(std::count(bytes->begin() + kVkaHeaderSize, bytes->end(), '\n'));
  return (lines + layout->lines_per_page - 1) / layout->lines_per_page;
}

bool InsertPages(BrailleDocument& document, const InsertRequest& request, MessageHost& messages) {
  BusyScope busy(messages);
  std::optional<std::string> bytes = ReadVka(request.path, messages);
  if (!bytes) return false;
  DocumentLayout layout = document.Layout();
  std::string_view body = std::string_view(*bytes).substr(kVkaHeaderSize);
  try {
    std::vector<std::string> taken =
        TakePages(body, request, layout.lines_per_page, layout.cells_per_line);
    if (!taken.empty()) {
      // Before page 3 at 22 lines a page means position 44. Zero is handled apart because 0 − 1
      // would wrap to a huge size_t.
      size_t at = request.before_page == 0 ? 0 : (request.before_page - 1) * layout.lines_per_page;
      OnMergedLines(document, [&](LineList& lines) { InsertLines(lines, at, taken); });
      document.NormalizePageLines();
      document.marks().modified = true;
    }
  } catch (const std::bad_alloc&) {
    messages.ShowError(request.path + "\n\r" + kOutOfMemoryReason);
    return false;
  }
  // Bytes after the last line end are a line cut short.
  if (!body.empty() && body.back() != '\n') {
    ReportFileError(messages, request.path, {platform::kEndOfFile, 0});
  }
  return true;
}

bool WritePages(BrailleDocument& document, const WriteRequest& request,
                const CatalogRecord& catalog, MessageHost& messages) {
  BusyScope busy(messages);
  DocumentLayout layout = document.Layout();
  platform::SafeFileWriter writer;
  if (!writer.Open(request.target)) {
    ReportFileError(messages, request.target, writer.error());
    return false;
  }
  // Both steps keep the unsigned arithmetic from wrapping: a from of 0 becomes 1, and a range that
  // ends before it starts gives 0 pages.
  size_t from = std::max<size_t>(request.from, 1);
  size_t pages = request.to >= from ? request.to - from + 1 : 0;
  if (HasPefExtension(request.target)) {
    PefBook book{catalog, {layout.cells_per_line, layout.lines_per_page}, {}};
    // Lines are copied out because the page lines are merged in only during this call; the PEF
    // text is built after they are split off again.
    OnMergedLines(document, [&](LineList& lines) {
      size_t start = std::min((from - 1) * layout.lines_per_page, lines.size());
      size_t end = std::min(start + pages * layout.lines_per_page, lines.size());
      for (size_t i = start; i < end; ++i) book.lines.push_back(lines[i]);
    });
    std::string pef;
    BrfFault fault;
    if (!WritePef(book, pef, fault)) {
      // Pages counted from the first one written.
      messages.Show({"PEFファイルに書き出せません。\n" + FaultPlaceText(fault), kApplicationName,
                     MessageIcon::kError, MessageButtons::kOk});
      return false;
    }
    writer.Write(pef);
  } else {
    writer.Write(BuildVkaHeader(PackCatalog(catalog), pages,
                                {layout.cells_per_line, layout.lines_per_page}));
    OnMergedLines(document, [&](LineList& lines) {
      size_t start = std::min((from - 1) * layout.lines_per_page, lines.size());
      size_t end = std::min(start + pages * layout.lines_per_page, lines.size());
      for (size_t i = start; i < end; ++i) {
        writer.Write(lines[i]);
        writer.Write("\r\n");
      }
    });
  }
  if (!writer.Commit()) {
    ReportFileError(messages, request.target, writer.error());
    return false;
  }
  return true;
}

}  // namespace rovo
