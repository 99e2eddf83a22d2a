// First values of a new settings file: what a Japanese braille transcriber
// expects on a new machine (32 cells by 22 lines is the usual paper).
#pragma once

#include "selvane/store_layout.h"

namespace selvane {

void FillDefaults(StoreFile& file);

}  // namespace selvane
