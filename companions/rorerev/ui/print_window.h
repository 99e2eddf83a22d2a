// The printing program's window: the book page by page as braille cells,
// with the page count and layout, and the ways out: an embosser through the
// print service, a BRF file, or a PDF of the dots.
#pragma once

#include <QMainWindow>

#include <functional>
#include <string>
#include <vector>

#include "companions/rorerev/core/braille_book.h"
#include "companions/rorerev/core/embosser_queue.h"
#include "companions/rorerev/core/print_settings.h"

class QLabel;

namespace rorerev {

class PageView;

class PrintWindow : public QMainWindow {
 public:
  PrintWindow(BrailleBook book, std::string path);
  ~PrintWindow() override;

  size_t page() const { return page_; }
  void ShowPage(size_t page);  // counted from 1, clamped
  PageView& view() { return *view_; }
  const QLabel& status() const { return *status_; }

  // Where the embosser queues come from: the print service, unless a
  // caller (a test without one) gives its own list.
  void SetQueueSource(std::function<std::vector<Queue>()> source) {
    queue_source_ = std::move(source);
  }
  void PrintToEmbosser();
  void SaveBrf();
  void SavePdf();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool AskRange(const QString& title, PageRange& range, int* copies, QString* queue, int* dot_size);

  BrailleBook book_;
  std::string path_;
  PrintSettings settings_;
  std::function<std::vector<Queue>()> queue_source_ = ListQueues;
  size_t page_ = 1;
  PageView* view_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace rorerev
