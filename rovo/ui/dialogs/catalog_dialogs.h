// Dialog 112 "目録入力", the book's catalog field by field, and dialog 147
// "目録の複写", which finds another VKA file and shows its catalog so the
// input dialog can take it over.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "rovo/core/catalog/catalog_record.h"
#include "rovo/core/common/message_box.h"

class QLineEdit;
class QKeyEvent;
class QListWidget;

namespace rovo::ui {

using HelpOpener = std::function<void(const char* page)>;

class CatalogCopyDialog : public QDialog {
 public:
  CatalogCopyDialog(MessageHost& messages, HelpOpener open_help, QWidget* parent = nullptr);

  // Changes to the folder (the process's current folder follows); false,
  // after the message, when it cannot be listed.
  bool ChangeFolder(const QString& folder);
  // Shows the catalog of a file of the current folder.
  void SelectFile(const QString& name);
  // The 504-byte block of the file last selected; nothing before one was.
  const std::optional<std::string>& block() const { return block_; }

  QLineEdit* location() const { return location_; }
  QListWidget* folders() const { return folders_; }
  QListWidget* files() const { return files_; }
  QLineEdit* shown(int field) const { return shown_[static_cast<size_t>(field)]; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Refill();

  MessageHost& messages_;
  QString folder_;
  QLineEdit* location_;
  QListWidget* folders_;
  QListWidget* files_;
  std::array<QLineEdit*, CatalogRecord::kFieldCount> shown_{};
  std::optional<std::string> block_;
};

class CatalogInputDialog : public QDialog {
 public:
  // `working` takes the typed fields on OK; copy_dialog runs dialog 147 and
  // gives its block (nothing on Cancel).
  CatalogInputDialog(CatalogRecord& working, HelpOpener open_help,
                     std::function<std::optional<std::string>()> copy_dialog,
                     QWidget* parent = nullptr);

  QLineEdit* field(int f) const { return fields_[static_cast<size_t>(f)]; }
  // The button "目録の複写": the copied catalog replaces what the boxes hold.
  void CopyCatalog();
  void accept() override;

 private:
  CatalogRecord& working_;
  std::function<std::optional<std::string>()> copy_dialog_;
  std::array<QLineEdit*, CatalogRecord::kFieldCount> fields_{};
};

// Command 40025 on the window's catalog: true when it changed (OK).
bool RunCatalogCommand(CatalogRecord& catalog, MessageHost& messages, HelpOpener open_help,
                       QWidget* parent);

}  // namespace rovo::ui
