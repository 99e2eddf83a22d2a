/*
 * Turns the body lines of a transcription into VKA bytes or a document's contents. Both paths move
 * the strings out of the caller's vector and first give an empty one a single line.
 */
#include "rovo/core/transcription/braille_book.h"

#include "rovo/core/catalog/catalog_record.h"
#include "rovo/core/export/vka_book.h"

namespace rovo::transcription {
namespace {

constexpr const char* kEmptyLineOnDisk = "  ";

}  // namespace

std::string VkaBookBytes(std::vector<std::string>&& body, const VkaLayout& layout,
                         bool page_lines) {
  if (body.empty()) body.emplace_back();
  const size_t per_page = page_lines ? layout.lines_per_page - 1 : layout.lines_per_page;
  std::vector<std::string> lines;
  lines.reserve(body.size() + (page_lines ? body.size() / per_page + 1 : 0));
  for (size_t i = 0; i < body.size(); ++i) {
    if (page_lines && i % per_page == 0) lines.emplace_back(kEmptyLineOnDisk);
    lines.push_back(body[i].empty() ? std::string(kEmptyLineOnDisk) : std::move(body[i]));
  }
  body.clear();
  return BuildVkaFile(std::string(kCatalogBlockSize, ' '), lines, layout);
}

void FillDocument(std::vector<std::string>&& body, BrailleDocument& document) {
  if (body.empty()) body.emplace_back(kEmptyLineOnDisk);
  document.body().clear();
  document.page_lines().clear();
  for (std::string& line : body) document.body().push_back(std::move(line));
  document.NormalizePageLines();
}

}  // namespace rovo::transcription
