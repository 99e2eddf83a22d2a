// Keyboard sessions into the dispatcher: keys in, commands, typing and
// chord keys out.
#include <gtest/gtest.h>

#include "rovo/core/keys/tests/keyboard_script.h"

namespace rovo::keys::testing {
namespace {

// One keyboard session and everything it must produce. The runner compares all three results for
// each row, so a row that leaves typed or chord at its default also asserts that no character or
// no chord key came out.
struct SessionCase {
  const char* name;
  int method;  // 0/3 six-dot, 1 alphanumeric-kana, 2 romaji
  int layout;
  // A script for Keyboard::Play. Plain tokens are whole taps; ↓ and ↑ split a key into press and
  // release, so that a modifier can be let go in between.
  std::string keys;
  std::vector<int> commands;
  std::string typed = "";
  std::string chord = "";
};

// clang-format off
const SessionCase kSessions[] = {
    {"Ctrl+K then G runs on the release of G only", 2, 0,
     "+ctrl K -ctrl G", {28}},
    {"Ctrl+K then G with Ctrl still held is still the pair", 2, 0,
     "+ctrl K G -ctrl", {28}},
    {"a plain Ctrl key runs on key down", 2, 0, "+ctrl G -ctrl", {66}},
    {"Ctrl+Q then K runs 150, which has no command", 2, 0, "+ctrl Q K -ctrl", {150}},
    {"the key after a finished pair is plain again", 2, 0, "+ctrl K -ctrl G a", {28}, "a"},
    {"Esc then Q with caps lock waits and runs on release", 2, 0,
     "caps Esc Q", {106}},
    {"Ctrl let go before K: Ctrl+K then C still deletes the page", 2, 0,
     "+ctrl K↓ -ctrl K↑ C", {72}},
    {"Ctrl let go before Q: Ctrl+Q then F still searches", 2, 0, "+ctrl Q↓ -ctrl Q↑ F", {6}},
    {"Ctrl let go before L: Ctrl+L then E", 2, 0, "+ctrl L↓ -ctrl L↑ E", {37}},
    {"Shift let go before End: still Shift+End, not End", 2, 0,
     "+shift End↓ -shift End↑ A", {130}},
    {"a modifier pressed and let go inside a pair does not end it", 2, 0,
     "+ctrl K -ctrl +shift -shift G", {28}},
    {"a key between the opener's press and release is not a pair", 2, 0,
     "+ctrl K↓ -ctrl G K↑ C", {}, "gc"},
    {"Esc then Shift+S saves", 2, 0, "Esc +shift S -shift", {1}},
    {"Esc then Shift+O, Shift let go before O, opens", 2, 0, "Esc +shift O↓ -shift O↑", {31}},
    {"Esc then Caps Lock and Q closes", 2, 0, "Esc #14 caps Q", {106}},
    {"Esc then lower-case n drops the prefix and types n", 2, 0, "Esc n", {}, "n"},
    {"Esc then F1 runs the Esc binding", 2, 0, "Esc F1", {1}},
    {"Esc with pending keys only clears them", 2, 0, "Esc Q", {}, "q"},
    {"End then X", 2, 0, "End X", {107}},
    {"End then A runs nothing and types nothing", 2, 0, "End A b", {}, "b"},
    {"End then K keeps the End prefix", 2, 0, "End K X", {107}},
    {"End End: the release of End is the prefix key itself", 2, 0, "End End X", {107}},
    {"Shift+End then A", 2, 0, "+shift End -shift A", {130}},
    {"Shift+Up runs from the Shift table", 2, 0, "+shift Up -shift", {4}},
    {"Shift with a letter is a capital letter", 2, 0, "+shift K -shift", {}, "K"},
    {"Shift+slash types in the keyboard methods", 2, 0, "+shift Slash -shift", {}, "/"},
    {"Shift+slash runs 51 in the six-dot methods", 0, 0, "+shift Slash -shift", {51}},
    {"Ctrl+Shift reads the Alt table", 2, 0, "+ctrl +shift C -shift -ctrl", {81}},
    {"Alt+C centres", 2, 0, "+alt C -alt", {81}},
    {"Alt+Shift runs 35", 2, 0, "+alt +shift -shift -alt", {35}},
    {"Ctrl+Alt+Z undoes", 2, 0, "+ctrl +alt Z -alt -ctrl", {201}},
    {"Ctrl+Alt+Y redoes, in the six-dot methods too", 0, 0, "+ctrl +alt Y -alt -ctrl", {202}},
    {"Ctrl+Alt+C still centres from the Alt table", 2, 0, "+ctrl +alt C -alt -ctrl", {81}},
    {"Ctrl+Z still scrolls", 2, 0, "+ctrl Z -ctrl", {53}},
    {"Ctrl+Y still deletes the line", 2, 0, "+ctrl Y -ctrl", {7}},
    {"Alt+Z without Ctrl runs nothing", 2, 0, "+alt Z -alt", {}},
    {"F10 is a system key and cycles the input method", 2, 0, "F10", {10}},
    {"F1 saves", 2, 0, "F1", {1}},
    {"six-dot layout 0: B goes down and A left through the fallback", 0, 0, "B A", {48, 50}},
    {"six-dot layout 1: N goes down", 3, 1, "N", {48}},
    {"six-dot layout 2: B is backspace and N Enter", 0, 2, "B N", {65, 67}},
    {"six-dot layout 2: other fallback letters still act", 0, 2, "G T", {65, 41}},
    {"six-dot: ] and ^ read the fallback of G and H", 0, 0, "Bracket #DE", {65, 67}},
    {"six-dot: letters without a binding form chords", 0, 0, "F↓ J↓ F↑ J↑", {},
     "", "+70+74-70-74"},
    {"six-dot: the space types a blank cell, letters do not", 0, 0, "Space", {}, " "},
    {"romaji: fallback letters just type", 2, 0, "B A", {}, "ba"},
    {"six-dot: bit 7 key 0xF0 reads F1", 0, 0, "#F0", {1}},
    {"romaji: bit 7 key 0xF0 does nothing", 2, 0, "#F0", {}},
    {"right Windows key recalls through the fallback", 2, 0, "#5C", {77}},
    {"keypad keys chord in the keypad layouts", 0, 5, "Kp1", {}, "", "+97-97"},
};
// clang-format on

TEST(KeyDispatcher, Sessions) {
  for (const SessionCase& c : kSessions) {
    SCOPED_TRACE(c.name);
    FakeHost host;
    host.context.input_method = c.method;
    host.context.six_dot_layout = c.layout;
    // With this flag the fake host names keypad 0 to 9 as extra chord keys. Kp1 then reaches the
    // chord input as code 97 (0x60 + 1), and its character 1 must not be typed.
    host.keypad_chords = c.layout == 4 || c.layout == 5;
    // Only the row with these words in its name starts with a filled composition; a new name must
    // keep them, or Esc finds nothing to clear.
    if (std::string(c.name).find("pending keys") != std::string::npos) host.composition = "K";
    KeyDispatcher dispatcher(host);
    Keyboard(dispatcher, host).Play(c.keys);
    EXPECT_EQ(host.commands, c.commands);
    EXPECT_EQ(host.typed, c.typed);
    EXPECT_EQ(host.chord, c.chord);
    // Each script has to finish what it opens. In "End K X" the unbound K leaves the End prefix
    // waiting, and X runs 107 and closes it.
    EXPECT_EQ(dispatcher.pending_prefix(), 0);
  }
}

// Keyboard sends system keys while Alt is held and counts each 0 from SystemKeyDown. The release
// of Alt goes to KeyUp instead, because the held flag is cleared first, and it must run nothing.
TEST(KeyDispatcher, AltAloneAndUnboundAltKeysGoToTheMenu) {
  FakeHost host;
  KeyDispatcher dispatcher(host);
  Keyboard(dispatcher, host).Play("+alt F -alt");
  EXPECT_TRUE(host.commands.empty());
  EXPECT_EQ(host.default_processing, 2);  // Alt itself and Alt+F
}

// During string entry Esc belongs to the entry. Mode 4 restarts it and stays; modes 2 and 1
// abandon it, and the fake host falls back to mode 0. The S that follows is plain typing each
// time.
TEST(KeyDispatcher, EscDuringStringEntry) {
  struct Case {
    int mode;
    const char* event;
  } cases[] = {{4, "restart;"}, {2, "abandon;"}, {1, "abandon;"}};
  for (const Case& c : cases) {
    FakeHost host;
    host.entry_mode = c.mode;
    KeyDispatcher dispatcher(host);
    Keyboard(dispatcher, host).Play("Esc S");
    EXPECT_EQ(host.events, c.event);
    EXPECT_TRUE(host.commands.empty()) << "Esc must not open a prefix in mode " << c.mode;
    EXPECT_EQ(host.typed, "s");
  }
}

TEST(KeyDispatcher, ResetDropsAPendingSequence) {
  FakeHost host;
  KeyDispatcher dispatcher(host);
  Keyboard keyboard(dispatcher, host);
  keyboard.Play("+ctrl K -ctrl");
  // Shows that a sequence is pending before Reset; without this check the G below would pass even
  // if Ctrl+K had opened nothing.
  EXPECT_EQ(dispatcher.pending_prefix(), 17);
  dispatcher.Reset();
  keyboard.Play("G");
  EXPECT_TRUE(host.commands.empty());
  EXPECT_EQ(host.typed, "g");
}

TEST(KeyDispatcher, UserLayoutKeys) {
  FakeHost host;
  // In member order: input method 0, layout 6, J for Enter and K for backspace, which the expected
  // commands show as 67 and 65.
  host.context = {0, 6, 'J', 'K'};
  KeyDispatcher dispatcher(host);
  Keyboard(dispatcher, host).Play("J K A F1");
  // A has no fallback in the user layout: it becomes a chord key.
  EXPECT_EQ(host.commands, (std::vector<int>{67, 65, 1}));
  // This 65 is the key code of A, not the backspace command 65 expected above.
  EXPECT_EQ(host.chord, "+65-65");
}

// Reads each binding back through the look-ups. Two bindings put in the same place with different
// entries cannot both match, so a clash fails here too.
TEST(KeyTables, EveryBindingIsFoundWhereItWasPut) {
  for (TableId id : {kShiftTable, kCtrlTable, kAltTable, kEscTable, kEndTable}) {
    for (const KeyBinding& b : BindingsOf(id)) {
      // A then of 0 marks a single key; another value is the second key of a sequence.
      uint8_t found = b.then == 0 ? LookupKey(id, b.key) : LookupKeyPair(id, b.key, b.then);
      EXPECT_EQ(found, b.entry) << "table " << int(id) << " key " << int(b.key);
    }
  }
  EXPECT_EQ(LookupKey(kPlainTable, 'A'), 0) << "the plain table is read by LookupPlainKey";
  // An unbound second key after a bound first key must read 0. By the layout in key_tables.h this
  // is byte 150 + 75 × 150 + 90 = 11490.
  EXPECT_EQ(LookupKeyPair(kCtrlTable, 'K', 'Z'), 0);
}

}  // namespace
}  // namespace rovo::keys::testing
