/*
 * Maps document line numbers onto two lists, body lines and page lines, and builds the page, caret
 * and word queries on that mapping. Layout() supplies the shape for the arithmetic, and Locate()
 * turns a line number into a list and an index for reading and editing alike. The caret is a
 * screen row below top_line_, so its line number is the sum of the two. MergePageLines and
 * SplitPageLines convert between the two lists and one continuous run of lines.
 */
#include "rovo/core/document/braille_document.h"

namespace rovo {
namespace {

constexpr const char* kEmptyLine = "  ";

size_t CeilDiv(size_t a, size_t b) {
  return (a + b - 1) / b;
}

}  // namespace

BrailleDocument::BrailleDocument(OptionStore& options) : options_(options) {}

DocumentLayout BrailleDocument::Layout() const {
  DocumentLayout layout = DocumentLayout::Read(options_);
  // Zero means no shape was adopted and leaves the setting in force. AdoptLayout clamps to at
  // least 1 cell and 2 lines, so an adopted value is never zero.
  if (cells_per_line_ != 0) layout.cells_per_line = cells_per_line_;
  if (lines_per_page_ != 0) layout.lines_per_page = lines_per_page_;
  return layout;
}

void BrailleDocument::AdoptLayout(int cells_per_line, int lines_per_page) {
  cells_per_line_ = DocumentLayout::ClampCells(cells_per_line);
  lines_per_page_ = DocumentLayout::ClampLines(lines_per_page);
}

void BrailleDocument::AdoptLayoutFromSettings() {
  AdoptLayout(options_.CellsPerLine(), options_.LinesPerPage());
}

size_t BrailleDocument::LineCount() const {
  return body_.size() + (Layout().page_line_processing ? page_lines_.size() : 0);
}

size_t BrailleDocument::PageCount() const {
  return CeilDiv(LineCount(), Layout().lines_per_page);
}

size_t BrailleDocument::CaretPage() const {
  return CeilDiv(CaretLine() + 1, Layout().lines_per_page);
}

size_t BrailleDocument::CaretLineInPage() const {
  return CaretLine() % Layout().lines_per_page;
}

bool BrailleDocument::IsPageLineRow(unsigned row) const {
  DocumentLayout layout = Layout();
  return layout.page_line_processing && (top_line_ + row) % layout.lines_per_page == 0;
}

BrailleDocument::Place BrailleDocument::Locate(size_t line) {
  DocumentLayout layout = Layout();
  if (!layout.page_line_processing) {
    return {line < body_.size() ? &body_ : nullptr, line};
  }
  size_t per_page = layout.lines_per_page;
  if (line % per_page == 0) {
    // Reading can lengthen page_lines_ too, since GetLine comes through here.
    size_t index = line / per_page;
    while (page_lines_.size() <= index) page_lines_.push_back(kEmptyLine);
    return {&page_lines_, index};
  }
  size_t index = line - line / per_page - 1;
  return {index < body_.size() ? &body_ : nullptr, index};
}

bool BrailleDocument::GetLine(size_t line, std::string& text) {
  Place place = Locate(line);
  if (!place.list) return false;
  text = (*place.list)[place.index];
  return true;
}

bool BrailleDocument::GetScreenLine(unsigned row, std::string& text) {
  return GetLine(top_line_ + row, text);
}

bool BrailleDocument::PutLine(size_t line, const std::string& text, PutHow how) {
  Place place = Locate(line);
  if (!place.list) return false;
  LineList& list = *place.list;
  switch (how) {
    case PutHow::kInsertAfter:
      list.insert(place.index + 1, text);
      break;
    case PutHow::kRemove:
      list.erase(place.index);
      break;
    case PutHow::kReplace:
      list.Set(place.index, text);
      break;
  }
  marks_.modified = true;
  return true;
}

void BrailleDocument::NormalizePageLines() {
  DocumentLayout layout = Layout();
  if (!layout.page_line_processing) return;
  // A page holds lines_per_page - 1 body lines, and the clamp to 2 keeps that divisor above zero.
  // With 22 lines per page, 43 body lines want 3 page lines.
  size_t wanted = CeilDiv(body_.size(), layout.lines_per_page - 1);
  while (page_lines_.size() < wanted) page_lines_.push_back("");
  if (page_lines_.size() > wanted) page_lines_.erase(wanted, page_lines_.size() - wanted);
}

void BrailleDocument::MergePageLines() {
  size_t per_page = Layout().lines_per_page;
  for (size_t k = 0; k < page_lines_.size(); ++k) {
    // Page lines already inserted count toward the position, so ascending order puts page k at
    // exactly k * per_page. The cap below appends those that lie past a short body.
    size_t at = k * per_page;
    body_.insert(std::min(at, body_.size()), page_lines_[k]);
  }
}

void BrailleDocument::SplitPageLines() {
  size_t step = Layout().lines_per_page - 1;
  page_lines_.clear();
  size_t i = 0;
  do {
    if (i >= body_.size()) break;
    page_lines_.push_back(std::move(body_[i]));
    body_.erase(i);
    // The erase moved the rest down by one, so the next page line is lines_per_page - 1 further
    // on: with 22 lines, old index 22 is now 21.
    i += step;
  } while (i < body_.size());
}

std::string BrailleDocument::TrimTrailingBlanks(std::string text) {
  size_t last = text.find_last_not_of(' ');
  if (last != std::string::npos) text.resize(last + 1);
  return text;
}

void BrailleDocument::TruncateLines(unsigned old_width, unsigned new_width) {
  if (new_width >= old_width) return;
  for (LineList* list : {&body_, &page_lines_}) {
    for (size_t i = 0; i < list->size(); ++i) {
      if ((*list)[i].size() > new_width) list->Set(i, (*list)[i].substr(0, new_width));
    }
  }
}

void BrailleDocument::SaveCaret() {
  saved_column_ = cursor_column_;
  saved_row_ = cursor_row_;
  saved_top_line_ = top_line_;
}

void BrailleDocument::RestoreCaret() {
  unsigned column = saved_column_;
  unsigned row = saved_row_;
  size_t top = saved_top_line_;
  // The old position is already in locals, so saving here makes the two trade places and a second
  // call goes back.
  SaveCaret();
  unsigned rows = Layout().screen_rows;
  if (row >= rows) {
    // Keeps the caret on the same document line when the screen has fewer rows: with 10 rows, row
    // 12 becomes row 9 and top grows by 3.
    top += row - rows + 1;
    row = rows - 1;
  }
  SetCaret(column, row);
  top_line_ = top;
}

void BrailleDocument::ResetView() {
  page_edge_toggle_ = 0;
  top_line_ = 0;
  // With page-line processing on, row 0 is the page line, so the caret starts on the first body
  // line.
  SetCaret(0, Layout().page_line_processing ? 1 : 0);
  SaveCaret();
}

void BrailleDocument::InitEmpty() {
  AdoptLayoutFromSettings();
  body_.clear();
  page_lines_.clear();
  if (Layout().page_line_processing) {
    page_lines_.push_back(kEmptyLine);
    body_.push_back(kEmptyLine);
    body_.push_back(kEmptyLine);
  } else {
    for (int i = 0; i < 3; ++i) body_.push_back(kEmptyLine);
  }
}

std::optional<std::string> BrailleDocument::WordFromCaret() {
  std::string line;
  if (!GetScreenLine(cursor_row_, line) || cursor_column_ >= line.size() ||
      line[cursor_column_] == ' ')
    return std::nullopt;
  size_t end = line.find(' ', cursor_column_);
  return line.substr(cursor_column_, end == std::string::npos ? end : end - cursor_column_);
}

std::optional<std::string> BrailleDocument::WordAtCaret() {
  std::string line;
  if (!GetScreenLine(cursor_row_, line) || cursor_column_ >= line.size() ||
      line[cursor_column_] == ' ')
    return std::nullopt;
  size_t blank = line.rfind(' ', cursor_column_);
  size_t start = blank == std::string::npos ? 0 : blank + 1;
  size_t end = line.find(' ', cursor_column_);
  return line.substr(start, end == std::string::npos ? end : end - start);
}

std::optional<std::string> BrailleDocument::WordBeforeCaret() {
  std::string line;
  if (!GetScreenLine(cursor_row_, line)) return std::nullopt;
  // Column 0 must leave before the subtraction below, which would wrap in unsigned arithmetic. An
  // empty string means no word here; nullopt means no line.
  if (cursor_column_ == 0 || cursor_column_ > line.size()) return std::string();
  size_t blank = line.rfind(' ', cursor_column_ - 1);
  size_t start = blank == std::string::npos ? 0 : blank + 1;
  return line.substr(start, cursor_column_ - start);
}

std::optional<std::string> BrailleDocument::LineToCaret() {
  std::string line;
  if (!GetScreenLine(cursor_row_, line)) return std::nullopt;
  if (cursor_column_ >= line.size()) return line;
  return line.substr(0, cursor_column_ + 1);
}

std::optional<std::string> BrailleDocument::LineFromCaret() {
  std::string line;
  if (!GetScreenLine(cursor_row_, line) || cursor_column_ >= line.size()) return std::nullopt;
  return line.substr(cursor_column_);
}

}  // namespace rovo
