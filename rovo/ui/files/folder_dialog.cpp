/*
 * Shows a FolderChooser's state in three lists and a path label. Activating a drive or folder
 * changes the chooser first, and Show then reads the folders, label and files back from it, so the
 * widgets hold no state of their own about where the user is. ChooseFolder runs the dialog modally
 * and returns the chooser's folder.
 */
#include "rovo/ui/files/folder_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace rovo::ui {
namespace {

// The owner becomes the Qt parent and deletes the list; the accessible name is what a screen
// reader can announce, as the lists have no visible captions.
QListWidget* MakeList(const char* name, const char* accessible, QWidget* owner) {
  auto* list = new QListWidget(owner);
  list->setObjectName(name);
  list->setAccessibleName(QString::fromUtf8(accessible));
  return list;
}

void Fill(QListWidget* list, const std::vector<std::string>& items) {
  list->clear();
  for (const std::string& item : items) list->addItem(QString::fromStdString(item));
  // A filled list has a current row at once, so Enter works without an arrow key first; an empty
  // list is left without one.
  if (list->count() > 0) list->setCurrentRow(0);
}

}  // namespace

FolderDialog::FolderDialog(MessageHost& host, const std::string& initial_folder,
                           const std::string& pattern, QWidget* parent)
    : QDialog(parent), chooser_(host, pattern) {
  setWindowTitle(QString::fromUtf8("フォルダの選択"));
  QFont font(QStringLiteral("IPAGothic"));
  font.setPointSize(14);
  setFont(font);
  drive_list_ = MakeList("driveList", "ドライブ", this);
  folder_list_ = MakeList("folderList", "フォルダ", this);
  file_list_ = MakeList("fileList", "ファイル", this);
  path_label_ = new QLabel(this);
  path_label_->setObjectName("pathLabel");
  // Selectable by keyboard also lets the label take the focus, so the path can be reached and
  // copied without a mouse.
  path_label_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  auto* drive_label = new QLabel(this);  // empty, as designed
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("キャンセル"));
  QPushButton* help = buttons->addButton(QString::fromUtf8("ヘルプ"), QDialogButtonBox::HelpRole);
  help->setVisible(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Enter works like the double click, so the keyboard reaches everything.
  connect(folder_list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // The text is taken before Show, which clears this list and deletes the item.
    chooser_.EnterFolder(item->text().toStdString());
    Show();
  });
  connect(drive_list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // Show does not refill the drive list, so the drive's row stays current after the move.
    chooser_.EnterDrive(item->text().toStdString());
    Show();
  });
  auto* layout = new QGridLayout(this);
  layout->addWidget(drive_list_, 0, 0);
  layout->addWidget(drive_label, 1, 0);
  layout->addWidget(path_label_, 0, 1);
  layout->addWidget(folder_list_, 1, 1);
  layout->addWidget(file_list_, 2, 0, 1, 2);
  layout->addWidget(buttons, 3, 0, 1, 2);
  // The chooser must be opened before the lists are filled from it. The drives are read just this
  // once, while Show runs again after each move.
  chooser_.Open(initial_folder);
  Fill(drive_list_, chooser_.Drives());
  Show();
  folder_list_->setFocus();
}

void FolderDialog::Show() {
  Fill(folder_list_, chooser_.Subfolders());
  path_label_->setText(QString::fromStdString(chooser_.PathLabel()));
  Fill(file_list_, chooser_.Files());
}

std::optional<std::string> ChooseFolder(QWidget* parent, MessageHost& host,
                                        const std::string& initial_folder,
                                        const std::string& pattern) {
  FolderDialog dialog(host, initial_folder, pattern, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // ChosenFolder returns a reference into the dialog; the optional takes its own copy before the
  // dialog is destroyed.
  return dialog.ChosenFolder();
}

}  // namespace rovo::ui
