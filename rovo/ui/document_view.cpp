/*
 * Builds the document as one string of numbered rows and sets it in a single call, replacing the
 * text shown before.
 */
#include "rovo/ui/document_view.h"

#include <QFontDatabase>

namespace rovo::ui {

DocumentView::DocumentView(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

void DocumentView::ShowDocument(BrailleDocument& document) {
  QString text;
  std::string line;
  size_t count = document.LineCount();
  for (size_t i = 0; i < count; ++i) {
    if (!document.GetLine(i, line)) break;
    text += QString::asprintf("%6zu  ", i + 1);
    // Latin-1 maps each byte to exactly one character, so cell codes keep their columns.
    text += QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    text += QLatin1Char('\n');
  }
  setPlainText(text);
}

}  // namespace rovo::ui
