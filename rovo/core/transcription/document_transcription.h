// Print to braille inside the editor: a text file as the lines of the
// window's new book, and text from the clipboard put in at the caret. Both
// go through TranscribeText; a failure is said through the message host and
// leaves the book as it was.
#pragma once

#include <string>
#include <vector>

#include "platform/morphemes.h"
#include "rovo/core/common/message_box.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/transcription/text_transcription.h"

namespace rovo::transcription {

inline constexpr const char* kTranscriptionCaption = "テキストの点訳取り込み";
inline constexpr const char* kUnreadableTextReason = "テキストファイルを読めません。";
inline constexpr const char* kCancelledText = "点訳を中止しました。本は変わっていません。";
inline constexpr const char* kPageLinePasteText =
    "頁行には貼り付けられません。本文の行で貼り付けてください。";

// Replaces the document's lines with the braille of the text file, in the
// document's layout, caret at the start. False when the file cannot be
// read, is in no known encoding, or the transcription was cancelled.
bool TranscribeFileInto(const std::string& path, BrailleDocument& document,
                        platform::MorphemeSource& source, MessageHost& messages,
                        const Progress& progress, std::vector<Doubt>& doubts);

// The braille of text put in at the caret: a short phrase that fits goes
// into the caret's line as it is (without the paragraph blanks), anything
// longer as its own lines, the caret's line parted at the caret around
// them. False (nothing changed) for empty text or a caret on a page line.
bool PasteTextAsBraille(std::string text, BrailleDocument& document,
                        platform::MorphemeSource& source, MessageHost& messages,
                        std::vector<Doubt>& doubts);

// "点訳で確かめる語: 3 (最初は 2ページ 4行「ロボ」)" for the info band; empty
// when there is nothing to look at.
std::string DoubtSummary(const std::vector<Doubt>& doubts, const DocumentLayout& layout);

}  // namespace rovo::transcription
