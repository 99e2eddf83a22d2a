// Print to braille in the editor window as the program puts it together: a
// text file transcribed into the window's book, and the clipboard's text
// pasted as braille at the caret from the edit menu. Expected cells are read
// off the cell table (ねこです。 P[0x22Q?4, いぬが はしる。 BM0x22* U\D4).
#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include <gtest/gtest.h>

#include "rovo/core/export/tests/export_fixture.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/tests/glyph_notation.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor_assembly.h"
#include "rovo/ui/files/frame_file_commands.h"
#include "tests/support/sandbox.h"

namespace rovo::ui {
namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "transcription_window_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

std::vector<std::string> Body(EditorFrame& frame) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < frame.document().body().size(); ++i) {
    lines.push_back(rovo::testing::ShowCells(frame.document().body()[i]));
  }
  return lines;
}

// A new book's window of the given layout, page lines kept.
struct BookWindow {
  BookWindow(int cells, int lines_per_page) {
    frame.options().SetPageLineProcessing(1);
    frame.options().SetCellsPerLine(cells);
    frame.options().SetLinesPerPage(lines_per_page);
    editor = std::make_unique<EditorAssembly>(frame, EditorAssembly::Options{});
    frame.document().InitEmpty();
  }
  rovo::testing::Sandbox sandbox;
  EditorFrame frame{EditorFrame::Setup{false}};
  std::unique_ptr<EditorAssembly> editor;
};

TEST(TranscriptionWindow, ATextFileBecomesTheWindowsBook) {
  App();
  BookWindow window(32, 25);
  auto& [sandbox, frame, editor] = window;
  const std::string text = sandbox.File("text.txt");
  rovo::testing::WriteFile(text, "猫です。\n\n犬が走る。\n");
  editor->files->window().TranscribeText(text);
  EXPECT_EQ(Body(frame), (std::vector<std::string>{"▫▫P[\"Q?4", "▫▫BM\"*▫U\\D4"}));
  EXPECT_EQ(frame.document().page_lines().size(), 1u);
  EXPECT_TRUE(frame.document().marks().modified);
}

TEST(TranscriptionWindow, TheCaretGoesToTheFirstWordToLookAtAgain) {
  App();
  BookWindow window(32, 5);
  auto& [sandbox, frame, editor] = window;
  std::string text;
  for (int i = 0; i < 6; ++i) text += "猫です。\n";
  text += "これはヨコハマロボピョンです。\n";  // the seventh body line: page 2, line 4
  const std::string path = sandbox.File("text.txt");
  rovo::testing::WriteFile(path, text);
  // The list of them is a message box; OK closes it.
  bool listed = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      listed = box->windowTitle() == QString::fromUtf8("テキストの点訳取り込み");
      box->close();
    }
  });
  closer.start(50);
  editor->files->window().TranscribeText(path);
  closer.stop();
  EXPECT_TRUE(listed);
  // Line 4 of page 2 is document line 5 + 4 - 1 = 8, counted from 0.
  EXPECT_EQ(frame.document().CaretLine(), 8u);
}

TEST(TranscriptionWindow, TheClipboardIsPastedAsBrailleAtTheCaret) {
  App();
  BookWindow window(12, 25);
  EditorFrame& frame = window.frame;
  frame.document().body().Set(0, "AB");
  frame.document().SetCaret(1, 1);  // between あ and い of the first body line

  // A phrase that fits goes into the line, without paragraph blanks.
  QApplication::clipboard()->setText(QString::fromUtf8("猫"));
  frame.commands().RunMenuCommand(screen::kMenuEditPasteTextAsBraille);
  EXPECT_EQ(Body(frame)[0], "AP[B");
  EXPECT_EQ(frame.document().CursorColumn(), 3u);

  // A longer text parts the line at the caret around its own lines.
  frame.document().SetCaret(1, 1);
  QApplication::clipboard()->setText(QString::fromUtf8("犬が走る。猫です。"));
  frame.commands().RunMenuCommand(screen::kMenuEditPasteTextAsBraille);
  EXPECT_EQ(Body(frame), (std::vector<std::string>{"A", "▫▫BM\"*▫U\\D4", "P[\"Q?4", "P[B", "▫▫"}));
  EXPECT_TRUE(frame.document().marks().modified);
}

}  // namespace
}  // namespace rovo::ui
