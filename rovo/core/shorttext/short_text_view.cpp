/*
 * Runs the registration and the recall window with one class, registering() choosing between them.
 * Input either moves the selected row, given by top_ and row_, or yields braille cells. In
 * registration the cells go into a copy of the value and through Commit to the store and its file;
 * in recall they become a kana key whose value is inserted into the document. Keys not yet
 * converted wait in pending_. Moves end in AfterMove, which brings scroll bar, picture and caret
 * into step.
 */
#include "rovo/core/shorttext/short_text_view.h"

#include <algorithm>

#include "platform/codec.h"
#include "rovo/core/input/edit_target.h"
#include "rovo/core/input/input_method_commands.h"
#include "rovo/core/input/key_conversion.h"
#include "rovo/core/input/romaji_table.h"
#include "rovo/core/input/syllables.h"
#include "rovo/core/keys/virtual_keys.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/shorttext/registration_typing.h"

namespace rovo {

using namespace keys;

ShortTextView::ShortTextView(ShortTextWindowKind kind, ShortTextStore& store,
                             BrailleDocument& document, ShortTextHost& host)
    : kind_(kind), store_(store), document_(document), host_(host), translator_(options()) {
  six_keys_.Load(options());
}

void ShortTextView::SetMetrics(screen::FontMeasures m) {
  m_ = m;
}

void ShortTextView::Resize(int client_height) {
  // Rows cut off at the bottom are not counted: height 110 with 20-pixel rows gives 5. Before the
  // metrics are known one row is assumed, which also avoids a division by zero.
  visible_ = std::max(1, m_.h > 0 ? client_height / m_.h : 1);
  // A smaller window may no longer contain the selected row, so it is pulled up to the last
  // visible one.
  row_ = std::min(row_, visible_ - 1);
  host_.SetScrollRange(ScrollMaximum());
  host_.SetScrollPosition(top_);
}

int ShortTextView::ListLength() const {
  return std::max(1, options().ListLength());
}

int ShortTextView::ScrollMaximum() const {
  // With 73 entries and 10 visible rows the last top row is 63; a list that fits gives 0.
  return std::max(0, ListLength() - visible_);
}

ShortTextLayout ShortTextView::Layout() const {
  // Read from the settings at each call, so a changed option takes effect with the next drawing or
  // click.
  const OptionStore& o = options();
  return {m_, o.CellSpacing(), static_cast<unsigned>(std::max(1, o.EntryWidth())),
          o.BlankCellDisplay() != 0, o.DisplayFormat() != 0};
}

std::string ShortTextView::SelectedValue() const {
  std::optional<ShortTextEntry> entry = store_.EntryAt(SelectedEntry());
  return entry ? entry->value : std::string();
}

bool ShortTextView::SixDotMethod() const {
  return IsSixDotMethod(document_.InputMethod());
}

std::string ShortTextView::Title() const {
  return std::string(registering() ? kRegisterWindowName : kRecallWindowName) + " " +
         store_.FilePath();
}

void ShortTextView::Refresh() {
  host_.SetTitle(Title());
  host_.SetScrollRange(ScrollMaximum());
  host_.SetScrollPosition(top_);
  host_.Repaint();
  PlaceCaret();
}

void ShortTextView::ResetView() {
  top_ = 0;
  row_ = 0;
  column_ = 0;
  pending_.clear();
}

void ShortTextView::FocusGained() {
  if (!host_.IsForeground()) return;
  // The file is read again on return to the window. Edits made here are already in it, as Commit
  // saves them one by one.
  store_.OpenFile(store_.FilePath());
  Refresh();
}

void ShortTextView::FocusLost() {
  host_.SetCaret(std::nullopt);
}

void ShortTextView::PlaceCaret() {
  if (host_.IsForeground()) host_.SetCaret(CaretBox());
}

std::optional<screen::PixelRect> ShortTextView::CaretBox() {
  const ShortTextLayout layout = Layout();
  const int y = row_ * m_.h;
  // Recall marks the whole value as one bar, registration a single cell.
  if (!registering()) {
    return screen::PixelRect{layout.ValueX(), y,
                             static_cast<int>(layout.entry_width) * layout.Pitch(), m_.h};
  }
  // Another row or a reload may have left a shorter value. A column equal to the size is kept,
  // because that is where text is appended.
  if (column_ > SelectedValue().size()) column_ = 0;
  return screen::PixelRect{layout.ColumnX(column_), y, m_.w, m_.h};
}

screen::DisplayList ShortTextView::Draw(int width, int height) {
  screen::DisplayList list;
  list.scheme = options().ColourScheme();
  list.glyph_style = options().BrailleGlyphStyle();
  list.Fill(0, 0, width, height, kShortTextGround);
  const ShortTextLayout layout = Layout();
  // The list length comes from the settings and may exceed the store's entries; such rows are
  // drawn with an empty key and value.
  for (int r = 0; r < visible_ && top_ + r < ListLength(); ++r) {
    std::optional<ShortTextEntry> entry = store_.EntryAt(static_cast<size_t>(top_ + r));
    const std::string key = entry ? entry->key : std::string();
    const std::string value = entry ? entry->value : std::string();
    std::u16string translated;
    if (layout.text_display) {
      // Each value stands alone: nothing carries over from the row above.
      translator_.ResetState();
      translator_.Translate(value, translated, TranslationForm::kScreen);
    }
    AppendShortTextRow(layout, r * m_.h, key, value, translated, list);
  }
  if (registering()) AppendPendingInput(layout, row_ * m_.h, column_, pending_, list);
  return list;
}

std::u16string ShortTextView::SpokenEntry(size_t index) {
  std::optional<ShortTextEntry> entry = store_.EntryAt(index);
  if (!entry) return {};
  // As in Draw, the translator's state is cleared so that the entry read before has no influence.
  translator_.ResetState();
  return platform::KeyBytesToUtf16(entry->key) + u"：" + translator_.ReadingText(entry->value);
}

// Keys -----------------------------------------------------------------------

bool ShortTextView::KeyDown(unsigned vk, bool shift, bool ctrl) {
  if (ctrl && vk == 'O') {
    host_.RunMenuCommand(screen::kMenuFileLoadShortTexts);
    return true;
  }
  if (ctrl && vk == 'N' && registering()) {
    host_.RunMenuCommand(screen::kMenuShortTextNew);
    return true;
  }
  if (vk == kVkF1) {
    host_.RunMenuCommand(screen::kMenuShortTextSaveAs);
    return true;
  }
  // Other Ctrl combinations go back to the caller, so they neither edit nor start a chord. F1 is
  // tested earlier and works with Ctrl too.
  if (ctrl) return false;
  if (MoveKey(vk, shift) || EditKey(vk)) return true;
  // The range test comes before the cast, which would otherwise fold a larger code onto an
  // unrelated key. The chord's cell arrives later, in KeyUp.
  if (SixDotMethod() && vk < 0x100 &&
      TakesPartInChord(static_cast<uint8_t>(vk), options().SixDotKeyLayout())) {
    ChordKeyDown(chord_, six_keys_.Current(options()), static_cast<uint8_t>(vk));
    return true;
  }
  return false;
}

bool ShortTextView::MoveKey(unsigned vk, bool shift) {
  switch (vk) {
    case kVkUp:
      column_ = 0;
      if (row_ > 0)
        --row_;
      else if (top_ > 0)
        --top_;
      break;
    case kVkDown:
      column_ = 0;
      // At the bottom row the list scrolls instead: with 10 visible rows, row 9 and top 0 become
      // row 9 and top 1.
      if (top_ + row_ + 1 < ListLength()) {
        if (++row_ >= visible_) {
          row_ = visible_ - 1;
          ++top_;
        }
      }
      break;
    case kVkHome:
      if (!registering()) return false;
      column_ = 0;
      top_ = row_ = 0;
      break;
    case kVkEnd:
      if (!registering()) return false;
      column_ = 0;
      // For 73 entries and 10 rows this gives top 63 and row 9, entry 72. A list of 5 gives top 0
      // and row 4.
      top_ = ScrollMaximum();
      row_ = std::min(visible_, ListLength()) - 1;
      break;
    case kVkLeft:
      if (!registering()) return false;
      column_ = shift || column_ == 0 ? 0 : column_ - 1;
      break;
    case kVkRight: {
      if (!registering()) return false;
      const unsigned length = static_cast<unsigned>(SelectedValue().size());
      // The column may stand one past the last cell, where typing appends.
      column_ = shift ? length : std::min(column_ + 1, length);
      break;
    }
    default:
      return false;
  }
  AfterMove();
  return true;
}

bool ShortTextView::EditKey(unsigned vk) {
  switch (vk) {
    case kVkEscape:
      // The first Escape drops unconverted keys, the next one hides the window.
      if (registering() && !pending_.empty()) {
        pending_.clear();
        host_.Repaint();
      } else {
        host_.Hide();
      }
      return true;
    case kVkReturn:
      if (!registering()) RecallSelected();
      return true;
    case kVkTab:
      if (!registering()) return true;
      if (IsKeyboardMethod(document_.InputMethod())) {
        ToggleRomajiAlphanumeric(document_);
        host_.InputMethodChanged();
      }
      return true;
    case kVkBack:
    case kVkDelete: {
      if (!registering()) return true;
      // Keys still pending are erased first, and the stored value is left alone.
      if (!pending_.empty()) {
        pending_.clear();
        host_.Repaint();
        PlaceCaret();
        return true;
      }
      std::string value = SelectedValue();
      const unsigned column = std::min<unsigned>(column_, static_cast<unsigned>(value.size()));
      // In "abc" at column 2, Backspace gives "ac" with column 1 and Delete gives "ab" with column
      // 2. At either end nothing is saved.
      if (vk == kVkBack && column > 0) {
        value.erase(column - 1, 1);
        Commit(value, column - 1);
      } else if (vk == kVkDelete && column < value.size()) {
        value.erase(column, 1);
        Commit(value, column);
      }
      return true;
    }
    default:
      return false;
  }
}

void ShortTextView::KeyUp(unsigned vk) {
  if (!SixDotMethod() || vk >= 0x100) return;
  const std::optional<char> cell =
      ChordKeyUp(chord_, six_keys_.Current(options()), static_cast<uint8_t>(vk));
  // Most releases may leave the chord unfinished, and then there is no cell to use.
  if (!cell) return;
  if (registering())
    ChordIntoEntry(*cell);
  else
    RecallCells(std::string(1, *cell));
}

void ShortTextView::Character(unsigned char ch) {
  // Control characters are dropped here, since keys such as Tab and Backspace act in EditKey.
  if (ch < 0x20 || ch == 0x7F) return;
  const char c = static_cast<char>(ch);
  if (SixDotMethod()) {
    // Letters belong to the chord keys in this method, so their characters are ignored and the
    // blank alone gets through.
    if (c != ' ') return;
    pending_.clear();
    if (registering()) ChordIntoEntry(' ');
    return;
  }
  if (registering())
    TypeIntoEntry(c);
  else
    RecallTyped(c);
}

void ShortTextView::Click(int x, int y) {
  if (m_.h <= 0) return;
  // A click below the last row selects that row.
  row_ = std::clamp(y / m_.h, 0, std::min(visible_, ListLength() - top_) - 1);
  const ShortTextLayout layout = Layout();
  if (x >= layout.ValueX()) {
    // With a value start of 16 and a pitch of 9, x = 43 gives column 3. A click beyond the value's
    // end goes to column 0.
    column_ = static_cast<unsigned>((x - layout.ValueX()) / layout.Pitch());
    if (column_ > SelectedValue().size()) column_ = 0;
  }
  AfterMove();
}

void ShortTextView::DoubleClick(int x, int y) {
  Click(x, y);
  if (!registering()) RecallSelected();
}

void ShortTextView::Scroll(ShortTextScroll action, int position) {
  const int maximum = ScrollMaximum();
  switch (action) {
    case ShortTextScroll::kLineUp:
      // The row moves against the list to keep the same entry selected: top 5 and row 2 become top
      // 4 and row 3. On the last visible row it cannot, and the selection changes.
      if (top_ > 0) {
        --top_;
        if (row_ < visible_ - 1) ++row_;
      } else if (row_ > 0) {
        --row_;
      }
      break;
    case ShortTextScroll::kLineDown:
      if (top_ < maximum) {
        ++top_;
        if (row_ > 0) --row_;
      } else if (row_ < visible_ - 1 && top_ + row_ + 1 < ListLength()) {
        ++row_;
      }
      break;
    case ShortTextScroll::kPageUp:
      // Paging leaves row_ alone, so the selection travels with the page.
      top_ = std::max(0, top_ - visible_);
      break;
    case ShortTextScroll::kPageDown:
      top_ = std::min(top_ + visible_, maximum);
      break;
    case ShortTextScroll::kThumbReleased:
      top_ = std::clamp(position, 0, maximum);
      break;
  }
  AfterMove();
}

void ShortTextView::AfterMove() {
  host_.SetScrollPosition(top_);
  host_.Repaint();
  PlaceCaret();
}

// Registration ------------------------------------------------------------------

void ShortTextView::Commit(std::string value, unsigned column) {
  const size_t index = SelectedEntry();
  if (!store_.EntryAt(index)) return;
  store_.SetValueAt(index, std::move(value));
  // Saved at each edit, because FocusGained replaces the store's values with those of the file.
  store_.SaveFile();
  // The column has to be set before PlaceCaret, which computes the caret from it.
  column_ = column;
  host_.Repaint();
  PlaceCaret();
}

void ShortTextView::TypeIntoEntry(char ch) {
  if (!store_.EntryAt(SelectedEntry())) return;
  if (ch == ' ') pending_.clear();
  const std::string old_value = SelectedValue();
  // Conversion works on copies, so the store is untouched until Commit.
  std::string value = old_value;
  unsigned column = std::min<unsigned>(column_, static_cast<unsigned>(value.size()));
  StringTarget target(value, column);
  KeyConverter converter(translator_, options(), target);
  std::string cells;
  std::string source;
  const bool produced = converter.FeedKey(document_.InputMethod(), pending_, cells, source, ch);
  if (produced && !cells.empty()) {
    const RegistrationTyping typing{document_.InputMethod(), options().SpaceAfterPeriod(),
                                    Layout().entry_width};
    const RegisteredValue typed = TypeIntoValue(value, column, source, cells, typing);
    value = typed.value;
    column = typed.column;
  }
  // A key that merely extends pending_ leaves the value equal, and then the window is repainted
  // without writing the file.
  if (value != old_value) {
    Commit(value, column);
  } else {
    host_.Repaint();
    PlaceCaret();
  }
}

void ShortTextView::ChordIntoEntry(char cell) {
  if (!store_.EntryAt(SelectedEntry())) return;
  std::string value = SelectedValue();
  // With width 32 and 31 cells present, a chord cell still fits but a blank is refused.
  const size_t width = Layout().entry_width;
  // A typed blank may not fill the last place a chord cell could use.
  if (cell == ' ' ? value.size() + 1 >= width : value.size() + 1 > width) return;
  const unsigned column = std::min<unsigned>(column_, static_cast<unsigned>(value.size()));
  value.insert(column, 1, cell);
  Commit(value, column + 1);
}

// Recall --------------------------------------------------------------------------

void ShortTextView::RecallTyped(char ch) {
  if (ch == ' ') pending_.clear();
  // The converter needs a target to edit; this empty one is thrown away, as recall uses the cells
  // alone.
  std::string text;
  unsigned caret = 0;
  StringTarget target(text, caret);
  KeyConverter converter(translator_, options(), target);
  std::string cells;
  std::string source;
  // An unfinished unit stays in pending_ for the next key.
  if (!converter.FeedKey(document_.InputMethod(), pending_, cells, source, ch)) return;
  pending_.clear();
  RecallCells(cells);
}

void ShortTextView::RecallCells(const std::string& cells) {
  std::string kana_key;
  // Cells that form no kana key end the recall without a message, as does a key with an empty
  // value.
  if (!CellsToKanaKey(cells, kana_key)) return;
  const std::string value = RecallByKey(store_, options(), kana_key);
  if (!value.empty()) host_.InsertIntoDocument(value);
}

void ShortTextView::RecallSelected() {
  const std::string value = SelectedValue();
  if (!value.empty()) host_.InsertIntoDocument(value);
}

}  // namespace rovo
