/*
 * Takes the kana export from the choice of a text file to the finished file on disk.
 * ExportKanaCommand gets a path, gives the settings dialog a copy of the stored record with a
 * fresh page range, and goes on to WriteKanaFile only when the dialog confirms. WriteKanaFile
 * never sees that copy: it reads the record from the document's options again, so the dialog must
 * have stored the choices before it returns true.
 */
#include "rovo/core/export/kana_export_command.h"

#include <cctype>

#include "platform/file_error.h"
#include "platform/safe_file.h"
#include "rovo/core/common/file_messages.h"
#include "rovo/core/export/kana_text.h"
#include "rovo/core/files/file_command_names.h"
#include "rovo/core/files/file_commands.h"
#include "rovo/core/files/select_files_mode.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/core/translation/kana_translator.h"

namespace rovo {
namespace {}  // namespace

std::string TextFileName(const std::string& chosen) {
  // A name that already ends in .txt keeps the case the user typed.
  std::string extension = ExtensionOf(chosen);
  // toupper is undefined for negative values, which bytes above 0x7F can be as plain char, hence
  // the cast.
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // "book.abc" becomes "book.TXT", while "notes.Txt" compares equal and stays.
  return extension == ".TXT" ? chosen : ReplaceExtension(chosen, ".TXT");
}

namespace {

// The text file to write, or nothing when the user gave up.
std::optional<std::string> ChooseTextFile(const KanaExportParts& parts) {
  std::string initial = parts.untitled || parts.document_path.empty()
                            ? DocumentDataFolder(parts.document.options())
                            : parts.document_path;
  return ChooseFileToWrite(
      parts.messages,
      {kOverwriteQuestion, kOverwriteCaption, MessageIcon::kQuestion, MessageButtons::kYesNoCancel},
      parts.document.options().ConfirmOverwrite() == 1, [&]() -> std::optional<std::string> {
        if (!parts.chooser.SelectFiles(kSelectKanaExport, initial)) return std::nullopt;
        std::vector<std::string> chosen = parts.chooser.SelectedFiles();
        if (chosen.empty()) return std::nullopt;
        return TextFileName(chosen.front());
      });
}

}  // namespace

void ExportKanaCommand(const KanaExportParts& parts) {
  std::optional<std::string> path = ChooseTextFile(parts);
  if (!path) return;
  OptionStore& options = parts.document.options();
  std::array<int32_t, 12> record = options.KanaExportRecord();
  // Slots 0 and 1 are from_page and to_page, so a caret page of 4 in 20 pages offers the range 4
  // to 20, whatever was stored.
  record[0] = static_cast<int32_t>(parts.document.CaretPage());
  record[1] = static_cast<int32_t>(parts.document.PageCount());
  // With no dialog set, the command ends here without writing.
  if (parts.settings_dialog && parts.settings_dialog(record)) {
    WriteKanaFile(*path, parts.document, parts.messages);
  }
}

bool WriteKanaFile(const std::string& path, BrailleDocument& document, MessageHost& messages) {
  BusyScope busy(messages);
  KanaExportRecord record = KanaExportRecord::FromStored(document.options().KanaExportRecord());
  platform::SafeFileWriter writer;
  if (!writer.Open(path)) {
    ReportFileError(messages, path, writer.error());
    return false;
  }
  // A translator of its own: the window's carries state from what it drew.
  KanaTranslator translator(document.options());
  const LinesOf body(document.body());
  const LinesOf page_lines(document.page_lines());
  BookLines book{body, page_lines, document.Layout()};
  KanaTextOutcome outcome = WriteKanaText(
      book, record, translator, [&](std::string_view bytes) { return writer.Write(bytes); });
  // A failed write short-circuits the test, so Commit is never called on partial text.
  if (outcome == KanaTextOutcome::kWriteFailed || !writer.Commit()) {
    ReportFileError(messages, path, writer.error());
    return false;
  }
  return true;
}

}  // namespace rovo
