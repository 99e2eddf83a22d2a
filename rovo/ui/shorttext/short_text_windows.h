// The short texts of one editor window: the store, the registration and the
// recall window, the main menu's items for them (40038, 40039 and the file
// menu's 40056) and the recall while NONCONVERT is held. The file commands
// of the editor reach the store through the document hooks.
#pragma once

#include <memory>
#include <string>

#include "rovo/core/shorttext/short_text_document_hooks.h"
#include "rovo/core/shorttext/short_text_files.h"
#include "rovo/core/shorttext/short_text_store.h"
#include "rovo/ui/qt_message_host.h"

namespace rovo::ui {

class EditorFrame;
class QtFileChooser;
class ShortTextWindow;

class ShortTextWindows : public ShortTextDocumentHooks {
 public:
  // The frame must outlive this object.
  explicit ShortTextWindows(EditorFrame& frame);
  ~ShortTextWindows() override;

  ShortTextStore& store() { return store_; }
  ShortTextWindow& registration() { return *register_; }
  ShortTextWindow& recall() { return *recall_; }
  // Menu commands of the short-text windows and the main window's 40056.
  void RunMenuCommand(int menu_id, ShortTextWindow* from);
  // Cells in at the editor's caret, as recalled from the list.
  void InsertIntoDocument(const std::string& cells);

  // ShortTextDocumentHooks
  std::string ShortTextFile() override { return store_.FilePath(); }
  void LoadShortTextFile(const std::string& file) override;
  void SaveShortTexts() override;
  void DeleteShortTextWorkFile() override { store_.RemoveTempFile(); }

 private:
  // Titles, rows and carets of the windows that are shown.
  void RefreshVisible(bool reset_view);

  EditorFrame& frame_;
  QtMessageHost messages_;
  ShortTextStore store_;
  std::unique_ptr<QtFileChooser> chooser_;
  std::unique_ptr<ShortTextFileCommands> files_;
  std::unique_ptr<ShortTextWindow> register_;
  std::unique_ptr<ShortTextWindow> recall_;
};

}  // namespace rovo::ui
