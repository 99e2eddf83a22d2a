// The command table: one row for each keyboard command number,
// with its label for the function-key bands, what it does (the notice of a
// command the editor does not offer, a handler, or a menu command of another
// subsystem), the menu item it serves, and how it meets the info band's
// string entry. The dispatcher, the function-key bands, the notices, the
// menus and the tests all read these rows.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace rovo::commands {

struct CommandContext;
using CommandHandler = void (*)(CommandContext&);

enum CommandFlags : unsigned {
  kNoFlags = 0,
  // While a string is typed in the info band, the command works on that
  // string instead (the caret, delete and Enter keys).
  kEntryKey = 1u << 0,
  // Does nothing while the info band is in any entry mode (replace and the
  // searches).
  kBlockedDuringEntry = 1u << 1,
};

struct CommandRow {
  int number;
  // UTF-8; nullptr for a blank label of the number's width. Command 10's
  // label names the input method in force (CommandLabel).
  const char* label;
  // A row does one of three things: shows the notice with this caption...
  const char* notice;
  // ...runs this handler...
  CommandHandler run;
  // ...or, without a handler, runs this menu command of another subsystem.
  // With a handler: the menu item that the command serves (0 for none).
  int menu_id;
  unsigned flags;

  // Builders for the table.
  constexpr CommandRow Serves(int menu_item) const {
    CommandRow row = *this;
    row.menu_id = menu_item;
    return row;
  }
  constexpr CommandRow With(unsigned more) const {
    CommandRow row = *this;
    row.flags |= more;
    return row;
  }
};

// Every dispatched number, in ascending order. A number without a row does
// nothing at all.
std::span<const CommandRow> CommandRows();

// The row of the number; nullptr for a number without a command.
const CommandRow* FindCommand(int number);

// UTF-8: the row's label, or the blank of the number's width ("　　　" for
// 101..149, "　　　　　" for the others).
std::string CommandLabel(int number, int input_method);

// The notice caption of a command that is not available; nothing for a
// command that is.
std::optional<std::string> NotAvailableDescription(int number);

// The notice's two centred lines.
inline constexpr const char* kNotAvailableLine1 = "ただいま制作中です。";
inline constexpr const char* kNotAvailableLine2 = "もうしばらくお待ち下さい。";

}  // namespace rovo::commands
