// The talker's window: on the bus as "無題 - RovoTalker", it takes the
// editors' characters, shows the text it speaks and answers the editor that
// sent it once the text has been spoken.
#pragma once

#include <QMainWindow>

#include <cstdint>
#include <memory>

#include "companions/rovotalker/core/talker_inbox.h"
#include "platform/window_bus/window_bus.h"

class QPlainTextEdit;

namespace platform {
class QtBusReceiver;
}

namespace talker {

class Voice;

class TalkerWindow : public QMainWindow {
 public:
  TalkerWindow();
  ~TalkerWindow() override;

  // False when the window could not join the bus.
  bool on_bus() const { return bus_window_ != nullptr; }
  void SetVoice(Voice* voice) { voice_ = voice; }
  // From any thread: the text `id` has ended.
  void TextEnded(uint64_t id, bool completed);

 private:
  void Receive(const platform::WindowMessage& message);
  void Answer(uint64_t id, bool completed);

  platform::WindowBus bus_;
  std::unique_ptr<platform::BusWindow> bus_window_;
  std::unique_ptr<platform::QtBusReceiver> receiver_;
  QPlainTextEdit* text_ = nullptr;
  Voice* voice_ = nullptr;
  TalkerInbox inbox_;
  uint64_t next_id_ = 0;
  uint64_t speaking_id_ = 0;
  platform::WindowId asker_ = 0;  // the editor window of the text being spoken
};

}  // namespace talker
