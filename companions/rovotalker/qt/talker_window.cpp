#include "companions/rovotalker/qt/talker_window.h"

#include <QMetaObject>
#include <QPlainTextEdit>

#include "companions/rovotalker/voice/voice.h"
#include "platform/codec.h"
#include "platform/window_bus/qt/qt_bus_receiver.h"
#include "protocols/editor_window.h"
#include "protocols/talker.h"

namespace talker {

using namespace protocols::talker;

namespace {

// The editor window of the process that posted a message.
platform::WindowId EditorOf(platform::WindowBus& bus, pid_t pid) {
  for (const platform::WindowInfo& info : bus.Windows()) {
    if (info.process.pid == pid && info.window_class == protocols::editor_window::kFrameClass)
      return info.id;
  }
  return 0;
}

}  // namespace

TalkerWindow::TalkerWindow() {
  setWindowTitle(QString::fromUtf8(kTalkerTitle));
  text_ = new QPlainTextEdit(this);
  text_->setReadOnly(true);
  text_->setAccessibleName(QStringLiteral("読み上げ中のテキスト"));
  setCentralWidget(text_);
  resize(360, 120);
  bus_window_ = bus_.Register(platform::Utf8ToSjis(kTalkerTitle), kTalkerClass);
  if (!bus_window_) return;
  receiver_ = std::make_unique<platform::QtBusReceiver>(
      *bus_window_, [this](const platform::WindowMessage& m) { Receive(m); });
}

TalkerWindow::~TalkerWindow() = default;

void TalkerWindow::Receive(const platform::WindowMessage& message) {
  switch (message.message) {
    case kTextMessage:
      if (auto text = inbox_.Take(message.wparam, message.lparam)) {
        speaking_id_ = ++next_id_;
        asker_ = EditorOf(bus_, message.sender_pid);
        text_->setPlainText(QString::fromStdString(platform::SjisToUtf8(*text)));
        if (voice_) {
          voice_->Speak(SpeakableText(*text), speaking_id_);
        } else {
          Answer(speaking_id_, true);
        }
      }
      break;
    case kStopMessage:
      inbox_.Clear();
      speaking_id_ = 0;
      if (voice_) voice_->Stop();
      break;
    case kSpeedMessage:
      if (voice_ && message.wparam >= kSlowestSpeed && message.wparam <= kFastestSpeed) {
        voice_->SetSpeed(static_cast<int>(message.wparam));
      }
      break;
    case platform::kRaiseMessage:
      show();
      raise();
      activateWindow();
      break;
    case platform::kCloseMessage:
      close();
      break;
    default:
      break;
  }
}

void TalkerWindow::TextEnded(uint64_t id, bool completed) {
  QMetaObject::invokeMethod(
      this, [this, id, completed] { Answer(id, completed); }, Qt::QueuedConnection);
}

void TalkerWindow::Answer(uint64_t id, bool completed) {
  // A text cut off by a stop or by a newer text gets no answer.
  if (!completed || id != speaking_id_) return;
  speaking_id_ = 0;
  if (asker_ != 0) bus_.PostMessage(asker_, kSpokenMessage, 0, 0);
}

}  // namespace talker
