// The two functions the store library finds here by name. The dialogs need
// the calling program's QApplication; without one they answer Cancel.
#include <QApplication>

#include <algorithm>

#include "selvane.h"
#include "selvane/dialogs/kana_export_dialog.h"
#include "selvane/dialogs/settings_dialog.h"

namespace {

bool HaveWidgets() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t SelvaneDialogsSettingsPage(int32_t page) {
  if (!HaveWidgets() || page < 0 || page >= selvane::kSettingsPageCount) return 0;
  selvane::SettingsDialog dialog(page, QApplication::activeWindow());
  return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

__attribute__((visibility("default"))) int32_t SelvaneDialogsKanaExport(int32_t* record) {
  if (!HaveWidgets() || !record) return 0;
  selvane::KanaExportRecord values;
  std::copy(record, record + values.size(), values.begin());
  selvane::KanaExportDialog dialog(values, QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) return 0;
  std::copy(dialog.record().begin(), dialog.record().end(), record);
  return 1;
}

}  // extern "C"
