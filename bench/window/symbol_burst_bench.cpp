// Typing that other programs send over the window bus, from the first message
// posted until the last cell is painted, against typing the same characters
// on the keyboard (each key until its repaint has ended) in the same run:
// - a burst of 0x429, ten characters and 0x42A;
// - the symbol panel typing its longest symbol (TypeSymbol), and the raise
//   that follows it.
//
// Goal: each within 2x its typed baseline.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "bench/support/memory_runtime_folder.h"
#include "bench/support/qt_bench.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/editor_window.h"
#include "protocols/symbol_panel.h"
#include "rovo/core/window/window_messages.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rvkigou/core/symbol_table.h"
#include "rvkigou/core/symbol_typist.h"
#include "tests/support/sandbox.h"

namespace {

constexpr const char kTenCharacters[] = "kakikukeko";

struct Window {
  rovo::testing::Sandbox sandbox;
  rovo::bench::MemoryRuntimeFolder runtime;
  std::unique_ptr<rovo::ui::EditorFrame> frame;
  std::unique_ptr<platform::WindowBus> sender;

  Window() {
    frame = std::make_unique<rovo::ui::EditorFrame>(rovo::ui::EditorFrame::Setup{true});
    frame->resize(900, 700);
    frame->show();
    sender = std::make_unique<platform::WindowBus>();
    Clear();
  }
  // An empty line in romaji input, painted.
  void Clear() {
    rovo::BrailleDocument& d = frame->document();
    frame->options().SetPageLineProcessing(0);
    d.body().clear();
    d.page_lines().clear();
    d.body().push_back("");
    d.SetInputMethod(2);
    d.SetTopLine(0);
    d.SetCaret(0, 0);
    frame->screen().UpdateScrollRange();
    frame->screen().PlaceCaret();
    frame->client().repaint();
    QApplication::processEvents();
  }
  const std::string& Line() { return frame->document().body()[0]; }
  platform::WindowId Editor() {
    return *sender->FindWindow(protocols::editor_window::kFrameClass, std::nullopt);
  }
};

Window* the_window = nullptr;  // made on first use, gone before the application

Window& TheWindow() {
  if (!the_window) the_window = new Window;
  return *the_window;
}

// The X key code of a character on the Japanese keyboard's digit and
// punctuation rows, and whether Shift types it; letters have none.
struct KeyOfCharacter {
  quint32 scan = 0;
  bool shift = false;
};
KeyOfCharacter JapaneseKeyOf(char c) {
  static const struct {
    const char* plain_then_shifted;
    quint32 scan;
  } kRows[] = {{"1!", 10},   {"2\"", 11}, {"3#", 12}, {"4$", 13}, {"5%", 14}, {"6&", 15},
               {"7'", 16},   {"8(", 17},  {"9)", 18}, {"0", 19},  {"-=", 20}, {"^~", 21},
               {"\\|", 132}, {"@`", 34},  {"[{", 35}, {";+", 47}, {":*", 48}, {"]}", 51},
               {",<", 59},   {".>", 60},  {"/?", 61}, {"_", 97}};
  for (const auto& row : kRows) {
    const std::string_view keys = row.plain_then_shifted;
    if (const size_t i = keys.find(c); i != std::string_view::npos) return {row.scan, i == 1};
  }
  return {};
}

// A key as the keyboard gives it, until the repaint it asked for has ended.
void TypeCharacter(QWidget* target, char c) {
  const int key = c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : static_cast<unsigned char>(c);
  const KeyOfCharacter k = JapaneseKeyOf(c);
  const Qt::KeyboardModifiers mods = k.shift ? Qt::ShiftModifier : Qt::NoModifier;
  rovo::bench::TypeKey(target, key, QString(QChar::fromLatin1(c)), mods, k.scan);
}

// Runs the event loop until the line holds `cells`, then lets the repaint
// end; false when they never come.
bool WaitForCells(Window& w, const std::string& cells) {
  // Sleeps until the bus wakes the loop, as the editor does; the timer only
  // bounds a wait for cells that never come.
  QTimer wake;
  wake.start(100);
  QElapsedTimer timer;
  timer.start();
  while (w.Line() != cells) {
    if (timer.elapsed() > 5000) {
      std::fprintf(stderr, "line \"%s\", expected \"%s\"\n", w.Line().c_str(), cells.c_str());
      return false;
    }
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  QApplication::processEvents();
  return true;
}

// The cells the characters type, as the editor itself makes them.
std::string CellsOfTyping(Window& w, const std::string& characters) {
  w.Clear();
  for (char c : characters) TypeCharacter(&w.frame->client(), c);
  std::string cells = w.Line();
  w.Clear();
  return cells;
}

// The characters a symbol's burst types, with its key-downs as the keys they are.
std::string CharactersOf(const rvkigou::Symbol& symbol) {
  std::string characters;
  for (const rvkigou::PostedKey& key : rvkigou::PostedKeys(symbol)) {
    characters += key.kind == rvkigou::PostedKey::kKeyDown
                      ? rovo::JapaneseLayoutCharacter(key.code).value_or(' ')
                      : static_cast<char>(key.code);
  }
  return characters;
}

const rvkigou::Symbol& LongestSymbol() {
  const rvkigou::Symbol* longest = &rvkigou::Symbols().front();
  for (const rvkigou::Symbol& s : rvkigou::Symbols()) {
    if (rvkigou::PostedKeys(s).size() > rvkigou::PostedKeys(*longest).size()) longest = &s;
  }
  return *longest;
}

void Typed(benchmark::State& state, const std::string& characters) {
  Window& w = TheWindow();
  for (auto _ : state) {
    for (char c : characters) TypeCharacter(&w.frame->client(), c);
    state.PauseTiming();
    w.Clear();
    state.ResumeTiming();
  }
}

void BM_TypedTenCharacters(benchmark::State& state) {
  Typed(state, kTenCharacters);
}
BENCHMARK(BM_TypedTenCharacters)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Each iteration: `send` runs on another thread, as the sender is another
// process, while the window's loop waits for the cells and paints them.
void SentUntilPainted(benchmark::State& state, Window& w, const std::string& cells,
                      const std::function<void()>& send) {
  for (auto _ : state) {
    std::thread sender(send);
    const bool typed = WaitForCells(w, cells);
    sender.join();
    if (!typed) {
      state.SkipWithError("the cells never came");
      break;
    }
    state.PauseTiming();
    w.Clear();
    state.ResumeTiming();
  }
}

void BM_BurstOfTenCharacters(benchmark::State& state) {
  Window& w = TheWindow();
  const std::string cells = CellsOfTyping(w, kTenCharacters);
  const platform::WindowId editor = w.Editor();
  SentUntilPainted(state, w, cells, [&] {
    w.sender->PostMessage(editor, protocols::symbol_panel::kTypingStartMessage);
    for (char c : std::string(kTenCharacters)) {
      w.sender->PostMessage(editor, protocols::editor_window::kCharacterMessage,
                            static_cast<unsigned char>(c));
    }
    w.sender->PostMessage(editor, protocols::symbol_panel::kTypingEndMessage);
  });
}
BENCHMARK(BM_BurstOfTenCharacters)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_TypedLongestSymbol(benchmark::State& state) {
  Typed(state, CharactersOf(LongestSymbol()));
}
BENCHMARK(BM_TypedLongestSymbol)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_PanelLongestSymbol(benchmark::State& state) {
  Window& w = TheWindow();
  const rvkigou::Symbol& symbol = LongestSymbol();
  const std::string cells = CellsOfTyping(w, CharactersOf(symbol));
  rvkigou::BusEditorLink link(*w.sender);
  SentUntilPainted(state, w, cells, [&] { rvkigou::ButtonClicked(link, symbol.large_name); });
}
BENCHMARK(BM_PanelLongestSymbol)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return rovo::bench::RunQtBenchmarks(
      argc, argv,
      {{"BM_BurstOfTenCharacters/repeats:7", "BM_TypedTenCharacters/repeats:7", 2.0},
       {"BM_PanelLongestSymbol/repeats:7", "BM_TypedLongestSymbol/repeats:7", 2.0}},
      [] { delete the_window; });
}
