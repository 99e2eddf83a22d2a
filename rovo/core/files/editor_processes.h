// The other editor processes as the file commands meet them: found and raised
// through the window bus by their titles, started with the file as one
// argument, and sharing the window list and the recent files.
#pragma once

#include "rovo/core/files/file_commands_host.h"

namespace platform {
class WindowBus;
}

namespace rovo {

class RecentFileList;
class SharedWindowList;

// The editor program beside this one.
std::string EditorProgram();

class BusEditorProcesses : public EditorProcesses {
 public:
  // Either list may be null where the window works alone.
  BusEditorProcesses(platform::WindowBus& bus, SharedWindowList* windows, RecentFileList* recent)
      : bus_(bus), windows_(windows), recent_(recent) {}

  bool EditorShows(const std::string& path) override;
  bool RaiseEditorWithFile(const std::string& path) override;
  void StartEditor(const std::string& argument) override;
  void SetCurrentFolder(const std::string& folder) override;
  int NextUntitledNumber() override;
  void PushRecentFile(const std::string& path) override;
  std::string RecentFile(int index) override;

 private:
  platform::WindowBus& bus_;
  SharedWindowList* windows_;
  RecentFileList* recent_;
  int alone_untitled_ = 1;
};

}  // namespace rovo
