#include "rovo/core/companions/input_support/input_support.h"

#include <algorithm>
#include <iterator>

#include "rovo/core/commands/buffer_commands.h"
#include "rovo/core/input/input_methods.h"

namespace rovo::input_support {
namespace {

// Commands that change the word at the caret or move along it: Backspace,
// Delete, the deletions to the line's start, end and of a word, Right, Left.
constexpr int kFilteringCommands[] = {65, 66, 69, 70, 71, 49, 50};

}  // namespace

bool OffersList(int input_method) {
  return IsKeyboardMethod(input_method);
}

void ShowList(PhraseList& list, BrailleDocument& document, int x, int y) {
  if (!OffersList(document.InputMethod())) return;
  list.Show(x, y, document.WordBeforeCaret().value_or(std::string()));
}

void AfterInput(PhraseList& list, BrailleDocument& document, int command) {
  if (command == kShowListCommand || !list.IsShowing()) return;
  const bool filters =
      command == 0 || std::find(std::begin(kFilteringCommands), std::end(kFilteringCommands),
                                command) != std::end(kFilteringCommands);
  const std::string prefix = filters ? document.WordBeforeCaret().value_or("") : "";
  if (prefix.empty()) {
    list.Hide();
  } else {
    list.Filter(prefix);
  }
}

bool TakeEnter(PhraseList& list, commands::CommandContext& ctx) {
  if (!list.IsShowing()) return false;
  const std::string phrase = list.ChosenPhrase();
  if (!phrase.empty()) commands::InsertCellsAtCaret(ctx, phrase);
  list.Hide();
  return true;
}

}  // namespace rovo::input_support
