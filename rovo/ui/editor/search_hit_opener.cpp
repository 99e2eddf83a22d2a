/*
 * Puts two handlers on the frame for as long as this object lives. One only brings the window to
 * the front. The other reads the hit from the buffer folder, opens its book and centres its line,
 * then raises the window too, unless QuerySave refuses.
 */
#include "rovo/ui/editor/search_hit_opener.h"

#include <optional>

#include "protocols/dictionary.h"
#include "rovo/core/files/file_commands.h"
#include "rovo/core/services/buffer_files.h"
#include "rovo/core/window/window_messages.h"
#include "rovo/ui/editor/editor_frame.h"

namespace rovo::ui {

SearchHitOpener::SearchHitOpener(EditorFrame& frame, FileCommands& files)
    : frame_(frame), files_(files) {
  frame.SetMessageHandler(protocols::dictionary::kRaiseEditor,
                          [this](const platform::WindowMessage&) { frame_.BringToTop(); });
  frame.SetMessageHandler(protocols::dictionary::kHitWaiting,
                          [this](const platform::WindowMessage&) { OpenSearchHit(); });
}

SearchHitOpener::~SearchHitOpener() {
  // Both handlers capture this, so they must leave the frame before the object is gone.
  frame_.SetMessageHandler(protocols::dictionary::kRaiseEditor, nullptr);
  frame_.SetMessageHandler(protocols::dictionary::kHitWaiting, nullptr);
}

void SearchHitOpener::OpenSearchHit() {
  const std::optional<dictionary::SearchHit> hit = ReadSearchHit(BufferFolder());
  if (hit && hit->page != 0) {
    if (!files_.QuerySave()) return;
    // A page the book does not have leaves the window as it is; a missing
    // or refused file is reported by the open itself.
    const std::optional<size_t> pages = PagesInBook(hit->path);
    // In a book of 10 pages, a hit at page 10 is opened and one at page 11 only raises the window.
    if (!pages || static_cast<size_t>(hit->page) <= *pages) {
      if (!files_.Untitled()) files_.RememberFileState();
      if (files_.OpenHere(hit->path)) frame_.screen().CentreOnLine(hit->page, hit->line);
    }
  }
  frame_.BringToTop();
}

}  // namespace rovo::ui
