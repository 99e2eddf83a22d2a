// The editor's side of the input-support list: when its menu item shows it, which
// keys filter it anew or hide it, and Enter inserting the chosen phrase as
// typed cells. The list itself is the input-support library, reached through
// PhraseList.
#pragma once

#include <string>

#include "rovo/core/commands/command_context.h"
#include "rovo/core/document/braille_document.h"

namespace rovo::input_support {

inline constexpr int kShowListCommand = 200;  // Ctrl+Space
inline constexpr int kEnterCommand = 67;

// The library's calls (ordinals 9, 7, 8, 4, 5).
class PhraseList {
 public:
  virtual ~PhraseList() = default;
  virtual void Show(int x, int y, const std::string& prefix) = 0;
  virtual bool IsShowing() = 0;
  virtual void Hide() = 0;
  virtual void Filter(const std::string& prefix) = 0;
  virtual std::string ChosenPhrase() = 0;
};

// The keyboard input methods offer the list; the six-key ones do not.
bool OffersList(int input_method);

// kMenuToolInputSupport: shows the list at the screen point for the word before the caret.
void ShowList(PhraseList& list, BrailleDocument& document, int x, int y);

// After the keys ran a command (0: a typed character) while the list shows:
// typing, deletion, Left and Right filter it for the word now before the
// caret (hiding it when there is none); any other command moves the caret
// away from the word, so the list goes.
void AfterInput(PhraseList& list, BrailleDocument& document, int command);

// Enter while the list shows: the chosen phrase typed in at the caret, the
// list hidden, and true (the Enter is used up). False when no list shows.
bool TakeEnter(PhraseList& list, commands::CommandContext& ctx);

}  // namespace rovo::input_support
