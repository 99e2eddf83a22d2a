/*
 * Joins one short-text store to a registration and a recall window and to the editor they belong
 * to. Both windows show the same store, so after New, Open or a load from the document hooks both
 * are refreshed. Menu ids arrive in RunMenuCommand, recalled cells leave through
 * InsertIntoDocument, and recall by key runs through a lookup planted in the frame's commands.
 */
#include "rovo/ui/shorttext/short_text_windows.h"

#include "platform/process_paths.h"
#include "rovo/core/commands/buffer_commands.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/services/buffer_files.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/files/file_choosers.h"
#include "rovo/ui/shorttext/short_text_window.h"

namespace rovo::ui {

// messages_ is handed to store_ here, so it must stay declared before it in the class.
ShortTextWindows::ShortTextWindows(EditorFrame& frame)
    : frame_(frame), messages_(&frame), store_(frame.options(), messages_, BufferFolder()) {
  chooser_ = std::make_unique<QtFileChooser>(&frame, frame.options());
  files_ = std::make_unique<ShortTextFileCommands>(ShortTextFileParts{
      store_, frame.options(), messages_, *chooser_, [&frame] { return frame.file_path(); }});
  store_.OpenFile(DefaultShortTextFile(frame.options(), platform::ConfigFolder()));

  auto make = [this, &frame](ShortTextWindowKind kind) {
    ShortTextWindow::Owner owner{
        [this](int id, ShortTextWindow& from) { RunMenuCommand(id, &from); },
        [this](const std::string& cells) { InsertIntoDocument(cells); },
        [&frame] { frame.commands().UpdateTitle(); }};
    return std::make_unique<ShortTextWindow>(kind, store_, frame.document(), std::move(owner));
  };
  register_ = make(ShortTextWindowKind::kRegister);
  recall_ = make(ShortTextWindowKind::kRecall);

  frame.SetCommandHandler(screen::kMenuToolRegisterShortText, [this] { register_->ShowActive(); });
  frame.SetCommandHandler(screen::kMenuToolRecallShortText, [this] { recall_->ShowActive(); });
  frame.SetCommandHandler(screen::kMenuFileLoadShortTexts,
                          [this] { RunMenuCommand(screen::kMenuFileLoadShortTexts, nullptr); });
  frame.commands().SetShortTextLookup(
      [this](const std::string& key) { return RecallByKey(store_, frame_.options(), key); });
}

ShortTextWindows::~ShortTextWindows() {
  // The lookup captures this object and the frame lives longer, so it is withdrawn before the
  // store goes.
  frame_.commands().SetShortTextLookup(nullptr);
  store_.RemoveTempFile();
}

void ShortTextWindows::RunMenuCommand(int menu_id, ShortTextWindow* from) {
  // Boxes raised by the command belong to the window it came from; null stands for the main
  // window. The parent is put back at the end for messages from elsewhere.
  messages_.SetParent(from ? static_cast<QWidget*>(from) : &frame_);
  switch (menu_id) {
    case screen::kMenuShortTextNew:
      // A false result refreshes nothing. New also resets the views, while Open leaves them where
      // they were.
      if (files_->New()) RefreshVisible(true);
      break;
    case screen::kMenuFileLoadShortTexts:
      if (files_->Open()) RefreshVisible(false);
      break;
    case screen::kMenuShortTextSaveAs:
      files_->SaveAs();
      break;
    case screen::kMenuFileSave:
      files_->Save();
      break;
    default:
      break;
  }
  messages_.SetParent(&frame_);
}

void ShortTextWindows::RefreshVisible(bool reset_view) {
  for (ShortTextWindow* window : {register_.get(), recall_.get()}) {
    if (reset_view) window->view().ResetView();
    // A hidden window takes its title when it is shown.
    window->view().Refresh();
  }
}

void ShortTextWindows::InsertIntoDocument(const std::string& cells) {
  commands::CommandContext context{frame_.document(), frame_.commands()};
  // The cells go to this frame's document, whichever window sent them. Raising the editor last
  // lets typing go on there instead of in the list.
  commands::InsertCellsAtCaret(context, cells);
  frame_.commands().UpdateTitle();
  frame_.raise();
  frame_.activateWindow();
}

void ShortTextWindows::LoadShortTextFile(const std::string& file) {
  store_.OpenFile(file);
  RefreshVisible(false);
}

void ShortTextWindows::SaveShortTexts() {
  // Without a file path the save is skipped silently; no name is asked for.
  if (!store_.FilePath().empty()) store_.SaveFile();
}

}  // namespace rovo::ui
