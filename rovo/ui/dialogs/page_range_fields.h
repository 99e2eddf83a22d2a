// The page range of dialogs 157, 158 and 159: the "全部" box and the first and
// last page fields, read "5 から 8 ページ". The fields are greyed while the
// box is checked.
#pragma once

#include <cstddef>

#include <QString>

#include "rovo/core/pages/page_range.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace rovo::ui {

class PageRangeFields {
 public:
  // The widgets belong to `parent`; the names are for screen readers.
  PageRangeFields(QWidget* parent, size_t from, size_t to, bool all, const QString& from_name,
                  const QString& to_name);
  PageRangeFields(const PageRangeFields&) = delete;
  PageRangeFields& operator=(const PageRangeFields&) = delete;

  // The box on `row`, the fields on the row below.
  void AddTo(QGridLayout* grid, int row);
  // The box and the typed texts.
  void Fill(PageRangeEntry& entry) const;

  QCheckBox* all() const { return all_; }
  QLineEdit* from() const { return from_; }
  QLineEdit* to() const { return to_; }

 private:
  void FollowAllBox();

  QCheckBox* all_;
  QLineEdit* from_;
  QLineEdit* to_;
  QLabel* from_label_;
  QLabel* to_label_;
};

}  // namespace rovo::ui
