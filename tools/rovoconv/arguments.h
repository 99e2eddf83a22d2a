// The arguments of one rovoconv command: file names and options, each option
// either a switch or a name with a value ("--from 3" or "--from=3").
#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rovoconv {

struct Arguments {
  std::vector<std::string> files;                            // "-" included
  std::vector<std::pair<std::string, std::string>> options;  // in order; "" for a switch
};

struct OptionNames {
  std::set<std::string> switches;
  std::set<std::string> with_value;
};

// Nothing after an error text was put into error.
std::optional<Arguments> SplitArguments(const std::vector<std::string>& args,
                                        const OptionNames& names, std::string& error);

// A decimal number from 0 to 99999, else nothing.
std::optional<int> ParseNumber(const std::string& text);

}  // namespace rovoconv
