// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp turn the settings
// dialog's pages from whatever control has the focus, round both ends. From
// a control on the page left, the focus goes straight to the first control
// of the new page, even when another one there had it before.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "selvane/dialogs/settings_dialog.h"
#include "selvane/dialogs/user_layout_editor.h"
#include "tests/support/sandbox.h"

namespace selvane {
namespace {

// findChild searches all descendants, so a control nested in the page's inner form widget is found
// too. It yields null when the page holds no W, which the test body turns into a failure.
template <typename W>
QWidget* First(SettingsDialog& d, int page) {
  return d.tabs()->widget(page)->findChild<W*>();
}

struct Focused {
  const char* kind;
  int page;
  // A function instead of a pointer, because each run builds a fresh dialog and a widget of the
  // last one would be gone.
  std::function<QWidget*(SettingsDialog&)> find;
  // Expected page indexes, wrapped over the five pages: from page 0 a step back gives (0 - 1 + 5)
  // % 5 = 4, from page 4 a step on gives 0.
  int next, previous;
  // False for controls outside the tab pages, which keep the focus when a page turns.
  bool in_page = true;
};

const Focused kFocused[] = {
    {"combo box", 0, [](SettingsDialog& d) { return First<QComboBox>(d, 0); }, 1, 4},
    {"user layout key", 0, [](SettingsDialog& d) { return d.user_layout()->slot_button(3); }, 1, 4},
    {"check box", 1, [](SettingsDialog& d) { return First<QCheckBox>(d, 1); }, 2, 0},
    {"number line edit", 3, [](SettingsDialog& d) { return First<QLineEdit>(d, 3); }, 4, 2},
    {"folder line edit", 4, [](SettingsDialog& d) { return First<QLineEdit>(d, 4); }, 0, 3},
    {"browse button", 4, [](SettingsDialog& d) { return First<QPushButton>(d, 4); }, 0, 3},
    {"page tabs", 2, [](SettingsDialog& d) { return d.tabs()->tabBar(); }, 3, 1, false},
    {"OK button", 0,
     [](SettingsDialog& d) {
       return d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
     },
     1, 4, false},
};

struct Turn {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool forward;
};

// Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift, and the dialog has a shortcut for
// each, so both are pressed here.
const Turn kTurns[] = {
    {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, true},
    {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, false},
    {"Ctrl+Shift+Tab as Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, false},
    {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier, true},
    {"Ctrl+PageUp", Qt::Key_PageUp, Qt::ControlModifier, false},
};

// The controls Tab reaches on the current page, in order.
std::vector<QWidget*> Controls(QTabWidget* tabs) {
  QWidget* page = tabs->currentWidget();
  std::vector<QWidget*> controls;
  // The focus chain is a ring through the whole window, so the walk ends on coming back to the
  // page, and widgets of other pages and the dialog buttons must be filtered out.
  for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
    if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()) {
      controls.push_back(w);
    }
  }
  return controls;
}

// Every page remembers its last control as the one used there.
void UseLastControls(QTabWidget* tabs) {
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    // The page has to be current first, since Controls lists visible widgets only; back() relies
    // on each page having at least one.
    Controls(tabs).back()->setFocus();
  }
}

TEST(SettingsPageKeys, EveryControlTurnsThePagesRoundBothEnds) {
  // QApplication keeps a reference to argc and uses argv, so these locals are declared before it
  // and outlive it.
  int argc = 1;
  char name[] = "settings_page_keys_test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);  // on the offscreen platform CTest sets
  rovo::testing::Sandbox sandbox;
  for (const Focused& focused : kFocused) {
    for (const Turn& turn : kTurns) {
      const std::string what = std::string(turn.name) + " from the " + focused.kind;
      SettingsDialog dialog(focused.page);
      dialog.show();
      dialog.activateWindow();
      // Without an active window QApplication::focusWidget() would be null and window shortcuts
      // would not fire.
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)) << what;
      UseLastControls(dialog.tabs());
      // UseLastControls ends on the last page, so the starting page is chosen again.
      dialog.tabs()->setCurrentIndex(focused.page);
      QWidget* control = focused.find(dialog);
      ASSERT_NE(control, nullptr) << what;
      control->setFocus();
      ASSERT_EQ(QApplication::focusWidget(), control) << what;
      std::vector<QWidget*> focused_on;
      // Connected after the starting focus is set, so that only changes caused by the key press
      // are recorded. The null skipped below is the moment when the old control has let go and no
      // other has the focus yet.
      const QMetaObject::Connection watch =
          QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
            if (now) focused_on.push_back(now);
          });

      QTest::keyClick(control, turn.key, turn.modifiers);
      QObject::disconnect(watch);

      EXPECT_EQ(dialog.tabs()->currentIndex(), turn.forward ? focused.next : focused.previous)
          << what;
      if (focused.in_page) {
        // Comparing the whole list, not just the final focus, also catches a brief stop on the
        // remembered last control, which a screen reader would speak.
        EXPECT_EQ(focused_on, std::vector<QWidget*>{Controls(dialog.tabs()).front()}) << what;
      } else {
        EXPECT_EQ(QApplication::focusWidget(), control) << what;
      }
    }
  }
}

}  // namespace
}  // namespace selvane
