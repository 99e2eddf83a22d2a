// HintoraSession: what the input-support list does, without Qt: the phrases
// of the word file (read again when the file changed) and those the editor
// handed over, the list shown for a prefix, the chosen row, the completion
// the editor inserts, and when to ask the editor for its copy string and for
// its last deleted line (protocols/input_support.h).
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "hintora_word_file.h"

namespace hintora {

// Rows offered at once; typing narrows the list further.
inline constexpr size_t kMaxShownRows = 100;

class HintoraSession {
 public:
  using Ask = std::function<void(uint32_t message)>;
  HintoraSession(std::string word_file, Ask ask);

  // Ordinal 9. The copy string is asked each time; the last deleted line
  // only when the list is asked for again while it shows for the same
  // prefix, since the editor takes the line out of its delete buffer.
  void Show(const std::string& prefix);
  void Hide() { showing_ = false; }
  bool showing() const { return showing_; }
  // Ordinal 4.
  void Filter(const std::string& prefix);
  // Ordinal 6: a phrase for the rest of the session.
  void Answer(const std::string& text);
  // Up/Down and page keys, clamped to the list.
  void Move(int rows);
  // Ordinal 5: what the chosen phrase adds to the prefix typed so far.
  std::string Completion() const;

  const std::vector<std::string>& rows() const { return rows_; }
  int selected() const { return selected_; }
  size_t matching() const { return matching_; }  // all matches, shown or not
  const std::string& prefix() const { return prefix_; }
  const WordFileRead& last_read() const { return read_; }
  const PhraseIndex& phrases() const { return phrases_; }

 private:
  void ReloadWhenChanged();
  void Rebuild();

  std::string word_file_;
  Ask ask_;
  WordFileRead read_;
  PhraseIndex phrases_;
  PhraseIndex handed_over_;
  struct FileStamp {
    bool exists = false;
    int64_t size = 0;
    timespec modified{};
    bool operator==(const FileStamp& o) const {
      return exists == o.exists && size == o.size && modified.tv_sec == o.modified.tv_sec &&
             modified.tv_nsec == o.modified.tv_nsec;
    }
  };
  FileStamp stamp_;
  bool loaded_ = false;
  bool showing_ = false;
  std::string prefix_;
  std::vector<std::string> rows_;
  size_t matching_ = 0;
  int selected_ = 0;
  bool moved_ = false;  // the user chose a row since the list was last built
};

}  // namespace hintora
