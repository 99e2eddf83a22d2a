// The settings dialog pages and the kana-export settings dialog. They are Qt
// widgets and live in a library of their own, libselvane_dialogs.so beside
// this one, loaded at the first dialog: the store, and everything that only
// reads settings, stays free of the toolkit. Without it every dialog answers
// Cancel, so that a caller changes nothing.
#include <dlfcn.h>

#include <string>

#include "selvane.h"

namespace {

void* DialogFunction(const char* name) {
  static void* const library = []() -> void* {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&SelvaneShowSettingsPage), &info) || !info.dli_fname)
      return nullptr;
    std::string path = info.dli_fname;
    path.erase(path.find_last_of('/') + 1);
    return dlopen((path + "libselvane_dialogs.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  }();
  return library ? dlsym(library, name) : nullptr;
}

}  // namespace

extern "C" {

int32_t SelvaneShowSettingsPage(int32_t page) {
  auto* show = reinterpret_cast<int32_t (*)(int32_t)>(DialogFunction("SelvaneDialogsSettingsPage"));
  return show ? show(page) : 0;
}

int32_t SelvaneShowKanaExportDialog(int32_t record[12]) {
  auto* show = reinterpret_cast<int32_t (*)(int32_t*)>(DialogFunction("SelvaneDialogsKanaExport"));
  return show ? show(record) : 0;
}

}  // extern "C"
