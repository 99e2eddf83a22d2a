// A plain read-only view of the document's lines as cell codes, one line per
// row with its line number. The drawn braille and kana display replaces it.
#pragma once

#include <QPlainTextEdit>

#include "rovo/core/document/braille_document.h"

namespace rovo::ui {

class DocumentView : public QPlainTextEdit {
 public:
  explicit DocumentView(QWidget* parent = nullptr);
  void ShowDocument(BrailleDocument& document);
};

}  // namespace rovo::ui
