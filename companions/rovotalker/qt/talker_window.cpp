/*
 * Turns bus messages into speech and sends the outcome back to the editor. The inbox gathers
 * characters until it has a text, which then gets a new id, has its sender's window looked up and
 * goes to the voice. The voice's report passes through TextEnded onto the window's thread, where
 * Answer drops it unless its id is still the current one.
 */
#include "companions/rovotalker/qt/talker_window.h"

#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QVBoxLayout>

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
  // The first window that matches both the process and the class wins. Zero means there is none,
  // and Answer then posts nothing.
  for (const platform::WindowInfo& info : bus.Windows()) {
    if (info.process.pid == pid && info.window_class == protocols::editor_window::kFrameClass)
      return info.id;
  }
  return 0;
}

// What the window shows of a text that could not be heard.
const char* ErrorText(TextEnd end) {
  switch (end) {
    case TextEnd::kNoVoice:
      return "音声がないため読み上げられませんでした";
    case TextEnd::kNoSoundDevice:
      return "サウンドデバイスを開けませんでした";
    case TextEnd::kSynthesisFailed:
      return "音声を作れませんでした";
    // Answer deals with kSpoken and kCutOff before it asks for a text, so neither is shown as an
    // error.
    default:
      return "";
  }
}

int64_t ReasonOf(TextEnd end) {
  switch (end) {
    case TextEnd::kNoVoice:
      return kNoVoice;
    case TextEnd::kNoSoundDevice:
      return kNoSoundDevice;
    default:
      return kSynthesisFailed;
  }
}

}  // namespace

TalkerWindow::TalkerWindow() {
  setWindowTitle(QString::fromUtf8(kTalkerTitle));
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  state_ = new QLabel(central);
  state_->setWordWrap(true);
  state_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  layout->addWidget(state_);
  text_ = new QPlainTextEdit(central);
  text_->setReadOnly(true);
  text_->setAccessibleName(QStringLiteral("読み上げ中のテキスト"));
  layout->addWidget(text_);
  setCentralWidget(central);
  resize(420, 180);
  // The labels must exist before this call and before the receiver is made, since ShowState and
  // Receive write to them. No voice is set yet, so the window starts out showing none.
  ShowState();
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
        // Set before Speak, because a voice may report a failure from inside that call. Ids start
        // at 1, which leaves 0 to mean that nothing is being spoken.
        speaking_id_ = ++next_id_;
        asker_ = EditorOf(bus_, message.sender_pid);
        text_->setPlainText(QString::fromStdString(platform::SjisToUtf8(*text)));
        if (voice_) {
          voice_->Speak(SpeakableText(*text), speaking_id_);
        } else {
          Answer(speaking_id_, TextEnd::kNoVoice);
        }
      }
      break;
    case kStopMessage:
      inbox_.Clear();
      // Forgetting the id also silences a text that had just finished: its report may already be
      // queued, and Answer will no longer recognise it.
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

void TalkerWindow::SetVoice(Voice* voice, const std::string& why) {
  voice_ = voice;
  no_voice_reason_ = why;
  ShowState();
}

void TalkerWindow::TextEnded(uint64_t id, TextEnd end) {
  // Queued even when called on the window's own thread, so a voice that reports from inside Speak
  // does not re-enter Receive. The values are captured by copy because the caller has returned by
  // the time they are used.
  QMetaObject::invokeMethod(
      this, [this, id, end] { Answer(id, end); }, Qt::QueuedConnection);
}

void TalkerWindow::Answer(uint64_t id, TextEnd end) {
  // A text cut off by a stop or by a newer text gets no answer.
  if (end == TextEnd::kCutOff || id != speaking_id_) return;
  // A second report for the same text would now fail the check above, so an editor gets at most
  // one answer per text.
  speaking_id_ = 0;
  if (end != TextEnd::kSpoken) {
    // A later success does not clear this; the window keeps showing the last failure.
    last_error_ = ErrorText(end);
    ShowState();
  }
  if (asker_ == 0) return;
  if (end == TextEnd::kSpoken) {
    bus_.PostMessage(asker_, kSpokenMessage, kSpoken, 0);
  } else {
    bus_.PostMessage(asker_, kSpokenMessage, kNotSpoken, ReasonOf(end));
  }
}

void TalkerWindow::ShowState() {
  const std::string voice = voice_ ? voice_->Description() : "なし（" + no_voice_reason_ + "）";
  const std::string error = last_error_.empty() ? "なし" : last_error_;
  state_->setText(QString::fromStdString("音声：" + voice + "\n最後のエラー：" + error));
}

}  // namespace talker
