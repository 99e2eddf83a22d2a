/*
 * Reads and writes the remembered choices under one section of an ini file, bringing numbers into
 * range on reading and storing them as given.
 */
#include "companions/rorerev/core/print_settings.h"

#include <algorithm>

#include "platform/process_paths.h"
#include "platform/profile_file.h"

namespace rorerev {
namespace {
constexpr const char* kSection = "Print";
}

std::string PrintSettingsPath() {
  return platform::ConfigFolder() + "rorerev.ini";
}

PrintSettings LoadPrintSettings(const std::string& path) {
  platform::ProfileFile file(path);
  PrintSettings settings;
  settings.queue = file.ReadString(kSection, "Queue");
  const int output = file.ReadInt(kSection, "Output", 0);
  // Checked before the cast, so that a stored 7 becomes the embosser and not an Output without a
  // name.
  settings.output = output >= 0 && output <= 2 ? static_cast<Output>(output) : Output::kEmbosser;
  // An outlying index moves to the nearest end, 7 to 2, and so stays within the three dot
  // diameters.
  settings.dot_size = std::clamp(file.ReadInt(kSection, "DotSize", 1), 0, 2);
  return settings;
}

void StorePrintSettings(const std::string& path, const PrintSettings& settings) {
  platform::ProfileFile file(path);
  platform::ProfileFile::Batch batch(file);
  file.WriteString(kSection, "Queue", settings.queue);
  file.WriteInt(kSection, "Output", static_cast<int>(settings.output));
  file.WriteInt(kSection, "DotSize", settings.dot_size);
}

}  // namespace rorerev
