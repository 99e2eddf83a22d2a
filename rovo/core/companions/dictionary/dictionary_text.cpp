/*
 * Turns the word from the caret into its reading and trims the marks that close it.
 */
#include "rovo/core/companions/dictionary/dictionary_text.h"

#include "rovo/core/document/braille_document.h"
#include "rovo/core/translation/kana_translator.h"

namespace rovo {

std::u16string TrimDictionaryText(std::u16string text) {
  auto last_is = [&text](std::u16string_view set) {
    return text.size() > 1 && set.find(text.back()) != std::u16string_view::npos;
  };
  // The length is checked anew at each step, so "。」" loses its bracket and then keeps the "。" as
  // its last character.
  if (last_is(u"「」（）")) text.pop_back();
  if (last_is(u"。、")) text.pop_back();
  return text;
}

std::u16string DictionaryText(BrailleDocument& document, KanaTranslator& translator) {
  std::optional<std::string> word = document.WordFromCaret();
  if (!word) return {};
  return TrimDictionaryText(translator.ReadingText(*word));
}

}  // namespace rovo
