// Command numbers 1..200 run as a key runs them, in the editor window as the
// program puts it together: each shows its notice, does nothing, or has its
// effect on the document, the settings or a dialog. Modal windows are closed
// as they come up, the way a user would cancel them.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rovo/core/commands/command_table.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/ui/companions/input_support_ui.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor_assembly.h"
#include "tests/support/accessibility_audit.h"
#include "tests/support/sandbox.h"

namespace rovo::ui {
namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "command_numbers_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Menu commands whose handlers start another program (new window, help
// viewer, dictionary tool, speaker): the keys must reach them, the test
// does not start the program.
const std::set<int> kOutsideMenus = {screen::kMenuFileNew,
                                     screen::kMenuHelpContents,
                                     screen::kMenuToolDictionaryWord,
                                     screen::kMenuToolDictionaryInput,
                                     screen::kMenuToolSearchFiles,
                                     screen::kMenuSpeechWord,
                                     screen::kMenuSpeechNextWord,
                                     screen::kMenuSpeechPreviousWord,
                                     screen::kMenuSpeechCharacter,
                                     screen::kMenuSpeechFromLineStart,
                                     screen::kMenuSpeechToLineEnd,
                                     screen::kMenuSpeechLine,
                                     screen::kMenuSpeechFromFileStart,
                                     screen::kMenuSpeechAll,
                                     screen::kMenuSpeechToEnd,
                                     screen::kMenuSpeechScreen};

// The window as main.cpp assembles it.
struct Editor {
  Editor() : frame(EditorFrame::Setup{false}) {
    frame.options().SetSpeechDevice(2);
    EditorAssembly::Options options;
    // The test takes the menu commands that would start another program.
    options.menu_hook = [this](int id) {
      menus.push_back(id);
      return kOutsideMenus.count(id) != 0;
    };
    parts = std::make_unique<EditorAssembly>(frame, std::move(options));
    input_support = parts->input_support.get();
    frame.resize(900, 700);
    frame.show();
    QApplication::processEvents();
  }

  rovo::testing::Sandbox sandbox;
  EditorFrame frame;
  std::vector<int> menus;  // menu ids the commands reached
  std::unique_ptr<EditorAssembly> parts;
  FrameInputSupport* input_support = nullptr;
};

// What a user can see of the settings the commands switch.
struct Switches {
  int format, concave, blank, numbers, glyphs, layout, check, method, insert, follow;
  bool operator==(const Switches&) const = default;
};

Switches SwitchesOf(EditorFrame& f) {
  const OptionStore& o = f.options();
  const BrailleDocument& d = f.document();
  return {o.DisplayFormat(),     o.ConcaveDisplay(),  o.BlankCellDisplay(), o.LineNumbers(),
          o.BrailleGlyphStyle(), o.SixDotKeyLayout(), o.DataCheckLevel(),   d.InputMethod(),
          d.InsertMode(),        d.FollowLevel()};
}

void Restore(EditorFrame& f, const Switches& s) {
  OptionStore& o = f.options();
  f.SetDisplayFormat(s.format);
  o.SetConcaveDisplay(s.concave);
  o.SetBlankCellDisplay(s.blank);
  o.SetLineNumbers(s.numbers);
  o.SetBrailleGlyphStyle(s.glyphs);
  o.SetSixDotKeyLayout(s.layout);
  o.SetDataCheckLevel(s.check);
  f.document().SetInputMethod(s.method);
  f.document().SetInsertMode(s.insert);
  f.document().SetFollowLevel(s.follow);
}

struct State {
  std::vector<std::string> body;
  unsigned column = 0, row = 0;
  size_t top = 0;
  bool modified = false;
  int entry = 0;
  Switches switches{};
  std::set<QWidget*> shown;
  bool operator==(const State&) const = default;
};

std::set<QWidget*> ShownWindows() {
  std::set<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) shown.insert(w);
  }
  return shown;
}

// Modal windows: caption and visible label texts, then cancelled. Each kind
// is audited once as a screen reader and the keyboard meet it.
class ModalCloser {
 public:
  ModalCloser() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseActive(); });
    timer_.start();
  }
  std::vector<std::string> seen;
  std::string faults;

 private:
  void CloseActive() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    std::string text = w->windowTitle().toStdString();
    static std::set<std::string> audited;
    if (audited.insert(w->metaObject()->className() + text).second)
      if (std::string found = rovo::testing::AccessibilityFaultText(w); !found.empty())
        faults += "\n" + text + ":" + found;
    for (QLabel* label : w->findChildren<QLabel*>()) {
      if (label->isVisible() && !label->text().isEmpty())
        text += " / " + label->text().toStdString();
    }
    seen.push_back(text);
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      QAbstractButton* choice = box->buttons().isEmpty() ? nullptr : box->buttons().front();
      for (QAbstractButton* b : box->buttons()) {
        if (box->buttonRole(b) == QMessageBox::RejectRole) choice = b;
      }
      if (choice) choice->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
      dialog->reject();
    }
    if (w->isVisible()) w->hide();
  }
  QTimer timer_;
};

// The last line starts a paragraph (two blanks), so that edits of the
// second do not pull it up.
const std::vector<std::string> kLines = {"ABC DEF", "GHI", "  JKL"};

class CommandNumbers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    App();
    editor_ = new Editor;
  }
  static void TearDownTestSuite() {
    delete editor_;
    editor_ = nullptr;
  }

  EditorFrame& frame() { return editor_->frame; }

  // The window back to three lines, the caret on the second at `column`.
  void Reset(const std::vector<std::string>& lines = kLines, unsigned column = 1,
             unsigned row = 1) {
    if (frame().commands().EntryMode() != 0) frame().commands().AbandonEntry();
    for (QWidget* w : ShownWindows()) {
      if (w != &frame()) w->hide();
    }
    if (!frame().isVisible()) frame().show();
    Restore(frame(), baseline_);
    frame().options().SetPageLineProcessing(0);
    // Six-dot romaji as the six-dot method command 42 switches to.
    frame().options().SetKeyInputMethod(0);
    BrailleDocument& d = frame().document();
    d.page_lines().clear();
    d.body().clear();
    for (const std::string& line : lines) d.body().push_back(line);
    d.SetTopLine(0);
    d.SetCaret(column, row);
    d.marks().modified = false;
    frame().screen().UpdateScrollRange();
    frame().Repaint();
    editor_->menus.clear();
    QApplication::processEvents();
  }

  State Now() {
    BrailleDocument& d = frame().document();
    std::vector<std::string> body;
    for (size_t i = 0; i < d.body().size(); ++i) body.push_back(d.body()[i]);
    return {body,
            d.CursorColumn(),
            d.CursorRow(),
            d.GetTopLine(),
            d.marks().modified,
            frame().commands().EntryMode(),
            SwitchesOf(frame()),
            ShownWindows()};
  }

  // Runs the numbers as keys do; the modal windows they showed.
  std::vector<std::string> Run(const std::vector<int>& numbers) {
    ModalCloser closer;
    for (int n : numbers) frame().commands().RunCommand(n);
    QApplication::processEvents();
    EXPECT_EQ(closer.faults, "");
    return closer.seen;
  }

  static Editor* editor_;
  static Switches baseline_;
};

Editor* CommandNumbers::editor_ = nullptr;
// Kana display, every switch off, romaji input inserting, no follow mode.
Switches CommandNumbers::baseline_{1, 0, 0, 0, 0, 0, 0, 2, 1, 0};

// The numbers the keys can run, which the command table must give rows
// (201 and 202: undo and redo, on Ctrl+Alt+Z and Ctrl+Alt+Y).
bool IsDispatchedNumber(int n) {
  return (n >= 1 && n <= 149) || (n >= 151 && n <= 164) || n == 180 || n == 200 || n == 201 ||
         n == 202;
}

TEST(CommandTable, HasARowForEachDispatchedNumberAndNoOther) {
  for (int n = 0; n <= 256; ++n)
    EXPECT_EQ(commands::FindCommand(n) != nullptr, IsDispatchedNumber(n)) << n;
}

// The editor window itself, audited as its dialogs are.
TEST_F(CommandNumbers, TheEditorWindowIsNamedAndReachedAsAWhole) {
  Reset();
  EXPECT_EQ(rovo::testing::AccessibilityFaultText(&frame()), "");
}

TEST_F(CommandNumbers, NotAvailableNumbersShowOnlyTheirNotice) {
  for (const commands::CommandRow& row : commands::CommandRows()) {
    if (!row.notice) continue;
    SCOPED_TRACE(row.number);
    Reset();
    const State before = Now();
    EXPECT_EQ(Run({row.number}), std::vector<std::string>{std::string(row.notice) + " / " +
                                                          commands::kNotAvailableLine1 + " / " +
                                                          commands::kNotAvailableLine2});
    EXPECT_TRUE(Now() == before);
    EXPECT_TRUE(editor_->menus.empty());
  }
}

TEST_F(CommandNumbers, UndispatchedAndEmptyNumbersDoNothing) {
  std::vector<int> quiet = {162, 163, 164};
  for (int n = 1; n <= 200; ++n) {
    if (!IsDispatchedNumber(n)) quiet.push_back(n);
  }
  ASSERT_EQ(quiet.size(), 3u + 1u + 15u + 19u);
  for (int n : quiet) {
    SCOPED_TRACE(n);
    Reset();
    const State before = Now();
    EXPECT_EQ(Run({n}), std::vector<std::string>{});
    EXPECT_TRUE(Now() == before);
    EXPECT_TRUE(editor_->menus.empty());
  }
}

// Each number whose command is a menu command reaches that item's handler:
// the file commands by the file subsystem, the rest through the item itself.
TEST_F(CommandNumbers, MenuCommandNumbersReachTheirItem) {
  const std::set<int> file_items = {screen::kMenuFileSave, screen::kMenuFileOpen,
                                    screen::kMenuFileNew};
  for (const commands::CommandRow& c : commands::CommandRows()) {
    // The rows that run a menu command of another subsystem; the input
    // support list (200) is taken before the table, as its own test shows.
    if (c.notice || c.run || c.number == 200) continue;
    SCOPED_TRACE(c.number);
    Reset();
    frame().RefreshMenus();
    ASSERT_TRUE(frame().IsServed(c.menu_id)) << c.menu_id;
    QAction* action = frame().MenuAction(c.menu_id);
    ASSERT_NE(action, nullptr);
    int triggered = 0;
    const bool enabled = action->isEnabled();
    const QMetaObject::Connection connection =
        QObject::connect(action, &QAction::triggered, [&triggered] { ++triggered; });
    Run({c.number});
    QObject::disconnect(connection);
    EXPECT_EQ(editor_->menus, std::vector<int>{c.menu_id});
    if (c.menu_id == screen::kMenuFilePrint) {
      // Greyed here, where no printing program stands beside the test.
      EXPECT_FALSE(action->isEnabled());
    } else if (c.menu_id == screen::kMenuEditUndo || c.menu_id == screen::kMenuEditRedo) {
      // Greyed when there is nothing to undo or redo; the key then only
      // says so.
      EXPECT_EQ(triggered, enabled ? 1 : 0);
    } else if (kOutsideMenus.count(c.menu_id) || file_items.count(c.menu_id)) {
      EXPECT_TRUE(action->isEnabled());
    } else {
      EXPECT_EQ(triggered, 1);
    }
  }
}

// A representative effect of the commands, seen from outside.
TEST_F(CommandNumbers, CommandsHaveTheirEffect) {
  using Probe = std::function<std::string(EditorFrame&)>;
  const Probe caret = [](EditorFrame& f) {
    return std::to_string(f.document().CursorColumn()) + "," +
           std::to_string(f.document().CursorRow());
  };
  const Probe lines = [](EditorFrame& f) {
    std::string text;
    const LineList& body = f.document().body();
    for (size_t i = 0; i < body.size(); ++i) text += body[i] + "|";
    return text;
  };
  const auto option = [](int (OptionStore::*get)() const) {
    return Probe([get](EditorFrame& f) { return std::to_string((f.options().*get)()); });
  };
  const auto document = [](int (BrailleDocument::*get)() const) {
    return Probe([get](EditorFrame& f) { return std::to_string((f.document().*get)()); });
  };
  const Probe visible = [](EditorFrame& f) { return f.isVisible() ? "shown" : "closed"; };
  const Probe entry = [](EditorFrame& f) { return std::to_string(f.commands().EntryMode()); };
  const Probe none = [](EditorFrame&) { return std::string(); };
  const Probe view = [](EditorFrame& f) {
    return "top " + std::to_string(f.document().GetTopLine()) + " line " +
           std::to_string(f.document().CaretLine());
  };
  const Probe copy_string = [](EditorFrame& f) { return f.document().CurrentCopyString(); };
  const Probe windows = [](EditorFrame& f) {
    return std::to_string(ShownWindows().size() - (f.isVisible() ? 1 : 0)) + " more";
  };
  const Probe phrase_list = [](EditorFrame&) {
    return editor_->input_support->list().IsShowing() ? "list" : "no list";
  };

  struct Case {
    std::vector<int> numbers;
    Probe probe;
    std::string expected;
    std::vector<std::string> modals = {};
    std::vector<std::string> lines = kLines;
    unsigned column = 1;
    bool modified = false;
  };
  const std::vector<std::string> book(60, "AB");
  const Case cases[] = {
      // Caret.
      {{47}, caret, "1,0"},
      {{48}, caret, "1,2"},
      {{49}, caret, "2,1"},
      {{50}, caret, "0,1"},
      {{57}, caret, "0,1"},
      {{58}, caret, "4,1"},
      {{63, 48, 49, 64}, caret, "1,1"},
      {{62}, caret, "0,2"},
      // Word jumps, whatever the speech device.
      {{47, 52}, caret, "4,0"},
      {{47, 52, 51}, caret, "0,0"},
      // Scrolling and pages.
      {{53}, view, "top 1 line 2", {}, book},
      {{53, 53, 54}, view, "top 1 line 2", {}, book},
      {{5}, view, "top 27 line 28", {}, book},
      {{5, 4}, view, "top 0 line 1", {}, book},
      {{15}, view, "top 33 line 59", {}, book},
      {{15, 14}, view, "top 0 line 1", {}, book},
      {{61}, view, "top 0 line 21", {}, book},
      {{61, 60}, view, "top 0 line 0", {}, book},
      // Line edits.
      {{7}, lines, "ABC DEF|  JKL|"},
      {{7, 9}, lines, "ABC DEF|GHI|  JKL|"},
      {{20}, lines, "ABC DEF|  |GHI|  JKL|"},
      {{65}, lines, "ABC DEF|HI|  JKL|"},
      {{66}, lines, "ABC DEF|GI|  JKL|"},
      {{67}, caret, "0,2"},
      {{68}, lines, "ABC DEF|G|HI|  JKL|"},
      {{69}, lines, "ABC DEF|HI|  JKL|"},
      {{70}, lines, "ABC DEF|G|  JKL|"},
      // Each deleted cell is an entry of its own: recalled the last first,
      // standing right of the caret.
      {{70, 74}, lines, "ABC DEF|GI|  JKL|"},
      {{70, 74, 74}, lines, "ABC DEF|GHI|  JKL|"},
      {{73}, lines, "ABC DEF|GHI|GHI|  JKL|"},
      {{8, 48, 9}, lines, "ABC DEF|GHI|GHI|  JKL|"},
      {{83}, lines, "ABC DEF|GHI|  JKL|", {}, {"ABC DEF", "   GHI", "  JKL"}, 0},
      {{71}, lines, "ABC DEF||  JKL|"},
      {{81}, lines, "ABC DEF|" + std::string(14, ' ') + "GHI|  JKL|"},
      {{82}, lines, "ABC DEF|" + std::string(29, ' ') + "GHI|  JKL|"},
      {{28}, copy_string, "HI"},
      {{28, 48, 149}, lines, "ABC DEF|GHI| HI JKL|"},
      // Questions, answered No or Cancel.
      {{66, 75}, none, "", {"削除文字記憶バッファクリア"}},
      {{8, 17}, none, "", {"行記憶バッファクリア"}},
      {{72}, none, "", {"頁削除の設定"}},
      {{13}, none, "", {"自動頁番号付"}},
      {{23}, none, "", {"頁番号削除"}},
      {{94}, caret, "1,1"},  // nothing to report: the caret stays
      // Display and input switches.
      {{32}, option(&OptionStore::DisplayFormat), "0"},
      {{32, 34}, option(&OptionStore::DisplayFormat), "1"},
      {{32, 2}, option(&OptionStore::DisplayFormat), "1"},
      {{33}, option(&OptionStore::ConcaveDisplay), "1"},
      {{40}, option(&OptionStore::BlankCellDisplay), "1"},
      {{107}, option(&OptionStore::BrailleGlyphStyle), "1"},
      {{109}, option(&OptionStore::LineNumbers), "1"},
      {{114}, option(&OptionStore::SixDotKeyLayout), "2"},
      {{117}, option(&OptionStore::SixDotKeyLayout), "4"},
      {{180}, option(&OptionStore::SixDotKeyLayout), "6"},
      {{120}, option(&OptionStore::DataCheckLevel), "2"},
      {{121, 121}, option(&OptionStore::DataCheckLevel), "0"},
      {{41}, document(&BrailleDocument::InsertMode), "0"},
      {{10}, document(&BrailleDocument::InputMethod), "1"},
      {{45}, document(&BrailleDocument::FollowLevel), "1"},
      {{44}, document(&BrailleDocument::InputMethod), "1"},
      {{42}, document(&BrailleDocument::InputMethod), "0"},
      {{42, 42}, document(&BrailleDocument::InputMethod), "2"},
      {{112, 113}, option(&OptionStore::SixDotKeyLayout), "1"},
      {{113, 112}, option(&OptionStore::SixDotKeyLayout), "0"},
      {{115}, option(&OptionStore::SixDotKeyLayout), "3"},
      {{116}, option(&OptionStore::SixDotKeyLayout), "5"},
      // Short-text windows.
      {{18}, windows, "1 more"},
      {{19}, windows, "1 more"},
      // String entry on the info band.
      {{6}, entry, "2"},
      {{16}, entry, "3"},
      // Replace waits while a search string is typed.
      {{6, 16}, entry, "2"},
      // The input-support list, taken before the key table.
      {{200}, phrase_list, "list", {}, {"ABC DEF", "GHI KA"}, 6},
      // Dialogs, cancelled.
      {{1}, none, "", {"ファイルを保存"}},
      {{3}, none, "", {"指定頁へ移動"}},
      {{21}, none, "", {"書き出しファイルの選択"}},
      {{22}, none, "", {"差し込みファイルの選択"}},
      {{27}, none, "", {"目録入力"}},
      {{31}, none, "", {"ファイルを開く"}},
      {{46}, none, "", {"環境設定"}},
      {{141}, none, "", {"かな書き出し"}},
      // Closing: the window goes when nothing is unsaved.
      // Closing: with unsaved lines the window asks (under its own title)
      // and stays on Cancel; else it goes.
      {{106}, visible, "shown", {"ろーぼ*"}, kLines, 1, true},
      {{106}, visible, "closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.numbers));
    Reset(c.lines, c.column);
    frame().document().marks().modified = c.modified;
    std::vector<std::string> modals = Run(c.numbers);
    for (size_t i = 0; i < modals.size(); ++i) {
      modals[i] = modals[i].substr(0, modals[i].find(" / "));
      // A caption ending in '*' is matched by its start.
      if (i < c.modals.size() && c.modals[i].ends_with('*'))
        modals[i] = modals[i].substr(0, c.modals[i].size() - 1) + "*";
    }
    EXPECT_EQ(c.probe(frame()), c.expected);
    EXPECT_EQ(modals, c.modals);
  }
  Reset();
}

}  // namespace
}  // namespace rovo::ui
