/*
 * Sets the input method or follow level on the document, which holds all the state. The menu names
 * its method outright, while the other commands work out the new value from the current one, and
 * ToggleSixDot also consults the options.
 */
#include "rovo/core/input/input_method_commands.h"

#include "rovo/core/document/braille_document.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/settings/option_store.h"

namespace rovo {

// Both six-dot methods share the default text. Full-width blanks pad each text to five characters.
std::u16string_view InputMethodStatusText(int method) {
  switch (method) {
    case kAlphanumericKana:
      return u"英数かな　";
    case kRomaji:
      return u"ローマ字　";
    default:
      return u"６点式　　";
  }
}

bool SelectInputMethodByMenu(BrailleDocument& document, int menu_id) {
  switch (menu_id) {
    case screen::kMenuEditRomaji:
      document.SetInputMethod(kRomaji);
      return true;
    case screen::kMenuEditAlphanumericKana:
      document.SetInputMethod(kAlphanumericKana);
      return true;
    case screen::kMenuEditSixDotKana:
      document.SetInputMethod(kSixDotKana);
      return true;
    case screen::kMenuEditSixDotRomaji:
      document.SetInputMethod(kSixDotRomaji);
      return true;
    default:
      return false;
  }
}

// Either six-dot method leads back to romaji, and six-dot kana is never chosen here.
void CycleInputMethod(BrailleDocument& document) {
  int method = document.InputMethod();
  if (method == kRomaji) {
    document.SetInputMethod(kAlphanumericKana);
  } else if (method == kAlphanumericKana) {
    document.SetInputMethod(kSixDotRomaji);
  } else {
    document.SetInputMethod(kRomaji);
  }
}

// The setting fixes the pair. With six-dot kana set, that method goes to alphanumeric-kana and any
// other method goes to six-dot kana; a setting that is not a six-dot method changes nothing.
void ToggleSixDot(BrailleDocument& document, const OptionStore& options) {
  int method = document.InputMethod();
  switch (options.KeyInputMethod()) {
    case kSixDotRomaji:
      document.SetInputMethod(method == kSixDotRomaji ? kRomaji : kSixDotRomaji);
      break;
    case kSixDotKana:
      document.SetInputMethod(method == kSixDotKana ? kAlphanumericKana : kSixDotKana);
      break;
    default:
      break;
  }
}

void ToggleRomajiAlphanumeric(BrailleDocument& document) {
  // Read once, so the second test below still sees the old method and cannot undo the first
  // switch.
  int method = document.InputMethod();
  if (method == kRomaji) document.SetInputMethod(kAlphanumericKana);
  if (method == kAlphanumericKana) document.SetInputMethod(kRomaji);
}

void CycleFollowLevel(BrailleDocument& document) {
  document.SetFollowLevel((document.FollowLevel() + 1) % 4);
}

}  // namespace rovo
