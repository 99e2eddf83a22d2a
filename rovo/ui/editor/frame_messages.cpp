/*
 * Serves the messages other windows or helpers post to the editor window: symbol typing, posted
 * keys and requests for text. Posted keys enter the same dispatcher as real ones, so chords,
 * commands and typing behave alike. Text requests are answered through input_support_, and without
 * it nothing is delivered.
 */
#include "rovo/ui/editor/frame_messages.h"

#include "platform/window_bus/window_message.h"
#include "rovo/core/services/delete_buffer.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"

namespace rovo::ui {

using platform::WindowMessage;

FrameMessages::FrameMessages(EditorFrame& frame) : frame_(frame) {
  frame.SetMessageHandler(kSymbolTypingStartMessage, [this](const WindowMessage&) {
    symbol_typing_.Start(frame_.document());
  });
  frame.SetMessageHandler(kSymbolTypingEndMessage, [this](const WindowMessage&) {
    if (symbol_typing_.End(frame_.document())) frame_.commands().UpdateTitle();
  });
  // Posted keys are typing, in the order posted, as if typed here.
  frame.SetMessageHandler(
      kPostedKeyDown, [this](const WindowMessage& m) { KeyDown(static_cast<unsigned>(m.wparam)); });
  frame.SetMessageHandler(kPostedKeyUp, [this](const WindowMessage& m) {
    frame_.commands().dispatcher().KeyUp(static_cast<unsigned>(m.wparam));
  });
  frame.SetMessageHandler(kPostedCharacter, [this](const WindowMessage& m) {
    Character(static_cast<unsigned>(m.wparam));
  });
  frame.SetMessageHandler(kInputSupportCopyStringMessage, [this](const WindowMessage&) {
    // The string is fetched before input_support_ is checked; the deleted line below needs the
    // opposite order because fetching it removes it.
    if (auto text = CopyStringForInputSupport(frame_.document()); text && input_support_) {
      input_support_(*text);
    }
  });
  // Popping without a library to take the line would lose the user's lines.
  frame.SetMessageHandler(kInputSupportDeletedLineMessage, [this](const WindowMessage&) {
    if (!input_support_) return;
    DeleteBuffer buffer;
    if (auto line = PopDeletedLineForInputSupport(buffer)) input_support_(*line);
  });
}

// The handlers capture this, so each one registered above must be withdrawn here; a message added
// there belongs in this list too.
FrameMessages::~FrameMessages() {
  for (uint32_t m :
       {kSymbolTypingStartMessage, kSymbolTypingEndMessage, kPostedKeyDown, kPostedKeyUp,
        kPostedCharacter, kInputSupportCopyStringMessage, kInputSupportDeletedLineMessage}) {
    frame_.SetMessageHandler(m, nullptr);
  }
}

// The dispatcher sees the key-down before its character, and a key without a character ends there.
void FrameMessages::KeyDown(unsigned vk) {
  if (vk == 0 || vk > 0xFF) return;
  frame_.commands().dispatcher().KeyDown(vk);
  // The message loop turns a key-down into the character of its key.
  if (std::optional<char> c = JapaneseLayoutCharacter(vk))
    Character(static_cast<unsigned char>(*c));
}

// Callers pass bytes as unsigned: a sign-extended 0xB1 would arrive as 0xFFFFFFB1 and be dropped
// by this test.
void FrameMessages::Character(unsigned c) {
  if (c == 0 || c > 0xFF) return;
  frame_.commands().dispatcher().Character(c);
}

}  // namespace rovo::ui
