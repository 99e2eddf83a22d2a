/*
 * Keeps each undo entry under one number in two sections, cells in one and type in the other, with
 * the depth as Count in the cell section. A push writes at Count and then raises it; a pop reads
 * at Count - 1 and only lowers it, so old text stays until overwritten.
 */
#include "rovo/core/services/undo_buffer.h"

#include "platform/codec.h"
#include "rovo/core/services/quoted.h"

namespace rovo {
namespace {

const std::string& CellSection() {
  static const std::string name = platform::Utf8ToSjis("削除文字列");
  return name;
}
const std::string& TypeSection() {
  static const std::string name = platform::Utf8ToSjis("削除タイプ");
  return name;
}
constexpr const char* kCount = "Count";

}  // namespace

void UndoBuffer::PushUndo(std::string_view cells, std::string_view type) {
  platform::ProfileFile::Batch batch(file_);
  int n = Count();
  std::string key = std::to_string(n);
  file_.WriteString(CellSection(), key, Quoted(cells));
  file_.WriteString(TypeSection(), key, type);
  file_.WriteInt(CellSection(), kCount, n + 1);
}

std::optional<UndoEntry> UndoBuffer::PopUndo() {
  platform::ProfileFile::Batch batch(file_);
  int n = Count();
  // Also stops on a negative count read from the file.
  if (n <= 0) return std::nullopt;
  std::string key = std::to_string(n - 1);
  UndoEntry entry{file_.ReadString(CellSection(), key), file_.ReadString(TypeSection(), key)};
  file_.WriteInt(CellSection(), kCount, n - 1);
  return entry;
}

int UndoBuffer::Count() {
  return file_.ReadInt(CellSection(), kCount);
}

}  // namespace rovo
