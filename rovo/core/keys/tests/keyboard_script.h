// Drives a dispatcher the way the platform delivers a keyboard: a tap is key
// down, its character, key up; Alt turns keys into system keys; F10 always
// arrives as a system key.
#pragma once

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rovo/core/keys/key_dispatcher.h"
#include "rovo/core/keys/virtual_keys.h"

namespace rovo::keys::testing {

class FakeHost : public DispatchHost {
 public:
  KeyboardState HeldKeys() const override { return held; }
  PlainKeyContext PlainContext() const override { return context; }
  void RunCommand(int number) override { commands.push_back(number); }
  void UpdateTitle() override { ++titles; }
  bool IsExtraChordKey(unsigned key) const override {
    return keypad_chords && key >= kVkNumpad0 && key <= kVkNumpad0 + 9;
  }
  void ChordKeyDown(unsigned key) override {
    pressed.insert(key);
    chord += "+" + std::to_string(key);
  }
  // Releases of keys that never went down to the chord input change nothing.
  void ChordKeyUp(unsigned key) override {
    if (pressed.erase(key)) chord += "-" + std::to_string(key);
  }
  void TypeCharacter(unsigned char c) override { typed += static_cast<char>(c); }
  int EntryMode() const override { return entry_mode; }
  void RestartReplace() override { events += "restart;"; }
  void AbandonEntry() override {
    events += "abandon;";
    entry_mode = 0;
  }
  bool ClearComposition() override {
    bool had = !composition.empty();
    composition.clear();
    return had;
  }

  KeyboardState held;
  PlainKeyContext context;
  bool keypad_chords = false;
  std::vector<int> commands;
  std::string typed, chord, events, composition;
  std::set<unsigned> pressed;
  int entry_mode = 0;
  int titles = 0;
  int default_processing = 0;  // system keys left to the platform
};

struct NamedKey {
  const char* name;
  unsigned code;
  int character;  // -1: none
};

inline const NamedKey kNamedKeys[] = {
    {"Esc", kVkEscape, 27},    {"End", kVkEnd, -1},
    {"Enter", kVkReturn, 13},  {"Space", kVkSpace, ' '},
    {"Back", kVkBack, 8},      {"Tab", kVkTab, 9},
    {"Up", kVkUp, -1},         {"Down", kVkDown, -1},
    {"Left", kVkLeft, -1},     {"Right", kVkRight, -1},
    {"Home", kVkHome, -1},     {"Insert", kVkInsert, -1},
    {"Delete", kVkDelete, -1}, {"Slash", kVkOem2, '/'},
    {"Bracket", kVkOem6, ']'}, {"Kp1", kVkNumpad0 + 1, '1'},
};

// Tokens: "+ctrl" "-ctrl" "+shift" "-shift" "+alt" "-alt" hold or release a
// modifier; "caps" toggles caps lock; "K" taps a letter or digit; "F10"
// taps a function key; "#F0" taps a raw key code; "K↓" / "K↑" press or
// release only. Named keys as in kNamedKeys.
class Keyboard {
 public:
  Keyboard(KeyDispatcher& dispatcher, FakeHost& host) : d_(dispatcher), h_(host) {}

  void Play(const std::string& script) {
    std::istringstream in(script);
    std::string token;
    while (in >> token) Step(token);
  }

 private:
  void Step(const std::string& t) {
    if (t == "caps") {
      caps_ = !caps_;
    } else if (t[0] == '+' || t[0] == '-') {
      Modifier(t.substr(1), t[0] == '+');
    } else if (t.size() > 3 && t.compare(t.size() - 3, 3, "↓") == 0) {
      Down(Parse(t.substr(0, t.size() - 3)));
    } else if (t.size() > 3 && t.compare(t.size() - 3, 3, "↑") == 0) {
      Up(Parse(t.substr(0, t.size() - 3)).code);
    } else {
      NamedKey k = Parse(t);
      Down(k);
      Up(k.code);
    }
  }

  void Modifier(const std::string& name, bool press) {
    unsigned code = name == "ctrl" ? kVkControl : name == "shift" ? kVkShift : kVkMenu;
    bool& flag = name == "ctrl" ? h_.held.ctrl : name == "shift" ? h_.held.shift : h_.held.alt;
    if (press) {
      flag = true;
      Down({"", code, -1});
    } else {
      flag = false;  // a modifier's own release already sees it up
      Up(code);
    }
  }

  NamedKey Parse(const std::string& t) {
    for (const NamedKey& k : kNamedKeys)
      if (t == k.name) return k;
    if (t[0] == '#') return {"", static_cast<unsigned>(std::stoul(t.substr(1), nullptr, 16)), -1};
    if (t.size() > 1 && t[0] == 'F') return {"", FunctionKey(std::stoi(t.substr(1))), -1};
    char c = t[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    bool upper = h_.held.shift != caps_;
    int ch = (c >= 'A' && c <= 'Z' && !upper) ? c - 'A' + 'a' : c;
    return {"", static_cast<unsigned>(c), ch};
  }

  bool SystemKey(unsigned code) const { return h_.held.alt || code == FunctionKey(10); }

  void Down(const NamedKey& k) {
    if (SystemKey(k.code)) {
      if (d_.SystemKeyDown(k.code) == 0) ++h_.default_processing;
      return;
    }
    d_.KeyDown(k.code);
    if (k.character < 0) return;
    if (h_.held.ctrl) {
      if (k.code == kVkSpace) d_.Character(' ');
      return;
    }
    d_.Character(static_cast<unsigned>(k.character));
  }

  void Up(unsigned code) {
    if (!SystemKey(code)) d_.KeyUp(code);
  }

  KeyDispatcher& d_;
  FakeHost& h_;
  bool caps_ = false;
};

}  // namespace rovo::keys::testing
