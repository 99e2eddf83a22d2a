#include "rovo/ui/guarded_application.h"

#include <QMessageBox>

#include <new>

#include "rovo/core/common/message_box.h"
#include "rovo/core/document/vka_file.h"

namespace rovo::ui {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    // What the failed operation held is freed by now; the message needs little.
    try {
      QMessageBox::critical(activeWindow(), QString::fromUtf8(kApplicationName),
                            QString::fromUtf8(kOutOfMemoryReason));
    } catch (const std::bad_alloc&) {
    }
    return false;
  }
}

}  // namespace rovo::ui
