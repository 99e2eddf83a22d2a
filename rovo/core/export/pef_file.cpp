/*
 * Loads a PEF file in three steps, each of which can end the work with a message box: a read with
 * a size limit, ReadPef, and the packing into VKA bytes. vka is assigned only after the first two
 * succeed, so a failure leaves the caller's string alone.
 */
#include "rovo/core/export/pef_file.h"

#include "platform/safe_file.h"
#include "rovo/core/common/file_messages.h"
#include "rovo/core/export/pef.h"
#include "rovo/core/export/vka_book.h"

namespace rovo {

bool ReadPefAsVka(const std::string& path, std::string& vka, MessageHost& messages) {
  std::string bytes;
  platform::FileError error;
  bool too_large = false;
  auto refuse = [&](const std::string& why) {
    messages.Show({"PEFファイルを読み込めません。\n" + path + "\n" + why, kApplicationName,
                   MessageIcon::kError, MessageButtons::kOk});
    return false;
  };
  if (!platform::ReadFileAtMost(path, kMostPefBytes, bytes, error, too_large)) {
    if (too_large) {
      return refuse("ファイルが大きすぎます（" + std::to_string(kMostPefBytes >> 20) + "MB まで）");
    }
    ReportFileError(messages, path, error);
    return false;
  }
  PefBook book;
  BrfFault fault;
  // The empty PefReading means the volume's own columns and rows, without wrapping.
  if (!ReadPef(bytes, {}, book, fault)) return refuse(FaultPlaceText(fault));
  vka = BuildVkaFile(PackCatalog(book.catalog), book.lines, book.layout);
  return true;
}

}  // namespace rovo
