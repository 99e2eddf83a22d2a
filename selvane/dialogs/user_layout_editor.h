// The editor of the six-key user layout: one button per dot and command key.
// Pressing a button (Space, Enter or its Alt shortcut) waits for the next key,
// which becomes that slot's key; Escape keeps the old one, Tab moves on. A key
// that another slot has is refused with a message at once.
#pragma once

#include <QGroupBox>

#include <array>

#include "selvane/user_layout.h"

class QPushButton;

namespace selvane {

class KeyCaptureButton;

class UserLayoutEditor : public QGroupBox {
 public:
  explicit UserLayoutEditor(const UserLayout& layout, QWidget* parent = nullptr);

  const UserLayout& layout() const { return layout_; }
  QPushButton* slot_button(int slot) const;

 private:
  void Assign(int slot, uint8_t key);
  void ShowSlot(int slot);

  UserLayout layout_;
  std::array<KeyCaptureButton*, kUserLayoutKeys> buttons_{};
};

}  // namespace selvane
