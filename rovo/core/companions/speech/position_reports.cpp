/*
 * Works out what to say after an editor command by comparing the document with its state before.
 * ReportOfCommand picks the kind from the command number, Snapshot must be taken before the
 * command runs, and PositionReport is called afterwards with both. An empty result means silence.
 */
#include "rovo/core/companions/speech/position_reports.h"

#include "platform/codec.h"

namespace rovo::speech {
namespace {

std::u16string Number(size_t n) {
  return platform::Utf8ToUtf16(std::to_string(n));
}

std::u16string InputMethodName(int method) {
  switch (method) {
    case 0:
      return u"６点ローマ字";
    case 1:
      return u"英数かな";
    case 2:
      return u"ローマ字";
    default:
      return u"６点かな";
  }
}

}  // namespace

ReportKind ReportOfCommand(int number) {
  switch (number) {
    case 3:   // jump to a page
    case 4:   // previous page
    case 5:   // next page
    case 14:  // first page
    case 15:  // last page
      return ReportKind::kPage;
    case 10:  // cycle the input method
    case 42:  // six-dot and keyboard input
    case 44:  // romaji and alphanumeric kana
      return ReportKind::kInputMethod;
    case 88:
    case 89:
      return ReportKind::kSearch;
    case 1:
      return ReportKind::kSave;
    case 51:  // the word jumps speak the word they reach
    case 52:
      return ReportKind::kNone;
    // Any unlisted number outside 151 to 161 counts as a possible line change, which stays silent
    // unless the caret really left its line.
    default:
      // The reading commands speak for themselves.
      return number >= 151 && number <= 161 ? ReportKind::kNone : ReportKind::kLineChange;
  }
}

CommandSnapshot Snapshot(const BrailleDocument& document) {
  return {document.CaretLine(), document.CursorColumn(), document.marks().modified,
          document.CaretPage()};
}

std::u16string PositionReport(ReportKind kind, const CommandSnapshot& before,
                              BrailleDocument& document, KanaTranslator& translator) {
  switch (kind) {
    case ReportKind::kPage:
      // The page number is spoken as it comes, while the line in the page counts from 0 and needs
      // the 1 added.
      return Number(document.CaretPage()) + u"ページ、" + Number(document.CaretLineInPage() + 1) +
             u"行";
    case ReportKind::kInputMethod:
      return InputMethodName(document.InputMethod());
    case ReportKind::kSearch: {
      // A caret that has not moved at all is taken as a search without a hit; otherwise the whole
      // line it landed on is read.
      if (document.CaretLine() == before.caret_line &&
          document.CursorColumn() == before.caret_column) {
        return u"見つかりません";
      }
      std::string line;
      document.GetLine(document.CaretLine(), line);
      return translator.ReadingText(line);
    }
    case ReportKind::kSave:
      // A document without changes before the save gets no report. If it had changes, a modified
      // mark that is still there shows that the save did not happen.
      if (!before.modified) return {};
      return document.marks().modified ? u"保存しませんでした" : u"保存しました";
    case ReportKind::kLineChange: {
      if (document.CaretLine() == before.caret_line) return {};
      std::u16string where;
      // The page is named only when it changed: going from page 2 to page 3, line index 4, column
      // 0, gives "3ページ、5行、1マス".
      if (document.CaretPage() != before.caret_page)
        where = Number(document.CaretPage()) + u"ページ、";
      return where + Number(document.CaretLineInPage() + 1) + u"行、" +
             Number(document.CursorColumn() + 1) + u"マス";
    }
    case ReportKind::kNone:
      break;
  }
  return {};
}

}  // namespace rovo::speech
