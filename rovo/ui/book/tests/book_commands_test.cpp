// The book-level menu items in a real editor window (offscreen): the real
// range and catalog dialogs filled in as a user would, the file choices and
// the kana export settings scripted.
#include "rovo/ui/book/book_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <filesystem>

#include "rovo/core/document/vka_format.h"
#include "rovo/core/export/kana_export_record.h"
#include "rovo/core/export/tests/export_fixture.h"
#include "rovo/core/files/file_commands.h"
#include "rovo/core/files/tests/file_commands_fixture.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/ui/dialogs/catalog_dialogs.h"
#include "rovo/ui/dialogs/page_file_dialog.h"
#include "rovo/ui/editor/editor_frame.h"

namespace rovo::ui {
namespace {

using rovo::testing::Files;
using rovo::testing::Hex;
using rovo::testing::ReadFile;
using rovo::testing::WriteFile;

// QApplication keeps references to argc and argv, so all three are static and live as long as the
// process. The application is created once, shared by the tests and never deleted.
QApplication& App() {
  static int argc = 1;
  static char name[] = "rovo_ui_book_tests";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);
  return *qApp;
}

// Builds three lines per page, the page line first: Pages(2, 3) gives P2, A2, B2, P3, A3, B3. That
// matches the three lines per page set by the fixture.
std::vector<std::string> Pages(int first, int last) {
  std::vector<std::string> lines;
  for (int p = first; p <= last; ++p) {
    for (const char* kind : {"P", "A", "B"}) lines.push_back(kind + std::to_string(p));
  }
  return lines;
}

// Answers the modal dialogs as they open, one handler each, in order.
class ModalAnswers {
 public:
  // Menu actions block inside a modal dialog, whose own event loop still delivers timers. Looking
  // for the active modal widget every 10 ms is how a handler gets to run while the test itself is
  // held up.
  ModalAnswers() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      // A dialog already answered is skipped while it stays open, so it cannot use up the handler
      // meant for the next one.
      if (!modal || modal == last_ || handlers_.empty()) return;
      last_ = modal;
      // The handler leaves the queue before it runs, so AllAnswered tells that the dialogs opened,
      // not that the handlers finished.
      auto handler = std::move(handlers_.front());
      handlers_.pop_front();
      handler(modal);
    });
    timer_.start(10);
  }
  void Then(std::function<void(QWidget*)> handler) { handlers_.push_back(std::move(handler)); }
  bool AllAnswered() const { return handlers_.empty(); }

 private:
  QTimer timer_;
  QWidget* last_ = nullptr;
  std::deque<std::function<void(QWidget*)>> handlers_;
};

// Gives FileCommands the window it requires without a second real one; apart from the path it
// holds no state, and the redraw calls do nothing.
struct NoWindow : FileWindow {
  std::string FilePath() override { return path; }
  void SetFilePath(const std::string& p) override { path = p; }
  std::string Title() override { return "ろーぼ"; }
  void ResetEditorState() override {}
  void RedrawStatus() override {}
  void RedrawScreen() override {}
  void CentreOnLine(int, int) override {}
  std::string path;
};

class BookCommandsTest : public ::testing::Test {
 protected:
  // Eight cells and three lines per page are the layout that the expected headers and page counts
  // below rely on. The file chooser is replaced, while the range dialog stays the real one.
  BookCommandsTest() {
    frame.options().SetCellsPerLine(8);
    frame.options().SetLinesPerPage(3);
    frame.options().SetConfirmOverwrite(1);
    frame.show();
    Show(Pages(1, 4));
    frame.SetFilePath(sandbox.File("book.vka"));
    book.SetChooser(&chooser);
  }

  void Show(const std::vector<std::string>& lines) {
    frame.options().SetPageLineProcessing(1);
    BrailleDocument& d = frame.document();
    d.body().clear();
    d.page_lines().clear();
    // Indices 0, 3, 6 and so on go to the page lines and the rest to the body, so the input must
    // list whole pages of three lines.
    for (size_t i = 0; i < lines.size(); ++i)
      (i % 3 == 0 ? d.page_lines() : d.body()).push_back(lines[i]);
    d.SetTopLine(0);
    d.SetCaret(0, 3);  // the page line of page 2
    frame.screen().UpdateScrollRange();
    frame.Repaint();
  }

  // Reads through the document, which joins page lines and body again; the result can be compared
  // directly with what Show was given.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (size_t i = 0; i < frame.document().LineCount(); ++i) {
      std::string line;
      frame.document().GetLine(i, line);
      lines.push_back(line);
    }
    return lines;
  }

  // Trigger returns after the dialogs have closed, so a handler left in the queue means that an
  // expected dialog never appeared.
  void Menu(int id) {
    QAction* action = frame.MenuAction(id);
    ASSERT_TRUE(action && action->isEnabled()) << id;
    action->trigger();
    EXPECT_TRUE(answers.AllAnswered()) << "a dialog did not open";
  }

  // Fills in the range dialog (157 or 158) and presses OK.
  static std::function<void(QWidget*)> Range(const char* from, const char* to, bool all = false,
                                             const char* before = nullptr) {
    // The handler runs later and copies just the pointers, so pass string literals or text that
    // lives until the menu call has ended.
    return [=](QWidget* w) {
      auto* d = dynamic_cast<PageFileDialog*>(w);
      ASSERT_TRUE(d);
      d->all_box()->setChecked(all);
      d->from_field()->setText(QString::fromUtf8(from));
      d->to_field()->setText(QString::fromUtf8(to));
      if (before) d->before_field()->setText(QString::fromUtf8(before));
      d->TryAccept();
    };
  }

  rovo::testing::Sandbox sandbox;
  // Declared ahead of frame because no widget may be created before the application exists.
  // Likewise book comes after the frame and the file commands it refers to, and so is destroyed
  // before them.
  QApplication& app = App();
  EditorFrame frame{EditorFrame::Setup{.register_window = false}};
  rovo::testing::ScriptedChooser chooser;
  rovo::testing::ScriptedMessages file_messages;
  rovo::testing::OtherEditors editors;
  NoWindow window;
  rovo::testing::ScriptedChooser file_chooser;
  FileCommands files{
      {frame.document(), frame.catalog(), file_messages, file_chooser, editors, window}};
  FrameBookCommands book{frame, files};
  ModalAnswers answers;
};

TEST_F(BookCommandsTest, PagesWrittenOutAndInsertedBackThroughTheMenus) {
  chooser.choices.push_back(Files{sandbox.File("moved")});
  answers.Then(Range("2", "3"));
  Menu(screen::kMenuFileWriteOut);
  std::string moved = ReadFile(sandbox.File("moved.vka"));
  std::string expected = BuildVkaHeader(std::string(504, ' '), 2, {8, 3});
  for (const std::string& line : Pages(2, 3)) expected += line + "\r\n";
  EXPECT_EQ(moved, expected);
  EXPECT_EQ(frame.options().WriteOutAllPages(), 0);

  // Another book takes them in before its first page...
  Show(Pages(5, 6));
  chooser.choices.push_back(Files{sandbox.File("moved.vka")});
  answers.Then(Range("", "", true, "0"));
  Menu(screen::kMenuFileInsert);
  std::vector<std::string> lines = Pages(2, 3);
  for (const std::string& line : Pages(5, 6)) lines.push_back(line);
  EXPECT_EQ(Lines(), lines);
  EXPECT_TRUE(frame.document().marks().modified);
  EXPECT_EQ(frame.options().InsertAllPages(), 1);

  // ...and writes them out again, byte for byte the same.
  chooser.choices.push_back(Files{sandbox.File("back.vka")});
  answers.Then(Range("1", "2"));
  Menu(screen::kMenuFileWriteOut);
  EXPECT_EQ(ReadFile(sandbox.File("back.vka")), moved);
}

TEST_F(BookCommandsTest, ARangeThatIsWrongKeepsTheDialogOpen) {
  chooser.choices.push_back(Files{sandbox.File("part.vka")});
  answers.Then([](QWidget* w) {
    auto* d = dynamic_cast<PageFileDialog*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("ファイルの書き出し"));
    d->from_field()->setText("3");
    d->to_field()->setText("2");
    // The message box says why; the dialog stays until Cancel.
    QTimer::singleShot(50, [d] {
      if (auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        EXPECT_EQ(box->text(), QStringLiteral("開始ページは終了ページ以下の値にしてください。"));
        box->accept();
      }
      QTimer::singleShot(50, [d] {
        EXPECT_TRUE(d->isVisible());
        d->reject();
      });
    });
    d->TryAccept();
  });
  Menu(screen::kMenuFileWriteOut);
  EXPECT_FALSE(std::filesystem::exists(sandbox.File("part.vka")));
}

TEST_F(BookCommandsTest, KanaExportFromTheMenu) {
  chooser.choices.push_back(Files{sandbox.File("proof")});
  book.SetKanaExportDialog([this](std::array<int32_t, 12>& record) {
    EXPECT_EQ(record[0], 2);
    EXPECT_EQ(record[1], 4);
    frame.options().SetKanaExportRecord(
        KanaExportRecord{.from_page = 4, .to_page = 4, .line_numbers = true, .trim = true}
            .ToStored());
    return true;
  });
  Show({"#A", "A", "B", "#B", "A", "B", "#C", "A", "B", "#D", "*", "3"});
  Menu(screen::kMenuFileExportKana);
  EXPECT_EQ(ReadFile(sandbox.File("proof.TXT")), Hex("30312020 82A9 0D0A 30322020 815B 0D0A"));
}

TEST_F(BookCommandsTest, PageNumbersFromTheMenu) {
  Show({"  #A", "A", "B", "  ", "A", "B", "  ", "A", "B"});
  frame.document().SetCaret(2, 0);
  answers.Then([](QWidget* w) {
    auto* box = dynamic_cast<QMessageBox*>(w);
    ASSERT_TRUE(box);
    box->button(QMessageBox::Yes)->click();
  });
  Menu(screen::kMenuPageNumber);
  EXPECT_EQ(frame.document().page_lines()[2], "  #C    ");
  EXPECT_TRUE(frame.document().marks().modified);
}

// Dialog 112 on a title of one kanji and 48 blanks, a full-width blank in
// the author, and a 50-byte publisher.
TEST_F(BookCommandsTest, CatalogOkKeepsTheBlockAndTheFieldsAsTyped) {
  CatalogRecord& catalog = frame.catalog();
  catalog.fields[CatalogRecord::kTitle] = "\x93\x5F" + std::string(48, ' ');
  catalog.fields[CatalogRecord::kAuthor] =
      "A\x81\x40"
      "B";
  std::string before = PackCatalog(catalog);
  answers.Then([](QWidget* w) {
    auto* d = dynamic_cast<CatalogInputDialog*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->field(CatalogRecord::kTitle)->text(), QStringLiteral("点"));
    EXPECT_EQ(d->field(CatalogRecord::kAuthor)->text(), QStringLiteral("A  B"));
    EXPECT_EQ(d->field(CatalogRecord::kTitle)->accessibleName(), QStringLiteral("［書　名］"));
    // 25 kanji fill the 50 bytes; one more cannot be typed.
    QLineEdit* publisher = d->field(CatalogRecord::kPublisher);
    publisher->setFocus();
    publisher->insert(QString(25, QChar(0x70B9)));
    publisher->insert(QStringLiteral("点"));
    EXPECT_EQ(publisher->text().size(), 25);
    d->accept();
  });
  Menu(screen::kMenuFileCatalog);
  std::string after = PackCatalog(catalog);
  EXPECT_EQ(after.substr(10, 50), before.substr(10, 50));
  EXPECT_EQ(after.substr(110, 50), "A  B" + std::string(46, ' '));
  std::string fifty;
  for (int i = 0; i < 25; ++i) fifty += "\x93\x5F";
  EXPECT_EQ(after.substr(160, 50), fifty);
  EXPECT_TRUE(frame.document().marks().modified);
}

TEST_F(BookCommandsTest, CatalogCancelAfterCopyChangesNothing) {
  CatalogRecord other;
  other.fields[CatalogRecord::kTitle] = "OTHER";
  std::string source = BuildVkaHeader(PackCatalog(other), 1, {8, 3}) + "A\r\n";
  std::filesystem::create_directories(sandbox.File("books"));
  WriteFile(sandbox.File("books/other.vka"), source);
  QDir::setCurrent(QString::fromStdString(sandbox.File("books")));
  frame.catalog().fields[CatalogRecord::kTitle] = "MINE";
  std::string before = PackCatalog(frame.catalog());

  answers.Then([](QWidget* w) {
    auto* d = dynamic_cast<CatalogInputDialog*>(w);
    ASSERT_TRUE(d);
    QTimer::singleShot(0, d, [d] { d->CopyCatalog(); });
  });
  answers.Then([](QWidget* w) {
    auto* copy = dynamic_cast<CatalogCopyDialog*>(w);
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->files()->count(), 1);
    copy->files()->setCurrentRow(0);
    EXPECT_EQ(copy->shown(CatalogRecord::kTitle)->text(), QStringLiteral("OTHER"));
    copy->accept();
  });
  answers.Then([](QWidget* w) {
    auto* d = dynamic_cast<CatalogInputDialog*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->field(CatalogRecord::kTitle)->text(), QStringLiteral("OTHER"));
    d->reject();
  });
  Menu(screen::kMenuFileCatalog);
  EXPECT_EQ(PackCatalog(frame.catalog()), before);
  EXPECT_FALSE(frame.document().marks().modified);
}

}  // namespace
}  // namespace rovo::ui
