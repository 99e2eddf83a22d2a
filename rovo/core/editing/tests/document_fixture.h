// A small document for editing sessions: lines given in document order,
// page lines included, in a sandbox with its own settings.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rovo/core/document/braille_document.h"
#include "tests/support/sandbox.h"

namespace rovo::testing {

using Lines = std::vector<std::string>;

struct Shape {
  int cells_per_line = 8;
  int lines_per_page = 22;
  bool page_lines = false;
  int screen_rows = 20;
};

struct Caret {
  unsigned column = 0;
  unsigned row = 0;
  size_t top = 0;
  bool operator==(const Caret&) const = default;
};

inline void PrintTo(const Caret& c, std::ostream* os) {
  *os << "(col " << c.column << ", row " << c.row << ", top " << c.top << ")";
}

class DocumentFixture {
 public:
  DocumentFixture() : document(options) {}

  void Set(const Shape& shape, const std::vector<std::string>& lines, Caret caret = {}) {
    options.SetCellsPerLine(shape.cells_per_line);
    options.SetLinesPerPage(shape.lines_per_page);
    options.SetPageLineProcessing(shape.page_lines ? 1 : 0);
    options.SetScreenRows(shape.screen_rows);
    document.body().clear();
    document.page_lines().clear();
    for (size_t i = 0; i < lines.size(); ++i) {
      bool page_line = shape.page_lines && i % static_cast<size_t>(shape.lines_per_page) == 0;
      (page_line ? document.page_lines() : document.body()).push_back(lines[i]);
    }
    Move(caret);
  }

  void Move(Caret caret) {
    document.SetTopLine(caret.top);
    document.SetCaret(caret.column, caret.row);
  }

  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (size_t i = 0; i < document.LineCount(); ++i) {
      std::string line;
      document.GetLine(i, line);
      lines.push_back(line);
    }
    return lines;
  }

  Caret Where() const {
    return {document.CursorColumn(), document.CursorRow(), document.GetTopLine()};
  }

  Sandbox sandbox;
  OptionStore options;
  BrailleDocument document;
};

inline const Shape kPlain{8, 22, false, 20};
inline const Shape kPaged{8, 3, true, 20};

// One step of a user's session: the document and caret before, the document
// and caret after.
struct Session {
  const char* name;
  Shape shape;
  Lines before;
  Caret caret;
  Lines after;
  Caret caret_after;
};

// Runs op on the session's document and checks the result; op returns
// whether the operation reported success.
template <typename Op>
void ExpectSession(const Session& s, Op op, bool ok = true) {
  SCOPED_TRACE(s.name);
  DocumentFixture f;
  f.Set(s.shape, s.before, s.caret);
  EXPECT_EQ(op(f.document), ok);
  EXPECT_EQ(f.Lines(), s.after);
  EXPECT_EQ(f.Where(), s.caret_after);
}

}  // namespace rovo::testing
