// TFolderCreateDialog: asks for the name of a new folder in the current one.
#pragma once

#include <QDialog>

class QLineEdit;

namespace pindor {

class TFolderCreateDialog : public QDialog {
  Q_OBJECT

 public:
  TFolderCreateDialog(const QString& current_folder, QWidget* owner);
  QString Name() const;

 private:
  QLineEdit* name_edit_;
};

}  // namespace pindor
