// A small kana or voicing mark typed after a kana joins it: the kana's cells
// before the caret are taken back and the pair's romaji key is left pending,
// to be typed through the romaji table at the new caret.
#pragma once

#include <string>

#include "rovo/core/input/edit_target.h"

namespace rovo {

class KanaTranslator;
class OptionStore;

// text and caret are the text being edited; on success the cells of the kana
// are removed before the caret, the caret moves back over them and pending
// holds the combined romaji key. The translator's carried state is read, not
// changed.
bool CombineWithPrevious(const KanaTranslator& translator, OptionStore& options, int modifier,
                         std::string& text, unsigned& caret, std::string& pending);

// The same on a target: loads its text, combines, stores it back.
bool CombineWithPrevious(const KanaTranslator& translator, OptionStore& options, int modifier,
                         EditTarget& target, std::string& pending);

}  // namespace rovo
