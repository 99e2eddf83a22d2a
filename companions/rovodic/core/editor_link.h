// The tool's side of the editor: the folders it searches (kept with the
// editor path in "rovodic.ini"), and handing a search hit to the editor
// (the hit file and message 0x5FA), or starting the editor on it when none
// runs.
#pragma once

#include <string>
#include <vector>

#include "companions/rovodic/core/external_search.h"
#include "platform/window_bus/window_bus.h"

namespace rovodic {

std::vector<std::string> LoadSearchFolders(const std::string& file);
bool SaveSearchFolders(const std::vector<std::string>& folders, const std::string& file);

// The editor program: the path "rovodic.ini" names, or "rovo" beside the tool.
std::string EditorProgram(const std::string& ini_file, const std::string& tool_folder);

// False with the reason when the hit could not be handed over.
bool SendHitToEditor(platform::WindowBus& bus, const FileHit& hit, const std::string& hit_file,
                     const std::string& editor_program, std::string& problem);

// Message 0x5F9 to the editor window; false when none runs.
bool RaiseEditor(platform::WindowBus& bus);

}  // namespace rovodic
