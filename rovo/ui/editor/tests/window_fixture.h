// An editor window on the offscreen platform in a sandbox, showing lines
// given in document order, and the pixels it drew.
#pragma once

#include <QApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rovo/core/screen/colours.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_history.h"
#include "tests/support/sandbox.h"

namespace rovo::ui::testing {

// The application object is created on the first call and never deleted. argc and argv are static
// because QApplication keeps using them for as long as it lives.
inline QApplication& App() {
  static int argc = 1;
  static char name[] = "editor_window_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

inline QRgb Rgb(int scheme, int colour) {
  const screen::Rgb c = screen::ColourOf(scheme, colour);
  return qRgb(c.r, c.g, c.b);
}

class WindowFixture : public ::testing::Test {
 protected:
  // App() must come first, since Qt cannot build a widget without an application object. The
  // events are processed so that the resize and show are handled before a test draws.
  WindowFixture() {
    App();
    frame_ = std::make_unique<EditorFrame>(EditorFrame::Setup{false});
    frame_->resize(900, 700);
    frame_->show();
    QApplication::processEvents();
  }

  EditorFrame& frame() { return *frame_; }
  OptionStore& options() { return frame_->options(); }

  void ShowLines(const std::vector<std::string>& lines, bool page_lines = false) {
    OptionStore& o = options();
    o.SetPageLineProcessing(page_lines ? 1 : 0);
    BrailleDocument& d = frame_->document();
    d.body().clear();
    d.page_lines().clear();
    const size_t per_page = static_cast<size_t>(o.LinesPerPage());
    for (size_t i = 0; i < lines.size(); ++i) {
      (page_lines && i % per_page == 0 ? d.page_lines() : d.body()).push_back(lines[i]);
    }
    d.SetTopLine(0);
    d.SetCaret(0, 0);
    // As a load does: the lines shown are where the history starts.
    frame_->history().DocumentReplaced();
    frame_->screen().UpdateScrollRange();
    frame_->Repaint();
  }

  const QImage& Shot(const std::string& name) {
    const QImage& image = frame_->client().image();
    QDir().mkpath(ROVO_SCREENSHOT_DIR);
    image.save(QString::fromStdString(std::string(ROVO_SCREENSHOT_DIR) + "/" + name + ".png"));
    return image;
  }

  // Declared before the frame, so the sandbox is still there while the frame is destroyed.
  rovo::testing::Sandbox sandbox_;
  std::unique_ptr<EditorFrame> frame_;
};

}  // namespace rovo::ui::testing
