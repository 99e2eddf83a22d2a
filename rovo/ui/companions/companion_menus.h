// The editor window's menu items for the dictionary tool, the help pages and
// the about box.
#pragma once

namespace rovo::ui {

class EditorFrame;

void InstallCompanionMenus(EditorFrame& frame);

}  // namespace rovo::ui
