/*
 * Builds the fixed key lists for short texts from ranges of half-width katakana codes. AddRun is
 * the building block, and the lists differ in which ranges they take and in what order. Each list
 * is built once, on first use, and handed out by reference, so callers may rely on its elements
 * staying where they are.
 */
#include "rovo/core/shorttext/short_text_keys.h"

namespace rovo {
namespace {

constexpr char kVoiced = '\xDE';
constexpr char kSemiVoiced = '\xDF';

std::string Key(int code, char second = ' ') {
  return {static_cast<char>(code), second};
}

void AddRun(std::vector<std::string>& keys, int first, int last, char second = ' ') {
  // The code runs as an int, so the comparison with last works whether char is signed or not.
  for (int code = first; code <= last; ++code) keys.push_back(Key(code, second));
}

// The voiced rows of the kana table: か, さ, た and は rows take the voiced
// mark, the は row the semi-voiced one as well.
void AddVoicedKeys(std::vector<std::string>& keys) {
  AddRun(keys, 0xB6, 0xBA, kVoiced);
  AddRun(keys, 0xBB, 0xBF, kVoiced);
  AddRun(keys, 0xC0, 0xC4, kVoiced);
  AddRun(keys, 0xCA, 0xCE, kVoiced);
  AddRun(keys, 0xCA, 0xCE, kSemiVoiced);
}

std::vector<std::string> TdfKeys() {
  std::vector<std::string> keys;
  AddRun(keys, 0xB0, 0xDF);
  return keys;
}

std::vector<std::string> QpnKeys() {
  std::vector<std::string> keys;
  // Each plain row is followed at once by its voiced form, giving 48 + 25 = 73 keys.
  AddRun(keys, 0xB0, 0xB5);
  AddRun(keys, 0xB6, 0xBA);
  AddRun(keys, 0xB6, 0xBA, kVoiced);
  AddRun(keys, 0xBB, 0xBF);
  AddRun(keys, 0xBB, 0xBF, kVoiced);
  AddRun(keys, 0xC0, 0xC4);
  AddRun(keys, 0xC0, 0xC4, kVoiced);
  AddRun(keys, 0xC5, 0xC9);
  AddRun(keys, 0xCA, 0xCE);
  AddRun(keys, 0xCA, 0xCE, kVoiced);
  AddRun(keys, 0xCA, 0xCE, kSemiVoiced);
  AddRun(keys, 0xCF, 0xDF);
  return keys;
}

}  // namespace

const std::vector<std::string>& ShortTextKeys(int type) {
  static const std::vector<std::string> tdf = TdfKeys();
  static const std::vector<std::string> qpn = QpnKeys();
  return type == kShortTextTypeQpn ? qpn : tdf;
}

const std::vector<std::string>& ShortTextFileOrder() {
  static const std::vector<std::string> order = [] {
    std::vector<std::string> keys;
    // Files put the 25 marked keys first and the 48 plain ones after them, unlike the list shown
    // on screen.
    AddVoicedKeys(keys);
    AddRun(keys, 0xB0, 0xDF);
    return keys;
  }();
  return order;
}

}  // namespace rovo
