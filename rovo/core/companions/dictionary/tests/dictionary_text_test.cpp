// The text handed to the dictionary: the reading of the word from the caret,
// one closing bracket and one period or comma removed.
#include <gtest/gtest.h>

#include "platform/codec.h"
#include "rovo/core/companions/dictionary/dictionary_text.h"
#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/translation/kana_translator.h"

namespace rovo {
namespace {

std::string U8(const std::u16string& s) {
  return platform::Utf16ToUtf8(s);
}

TEST(TrimDictionaryText, RemovesOneBracketThenOnePeriodFromTextsLongerThanOneCharacter) {
  struct Case {
    std::u16string in, out;
  };
  const Case cases[] = {
      {u"ことば。」", u"ことば"},    // bracket, then the period before it
      {u"ことば」。", u"ことば」"},  // the period only: the bracket is not last
      {u"ことば（", u"ことば"},
      {u"ことば）、", u"ことば）"},
      {u"ことば「」", u"ことば「"},  // one bracket at most
      {u"ことば。。", u"ことば。"},  // one period at most
      {u"「", u"「"},                // a single character stays
      {u"。", u"。"},
      {u"こ」", u"こ"},  // the period step sees one character left
      {u"。」", u"。"},
      {u"", u""},
      {u"ことば", u"ことば"},
      {u"こと、ば", u"こと、ば"},  // only at the end
  };
  for (const Case& c : cases) EXPECT_EQ(U8(TrimDictionaryText(c.in)), U8(c.out)) << U8(c.in);
}

TEST(DictionaryText, ReadsTheWordFromTheCaretToItsEnd) {
  struct Case {
    const char* line;
    unsigned column;
    std::u16string expected;
  };
  // こ [  と T  ば "U  う C  え F  ん 0  ー 3  。4
  const Case cases[] = {
      {"[T\"U", 0, u"ことば"},    {"[T\"U [3F0", 5, u"こーえん"},
      {"[T\"U [3F0", 1, u"とば"},  // from the caret, not from the word's start
      {"[T\"U [3F0", 4, u""},      // on a blank
      {"[T\"U", 9, u""},           // past the line's end
      {"[T\"U4", 0, u"ことば"},    // the period goes
  };
  for (const Case& c : cases) {
    testing::DocumentFixture f;
    f.Set({32, 22, false, 20}, {c.line}, {c.column, 0});
    KanaTranslator translator(f.options);
    EXPECT_EQ(U8(DictionaryText(f.document, translator)), U8(c.expected))
        << c.line << " @" << c.column;
  }
}

}  // namespace
}  // namespace rovo
