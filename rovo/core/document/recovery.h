// Recovery copies: when the session ends under the editor (logout, shutdown,
// SIGTERM or SIGHUP) a modified book is written to a file of the user's own
// state folder, never over the book, and the next time that book is opened
// the user is offered its unsaved changes.
#pragma once

#include <optional>
#include <string>

#include "rovo/core/catalog/catalog_record.h"
#include "rovo/core/common/message_box.h"
#include "rovo/core/document/braille_document.h"

namespace rovo {

inline constexpr const char* kRecoveryQuestion =
    "このファイルには、前回保存されないまま終了したときの変更が残っています。\n"
    "その変更を復元しますか?";

inline constexpr const char* kUntitledRecoveryQuestion =
    "前回、名前を付けないまま保存されずに終了した文書が残っています。\n"
    "その文書を復元しますか?";

// $XDG_STATE_HOME/rovo/recovery/ (or ~/.local/state/rovo/recovery/), mode 0700.
std::string RecoveryFolder();
// The recovery copy of the book at `book_path` (an untitled book gets one of
// its own process).
std::string RecoveryPathFor(const std::string& book_path);

// The bytes of the document as its recovery copy holds them (a VKA file).
std::string RecoveryBytes(const BrailleDocument& document, const CatalogRecord& catalog);
// Puts the bytes in place of the copy at once or not at all; it touches no
// document, so it may run on a thread of its own. False when it cannot.
bool WriteRecoveryBytes(const std::string& copy_path, const std::string& bytes);

// Writes the document to its recovery copy; false when it cannot.
bool WriteRecovery(const std::string& book_path, const BrailleDocument& document,
                   const CatalogRecord& catalog);

// At an end of the session without the save question: a modified document
// is written to its recovery copy. False when it had to be and could not.
bool KeepUnsavedWork(const std::string& book_path, const BrailleDocument& document,
                     const CatalogRecord& catalog);

// After the book at `book_path` was loaded, by every way of opening a book:
// when a recovery copy of it exists, asks whether to restore it; Yes puts its lines, catalog and
// shape into the document, marked modified. The copy is removed either way. True when it was
// restored.
bool OfferRecovery(const std::string& book_path, BrailleDocument& document, CatalogRecord& catalog,
                   MessageHost& messages);

// When an untitled window starts: the newest recovery copy an untitled book
// left (its editor gone) is offered as a book's own copy is; Yes puts it into
// this window's document, marked modified. The copy is removed when it is
// restored or declined. True when it was restored.
bool OfferUntitledRecovery(BrailleDocument& document, CatalogRecord& catalog,
                           MessageHost& messages);

}  // namespace rovo
