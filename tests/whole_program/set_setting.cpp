// Sets settings in the settings store before a whole-program test starts
// the editor: set_setting <setter ordinal> <value> ...; a value that is not
// a number is stored as a text setting.
#include <cstdio>
#include <cstdlib>

#include "selvane.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s <setter ordinal> <value> ...\n", argv[0]);
    return 2;
  }
  SelvaneInitialize("/usr/bin/rovo");
  for (int i = 1; i + 1 < argc; i += 2) {
    char* end = nullptr;
    const long number = std::strtol(argv[i + 1], &end, 10);
    if (*argv[i + 1] != '\0' && *end == '\0') {
      SelvaneSetInt(std::atoi(argv[i]), static_cast<int32_t>(number));
    } else {
      SelvaneSetText(std::atoi(argv[i]), argv[i + 1]);
    }
  }
  SelvaneTerminate();
  return 0;
}
