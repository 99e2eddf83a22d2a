/*
 * Each command comes down to one text and one request number, which reach the tool in one of two
 * ways. When a window with the tool's title is on the bus, the text goes into the shared text file
 * and the number is posted after it. Otherwise the program is started with both as arguments. The
 * order matters in the first case: the posted message carries no text, so the file has to be
 * complete before the request goes out.
 */
#include "rovo/core/companions/dictionary/dictionary_commands.h"

#include "platform/codec.h"
#include "platform/safe_file.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/dictionary.h"
#include "rovo/core/commands/command_context.h"
#include "rovo/core/common/message_box.h"
#include "rovo/core/companions/companion_start.h"
#include "rovo/core/companions/dictionary/dictionary_text.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/files/file_command_names.h"
#include "rovo/core/services/copy_buffer.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/kana_translator.h"

namespace rovo::dictionary {

using namespace protocols::dictionary;

namespace {

// The title is converted once, on the first call, but the window is looked for anew on every call,
// so a tool closed or started between two commands is noticed.
std::optional<platform::WindowId> FindTool(platform::WindowBus& bus) {
  static const std::string title = platform::Utf8ToSjis(kToolTitle);
  return bus.FindWindow(std::nullopt, title);
}

// Replaced whole, so the tool never reads half of a text.
bool WriteTextFile(DictionaryLink& link, const std::string& sjis) {
  // The chain stops at the first step that fails, and Commit is reached only after the whole text
  // was written.
  platform::SafeFileWriter writer;
  if (writer.Open(link.text_file) && writer.Write(sjis) && writer.Commit()) return true;
  link.messages.Show({platform::FileErrorMessage(link.text_file, writer.error()), kApplicationName,
                      MessageIcon::kError});
  return false;
}

bool StartTool(DictionaryLink& link, const std::u16string& text, uint32_t request) {
  // Arguments travel as UTF-8, as every command line on this desktop does.
  if (!StartCompanion(kToolProgram, ToolProgramPath(link.options),
                      {std::to_string(request), platform::Utf16ToUtf8(text)}, link.messages,
                      kStartCaption)) {
    return false;
  }
  // A tool just started may have no window yet. Then nothing is raised, and the start still counts
  // as done.
  if (auto tool = FindTool(link.bus)) link.bus.BringToTop(*tool);
  return true;
}

}  // namespace

bool SendToDictionary(DictionaryLink& link, const std::u16string& text, uint32_t request) {
  std::optional<platform::WindowId> tool = FindTool(link.bus);
  if (!tool) return StartTool(link, text, request);
  // Posted before the write, so after a failed write the tool has received this message but no
  // request.
  link.bus.PostMessage(*tool, kQueryOpen);
  // A request whose text could not be written would look up the last one.
  if (!WriteTextFile(link, platform::Utf16ToSjis(text))) return false;
  link.bus.BringToTop(*tool);
  link.bus.PostMessage(*tool, request);
  return true;
}

void LookUpWordAtCaret(DictionaryLink& link, BrailleDocument& document) {
  KanaTranslator translator(link.options);
  // With the caret on no word the text is empty, and the request is sent all the same.
  SendToDictionary(link, DictionaryText(document, translator), kLookUp);
}

void SearchFilesForWordAtCaret(DictionaryLink& link, BrailleDocument& document) {
  KanaTranslator translator(link.options);
  SendToDictionary(link, DictionaryText(document, translator), kSearchFiles);
}

// This request carries no text, so a running tool gets it without the text file being touched. A
// tool that must be started still gets two arguments, the second one empty.
void OpenDictionaryInput(DictionaryLink& link) {
  if (std::optional<platform::WindowId> tool = FindTool(link.bus)) {
    link.bus.BringToTop(*tool);
    link.bus.PostMessage(*tool, kOpenInput);
    return;
  }
  StartTool(link, u"", kOpenInput);
}

void LookUpCopyString(DictionaryLink& link, BrailleDocument& document,
                      const std::string& buffer_folder) {
  // With no word at the caret the buffer stays as it is, and the copy string already set is looked
  // up.
  if (std::optional<std::string> word = document.WordFromCaret()) {
    CopyBuffer buffer(buffer_folder);
    buffer.AddCopyString(*word);
    document.SetCurrentCopyString(buffer.CurrentString());
  }
  KanaTranslator translator(link.options);
  // The reading is sent without the trimming that DictionaryText does.
  SendToDictionary(link, translator.ReadingText(document.CurrentCopyString()), kLookUp);
}

void StoreDictionaryFolder(OptionStore& options, const std::string& folder,
                           const std::string& editor_path) {
  options.SetDictionaryFolder(folder);
  WriteEditorPath(editor_path);
}

void LookUpCopyStringCommand(commands::CommandContext& ctx) {
  platform::WindowBus bus;
  DictionaryLink link{bus, ctx.target.Messages(), ctx.options()};
  LookUpCopyString(link, ctx.document, ctx.buffer_folder);
}

}  // namespace rovo::dictionary
