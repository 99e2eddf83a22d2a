// Sets integer settings in the settings store before a whole-program test
// starts the editor: set_setting <setter ordinal> <value> ...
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
    SelvaneSetInt(std::atoi(argv[i]), std::atoi(argv[i + 1]));
  }
  SelvaneTerminate();
  return 0;
}
