// A top-level window built on a plain widget (neither a main window nor a
// dialog) reaches AT-SPI with the role "filler", which a screen reader does
// not announce when it appears or gets the focus. Such windows are given the
// role of a window.
#pragma once

class QWidget;

namespace platform {

// `window` (a top-level widget) is read as a window.
void ExposeAsWindow(QWidget* window);

}  // namespace platform
