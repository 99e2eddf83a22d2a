// Spoken position reports (menu 40092): after a page jump the page and the
// line, after switching the input method its name, after a search the
// found line or "見つかりません", after a save its result, and after any
// other command that took the caret to another line, that line and column.
#pragma once

#include <cstddef>
#include <string>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/translation/kana_translator.h"

namespace rovo::speech {

enum class ReportKind { kNone, kPage, kInputMethod, kSearch, kSave, kLineChange };

// The report a keyboard command number calls for.
ReportKind ReportOfCommand(int number);

// What the report compares: the document before the command ran.
struct CommandSnapshot {
  size_t caret_line = 0;
  unsigned caret_column = 0;
  bool modified = false;
  size_t caret_page = 0;
};
CommandSnapshot Snapshot(const BrailleDocument& document);

// The words to say after the command; empty when there is nothing to say.
std::u16string PositionReport(ReportKind kind, const CommandSnapshot& before,
                              BrailleDocument& document, KanaTranslator& translator);

}  // namespace rovo::speech
