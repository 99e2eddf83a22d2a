#include "rovo/core/companions/print/print_command.h"

#include <cerrno>
#include <cstdio>

#include "platform/file_error.h"
#include "platform/held_file.h"
#include "platform/safe_file.h"
#include "protocols/print_handover.h"
#include "rovo/core/common/message_box.h"
#include "rovo/core/companions/companion_start.h"
#include "rovo/core/document/vka_file.h"
#include "rovo/core/document/vka_format.h"
#include "rovo/core/files/file_command_names.h"
#include "rovo/core/settings/program_paths.h"

namespace rovo {

using protocols::print_handover::kCopyPrefix;
using protocols::print_handover::kEditorArgument;
using protocols::print_handover::kPrintProgram;

namespace {

// The header of the saved copy, read back as the printing program will see it.
std::optional<VkaLayout> ReadCopyLayout(const std::string& path, platform::FileError& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = platform::FileErrorFromErrno(errno);
    return std::nullopt;
  }
  std::string header(kVkaHeaderSize, '\0');
  const size_t read = std::fread(header.data(), 1, header.size(), file);
  // Asked before fclose, because the stream may not be used after it.
  const bool failed = std::ferror(file);
  std::fclose(file);
  // A short file leaves zero bytes at the end of the buffer; cutting it to what was read keeps
  // them from being parsed as header data.
  header.resize(read);
  VkaLayout layout{};
  if (failed) {
    error = platform::FileErrorFromErrno(EIO);
    return std::nullopt;
  }
  if (!ParseVkaLayout(header, layout)) {
    error = {platform::kEndOfFile, 0};
    return std::nullopt;
  }
  return layout;
}

}  // namespace

bool PrintDocument(const std::string& wanted_path, BrailleDocument& document,
                   const CatalogRecord& catalog, MessageHost& messages) {
  const std::string folder = FolderWithSeparator(wanted_path);
  const std::string name = wanted_path.substr(folder.size());
  const size_t dot = name.rfind('.');
  const std::string stem = name.substr(0, dot),
                    extension = dot == std::string::npos ? "" : name.substr(dot);
  // Copies whose printing program is gone (killed, say) go first.
  platform::RemoveUnheldFiles(folder, kCopyPrefix);
  // Two editors printing in the same second get two copies: the name is
  // taken exclusively, and held until the printing program ends.
  std::optional<platform::HeldFile> copy = platform::HeldFile::Create(folder, stem, extension);
  bool written = copy.has_value();
  if (copy)
    WriteVkaFile(document, catalog,
                 [&](std::string_view piece) { written = copy->Write(piece) && written; });
  if (!written) {
    if (copy) platform::RemoveFile(copy->path());
    messages.Show({kPrintCopyFailed, kApplicationName, MessageIcon::kWarning});
    return false;
  }
  const std::string& copy_path = copy->path();
  platform::FileError error;
  const std::optional<VkaLayout> layout = ReadCopyLayout(copy_path, error);
  if (!layout) {
    messages.Show(
        {platform::FileErrorMessage(copy_path, error), kApplicationName, MessageIcon::kError});
    platform::RemoveFile(copy_path);
    return false;
  }
  if (!StartCompanion(kPrintProgram, CompanionProgram(kPrintProgram),
                      {kEditorArgument, copy_path, std::to_string(layout->lines_per_page)},
                      messages, kPrintCaption)) {
    // The program is what could not start; the copy is there.
    platform::RemoveFile(copy_path);
    return false;
  }
  return true;
}

}  // namespace rovo
