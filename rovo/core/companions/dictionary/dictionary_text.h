// The text the editor hands to the dictionary tool: the reading of the word
// from the caret on, without the bracket and the period or comma that close
// it in the book.
#pragma once

#include <string>

namespace rovo {

class BrailleDocument;
class KanaTranslator;

// Removes one closing or opening bracket at the end, then one "。" or "、";
// texts of one character are left as they are.
std::u16string TrimDictionaryText(std::u16string text);

// `WordFromCaret` in the reading form, trimmed; empty when the caret is on
// no word.
std::u16string DictionaryText(BrailleDocument& document, KanaTranslator& translator);

}  // namespace rovo
