// What the settings dialog pages and the kana-export dialog show: one table
// row per control, with where its value lives and what it may hold. The Qt
// dialogs build their controls from these rows and check them with the rules
// here, so the rules run without a display.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace selvane {

enum class Control {
  kChoice,  // one of `choices`; the value is its index
  kFlag,    // a check box: 1 or 0
  kNumber,  // typed digits within minimum..maximum
  kFolder,  // a folder path; empty means "not set"
  kFile,    // a file path; empty means "not set"
  kText,    // free text
};

enum class Access {
  kInt,               // integer setting by getter ordinal (setter ordinal - 1)
  kText,              // text by getter ordinal (setter ordinal + 1)
  kDefaultShortText,  // the short-text file of the empty document path
  kRecord,            // field `ordinal` of the kana-export record
};

struct Field {
  Control control;
  Access access;
  int ordinal;
  // The label with its Alt shortcut marked by "&", as "ﾌｧｲﾙ桁数(&C)".
  const char* label;
  int minimum = 0;
  int maximum = 0;
  std::span<const char* const> choices = {};
  // Read once when the editor starts (the short-text file is opened then):
  // the dialog says so when it is changed.
  bool read_at_start = false;
};

struct Page {
  const char* title;
  const char* prompt;  // what the page covers, shown at its top
  std::span<const Field> fields;
};

inline constexpr int kSettingsPageCount = 5;

// Page 0..4 of the settings dialog.
const Page& SettingsPage(int page);
const Page& KanaExportPage();

// The label as a screen reader says it and a message names it: without the
// shortcut mark, as "ﾌｧｲﾙ桁数".
std::string PlainLabel(std::string_view label);

// The number typed into a kNumber field, or the message that names the field
// and its range.
struct NumberCheck {
  std::optional<int> value;
  std::string message;
};
NumberCheck CheckNumber(const Field& field, std::string_view typed);

// Empty when the text may be stored; otherwise the message that names the
// field: a text longer than the store keeps, or a folder that does not exist
// (an empty one means "not set" and passes).
std::string CheckText(const Field& field, const std::string& text);

}  // namespace selvane
