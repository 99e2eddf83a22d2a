// Loading, saving and backing up the document's VKA file. Each routine
// reports its own failures through the message host and returns false.
#pragma once

#include <string>
#include <string_view>

#include "rovo/core/catalog/catalog_record.h"
#include "rovo/core/common/message_box.h"
#include "rovo/core/document/braille_document.h"

namespace rovo {

inline constexpr const char* kOpenFailureReason =
    "ファイルを開けません。他のアプリケーションがファイルを開いているかもしれません。";
inline constexpr const char* kOutOfMemoryReason = "メモリが足りなくなりました。";
inline constexpr const char* kNotVkaReason = "VKAファイル（点字データ）ではありません。";

// Replaces the document's lines, the catalog and the layout settings with the
// file's. A file whose header is short or whose layout is unusable is refused
// and the document is left as it was.
bool LoadDocument(const std::string& path, BrailleDocument& document, CatalogRecord& catalog,
                  MessageHost& messages);

// The bytes of path, or false after reporting why the file cannot be a
// document: unreadable, or not a VKA book. Nothing else changes.
bool ReadDocumentFile(const std::string& path, std::string& bytes, MessageHost& messages);

// The same for bytes already read from path.
bool LoadDocumentFromBytes(const std::string& path, std::string_view bytes,
                           BrailleDocument& document, CatalogRecord& catalog,
                           MessageHost& messages);

// Writes the whole document to a new file beside path and puts it in place
// only when complete (after the backup rename when that setting is on). A
// failure leaves the previous file (or its backup) whole and the document
// marked modified.
bool SaveDocument(const std::string& path, BrailleDocument& document, const CatalogRecord& catalog,
                  MessageHost& messages);

// Renames the file to its ".bak" name, deleting an older backup first.
bool BackupDocument(const std::string& path, MessageHost& messages);

// The document's lines as a VKA file writes them, in order, to fn(line).
template <typename Fn>
void ForEachSavedLine(const BrailleDocument& document, Fn&& fn);

// The whole file that saving the document writes, in pieces, to write(piece).
template <typename Write>
void WriteVkaFile(const BrailleDocument& document, const CatalogRecord& catalog, Write&& write);

}  // namespace rovo

#include "rovo/core/document/vka_file_lines.h"
