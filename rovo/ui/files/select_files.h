// SelectFiles: every file choice of the editor, through the Pindor dialog,
// with the dialog's layout, font and folder kept in the settings.
#pragma once

#include <string>
#include <vector>

#include "rovo/core/files/select_files_mode.h"
#include "rovo/core/settings/option_store.h"

namespace rovo::ui {

// Shows the dialog in one of the eight modes; true when the user chose.
// Pindor must have been initialised.
bool SelectFiles(int mode, const std::string& initial_path, OptionStore& options);

// The files of the last choice, as full paths.
std::vector<std::string> SelectedFiles();

}  // namespace rovo::ui
