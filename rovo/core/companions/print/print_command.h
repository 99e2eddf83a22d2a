// The print command: the document is saved as a print copy, and the braille
// printing program is started on it with the copy's lines per page
// (protocols/print_handover.h). The copy lives in the user's cache folder (the
// program folder is not writable on an installed system), and the printing
// program deletes it when it is done.
#pragma once

#include <string>

namespace rovo {

class BrailleDocument;
class MessageHost;
struct CatalogRecord;

inline constexpr const char* kPrintCaption = "点字プリンタ印刷";
inline constexpr const char* kPrintCopyFailed = "印刷用一時ファイルが作成できませんでした。";

// 57607, with the copy at PrintCopyPath. False when nothing was handed to the printing program (the
// user was told why, and no copy is left behind).
bool PrintDocument(const std::string& copy_path, BrailleDocument& document,
                   const CatalogRecord& catalog, MessageHost& messages);

}  // namespace rovo
