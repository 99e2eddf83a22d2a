/* Loads libpindor.so as the editor does and checks that every function is
 * there under its C name and that the state the exports carry round-trips. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

/* The size is repeated as the loop bound in main, so both must change when an export is added. */
static const char* const kNames[24] = {"PindorInitialize",
                                       "PindorTerminate",
                                       "ShowPindor",
                                       "SetPindorFormTitle",
                                       "SetPindorFormFileName",
                                       "SetPindorFormMultiSelect",
                                       "SetPindorFormFolder",
                                       "GetPindorFormFolder",
                                       "ClearPindorFormFilterList",
                                       "SetPindorFormFilterList",
                                       "GetPindorFormTreeViewWidth",
                                       "SetPindorFormTreeViewWidth",
                                       "SetPindorFormViewStyle",
                                       "GetPindorFormViewStyle",
                                       "SetPindorFormColumnWidth",
                                       "GetPindorFormColumnWidth",
                                       "GetPindorFormSelectFileCount",
                                       "GetPindorFormSelectFile",
                                       "SetPindorFormFontRec",
                                       "GetPindorFormFontRec",
                                       "SetPindorFormFormPos",
                                       "GetPindorFormFormPos",
                                       "SetPindorFormSelectMode",
                                       "GetPindorFormSelectMode"};

/* Counts missing names and failed checks alike; main turns it into the exit status. */
static int failures = 0;
/* Reports a failed condition and carries on, so one run can show several failures. The do-while
   makes the macro a single statement that also works in an unbraced if. */
#define CHECK(cond)                                         \
  do {                                                      \
    if (!(cond)) {                                          \
      fprintf(stderr, "%d: failed: %s\n", __LINE__, #cond); \
      ++failures;                                           \
    }                                                       \
  } while (0)

/* Takes the library's path as its argument. Exits with 2 when it is absent, 1 when loading, a name
   or a check fails, and 0 otherwise. */
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  /* RTLD_NOW resolves the library's undefined symbols here, so a missing dependency fails the load
     and not some later call. */
  void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  /* Goes through the whole list before giving up, so each missing name is printed. */
  for (int i = 0; i < 24; ++i) {
    if (!dlsym(lib, kNames[i])) {
      fprintf(stderr, "missing export %s\n", kNames[i]);
      ++failures;
    }
  }
  /* The pointers fetched below are not tested for NULL. This return covers them, as each of their
     names is also in kNames. */
  if (failures) return 1;

  /* dlsym returns an untyped address, so nothing checks these casts: a signature changed in the
     library must be changed here by hand. */
  void* (*init)(void) = (void* (*)(void))dlsym(lib, "PindorInitialize");
  void (*term)(void) = (void (*)(void))dlsym(lib, "PindorTerminate");
  void (*set_style)(int) = (void (*)(int))dlsym(lib, "SetPindorFormViewStyle");
  int (*get_style)(void) = (int (*)(void))dlsym(lib, "GetPindorFormViewStyle");
  void (*set_cols)(const void*) = (void (*)(const void*))dlsym(lib, "SetPindorFormColumnWidth");
  void (*get_cols)(void*) = (void (*)(void*))dlsym(lib, "GetPindorFormColumnWidth");
  void (*get_file)(char*, int) = (void (*)(char*, int))dlsym(lib, "GetPindorFormSelectFile");
  int (*count)(void) = (int (*)(void))dlsym(lib, "GetPindorFormSelectFileCount");
  void (*set_mode)(int) = (void (*)(int))dlsym(lib, "SetPindorFormSelectMode");
  int (*get_mode)(void) = (int (*)(void))dlsym(lib, "GetPindorFormSelectMode");
  void (*get_folder)(char*) = (void (*)(char*))dlsym(lib, "GetPindorFormFolder");
  void (*set_folder)(const char*) = (void (*)(const char*))dlsym(lib, "SetPindorFormFolder");

  CHECK(init() != NULL);
  CHECK(get_style() == 0);
  set_style(2);
  CHECK(get_style() == 2);
  /* 9 lies outside 0 to 3 and must read back as 0, not as the 2 set before. */
  set_style(9);
  CHECK(get_style() == 0);

  int32_t widths[5];
  get_cols(widths);
  /* These are the defaults of column_widths_, so changing them there breaks this check. */
  CHECK(widths[0] == 180 && widths[1] == 50 && widths[2] == 100 && widths[3] == 120 &&
        widths[4] == 50);
  /* Five different values, so a swapped or skipped column shows up in the comparison. */
  int32_t mine[5] = {11, 22, 33, 44, 55};
  set_cols(mine);
  get_cols(widths);
  CHECK(memcmp(widths, mine, sizeof mine) == 0);

  set_mode(1);
  CHECK(get_mode() == 1);
  /* The getter must return this text unchanged, though the tree can only stand on an existing
     folder above it. */
  set_folder("/tmp/no such folder/anywhere");
  /* The getter is given no length, so the buffer has to be roomy enough for the whole path. */
  char folder[4096] = "";
  get_folder(folder);
  CHECK(strcmp(folder, "/tmp/no such folder/anywhere") == 0);

  char buffer[16] = "untouched";
  /* No dialog has run, so nothing is selected and index 0 is already out of range. The getter must
     then leave the caller's buffer as it was. */
  CHECK(count() == 0);
  get_file(buffer, 0);
  CHECK(strcmp(buffer, "untouched") == 0);
  term();
  return failures ? 1 : 0;
}
