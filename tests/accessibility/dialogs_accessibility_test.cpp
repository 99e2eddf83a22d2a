// Each dialog of the editor, shown, as a screen reader meets it: every
// control has a role and a name, every field its label, and the default
// button is the one Enter should press.
#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "rovo/core/catalog/mokuroku.h"
#include "rovo/ui/companions/about_dialog.h"
#include "rovo/ui/dialogs/catalog_dialogs.h"
#include "rovo/ui/dialogs/jump.h"
#include "rovo/ui/dialogs/page_file_dialog.h"
#include "rovo/ui/dialogs/pagecutd.h"
#include "rovo/ui/editor/dlgcolor.h"
#include "rovo/ui/editor/window_list_dialog.h"
#include "rovo/ui/files/dirlist.h"
#include "tests/support/accessibility_audit.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace rovo::ui {
namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "dialogs_accessibility_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

struct Case {
  const char* what;
  const char* default_button;
  std::function<std::unique_ptr<QDialog>()> make;
};

TEST(DialogsAccessibility, EveryControlNamedEveryFieldLabelledAndADefaultButton) {
  App();
  rovo::testing::Sandbox sandbox;
  rovo::testing::ScriptedMessages messages;
  CatalogRecord record;
  const Case cases[] = {
      {"jump", "OK", [] { return std::make_unique<JumpDialog>(); }},
      {"page delete", "OK",
       [&] {
         return std::make_unique<PageDeleteDialog>(commands::PageDeleteRequest{2, 5, 5, false},
                                                   messages);
       }},
      {"file insert", "OK",
       [&] {
         return std::make_unique<PageFileDialog>(
             PageFileDialog::kInsert,
             commands::PageFileRequest{"other.vka", "book.vka", 1, 5, 5, false, 2, 8}, messages);
       }},
      {"file write-out", "OK",
       [&] {
         return std::make_unique<PageFileDialog>(
             PageFileDialog::kWriteOut,
             commands::PageFileRequest{"other.vka", "book.vka", 1, 5, 5, false, 2, 8}, messages);
       }},
      {"catalog input", "OK",
       [&] {
         return std::make_unique<CatalogInputDialog>(record, nullptr, [] { return std::nullopt; });
       }},
      {"catalog copy", "OK",
       [&] { return std::make_unique<CatalogCopyDialog>(messages, nullptr); }},
      {"colours", "OK", [] { return std::make_unique<ColourDialog>(2); }},
      {"window list", "ウィンドウを開く",
       [] {
         return std::make_unique<WindowListDialog>(std::vector<std::string>{"1 a.vka", "2 b.vka"},
                                                   0);
       }},
      {"folder", "OK",
       [&] { return std::make_unique<FolderDialog>(messages, sandbox.root(), "*.VKA"); }},
      {"about", "OK", [] { return std::make_unique<AboutDialog>(); }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<QDialog> dialog = c.make();
    dialog->show();
    QApplication::processEvents();
    EXPECT_EQ(rovo::testing::AccessibilityFaultText(dialog.get()), "") << c.what;
    EXPECT_EQ(rovo::testing::DefaultButtonText(dialog.get()), QString::fromUtf8(c.default_button))
        << c.what;
  }
}

}  // namespace
}  // namespace rovo::ui
