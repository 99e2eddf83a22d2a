// Every program's windows carry the editor's icon, the one its desktop entry
// names: from the icon theme where it is installed, else the copy the build
// drew beside the program.
#pragma once

class QApplication;

namespace platform {

void SetProgramIcon(QApplication& app);

}  // namespace platform
