// A screen over a small document in a sandbox, drawing into a surface that
// records what it was asked to do.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/screen/editor_screen.h"
#include "rovo/core/translation/kana_translator.h"
#include "tests/support/sandbox.h"

namespace rovo::screen::testing {

// Keeps two kinds of record. Draws and scrolls pile up in order until Clear, while caret, title
// and scroll bar values hold just the latest call. Tests read the ops through the filters below,
// so how the screen splits its work into lists matters only where lists itself is checked.
class RecordingSurface : public ScreenSurface {
 public:
  struct Scroll {
    int top, bottom, dy;
  };
  void Draw(const DisplayList& list) override { lists.push_back(list); }
  void ScrollPixels(int top, int bottom, int dy) override { scrolls.push_back({top, bottom, dy}); }
  void SetCaret(std::optional<PixelRect> box) override { caret = box; }
  void SetTitle(const std::string& t) override { title = t; }
  void SetScrollRange(int maximum) override { range = maximum; }
  void SetScrollPosition(int position) override { thumb = position; }

  // Caret, title, range and thumb survive, so a test can still read the last value set before the
  // call.
  void Clear() {
    lists.clear();
    scrolls.clear();
  }
  // Every op drawn since the last Clear, in order.
  std::vector<DrawOp> Ops() const {
    std::vector<DrawOp> ops;
    for (const DisplayList& l : lists) ops.insert(ops.end(), l.ops.begin(), l.ops.end());
    return ops;
  }
  std::vector<DrawOp> TextOpsAt(int y) const {
    std::vector<DrawOp> found;
    // The y must match exactly: text drawn one pixel into a band is not found under the band's top
    // edge.
    for (const DrawOp& op : Ops()) {
      if (op.kind == OpKind::kText && op.y == y) found.push_back(op);
    }
    return found;
  }
  // The rows (y / h) that text was drawn on, each once, in order.
  std::vector<int> TextRows(int h) const {
    std::vector<int> rows;
    for (const DrawOp& op : Ops()) {
      if (op.kind != OpKind::kText) continue;
      // Only the last row noted is compared. Several ops on one row count once, but a row drawn
      // again after another is listed again.
      if (rows.empty() || rows.back() != op.y / h) rows.push_back(op.y / h);
    }
    return rows;
  }

  std::vector<DisplayList> lists;
  std::vector<Scroll> scrolls;
  std::optional<PixelRect> caret;
  std::string title;
  // -1 stands until the screen first sets a value.
  int range = -1;
  int thumb = -1;
};

// All characters of a row's text ops joined in drawing order.
inline std::u16string JoinedText(const std::vector<DrawOp>& ops) {
  std::u16string text;
  for (const DrawOp& op : ops) text += op.text;
  return text;
}

// Lets a failed comparison print readable text. Each unit is encoded by itself, so characters must
// lie within the 16-bit range: U+3042 becomes E3 81 82.
inline std::string Utf8(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The defaults make Set({}, lines) an 8-cell, 25-line page without page lines.
struct Shape {
  int cells_per_line = 8;
  int lines_per_page = 25;
  bool page_lines = false;
};

class ScreenFixture : public ::testing::Test {
 protected:
  // w = 16, h = 16, e = 0: a client 400 pixels high has 22 rows.
  static constexpr FontMeasures kMeasures{16, 16, 0};

  // Fixes the options that change what is drawn before Create runs, so tests start from the
  // braille display without line numbers or blank signs.
  ScreenFixture()
      : document(options), translator(options), screen(document, translator, options, surface) {
    options.SetLineNumbers(0);
    options.SetDisplayFormat(0);
    options.SetBlankCellDisplay(0);
    options.SetCaretBlinking(1);
    screen.Create(kMeasures);
  }

  // Lines in document order, page lines included.
  void Set(const Shape& shape, const std::vector<std::string>& lines, size_t top = 0) {
    options.SetCellsPerLine(shape.cells_per_line);
    options.SetLinesPerPage(shape.lines_per_page);
    options.SetPageLineProcessing(shape.page_lines ? 1 : 0);
    document.body().clear();
    document.page_lines().clear();
    for (size_t i = 0; i < lines.size(); ++i) {
      // With 25 lines per page, indexes 0, 25 and 50 go to the page lines and the rest to the
      // body, each list keeping its order.
      const bool page_line = shape.page_lines && i % static_cast<size_t>(shape.lines_per_page) == 0;
      (page_line ? document.page_lines() : document.body()).push_back(lines[i]);
    }
    document.SetTopLine(top);
    document.SetCaret(0, 0);
    screen.Resize(640, 400);
    screen.DocumentSetUp();
    // Whatever the setup drew is dropped, so tests count only their own drawing.
    surface.Clear();
  }

  // One letter per line, A to Z and then A again from index 26.
  static std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
      lines.push_back(std::string(1, static_cast<char>('A' + i % 26)));
    return lines;
  }

  // Members are built in this order and destroyed in reverse. The sandbox therefore exists before
  // the options, and the screen, which is handed the four members above it, goes first.
  rovo::testing::Sandbox sandbox;
  OptionStore options;
  BrailleDocument document;
  KanaTranslator translator;
  RecordingSurface surface;
  EditorScreen screen;
};

}  // namespace rovo::screen::testing
