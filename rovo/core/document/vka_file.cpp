/*
 * Moves a document between memory and its VKA file. Loading reads the whole file and checks its
 * header before touching the document, then replaces catalog, layout settings and lines. Saving
 * streams the document into a writer, makes the optional backup during the commit, and clears the
 * change marks only once the commit has succeeded. The document's option store is shared by both:
 * a load writes the layout into it, a save reads the backup setting from it.
 */
#include "rovo/core/document/vka_file.h"

#include <cerrno>
#include <cstdio>
#include <new>

#include "platform/file_error.h"
#include "platform/process_paths.h"
#include "platform/safe_file.h"
#include "rovo/core/common/file_messages.h"
#include "rovo/core/document/vka_format.h"
#include "rovo/core/settings/program_paths.h"

namespace rovo {
namespace {

void ReportReason(MessageHost& messages, const std::string& path, const char* reason) {
  messages.ShowError(path + "\n\r" + reason);
}

void ApplyLayout(OptionStore& options, const VkaLayout& layout) {
  if (options.CellsPerLine() != static_cast<int>(layout.cells_per_line))
    options.SetCellsPerLine(static_cast<int>(layout.cells_per_line));
  if (options.LinesPerPage() != static_cast<int>(layout.lines_per_page))
    options.SetLinesPerPage(static_cast<int>(layout.lines_per_page));
}

// Appends, so the caller must first clear the lists it fills. The page size comes from the file's
// header, but whether page lines go apart comes from the document.
void FillLines(BrailleDocument& document, std::string_view body, unsigned lines_per_page) {
  SplitVkaLines(body, lines_per_page, document.Layout().page_line_processing, document.body(),
                document.page_lines());
}

}  // namespace

bool LoadDocument(const std::string& path, BrailleDocument& document, CatalogRecord& catalog,
                  MessageHost& messages) {
  BusyScope busy(messages);
  std::string bytes;
  platform::FileError error;
  if (!platform::ReadWholeFile(path, bytes, error)) {
    // Nothing was read: the document becomes an empty one, never lineless.
    document.InitEmpty();
    ReportReason(messages, path, kOpenFailureReason);
    return false;
  }
  return LoadDocumentFromBytes(path, bytes, document, catalog, messages);
}

bool ReadDocumentFile(const std::string& path, std::string& bytes, MessageHost& messages) {
  platform::FileError error;
  if (!platform::ReadWholeFile(path, bytes, error)) {
    ReportReason(messages, path, kOpenFailureReason);
    return false;
  }
  VkaLayout layout;
  // The layout is only a check here and is thrown away. After this refusal bytes already holds the
  // file's contents.
  if (!ParseVkaLayout(bytes, layout)) {
    ReportReason(messages, path, kNotVkaReason);
    return false;
  }
  return true;
}

bool LoadDocumentFromBytes(const std::string& path, std::string_view bytes,
                           BrailleDocument& document, CatalogRecord& catalog,
                           MessageHost& messages) {
  VkaLayout layout;
  // Nothing has changed yet, so a refusal keeps the old document, catalog and settings. Success
  // also guarantees at least 514 bytes, which the substr past the header relies on; at exactly 514
  // the body is empty.
  if (!ParseVkaLayout(bytes, layout)) {
    ReportReason(messages, path, kNotVkaReason);
    return false;
  }
  document.body().clear();
  if (document.Layout().page_line_processing) document.page_lines().clear();
  catalog = UnpackCatalog(bytes.substr(0, kCatalogBlockSize));
  ApplyLayout(document.options(), layout);
  document.AdoptLayout(static_cast<int>(layout.cells_per_line),
                       static_cast<int>(layout.lines_per_page));
  try {
    FillLines(document, bytes.substr(kVkaHeaderSize), layout.lines_per_page);
  } catch (const std::bad_alloc&) {
    // Lines split off before memory ran out stay, under the new catalog and layout; only a
    // document left with no lines is reset.
    if (document.LineCount() == 0) document.InitEmpty();
    ReportReason(messages, path, kOutOfMemoryReason);
    return false;
  }
  // Reached when the body has no LF, as in a header-only file.
  if (document.LineCount() == 0) document.InitEmpty();
  document.marks().present = true;
  return true;
}

bool BackupDocument(const std::string& path, MessageHost& messages) {
  std::string backup = ReplaceExtension(path, ".bak");
  platform::FileError error;
  if (platform::FileExists(backup) && !platform::RemoveFile(backup, error)) {
    ReportFileError(messages, backup, error);
    return false;
  }
  // A missing file is no failure, as there is nothing to keep. errno is read right after the
  // rename, before another call can change it.
  if (platform::FileExists(path) && std::rename(path.c_str(), backup.c_str()) != 0) {
    ReportFileError(messages, backup, platform::FileErrorFromErrno(errno));
    return false;
  }
  return true;
}

// The backup of a book rewritten in place is a copy: renaming the old file
// away would take the book's links, owner or place with it.
bool BackupDocumentByCopy(const std::string& path, MessageHost& messages) {
  const std::string backup = ReplaceExtension(path, ".bak");
  std::string bytes;
  // Starts as kNone so that the failure branch can tell the two sources apart: if no cause was set
  // by the read, the writer's error is the one to report.
  platform::FileError error{platform::kNone, 0};
  platform::SafeFileWriter writer;
  if (!platform::ReadWholeFile(path, bytes, error) || !writer.Open(backup) ||
      !writer.Write(bytes) || !writer.Commit()) {
    if (error.cause == platform::kNone) error = writer.error();
    ReportFileError(messages, backup, error);
    return false;
  }
  return true;
}

bool SaveDocument(const std::string& shown_path, BrailleDocument& document,
                  const CatalogRecord& catalog, MessageHost& messages) {
  BusyScope busy(messages);
  // A book reached through a symbolic link is saved into the file it points
  // to; replacing the link itself would leave that file untouched.
  const std::string path = platform::ResolvedPath(shown_path);
  platform::SafeFileWriter writer;
  bool ok = writer.Open(path);
  if (ok) {
    WriteVkaFile(document, catalog, [&](std::string_view piece) { writer.Write(piece); });
    // Settled before the commit, while the old file is still at path; a first save has nothing to
    // back up.
    bool backup = document.options().BackupOnSave() == 1 && platform::FileExists(path);
    // The callback returns nothing, so a failed backup shows its own message but leaves ok to Open
    // and Commit.
    ok = writer.Commit([&] {
      if (backup && writer.in_place()) {
        BackupDocumentByCopy(path, messages);
      } else if (backup) {
        BackupDocument(path, messages);
      }
    });
  }
  if (!ok) {
    // Names the path the caller gave, not the file a link resolved to.
    ReportFileError(messages, shown_path, writer.error());
    return false;
  }
  DocumentMarks& marks = document.marks();
  marks.modified = marks.width_changed = marks.height_changed = false;
  return true;
}

}  // namespace rovo
