#include "platform/file_error.h"

#include <cerrno>

namespace platform {
namespace {

const char* const kCauseTexts[] = {
    "",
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
    "ファイルの終わりに到達",
};

const char* const kSystemTexts[] = {
    "",
    "無効なファンクションコードです。",
    "ファイル名が見つかりません。",
    "パス名が見つかりません。",
    "これ以上ファイルをオープンできません。",
    "アクセスできませんでした。",
    "無効なハンドルです。",
    "メモリーコントロールブロックが破損しています。",
    "メモリが足りません。",
    "無効なメモリブロックアドレスです。",
    "無効な環境です。",
    "無効な書式です。",
    "無効なアクセスコードです。",
    "無効なデータです。",
    "エラーが発生しました。",
    "無効なドライブ名です。",
    "カレントディレクトリを削除しようとしました。",
    "同じデバイスはありません。",
    "これ以上ファイルはありません。",
    "ディスクがライトプロテクト状態です。",
    "ディスクユニット不良です。",
    "ディスクが準備されていません。",
    "無効なディスクコマンドです。",
    "ＣＲＣエラー",
    "無効な長さです",
    "シークエラー",
    "ＭＳ－ＤＯＳのディスクではありません。",
    "セクタが見つかりません。",
    "紙切れです。",
    "書き込みに失敗しました。",
    "読み出しに失敗しました。",
    "Ｇｅｎｅｒａｌ　ｆａｉｌｕｒｅ",
    "シェアリング違反",
    "ロック違反",
    "ディスク指定の失敗。",
    "ＦＣＢ使用不可能",
};
constexpr int kSystemTextCount = sizeof(kSystemTexts) / sizeof(kSystemTexts[0]);

// The cause each classic system code maps to; index = code. Every code has a
// cause, so each system text can reach the user; the memory and environment
// codes count as hardware faults.
const int kCauseOfOsCode[] = {
    kNone,          kAccessDenied,     kFileNotFound,
    kBadPath,       kTooManyOpenFiles, kAccessDenied,
    kInvalidFile,   kHardIO,           kHardIO,
    kHardIO,        kHardIO,           kInvalidFile,
    kAccessDenied,  kHardIO,           kHardIO,
    kBadPath,       kRemoveCurrentDir, kBadPath,
    kDirectoryFull, kAccessDenied,     kHardIO,
    kHardIO,        kHardIO,           kHardIO,
    kBadSeek,       kBadSeek,          kInvalidFile,
    kBadSeek,       kHardIO,           kAccessDenied,
    kBadSeek,       kHardIO,           kSharingViolation,
    kLockViolation, kBadSeek,          kSharingViolation,
};

}  // namespace

FileError FileErrorFromErrno(int err) {
  switch (err) {
    // errno values with a classic system code: the code decides the cause.
    case ENOENT:
      return {kFileNotFound, 2};
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return {kBadPath, 3};
    case EMFILE:
    case ENFILE:
      return {kTooManyOpenFiles, 4};
    case EACCES:
    case EPERM:
      return {kAccessDenied, 5};
    case EBADF:
      return {kInvalidFile, 6};
    case ENOMEM:
      return {kHardIO, 8};
    case EINVAL:
      return {kHardIO, 13};
    case ENODEV:
    case ENXIO:
      return {kBadPath, 15};
    case EXDEV:
      return {kBadPath, 17};
    case EROFS:
      return {kAccessDenied, 19};
    case ENOMEDIUM:
      return {kHardIO, 21};
    case ESPIPE:
      return {kBadSeek, 25};
    case EIO:
      return {kHardIO, 31};
    case EBUSY:
    case ETXTBSY:
      return {kSharingViolation, 32};
    case ENOLCK:
    case EDEADLK:
      return {kLockViolation, 33};
    // errno values with a cause but no classic code.
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return {kDiskFull, 0};
    case ENOTEMPTY:
      return {kRemoveCurrentDir, 0};
    case EISDIR:
    case EEXIST:
      return {kAccessDenied, 0};
    case EMLINK:
      return {kDirectoryFull, 0};
    default:
      return {kGeneric, 0};
  }
}

int CauseOfOsCode(int os_code) {
  if (os_code < 1 || os_code >= static_cast<int>(sizeof(kCauseOfOsCode) / sizeof(int)))
    return kGeneric;
  return kCauseOfOsCode[os_code];
}

namespace {

std::string ReasonText(const FileError& error) {
  int mapped = CauseOfOsCode(error.os_code);
  if (mapped == kGeneric) {
    if (error.cause >= 1 && error.cause <= kEndOfFile) return kCauseTexts[error.cause];
    return "";
  }
  // The system texts are numbered by system error code, so the code (not the
  // mapped cause) picks the text: "disk full" must never read "invalid data".
  if (error.os_code >= 1 && error.os_code < kSystemTextCount) return kSystemTexts[error.os_code];
  return "エラーが発生しました。";
}

}  // namespace

std::string FileErrorText(const FileError& error) {
  if (error.detail.empty()) return ReasonText(error);
  return ReasonText(error) + "\n" + error.detail;
}

std::string FileErrorMessage(const std::string& path, const FileError& error) {
  return path + "\n\r" + FileErrorText(error);
}

}  // namespace platform
