/*
 * Draws the session's rows and steers its choice by keys without taking the focus. While shown it
 * filters the events of the whole application, since the key presses go to the editor's widgets.
 * The session holds the truth: Refresh copies rows and status from it, and a key changes the
 * session first and the list widget after. Showing and hiding must go through ShowAt and HideList,
 * which keep the filter in step.
 */
#include "hintora/phrase_popup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "hintora/phrase_text.h"

namespace hintora {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 250;
constexpr int kPageRows = 8;

QString StatusText(const HintoraSession& session) {
  QString text = QString::fromUtf8("%1 件").arg(session.matching());
  const WordFileRead& read = session.last_read();
  // A file that could not be read takes precedence over damaged lines. A missing file adds no
  // message.
  if (read.state == WordFileState::kUnreadable || read.state == WordFileState::kTooLarge) {
    text += QString::fromUtf8("　語句ファイルを読めませんでした");
  } else if (!read.contents.damaged_lines.empty()) {
    text += QString::fromUtf8("　語句ファイルの %1 行を読めませんでした")
                .arg(read.contents.damaged_lines.size());
  }
  return text;
}

}  // namespace

PhrasePopup::PhrasePopup(HintoraSession& session)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      session_(session) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(QString::fromUtf8("入力支援"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);
  list_ = new QListWidget(this);
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list_->setAccessibleName(QString::fromUtf8("入力支援の語句"));
  status_ = new QLabel(this);
  layout->addWidget(list_);
  layout->addWidget(status_);
  resize(kWidth, kHeight);
}

PhrasePopup::~PhrasePopup() {
  if (watching_) qApp->removeEventFilter(this);
}

void PhrasePopup::ShowAt(int x, int y) {
  Refresh();
  move(x, y);
  show();
  raise();
  // watching_ pairs each installation with one removal, also when ShowAt is called again while the
  // list shows.
  if (!watching_) {
    qApp->installEventFilter(this);
    watching_ = true;
  }
}

void PhrasePopup::HideList() {
  session_.Hide();
  hide();
  if (watching_) {
    qApp->removeEventFilter(this);
    watching_ = false;
  }
}

void PhrasePopup::Refresh() {
  list_->clear();
  for (const std::string& phrase : session_.rows()) list_->addItem(PhraseText(phrase));
  status_->setText(StatusText(session_));
  ShowChoice();
}

void PhrasePopup::ShowChoice() {
  // An empty list has no current item to scroll to.
  if (list_->count() == 0) return;
  list_->setCurrentRow(session_.selected());
  list_->scrollToItem(list_->currentItem());
}

bool PhrasePopup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !isVisible())
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Keys with these modifiers stay with the editor, so Shift+Down can still extend a selection
  // there. The keypad modifier is not tested.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return false;
  int rows = 0;
  switch (key->key()) {
    case Qt::Key_Up:
      rows = -1;
      break;
    case Qt::Key_Down:
      rows = 1;
      break;
    case Qt::Key_PageUp:
      rows = -kPageRows;
      break;
    case Qt::Key_PageDown:
      rows = kPageRows;
      break;
    case Qt::Key_Escape:
      HideList();
      return true;
    default:
      return false;
  }
  // Move clamps at both ends. The rows themselves stay the same, so only the choice is drawn
  // again.
  session_.Move(rows);
  ShowChoice();
  // Returning true keeps the key from the editor, even when the list is empty.
  return true;
}

}  // namespace hintora
