// The C functions the editor calls. One dialog per process.
#include <QApplication>
#include <cstring>
#include <memory>

#include "pindor.h"
#include "pindor/pindor_form.h"
#include "platform/codec.h"

namespace {

// Members are destroyed in reverse order, so the form goes before the application; widgets must
// not outlive their QApplication.
struct Instance {
  std::unique_ptr<QApplication> own_application;  // only when the host has none
  std::unique_ptr<pindor::TPindorForm> form;
};

Instance& TheInstance() {
  static Instance instance;
  return instance;
}

// Null before PindorInitialize and after PindorTerminate. The exports test for it, so calls
// outside that span do nothing or return a fixed value.
pindor::TPindorForm* Form() {
  return TheInstance().form.get();
}

// The buffer must hold PINDOR_PATH_BUFFER bytes. A longer text is cut to 4095 bytes, which leaves
// room for the terminating zero.
void CopyOut(const std::string& text, char* buffer) {
  size_t length = std::min(text.size(), static_cast<size_t>(PINDOR_PATH_BUFFER - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

// A null pointer counts as an empty text.
std::string FromSjis(const char* text) {
  return platform::SjisToUtf8(text ? text : "");
}

}  // namespace

extern "C" {

void* PindorInitialize(void) {
  Instance& instance = TheInstance();
  // A repeated call hands back the existing dialog with its settings intact.
  if (instance.form) return instance.form.get();
  if (QCoreApplication::instance() == nullptr) {
    // Static, because QApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "pindor";
    static char* argv[] = {name, nullptr};
    instance.own_application = std::make_unique<QApplication>(argc, argv);
  }
  // A host that runs only a QCoreApplication cannot have widgets, so the cast fails and no form is
  // made.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
  instance.form = std::make_unique<pindor::TPindorForm>();
  return instance.form.get();
}

void PindorTerminate(void) {
  Instance& instance = TheInstance();
  // The form goes first, while the application still exists. The second reset does nothing when
  // the host owns the application.
  instance.form.reset();
  instance.own_application.reset();
}

int ShowPindor(void) {
  // Without a dialog the answer is the same 2 as for a choice that was not confirmed.
  return Form() ? Form()->Run() : 2;
}

void SetPindorFormTitle(const char* text) {
  if (Form()) Form()->SetTitle(FromSjis(text));
}

void SetPindorFormFileName(const char* path) {
  // Paths pass through as bytes, unlike titles and filters, which are converted from Shift-JIS.
  if (Form()) Form()->SetFileName(path ? path : "");
}

void SetPindorFormMultiSelect(int flag) {
  if (Form()) Form()->SetMultiSelect(flag != 0);
}

void SetPindorFormFolder(const char* path) {
  if (Form()) Form()->SetFolder(path ? path : "");
}

void GetPindorFormFolder(char* buffer) {
  // With no dialog the buffer is left untouched, so a caller should set it beforehand.
  if (Form() && buffer) CopyOut(Form()->Folder(), buffer);
}

void ClearPindorFormFilterList(void) {
  if (Form()) Form()->ClearFilters();
}

void SetPindorFormFilterList(const char* entry) {
  if (Form()) Form()->AddFilter(FromSjis(entry));
}

int GetPindorFormTreeViewWidth(void) {
  return Form() ? Form()->TreeViewWidth() : 0;
}

void SetPindorFormTreeViewWidth(int width) {
  if (Form()) Form()->SetTreeViewWidth(width);
}

void SetPindorFormViewStyle(int style) {
  if (Form()) Form()->SetViewStyle(style);
}

int GetPindorFormViewStyle(void) {
  return Form() ? Form()->ViewStyle() : 0;
}

void SetPindorFormColumnWidth(const void* block) {
  if (!Form() || !block) return;
  pindor::TPindorForm::ColumnWidths widths;
  // Copied bytewise, so the caller's block needs no particular alignment. Its 20 bytes are five
  // 32-bit widths.
  std::memcpy(widths.data(), block, PINDOR_COLUMN_BLOCK_SIZE);
  Form()->SetColumnWidths(widths);
}

void GetPindorFormColumnWidth(void* buffer) {
  if (Form() && buffer) {
    std::memcpy(buffer, Form()->ColumnWidthsBlock().data(), PINDOR_COLUMN_BLOCK_SIZE);
  }
}

int GetPindorFormSelectFileCount(void) {
  return Form() ? static_cast<int>(Form()->SelectedFiles().size()) : 0;
}

void GetPindorFormSelectFile(char* buffer, int index) {
  // A negative index is turned away before the cast to size_t below.
  if (!Form() || !buffer || index < 0) return;
  const auto& files = Form()->SelectedFiles();
  if (static_cast<size_t>(index) < files.size()) CopyOut(files[index], buffer);
}

void SetPindorFormFontRec(const void* record) {
  // The caller must supply all 280 bytes of the record; only null is checked for.
  if (Form() && record) Form()->SetFontRecord(static_cast<const unsigned char*>(record));
}

void GetPindorFormFontRec(void* buffer) {
  if (Form() && buffer) Form()->GetFontRecord(static_cast<unsigned char*>(buffer));
}

void SetPindorFormFormPos(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (Form()) Form()->SetFormPos(left, top, width, height);
}

void GetPindorFormFormPos(int32_t* left, int32_t* top, int32_t* width, int32_t* height) {
  pindor::TPindorForm* form = Form();
  if (!form) return;
  // Each pointer may be null if that value is not wanted. In Qt, x and y include the window frame,
  // while width and height leave it out.
  if (left) *left = form->x();
  if (top) *top = form->y();
  if (width) *width = form->width();
  if (height) *height = form->height();
}

void SetPindorFormSelectMode(int mode) {
  if (Form()) Form()->SelectMode(mode);
}

int GetPindorFormSelectMode(void) {
  return Form() ? Form()->SelectModeValue() : 0;
}

}  // extern "C"
