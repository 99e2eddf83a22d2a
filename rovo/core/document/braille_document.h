// BrailleDocument: the braille book an editor process edits. Lines of cell
// codes are kept in two lists, the body lines and (with page-line processing
// on) the page line that opens every page; a document line index maps to one
// of them by arithmetic, so any line is reached in constant time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rovo/core/document/document_layout.h"
#include "rovo/core/document/line_list.h"
#include "rovo/core/settings/option_store.h"

namespace rovo {

enum class PutHow { kInsertAfter, kRemove, kReplace };

// Marks the window keeps about its document; the document sets them.
struct DocumentMarks {
  bool modified = false;
  bool width_changed = false;
  bool height_changed = false;
  bool present = false;  // a file's lines are loaded
};

class BrailleDocument {
 public:
  explicit BrailleDocument(OptionStore& options);

  OptionStore& options() const { return options_; }
  // The book's shape. Cells per line and lines per page belong to the
  // document: taken from the settings when it is made empty or loaded, or
  // when this window's settings dialog changes them, so that another editor
  // changing the shared settings never restructures an open book. Page-line
  // processing and screen rows are read from the settings.
  DocumentLayout Layout() const;
  void AdoptLayout(int cells_per_line, int lines_per_page);
  void AdoptLayoutFromSettings();

  // Line arithmetic.
  size_t LineCount() const;
  size_t PageCount() const;
  size_t CaretLine() const { return top_line_ + cursor_row_; }
  size_t CaretPage() const;  // counted from 1
  size_t CaretLineInPage() const;
  bool IsPageLineRow(unsigned row) const;

  // Lines. A missing page line is created as "  "; a missing body line is
  // not found and nothing changes.
  bool GetLine(size_t line, std::string& text);
  bool GetScreenLine(unsigned row, std::string& text);
  bool PutLine(size_t line, const std::string& text, PutHow how);

  void NormalizePageLines();
  void MergePageLines();
  void SplitPageLines();
  static std::string TrimTrailingBlanks(std::string text);
  void TruncateLines(unsigned old_width, unsigned new_width);

  // Caret and window.
  unsigned CursorColumn() const { return cursor_column_; }
  unsigned CursorRow() const { return cursor_row_; }
  void SetCaret(unsigned column, unsigned row) {
    cursor_column_ = column;
    cursor_row_ = row;
  }
  size_t GetTopLine() const { return top_line_; }
  void SetTopLine(size_t line) { top_line_ = line; }
  void SaveCaret();
  void RestoreCaret();
  int InsertMode() const { return insert_mode_; }
  void SetInsertMode(int mode) { insert_mode_ = mode; }

  void ResetView();
  void InitEmpty();

  // Text queries on the caret's screen row.
  std::optional<std::string> WordFromCaret();
  std::optional<std::string> WordAtCaret();
  std::optional<std::string> WordBeforeCaret();
  std::optional<std::string> LineToCaret();
  std::optional<std::string> LineFromCaret();

  // Input state.
  int InputMethod() const { return input_method_; }
  void SetInputMethod(int method) { input_method_ = method; }
  int FollowLevel() const { return follow_level_; }
  void SetFollowLevel(int level) { follow_level_ = level; }
  int PageEdgeToggle() const { return page_edge_toggle_; }
  void SetPageEdgeToggle(int toggle) { page_edge_toggle_ = toggle; }
  int CopyStringCursor() const { return copy_string_cursor_; }
  void SetCopyStringCursor(int cursor) { copy_string_cursor_ = cursor; }
  const std::string& CurrentCopyString() const { return current_copy_string_; }
  void SetCurrentCopyString(std::string s) { current_copy_string_ = std::move(s); }

  DocumentMarks& marks() { return marks_; }
  const DocumentMarks& marks() const { return marks_; }

  // The raw lists, for loading, saving and whole-page operations.
  LineList& body() { return body_; }
  LineList& page_lines() { return page_lines_; }
  const LineList& body() const { return body_; }
  const LineList& page_lines() const { return page_lines_; }

 private:
  struct Place {
    LineList* list;
    size_t index;
  };
  // Where line L lives; page lines are created on demand. list is null for a
  // body line that does not exist.
  Place Locate(size_t line);

  OptionStore& options_;
  unsigned cells_per_line_ = 0;  // 0 until the document has a shape of its own
  unsigned lines_per_page_ = 0;
  unsigned cursor_column_ = 0;
  unsigned cursor_row_ = 0;
  size_t top_line_ = 0;
  int input_method_ = 0;
  int follow_level_ = 0;
  unsigned saved_column_ = 0;
  unsigned saved_row_ = 0;
  size_t saved_top_line_ = 0;
  int insert_mode_ = 1;
  int copy_string_cursor_ = 0;
  std::string current_copy_string_;
  int page_edge_toggle_ = 0;
  LineList body_;
  LineList page_lines_;
  DocumentMarks marks_;
};

}  // namespace rovo
