// An editor window driven by Qt key events at its focus widget, as the
// keyboard would: the commands that ran, the document's cells and the title
// come out.
#pragma once

#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor/tests/window_fixture.h"

namespace rovo::ui::testing {

// Tokens: "^K" Ctrl+key, "+K" Shift+key, "!K" Alt+key (together: "^!Z"
// is Ctrl+Alt+Z), "K" a plain key
// (a capital letter types itself, a small one its lower case); named keys
// below. "K↓" and "K↑" press or release only.
struct Named {
  const char* name;
  Qt::Key key;
};
inline constexpr Named kNamed[] = {
    {"Esc", Qt::Key_Escape}, {"End", Qt::Key_End},     {"Enter", Qt::Key_Return},
    {"Tab", Qt::Key_Tab},    {"Down", Qt::Key_Down},   {"Right", Qt::Key_Right},
    {"Up", Qt::Key_Up},      {"Space", Qt::Key_Space}, {"Back", Qt::Key_Backspace},
    {"F1", Qt::Key_F1},      {"F10", Qt::Key_F10},     {"F6", Qt::Key_F6},
    {"Left", Qt::Key_Left},  {"Del", Qt::Key_Delete},
};

class FrameKeys : public WindowFixture {
 protected:
  FrameKeys() {
    frame().commands().SetCommandObserver([this](int n) { ran_.push_back(n); });
    frame().activateWindow();
    QApplication::processEvents();
  }

  // The offscreen platform gives no focus back after a dialog; a desktop
  // gives it to the client area again.
  QWidget* Focus() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : &frame().client();
  }

  // Lines in document order, the caret at the end of the first.
  void Start(int method, const std::vector<std::string>& lines, int follow_level = 0) {
    ShowLines(lines);
    frame().document().SetInputMethod(method);
    frame().document().SetFollowLevel(follow_level);
    frame().document().SetCaret(static_cast<unsigned>(lines.at(0).size()), 0);
    frame().screen().PlaceCaret();
  }

  void Play(const std::string& script) {
    std::string token;
    for (size_t i = 0; i <= script.size(); ++i) {
      if (i == script.size() || script[i] == ' ') {
        if (!token.empty()) Step(token);
        token.clear();
      } else {
        token += script[i];
      }
    }
    QApplication::processEvents();
  }

  std::string Line(size_t i) {
    const LineList& body = frame().document().body();
    return i < body.size() ? body[i] : "<no line>";
  }

  std::vector<int> ran_;

 private:
  void Step(std::string t) {
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    while (t.size() > 1 && (t[0] == '^' || t[0] == '+' || t[0] == '!')) {
      mods |= t[0] == '^' ? Qt::ControlModifier : t[0] == '+' ? Qt::ShiftModifier : Qt::AltModifier;
      t = t.substr(1);
    }
    enum { kTap, kDown, kUp } action = kTap;
    for (const char* arrow : {"↓", "↑"}) {
      const std::string a(arrow);
      if (t.size() > a.size() && t.compare(t.size() - a.size(), a.size(), a) == 0) {
        action = a == "↓" ? kDown : kUp;
        t.resize(t.size() - a.size());
      }
    }
    QWidget* w = Focus();
    // Ctrl and Shift go down before the key and up after it, as on a
    // keyboard; Alt is only a state of the key, so that no menu opens.
    const Qt::Key modifier = (mods & Qt::ControlModifier) ? Qt::Key_Control
                             : (mods & Qt::ShiftModifier) ? Qt::Key_Shift
                                                          : Qt::Key_unknown;
    const Qt::KeyboardModifiers held = mods & (Qt::ControlModifier | Qt::ShiftModifier);
    if (modifier != Qt::Key_unknown && action != kUp)
      QTest::sendKeyEvent(QTest::Press, w, modifier, QString(), held);
    Qt::Key key = Qt::Key_unknown;
    QString text;
    for (const Named& n : kNamed) {
      if (t == n.name) key = n.key;
    }
    if (key == Qt::Key_unknown) {
      ASSERT_EQ(t.size(), 1u) << t;
      const char c = t[0];
      key = std::isalpha(static_cast<unsigned char>(c))
                ? static_cast<Qt::Key>(Qt::Key_A + (std::toupper(c) - 'A'))
                : static_cast<Qt::Key>(c);
      // Ctrl and Alt type no text of their own; Shift types the capital.
      if (mods == Qt::ShiftModifier)
        text = QString(QChar(std::toupper(c)));
      else if (mods == Qt::NoModifier)
        text = QString(QChar(c));
    } else if (key == Qt::Key_Space) {
      text = " ";
    }
    if (action != kUp) QTest::sendKeyEvent(QTest::Press, w, key, text, mods);
    if (action != kDown) QTest::sendKeyEvent(QTest::Release, w, key, text, mods);
    if (modifier != Qt::Key_unknown && action != kDown)
      QTest::sendKeyEvent(QTest::Release, w, modifier, QString(), Qt::NoModifier);
  }
};

}  // namespace rovo::ui::testing
