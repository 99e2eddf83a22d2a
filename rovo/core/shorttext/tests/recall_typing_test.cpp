// Keys typed with NONCONVERT held recall the short text of the kana they
// spell, through the same conversion as typing.
#include "rovo/core/shorttext/recall_typing.h"

#include <gtest/gtest.h>

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/shorttext/short_text_store.h"
#include "rovo/core/translation/kana_translator.h"
#include "tests/support/scripted_messages.h"

namespace rovo::testing {
namespace {

struct RecallCase {
  const char* name;
  int method;
  std::string keys;  // typed characters; a chord when method is 0
  std::string line_after;
  unsigned caret_after;
  std::string pending_after = "";
};

// Registered: ｶ "K1", ｶﾞ "G2", ｱ "A3"; the line holds "XY" with the caret
// between them.
// clang-format off
const RecallCase kCases[] = {
    {"romaji ka", 2, "KA", "XK1Y", 3},
    {"romaji ga is the voiced key", 2, "GA", "XG2Y", 3},
    {"romaji ki has nothing registered", 2, "KI", "XY", 1},
    {"unfinished romaji waits", 2, "K", "XY", 1, "K"},
    {"kana keyboard ka", 2, "\xB6", "XK1Y", 3},
    {"alphanumeric-kana vowel through romaji", 1, "A", "XA3Y", 3},
    {"chord of a", 0, "A", "XA3Y", 3},
    {"chord of ka", 0, "*", "XK1Y", 3},
    {"chord that is no kana", 0, "#", "XY", 1},
};
// clang-format on

TEST(RecallTyping, HeldKeysInsertTheShortTextOfTheirKana) {
  for (const RecallCase& c : kCases) {
    SCOPED_TRACE(c.name);
    DocumentFixture f;
    f.Set({32, 22, false, 20}, {"XY"}, {1, 0});
    f.document.SetInputMethod(c.method);
    f.options.SetShortTextFileType(kShortTextTypeQpn);
    ScriptedMessages messages;
    ShortTextStore store(f.options, messages, "/nonexistent/");
    store.LoadBytes("\xB6 K1\r\n\xB6\xDEG2\r\n\xB1 A3\r\n");
    const ShortTextLookup lookup = [&](const std::string& key) {
      return RecallByKey(store, f.options, key);
    };
    KanaTranslator translator(f.options);
    std::string pending;
    for (char ch : c.keys) {
      if (c.method == 0)
        RecallChordCell(f.document, pending, ch, lookup);
      else
        RecallTypedKey(f.document, translator, pending, ch, lookup);
    }
    EXPECT_EQ(f.Lines().at(0), c.line_after);
    EXPECT_EQ(f.document.CursorColumn(), c.caret_after);
    EXPECT_EQ(pending, c.pending_after);
  }
}

}  // namespace
}  // namespace rovo::testing
