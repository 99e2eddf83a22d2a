// The dialog's text rules, kept apart from the widgets so they can be
// checked without a screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pindor {

// True when name matches one of the ";"-separated masks ("*", "?"),
// letter case ignored.
bool MaskMatches(std::string_view masks, std::string_view name);

// Comma-separated text; double quotes group a name that holds blanks or commas.
std::vector<std::string> SplitCommaText(std::string_view text);
std::string JoinCommaText(const std::vector<std::string>& items);

// The part after the last "/".
std::string NamePart(std::string_view path);

// A name the OK button accepts: not empty, none of \ / : , ; * ? " < > |.
bool IsPlainFileName(std::string_view name);

// The masks of a filter entry "description|masks" (the whole entry when it
// has no bar).
std::string MasksOf(std::string_view entry);
std::string DescriptionOf(std::string_view entry);

enum class OkOutcome { kAskForFile, kUseAsMask, kAccept };

struct OkDecision {
  OkOutcome outcome = OkOutcome::kAskForFile;
  std::string folder;              // kAccept: the folder OK was pressed in
  std::vector<std::string> files;  // kAccept: full paths
};

// What OK does with the file-name field's text in the given folder.
OkDecision DecideOk(std::string_view field_text, std::string_view folder);

}  // namespace pindor
