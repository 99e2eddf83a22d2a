// The print command: the document is written as a print copy, and the
// braille printing program is started on it with the copy's lines per page
// (protocols/print_handover.h). The copy lives in the user's cache folder (the
// program folder is not writable on an installed system); its name is taken
// exclusively (another editor printing in the same second gets the next one,
// "-2" before the extension), and it is held by a lock the printing program
// inherits: that program deletes it when it ends, and a copy nobody holds any
// more (its program was killed) is removed at the next print. The copy is not
// a save: the document keeps its modified mark.
#pragma once

#include <string>

namespace rovo {

class BrailleDocument;
class MessageHost;
struct CatalogRecord;

inline constexpr const char* kPrintCaption = "点字プリンタ印刷";
inline constexpr const char* kPrintCopyFailed = "印刷用一時ファイルが作成できませんでした。";

// 57607, with the copy at PrintCopyPath (or the next free name). False when nothing was handed to
// the printing program (the user was told why, and no copy is left behind).
bool PrintDocument(const std::string& copy_path, BrailleDocument& document,
                   const CatalogRecord& catalog, MessageHost& messages);

}  // namespace rovo
