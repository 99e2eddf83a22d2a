#include "rovo/ui/book/book_commands.h"

#include "rovo/core/export/kana_export_command.h"
#include "rovo/core/files/file_commands.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/ui/dialogs/catalog_dialogs.h"
#include "rovo/ui/dialogs/page_file_dialog.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/files/file_choosers.h"
#include "rovo/ui/help_opener.h"
#include "rovo/ui/qt_message_host.h"

namespace rovo::ui {
namespace {

void OpenHelp(const char* page) {
  OpenHelpPage(page);
}

}  // namespace

FrameBookCommands::FrameBookCommands(EditorFrame& frame, FileCommands& files)
    : frame_(frame),
      files_(files),
      messages_(std::make_unique<QtMessageHost>(&frame)),
      own_chooser_(std::make_unique<QtFileChooser>(&frame, frame.options())),
      chooser_(own_chooser_.get()) {
  frame.SetCommandHandler(screen::kMenuFileInsert, [this] { InsertFile(); });
  frame.SetCommandHandler(screen::kMenuFileWriteOut, [this] { WriteOut(); });
  frame.SetCommandHandler(screen::kMenuFileExportKana, [this] { ExportKana(); });
  frame.SetCommandHandler(screen::kMenuFileCatalog, [this] { EditCatalog(); });
}

// Defined here because the header only forward-declares QtMessageHost, and its unique_ptr needs
// the complete type to delete it.
FrameBookCommands::~FrameBookCommands() = default;

commands::PageFileParts FrameBookCommands::Parts(int dialog_id) {
  // Works on a copy, so a dialog set by SetRangeDialog survives the move below and serves later
  // calls too. The fallback casts dialog_id to the dialog's kind, so callers must pass a
  // PageFileDialog::Kind value.
  commands::PageFileDialog dialog = range_dialog_;
  if (!dialog) {
    dialog = [this, dialog_id](const commands::PageFileRequest& request) {
      return AskPageFileRange(static_cast<PageFileDialog::Kind>(dialog_id), request, *messages_,
                              &frame_, OpenHelp);
    };
  }
  return {
      frame_.document(), frame_.catalog(),   *messages_,        *chooser_,
      std::move(dialog), frame_.file_path(), files_.Untitled(), frame_.windowTitle().toStdString()};
}

void FrameBookCommands::InsertFile() {
  if (!commands::InsertFileCommand(Parts(PageFileDialog::kInsert))) return;
  frame_.commands().ShowChangedBook();
}

void FrameBookCommands::WriteOut() {
  commands::WriteOutCommand(Parts(PageFileDialog::kWriteOut));
}

void FrameBookCommands::ExportKana() {
  std::function<bool(std::array<int32_t, 12>&)> dialog = kana_dialog_;
  if (!dialog) {
    dialog = [this](std::array<int32_t, 12>& record) {
      // A result of 1 is the accepted dialog; other results count as a cancel.
      return frame_.options().ShowKanaExportDialog(record) == 1;
    };
  }
  ExportKanaCommand({frame_.document(), *messages_, *chooser_, std::move(dialog),
                     frame_.file_path(), files_.Untitled()});
}

void FrameBookCommands::EditCatalog() {
  if (!RunCatalogCommand(frame_.catalog(), *messages_, OpenHelp, &frame_)) return;
  // The modified mark is set before the title is refreshed, so that the title is built from the
  // new state.
  frame_.document().marks().modified = true;
  frame_.commands().UpdateTitle();
}

}  // namespace rovo::ui
