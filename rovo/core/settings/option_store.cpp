/*
 * Forwards calls to the settings library, turning C++ strings, arrays and structs into the raw
 * buffers its functions take. An ordinal picks the setting, and reading and writing the same
 * setting use two different ordinals, such as 87 to read the window rectangle and 88 to write it.
 * No call passes a handle, so two OptionStore objects in one process talk to the same library.
 */
#include "rovo/core/settings/option_store.h"

#include <cstring>

#include "selvane.h"

namespace rovo {
namespace {

// T and N fix the byte count asked for: four int32_t make 16 bytes, 280 uint8_t make 280. They
// must agree with the array type that the matching setter writes.
template <typename T, size_t N>
std::array<T, N> GetBlock(int ordinal) {
  // Zeroed first, so bytes the library leaves alone read as 0.
  std::array<T, N> block{};
  SelvaneGetBlock(ordinal, block.data(), static_cast<int32_t>(sizeof block));
  return block;
}

template <typename T, size_t N>
void SetBlock(int ordinal, const std::array<T, N>& block) {
  SelvaneSetBlock(ordinal, block.data(), static_cast<int32_t>(sizeof block));
}

}  // namespace

void OptionStore::Initialise(const std::string& program_path) {
  SelvaneInitialize(program_path.c_str());
}

void OptionStore::Terminate() {
  SelvaneTerminate();
}

int OptionStore::Get(int ordinal) const {
  return SelvaneGetInt(ordinal);
}

void OptionStore::Set(int ordinal, int value) {
  SelvaneSetInt(ordinal, value);
}

std::string OptionStore::GetText(int ordinal) const {
  // The call takes no size, so the buffer must have the library's own path length. Zeroing it
  // gives an empty string if nothing is written.
  char buffer[SELVANE_PATH_BUFFER] = {};
  SelvaneGetText(ordinal, buffer);
  return buffer;
}

void OptionStore::SetText(int ordinal, const std::string& text) {
  SelvaneSetText(ordinal, text.c_str());
}

std::array<std::string, 5> OptionStore::StatusTexts() const {
  // Index 0 holds ordinal 21 and index 4 holds 18. The order is not numeric, so sorting the calls
  // would swap the texts.
  return {GetText(21), GetText(20), GetText(19), GetText(17), GetText(18)};
}

void OptionStore::AddRecentFile(const std::string& path) {
  SelvaneAddRecentFile(path.c_str());
}

std::string OptionStore::RecentFile(int index) const {
  char buffer[SELVANE_PATH_BUFFER] = {};
  SelvaneGetRecentFile(buffer, index);
  return buffer;
}

std::string OptionStore::ShortTextFileOf(const std::string& document_path) const {
  char buffer[SELVANE_PATH_BUFFER] = {};
  SelvaneGetPathText(33, document_path.c_str(), buffer);
  return buffer;
}

void OptionStore::SetShortTextFileOf(const std::string& document_path, const std::string& file) {
  SelvaneSetPathText(34, document_path.c_str(), file.c_str());
}

std::string OptionStore::FileComment(const std::string& path) const {
  char buffer[SELVANE_PATH_BUFFER] = {};
  SelvaneGetPathText(31, path.c_str(), buffer);
  return buffer;
}

void OptionStore::SetFileComment(const std::string& path, const std::string& comment) {
  SelvaneSetPathText(32, path.c_str(), comment.c_str());
}

bool OptionStore::Position(const std::string& document_path, DocumentPosition& position) const {
  int32_t record[3];
  bool found = SelvaneGetPosition(document_path.c_str(), record) == 1;
  // Runs whatever the result, so a caller cannot keep its own defaults in position across a failed
  // lookup. The record order is top line, column, row, as in SetPosition.
  position = {record[0], record[1], record[2]};
  return found;
}

void OptionStore::SetPosition(const std::string& document_path, const DocumentPosition& position) {
  const int32_t record[3] = {position.top_line, position.caret_column, position.caret_row};
  SelvaneSetPosition(document_path.c_str(), record);
}

std::array<uint8_t, 8> OptionStore::SixKeyTable() const {
  return GetBlock<uint8_t, 8>(91);
}

void OptionStore::SetSixKeyTable(const std::array<uint8_t, 8>& table) {
  SetBlock(92, table);
}

Rect OptionStore::WindowRect() const {
  // The four numbers travel as left, top, right, bottom; SetWindowRect must keep the same order.
  auto r = GetBlock<int32_t, 4>(87);
  return {r[0], r[1], r[2], r[3]};
}

void OptionStore::SetWindowRect(const Rect& rect) {
  SetBlock(88, std::array<int32_t, 4>{rect.left, rect.top, rect.right, rect.bottom});
}

std::array<int32_t, 12> OptionStore::KanaExportRecord() const {
  return GetBlock<int32_t, 12>(99);
}

void OptionStore::SetKanaExportRecord(const std::array<int32_t, 12>& record) {
  SetBlock(100, record);
}

std::array<int32_t, 4> OptionStore::PindorFormPos() const {
  return GetBlock<int32_t, 4>(15);
}

void OptionStore::SetPindorFormPos(const std::array<int32_t, 4>& pos) {
  SetBlock(16, pos);
}

std::array<uint8_t, 20> OptionStore::PindorColumnWidths() const {
  return GetBlock<uint8_t, 20>(7);
}

void OptionStore::SetPindorColumnWidths(const std::array<uint8_t, 20>& widths) {
  SetBlock(8, widths);
}

std::array<uint8_t, 280> OptionStore::PindorFontRecord() const {
  return GetBlock<uint8_t, 280>(13);
}

void OptionStore::SetPindorFontRecord(const std::array<uint8_t, 280>& record) {
  SetBlock(14, record);
}

int OptionStore::ShowSettingsPage(int page) {
  return SelvaneShowSettingsPage(page);
}

int OptionStore::ShowKanaExportDialog(std::array<int32_t, 12>& record) {
  // The dialog gets the caller's own array, so what it writes there is seen on return. Storing the
  // record is a separate call to SetKanaExportRecord.
  return SelvaneShowKanaExportDialog(record.data());
}

}  // namespace rovo
