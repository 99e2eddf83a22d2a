/*
 * Groups changes to the frame's document into undo steps and keeps the two menu items matched to
 * the history. Units count their nesting in depth_, and the outermost one seals the step when it
 * is destroyed, so labels of nested units are not used. Idle() seals what changed outside a unit.
 * Undo() and Redo() share Step(), which refreshes the screen and reports the outcome.
 */
#include "rovo/ui/editor/frame_history.h"

#include <QAction>

#include <chrono>

#include "platform/codec.h"
#include "rovo/core/commands/step_labels.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/ui/editor/editor_frame.h"

namespace rovo::ui {
namespace {

// Megabytes become bytes by the shift: 3 gives 3,145,728. The cast comes first, so the shift is
// done in size_t.
HistoryLimits LimitsOf(const OptionStore& options) {
  return {static_cast<size_t>(options.UndoSteps()), static_cast<size_t>(options.UndoMegabytes())
                                                        << 20};
}

}  // namespace

FrameHistory::FrameHistory(EditorFrame& frame)
    : frame_(frame), history_(frame.document(), LimitsOf(frame.options())) {
  // The keys run the greyed items too, which then say that there is nothing.
  frame.SetMenuRule(
      screen::kMenuEditUndo, [this] { return history_.CanUndo(); }, true);
  frame.SetMenuRule(
      screen::kMenuEditRedo, [this] { return history_.CanRedo(); }, true);
  frame.SetCommandHandler(screen::kMenuEditUndo, [this] { Undo(); });
  frame.SetCommandHandler(screen::kMenuEditRedo, [this] { Redo(); });
}

uint64_t FrameHistory::NowMs() {
  using namespace std::chrono;
  // A steady clock does not jump when the system time is set; its values only serve for comparing
  // one with another.
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

FrameHistory::Unit::Unit(FrameHistory& owner, EditUnit unit)
    : owner_(owner), unit_(std::move(unit)) {
  ++owner_.depth_;
}

// With two nested units, depth_ goes from 2 to 1 and the inner one returns; the outer one reaches
// 0 and seals. The time recorded is that of the end of the work.
FrameHistory::Unit::~Unit() {
  if (--owner_.depth_ > 0) return;
  unit_.time_ms = NowMs();
  owner_.history_.Seal(unit_);
  owner_.ShowState();
}

// The keys run the items as the menu does, so their state is kept current
// rather than only when a menu opens.
void FrameHistory::ShowState() {
  if (QAction* undo = frame_.MenuAction(screen::kMenuEditUndo))
    undo->setEnabled(history_.CanUndo());
  if (QAction* redo = frame_.MenuAction(screen::kMenuEditRedo))
    redo->setEnabled(history_.CanRedo());
}

// Unit cannot be copied, so it is built directly in the caller's variable. The caller must keep it
// in a named variable, as a discarded result would end the unit at once.
FrameHistory::Unit FrameHistory::Command(int number) {
  return Unit(*this, {commands::StepLabelOfCommand(number, frame_.document().InputMethod())});
}

FrameHistory::Unit FrameHistory::MenuItem(int menu_id) {
  return Unit(*this, {commands::StepLabelOfMenuItem(menu_id)});
}

FrameHistory::Unit FrameHistory::Typing(bool blank) {
  return Unit(*this, {kTypingLabel, true, blank});
}

// Inside a unit nothing is sealed, since that would split the step its destructor is going to
// close.
void FrameHistory::Idle() {
  if (depth_ > 0) return;
  history_.Seal({kEditLabel, false, false, NowMs(), true});
  ShowState();
}

// The limits are read again here, so options changed since construction take effect.
void FrameHistory::DocumentReplaced() {
  history_.SetLimits(LimitsOf(frame_.options()));
  history_.Clear();
  ShowState();
}

void FrameHistory::Undo() {
  Step(false);
}

void FrameHistory::Redo() {
  Step(true);
}

// An empty label means there was nothing to step to: the screen stays as it is, but the report is
// still shown and spoken.
void FrameHistory::Step(bool redo) {
  const std::optional<std::string> label = redo ? history_.Redo() : history_.Undo();
  screen::EditorScreen& screen = frame_.screen();
  if (label) {
    screen.UpdateScrollRange();
    screen.SetThumbToTopLine();
    frame_.Repaint();
    screen.PlaceCaret();
    screen.UpdateTitle();
  }
  ShowState();
  const std::u16string report = platform::Utf8ToUtf16(commands::HistoryReport(redo, label));
  screen.ShowInfoText(report);
  if (speak_) speak_(report);
}

}  // namespace rovo::ui
