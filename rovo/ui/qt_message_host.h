// Shows the behaviour's message requests as real message boxes.
#pragma once

#include <QWidget>

#include "rovo/core/common/message_box.h"

namespace rovo::ui {

class QtMessageHost : public MessageHost {
 public:
  explicit QtMessageHost(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  MessageAnswer Show(const MessageRequest& request) override;
  void SetBusy(bool busy) override;

 private:
  QWidget* parent_;
};

}  // namespace rovo::ui
