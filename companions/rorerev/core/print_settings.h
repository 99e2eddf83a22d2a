// What the printing program remembers between runs: the last queue and the
// last kind of output, in "rorerev.ini" in the user's settings folder.
#pragma once

#include <string>

namespace rorerev {

enum class Output { kEmbosser = 0, kBrfFile = 1, kPdfFile = 2 };

struct PrintSettings {
  std::string queue;
  Output output = Output::kEmbosser;
  int dot_size = 1;  // index into kDotDiametersMm
};

PrintSettings LoadPrintSettings(const std::string& path);
void StorePrintSettings(const std::string& path, const PrintSettings& settings);
std::string PrintSettingsPath();

}  // namespace rorerev
