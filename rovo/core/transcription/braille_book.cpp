#include "rovo/core/transcription/braille_book.h"

#include "rovo/core/catalog/catalog_record.h"

namespace rovo::transcription {
namespace {

constexpr const char* kEmptyLineOnDisk = "  ";

}  // namespace

std::string VkaBookBytes(const std::vector<std::string>& body, const VkaLayout& layout,
                         bool page_lines) {
  const size_t per_page = page_lines ? layout.lines_per_page - 1 : layout.lines_per_page;
  const size_t count = body.empty() ? 1 : body.size();
  const size_t pages = (count + per_page - 1) / per_page;
  std::string bytes = BuildVkaHeader(std::string(kCatalogBlockSize, ' '), pages, layout);
  size_t size = bytes.size();
  for (const std::string& line : body) size += line.size() + 2;
  bytes.reserve(size + pages * 4 + 4);
  for (size_t i = 0; i < count; ++i) {
    if (page_lines && i % per_page == 0) bytes += "  \r\n";
    const std::string& line = i < body.size() ? body[i] : std::string();
    bytes += line.empty() ? kEmptyLineOnDisk : line;
    bytes += "\r\n";
  }
  return bytes;
}

void FillDocument(std::vector<std::string>&& body, BrailleDocument& document) {
  if (body.empty()) body.emplace_back(kEmptyLineOnDisk);
  document.body().clear();
  document.page_lines().clear();
  for (std::string& line : body) document.body().push_back(std::move(line));
  document.NormalizePageLines();
}

}  // namespace rovo::transcription
