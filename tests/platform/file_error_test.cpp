/*
 * Pins down the Japanese texts a user reads when a file operation fails. An error pairs a cause
 * with a system code: the tests go from errno through FileErrorFromErrno to the text, then give
 * FileErrorText pairs built by hand, and last check the complete message with its path. The tests
 * share no state and touch no file.
 */
#include "platform/file_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace platform {
namespace {

TEST(FileError, ErrnoGivesTheReasonAUserReads) {
  struct Case {
    int err;
    const char* text;
  } cases[] = {
      {ENOENT, "ファイル名が見つかりません。"},
      {ENOTDIR, "パス名が見つかりません。"},
      {EMFILE, "これ以上ファイルをオープンできません。"},
      {EACCES, "アクセスできませんでした。"},
      {EBADF, "無効なハンドルです。"},
      {EROFS, "ディスクがライトプロテクト状態です。"},
      {EXDEV, "同じデバイスはありません。"},
      {EBUSY, "シェアリング違反"},
      {ENOLCK, "ロック違反"},
      {ESPIPE, "シークエラー"},
      {EIO, "Ｇｅｎｅｒａｌ　ｆａｉｌｕｒｅ"},
      {ENOSPC, "ディスク フル"},
      {EDQUOT, "ディスク フル"},
      {ENOTEMPTY, "現在作業中のディレクトリ削除不可"},
      {EMLINK, "ディレクトリ フル"},
      {EISDIR, "ファイル アクセス禁止"},
      {ENOMEM, "メモリが足りません。"},
      {EINVAL, "無効なデータです。"},
      {EPROTO, "未定義エラー"},
  };
  // The errno goes through both steps, so a wrong mapping and a wrong text fail alike; the number
  // printed tells which row it was.
  for (const Case& c : cases) EXPECT_EQ(FileErrorText(FileErrorFromErrno(c.err)), c.text) << c.err;
}

TEST(FileError, EveryCauseTextIsReachable) {
  // The position is the cause number. Entry 0 only fills the place, as the loop starts at 1.
  // Causes 11 and 12 share a text, so this test would not notice the two swapped.
  const char* texts[] = {"",
                         "未定義エラー",
                         "ファイル未定義",
                         "不正パス",
                         "オープンファイル数超過",
                         "ファイル アクセス禁止",
                         "不正ファイル ハンドル使用",
                         "現在作業中のディレクトリ削除不可",
                         "ディレクトリ フル",
                         "ファイル ポインタ設定エラー",
                         "ハードウェア エラー",
                         "SHARE.EXE 未ロードまたは共有領域ロック済み",
                         "SHARE.EXE 未ロードまたは共有領域ロック済み",
                         "ディスク フル",
                         "ファイルの終わりに到達"};
  for (int cause = 1; cause <= 14; ++cause) EXPECT_EQ(FileErrorText({cause, 0}), texts[cause]);
  // A cause outside the known range gives an empty text.
  EXPECT_EQ(FileErrorText({99, 0}), "");
}

TEST(FileError, EverySystemTextIsReachable) {
  struct Case {
    int code;
    const char* text;
  } cases[] = {
      {1, "無効なファンクションコードです。"},
      {7, "メモリーコントロールブロックが破損しています。"},
      {9, "無効なメモリブロックアドレスです。"},
      {10, "無効な環境です。"},
      {14, "エラーが発生しました。"},
      {15, "無効なドライブ名です。"},
      {2, "ファイル名が見つかりません。"},
      {16, "カレントディレクトリを削除しようとしました。"},
      {18, "これ以上ファイルはありません。"},
      {20, "ディスクユニット不良です。"},
      {21, "ディスクが準備されていません。"},
      {22, "無効なディスクコマンドです。"},
      {23, "ＣＲＣエラー"},
      {24, "無効な長さです"},
      {26, "ＭＳ－ＤＯＳのディスクではありません。"},
      {27, "セクタが見つかりません。"},
      {28, "紙切れです。"},
      {29, "書き込みに失敗しました。"},
      {30, "読み出しに失敗しました。"},
      {34, "ディスク指定の失敗。"},
      {35, "ＦＣＢ使用不可能"},
      {11, "無効な書式です。"},
      {12, "無効なアクセスコードです。"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileErrorText({kGeneric, c.code}), c.text) << c.code;
  // Without a system code, the error's own cause speaks.
  EXPECT_EQ(FileErrorText({kDiskFull, 0}), "ディスク フル");
  // Code 0 and code 36, one past the highest code in the table above, both fall back to the
  // generic cause.
  EXPECT_EQ(CauseOfOsCode(0), kGeneric);
  EXPECT_EQ(CauseOfOsCode(36), kGeneric);
}

TEST(FileError, MessageIsPathThenReason) {
  // The separator is line feed, then carriage return, in that order.
  EXPECT_EQ(FileErrorMessage("/home/a/本.vka", FileErrorFromErrno(ENOSPC)),
            "/home/a/本.vka\n\rディスク フル");
}

}  // namespace
}  // namespace platform
