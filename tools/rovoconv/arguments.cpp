/*
 * Sorts a command's words into files and options in one pass, refusing names the caller did not
 * list, and reads short decimal numbers; file counts and value ranges are left to the callers.
 */
#include "tools/rovoconv/arguments.h"

namespace rovoconv {

std::optional<Arguments> SplitArguments(const std::vector<std::string>& args,
                                        const OptionNames& names, std::string& error) {
  Arguments parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() < 2 || arg.rfind("--", 0) != 0) {
      if (arg.size() > 1 && arg[0] == '-') {
        error = "知らないオプションです: " + arg;
        return std::nullopt;
      }
      parsed.files.push_back(arg);
      continue;
    }
    std::string name = arg;
    std::optional<std::string> value;
    if (size_t eq = arg.find('='); eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    // A switch written with a value, such as --all=1, is not taken here and ends as an unknown
    // option.
    if (names.switches.contains(name) && !value) {
      parsed.options.emplace_back(name, "");
    } else if (names.with_value.contains(name)) {
      if (!value) {
        if (i + 1 >= args.size()) {
          error = name + " には値が要ります";
          return std::nullopt;
        }
        // The next word is taken whatever it looks like, so "--from --to" gives --from the value
        // "--to".
        value = args[++i];
      }
      parsed.options.emplace_back(name, *value);
    } else {
      error = "知らないオプションです: " + arg;
      return std::nullopt;
    }
  }
  return parsed;
}

std::optional<int> ParseNumber(const std::string& text) {
  // Five digits at most keep the result within 99999, so the int below cannot overflow.
  if (text.empty() || text.size() > 5) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace rovoconv
