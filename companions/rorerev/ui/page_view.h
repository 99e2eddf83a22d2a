// One braille page drawn as dots, scaled to the widget, with the page line
// and page numbers where the paper has them.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "companions/rorerev/core/braille_book.h"

namespace rorerev {

class PageView : public QWidget {
 public:
  PageView(const BrailleBook& book, QWidget* parent);
  void SetPage(size_t page);  // from 1
  size_t page() const { return page_; }
  // The shown page's lines, the page line first; none outside the book.
  const std::vector<std::string>& Lines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // One dot of the radius in pixels, drawn once and kept.
  const QPixmap& DotImage(double radius);

  const BrailleBook& book_;
  size_t page_ = 1;
  QPixmap dot_;
  double dot_radius_ = 0;
};

}  // namespace rorerev
