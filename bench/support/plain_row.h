// The baseline of the typing benchmarks: a plain Qt widget that repaints one
// row of kana for each key, as simple as a window that takes keys can be.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include "bench/support/qt_bench.h"

namespace rovo::bench {

class PlainRow : public QWidget {
 public:
  PlainRow() { setFocusPolicy(Qt::StrongFocus); }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    text_ = (text_.size() > 30 ? QString() : text_) + (e->text().isEmpty() ? "か" : "あ");
    update(0, 0, width(), 24);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(0, 0, width(), 24, Qt::black);
    p.setPen(Qt::white);
    p.drawText(4, 18, text_);
  }

 private:
  QString text_ = "かれわのとみ";
};

// A and BackSpace in turn into the plain row, each until its repaint ends.
inline void TypeIntoPlainRow(benchmark::State& state) {
  static PlainRow* row = [] {
    auto* r = new PlainRow;
    r->resize(900, 700);
    r->show();
    QApplication::processEvents();
    return r;
  }();
  bool type = true;
  for (auto _ : state) {
    TypeKey(row, type ? Qt::Key_A : Qt::Key_Backspace, type ? "A" : QString());
    type = !type;
  }
}

}  // namespace rovo::bench
