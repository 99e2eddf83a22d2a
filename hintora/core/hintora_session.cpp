/*
 * Matches phrases from the word file and phrases handed over by the editor against one prefix and
 * merges them into a capped list of rows. Show rereads the file if its stamp changed, rebuilds the
 * rows and only then asks the editor for more; Answer takes in a phrase and rebuilds again. A
 * rebuild selects the first row, so Answer looks up the row the user had moved to.
 */
#include "hintora/core/hintora_session.h"

#include <sys/stat.h>

#include <algorithm>

#include "protocols/input_support.h"

namespace hintora {
namespace {

void AddRun(const PhraseIndex& index, const std::string& prefix, std::vector<std::string>& rows,
            size_t& matching) {
  const PhraseIndex::Range range = index.Matching(prefix);
  matching += range.size();
  for (size_t i = range.first; i < range.last && rows.size() < kMaxShownRows; ++i)
    rows.push_back(index[i]);
}

}  // namespace

HintoraSession::HintoraSession(std::string word_file, Ask ask)
    : word_file_(std::move(word_file)), ask_(std::move(ask)) {}

void HintoraSession::ReloadWhenChanged() {
  // A missing file leaves the default stamp, so deleting the file counts as a change; loaded_
  // forces the first read even then.
  FileStamp now;
  struct stat st;
  if (::stat(word_file_.c_str(), &st) == 0) {
    now.exists = true;
    now.size = st.st_size;
    now.modified = st.st_mtim;
  }
  // The phrase window of any editor may have saved the file meanwhile.
  if (loaded_ && now == stamp_) return;
  read_ = ReadWordFile(word_file_);
  phrases_ = PhraseIndex(read_.contents.phrases);
  stamp_ = now;
  loaded_ = true;
}

void HintoraSession::Show(const std::string& prefix) {
  // Worked out before showing_ and prefix_ are overwritten below.
  const bool again = showing_ && prefix == prefix_;
  ReloadWhenChanged();
  showing_ = true;
  prefix_ = prefix;
  moved_ = false;
  Rebuild();
  if (ask_) {
    ask_(again ? protocols::input_support::kDeletedLineMessage
               : protocols::input_support::kCopyStringMessage);
  }
}

void HintoraSession::Filter(const std::string& prefix) {
  prefix_ = prefix;
  moved_ = false;
  Rebuild();
}

void HintoraSession::Answer(const std::string& text) {
  const std::string phrase = PhraseOf(std::string_view(text).substr(0, kMaxPhraseCells));
  if (phrase.empty() || !handed_over_.Add(phrase)) return;
  // An answer arriving after the user moved must not move the choice.
  const std::string chosen = moved_ ? rows_[static_cast<size_t>(selected_)] : "";
  Rebuild();
  if (chosen.empty()) return;
  const auto at = std::find(rows_.begin(), rows_.end(), chosen);
  if (at != rows_.end()) selected_ = static_cast<int>(at - rows_.begin());
}

void HintoraSession::Rebuild() {
  rows_.clear();
  matching_ = 0;
  // The phrases just handed over come first: they are the likeliest.
  AddRun(handed_over_, prefix_, rows_, matching_);
  const size_t own = rows_.size();
  AddRun(phrases_, prefix_, rows_, matching_);
  // Taken after the second AddRun, whose push_back may reallocate rows_. With "AB" handed over,
  // "AB" and "ABC" in the file and prefix "A", own is 1: the second "AB" is dropped, "ABC" moves
  // from row 2 to row 1, and matching_ goes from 3 to 2.
  const auto handed = rows_.begin() + static_cast<std::ptrdiff_t>(own);
  size_t kept = own;
  for (size_t i = own; i < rows_.size(); ++i) {
    if (std::find(rows_.begin(), handed, rows_[i]) != handed) {
      --matching_;
    } else {
      if (kept != i) rows_[kept] = std::move(rows_[i]);
      ++kept;
    }
  }
  rows_.resize(kept);
  selected_ = 0;
}

void HintoraSession::Move(int rows) {
  // An empty list would give std::clamp an upper bound of -1, below its lower bound.
  if (rows_.empty()) return;
  moved_ = true;
  selected_ = std::clamp(selected_ + rows, 0, static_cast<int>(rows_.size()) - 1);
}

std::string HintoraSession::Completion() const {
  if (selected_ >= static_cast<int>(rows_.size())) return {};
  const std::string& phrase = rows_[static_cast<size_t>(selected_)];
  if (!phrase.starts_with(prefix_)) return {};
  return phrase.substr(prefix_.size(), kMaxPhraseCells);
}

}  // namespace hintora
