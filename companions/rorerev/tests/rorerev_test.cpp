// The printing program's book: pages from a VKA file, BRF of a range, the
// dots' places on paper, the print copies it may delete; and its window
// paging through a book by keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <fstream>

#include "companions/rorerev/core/braille_book.h"
#include "companions/rorerev/core/page_geometry.h"
#include "companions/rorerev/ui/page_view.h"
#include "companions/rorerev/ui/print_window.h"
#include "rovo/core/files/file_command_names.h"
#include "tests/support/accessibility_audit.h"
#include "tests/support/sandbox.h"

namespace rorerev {
namespace {

using rovo::testing::Sandbox;

// Writes a minimal book: 504 spaces and the 8-character layout make a 512-byte header line, and
// the body lines follow, each ended by CR LF. The stream closes on return, so the file is complete
// before a caller loads it.
std::string WriteBook(const Sandbox& sandbox, const std::string& layout,
                      const std::vector<std::string>& lines) {
  const std::string path = sandbox.File("book.vka");
  std::ofstream out(path, std::ios::binary);
  out << std::string(504, ' ') << layout << "\r\n";
  for (const std::string& line : lines) out << line << "\r\n";
  return path;
}

TEST(BrailleBook, PagesComeFromTheHeaderOrTheEditorsLinesPerPage) {
  Sandbox sandbox;
  // Three lines a page from the header split these five lines into 3 and 2, so the second page is
  // short.
  const std::string path = WriteBook(sandbox, "00033203", {"  #A", "AB", "C", "  #B", "D"});
  std::string reason;
  std::optional<BrailleBook> book = LoadBook(path, 0, reason);
  ASSERT_TRUE(book) << reason;
  EXPECT_EQ(book->cells_per_line, 32u);
  ASSERT_EQ(book->pages.size(), 2u);
  EXPECT_EQ(book->pages[1].lines, (std::vector<std::string>{"  #B", "D"}));
  // Five lines a page, passed as the editor would, overrides the header's three and puts the whole
  // book on one page.
  EXPECT_EQ(LoadBook(path, 5, reason)->pages.size(), 1u);

  // BRF of a range, a form feed between its pages.
  EXPECT_EQ(*BrfOfRange(*book, {1, 2}, reason), "  #A\r\nAB\r\nC\r\n\f  #B\r\nD\r\n");
  // The end is clamped from 9 to 2. The short last page gets no blank lines and no form feed after
  // it.
  EXPECT_EQ(*BrfOfRange(*book, {2, 9}, reason), "  #B\r\nD\r\n");
  std::optional<BrailleBook> short_pages = LoadBook(path, 2, reason);
  // At two lines a page the book is A and AB, C and B, then D alone, so pages 2 and 3 put the form
  // feed before D.
  EXPECT_EQ(*BrfOfRange(*short_pages, {2, 3}, reason), "C\r\n  #B\r\n\fD\r\n");
}

TEST(BrailleBook, WhatIsNotABookIsRefusedWithAReason) {
  Sandbox sandbox;
  std::string reason;
  EXPECT_FALSE(LoadBook(sandbox.File("missing.vka"), 0, reason));
  EXPECT_NE(reason.find("missing.vka"), std::string::npos);
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // LoadBook reads it.
  std::ofstream(sandbox.File("short.vka")) << "too short";
  EXPECT_FALSE(LoadBook(sandbox.File("short.vka"), 0, reason));
  // Bytes that are no cells cannot go to an embosser.
  const std::string path = WriteBook(sandbox, "00013203", {"ab"});
  // Loading does not check the cells: the lowercase line is accepted here and refused only when
  // BRF is made from it.
  std::optional<BrailleBook> book = LoadBook(path, 0, reason);
  ASSERT_TRUE(book);
  EXPECT_FALSE(BrfOfRange(*book, {1, 1}, reason));
  EXPECT_NE(reason.find("1 ページ 1 行"), std::string::npos) << reason;
}

TEST(PageGeometry, DotsStandAtTrueBraillePitch) {
  BraillePage page{{"A ", " L"}};  // dot 1; then dots 1, 2, 3 on the next line's second cell
  const std::vector<Dot> dots = DotsOfPage(page);
  // The margin is 10 mm. The second cell of the second line starts at 10 + 6 = 16 across and 10 +
  // 10 = 20 down, and its dots go down in steps of 2.5. These values are exact in binary, so
  // comparing with == is sound.
  const std::vector<Dot> expected = {{10, 10}, {16, 20}, {16, 22.5}, {16, 25}};
  EXPECT_EQ(dots, expected);
  BrailleBook book;
  book.cells_per_line = 32;
  book.lines_per_page = 22;
  // 32 cells of 6 mm and two 10 mm margins make 212; 22 lines of 10 mm and the margins make 240.
  EXPECT_DOUBLE_EQ(PaperFor(book).width_mm, 212);
  EXPECT_DOUBLE_EQ(PaperFor(book).height_mm, 240);
}

TEST(BrailleBook, OnlyTheEditorsPrintCopiesAreDeleted) {
  Sandbox sandbox;
  // Set before the folder is first asked for, and left set, because IsEditorPrintCopy asks for the
  // folder again on each call.
  setenv("XDG_CACHE_HOME", (sandbox.root() + "/cache").c_str(), 1);
  const std::string folder = rovo::PrintCopyFolder();
  EXPECT_TRUE(IsEditorPrintCopy(folder + "_TmpVka20261216090000.vka"));
  // The right name in the wrong folder is refused; the next two checks try a wrong name in the
  // right folder and a copy in a subfolder.
  EXPECT_FALSE(IsEditorPrintCopy(sandbox.File("_TmpVka20261216090000.vka")));
  EXPECT_FALSE(IsEditorPrintCopy(folder + "book.vka"));
  EXPECT_FALSE(IsEditorPrintCopy(folder + "sub/_TmpVka1.vka"));
}

// Creates the one QApplication a process may have, on the first call only, so every window test
// can call it. The argument count and array are static because Qt keeps referring to them as long
// as the application lives.
void App() {
  static int argc = 1;
  static char name[] = "rorerev_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

TEST(PrintWindow, PagesTurnByKeysAndTheStatusSaysWhere) {
  App();
  Sandbox sandbox;
  std::string reason;
  std::vector<std::string> lines;
  // Nine lines at three a page give the three pages that the status and the key checks count on.
  for (int i = 0; i < 9; ++i) lines.push_back("AB");
  std::optional<BrailleBook> book = LoadBook(WriteBook(sandbox, "00033203", lines), 0, reason);
  ASSERT_TRUE(book);
  PrintWindow window(std::move(*book), "book.vka");
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.status().text(), QString::fromUtf8("1 / 3 ページ　　32マス × 3行"));
  EXPECT_EQ(rovo::testing::AccessibilityFaultText(&window), "");
  // A braille display reads the page as its dots: page line, then "AB" lines.
  PageView* view = nullptr;
  // PageView has no Q_OBJECT macro, so findChildren cannot pick it out by type; each child widget
  // is tried with dynamic_cast instead.
  for (QWidget* w : window.findChildren<QWidget*>())
    if (auto* v = dynamic_cast<PageView*>(w)) view = v;
  ASSERT_TRUE(view);
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(view)->textInterface();
  ASSERT_TRUE(text);
  // Only the end of the text is compared, which leaves the form of the page line open.
  EXPECT_TRUE(text->text(0, -1).endsWith(QString::fromUtf8("\n⠁⠃\n⠁⠃")))
      << text->text(0, -1).toStdString();
  QTest::keyClick(&window, Qt::Key_PageDown);
  EXPECT_EQ(window.page(), 2u);
  QTest::keyClick(&window, Qt::Key_End);
  EXPECT_EQ(window.page(), 3u);
  // Page Down on the last page must stay there rather than run past the book.
  QTest::keyClick(&window, Qt::Key_PageDown);
  EXPECT_EQ(window.page(), 3u);
  QTest::keyClick(&window, Qt::Key_Home);
  EXPECT_EQ(window.status().text().left(5), QString::fromUtf8("1 / 3"));
}

// The range dialogs before printing or writing a file, as a screen reader
// and the keyboard meet them.
TEST(PrintWindow, TheRangeDialogsAreReadAndWalkedInOrder) {
  App();
  Sandbox sandbox;
  std::string reason;
  std::optional<BrailleBook> book = LoadBook(WriteBook(sandbox, "00033203", {"AB"}), 0, reason);
  ASSERT_TRUE(book);
  PrintWindow window(std::move(*book), "book.vka");
  // A fixed list stands in for the print service, so the embosser dialog has queues to offer on a
  // machine without any.
  window.SetQueueSource([] { return std::vector<Queue>{{"office", false}, {"embosser", true}}; });
  window.show();
  for (void (PrintWindow::*save)() :
       {&PrintWindow::PrintToEmbosser, &PrintWindow::SaveBrf, &PrintWindow::SavePdf}) {
    // Stays as it is when no modal dialog comes up, so a dialog that fails to open fails the check
    // below.
    std::string faults = "not shown";
    // Queued before the call because the dialog blocks in its own event loop, and the timer fires
    // inside that loop. Rejecting the dialog lets the call return.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      faults = rovo::testing::AccessibilityFaultText(dialog);
      faults += rovo::testing::DefaultButtonText(dialog) == "OK" ? "" : "OK is not the default";
      dialog->reject();
    });
    (window.*save)();
    EXPECT_EQ(faults, "");
  }
}

}  // namespace
}  // namespace rorerev
