// Hands KeyInput's messages to the key dispatcher.
#pragma once

#include "rovo/core/commands/command_table.h"
#include "rovo/core/keys/key_dispatcher.h"
#include "rovo/core/keys/key_tables.h"
#include "rovo/core/keys/virtual_keys.h"
#include "rovo/ui/keys/key_input.h"

namespace rovo::ui {

class DispatcherSink : public KeyMessageSink {
 public:
  explicit DispatcherSink(keys::KeyDispatcher& dispatcher) : dispatcher_(dispatcher) {}
  bool Deliver(const KeyMessage& m) override {
    switch (m.message) {
      case keys::kKeyDown:
        dispatcher_.KeyDown(m.code);
        return true;
      case keys::kKeyUp:
        dispatcher_.KeyUp(m.code);
        return true;
      case keys::kCharacter:
        dispatcher_.Character(m.code);
        return true;
      case keys::kSystemKeyDown:
        return dispatcher_.SystemKeyDown(m.code) != 0;
      default:
        return false;
    }
  }
  // An Alt key whose only binding is the notice of a command not offered
  // is left to the menu with that mnemonic (Alt+P: the page menu).
  bool TakesAltKey(unsigned vk) const override {
    if (vk == keys::kVkMenu) return true;
    const int entry = keys::LookupKey(keys::kAltTable, vk);
    return entry != 0 && !commands::NotAvailableDescription(entry);
  }

 private:
  keys::KeyDispatcher& dispatcher_;
};

}  // namespace rovo::ui
