// Qt key events into KeyInput: the messages, their order and their codes,
// and whole key sequences through to the dispatcher.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "rovo/core/keys/tests/keyboard_script.h"
#include "rovo/ui/keys/dispatcher_sink.h"
#include "rovo/ui/keys/key_input.h"
#include "rovo/ui/keys/virtual_key_map.h"

namespace rovo::ui {
namespace {

using namespace rovo::keys;

// The offscreen platform is set before the application is constructed, as Qt picks its platform
// there; a value from the environment wins.
QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "rovo_ui_keys_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: tearing Qt down after the statics it relies on crashes.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Keeps the messages in order of arrival and claims each one, system keys included.
class Recorder : public KeyMessageSink {
 public:
  bool Deliver(const KeyMessage& m) override {
    messages.push_back(m);
    return true;
  }
  std::vector<KeyMessage> messages;
};

// One key event in short form. A scan of 0 means that no keyboard position is known, so the
// virtual key has to come from the Qt key; otherwise scan is the X keycode.
struct Key {
  int qt_key;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
  QString text = {};
  quint32 scan = 0;
  bool repeat = false;
};

// sendEvent runs the window's event filter, which is KeyInput, before it returns. The messages are
// therefore recorded by then and the event can live on the stack.
void Press(QWidget& w, const Key& k) {
  QKeyEvent e(QEvent::KeyPress, k.qt_key, k.mods, k.scan, 0, 0, k.text, k.repeat);
  QApplication::sendEvent(&w, &e);
}
void Release(QWidget& w, const Key& k) {
  QKeyEvent e(QEvent::KeyRelease, k.qt_key, k.mods, k.scan, 0, 0, k.text, k.repeat);
  QApplication::sendEvent(&w, &e);
}

// Writes message and code in hex, an "r" for auto-repeat and a space after each: a repeated key
// down of Right is "100:27r ".
std::string Messages(const std::vector<KeyMessage>& ms) {
  std::string out;
  for (const KeyMessage& m : ms) {
    char buf[32];
    snprintf(buf, sizeof buf, "%X:%X%s ", m.message, m.code, m.repeat ? "r" : "");
    out += buf;
  }
  return out;
}

TEST(KeyInput, MessagesInWindowsOrder) {
  App();
  // Each row is one press and one release. For "letter", K goes down as 4B, types 'k' as 6B and
  // goes up as 4B. Ctrl+K has no 102 part because CharacterOf returns -1 while Ctrl is held; Space
  // is decided before that test and keeps its 20. F10 and Alt+C leave Press as system keys before
  // a character is looked for, so they show just 104 and 105.
  struct Case {
    const char* name;
    Key key;
    std::string expected;
  } cases[] = {
      {"letter", {Qt::Key_K, Qt::NoModifier, "k"}, "100:4B 102:6B 101:4B "},
      {"capital letter", {Qt::Key_K, Qt::ShiftModifier, "K"}, "100:4B 102:4B 101:4B "},
      {"Ctrl letter types nothing", {Qt::Key_K, Qt::ControlModifier, "\x0b"}, "100:4B 101:4B "},
      {"Ctrl+Space keeps its character",
       {Qt::Key_Space, Qt::ControlModifier, " "},
       "100:20 102:20 101:20 "},
      {"Escape", {Qt::Key_Escape, Qt::NoModifier, "\x1b"}, "100:1B 102:1B 101:1B "},
      {"Enter", {Qt::Key_Return, Qt::NoModifier, "\r"}, "100:D 102:D 101:D "},
      {"F10 is a system key", {Qt::Key_F10}, "104:79 105:79 "},
      {"F24", {Qt::Key_F24}, "100:87 101:87 "},
      {"Alt+C is a system key", {Qt::Key_C, Qt::AltModifier, "c"}, "104:43 105:43 "},
      {"keypad 5", {Qt::Key_5, Qt::KeypadModifier, "5"}, "100:65 102:35 101:65 "},
      {"keypad minus", {Qt::Key_Minus, Qt::KeypadModifier, "-"}, "100:6D 102:2D 101:6D "},
      {"half-width katakana",
       {Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ｶ"), 38},
       "100:41 102:B6 101:41 "},
      {"colon by position", {Qt::Key_Colon, Qt::NoModifier, ":", 48}, "100:BA 102:3A 101:BA "},
      {"shifted 2 by position",
       {Qt::Key_QuoteDbl, Qt::ShiftModifier, "\"", 11},
       "100:32 102:22 101:32 "},
      {"ro key by position",
       {Qt::Key_Backslash, Qt::NoModifier, "\\", 97},
       "100:E2 102:5C 101:E2 "},
      {"yen key by position", {Qt::Key_yen, Qt::NoModifier, "\\", 132}, "100:DC 102:5C 101:DC "},
      {"bracket without a position",
       {Qt::Key_BracketRight, Qt::NoModifier, "]"},
       "100:DD 102:5D 101:DD "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New objects for each row, so no held modifier or pressed key carries over. The input is a
    // child of the window and is declared after it, so it is destroyed first and the window does
    // not delete it again.
    QWidget window;
    Recorder sink;
    KeyInput input(&window, sink);
    Key k = c.key;
    // Key_unknown is just the table's mark for this row. The key down is then 41 from the A key,
    // while the character comes from the event's text: the half-width katakana becomes byte B6.
    if (k.qt_key == Qt::Key_unknown) k.qt_key = Qt::Key_A;  // kana keyboard: the A position
    Press(window, k);
    Release(window, k);
    EXPECT_EQ(Messages(sink.messages), c.expected);
  }
}

// Four events give three messages: the release marked as a repeat is swallowed, the repeated press
// arrives with its mark, and the real release ends the key. Right has no text, so no character
// appears.
TEST(KeyInput, AutoRepeatMarksKeyDownsAndSendsOneRelease) {
  App();
  QWidget window;
  Recorder sink;
  KeyInput input(&window, sink);
  Key k{Qt::Key_Right};
  Press(window, k);
  Key repeat = k;
  repeat.repeat = true;
  Release(window, repeat);
  Press(window, repeat);
  Release(window, k);
  EXPECT_EQ(Messages(sink.messages), "100:27 100:27r 101:27 ");
}

TEST(KeyInput, InputMethodIsOffForTheWindow) {
  App();
  QWidget window;
  Recorder sink;
  KeyInput input(&window, sink);
  EXPECT_FALSE(window.testAttribute(Qt::WA_InputMethodEnabled));
}

// The two keys differ: the non-convert state follows the key down and up, while the kana state
// changes on the press alone and survives the release. It starts unknown, and the first press
// counts that as off and turns it on.
TEST(KeyInput, NonConvertAndKanaLockStates) {
  App();
  QWidget window;
  Recorder sink;
  KeyInput input(&window, sink);
  EXPECT_FALSE(input.kana_lock().has_value());
  Press(window, {Qt::Key_Muhenkan});
  EXPECT_TRUE(input.nonconvert_held());
  Release(window, {Qt::Key_Muhenkan});
  EXPECT_FALSE(input.nonconvert_held());
  Press(window, {Qt::Key_Hiragana_Katakana});
  Release(window, {Qt::Key_Hiragana_Katakana});
  EXPECT_EQ(input.kana_lock(), true);
}

// Real key events through KeyInput into the dispatcher.
TEST(KeyInput, SequencesReachTheDispatcher) {
  App();
  struct Step {
    bool press;
    Key key;
  };
  // Both Ctrl events carry the modifiers from before the change: none on the press, Ctrl still on
  // the release. KeyInput has to correct held() from the key itself, or Ctrl would be missing
  // after its press and stuck after its release.
  const Key ctrl{Qt::Key_Control, Qt::NoModifier};
  const Key ctrl_k{Qt::Key_K, Qt::ControlModifier, "\x0b"};
  const Key ctrl_up{Qt::Key_Control, Qt::ControlModifier};
  const Key g{Qt::Key_G, Qt::NoModifier, "g"};
  const Key end{Qt::Key_End};
  const Key x{Qt::Key_X, Qt::NoModifier, "x"};
  const Key k{Qt::Key_K, Qt::NoModifier, "k"};
  // The commands and the typed text are checked together: a G that completes Ctrl+K must run
  // command 28 and type nothing, while a G alone types "g" and runs nothing. In "Ctrl let go
  // before K" the K goes up without Ctrl, yet its release still matches the press, because presses
  // are remembered by virtual key and not by modifiers.
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> commands;
    std::string typed;
  } cases[] = {
      {"Ctrl+K G",
       {{true, ctrl}, {true, ctrl_k}, {false, ctrl_k}, {false, ctrl_up}, {true, g}, {false, g}},
       {28},
       ""},
      {"End X", {{true, end}, {false, end}, {true, x}, {false, x}}, {107}, ""},
      {"Ctrl let go before K",
       {{true, ctrl}, {true, ctrl_k}, {false, ctrl_up}, {false, k}, {true, g}, {false, g}},
       {28},
       ""},
      // The release of a key whose press went to a menu or a dialog (the
      // Escape that closed it) is not the editor's: End stays pending.
      {"a release without its press",
       {{true, end}, {false, end}, {false, x}, {true, x}, {false, x}},
       {107},
       ""},
      {"typing", {{true, g}, {false, g}}, {}, "g"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    keys::testing::FakeHost host;
    KeyDispatcher dispatcher(host);
    // Copies the modifiers from the input to the host before each message, so that the dispatcher
    // judges a key by the state that belongs to that message and not by an earlier one.
    struct HeldSink : DispatcherSink {
      HeldSink(KeyDispatcher& d, keys::testing::FakeHost& h, KeyInput*& in)
          : DispatcherSink(d), host(h), input(in) {}
      bool Deliver(const KeyMessage& m) override {
        host.held = input->held();
        return DispatcherSink::Deliver(m);
      }
      keys::testing::FakeHost& host;
      // A reference to the pointer, since input and sink need each other: KeyInput takes the sink
      // in its constructor, when no input exists yet. The pointer is filled in right after that
      // and before the first key, and the constructor delivers nothing, so Deliver does not meet
      // the null.
      KeyInput*& input;
    };
    KeyInput* input_ptr = nullptr;
    HeldSink sink(dispatcher, host, input_ptr);
    KeyInput input(&window, sink);
    input_ptr = &input;
    for (const Step& s : c.steps) s.press ? Press(window, s.key) : Release(window, s.key);
    EXPECT_EQ(host.commands, c.commands);
    EXPECT_EQ(host.typed, c.typed);
  }
}

}  // namespace
}  // namespace rovo::ui
