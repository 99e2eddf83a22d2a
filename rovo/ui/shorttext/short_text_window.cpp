/*
 * Wraps a ShortTextView in a window: the view holds the state and decides what happens, while the
 * window feeds it keys, mouse, focus and scroll actions and carries out what it asks for in
 * return. Painting takes the view's drawing and adds the caret on top. Menu commands other than
 * Close, and effects on the document, go out through the owner's callbacks, which may be unset.
 * Register and recall windows share this code and differ in name and menu.
 */
#include "rovo/ui/shorttext/short_text_window.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "rovo/core/keys/virtual_keys.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/ui/shorttext/short_text_list_accessible.h"

namespace rovo::ui {

// The painted list; everything it shows comes from the view.
class ShortTextWindow::Client : public QWidget {
 public:
  Client(ShortTextWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so what the view draws has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  std::optional<screen::PixelRect> caret;
  ShortTextView& view() { return *window_.view_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    window_.painter_.Paint(p, window_.view_->Draw(width(), height()));
    if (caret && hasFocus()) {
      // Difference with white inverts the pixels under the box: black turns white and white turns
      // black.
      p.setCompositionMode(QPainter::CompositionMode_Difference);
      p.fillRect(QRect(caret->x, caret->y, caret->width, caret->height), Qt::white);
    }
  }
  void resizeEvent(QResizeEvent*) override { window_.view_->Resize(height()); }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton)
      window_.view_->Click(e->position().toPoint().x(), e->position().toPoint().y());
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton)
      window_.view_->DoubleClick(e->position().toPoint().x(), e->position().toPoint().y());
  }
  void focusInEvent(QFocusEvent*) override { window_.view_->FocusGained(); }
  void focusOutEvent(QFocusEvent*) override { window_.view_->FocusLost(); }

 private:
  ShortTextWindow& window_;
};

ShortTextWindow::ShortTextWindow(ShortTextWindowKind kind, ShortTextStore& store,
                                 BrailleDocument& document, Owner owner)
    : owner_(std::move(owner)) {
  // The editor window ends the program; this one never keeps it running.
  setAttribute(Qt::WA_QuitOnClose, false);
  // The view gets this window as its host and may call back into it. Repaint and the scroll
  // methods use client_ and scroll_bar_, so Resize and Refresh wait until both exist.
  view_ = std::make_unique<ShortTextView>(kind, store, document, *this);
  const screen::FontMeasures m = painter_.measures();
  view_->SetMetrics(m);

  auto* central = new QWidget(this);
  auto* layout = new QHBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Runs before the client is created, so the first accessibility query about it already meets the
  // factory.
  InstallListAccessibility();
  client_ = new Client(*this, central);
  const char* name =
      kind == ShortTextWindowKind::kRegister ? kRegisterWindowName : kRecallWindowName;
  client_->setAccessibleName(QString::fromUtf8(name));
  scroll_bar_ = new QScrollBar(Qt::Vertical, central);
  // Keeps the keyboard in the list when the bar is clicked.
  scroll_bar_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(client_, 1);
  layout->addWidget(scroll_bar_);
  setCentralWidget(central);
  connect(scroll_bar_, &QScrollBar::actionTriggered, this, [this](int a) { ScrollAction(a); });
  connect(scroll_bar_, &QScrollBar::sliderReleased, this,
          [this] { view_->Scroll(ShortTextScroll::kThumbReleased, scroll_bar_->value()); });
  BuildMenu(kind);
  key_input_ = std::make_unique<KeyInput>(client_, *this);

  const OptionStore& options = document.options();
  const int width = std::max(1, options.EntryWidth());
  // With 32 cells, a 12-pixel character and a spacing of 2, this is 10 + 38 * 12 + 31 * 2 = 528
  // pixels. The spacing falls between cells, hence one fewer.
  const int client_width = 10 + (width + 6) * m.w + (width - 1) * options.CellSpacing();
  client_->setMinimumSize(4 * m.w, 2 * m.h);
  move(10, 100);
  resize(client_width + scroll_bar_->sizeHint().width(), 20 * m.h + menuBar()->sizeHint().height());
  view_->Resize(20 * m.h);
  view_->Refresh();
}

ShortTextWindow::~ShortTextWindow() = default;

QWidget& ShortTextWindow::client() {
  return *client_;
}

void ShortTextWindow::BuildMenu(ShortTextWindowKind kind) {
  QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
  auto add = [this, file](int id, const char* text) {
    // The part after the tab is display text only; no shortcut is set on the action, so those keys
    // still reach the view as ordinary input.
    QAction* action = file->addAction(QString::fromUtf8(text));
    connect(action, &QAction::triggered, this, [this, id] { RunMenuCommand(id); });
  };
  const bool registering = kind == ShortTextWindowKind::kRegister;
  if (registering) add(screen::kMenuShortTextNew, "新規作成(&N)\tCtrl+N");
  add(screen::kMenuFileLoadShortTexts, "開く(&O)...\tCtrl+O");
  if (registering) add(screen::kMenuFileSave, "上書き保存(&S)");
  add(screen::kMenuShortTextSaveAs, "名前を付けて保存(&A)...\tF1");
  file->addSeparator();
  add(screen::kMenuShortTextClose, "閉じる(&C)");
}

void ShortTextWindow::ShowActive() {
  show();
  raise();
  activateWindow();
  client_->setFocus();
  view_->Refresh();
}

bool ShortTextWindow::Deliver(const KeyMessage& m) {
  using namespace keys;
  // The modifiers come from the key input's own record, since the message carries just a code.
  const KeyboardState held = key_input_->held();
  switch (m.message) {
    case kKeyDown:
      view_->KeyDown(m.code, held.shift, held.ctrl);
      return true;
    case kKeyUp:
      view_->KeyUp(m.code);
      return true;
    case kCharacter:
      // The cast keeps codes from 128 up positive where char is signed.
      view_->Character(static_cast<unsigned char>(m.code));
      return true;
    default:
      // Alt and F10 open the menu.
      return false;
  }
}

// Qt sends this signal after moving the slider position but before changing the value, so the
// position set at the end replaces Qt's own step. If the view cannot scroll further, the bar stays
// put as well.
void ShortTextWindow::ScrollAction(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      view_->Scroll(ShortTextScroll::kLineUp);
      break;
    case QAbstractSlider::SliderSingleStepAdd:
      view_->Scroll(ShortTextScroll::kLineDown);
      break;
    case QAbstractSlider::SliderPageStepSub:
      view_->Scroll(ShortTextScroll::kPageUp);
      break;
    case QAbstractSlider::SliderPageStepAdd:
      view_->Scroll(ShortTextScroll::kPageDown);
      break;
    default:
      // A dragged thumb moves nothing until it is let go.
      return;
  }
  // The slider takes the view's top entry instead of its own step.
  scroll_bar_->setSliderPosition(view_->top_entry());
}

// The painted list reads as a list whose description is the selected entry
// (a plain widget would read as a nameless pane).
void ShortTextWindow::InstallListAccessibility() {
  // Factories serve the whole process, so the static installs this one once, however many windows
  // are made. Other objects get null, which leaves them to the remaining factories.
  static const bool installed = [] {
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
      // Client has no Q_OBJECT macro, so qobject_cast would not do here.
      auto* client = dynamic_cast<Client*>(object);
      return client ? new ShortTextListAccessible(client, client->view()) : nullptr;
    });
    return true;
  }();
  (void)installed;
}

void ShortTextWindow::Repaint() {
  // Set ahead of the announcement, so a reader reacting to it finds the new description.
  client_->setAccessibleDescription(QString::fromStdU16String(view_->SpokenSelection()));
  ShortTextListAccessible::Announce(client_, *view_);
  client_->update();
}

void ShortTextWindow::SetCaret(std::optional<screen::PixelRect> box) {
  client_->caret = box;
  client_->update();
}

void ShortTextWindow::SetTitle(const std::string& title) {
  setWindowTitle(QString::fromStdString(title));
}

void ShortTextWindow::SetScrollRange(int maximum) {
  scroll_bar_->setRange(0, maximum);
  // A page step of at least 1 keeps the bar usable when no full row fits.
  scroll_bar_->setPageStep(std::max(1, view_->visible_rows()));
}

void ShortTextWindow::SetScrollPosition(int position) {
  // Setting the value does not trigger an action, so the view is not asked to scroll a second
  // time.
  scroll_bar_->setValue(position);
}

bool ShortTextWindow::IsForeground() const {
  return isActiveWindow();
}

void ShortTextWindow::RunMenuCommand(int menu_id) {
  if (menu_id == screen::kMenuShortTextClose) {
    // Close only hides the window; the view keeps its state, and ShowActive brings it back.
    hide();
    return;
  }
  if (owner_.run_menu_command) owner_.run_menu_command(menu_id, *this);
}

void ShortTextWindow::InsertIntoDocument(const std::string& cells) {
  if (owner_.insert_into_document) owner_.insert_into_document(cells);
}

void ShortTextWindow::InputMethodChanged() {
  if (owner_.input_method_changed) owner_.input_method_changed();
}

}  // namespace rovo::ui
