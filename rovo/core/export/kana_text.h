// The kana export's text: a page range of a book's lines translated line by
// line into Shift-JIS, numbered and shaped as the kana export record asks.
// The editor's command and the command-line converter both write through
// here, so both give the same bytes.
#pragma once

#include <cstddef>
#include <string_view>

#include "rovo/core/document/document_layout.h"
#include "rovo/core/document/line_source.h"
#include "rovo/core/export/byte_sink.h"
#include "rovo/core/export/kana_export_record.h"

namespace rovo {

class KanaTranslator;

// A book's lines as the editor keeps them: with page-line processing on, the
// page lines in a list of their own.
struct BookLines {
  const LineSource& body;
  const LineSource& page_lines;
  DocumentLayout layout;

  size_t PageCount() const;
};

enum class KanaTextOutcome { kWritten, kOutsideBook, kWriteFailed };

// The pages from_page..to_page of the record (the whole book when all_pages
// is set). A range starting beyond the book, or at a page whose page line is
// missing, writes nothing. The translator starts from its initial state.
KanaTextOutcome WriteKanaText(const BookLines& book, const KanaExportRecord& record,
                              KanaTranslator& translator, const ByteSink& sink);

}  // namespace rovo
