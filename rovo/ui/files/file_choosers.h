// The file choices of the file commands on the desktop: the Pindor dialog
// through SelectFiles, and Qt's own open and save dialogs.
#pragma once

#include "rovo/core/files/file_commands_host.h"
#include "rovo/core/settings/option_store.h"

class QWidget;

namespace rovo::ui {

class QtFileChooser : public FileChooser {
 public:
  QtFileChooser(QWidget* parent, OptionStore& options) : parent_(parent), options_(options) {}

  bool SelectFiles(int mode, const std::string& initial_path) override;
  std::vector<std::string> SelectedFiles() override;
  std::optional<std::string> StandardOpen() override;
  std::optional<std::string> StandardSave(const std::string& initial_path) override;

 private:
  QWidget* parent_;
  OptionStore& options_;
};

}  // namespace rovo::ui
