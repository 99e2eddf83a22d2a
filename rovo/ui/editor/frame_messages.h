// The typing messages other programs post to the editor window: the symbol
// panel's burst (0x429, key-down and character messages, 0x42A) and the
// input-support library's requests for the copy string (0x43C) and the last
// deleted line (0x43D).
#pragma once

#include <functional>
#include <string>

#include "rovo/core/window/window_messages.h"

namespace rovo::ui {

class EditorFrame;

class FrameMessages {
 public:
  // Serves its messages on the frame for the life of this object.
  explicit FrameMessages(EditorFrame& frame);
  ~FrameMessages();

  // Where 0x43C and 0x43D hand their text (cell codes).
  void SetInputSupportReceiver(std::function<void(const std::string&)> receiver) {
    input_support_ = std::move(receiver);
  }

 private:
  void KeyDown(unsigned vk);
  void Character(unsigned c);

  EditorFrame& frame_;
  SymbolTyping symbol_typing_;
  std::function<void(const std::string&)> input_support_;
};

}  // namespace rovo::ui
