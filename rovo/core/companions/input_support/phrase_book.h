// PhraseBook: the word file as the phrase window edits it. Every change
// reads the file again, applies itself and saves through the safe writer, so
// that phrases saved meanwhile by another editor's window are kept. A file
// with lines that could not be read is first copied to "<file>.bak", since
// saving keeps only the phrases that could be read.
#pragma once

#include <string>
#include <vector>

#include "rovo/core/common/message_box.h"

namespace rovo::input_support {

class PhraseBook {
 public:
  explicit PhraseBook(std::string path) : path_(std::move(path)) {}

  // Reads the file; the returned message (none when it has no text) says
  // what could not be read. Edits are refused after a file that could not be
  // read at all.
  MessageRequest Load();
  const std::vector<std::string>& phrases() const { return phrases_; }
  bool editable() const { return editable_; }
  const std::string& path() const { return path_; }

  // Each returns the message to show when it failed (empty text: done).
  // Texts are cell codes; blanks at the ends are dropped, more than 255
  // cells are cut.
  MessageRequest Add(const std::string& cells);
  MessageRequest Replace(const std::string& old_phrase, const std::string& cells);
  MessageRequest Remove(const std::string& phrase);

 private:
  MessageRequest Change(const std::string& remove, const std::string& add);

  std::string path_;
  std::vector<std::string> phrases_;
  bool editable_ = true;
  bool backed_up_ = false;
};

// The caption of the phrase window's messages.
inline constexpr const char* kPhraseWindowCaption = "入力支援語句編集";

}  // namespace rovo::input_support
