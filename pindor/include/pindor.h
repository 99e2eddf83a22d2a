/* Pindor: the file-select dialog library. One modal dialog per process,
 * created by PindorInitialize and kept until PindorTerminate, so that title,
 * filters, folder and layout persist between choices.
 *
 * Titles, filter entries and the font's face name are zero-terminated
 * Shift-JIS; paths are the file system's own bytes. Integers are 32-bit.
 * Call everything from the thread that runs the Qt event loop. */
#ifndef PINDOR_H
#define PINDOR_H

#include <stdint.h>

#if defined(PINDOR_BUILDING)
#define PINDOR_API __attribute__((visibility("default")))
#else
#define PINDOR_API
#endif

/* Size of the buffers that GetPindorFormFolder and GetPindorFormSelectFile
 * fill: a full path and its terminating zero. */
#define PINDOR_PATH_BUFFER 4096
#define PINDOR_FONT_RECORD_SIZE 280
#define PINDOR_COLUMN_BLOCK_SIZE 20

#ifdef __cplusplus
extern "C" {
#endif

/* Creates the hidden dialog (and a QApplication when the process has none);
 * returns the dialog, or NULL when no widgets can be made. */
PINDOR_API void* PindorInitialize(void);
PINDOR_API void PindorTerminate(void);
/* Shows the dialog modally: 1 on OK, 2 otherwise. */
PINDOR_API int ShowPindor(void);

PINDOR_API void SetPindorFormTitle(const char* text);
PINDOR_API void SetPindorFormFileName(const char* path);
PINDOR_API void SetPindorFormMultiSelect(int flag);
PINDOR_API void SetPindorFormFolder(const char* path);
PINDOR_API void GetPindorFormFolder(char* buffer);
PINDOR_API void ClearPindorFormFilterList(void);
/* "description|mask;mask"; an entry already in the list is not added again. */
PINDOR_API void SetPindorFormFilterList(const char* entry);
PINDOR_API int GetPindorFormTreeViewWidth(void);
PINDOR_API void SetPindorFormTreeViewWidth(int width);
/* 0 large icons, 1 small icons, 2 list, 3 details. */
PINDOR_API void SetPindorFormViewStyle(int style);
PINDOR_API int GetPindorFormViewStyle(void);
/* Five 32-bit widths of the detail columns. */
PINDOR_API void SetPindorFormColumnWidth(const void* block);
PINDOR_API void GetPindorFormColumnWidth(void* buffer);
PINDOR_API int GetPindorFormSelectFileCount(void);
/* Leaves the buffer alone when index is not below the count. */
PINDOR_API void GetPindorFormSelectFile(char* buffer, int index);
/* Font record: charset, colour, height (negative: pixel height of the
 * characters), 264-byte face name, style bits (1 bold, 2 italic,
 * 4 underline, 8 strike-out); each number 32-bit at offsets 0, 4, 8, 276. */
PINDOR_API void SetPindorFormFontRec(const void* record);
PINDOR_API void GetPindorFormFontRec(void* buffer);
PINDOR_API void SetPindorFormFormPos(int32_t left, int32_t top, int32_t width, int32_t height);
PINDOR_API void GetPindorFormFormPos(int32_t* left, int32_t* top, int32_t* width, int32_t* height);
/* 0 choose existing files; 1 choose a name to write. */
PINDOR_API void SetPindorFormSelectMode(int mode);
PINDOR_API int GetPindorFormSelectMode(void);

#ifdef __cplusplus
}
#endif

#endif /* PINDOR_H */
