// What the benchmarks of windows share: the application on the offscreen
// platform (unless another is asked for), and a key as the keyboard gives
// it, until the repaint it asked for has ended.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <functional>
#include <vector>

#include "bench/support/ratio_report.h"

namespace rovo::bench {

// Runs the benchmarks with a QApplication; `before_exit` lets windows made
// on first use go while the application still exists.
inline int RunQtBenchmarks(int argc, char** argv, const std::vector<Goal>& goals,
                           const std::function<void()>& before_exit = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int result = RunWithRatios(argc, argv, goals);
  if (before_exit) before_exit();
  return result;
}

inline void SendKeyEvent(QWidget* target, QEvent::Type type, int key, const QString& text,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint32 scan = 0) {
  QKeyEvent event(type, key, modifiers, scan, 0, 0, text);
  QApplication::sendEvent(target, &event);
}

// Press and release, then the events they caused (the paint among them).
inline void TypeKey(QWidget* target, int key, const QString& text,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint32 scan = 0) {
  SendKeyEvent(target, QEvent::KeyPress, key, text, modifiers, scan);
  SendKeyEvent(target, QEvent::KeyRelease, key, text, modifiers, scan);
  QApplication::processEvents();
}

}  // namespace rovo::bench
