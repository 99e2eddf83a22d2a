/*
 * Checks the text a DocumentView shows for a small two-page document, page lines and body lines
 * numbered in one sequence.
 */
#include "rovo/ui/document_view.h"

#include <QApplication>

#include <gtest/gtest.h>

#include "tests/support/sandbox.h"

namespace rovo::ui {
namespace {

TEST(DocumentView, ListsEveryLineWithItsNumber) {
  int argc = 1;
  char name[] = "ui_test";
  char* argv[] = {name};
  QApplication app(argc, argv);
  testing::Sandbox sandbox;
  OptionStore options;
  options.SetLinesPerPage(3);
  BrailleDocument document(options);
  document.page_lines().push_back("PG");
  document.body().push_back("AB");
  document.body().push_back("C");
  document.body().push_back("D");
  DocumentView view;
  view.ShowDocument(document);
  // Each page of three is one page line and two body lines, so D opens page two; its page line,
  // never set, still takes number 4 as a blank.
  EXPECT_EQ(view.toPlainText(), "     1  PG\n     2  AB\n     3  C\n     4    \n     5  D\n");
}

}  // namespace
}  // namespace rovo::ui
