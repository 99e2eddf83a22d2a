/*
 * Checks how a file selection mode number decides the starting name and settings, and how system
 * error codes become message texts.
 */
#include "rovo/core/files/select_files_mode.h"

#include <gtest/gtest.h>

#include "rovo/core/files/system_error_text.h"

namespace rovo {
namespace {

// Modes 4 and 6 replace the extension, or append one where there is none, as /d/noext becomes
// /d/noext.TXT; modes 3, 5 and 7 start without a name.
TEST(InitialFileName, ExportAndShortTextSaveChangeTheExtensionChoosingModesStartEmpty) {
  struct Case {
    int mode;
    const char* path;
    const char* name;
  } cases[] = {
      {0, "/d/book.vka", "/d/book.vka"},   {1, "/d/book.vka", "/d/book.vka"},
      {2, "/d/book.vka", "/d/book.vka"},   {3, "/d/book.vka", ""},
      {4, "/d/book.vka", "/d/book.TXT"},   {5, "/d/s.qpn", ""},
      {6, "/d/short.tdf", "/d/short.QPN"}, {7, "/d/s.qpn", ""},
      {4, "/d/noext", "/d/noext.TXT"},
  };
  for (const Case& c : cases) EXPECT_EQ(InitialFileName(c.mode, c.path), c.name) << c.mode;
}

TEST(SelectFilesModeOf, OnlyOpeningChoosesSeveralFilesAndUnknownModesOpen) {
  for (int mode = 0; mode < 8; ++mode) {
    EXPECT_EQ(SelectFilesModeOf(mode).multi_select, mode == 0) << mode;
  }
  EXPECT_EQ(SelectFilesModeOf(42).title, SelectFilesModeOf(0).title);
  EXPECT_EQ(SelectFilesModeOf(4).filters.size(), 3u);
}

// EIO has no text of its own here and shows the fallback.
TEST(SystemErrorText, KnownCodesAndTheFallback) {
  EXPECT_EQ(SystemErrorText(ENOENT), "該当ファイルまたはディレクトリがありません。");
  EXPECT_EQ(SystemErrorText(EACCES), "アクセスが拒否されました。");
  EXPECT_EQ(SystemErrorText(EDEADLK), "リソースのデッドロックが起きています。");
  EXPECT_EQ(SystemErrorText(EIO), "エラーが発生しました。");
}

}  // namespace
}  // namespace rovo
