/*
 * Loads the word file into a list and makes each edit by reading, changing and writing the whole
 * file. Add, Replace and Remove all run through Change and differ only in which of its two texts
 * is empty. An edit replaces phrases_ only after the write has succeeded, so a failed one leaves
 * the list as it was.
 */
#include "rovo/core/companions/input_support/phrase_book.h"

#include <algorithm>

#include "hintora_word_file.h"
#include "platform/file_error.h"
#include "platform/safe_file.h"

namespace rovo::input_support {
namespace {

MessageRequest Problem(const std::string& text, MessageIcon icon = MessageIcon::kError) {
  return {text, kPhraseWindowCaption, icon, MessageButtons::kOk};
}

// Names at most five lines: 3 and 5 give "3、5", while seven lines give the first five followed by
// " ほか".
std::string LineList(const std::vector<size_t>& lines) {
  std::string text;
  const size_t shown = std::min<size_t>(lines.size(), 5);
  for (size_t i = 0; i < shown; ++i) text += (i ? "、" : "") + std::to_string(lines[i]);
  if (lines.size() > shown) text += " ほか";
  return text;
}

}  // namespace

MessageRequest PhraseBook::Load() {
  const hintora::WordFileRead read = hintora::ReadWordFile(path_);
  hintora::PhraseIndex index(read.contents.phrases);
  phrases_ = index.phrases();
  // Set again on each call, so a later Load that succeeds allows edits after one that failed.
  editable_ = true;
  switch (read.state) {
    // A missing file is no error: the list is empty and the first saved phrase creates the file.
    case hintora::WordFileState::kMissing:
    case hintora::WordFileState::kRead:
      break;
    case hintora::WordFileState::kUnreadable:
      editable_ = false;
      return Problem(platform::FileErrorMessage(path_, read.error));
    case hintora::WordFileState::kTooLarge:
      editable_ = false;
      return Problem(path_ + "\n\r語句ファイルとしては大きすぎるため、読み込めません。");
  }
  if (read.contents.damaged_lines.empty()) return Problem("", MessageIcon::kNone);
  return Problem(path_ + "\n\r" + std::to_string(read.contents.damaged_lines.size()) + " 行（" +
                     LineList(read.contents.damaged_lines) +
                     " 行目）は点字の語句として読めないため、除きました。"
                     "語句を保存するときは、元のファイルを " +
                     path_ + ".bak に残します。",
                 MessageIcon::kWarning);
}

MessageRequest PhraseBook::Add(const std::string& cells) {
  return Change("", cells);
}

MessageRequest PhraseBook::Replace(const std::string& old_phrase, const std::string& cells) {
  return Change(old_phrase, cells);
}

MessageRequest PhraseBook::Remove(const std::string& phrase) {
  return Change(phrase, "");
}

MessageRequest PhraseBook::Change(const std::string& remove, const std::string& add) {
  if (!editable_) return Problem(path_ + "\n\r語句ファイルを読めなかったため、変更できません。");
  const std::string phrase = hintora::PhraseOf(add);
  // An empty `add` is a plain removal. A text that PhraseOf reduces to nothing, such as "kaigi" or
  // blanks alone, is refused before the file is touched.
  if (!add.empty() && phrase.empty())
    return Problem("語句には点字（英大文字・数字・記号）だけが使えます。", MessageIcon::kWarning);
  const hintora::WordFileRead read = hintora::ReadWordFile(path_);
  // Unlike a file that is too large, this leaves editable_ as it is, so the next edit tries the
  // file again.
  if (read.state == hintora::WordFileState::kUnreadable)
    return Problem(platform::FileErrorMessage(path_, read.error));
  if (read.state == hintora::WordFileState::kTooLarge) {
    editable_ = false;
    return Problem(path_ + "\n\r語句ファイルとしては大きすぎるため、変更できません。");
  }
  platform::FileError error;
  // The copy must succeed before the write below, which drops the damaged lines. It is made once
  // for each PhraseBook.
  if (!read.contents.damaged_lines.empty() && !backed_up_) {
    if (!platform::CopyFileSynced(path_, path_ + ".bak", error))
      return Problem(platform::FileErrorMessage(path_ + ".bak", error));
    backed_up_ = true;
  }
  hintora::PhraseIndex index(read.contents.phrases);
  // Removal comes first, so replacing a phrase by itself keeps it.
  if (!remove.empty()) index.Remove(remove);
  if (!phrase.empty()) index.Add(phrase);
  if (!hintora::WriteWordFile(path_, index.phrases(), error))
    return Problem(platform::FileErrorMessage(path_, error));
  phrases_ = index.phrases();
  return Problem("", MessageIcon::kNone);
}

}  // namespace rovo::input_support
