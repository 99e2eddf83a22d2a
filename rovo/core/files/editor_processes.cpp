/*
 * Answers the file commands' questions about other editors by searching the window bus for a title
 * with the file's name, and passes list work to the shared lists where they exist. No state is
 * kept but the number for untitled books.
 */
#include "rovo/core/files/editor_processes.h"

#include <filesystem>

#include "platform/codec.h"
#include "platform/spawn.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/editor_window.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/core/window/find_editor.h"
#include "rovo/core/window/recent_file_list.h"
#include "rovo/core/window/shared_window_list.h"

namespace rovo {

std::string EditorProgram() {
  return ProgramFolder() + protocols::editor_window::kEditorProgram;
}

// Titles carry Shift-JIS; file names here are UTF-8, as the settings store
// that fills the recent list keeps them.
bool BusEditorProcesses::EditorShows(const std::string& path) {
  return FindEditorWithFile(bus_, platform::Utf8ToSjis(path)).has_value();
}

bool BusEditorProcesses::RaiseEditorWithFile(const std::string& path) {
  std::optional<platform::WindowId> window = FindEditorWithFile(bus_, platform::Utf8ToSjis(path));
  // Without a window the bus is not asked, and the answer is false.
  return window && bus_.BringToTop(*window);
}

void BusEditorProcesses::StartEditor(const std::string& argument) {
  platform::SpawnProgram(EditorProgram(), {argument});
}

void BusEditorProcesses::SetCurrentFolder(const std::string& folder) {
  // The error code keeps a missing folder from throwing; the current folder then stays as it was.
  std::error_code ignored;
  std::filesystem::current_path(folder, ignored);
}

int BusEditorProcesses::NextUntitledNumber() {
  // Without a shared list the object counts for itself: 1, 2, 3.
  return windows_ ? windows_->NextUntitledNumber() : alone_untitled_++;
}

void BusEditorProcesses::PushRecentFile(const std::string& path) {
  if (recent_) recent_->PushRecentFile(path);
}

std::string BusEditorProcesses::RecentFile(int index) {
  return recent_ ? recent_->RecentFile(index) : std::string();
}

}  // namespace rovo
