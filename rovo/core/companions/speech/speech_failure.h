// Why speech could not be heard, and how the editor says so: a reader that
// stays silent would be taken for one that has nothing to say.
#pragma once

#include <cstdint>
#include <string>

namespace rovo::speech {

enum class SpeechFailure {
  kSpeakerNotStarted,     // the command-line speaker could not be started
  kSpeakerFailed,         // it ended with an error status or a signal
  kTalkerNoVoice,         // the talker has no voice
  kTalkerNoSoundDevice,   // the talker's sound device would not open
  kTalkerSynthesisFailed  // the talker's engine failed on the text
};

// The talker's reason (lParam of its "not spoken" answer) as a failure.
SpeechFailure TalkerFailure(int64_t reason);

// The message box and info band text; `speaker` names the speaker program.
std::string SpeechFailureText(SpeechFailure failure, const std::string& speaker);

}  // namespace rovo::speech
