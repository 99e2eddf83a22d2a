/*
 * Turns the two forms of an editor request, command-line arguments and a Shift-JIS text file, into
 * UTF-8 text without control characters. Bad arguments quietly leave the request or its text
 * empty, while a bad file gives a reason to show. ReadRequestText checks the file itself and
 * leaves the content to RequestTextFromBytes.
 */
#include "companions/rovodic/core/request_text.h"

#include <charconv>
#include <filesystem>

#include "platform/codec.h"
#include "platform/safe_file.h"
#include "protocols/dictionary.h"

namespace rovodic {
namespace {

bool IsRequest(uint32_t n) {
  using namespace protocols::dictionary;
  return n == kLookUp || n == kOpenInput || n == kSearchFiles;
}

std::string WithoutControls(const std::u16string& text) {
  std::u16string kept;
  for (char16_t c : text) {
    // Drops tabs and line ends too, without putting a space in their place: "a\nb\tc" becomes
    // "abc".
    if (c >= 0x20 && c != 0x7F) kept.push_back(c);
  }
  return platform::Utf16ToUtf8(kept);
}

// A round trip changes text that is not valid UTF-8 (bad bytes become U+FFFD).
bool IsUtf8(const std::string& s) {
  return platform::Utf16ToUtf8(platform::Utf8ToUtf16(s)) == s;
}

}  // namespace

Request ParseCommandLine(const std::vector<std::string>& args) {
  Request request;
  if (args.empty()) return request;
  uint32_t n = 0;
  const std::string& first = args[0];
  auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), n);
  // The whole argument must be a decimal number: "1528x" stops before its end and is refused, as
  // is an empty string. The text is then ignored as well.
  if (ec != std::errc() || end != first.data() + first.size() || !IsRequest(n)) return request;
  request.number = n;
  // An unsuitable text is dropped but the request number stays, so the caller can get a lookup
  // with empty text.
  if (args.size() > 1 && args[1].size() <= kMaxRequestBytes && IsUtf8(args[1])) {
    request.text = WithoutControls(platform::Utf8ToUtf16(args[1]));
  }
  return request;
}

RequestText ReadRequestText(const std::string& path) {
  // A huge file or a pipe in its place is not read at all.
  std::error_code ec;
  // A missing file passes this test and gets its reason from the failed read below.
  if (std::filesystem::exists(path, ec) &&
      (!std::filesystem::is_regular_file(path, ec) ||
       std::filesystem::file_size(path, ec) > kMaxRequestBytes)) {
    return {std::nullopt, "検索文字列が長すぎます。"};
  }
  std::string bytes;
  platform::FileError error;
  if (!platform::ReadWholeFile(path, bytes, error)) {
    return {std::nullopt,
            "検索文字列のファイルが読めません。\n" + platform::FileErrorMessage(path, error)};
  }
  return RequestTextFromBytes(bytes);
}

RequestText RequestTextFromBytes(const std::string& bytes) {
  if (bytes.empty()) return {std::nullopt, "検索文字列が空です。"};
  // Checked again here because callers can pass bytes directly, and a file can grow after its size
  // was taken.
  if (bytes.size() > kMaxRequestBytes) return {std::nullopt, "検索文字列が長すぎます。"};
  std::u16string text = platform::SjisToUtf16(bytes);
  if (text.find(u'\uFFFD') != std::u16string::npos) {
    return {std::nullopt, "検索文字列がシフトJISの文字ではありません。"};
  }
  std::string kept = WithoutControls(text);
  // A file holding just a line end isn't empty in bytes, but nothing is left once controls are
  // dropped.
  if (kept.empty()) return {std::nullopt, "検索文字列が空です。"};
  return {kept, ""};
}

}  // namespace rovodic
