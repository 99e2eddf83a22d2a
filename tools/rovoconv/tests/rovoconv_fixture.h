// rovoconv run in the test's own process, its two streams kept as strings,
// in a sandbox with its own settings.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rovo/core/document/vka_format.h"
#include "rovo/core/export/tests/export_fixture.h"
#include "rovo/core/settings/option_store.h"
#include "tests/support/sandbox.h"
#include "tools/rovoconv/rovoconv.h"

namespace rovo::testing {

struct StringConsole : rovoconv::Console {
  bool Out(std::string_view bytes) override {
    out.append(bytes);
    return true;
  }
  void Err(std::string_view text) override { err.append(text); }
  std::string out, err;
};

// A VKA file's bytes: blank catalog unless given, the lines with CR LF.
inline std::string VkaFile(unsigned cells, unsigned per_page, const std::vector<std::string>& lines,
                           const std::string& catalog = std::string(504, ' ')) {
  size_t pages = (lines.size() + per_page - 1) / per_page;
  std::string bytes = BuildVkaHeader(catalog, pages, {cells, per_page});
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

class RovoconvTest : public ::testing::Test {
 protected:
  int Run(const std::vector<std::string>& args) {
    console = {};
    return rovoconv::Run(args, console);
  }
  std::string File(const std::string& name) { return sandbox.File(name); }

  Sandbox sandbox;
  OptionStore options;
  StringConsole console;
};

}  // namespace rovo::testing
