/*
 * Queues messages for the talker window and sends them in order as far as its queue takes them, so
 * a long text never blocks the caller. PostToTalker looks the window up when something new starts,
 * appends the message and calls Flush; while Flush returns true, it has to be called again later.
 * Texts for the command-line speaker bypass the queue.
 */
#include "rovo/core/companions/speech/bus_speech_port.h"

#include "platform/codec.h"
#include "protocols/talker.h"

namespace rovo::speech {
namespace {

using protocols::talker::kFirstCharacter;
using protocols::talker::kSpeedMessage;
using protocols::talker::kTextMessage;
using protocols::talker::kWholeText;

// The talker's title as its window carries it on the bus.
const std::string& TalkerTitle() {
  static const std::string title = platform::Utf8ToSjis(protocols::talker::kTalkerTitle);
  return title;
}

}  // namespace

BusSpeechPort::BusSpeechPort(platform::WindowBus& bus, std::string speaker_command)
    : bus_(bus), speaker_(std::move(speaker_command)) {}

bool BusSpeechPort::TalkerPresent() {
  return bus_.FindWindow(std::nullopt, TalkerTitle()).has_value();
}

void BusSpeechPort::PostToTalker(uint32_t message, uint64_t wparam, int64_t lparam) {
  // Middle and last characters keep the window found for their first one, so a text is not split
  // between two talkers.
  const bool starts_anew =
      message != kTextMessage || wparam == kWholeText || wparam == kFirstCharacter;
  if (starts_anew) {
    // A stop or a new text makes the rest of an unsent text pointless.
    if (message != kSpeedMessage) outbox_.clear();
    // 0 stands for no talker; the messages that follow are then dropped until a new start finds a
    // window.
    talker_ = bus_.FindWindow(std::nullopt, TalkerTitle()).value_or(0);
  }
  if (talker_ == 0) return;
  outbox_.push_back({message, wparam, lparam});
  Flush();
}

bool BusSpeechPort::Flush() {
  while (!outbox_.empty()) {
    const TalkerMessage& m = outbox_.front();
    switch (bus_.TryPostMessage(talker_, m.message, m.wparam, m.lparam)) {
      case platform::WindowBus::PostResult::kSent:
        outbox_.pop_front();
        break;
      // The refused message stays at the front, so the next Flush resumes with it and no character
      // is lost or repeated.
      case platform::WindowBus::PostResult::kBusy:
        return true;
      case platform::WindowBus::PostResult::kGone:
        outbox_.clear();
        return false;
    }
  }
  return false;
}

bool BusSpeechPort::StartSpeaker(const std::string& text) {
  return speaker_.Speak(text);
}

}  // namespace rovo::speech
