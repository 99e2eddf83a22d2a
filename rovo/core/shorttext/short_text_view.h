// ShortTextView: what the registration window ("短文登録") and the recall
// window ("短文呼出") do, without Qt: the list of keys and values with its
// selection and scrolling, the keys of both windows, typing a value with its
// indicators, recall into the document, and the drawing of the rows. The Qt
// windows feed it events and show what it asks for.
#pragma once

#include <optional>
#include <string>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/input/chord.h"
#include "rovo/core/input/six_dot_layout.h"
#include "rovo/core/screen/display_list.h"
#include "rovo/core/shorttext/short_text_drawing.h"
#include "rovo/core/shorttext/short_text_store.h"
#include "rovo/core/translation/kana_translator.h"

namespace rovo {

inline constexpr const char* kRegisterWindowName = "短文登録";
inline constexpr const char* kRecallWindowName = "短文呼出";

enum class ShortTextWindowKind { kRegister, kRecall };
enum class ShortTextScroll { kLineUp, kLineDown, kPageUp, kPageDown, kThumbReleased };

// What the view needs of its window and of the editor window it serves.
class ShortTextHost {
 public:
  virtual ~ShortTextHost() = default;
  // The rows are drawn again from Draw().
  virtual void Repaint() = 0;
  virtual void SetCaret(std::optional<screen::PixelRect> box) = 0;
  virtual void SetTitle(const std::string& title) = 0;  // UTF-8
  virtual void SetScrollRange(int maximum) = 0;
  virtual void SetScrollPosition(int position) = 0;
  virtual bool IsForeground() const = 0;
  virtual void Hide() = 0;
  // The short-text file commands (40056, 40133, 40134).
  virtual void RunMenuCommand(int menu_id) = 0;
  // Recall: the cells in at the document's caret, the editor window redrawn
  // and made active.
  virtual void InsertIntoDocument(const std::string& cells) = 0;
  // Tab switched the document's input method.
  virtual void InputMethodChanged() = 0;
};

class ShortTextView {
 public:
  ShortTextView(ShortTextWindowKind kind, ShortTextStore& store, BrailleDocument& document,
                ShortTextHost& host);

  void SetMetrics(screen::FontMeasures m);
  // The client area's height: the rows that fit and the scroll range.
  void Resize(int client_height);
  std::string Title() const;
  // Title, rows and caret drawn again.
  void Refresh();
  // Top of the list, first row, column 0 (a new file).
  void ResetView();
  // The window became active: the store is read again from its file, so
  // registrations made in another editor show.
  void FocusGained();
  void FocusLost();

  // Key messages; false when the key is not the window's.
  bool KeyDown(unsigned vk, bool shift, bool ctrl);
  void KeyUp(unsigned vk);
  void Character(unsigned char ch);
  void Click(int x, int y);
  void DoubleClick(int x, int y);
  void Scroll(ShortTextScroll action, int position = 0);

  screen::DisplayList Draw(int width, int height);
  // An entry for a screen reader: its key, "：" and its kana.
  std::u16string SpokenEntry(size_t entry);
  std::u16string SpokenSelection() { return SpokenEntry(SelectedEntry()); }
  std::optional<screen::PixelRect> CaretBox();

  unsigned entry_column() const { return column_; }
  int selected_row() const { return row_; }
  int top_entry() const { return top_; }
  int visible_rows() const { return visible_; }
  const std::string& pending() const { return pending_; }
  size_t SelectedEntry() const { return static_cast<size_t>(top_ + row_); }

 private:
  bool registering() const { return kind_ == ShortTextWindowKind::kRegister; }
  OptionStore& options() const { return document_.options(); }
  int ListLength() const;
  int ScrollMaximum() const;
  ShortTextLayout Layout() const;
  std::string SelectedValue() const;
  bool SixDotMethod() const;

  bool MoveKey(unsigned vk, bool shift);
  bool EditKey(unsigned vk);
  void ScrollToTop(int top);
  void AfterMove();
  void PlaceCaret();
  // A new value for the selected entry: stored, saved at once, drawn.
  void Commit(std::string value, unsigned column);

  void TypeIntoEntry(char ch);
  void ChordIntoEntry(char cell);
  void RecallTyped(char ch);
  void RecallCells(const std::string& cells);
  void RecallSelected();

  ShortTextWindowKind kind_;
  ShortTextStore& store_;
  BrailleDocument& document_;
  ShortTextHost& host_;
  KanaTranslator translator_;
  SixDotKeyTable six_keys_;
  ChordWords chord_;
  screen::FontMeasures m_{16, 16, 0};
  unsigned column_ = 0;
  int row_ = 0;
  int visible_ = 20;
  int top_ = 0;
  std::string pending_;
};

}  // namespace rovo
