// Each dialog of the editor, shown, as a screen reader meets it: every
// control has a role and a name, every field its label, and the default
// button is the one Enter should press.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "rovo/core/catalog/catalog_record.h"
#include "rovo/ui/companions/about_dialog.h"
#include "rovo/ui/dialogs/catalog_dialogs.h"
#include "rovo/ui/dialogs/page_delete_dialog.h"
#include "rovo/ui/dialogs/page_file_dialog.h"
#include "rovo/ui/dialogs/page_jump_dialog.h"
#include "rovo/ui/editor/colour_dialog.h"
#include "rovo/ui/editor/window_list_dialog.h"
#include "rovo/ui/files/folder_dialog.h"
#include "tests/support/accessibility_audit.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace rovo::ui {
namespace {

// Qt allows one application object and needs it before the first widget, so both tests call this
// first. QApplication keeps a reference to argc and uses argv for as long as it lives, which is
// why they are static. The object is never deleted.
QApplication& App() {
  static int argc = 1;
  static char name[] = "dialogs_accessibility_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// A dialog with the button that Enter should press in it. It is held as a factory, so each dialog
// is built at its own turn in the loop and destroyed before the next one appears.
struct Case {
  const char* what;
  const char* default_button;
  std::function<std::unique_ptr<QDialog>()> make;
};

TEST(DialogsAccessibility, EveryControlNamedEveryFieldLabelledAndADefaultButton) {
  App();
  // The sandbox, the messages and the record are captured by reference below, so they are declared
  // before the table and outlive every dialog made from it.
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
         // The one dialog here whose default button is not OK. It is given two windows, so its
         // list is not empty.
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
    // Lets Qt deliver the pending show and layout events, so that the audit meets the dialog as it
    // stands on screen.
    QApplication::processEvents();
    // The audit returns its faults as text. Comparing with an empty string makes a failure print
    // them, with the dialog's name after them.
    EXPECT_EQ(rovo::testing::AccessibilityFaultText(dialog.get()), "") << c.what;
    // The expected text is UTF-8, as the window list's label is Japanese; a Latin-1 conversion
    // would garble it.
    EXPECT_EQ(rovo::testing::DefaultButtonText(dialog.get()), QString::fromUtf8(c.default_button))
        << c.what;
  }
}

// The audit's own way through small windows: a fault where the keyboard's
// way leaves the reading order or gets stuck, none where it follows it.
struct OrderCase {
  // Names the case in failure messages.
  const char* what;
  const char* fault;  // a part of the fault text; empty: no fault
  // Fills an empty window before it is shown. Widgets are given the window, or a box in it, as
  // parent and so go when it does.
  std::function<void(QWidget&)> build;
};

// Makes a named field but puts it in no layout. Qt's default Tab order follows the order in which
// widgets are made, so the moment of this call sets the field's place in the Tab order, and the
// later addWidget sets its place on screen. The cases below play one against the other.
QLineEdit* Field(QWidget& window, const char* name) {
  auto* field = new QLineEdit(&window);
  field->setAccessibleName(QString::fromLatin1(name));
  return field;
}

// Takes the arrow keys for a purpose of its own.
class ArrowsTaken : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Left, Up, Right and Down have consecutive key codes, so a range covers the four. Returning
    // true stops the key before the button sees it; Tab and other keys pass.
    return key >= Qt::Key_Left && key <= Qt::Key_Down;
  }
};

// Faulty windows must give their particular fault, and good ones none. That covers both ways in
// which the audit could go wrong: missing a fault and inventing one.
TEST(TabOrderAudit, FindsAWayOutOfReadingOrderOrStuckAndPassesAGoodOne) {
  App();
  const OrderCase cases[] = {
      {"fields made bottom-up", "Tab goes from QLineEdit \"bottom\" to QLineEdit \"middle\"",
       [](QWidget& w) {
         // Made in the order bottom, middle, top, but laid out top, middle, bottom. Tab therefore
         // starts from "bottom" and goes up, against the reading order.
         QLineEdit* bottom = Field(w, "bottom");
         QLineEdit* middle = Field(w, "middle");
         auto* column = new QVBoxLayout(&w);
         column->addWidget(Field(w, "top"));
         column->addWidget(middle);
         column->addWidget(bottom);
       }},
      {"a row right to left", "Tab goes from QPushButton \"right\" to QLineEdit \"middle\"",
       [](QWidget& w) {
         // The same trick in a row: "right" is made first and "left" last, so Tab runs from right
         // to left.
         auto* right = new QPushButton(QStringLiteral("right"), &w);
         QLineEdit* middle = Field(w, "middle");
         auto* row = new QHBoxLayout(&w);
         row->addWidget(Field(w, "left"));
         row->addWidget(middle);
         row->addWidget(right);
       }},
      {"a text area keeping Tab", "\"a\" is not reached by Tab",
       [](QWidget& w) {
         // A plain text edit by default types a tab character where other widgets pass the focus
         // on, so the walk stays in it and never gets to "a".
         auto* area = new QPlainTextEdit(&w);
         area->setAccessibleName(QStringLiteral("area"));
         auto* column = new QVBoxLayout(&w);
         column->addWidget(area);
         column->addWidget(Field(w, "a"));
       }},
      {"a button group member only the mouse reaches",
       "QPushButton \"mouse\" is reached neither by Tab nor by the arrow keys",
       [](QWidget& w) {
         auto* row = new QHBoxLayout(&w);
         auto* group = new QButtonGroup(&w);
         for (const char* text : {"keys", "mouse"}) {
           auto* button = new QPushButton(QString::fromLatin1(text), &w);
           group->addButton(button);
           row->addWidget(button);
         }
         // Within a button group the arrow keys normally move the focus from one member to the
         // next. The filter takes them from "keys", the first button added, which closes that way
         // to "mouse".
         group->buttons().front()->installEventFilter(new ArrowsTaken(&w));
         // ClickFocus keeps the button focusable by mouse but takes it out of the Tab order. With
         // the arrows gone too, the keyboard has no way left to it.
         group->buttons().back()->setFocusPolicy(Qt::ClickFocus);
         row->addWidget(Field(w, "after"));
       }},
      {"a button only the mouse reaches", "QPushButton \"mouse\" takes no keyboard focus",
       [](QWidget& w) {
         auto* row = new QHBoxLayout(&w);
         row->addWidget(Field(w, "field"));
         auto* button = new QPushButton(QStringLiteral("mouse"), &w);
         // Differs from the case before: NoFocus means that the button cannot take the focus at
         // all, so the audit words the fault differently.
         button->setFocusPolicy(Qt::NoFocus);
         row->addWidget(button);
       }},
      {"group boxes side by side, each read whole", "",
       [](QWidget& w) {
         auto* row = new QHBoxLayout(&w);
         for (const char* side : {"left", "right"}) {
           auto* box = new QGroupBox(QString::fromLatin1(side), &w);
           auto* column = new QVBoxLayout(box);
           // Three fields on the left and one on the right. Tab goes left0, left1, left2, right0,
           // which is right if each box is read whole. An audit reading straight across the window
           // would expect right0 earlier and report a fault.
           for (int i = 0; i < (side[0] == 'l' ? 3 : 1); ++i) {
             auto* field = new QLineEdit(box);
             field->setAccessibleName(QString::fromLatin1(side) + QString::number(i));
             column->addWidget(field);
           }
           row->addWidget(box);
         }
       }},
      {"radio buttons one stop, a check box and a button row", "",
       [](QWidget& w) {
         auto* column = new QVBoxLayout(&w);
         auto* first = new QRadioButton(QStringLiteral("one"), &w);
         // Radio buttons with the same parent exclude each other, and Tab stops at the checked one
         // while the arrows reach the others. "two" and "three" must therefore not be reported as
         // unreachable.
         first->setChecked(true);
         column->addWidget(first);
         column->addWidget(new QRadioButton(QStringLiteral("two"), &w));
         column->addWidget(new QRadioButton(QStringLiteral("three"), &w));
         column->addWidget(new QCheckBox(QStringLiteral("check"), &w));
         // Made without a parent; addLayout below hands it to the column, which then owns it.
         auto* row = new QHBoxLayout;
         row->addWidget(new QPushButton(QStringLiteral("OK"), &w));
         row->addWidget(new QPushButton(QStringLiteral("Cancel"), &w));
         column->addLayout(row);
       }},
  };
  for (const OrderCase& c : cases) {
    QWidget window;
    c.build(window);
    window.show();
    QApplication::processEvents();
    // The walk leaves the window as it found it: focus and checked buttons.
    auto checked = [&] {
      std::vector<bool> states;
      for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        states.push_back(b->isChecked());
      return states;
    };
    // Taken after the window is shown and before the walk, since the walk can move the focus, and
    // moving through radio buttons can change which one is checked.
    QWidget* const had_focus = window.focusWidget();
    const std::vector<bool> was_checked = checked();
    std::string faults;
    // The faults are joined into one text, so a case can look for its part among several and a
    // failure prints them together.
    for (const std::string& f : rovo::testing::TabOrderFaults(&window)) faults += f + "\n";
    EXPECT_EQ(window.focusWidget(), had_focus) << c.what;
    EXPECT_EQ(checked(), was_checked) << c.what;
    // A faulty case passes if its text occurs somewhere in the result, even beside other faults. A
    // good case must give no fault at all.
    if (*c.fault)
      EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ": " << faults;
    else
      EXPECT_EQ(faults, "") << c.what;
  }
}

}  // namespace
}  // namespace rovo::ui
