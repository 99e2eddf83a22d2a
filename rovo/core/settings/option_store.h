// OptionStore: the editor's facade over the settings library. It keeps no
// value of its own: every getter asks the store at the moment of use and
// every setter writes through at once, so all editor processes agree.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rovo {

class BrailleDocument;

struct DocumentPosition {
  int32_t top_line = 0;
  int32_t caret_column = 0;
  int32_t caret_row = 0;
};

struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class OptionStore {
 public:
  void Initialise(const std::string& program_path);
  void Terminate();

  // The document of the owning window; kept, never read.
  void SetDocument(BrailleDocument* document) { document_ = document; }

  // Settings, one getter and setter each.
  int ScreenRows() const { return Get(4); }
  void SetScreenRows(int v) { Set(3, v); }
  int CellSpacing() const { return Get(6); }
  void SetCellSpacing(int v) { Set(5, v); }
  int ResumeMode() const { return Get(36); }
  void SetResumeMode(int v) { Set(35, v); }
  int SpeechDevice() const { return Get(38); }
  void SetSpeechDevice(int v) { Set(37, v); }
  int SentenceHeadColumn() const { return Get(40); }
  void SetSentenceHeadColumn(int v) { Set(39, v); }
  int TitleColumn() const { return Get(42); }
  void SetTitleColumn(int v) { Set(41, v); }
  int ShortTextFileType() const { return Get(44); }
  void SetShortTextFileType(int v) { Set(43, v); }
  int ReadOnlyMode() const { return Get(48); }
  void SetReadOnlyMode(int v) { Set(47, v); }
  int BackupOnSave() const { return Get(50); }
  void SetBackupOnSave(int v) { Set(49, v); }
  int ConfirmOverwrite() const { return Get(52); }
  void SetConfirmOverwrite(int v) { Set(51, v); }
  int LinesPerPage() const { return Get(54); }
  void SetLinesPerPage(int v) { Set(53, v); }
  int CellsPerLine() const { return Get(56); }
  void SetCellsPerLine(int v) { Set(55, v); }
  int DataCheckLevel() const { return Get(58); }
  void SetDataCheckLevel(int v) { Set(57, v); }
  int SpaceAfterPeriod() const { return Get(60); }
  void SetSpaceAfterPeriod(int v) { Set(59, v); }
  int BrailleGlyphStyle() const { return Get(62); }
  void SetBrailleGlyphStyle(int v) { Set(61, v); }
  int CaretBlinking() const { return Get(66); }
  void SetCaretBlinking(int v) { Set(65, v); }
  int GuideLine() const { return Get(68); }
  void SetGuideLine(int v) { Set(67, v); }
  int BlankCellDisplay() const { return Get(70); }
  void SetBlankCellDisplay(int v) { Set(69, v); }
  int LineNumbers() const { return Get(72); }
  void SetLineNumbers(int v) { Set(71, v); }
  int PageLineProcessing() const { return Get(74); }
  void SetPageLineProcessing(int v) { Set(73, v); }
  int ConcaveDisplay() const { return Get(76); }
  void SetConcaveDisplay(int v) { Set(75, v); }
  int DakutenDisplay() const { return Get(78); }
  void SetDakutenDisplay(int v) { Set(77, v); }
  int DisplayFormat() const { return Get(80); }
  void SetDisplayFormat(int v) { Set(79, v); }
  int SixDotKeyLayout() const { return Get(82); }
  void SetSixDotKeyLayout(int v) { Set(81, v); }
  int FollowLevel() const { return Get(84); }
  void SetFollowLevel(int v) { Set(83, v); }
  int KeyInputMethod() const { return Get(86); }
  void SetKeyInputMethod(int v) { Set(85, v); }

  int ColourScheme() const { return Get(102); }
  void SetColourScheme(int v) { Set(101, v); }
  int InsertAllPages() const { return Get(98); }
  void SetInsertAllPages(int v) { Set(97, v); }
  int WriteOutAllPages() const { return Get(96); }
  void SetWriteOutAllPages(int v) { Set(95, v); }
  int DeleteAllPages() const { return Get(94); }
  void SetDeleteAllPages(int v) { Set(93, v); }
  // Speech settings of our own: spoken position reports (0 off), the
  // talker's speed (1..9, 0 is the usual 5), how the caret cell is read
  // (0 kana, 1 dot numbers, 2 kana then dots).
  int PositionReports() const { return Get(118); }
  void SetPositionReports(int v) { Set(117, v); }
  int TalkerSpeed() const { return Get(120) == 0 ? 5 : Get(120); }
  void SetTalkerSpeed(int v) { Set(119, v); }
  int CaretReading() const { return Get(122); }
  void SetCaretReading(int v) { Set(121, v); }
  // The edit history's bound: steps and megabytes (0, as a store made
  // before them holds, is the default).
  int UndoSteps() const { return Get(124) > 0 ? Get(124) : 1000; }
  void SetUndoSteps(int v) { Set(123, v); }
  int UndoMegabytes() const { return Get(126) > 0 ? Get(126) : 64; }
  void SetUndoMegabytes(int v) { Set(125, v); }
  int ListLength() const { return Get(28); }
  int EntryWidth() const { return Get(27); }

  // Texts and paths; an empty string means "not set".
  std::string LastDocumentPath() const { return GetText(105); }
  void SetLastDocumentPath(const std::string& path) { SetText(106, path); }
  std::string DataFolder() const { return GetText(103); }
  void SetDataFolder(const std::string& folder) { SetText(104, folder); }
  std::string DictionaryFolder() const { return GetText(89); }
  void SetDictionaryFolder(const std::string& folder) { SetText(90, folder); }
  // The command-line speaker of speech device 2: a program and its arguments.
  std::string SpeakerCommand() const { return GetText(113); }
  void SetSpeakerCommand(const std::string& command) { SetText(114, command); }
  // Empty: the help installed beside the program (HelpFolder()).
  std::string ChosenHelpFolder() const { return GetText(115); }
  void SetChosenHelpFolder(const std::string& folder) { SetText(116, folder); }
  std::string DroppedFileExtension() const { return GetText(26); }
  std::string DialogFileName() const { return GetText(24); }
  // The five status texts in title order (21, 20, 19, 17, 18).
  std::array<std::string, 5> StatusTexts() const;

  void AddRecentFile(const std::string& path);
  std::string RecentFile(int index) const;

  std::string ShortTextFileOf(const std::string& document_path) const;
  void SetShortTextFileOf(const std::string& document_path, const std::string& file);
  std::string FileComment(const std::string& path) const;
  void SetFileComment(const std::string& path, const std::string& comment);
  // False (and zeros) when the document has no remembered position.
  bool Position(const std::string& document_path, DocumentPosition& position) const;
  void SetPosition(const std::string& document_path, const DocumentPosition& position);

  std::array<uint8_t, 8> SixKeyTable() const;
  void SetSixKeyTable(const std::array<uint8_t, 8>& table);
  Rect WindowRect() const;
  void SetWindowRect(const Rect& rect);
  std::array<int32_t, 12> KanaExportRecord() const;
  void SetKanaExportRecord(const std::array<int32_t, 12>& record);

  // The file-select dialog's layout, exchanged as raw blocks.
  std::array<int32_t, 4> PindorFormPos() const;
  void SetPindorFormPos(const std::array<int32_t, 4>& pos);
  int PindorTreeViewWidth() const { return Get(12); }
  void SetPindorTreeViewWidth(int v) { Set(11, v); }
  int PindorViewStyle() const { return Get(9); }
  void SetPindorViewStyle(int v) { Set(10, v); }
  std::array<uint8_t, 20> PindorColumnWidths() const;
  void SetPindorColumnWidths(const std::array<uint8_t, 20>& widths);
  std::array<uint8_t, 280> PindorFontRecord() const;
  void SetPindorFontRecord(const std::array<uint8_t, 280>& record);

  // 1 when the user confirmed the page.
  int ShowSettingsPage(int page);
  int ShowKanaExportDialog(std::array<int32_t, 12>& record);

 private:
  int Get(int ordinal) const;
  void Set(int ordinal, int value);
  std::string GetText(int ordinal) const;
  void SetText(int ordinal, const std::string& text);

  BrailleDocument* document_ = nullptr;
};

}  // namespace rovo
