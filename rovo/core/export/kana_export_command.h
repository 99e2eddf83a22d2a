// The kana export command of the editor: choose the text file, let the kana
// export settings dialog edit the stored record, and write the file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "rovo/core/common/message_box.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/files/file_commands_host.h"

namespace rovo {

inline constexpr const char* kOverwriteCaption = "上書きの確認";

struct KanaExportParts {
  BrailleDocument& document;
  MessageHost& messages;
  FileChooser& chooser;
  // The kana export settings dialog on the record; true when confirmed, and
  // it then has stored the user's choices.
  std::function<bool(std::array<int32_t, 12>&)> settings_dialog;
  // The document's path, and whether it is a new one not yet changed.
  std::string document_path;
  bool untitled = false;
};

void ExportKanaCommand(const KanaExportParts& parts);

// The chosen name with the extension ".TXT" in place of any other; one that
// is already .txt in any letter case stays as typed.
std::string TextFileName(const std::string& chosen);

// Writes the stored record's pages of the document to path, through a new
// file that replaces the old one only when complete; a failure is reported
// and leaves any old file as it was.
bool WriteKanaFile(const std::string& path, BrailleDocument& document, MessageHost& messages);

}  // namespace rovo
