/* Selvane: the settings store shared by every process of the braille editor.
 *
 * Values survive between runs and a value written by one process is what any
 * other process reads next. Every value is named by the ordinals the editor
 * knows its getter and setter by. Integer settings: getter N, setter N - 1
 * (the file dialog's view style alone has getter 9, setter 10). Every other
 * value: getter N, setter N + 1. Text is stored as the bytes given (the editor
 * gives file-system paths as they are and other text in UTF-8), NUL-terminated. Every
 * function returns a 32-bit integer: the value for integer getters, 1 for
 * success otherwise, 0 for an ordinal that names no such value.
 */
#ifndef SELVANE_H
#define SELVANE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(SELVANE_BUILDING)
#define SELVANE_API __attribute__((visibility("default")))
#else
#define SELVANE_API
#endif

#define SELVANE_PATH_BUFFER 260
#define SELVANE_COMMENT_BUFFER 81

/* Opens the store (ordinal 112) for the program at program_path. Returns 1. */
SELVANE_API int32_t SelvaneInitialize(const char* program_path);
/* Ends this process's use of the store (ordinal 111). */
SELVANE_API int32_t SelvaneTerminate(void);
/* 1 while the settings live in the shared store file; 0 when the file could
 * not be made (no room on the disk, say) and this process keeps them in memory. */
SELVANE_API int32_t SelvaneStoreIsShared(void);

/* Integer settings and flags (4..86), colour scheme 102/101, the "all pages"
 * boxes 98..93, file dialog tree width 12/11 and view style 9/10, list
 * length 28 and entry width 27 (read only); speech: position reports
 * 118/117, talker speed 120/119, caret-cell reading 122/121; the edit history's bound in steps
 * 124/123 and in megabytes 126/125. */
SELVANE_API int32_t SelvaneGetInt(int32_t ordinal);
SELVANE_API int32_t SelvaneSetInt(int32_t ordinal, int32_t value);

/* Texts by getter/setter: last document 105/106, data folder 103/104,
 * dictionary folder 89/90, command-line speaker 113/114 (a program and its
 * arguments, split at blanks), help folder 115/116 (empty: the installed
 * help); read only: 26 dropped-file extension, 24 dialog
 * file name, 21..17 status texts.
 * buffer holds SELVANE_PATH_BUFFER bytes; it always receives a terminated string. */
SELVANE_API int32_t SelvaneGetText(int32_t ordinal, char* buffer);
SELVANE_API int32_t SelvaneSetText(int32_t ordinal, const char* text);

/* Recent files: 108 adds a path in front, 107 reads entry index 0..3. */
SELVANE_API int32_t SelvaneAddRecentFile(const char* path);
SELVANE_API int32_t SelvaneGetRecentFile(char* buffer, int32_t index);

/* Per-path texts: short-text file of a document 33/34 (an empty path reads
 * the default), file comment 31/32 (at most 80 bytes). */
SELVANE_API int32_t SelvaneGetPathText(int32_t ordinal, const char* path, char* buffer);
SELVANE_API int32_t SelvaneSetPathText(int32_t ordinal, const char* path, const char* text);

/* Per-document position record (29/30): top line, caret column, caret row.
 * A path never stored reads as zeros and returns 0. */
SELVANE_API int32_t SelvaneGetPosition(const char* path, int32_t record[3]);
SELVANE_API int32_t SelvaneSetPosition(const char* path, const int32_t record[3]);

/* Fixed-size blocks by getter/setter: six-key table 91/92 (8 bytes), window
 * rectangle 87/88 (16), file dialog form position 15/16 (16), column widths
 * 7/8 (20), font record 13/14 (280), kana-export record 99/100 (48).
 * size must be the block's size; returns 0 otherwise. */
SELVANE_API int32_t SelvaneGetBlock(int32_t ordinal, void* buffer, int32_t size);
SELVANE_API int32_t SelvaneSetBlock(int32_t ordinal, const void* data, int32_t size);

/* Dialogs: 2 shows settings page 0..4, 1 the kana-export settings on a
 * 12-integer record. Both return 1 when the user confirmed. */
SELVANE_API int32_t SelvaneShowSettingsPage(int32_t page);
SELVANE_API int32_t SelvaneShowKanaExportDialog(int32_t record[12]);

#ifdef __cplusplus
}
#endif

#endif /* SELVANE_H */
