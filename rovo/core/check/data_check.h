// The braille data check: walks the body lines from just after the caret and
// stops at the first cell that breaks a rule, so running it again from that
// cell goes on to the next fault.
#pragma once

#include <cstddef>
#include <string>

namespace rovo {

class BrailleDocument;
class LineSource;

struct DataCheckResult {
  bool passed = true;
  unsigned error_column = 0;
  size_t error_body_line = 0;
};

class DataCheck {
 public:
  explicit DataCheck(BrailleDocument& document) : document_(document) {}

  // The data check level and the layout are read once per run.
  DataCheckResult Run();

  // Where the walk starts: body line and column.
  struct Start {
    size_t body_line = 0;
    unsigned column = 0;
  };
  Start StartPosition() const;

 private:
  BrailleDocument& document_;
};

// The first fault of the body lines at or after start.
DataCheckResult FindDataFault(const LineSource& lines, DataCheck::Start start,
                              size_t cells_per_line, int level);

// The info-band texts of the check command.
inline constexpr std::u16string_view kCheckRunningText = u"    チェック中";
inline constexpr std::u16string_view kCheckFinishedText = u"    チェック終了";

// Puts the caret on the reported cell, scrolling the window when its line is
// off the screen.
void ShowCheckError(BrailleDocument& document, const DataCheckResult& result);
// The same for a document line and column.
void ShowDocumentPlace(BrailleDocument& document, size_t line, unsigned column);

}  // namespace rovo
