// The settings dialog pages as a user drives them from the keyboard: Alt and
// a letter to reach a control, keys to change it, Enter for OK, Escape for
// Cancel; what was stored is read back through OptionStore.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rovo/core/settings/option_store.h"
#include "rovo/ui/settings/tests/dialog_script.h"
#include "tests/support/accessibility_audit.h"
#include "tests/support/sandbox.h"

namespace rovo::ui::testing {
namespace {

// Creates the one QApplication on the first call and hands the same one out afterwards. The
// platform variable has to be set before construction, which is when Qt picks its platform plugin;
// a value already in the environment wins. argc and argv are static because QApplication keeps
// referring to them for as long as it lives.
QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "settings_dialog_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Every setting the pages show, by name, read through the facade.
struct Setting {
  // Key in the snapshot map and in PageCase::changed, so it has to be unique: a second setting of
  // the same name would overwrite the first.
  const char* name;
  std::function<std::string(const OptionStore&)> read;
};

std::string Number(int v) {
  return std::to_string(v);
}

const std::vector<Setting>& AllSettings() {
  static const std::vector<Setting> settings = {
      {"input method", [](const OptionStore& o) { return Number(o.KeyInputMethod()); }},
      {"follow level", [](const OptionStore& o) { return Number(o.FollowLevel()); }},
      {"six-dot layout", [](const OptionStore& o) { return Number(o.SixDotKeyLayout()); }},
      {"user layout",
       [](const OptionStore& o) {
         // Built from iterators, the string keeps zero bytes, so slots without a key take part in
         // the comparison too.
         const auto t = o.SixKeyTable();
         return std::string(t.begin(), t.end());
       }},
      {"display format", [](const OptionStore& o) { return Number(o.DisplayFormat()); }},
      {"separate voicing", [](const OptionStore& o) { return Number(o.DakutenDisplay()); }},
      {"concave", [](const OptionStore& o) { return Number(o.ConcaveDisplay()); }},
      {"page lines", [](const OptionStore& o) { return Number(o.PageLineProcessing()); }},
      {"blank cells", [](const OptionStore& o) { return Number(o.BlankCellDisplay()); }},
      {"caret blinking", [](const OptionStore& o) { return Number(o.CaretBlinking()); }},
      {"guide line", [](const OptionStore& o) { return Number(o.GuideLine()); }},
      {"line numbers", [](const OptionStore& o) { return Number(o.LineNumbers()); }},
      {"glyph style", [](const OptionStore& o) { return Number(o.BrailleGlyphStyle()); }},
      {"period space", [](const OptionStore& o) { return Number(o.SpaceAfterPeriod()); }},
      {"check level", [](const OptionStore& o) { return Number(o.DataCheckLevel()); }},
      {"cells per line", [](const OptionStore& o) { return Number(o.CellsPerLine()); }},
      {"lines per page", [](const OptionStore& o) { return Number(o.LinesPerPage()); }},
      {"confirm overwrite", [](const OptionStore& o) { return Number(o.ConfirmOverwrite()); }},
      {"backup", [](const OptionStore& o) { return Number(o.BackupOnSave()); }},
      {"read-only", [](const OptionStore& o) { return Number(o.ReadOnlyMode()); }},
      {"data folder", [](const OptionStore& o) { return o.DataFolder(); }},
      {"dictionary folder", [](const OptionStore& o) { return o.DictionaryFolder(); }},
      {"help folder", [](const OptionStore& o) { return o.ChosenHelpFolder(); }},
      {"resume", [](const OptionStore& o) { return Number(o.ResumeMode()); }},
      {"speech device", [](const OptionStore& o) { return Number(o.SpeechDevice()); }},
      {"speaker", [](const OptionStore& o) { return o.SpeakerCommand(); }},
      {"sentence head", [](const OptionStore& o) { return Number(o.SentenceHeadColumn()); }},
      {"title column", [](const OptionStore& o) { return Number(o.TitleColumn()); }},
      {"short-text type", [](const OptionStore& o) { return Number(o.ShortTextFileType()); }},
      {"short-text file", [](const OptionStore& o) { return o.ShortTextFileOf(""); }},
  };
  return settings;
}

// Reads the settings into a map that compares as a whole, so that a test notices a change to a
// setting it did not mean to touch, not just the ones it edited.
std::map<std::string, std::string> Snapshot(const OptionStore& options) {
  std::map<std::string, std::string> values;
  for (const Setting& s : AllSettings()) values[s.name] = s.read(options);
  return values;
}

class SettingsDialogTest : public ::testing::Test {
 protected:
  SettingsDialogTest() { App(); }

  // Shows page with script running in it; the library's answer.
  int Show(int page, std::function<void(QWidget*)> script) {
    // Armed before the call below, which does not return until the dialog closes. The script
    // therefore has to close the dialog itself, with Return or Escape.
    WhenModal(std::move(script));
    return options.ShowSettingsPage(page);
  }

  std::string Folder(const std::string& name) {
    // The trailing slash matters: the data folder is expected back from the store exactly as this
    // string spells it.
    const std::string path = sandbox.root() + "/" + name + "/";
    std::filesystem::create_directories(path);
    return path;
  }

  // Declared ahead of options, so it is built before the store and destroyed after it.
  rovo::testing::Sandbox sandbox;
  OptionStore options;
};

// One page's edits and the settings they should alter: changed maps a setting's name to its value
// after OK. A name that AllSettings lacks would add a key to the expected map and fail the
// comparison.
struct PageCase {
  int page;
  std::function<void(QWidget*)> edit;
  std::map<std::string, std::string> changed;
};

TEST_F(SettingsDialogTest, EachPageStoresEveryValueItShowsAndNothingElse) {
  // These folders are really created, because OK refuses a dictionary folder that does not exist
  // and would leave the dialog open.
  const std::string data = Folder("data"), dictionary = Folder("dic"), help = Folder("help");
  std::string notice;  // the settings read at the editor's start say so
  const std::vector<PageCase> cases = {
      {0,
       [](QWidget* d) {
         // Choose starts from Home, so its index counts from the top of the list whatever was
         // selected before; index 0 presses Home alone.
         Alt(d, 'I'), Choose(d, 0);
         Alt(d, 'F'), Choose(d, 3);
         Alt(d, 'L'), Choose(d, 6);
       },
       {{"input method", "0"}, {"follow level", "3"}, {"six-dot layout", "6"}}},
      {1,
       [](QWidget* d) {
         Alt(d, 'D'), Choose(d, 4);
         Alt(d, 'M'), Choose(d, 1);
         Alt(d, 'S'), Choose(d, 1);
         // Alt with a letter flips a check box rather than setting it, so the expected values
         // depend on the starting ones: of these six flags, three end at 1 and three at 0.
         for (char flag : {'V', 'P', 'G', 'C', 'U', 'N'}) Alt(d, flag);
       },
       {{"display format", "4"},
        {"concave", "1"},
        {"glyph style", "1"},
        {"separate voicing", "1"},
        {"page lines", "0"},
        {"blank cells", "1"},
        {"caret blinking", "0"},
        {"guide line", "1"},
        {"line numbers", "0"}}},
      {2,
       [](QWidget* d) {
         Alt(d, 'S'), Choose(d, 1);
         Alt(d, 'D'), Choose(d, 2);
       },
       {{"period space", "1"}, {"check level", "2"}}},
      {3,
       [](QWidget* d) {
         Alt(d, 'C'), Type(d, "40");
         Alt(d, 'L'), Type(d, "30");
         for (char flag : {'O', 'B', 'R'}) Alt(d, flag);
       },
       {{"cells per line", "40"},
        {"lines per page", "30"},
        {"confirm overwrite", "0"},
        {"backup", "0"},
        {"read-only", "1"}}},
      {4,
       [&](QWidget* d) {
         Alt(d, 'D'), Type(d, QString::fromStdString(data));
         Alt(d, 'J'), Type(d, QString::fromStdString(dictionary));
         // A folder typed without its separator is kept with it.
         Alt(d, 'H'), Type(d, QString::fromStdString(help.substr(0, help.size() - 1)));
         Alt(d, 'R'), Choose(d, 2);
         Alt(d, 'V'), Choose(d, 2);
         Alt(d, 'E'), Type(d, QStringLiteral("espeak-ng -v ja -s 200"));
         Alt(d, 'S'), Type(d, "3");
         Alt(d, 'T'), Type(d, "6");
         Alt(d, 'K'), Choose(d, 0);
         Alt(d, 'F'), Type(d, QStringLiteral("/home/u/短文.qpn"));
         // Comes after the last Alt on purpose. Alt waits 120 ms, long enough for the 5 ms timer
         // to find the settings dialog itself, which is no QMessageBox, and the one-shot script
         // would be spent before the notice came up.
         ExpectMessage(notice);
       },
       {{"data folder", data},
        {"dictionary folder", dictionary},
        {"help folder", help},
        {"resume", "2"},
        {"speech device", "2"},
        {"speaker", "espeak-ng -v ja -s 200"},
        {"sentence head", "3"},
        {"title column", "6"},
        {"short-text type", "0"},
        {"short-text file", "/home/u/短文.qpn"}}},
  };
  // The cases share one store, so earlier pages' changes stay in place. Taking the snapshot anew
  // for each case makes them part of what is expected: page 1 is compared with the input method
  // page 0 has already set to 0.
  for (const PageCase& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    std::map<std::string, std::string> expected = Snapshot(options);
    for (const auto& [name, value] : c.changed) {
      // A value the store already holds would let the case pass without the edit having worked, so
      // the test stops here instead.
      ASSERT_NE(expected[name], value) << name << " already holds the value";
      expected[name] = value;
    }
    const int answer = Show(c.page, [&](QWidget* d) {
      // The dialog has to open at the tab asked for; otherwise the Alt letters, several of which
      // recur on other pages, would reach different controls.
      EXPECT_EQ(d->findChild<QTabWidget*>()->currentIndex(), c.page);
      c.edit(d);
      Key(d, Qt::Key_Return);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(Snapshot(options), expected);
    // Page 4 alone arms ExpectMessage and it runs last, so notice is still empty when the other
    // pages are checked.
    EXPECT_EQ(notice, c.page == 4 ? "「短文ファイルの種類」「既定の短文ファイル」の変更は、"
                                    "次にろーぼを起動したときから有効になります。"
                                  : "");
  }
}

TEST_F(SettingsDialogTest, CancelStoresNothingAndTheDialogShowsStoredValues) {
  // Values stored directly, before the snapshot: the dialog has to show them when it opens, and
  // they have to survive the cancelled edits.
  options.SetCellsPerLine(45);
  options.SetDataFolder("/srv/点字/");
  const auto before = Snapshot(options);
  std::string cells_shown, folder_shown;
  const int answer = Show(3, [&](QWidget* d) {
    Alt(d, 'C');
    // Relies on Alt+C having moved the focus to a line edit; on another kind of widget the cast
    // gives null.
    cells_shown = qobject_cast<QLineEdit*>(QApplication::focusWidget())->text().toStdString();
    Type(d, "20");
    Alt(d, 'B');
    // Changes tab with the edits on page 3 still pending. The folder read next shows that a page
    // the dialog was not opened at is filled from the store as well.
    d->findChild<QTabWidget*>()->setCurrentIndex(4);
    Alt(d, 'D');
    folder_shown = qobject_cast<QLineEdit*>(QApplication::focusWidget())->text().toStdString();
    Key(d, Qt::Key_Escape);
  });
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(cells_shown, "45");
  EXPECT_EQ(folder_shown, "/srv/点字/");
  EXPECT_EQ(Snapshot(options), before);
}

// Numbers the layout page must turn down: 100 is above 99, 1 is below the least line count of 2,
// and 32 in full-width digits is refused although its value would fit, so only the half-width form
// counts. Each refusal keeps the dialog open, with the focus back in the field at fault.
TEST_F(SettingsDialogTest, OutOfRangeNumbersAreRefusedNamingTheField) {
  struct Case {
    char shortcut;
    const char* typed;
    const char* message;
  } cases[] = {
      {'C', "100", "「ﾌｧｲﾙ桁数」には 1 から 99 までの数を入れてください。"},
      {'L', "1", "「ﾌｧｲﾙ行数」には 2 から 99 までの数を入れてください。"},
      {'C', "３２", "「ﾌｧｲﾙ桁数」には 1 から 99 までの数を入れてください。"},
  };
  const auto before = Snapshot(options);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string message;
    QWidget* focus_after = nullptr;
    QWidget* field = nullptr;
    const int answer = Show(3, [&](QWidget* d) {
      Alt(d, 'R');  // a valid change on the same page is not stored either
      Alt(d, c.shortcut);
      // Remembered as a pointer, to be compared with the focus once the message has been answered.
      field = d->focusWidget();
      Type(d, QString::fromUtf8(c.typed));
      ExpectMessage(message);
      // The message box opens and is accepted while this key is handled, so the next line sees the
      // focus as the refusal left it. Escape then ends the dialog, which is why the answer is 0.
      Key(d, Qt::Key_Return);
      focus_after = d->focusWidget();
      Key(d, Qt::Key_Escape);
    });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(focus_after, field);
    EXPECT_EQ(Snapshot(options), before);
  }
}

TEST_F(SettingsDialogTest, AMissingFolderIsRefusedOnItsPage) {
  std::string message;
  int tab_after = -1;
  const std::string missing = sandbox.root() + "/gone/";
  const int answer = Show(4, [&](QWidget* d) {
    Alt(d, 'J'), Type(d, QString::fromStdString(missing));
    auto* tabs = d->findChild<QTabWidget*>();
    // Moves away from the faulty field first, so that ending on tab 4 proves the refusal brought
    // its page back rather than merely stayed there.
    tabs->setCurrentIndex(0);
    ExpectMessage(message);
    Key(d, Qt::Key_Return);
    tab_after = tabs->currentIndex();
    Key(d, Qt::Key_Escape);
  });
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(message, "「辞書ツールのフォルダ」のフォルダ「" + missing + "」が見つかりません。");
  EXPECT_EQ(tab_after, 4);
  EXPECT_EQ(options.DictionaryFolder(), "");
}

// Alt with a digit or letter presses a key button, which then waits; the next key goes to that
// button instead of the dialog. That is why Escape after Alt+4 does not close the dialog, while
// Return at the end is an ordinary OK.
TEST_F(SettingsDialogTest, UserLayoutKeysArePressedAndDuplicatesRefused) {
  std::string duplicate;
  std::vector<std::string> names;
  const int answer = Show(0, [&](QWidget* d) {
    // Dot 1 becomes Q and "delete left" Backspace; dot 3 cannot take D,
    // which dot 2 has.
    Alt(d, '1'), Key(d, Qt::Key_Q);
    Alt(d, 'B'), Key(d, Qt::Key_Backspace);
    Alt(d, '3');
    // Armed between the button press and the key, since it is D itself that raises the message.
    ExpectMessage(duplicate);
    Key(d, Qt::Key_D);
    // Escape while a button waits for its key keeps the old key, and the
    // dialog open.
    Alt(d, '4'), Key(d, Qt::Key_Escape);
    // Slots count from 0, so dot n is slot n - 1: slot 0 has its new key, slot 2 kept S after the
    // refused D, slot 3 kept J after Escape, and slot 7 is the delete key.
    for (int slot : {0, 2, 3, 7}) {
      names.push_back(d->findChild<QPushButton*>(QStringLiteral("user_key_%1").arg(slot))
                          ->accessibleName()
                          .toStdString());
    }
    Key(d, Qt::Key_Return);
  });
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(duplicate, "Dキーは「２の点」に割り当てられています。");
  EXPECT_EQ(names,
            (std::vector<std::string>{"１の点：Q", "３の点：S", "４の点：J", "左１削：BackSpace"}));
  const auto table = options.SixKeyTable();
  // Slots 0 to 5 are dots 1 to 6, and only the first differs from what it held before. Slot 6 has
  // no key and reads 0; Backspace is stored as its key code, 0x08.
  EXPECT_EQ(std::string(table.begin(), table.begin() + 6), "QDSJKL");
  EXPECT_EQ(table[6], 0);
  EXPECT_EQ(table[7], 0x08);
}

TEST_F(SettingsDialogTest, KanaExportOptionsAreStoredAndTheRangeChecked) {
  // The record goes both ways: it supplies the dialog's first values and receives the result on
  // OK, while the store keeps a copy of its own.
  std::array<int32_t, 12> record{};
  record[0] = 3;  // from page: the caret's page
  record[1] = 5;  // to page: the page count
  WhenModal([](QWidget* d) {
    Alt(d, 'N');  // line numbers
    Alt(d, 'M');  // blank as □
    Alt(d, 'V'), Choose(d, 1);
    Alt(d, 'E');  // greyed until trimming is on: no effect
    // If the earlier Alt+E had taken effect, this second one would undo it and leave a 0 where the
    // expected record has a 1.
    Alt(d, 'R'), Alt(d, 'E');
    Alt(d, 'L');
    Alt(d, 'T'), Type(d, "4");
    Key(d, Qt::Key_Return);
  });
  EXPECT_EQ(options.ShowKanaExportDialog(record), 1);
  // The from page stays 3 and the to page goes from 5 to the typed 4. The six ones come from the
  // six options changed above.
  const std::array<int32_t, 12> expected = {3, 4, 0, 0, 1, 1, 0, 1, 1, 1, 0, 1};
  EXPECT_EQ(record, expected);
  EXPECT_EQ(options.KanaExportRecord(), expected);

  // A range that ends before it starts is refused; with all pages it is not
  // looked at.
  std::string message;
  // Starts from pages 3 to 4, so typing 9 as the first page makes the range 9 to 4. After the
  // refusal, Escape must leave both the caller's record and the stored one as they were.
  std::array<int32_t, 12> refused = expected;
  WhenModal([&](QWidget* d) {
    Alt(d, 'F'), Type(d, "9");
    ExpectMessage(message);
    Key(d, Qt::Key_Return);
    Key(d, Qt::Key_Escape);
  });
  EXPECT_EQ(options.ShowKanaExportDialog(refused), 0);
  EXPECT_EQ(message, "「終了ページ」には「開始ページ」以上の数を入れてください。");
  EXPECT_EQ(refused, expected);
  EXPECT_EQ(options.KanaExportRecord(), expected);

  // The same range of 9 to 4, now with all pages chosen: OK accepts it, stores the 9 unchecked and
  // sets element 2.
  WhenModal([](QWidget* d) {
    Alt(d, 'F'), Type(d, "9");
    Alt(d, 'A');
    Key(d, Qt::Key_Return);
  });
  std::array<int32_t, 12> all = expected;
  EXPECT_EQ(options.ShowKanaExportDialog(all), 1);
  EXPECT_EQ(all[0], 9);
  EXPECT_EQ(all[2], 1);
}

// Opens the five pages and the kana export dialog in turn, checking that the audit reports no
// fault and that Return would press OK. Escape closes each of them, so that nothing is edited or
// stored along the way.
TEST_F(SettingsDialogTest, EveryControlIsNamedAndOkIsTheDefault) {
  for (int page = 0; page < 5; ++page) {
    Show(page, [&](QWidget* d) {
      EXPECT_EQ(rovo::testing::AccessibilityFaultText(d), "") << "page " << page;
      EXPECT_EQ(rovo::testing::DefaultButtonText(d), "OK") << "page " << page;
      // For a person to look at.
      QDir().mkpath(ROVO_SCREENSHOT_DIR);
      // The directory macro has to be a string literal, because it is joined to the file name at
      // compile time; page 3 gives settings_page_3.png.
      d->grab().save(QStringLiteral(ROVO_SCREENSHOT_DIR "/settings_page_%1.png").arg(page));
      Key(d, Qt::Key_Escape);
    });
  }
  std::array<int32_t, 12> record{};
  record[0] = 1;
  record[1] = 2;
  WhenModal([](QWidget* d) {
    EXPECT_EQ(rovo::testing::AccessibilityFaultText(d), "") << "kana export";
    EXPECT_EQ(rovo::testing::DefaultButtonText(d), "OK") << "kana export";
    Key(d, Qt::Key_Escape);
  });
  options.ShowKanaExportDialog(record);
}

}  // namespace
}  // namespace rovo::ui::testing
