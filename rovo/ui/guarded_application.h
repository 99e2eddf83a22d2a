// The application object of rovo: an event whose handling runs out of
// memory is refused with a message instead of ending the process (and with
// it every unsaved change).
#pragma once

#include <QApplication>

namespace rovo::ui {

class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace rovo::ui
