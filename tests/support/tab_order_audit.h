// The keyboard's way through a window: Tab from the first control reaches
// every enabled control once and comes back to it, Shift+Tab walks the same
// way back, and the way follows the reading order of the window. Real key
// events are sent, so a control that keeps Tab for itself is a fault too, as
// is a control no key reaches at all.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRect>
#include <QScrollBar>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace rovo::testing {

// A control the keyboard can reach (its name is audited as well); the line
// edit of a combo or spin box is that box, a widget with a focus proxy
// hands the keyboard on, a scroll bar is read as part of its area.
inline bool IsKeyboardControl(const QWidget* w, const QWidget* root) {
  if (!w->isVisibleTo(root) || !(w->focusPolicy() & Qt::TabFocus)) return false;
  if (qobject_cast<const QScrollBar*>(w) || w->focusProxy()) return false;
  return !qobject_cast<QComboBox*>(w->parentWidget()) &&
         !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
}

inline std::string ControlText(const QWidget* w) {
  std::string text = w->metaObject()->className();
  if (!w->objectName().isEmpty()) text += " '" + w->objectName().toStdString() + "'";
  if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w)))
    if (QString name = iface->text(QAccessible::Name).trimmed(); !name.isEmpty())
      text += " \"" + name.toStdString() + "\"";
  return text;
}

// One stop of the Tab cycle: a control, or a group of buttons (a button
// group, or auto-exclusive radio buttons) that Tab may pass as one stop,
// the arrow keys moving within it, or button by button.
struct TabStop {
  std::vector<QWidget*> members;
  QRect rect;  // in the window's coordinates
};

inline const QObject* ButtonGroupOf(const QWidget* w) {
  auto* button = qobject_cast<const QAbstractButton*>(w);
  if (!button) return nullptr;
  if (button->group()) return button->group();
  return button->isCheckable() && button->autoExclusive() ? button->parentWidget() : nullptr;
}

inline QRect RectIn(const QWidget* w, const QWidget* root) {
  return QRect(w->mapTo(root, QPoint(0, 0)), w->size());
}

inline std::vector<TabStop> TabStops(QWidget* root) {
  std::vector<TabStop> stops;
  std::vector<const QObject*> groups;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    // Qt moves Tab among the buttons of an exclusive group as it gives focus,
    // so the group's members count whatever their focus policy now is.
    const QObject* group = ButtonGroupOf(w);
    const bool member = group && w->isVisibleTo(root) && w->focusPolicy() != Qt::NoFocus;
    if (!w->isEnabled() || !(member || IsKeyboardControl(w, root))) continue;
    const QRect rect = RectIn(w, root);
    auto same = std::find(groups.begin(), groups.end(), group);
    if (group && same != groups.end()) {
      TabStop& stop = stops[same - groups.begin()];
      stop.members.push_back(w);
      stop.rect = stop.rect.united(rect);
      continue;
    }
    stops.push_back({{w}, rect});
    groups.push_back(group);
  }
  return stops;
}

// The reading order, the one rule: of two controls under different children
// of their nearest common container, those children decide (so a group box
// reads as a whole, and a button row at the foot last); a child above reads
// first, and of two children on the same row (overlapping by at least half
// the shorter one's height) the left one.
inline bool ReadsBefore(const TabStop& a, const TabStop& b, const QWidget* root) {
  auto chain = [root](const QWidget* w) {
    std::vector<const QWidget*> up;
    for (; w && w != root; w = w->parentWidget()) up.insert(up.begin(), w);
    return up;
  };
  const std::vector<const QWidget*> ca = chain(a.members.front());
  const std::vector<const QWidget*> cb = chain(b.members.front());
  size_t i = 0;
  while (i + 1 < ca.size() && i + 1 < cb.size() && ca[i] == cb[i]) ++i;
  const QRect ra = i + 1 == ca.size() ? a.rect : RectIn(ca[i], root);
  const QRect rb = i + 1 == cb.size() ? b.rect : RectIn(cb[i], root);
  const int overlap = std::min(ra.bottom(), rb.bottom()) - std::max(ra.top(), rb.top()) + 1;
  if (overlap * 2 >= std::min(ra.height(), rb.height())) return ra.left() < rb.left();
  return ra.center().y() < rb.center().y();
}

inline int StopOf(const std::vector<TabStop>& stops, const QWidget* focus) {
  for (const QWidget* w = focus; w; w = w->parentWidget())
    for (size_t i = 0; i < stops.size(); ++i)
      if (std::find(stops[i].members.begin(), stops[i].members.end(), w) != stops[i].members.end())
        return static_cast<int>(i);
  return -1;
}

// Presses a key where the window's focus is, as the keyboard sends it (a
// text area would type a Tab's text).
inline void Press(QWidget* root, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  const QString text = key == Qt::Key_Tab ? QStringLiteral("\t") : QString();
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(root->focusWidget() ? root->focusWidget() : root, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(root->focusWidget() ? root->focusWidget() : root, &release);
}

// The stops Tab (or Shift+Tab) passes from the first one until it comes
// round to it; moving among the members of one group stays one stop.
struct TabWay {
  std::vector<int> stops;
  std::vector<QWidget*> focused;
  bool round = false;
  QWidget* stuck = nullptr;  // where the focus stayed put
};

inline TabWay WalkTab(QWidget* root, const std::vector<TabStop>& stops, int first, bool back) {
  stops[first].members.front()->setFocus(Qt::TabFocusReason);
  TabWay way{{first}, {root->focusWidget()}};
  int limit = 2;
  for (const TabStop& stop : stops) limit += 2 * static_cast<int>(stop.members.size());
  while (limit-- > 0) {
    QWidget* const was = root->focusWidget();
    Press(root, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    way.focused.push_back(root->focusWidget());
    const int stop = StopOf(stops, root->focusWidget());
    if (root->focusWidget() == was) {
      way.stuck = was;
      break;
    }
    if (stop == way.stops.back()) continue;
    way.round = stop == first;
    if (way.round) break;
    const bool again = std::find(way.stops.begin(), way.stops.end(), stop) != way.stops.end();
    way.stops.push_back(stop);
    if (again) break;
  }
  return way;
}

// The members of a group the arrow keys reach from where Tab entered it.
inline std::vector<QWidget*> ReachedByArrows(QWidget* root, const TabStop& stop, QWidget* entry) {
  std::vector<QWidget*> reached{entry};
  for (size_t k = 0; k < reached.size(); ++k)
    for (int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
      reached[k]->setFocus(Qt::OtherFocusReason);
      Press(root, key);
      QWidget* now = root->focusWidget();
      if (std::find(stop.members.begin(), stop.members.end(), now) != stop.members.end() &&
          std::find(reached.begin(), reached.end(), now) == reached.end())
        reached.push_back(now);
    }
  return reached;
}

inline int FirstInReading(const std::vector<TabStop>& stops, const QWidget* root) {
  int first = 0;
  for (int i = 1; i < static_cast<int>(stops.size()); ++i)
    if (ReadsBefore(stops[i], stops[first], root)) first = i;
  return first;
}

// The members of groups Tab passed over that the arrow keys do not reach
// from where Tab entered the group.
inline std::vector<std::string> ArrowFaults(QWidget* root, const std::vector<TabStop>& stops,
                                            const TabWay& forward) {
  std::vector<std::string> faults;
  auto by_tab = [&](QWidget* w) {
    return std::find(forward.focused.begin(), forward.focused.end(), w) != forward.focused.end();
  };
  for (const TabStop& stop : stops) {
    if (std::all_of(stop.members.begin(), stop.members.end(), by_tab)) continue;
    auto entry = std::find_if(stop.members.begin(), stop.members.end(), by_tab);
    if (entry == stop.members.end()) continue;  // the stop itself is not reached
    std::vector<QWidget*> reached = ReachedByArrows(root, stop, *entry);
    for (QWidget* w : stop.members)
      if (!by_tab(w) && std::find(reached.begin(), reached.end(), w) == reached.end())
        faults.push_back(ControlText(w) + " is reached neither by Tab nor by the arrow keys");
  }
  return faults;
}

// Every stop once, round to the first, back the same way, in reading order.
inline std::vector<std::string> WayFaults(const QWidget* root, const std::vector<TabStop>& stops,
                                          const TabWay& forward, const TabWay& back) {
  std::vector<std::string> faults;
  auto name = [&](int i) {
    return i < 0 ? std::string("something not a control") : ControlText(stops[i].members.front());
  };
  auto text = [&](const std::vector<int>& way) {
    std::string all;
    for (int stop : way) all += (all.empty() ? "" : " -> ") + name(stop);
    return all;
  };
  const std::string way = text(forward.stops);
  if (forward.stuck) faults.push_back("Tab stays in " + ControlText(forward.stuck) + ": " + way);
  for (int i = 0; i < static_cast<int>(stops.size()); ++i) {
    const auto seen = std::count(forward.stops.begin(), forward.stops.end(), i);
    if (seen != 1)
      faults.push_back(name(i) + (seen ? " is reached more than once" : " is not reached by Tab"));
  }
  if (!forward.round && !forward.stuck) faults.push_back("Tab does not come round: " + way);
  std::vector<int> reverse{forward.stops.front()};
  reverse.insert(reverse.end(), forward.stops.rbegin(), forward.stops.rend() - 1);
  if (forward.round && back.stops != reverse)
    faults.push_back("Shift+Tab does not walk back the way of Tab: " + text(back.stops));
  for (size_t k = 0; k + 1 < forward.stops.size(); ++k) {
    const int from = forward.stops[k], to = forward.stops[k + 1];
    if (from >= 0 && to >= 0 && ReadsBefore(stops[to], stops[from], root))
      faults.push_back("Tab goes from " + name(from) + " to " + name(to) +
                       ", which reads before it: " + way);
  }
  return faults;
}

// Buttons, fields and lists no key can reach at all; a list's header is
// worked through its list, a tool bar repeats items of the menus.
inline std::vector<std::string> MouseOnlyFaults(QWidget* root) {
  std::vector<std::string> faults;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(root) || !w->isEnabled() || w->focusPolicy() != Qt::NoFocus) continue;
    if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QComboBox*>(w) &&
        !qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QLineEdit*>(w) &&
        !qobject_cast<QAbstractItemView*>(w))
      continue;
    bool in_bar = false;
    for (QWidget* up = w->parentWidget(); up && up != root; up = up->parentWidget())
      in_bar = in_bar || qobject_cast<QToolBar*>(up);
    if (!in_bar && !qobject_cast<QHeaderView*>(w))
      faults.push_back(ControlText(w) + " takes no keyboard focus");
  }
  return faults;
}

inline std::vector<std::string> TabOrderFaults(QWidget* root) {
  std::vector<std::string> faults = MouseOnlyFaults(root);
  const std::vector<TabStop> stops = TabStops(root);
  if (!root->isWindow() || stops.empty() ||
      (stops.size() == 1 && stops.front().members.size() == 1))
    return faults;
  // The walk presses keys: focus and the checked buttons (an arrow checks a
  // radio button) are put back afterwards.
  QWidget* const had_focus = root->focusWidget();
  std::vector<std::pair<QAbstractButton*, bool>> checked;
  for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
    if (b->isCheckable()) checked.emplace_back(b, b->isChecked());

  const int first = FirstInReading(stops, root);
  const TabWay forward = WalkTab(root, stops, first, false);
  const TabWay back = WalkTab(root, stops, first, true);
  for (std::string& fault : WayFaults(root, stops, forward, back))
    faults.push_back(std::move(fault));
  for (std::string& fault : ArrowFaults(root, stops, forward)) faults.push_back(std::move(fault));

  for (auto& [button, was_checked] : checked)
    if (button->isChecked() != was_checked) button->setChecked(was_checked);
  if (had_focus) had_focus->setFocus(Qt::OtherFocusReason);
  return faults;
}

}  // namespace rovo::testing
