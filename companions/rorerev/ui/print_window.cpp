/*
 * Shows a braille book one page at a time and sends a chosen range of it to an embosser, a BRF
 * file or a PDF. Page changes from buttons and keys go through ShowPage, which keeps the view and
 * the status line in step. The three outputs share one pattern: AskRange collects the choices, the
 * work is done, and the settings are stored after success, so a cancelled or failed run leaves the
 * remembered choices alone.
 */
#include "companions/rorerev/ui/print_window.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "companions/rorerev/core/embosser_queue.h"
#include "companions/rorerev/core/page_geometry.h"
#include "companions/rorerev/ui/page_view.h"
#include "companions/rorerev/ui/pdf_output.h"

namespace rorerev {
namespace {

const QString kCaption = QString::fromUtf8("点字印刷");

// The accessible name is the label without its mnemonic mark, so a screen reader gets "閉じる(C)" for
// "閉じる(&C)".
QPushButton* Button(const char* text, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setAccessibleName(QString(button->text()).remove(QLatin1Char('&')));
  return button;
}

// The upper limit is at least 1 even for an empty book. The spin box pulls a value outside its
// limits back in, so an end page of 0 shows as 1.
QSpinBox* PageBox(const BrailleBook& book, size_t value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(1, static_cast<int>(std::max<size_t>(book.pages.size(), 1)));
  box->setValue(static_cast<int>(value));
  return box;
}

}  // namespace

// The parameters have been moved from by the time the body runs, so it reads book_ and path_
// instead.
PrintWindow::PrintWindow(BrailleBook book, std::string path)
    : book_(std::move(book)),
      path_(std::move(path)),
      settings_(LoadPrintSettings(PrintSettingsPath())) {
  setWindowTitle(QString::fromUtf8("ROREREV 点字印刷 - ") + QString::fromStdString(path_));
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  status_ = new QLabel(central);
  status_->setAccessibleName(QString::fromUtf8("ページと書式"));
  layout->addWidget(status_);
  view_ = new PageView(book_, central);
  layout->addWidget(view_, 1);

  auto* buttons = new QHBoxLayout;
  QPushButton* previous = Button("前のページ(&B)", central);
  QPushButton* next = Button("次のページ(&N)", central);
  QPushButton* emboss = Button("点字プリンタで印刷(&P)...", central);
  QPushButton* brf = Button("BRFファイルに保存(&S)...", central);
  QPushButton* pdf = Button("PDFに保存(&D)...", central);
  QPushButton* close = Button("閉じる(&C)", central);
  for (QPushButton* b : {previous, next, emboss, brf, pdf, close}) buttons->addWidget(b);
  layout->addLayout(buttons);
  setCentralWidget(central);
  // page_ is at least 1, so the subtraction cannot wrap below zero; on the first page it gives 0,
  // which ShowPage turns back into 1.
  connect(previous, &QPushButton::clicked, this, [this] { ShowPage(page_ - 1); });
  connect(next, &QPushButton::clicked, this, [this] { ShowPage(page_ + 1); });
  connect(emboss, &QPushButton::clicked, this, [this] { PrintToEmbosser(); });
  connect(brf, &QPushButton::clicked, this, [this] { SaveBrf(); });
  connect(pdf, &QPushButton::clicked, this, [this] { SavePdf(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // The last way out chosen is the one offered first.
  QPushButton* preferred = settings_.output == Output::kBrfFile   ? brf
                           : settings_.output == Output::kPdfFile ? pdf
                                                                  : emboss;
  preferred->setDefault(true);
  resize(760, 720);
  ShowPage(1);
  // With the focus on the page instead of a button, keys the view leaves unhandled travel up to
  // keyPressEvent.
  view_->setFocus();
}

// The child widgets belong to the Qt parent tree, so the raw pointers view_ and status_ need no
// delete here.
PrintWindow::~PrintWindow() = default;

// std::clamp needs its lower limit not above its upper one, hence the inner max: an empty book
// stays on page 1 and the status reads "1 / 0". Callers may pass one step past either end.
void PrintWindow::ShowPage(size_t page) {
  page_ = std::clamp<size_t>(page, 1, std::max<size_t>(book_.pages.size(), 1));
  view_->SetPage(page_);
  status_->setText(QString::fromUtf8("%1 / %2 ページ　　%3マス × %4行")
                       .arg(page_)
                       .arg(book_.pages.size())
                       .arg(book_.cells_per_line)
                       .arg(book_.lines_per_page));
}

// Page keys lean on the clamping in ShowPage: Page Down on the last page stays there, and End in
// an empty book passes 0 and lands on 1. Other keys go to the base class so that its handling is
// kept.
void PrintWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageDown:
      ShowPage(page_ + 1);
      break;
    case Qt::Key_PageUp:
      ShowPage(page_ - 1);
      break;
    case Qt::Key_Home:
      ShowPage(1);
      break;
    case Qt::Key_End:
      ShowPage(book_.pages.size());
      break;
    case Qt::Key_Escape:
      close();
      break;
    default:
      QMainWindow::keyPressEvent(event);
  }
}

// Builds one dialog for all three outputs: a null copies, queue or dot_size leaves that row out.
// range is both the starting value and the result. The results are written after OK, so a false
// return leaves the caller's variables as they were.
bool PrintWindow::AskRange(const QString& title, PageRange& range, int* copies, QString* queue,
                           int* dot_size) {
  QDialog dialog(this);
  dialog.setWindowTitle(title);
  auto* form = new QFormLayout(&dialog);
  QComboBox* queues = nullptr;
  if (queue) {
    queues = new QComboBox(&dialog);
    for (const Queue& q : queue_source_()) {
      queues->addItem(QString::fromStdString(q.name));
      // The stored queue is preselected, or the service's default when none is stored. If the
      // stored one no longer exists, the first entry stays selected, as a combo box picks the
      // first item added to it.
      if (q.name == settings_.queue || (settings_.queue.empty() && q.is_default))
        queues->setCurrentIndex(queues->count() - 1);
    }
    // Without a queue there is nothing to choose, so this ends before the dialog is shown. The
    // caller sees the same false as for Cancel and adds no second message.
    if (queues->count() == 0) {
      QMessageBox::warning(this, kCaption,
                           QString::fromUtf8("点字プリンタが見つかりません。印刷サービス（CUPS）に"
                                             "プリンタを登録してください。"));
      return false;
    }
    form->addRow(QString::fromUtf8("プリンタ(&Q):"), queues);
    queues->setAccessibleName(QString::fromUtf8("プリンタ"));
  }
  QSpinBox* from = PageBox(book_, range.from, &dialog);
  QSpinBox* to = PageBox(book_, range.to, &dialog);
  from->setAccessibleName(QString::fromUtf8("最初のページ"));
  to->setAccessibleName(QString::fromUtf8("最後のページ"));
  form->addRow(QString::fromUtf8("最初のページ(&F):"), from);
  form->addRow(QString::fromUtf8("最後のページ(&T):"), to);
  QSpinBox* count = nullptr;
  if (copies) {
    count = new QSpinBox(&dialog);
    count->setRange(1, 99);
    count->setAccessibleName(QString::fromUtf8("部数"));
    form->addRow(QString::fromUtf8("部数(&K):"), count);
  }
  QComboBox* sizes = nullptr;
  if (dot_size) {
    sizes = new QComboBox(&dialog);
    // Entries are added in the order of kDotDiametersMm, so the row index can serve directly as
    // the stored dot_size and as the index into that array.
    for (double d : kDotDiametersMm) sizes->addItem(QString::fromUtf8("%1 mm").arg(d));
    sizes->setCurrentIndex(settings_.dot_size);
    sizes->setAccessibleName(QString::fromUtf8("点の大きさ"));
    form->addRow(QString::fromUtf8("点の大きさ(&Z):"), sizes);
  }
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(box);
  if (dialog.exec() != QDialog::Accepted) return false;
  range = {static_cast<size_t>(from->value()), static_cast<size_t>(to->value())};
  if (queue) *queue = queues->currentText();
  if (copies) *copies = count->value();
  if (dot_size) *dot_size = sizes->currentIndex();
  return true;
}

// Makes the BRF text of the chosen pages in memory and hands it to the queue, with no file chosen
// by the user.
void PrintWindow::PrintToEmbosser() {
  PageRange range{1, book_.pages.size()};
  int copies = 1;
  QString queue;
  if (!AskRange(QString::fromUtf8("点字プリンタで印刷"), range, &copies, &queue, nullptr)) return;
  std::string reason;
  const std::optional<std::string> brf = BrfOfRange(book_, range, reason);
  // The text must exist before it can be sent, so a failed BrfOfRange skips the sending. Both
  // steps report through the same reason, and one message covers either failure.
  if (!brf || !SendToQueue(queue.toStdString(), path_, *brf, copies, reason)) {
    QMessageBox::warning(
        this, kCaption,
        QString::fromUtf8("印刷できませんでした。\n") + QString::fromStdString(reason));
    return;
  }
  settings_.queue = queue.toStdString();
  settings_.output = Output::kEmbosser;
  StorePrintSettings(PrintSettingsPath(), settings_);
}

// Leaving the range dialog or the file dialog ends the save quietly; a message appears when making
// or writing the text fails.
void PrintWindow::SaveBrf() {
  PageRange range{1, book_.pages.size()};
  if (!AskRange(QString::fromUtf8("BRFファイルに保存"), range, nullptr, nullptr, nullptr)) return;
  const QString file = QFileDialog::getSaveFileName(this, QString::fromUtf8("BRFファイルに保存"),
                                                    QString(), QStringLiteral("BRF (*.brf)"));
  if (file.isEmpty()) return;
  std::string reason;
  const std::optional<std::string> brf = BrfOfRange(book_, range, reason);
  if (!brf || !WriteFileWhole(file.toStdString(), *brf, reason)) {
    QMessageBox::warning(this, kCaption, QString::fromStdString(reason));
    return;
  }
  settings_.output = Output::kBrfFile;
  StorePrintSettings(PrintSettingsPath(), settings_);
}

void PrintWindow::SavePdf() {
  PageRange range{1, book_.pages.size()};
  // A local copy, so a size picked in a run that is then cancelled or fails does not reach
  // settings_.
  int dot_size = settings_.dot_size;
  if (!AskRange(QString::fromUtf8("PDFに保存"), range, nullptr, nullptr, &dot_size)) return;
  const QString file = QFileDialog::getSaveFileName(this, QString::fromUtf8("PDFに保存"), QString(),
                                                    QStringLiteral("PDF (*.pdf)"));
  if (file.isEmpty()) return;
  QProgressDialog progress(QString::fromUtf8("PDF を作っています..."),
                           QString::fromUtf8("キャンセル"), 0, 100, this);
  progress.setWindowModality(Qt::WindowModal);
  // A job that is expected to end within half a second shows no progress dialog.
  progress.setMinimumDuration(500);
  std::string reason;
  const bool written = WritePdf(book_, range, kDotDiametersMm[dot_size], file.toStdString(), reason,
                                [&progress](size_t done, size_t total) {
                                  // Pages are turned into percent, so 1 page of 3 shows 33. For a
                                  // modal dialog setValue also processes pending events, which
                                  // lets a click on the cancel button arrive; the cancel state is
                                  // therefore asked for afterwards.
                                  progress.setValue(static_cast<int>(done * 100 / total));
                                  return !progress.wasCanceled();
                                });
  if (!written) {
    // WritePdf returns false for a cancel as well as for an error. The user already knows about
    // the cancel, so the message is kept for errors.
    if (!progress.wasCanceled())
      QMessageBox::warning(this, kCaption, QString::fromStdString(reason));
    return;
  }
  settings_.output = Output::kPdfFile;
  settings_.dot_size = dot_size;
  StorePrintSettings(PrintSettingsPath(), settings_);
}

}  // namespace rorerev
