/*
 * Passes texts to speech-dispatcher and matches its events to the talker's text ids. Speak cancels
 * the current speech, sends the text and files the returned message number with the id; Ended
 * looks that number up and reports the end. An event can overtake Speak's filing, so each side
 * checks under the mutex what the other has left, and the one that comes second makes the report.
 */
#include "companions/rovotalker/voice/speechd_voice.h"

#include <libspeechd.h>

#include <cstdlib>
#include <optional>

#include "protocols/talker.h"

namespace talker {
namespace {

SpeechdVoice* the_voice = nullptr;

// The server's rate runs -100..100 around the user's own 0.
int ServerRate(int speed) {
  // The usual speed gives 0, two steps above it 50 and three steps below it -75.
  return (speed - protocols::talker::kUsualSpeed) * 25;
}

TextEnd EndOf(int state) {
  // Connect turns on only end and cancel events, so whatever is not an end is a cancel.
  return state == SPD_EVENT_END ? TextEnd::kSpoken : TextEnd::kCutOff;
}

}  // namespace

std::string SpeechdVoice::Description() const {
  return "speech-dispatcher（スクリーンリーダーと同じ音声と出力）";
}

std::unique_ptr<SpeechdVoice> SpeechdVoice::Connect(Done done, int speed) {
  char* error = nullptr;
  SPDConnection* connection =
      spd_open2("rovotalker", "main", nullptr, SPD_MODE_THREADED, nullptr, 0, &error);
  std::free(error);
  if (!connection) return nullptr;
  // From here the object owns the connection, and its destructor closes it. The constructor also
  // sets the pointer that Ended needs, so it has to run before events are turned on.
  std::unique_ptr<SpeechdVoice> voice(new SpeechdVoice(std::move(done), connection));
  spd_set_language(connection, "ja");
  spd_set_voice_rate(connection, ServerRate(speed));
  connection->callback_end = [](size_t m, size_t c, SPDNotificationType s) { Ended(m, c, s); };
  connection->callback_cancel = [](size_t m, size_t c, SPDNotificationType s) { Ended(m, c, s); };
  spd_set_notification_on(connection, SPD_END);
  spd_set_notification_on(connection, SPD_CANCEL);
  return voice;
}

SpeechdVoice::SpeechdVoice(Done done, SPDConnection* connection)
    : done_(std::move(done)), connection_(connection) {
  the_voice = this;
}

SpeechdVoice::~SpeechdVoice() {
  spd_cancel(connection_);
  spd_close(connection_);
  the_voice = nullptr;
}

void SpeechdVoice::Speak(const std::string& utf8_text, uint64_t id) {
  // The cancelled message still has its id on file, so its event reports that text as cut off.
  spd_cancel(connection_);
  // No lock around the call: the server's answer and its events come in on
  // one thread, which must not wait for this one.
  const int message = spd_say(connection_, SPD_TEXT, utf8_text.c_str());
  if (message <= 0) {
    done_(id, TextEnd::kSynthesisFailed);  // the server refused the text
    return;
  }
  std::optional<TextEnd> ended;
  {
    std::lock_guard lock(mutex_);
    if (auto early = ended_early_.find(static_cast<size_t>(message)); early != ended_early_.end()) {
      ended = early->second;
      ended_early_.erase(early);
    } else {
      ids_[static_cast<size_t>(message)] = id;
    }
  }
  // Reported outside the lock, so the receiver can call back into this object without a deadlock.
  if (ended) done_(id, *ended);
}

void SpeechdVoice::Stop() {
  spd_cancel(connection_);
}

void SpeechdVoice::SetSpeed(int speed) {
  spd_set_voice_rate(connection_, ServerRate(speed));
}

void SpeechdVoice::Ended(size_t message, size_t, int state) {
  SpeechdVoice* self = the_voice;
  if (!self) return;
  uint64_t id;
  {
    std::lock_guard lock(self->mutex_);
    auto found = self->ids_.find(message);
    if (found == self->ids_.end()) {
      self->ended_early_[message] = EndOf(state);  // before Speak knew it
      return;
    }
    id = found->second;
    // Each number is dropped once its text has ended, which keeps the map from growing.
    self->ids_.erase(found);
  }
  self->done_(id, EndOf(state));
}

}  // namespace talker
