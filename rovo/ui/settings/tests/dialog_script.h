// Scripted keyboard input for modal dialogs on the offscreen platform: a
// script runs once the next modal dialog (or message box) is up, typing
// into whatever has the focus, as a user at the keyboard would.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace rovo::ui::testing {

// Runs script on the modal widget that comes up next, within two seconds.
inline void WhenModal(std::function<void(QWidget*)> script) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  auto ticks = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, script, ticks] {
    QWidget* modal = QApplication::activeModalWidget();
    if (++*ticks > 400) {
      timer->stop();
      timer->deleteLater();
      return;
    }
    if (!modal || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    modal->activateWindow();
    QApplication::processEvents();
    script(modal);
  });
  timer->start();
}

// The offscreen platform does not activate a dialog again after a message
// box; its own focus widget is where a desktop would put the keys.
inline QWidget* Focus(QWidget* dialog) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus->window() != dialog->window()) focus = dialog->focusWidget();
  return focus ? focus : dialog;
}

// A key with modifiers at the focus widget.
inline void Key(QWidget* dialog, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QApplication::processEvents();
  QTest::keyClick(Focus(dialog), key, mods);
}

// Alt+letter: focuses the control of that label, or presses a button or
// check box, which Qt releases (clicks) a moment later.
inline void Alt(QWidget* dialog, char letter) {
  const Qt::Key key = letter >= '0' && letter <= '9'
                          ? static_cast<Qt::Key>(Qt::Key_0 + (letter - '0'))
                          : static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
  // A window activated again after a message box takes shortcuts only once
  // the activation has been delivered.
  QApplication::processEvents();
  QTest::keyClick(Focus(dialog), key, Qt::AltModifier);
  QTest::qWait(120);
}

// Replaces the text of the focused line edit, as an input method commits it.
inline void Type(QWidget* dialog, const QString& text) {
  Key(dialog, Qt::Key_A, Qt::ControlModifier);
  QTest::sendKeyEvent(QTest::Click, Focus(dialog), Qt::Key_unknown, text, Qt::NoModifier);
}

// Chooses item index of the focused combo box.
inline void Choose(QWidget* dialog, int index) {
  Key(dialog, Qt::Key_Home);
  for (int i = 0; i < index; ++i) Key(dialog, Qt::Key_Down);
}

// Answers the message box that the next step raises, keeping its text.
inline void ExpectMessage(std::string& text) {
  WhenModal([&text](QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
      text = message->text().toStdString();
      message->accept();
    }
  });
}

}  // namespace rovo::ui::testing
