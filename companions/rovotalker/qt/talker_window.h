// The talker's window: on the bus as "無題 - RovoTalker", it takes the
// editors' characters, shows the text it speaks and answers the editor that
// sent it once the text has been spoken, or that it could not be heard. It
// shows its voice, where it speaks and its last error.
#pragma once

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <string>

#include "companions/rovotalker/core/talker_inbox.h"
#include "companions/rovotalker/voice/voice.h"
#include "platform/window_bus/window_bus.h"

class QLabel;
class QPlainTextEdit;

namespace platform {
class QtBusReceiver;
}

namespace talker {

class TalkerWindow : public QMainWindow {
 public:
  TalkerWindow();
  ~TalkerWindow() override;

  // False when the window could not join the bus.
  bool on_bus() const { return bus_window_ != nullptr; }
  // `voice` may be null: no voice could be loaded (`why` says what).
  void SetVoice(Voice* voice, const std::string& why = "");
  // From any thread: the text `id` has ended.
  void TextEnded(uint64_t id, TextEnd end);

 private:
  void Receive(const platform::WindowMessage& message);
  void Answer(uint64_t id, TextEnd end);
  void ShowState();

  platform::WindowBus bus_;
  std::unique_ptr<platform::BusWindow> bus_window_;
  std::unique_ptr<platform::QtBusReceiver> receiver_;
  QPlainTextEdit* text_ = nullptr;
  QLabel* state_ = nullptr;
  Voice* voice_ = nullptr;
  std::string no_voice_reason_;
  std::string last_error_;
  TalkerInbox inbox_;
  uint64_t next_id_ = 0;
  uint64_t speaking_id_ = 0;
  platform::WindowId asker_ = 0;  // the editor window of the text being spoken
};

}  // namespace talker
