#include "rovo/ui/companions/input_support_ui.h"

#include <QEvent>

#include "hintora.h"
#include "platform/window_bus/window_bus.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/ui/companions/phrase_window.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor/frame_messages.h"

namespace rovo::ui {
namespace {

using input_support::kEnterCommand;
using input_support::kShowListCommand;

// Adapts the library's C functions to the PhraseList interface. It holds no state, so every
// instance speaks for the same library list.
class HintoraList : public input_support::PhraseList {
 public:
  void Show(int x, int y, const std::string& prefix) override {
    HintoraShowList(x, y, prefix.c_str());
  }
  bool IsShowing() override { return HintoraIsShowing() != 0; }
  void Hide() override { HintoraHideList(); }
  void Filter(const std::string& prefix) override { HintoraFilterList(prefix.c_str()); }
  std::string ChosenPhrase() override {
    // The phrase is copied into the returned string before this stack buffer goes away.
    char buffer[HINTORA_PHRASE_BUFFER];
    HintoraChosenPhrase(buffer);
    return buffer;
  }
};

}  // namespace

FrameInputSupport::FrameInputSupport(EditorFrame& frame)
    : frame_(frame),
      list_(std::make_unique<HintoraList>()),
      ctx_{frame.document(), frame.commands()},
      messages_(&frame) {
  const platform::WindowId owner = frame.bus_window() ? frame.bus_window()->id() : 0;
  HintoraInitialize(InputSupportWordFile().c_str(), owner);
  frame.typing_messages().SetInputSupportReceiver(
      [](const std::string& text) { HintoraAnswer(text.c_str()); });
  auto keyboard_method = [&frame] {
    return input_support::OffersList(frame.document().InputMethod());
  };
  frame.SetMenuRule(screen::kMenuToolInputSupport, keyboard_method);
  frame.SetMenuRule(screen::kMenuToolInputSupportPhrases, keyboard_method);
  frame.SetCommandHandler(screen::kMenuToolInputSupport, [this] { ShowList(); });
  frame.SetCommandHandler(screen::kMenuToolInputSupportPhrases,
                          [this] { phrase_window().ShowActive(); });
  frame.commands().SetCommandFilter([this](int number) { return TakeCommand(number); });
  frame.commands().SetAfterInput(
      [this](int number) { input_support::AfterInput(*list_, frame_.document(), number); });
  frame.installEventFilter(this);
}

FrameInputSupport::~FrameInputSupport() {
  frame_.removeEventFilter(this);
  frame_.commands().SetCommandFilter(nullptr);
  frame_.commands().SetAfterInput(nullptr);
  frame_.typing_messages().SetInputSupportReceiver(nullptr);
  frame_.SetCommandHandler(screen::kMenuToolInputSupport, nullptr);
  frame_.SetCommandHandler(screen::kMenuToolInputSupportPhrases, nullptr);
  phrase_window_.reset();
  HintoraTerminate();
}

input_support::PhraseList& FrameInputSupport::list() {
  return *list_;
}

PhraseWindow& FrameInputSupport::phrase_window() {
  if (!phrase_window_) {
    phrase_window_ =
        std::make_unique<PhraseWindow>(InputSupportWordFile(), frame_.options(), messages_,
                                       [this] { return CaretWordOrCopyString(); });
  }
  return *phrase_window_;
}

void FrameInputSupport::ShowList() {
  // Just below the caret, so the word being typed stays in sight.
  QPoint at = frame_.client().mapToGlobal(QPoint(0, 0));
  // Without a caret box the list opens at the client area's top left corner. Otherwise it starts 2
  // pixels under the caret: a box whose bottom is 40 gives y 42, in client coordinates, before
  // mapping to the screen.
  if (const std::optional<screen::PixelRect> caret = frame_.screen().caret_box()) {
    at = frame_.client().mapToGlobal(QPoint(caret->x, caret->Bottom() + 2));
  }
  input_support::ShowList(*list_, frame_.document(), at.x(), at.y());
}

std::string FrameInputSupport::CaretWordOrCopyString() {
  std::string word = frame_.document().WordBeforeCaret().value_or("");
  return word.empty() ? frame_.document().CurrentCopyString() : word;
}

// Returning true claims the command, false leaves it to the editor. Enter is claimed only if
// TakeEnter reports that it used the key, so without a list it still breaks or moves lines as
// usual.
bool FrameInputSupport::TakeCommand(int number) {
  // Ctrl+Space is served here whatever state the menu item was last drawn in.
  if (number == kShowListCommand) {
    ShowList();
    return true;
  }
  return number == kEnterCommand && input_support::TakeEnter(*list_, ctx_);
}

// Both gaining and losing activation hide an open list. The base class returns false, so the frame
// still receives the event.
bool FrameInputSupport::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == &frame_ && (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) &&
      list_->IsShowing()) {
    list_->Hide();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace rovo::ui
