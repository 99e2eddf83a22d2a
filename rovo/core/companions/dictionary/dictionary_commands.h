// The editor's dictionary commands: hand a text to the dictionary tool by
// its text file and a posted request, or start the tool with the request and
// the text on its command line when it is not running.
#pragma once

#include <cstdint>
#include <string>

#include "rovo/core/companions/dictionary/dictionary_protocol.h"

namespace platform {
class WindowBus;
}

namespace rovo {

class BrailleDocument;
class MessageHost;
class OptionStore;

namespace commands {
struct CommandContext;
}

namespace dictionary {

inline constexpr const char* kStartCaption = "辞書の起動";

struct DictionaryLink {
  platform::WindowBus& bus;
  MessageHost& messages;
  OptionStore& options;
  std::string text_file = TextFilePath();
};

// Returns false when the text could not be handed over (the user was told).
bool SendToDictionary(DictionaryLink& link, const std::u16string& text, uint32_t request);

// 40067 / command 96: the word from the caret is looked up.
void LookUpWordAtCaret(DictionaryLink& link, BrailleDocument& document);
// 40125: earlier books are searched for the word from the caret.
void SearchFilesForWordAtCaret(DictionaryLink& link, BrailleDocument& document);
// 40078 / command 95: the tool's own search field.
void OpenDictionaryInput(DictionaryLink& link);
// Command 97: the word from the caret becomes the copy string, whose
// reading is looked up.
void LookUpCopyString(DictionaryLink& link, BrailleDocument& document,
                      const std::string& buffer_folder);
// 40076 after the folder was chosen: where the tool is, and where it finds
// this editor.
void StoreDictionaryFolder(OptionStore& options, const std::string& folder,
                           const std::string& editor_path);

// Command 97 as the key dispatcher runs it.
void LookUpCopyStringCommand(commands::CommandContext& ctx);

}  // namespace dictionary
}  // namespace rovo
