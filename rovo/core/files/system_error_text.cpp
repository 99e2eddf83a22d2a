/*
 * Maps an errno value to a fixed Japanese message. The switch uses the symbolic names, so the
 * texts depend neither on the system's locale nor on its error numbers.
 */
#include "rovo/core/files/system_error_text.h"

#include <cerrno>

namespace rovo {

std::string SystemErrorText(int error_code) {
  switch (error_code) {
    case ENOENT:
      return "該当ファイルまたはディレクトリがありません。";
    case E2BIG:
      return "引数リストが長すぎます。";
    case ENOEXEC:
      return "Exec フォーマット エラー。";
    case EBADF:
      return "ファイル ナンバーが不適切です。";
    case ECHILD:
      return "子プロセスがありません。";
    case EAGAIN:
      return "これ以上のプロセスを生成できません。";
    case ENOMEM:
      return "メモリ不足です。";
    case EACCES:
      return "アクセスが拒否されました。";
    case EEXIST:
      return "同名のファイルが存在します。";
    case EXDEV:
      return "クロス デバイス リンク。rename 関数で、別のデバイスにファイルを移そうとしました。";
    case EINVAL:
      return "引数が無効です。";
    case EMFILE:
      return "オープン ファイルが多すぎます。";
    case ENOSPC:
      return "デバイスにスペースがありません。";
    case EDOM:
      return "数値演算関数の引数が不適切です。";
    case ERANGE:
      return "結果が大きすぎます。";
    case EDEADLK:
      return "リソースのデッドロックが起きています。";
    // Values without a case of their own, such as ENOTDIR or 0, end here, so the caller still has
    // a text to show.
    default:
      return "エラーが発生しました。";
  }
}

}  // namespace rovo
