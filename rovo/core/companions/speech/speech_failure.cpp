/*
 * Maps the talker's failure codes to SpeechFailure and builds the Japanese message for each
 * failure: a common opening sentence, then the program concerned and what went wrong.
 */
#include "rovo/core/companions/speech/speech_failure.h"

#include "protocols/talker.h"

namespace rovo::speech {

SpeechFailure TalkerFailure(int64_t reason) {
  switch (reason) {
    case protocols::talker::kNoVoice:
      return SpeechFailure::kTalkerNoVoice;
    case protocols::talker::kNoSoundDevice:
      return SpeechFailure::kTalkerNoSoundDevice;
    // A reason that is not one of the two above counts as a failed synthesis, so an unknown code
    // still gives a message.
    default:
      return SpeechFailure::kTalkerSynthesisFailed;
  }
}

std::string SpeechFailureText(SpeechFailure failure, const std::string& speaker) {
  const std::string head = "読み上げができません。";
  const std::string talker = protocols::talker::kTalkerProgram;
  switch (failure) {
    case SpeechFailure::kSpeakerNotStarted:
      return head + speaker + "を起動できませんでした。";
    case SpeechFailure::kSpeakerFailed:
      return head + speaker + "がエラーで終了しました。";
    case SpeechFailure::kTalkerNoVoice:
      return head + talker + "に使える音声がありません。";
    case SpeechFailure::kTalkerNoSoundDevice:
      return head + talker + "がサウンドデバイスを開けませんでした。";
    case SpeechFailure::kTalkerSynthesisFailed:
      return head + talker + "が音声を作れませんでした。";
  }
  // Each enumerator returns above; any other value gets the opening sentence alone.
  return head;
}

}  // namespace rovo::speech
