/*
 * Builds a window with two complete sets of symbol buttons, large and small, and shows one at a
 * time. A press notes the button as the last one used on its panel and hands its object name to
 * the typing code together with the editor link. The settings say which panel is shown and where;
 * showing, switching and closing go through them. Key presses on the buttons pass through one
 * event filter, which moves the focus by group or by arrow. The large panel must be built first,
 * because focus movement finds a panel's groups by their position in one shared list.
 */
#include "rvkigou/ui/symbol_panel_window.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <string_view>

#include "platform/qt/accessible_window.h"
#include "protocols/symbol_panel.h"
#include "rvkigou/core/arrow_keys.h"
#include "rvkigou/core/panel_switching.h"
#include "rvkigou/core/symbol_table.h"

namespace rvkigou {
namespace {

QRect ToRect(const Box& box) {
  return {box.left, box.top, box.width, box.height};
}

// Geometry is relative to the parent widget, so the boxes can be compared only among buttons of
// one group, which is how the callers use them.
std::vector<Box> BoxesOf(const std::vector<QAbstractButton*>& buttons) {
  std::vector<Box> boxes;
  for (const QAbstractButton* b : buttons) {
    const QRect r = b->geometry();
    boxes.push_back({r.left(), r.top(), r.width(), r.height()});
  }
  return boxes;
}

// Stands in for the fixed-pitch Mincho of the original panel.
QFont SymbolFont(int pixel_size, bool bold = false) {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

constexpr const char* kSmallPanelCaption = "小さく表示";
constexpr const char* kLargePanelCaption = "大きく表示";
constexpr const char* kCloseCaption = "閉じる";

// `place` is in the parent's coordinates, and the parent owns the button. The object name is what
// Button() searches for.
QPushButton* CommandButton(QWidget* parent, const char* name, const char* caption, QRect place,
                           const QFont& font) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setGeometry(place);
  button->setFont(font);
  button->setAccessibleName(QString::fromUtf8(caption));
  return button;
}

}  // namespace

// `editor` is kept by reference and must outlive the window; `ini` is owned and may be null.
TForm1::TForm1(EditorLink& editor, std::unique_ptr<TRovoKigouIni> ini)
    : editor_(editor), ini_(std::move(ini)) {
  // First: the reader's view of the window is made at its first change.
  platform::ExposeAsWindow(this);
  // Above the editors, so that the editor a press brings to the top does not
  // cover the panel and take the next click. A normal window rather than a
  // tool window, which desktops leave out of Alt+Tab and the task bar, where
  // a keyboard user looks for it.
  setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
  setWindowTitle(QString::fromUtf8(protocols::symbol_panel::kPanelTitle));
  setAccessibleName(windowTitle());
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  container_ = new QWidget;
  lpanel_ = BuildPanel(false);
  spanel_ = BuildPanel(true);
  setWidget(container_);
  ShowPanel(small_shown());
  const Placement start = PlacementToShow(settings());
  // A first position only: the first showEvent places the window again through Apply, which allows
  // for the screens and the frame.
  setGeometry(start.left, start.top, start.width, start.height);
}

TForm1::~TForm1() = default;

// Each call appends 15 Tab stops to groups_, so 0 to 14 belong to the large panel and 15 to 29 to
// the small one.
QWidget* TForm1::BuildPanel(bool small) {
  auto* panel = new QWidget(container_);
  panel->setObjectName(small ? QStringLiteral("SPanel") : QStringLiteral("LPanel"));
  panel->setGeometry(small ? QRect(2, 2, kSmallPanelWidth, kSmallPanelHeight)
                           : QRect(0, 0, kLargePanelWidth, kLargePanelHeight));
  const QFont symbol_font = SymbolFont(small ? 13 : 15);
  const QFont command_font = SymbolFont(13, true);
  panel->setFont(symbol_font);

  // The symbols below find their parent box here by letter, so every symbol's letter must be among
  // the groups; an unknown one would give a null parent.
  std::map<char, QGroupBox*> boxes;
  for (const SymbolGroup& group : SymbolGroups()) {
    auto* box = new QGroupBox(QString::fromUtf8(group.caption), panel);
    box->setGeometry(ToRect(small ? group.small : group.large));
    boxes[group.letter] = box;
  }
  std::map<char, std::vector<QAbstractButton*>> members;
  for (const Symbol& symbol : Symbols()) {
    auto* button = new QToolButton(boxes[symbol.group]);
    button->setText(QString::fromUtf8(CaptionFor(symbol, small)));
    button->setObjectName(QString::fromUtf8(small ? symbol.small_name : symbol.large_name));
    button->setGeometry(ToRect(small ? symbol.small : symbol.large));
    button->setAccessibleName(QString::fromStdString(AccessibleName(symbol)));
    button->setFocusPolicy(Qt::StrongFocus);
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, button, small] {
      // `small` serves as the index, 0 for large and 1 for small. It is noted before the symbol is
      // sent, so it is already set when the panel next becomes active.
      last_used_[small] = button;
      ButtonClicked(editor_, button->objectName().toStdString());
    });
    members[symbol.group].push_back(button);
  }

  QPushButton* close_button =
      small ? CommandButton(panel, "Button1", kCloseCaption, {290, 78, 63, 20}, symbol_font)
            : CommandButton(panel, "btnClose", kCloseCaption, {350, 92, 75, 29}, symbol_font);
  connect(close_button, &QPushButton::clicked, this, [this] {
    editor_.BringEditorToTop();
    close();
  });
  // The size button sits inside this group's box, so its place is relative to that box. It is not
  // among the group's members, so it is a Tab stop of its own.
  QGroupBox* english = boxes['M'];
  QPushButton* size_button =
      small
          ? CommandButton(english, "Button2", kLargePanelCaption, {192, 140, 73, 29}, command_font)
          : CommandButton(english, "Button3", kSmallPanelCaption, {224, 182, 73, 29}, command_font);
  connect(size_button, &QPushButton::clicked, this,
          [this, small] { small ? SwitchToLargePanel() : SwitchToSmallPanel(); });

  // Tab goes from group to group as the panel reads, row by row: the close
  // button after the top row, the size button last, within the English
  // group. Each group's buttons are kept as they read on screen, so that
  // Tab lands on the top left one.
  for (const char letter : std::string_view("GD*EFIJLAHKCBM+")) {
    QAbstractButton* command = letter == '*' ? close_button : size_button;
    // '*' stands for the close button and '+' for the size button; each forms a group of one.
    if (letter == '*' || letter == '+') {
      command->installEventFilter(this);
      groups_.push_back({command});
      continue;
    }
    auto* buttons = new QButtonGroup(boxes[letter]);
    buttons->setExclusive(false);
    for (QAbstractButton* button : members[letter]) buttons->addButton(button);
    std::vector<QAbstractButton*> reading;
    // ReadingOrder gives indices into members[letter]. Copying the buttons in that order makes
    // front() the one Tab lands on.
    for (size_t i : ReadingOrder(BoxesOf(members[letter]))) reading.push_back(members[letter][i]);
    groups_.push_back(std::move(reading));
  }
  return panel;
}

// Looks in the shown panel first, then in the hidden one, so "Button3" is found even while the
// small panel is up. Null when neither has the name.
QAbstractButton* TForm1::Button(const QString& name) const {
  QWidget* panel = small_shown() ? spanel_ : lpanel_;
  auto* button = panel->findChild<QAbstractButton*>(name);
  if (!button) button = (panel == spanel_ ? lpanel_ : spanel_)->findChild<QAbstractButton*>(name);
  return button;
}

// Measures the outer frame, which Apply takes off again; using the inner size here would shrink
// the window at each reopening on a framed desktop.
Placement TForm1::CurrentPlacement() const {
  const QRect frame = frameGeometry();
  return {frame.top(), frame.left(), frame.height(), frame.width()};
}

void TForm1::Apply(const Placement& placement) {
  std::vector<ScreenArea> screens;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    screens.push_back({area.top(), area.left(), area.height(), area.width()});
  }
  // The primary screen is put at the front although the loop has already added it, so it is in the
  // list twice.
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    const QRect area = primary->availableGeometry();
    screens.insert(screens.begin(), {area.top(), area.left(), area.height(), area.width()});
  }
  const Placement p = KeepReachable(placement, screens);
  // The stored size is the outer size; the frame, when there is one, is kept.
  const QSize frame_extra = frameGeometry().size() - size();
  move(p.left, p.top);
  resize(std::max(p.width - frame_extra.width(), 1), std::max(p.height - frame_extra.height(), 1));
}

void TForm1::ShowPanel(bool small) {
  lpanel_->setVisible(!small);
  spanel_->setVisible(small);
  // The scroll range follows the container's size, so it must fit the shown panel. The extra 2
  // covers the small panel's offset from the corner.
  container_->resize(small ? QSize(kSmallPanelWidth + 2, kSmallPanelHeight + 2)
                           : QSize(kLargePanelWidth, kLargePanelHeight));
}

void TForm1::UpdateScrollBars() {
  // The window's own width and height do not change when a bar appears, so switching a bar on
  // cannot alter the answer and make it flicker.
  const ScrollBars bars = ScrollBarsFor(settings(), width(), height());
  setVerticalScrollBarPolicy(bars.vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(bars.horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TForm1::SwitchToSmallPanel() {
  // The current placement must be read before anything moves, since it belongs to the panel being
  // left. The settings also have to change before MoveFocusToGroup, which picks the panel by
  // small_shown().
  const Placement next = SwitchToSmall(settings(), CurrentPlacement());
  ShowPanel(true);
  Apply(next);
  UpdateScrollBars();
  MoveFocusToGroup(nullptr, 1);
}

void TForm1::SwitchToLargePanel() {
  const Placement next = SwitchToLarge(settings(), CurrentPlacement());
  ShowPanel(false);
  Apply(next);
  // Called directly as well, because a resize to the size the window already has sends no
  // resizeEvent.
  UpdateScrollBars();
  MoveFocusToGroup(nullptr, 1);
}

void TForm1::showEvent(QShowEvent* event) {
  QScrollArea::showEvent(event);
  // Later shows, such as from ComeToFront, must not throw the window back to its stored place.
  if (shown_once_) return;
  shown_once_ = true;
  // Keeps resizeEvent from updating the scroll bars while the window is being placed; one update
  // follows when it is done.
  placing_ = true;
  ShowPanel(small_shown());
  Apply(PlacementToShow(settings()));
  placing_ = false;
  UpdateScrollBars();
  MoveFocusToGroup(nullptr, 1);
}

// Does not set the focus itself: becoming active reaches changeEvent, which does. If the window is
// active already, the focus stays where it is.
void TForm1::ComeToFront() {
  show();
  raise();
  activateWindow();
}

void TForm1::changeEvent(QEvent* event) {
  QScrollArea::changeEvent(event);
  // ActivationChange comes on losing activation too; only gaining it counts here.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // Null until a symbol on the shown panel has been pressed; the focus is then left alone.
  if (QAbstractButton* last = last_used_[small_shown()])
    last->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  if (!placing_) UpdateScrollBars();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The close button, Escape and the bus's close message all end in close(), so storing the
  // placement here covers them all.
  StorePlacement(settings(), CurrentPlacement());
  QScrollArea::closeEvent(event);
}

// The buttons of the shown panel only: groups_ holds the large panel's
// groups first, then the small panel's.
bool TForm1::MoveFocusToGroup(QWidget* from, int step) {
  const int per_panel = static_cast<int>(groups_.size() / 2);
  const int base = small_shown() ? per_panel : 0;
  // -1 means no starting group, so a step of 1 begins at group 0; this is how a newly shown panel
  // gets its focus.
  int current = -1;
  for (int g = 0; g < per_panel && from; ++g) {
    const auto& group = groups_[base + g];
    if (std::find(group.begin(), group.end(), from) != group.end()) current = g;
  }
  for (int tries = 0, g = current; tries < per_panel; ++tries) {
    // The remainder of a negative number is negative in C++, hence the added per_panel: from 0
    // back, -1 becomes 14; from 14 forward, 15 becomes 0.
    g = ((g + step) % per_panel + per_panel) % per_panel;
    // Empty groups are passed over. If all are empty the loop ends after one round and false lets
    // Qt handle the key.
    if (!groups_[base + g].empty()) {
      groups_[base + g].front()->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

// Searches both panels' groups, as a button is in just one. ArrowTarget answers with an index into
// the same group, so arrows do not leave it.
bool TForm1::MoveFocusByArrow(QWidget* from, Arrow arrow) {
  for (const auto& group : groups_) {
    auto it = std::find(group.begin(), group.end(), from);
    if (it == group.end()) continue;
    const size_t to = ArrowTarget(BoxesOf(group), static_cast<size_t>(it - group.begin()), arrow);
    group[to]->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return false;
}

// Returning true consumes the key, so Qt's own Tab order and arrow handling do not act as well.
// Space falls to the default and is left to the button.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QScrollArea::eventFilter(watched, event);
  auto* button = qobject_cast<QAbstractButton*>(watched);
  const int key = static_cast<QKeyEvent*>(event)->key();
  switch (key) {
    case Qt::Key_Tab:
      return MoveFocusToGroup(button, 1);
    // Qt reports Shift+Tab as this key of its own.
    case Qt::Key_Backtab:
      return MoveFocusToGroup(button, -1);
    case Qt::Key_Right:
      return MoveFocusByArrow(button, Arrow::kRight);
    case Qt::Key_Left:
      return MoveFocusByArrow(button, Arrow::kLeft);
    case Qt::Key_Down:
      return MoveFocusByArrow(button, Arrow::kDown);
    case Qt::Key_Up:
      return MoveFocusByArrow(button, Arrow::kUp);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (button) button->click();
      return true;
    case Qt::Key_Escape:
      close();
      return true;
    default:
      return QScrollArea::eventFilter(watched, event);
  }
}

}  // namespace rvkigou
