/* A program of someone else's that builds against the installed libraries
 * through pkg-config alone, and converts a cell with librovo32. */
#include <hintora.h>
#include <pindor.h>
#include <rovo32.h>
#include <stdio.h>
#include <string.h>

int main(void) {
  /* Linked, not called: they need the editor's windows. */
  void* volatile others[] = {(void*)&PindorInitialize, (void*)&HintoraInitialize};
  char* text = NULL;
  int32_t length;
  (void)others;
  if (!RovoLibInitialize()) return 1;
  length = CnvNABCCtoKANA("A", &text, 0);
  /* Dot 1 alone is the kana "a": あ, 0x82 0xA0 in Shift-JIS. */
  if (length != 2 || memcmp(text, "\x82\xa0", 2) != 0) {
    printf("cell A gave %d bytes\n", (int)length);
    return 1;
  }
  RovoLibTerminate();
  printf("converted\n");
  return 0;
}
