// The settings dialog pages and the kana-export settings dialog. They are not
// built yet: until they are, every page answers Cancel, so that a caller
// changes nothing.
#include "selvane.h"

extern "C" {

int32_t SelvaneShowSettingsPage(int32_t /*page*/) {
  return 0;
}

int32_t SelvaneShowKanaExportDialog(int32_t /*record*/[12]) {
  return 0;
}

}  // extern "C"
