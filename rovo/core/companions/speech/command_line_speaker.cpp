/*
 * Splits the configured command into words and starts its program with the text added as the last
 * argument.
 */
#include "rovo/core/companions/speech/command_line_speaker.h"

namespace rovo::speech {

std::vector<std::string> SplitSpeakerCommand(std::string_view command) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  bool quoted = false;
  for (char ch : command) {
    if (ch == '"') {
      // Quotes are dropped but still mark a word, so `say "a b" ""` gives say, `a b` and an empty
      // argument. An unclosed quote runs to the end.
      quoted = !quoted;
      in_word = true;
    } else if ((ch == ' ' || ch == '\t') && !quoted) {
      if (in_word) words.push_back(word);
      word.clear();
      in_word = false;
    } else {
      word += ch;
      in_word = true;
    }
  }
  if (in_word) words.push_back(word);
  // The default command has words of its own, so this recursion ends after one step, and callers
  // can rely on a first word.
  if (words.empty()) return SplitSpeakerCommand(kDefaultSpeakerCommand);
  return words;
}

bool CommandLineSpeaker::Available() const {
  return !platform::FindProgram(SplitSpeakerCommand(command_).front()).empty();
}

bool CommandLineSpeaker::Speak(const std::string& text) {
  std::vector<std::string> words = SplitSpeakerCommand(command_);
  const std::string program = words.front();
  words.erase(words.begin());
  words.push_back(text);
  return process_.Start(program, words);
}

}  // namespace rovo::speech
