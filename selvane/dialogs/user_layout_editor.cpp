/*
 * Lets the user give each slot of the six-key layout a new key by pressing it. A click puts a
 * KeyCaptureButton into capture; the next key press ends the capture and goes to Assign, which
 * either refuses it with a message or changes layout_ and redraws the slot. The editor works on
 * its own copy of the layout and never writes to the store: the settings dialog reads layout() on
 * OK.
 */
#include "selvane/dialogs/user_layout_editor.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <functional>

#include "rovo/ui/keys/virtual_key_map.h"
#include "selvane/dialogs/field_control.h"
#include "selvane/settings_fields.h"

namespace selvane {

// A button with two states, idle and capturing. Losing the focus also ends a capture, which covers
// Tab, since Qt moves the focus with it before keyPressEvent is reached.
class KeyCaptureButton : public QPushButton {
 public:
  KeyCaptureButton(QWidget* parent, std::function<void(uint8_t)> on_key)
      : QPushButton(parent), on_key_(std::move(on_key)) {
    setAutoDefault(false);
    // An Alt shortcut clicks without moving the focus; the key that follows
    // must come here.
    connect(this, &QPushButton::clicked, this, [this] {
      setFocus(Qt::OtherFocusReason);
      SetCapturing(true);
    });
  }

  // The text shown while not capturing and the name a screen reader says.
  void Show(const QString& text, const QString& name) {
    text_ = text;
    name_ = name;
    if (!capturing_) Refresh();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!capturing_) {
      QPushButton::keyPressEvent(event);
      return;
    }
    // Accepted even if the key is then dropped: an ignored Escape would pass up to the dialog and
    // close it.
    event->accept();
    // Repeats of a key still held down from starting the capture must not count as the choice.
    if (event->isAutoRepeat()) return;
    // Ends before on_key_ runs, because the callback may open a message and because Show() redraws
    // only outside a capture.
    SetCapturing(false);
    if (event->key() == Qt::Key_Escape) return;
    const unsigned key = rovo::ui::VirtualKeyOf(*event);
    // A slot holds one byte and 0 is no key; for other codes the capture just ends and the old key
    // stays.
    if (key > 0 && key < 0x100) on_key_(static_cast<uint8_t>(key));
  }

  void focusOutEvent(QFocusEvent* event) override {
    SetCapturing(false);
    QPushButton::focusOutEvent(event);
  }

 private:
  void SetCapturing(bool capturing) {
    capturing_ = capturing;
    Refresh();
  }

  void Refresh() {
    if (capturing_) {
      setText(QStringLiteral("キーを押してください（Escで取り消し）"));
      setAccessibleName(name_ + QStringLiteral("：キーを押してください"));
    } else {
      setText(text_);
      setAccessibleName(name_);
    }
  }

  std::function<void(uint8_t)> on_key_;
  QString text_;
  QString name_;
  bool capturing_ = false;
};

UserLayoutEditor::UserLayoutEditor(const UserLayout& layout, QWidget* parent)
    : QGroupBox(QStringLiteral("ユーザー設定の６点入力キー"), parent), layout_(layout) {
  auto* grid = new QGridLayout(this);
  for (int slot = 0; slot < kUserLayoutKeys; ++slot) {
    buttons_[slot] = new KeyCaptureButton(this, [this, slot](uint8_t key) { Assign(slot, key); });
    buttons_[slot]->setObjectName(QStringLiteral("user_key_%1").arg(slot));
    // Row by row, so reading and Tab meet the keys in the order of their dots.
    grid->addWidget(buttons_[slot], slot / 2, slot % 2);
    ShowSlot(slot);
  }
  auto* reset = new QPushButton(QStringLiteral("既定のキーに戻す(&Z)"), this);
  reset->setAutoDefault(false);
  reset->setAccessibleName(QStringLiteral("既定のキーに戻す"));
  connect(reset, &QPushButton::clicked, this, [this] {
    // Replaces only the editor's copy; Cancel in the dialog still drops it.
    layout_ = kDefaultUserLayout;
    for (int slot = 0; slot < kUserLayoutKeys; ++slot) ShowSlot(slot);
  });
  grid->addWidget(reset, 4, 0, 1, 2);
}

QPushButton* UserLayoutEditor::slot_button(int slot) const {
  return slot >= 0 && slot < kUserLayoutKeys ? buttons_[slot] : nullptr;
}

void UserLayoutEditor::Assign(int slot, uint8_t key) {
  const std::string problem = CheckKeyForSlot(layout_, slot, key);
  if (!problem.empty()) {
    ShowRefusal(this, title(), problem);
    return;
  }
  layout_[slot] = key;
  ShowSlot(slot);
}

// Must follow every change of layout_, as the buttons keep their own text.
void UserLayoutEditor::ShowSlot(int slot) {
  const QString key = QString::fromStdString(KeyName(layout_[slot]));
  const QString label = QString::fromUtf8(UserLayoutLabel(slot));
  const QString plain = QString::fromStdString(PlainLabel(UserLayoutLabel(slot)));
  buttons_[slot]->Show(label + QStringLiteral("：") + key, plain + QStringLiteral("：") + key);
}

}  // namespace selvane
