// The four exports of librovo32.so. One converter object serves
// the whole process; no exception leaves the library.
#include "rovo32.h"
#include "rovo32lib/rovo_cnv.h"

namespace {

rovo32::TRovoCnv* converter = nullptr;
char empty_text[1] = {'\0'};

int32_t EmptyResult(char** destination) {
  if (destination) *destination = empty_text;
  return 0;
}

}  // namespace

extern "C" {

int32_t RovoLibInitialize(void) {
  try {
    if (!converter) converter = new rovo32::TRovoCnv();
  } catch (...) {  // out of memory: conversions stay empty
  }
  return 1;
}

int32_t RovoLibTerminate(void) {
  delete converter;
  converter = nullptr;
  return 1;
}

void CnvInit(void) {
  if (converter) converter->Init();
}

int32_t CnvNABCCtoKANA(const char* source, char** destination, int16_t mode) {
  if (!converter) return EmptyResult(destination);
  try {
    return converter->Convert(source ? source : "", destination, mode);
  } catch (...) {  // out of memory for a huge input
    return EmptyResult(destination);
  }
}

}  // extern "C"
