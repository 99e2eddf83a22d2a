/*
 * Puts handlers on the editor frame for seven window messages and passes posted keys to the key
 * dispatcher. The typing start and end messages bracket a burst in symbol_typing_, and the two
 * text requests are answered through input_support_ once a receiver is set. The handlers capture
 * this object, so the destructor takes them off again.
 */
#include "rovo/ui/editor/frame_messages.h"

#include "platform/window_bus/window_message.h"
#include "protocols/editor_window.h"
#include "protocols/input_support.h"
#include "protocols/symbol_panel.h"
#include "rovo/core/services/delete_buffer.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"

namespace rovo::ui {

using platform::WindowMessage;
using protocols::editor_window::kCharacterMessage;
using protocols::editor_window::kKeyDownMessage;
using protocols::editor_window::kKeyUpMessage;
using protocols::input_support::kCopyStringMessage;
using protocols::input_support::kDeletedLineMessage;
using protocols::symbol_panel::kTypingEndMessage;
using protocols::symbol_panel::kTypingStartMessage;

FrameMessages::FrameMessages(EditorFrame& frame) : frame_(frame) {
  frame.SetMessageHandler(kTypingStartMessage, [this](const WindowMessage&) {
    symbol_typing_.Start(frame_.document());
  });
  // The title is refreshed only when End() returns true.
  frame.SetMessageHandler(kTypingEndMessage, [this](const WindowMessage&) {
    if (symbol_typing_.End(frame_.document())) frame_.commands().UpdateTitle();
  });
  // Posted keys are typing, in the order posted, as if typed here.
  frame.SetMessageHandler(kKeyDownMessage, [this](const WindowMessage& m) {
    KeyDown(static_cast<unsigned>(m.wparam));
  });
  frame.SetMessageHandler(kKeyUpMessage, [this](const WindowMessage& m) {
    frame_.commands().dispatcher().KeyUp(static_cast<unsigned>(m.wparam));
  });
  frame.SetMessageHandler(kCharacterMessage, [this](const WindowMessage& m) {
    Character(static_cast<unsigned>(m.wparam));
  });
  // Without a copy string, or without a receiver, the request goes unanswered.
  frame.SetMessageHandler(kCopyStringMessage, [this](const WindowMessage&) {
    if (auto text = CopyStringForInputSupport(frame_.document()); text && input_support_) {
      input_support_(*text);
    }
  });
  // Popping without a library to take the line would lose the user's lines.
  frame.SetMessageHandler(kDeletedLineMessage, [this](const WindowMessage&) {
    if (!input_support_) return;
    DeleteBuffer buffer;
    if (auto line = PopDeletedLineForInputSupport(buffer)) input_support_(*line);
  });
}

FrameMessages::~FrameMessages() {
  // This list has to match the messages registered in the constructor; one left out would keep a
  // handler pointing at a destroyed object.
  for (uint32_t m : {kTypingStartMessage, kTypingEndMessage, kKeyDownMessage, kKeyUpMessage,
                     kCharacterMessage, kCopyStringMessage, kDeletedLineMessage}) {
    frame_.SetMessageHandler(m, nullptr);
  }
}

// Codes outside 1 to 0xFF are dropped. The key-down is dispatched before its character, and a key
// with no character sends only the key-down. The cast to unsigned char matters where char is
// signed: 0xB1 would otherwise widen to 0xFFFFFFB1 and be rejected by Character().
void FrameMessages::KeyDown(unsigned vk) {
  if (vk == 0 || vk > 0xFF) return;
  frame_.commands().dispatcher().KeyDown(vk);
  // The message loop turns a key-down into the character of its key.
  if (std::optional<char> c = JapaneseLayoutCharacter(vk))
    Character(static_cast<unsigned char>(*c));
}

void FrameMessages::Character(unsigned c) {
  if (c == 0 || c > 0xFF) return;
  frame_.commands().dispatcher().Character(c);
}

}  // namespace rovo::ui
