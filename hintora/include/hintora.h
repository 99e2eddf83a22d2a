/* Hintora: the input-support library. A small list of phrases pops up near
 * the caret of the editor and offers the phrases that start with the word
 * being typed; the editor inserts the chosen one. The list never takes the
 * keyboard: while it shows, Up, Down, Page Up and Page Down choose a row and
 * Escape hides it, and every other key stays with the editor's window.
 *
 * Phrases come from the word file (format: hintora/README.md), from the
 * editor's copy string and from its last deleted line. The library asks the
 * editor for those two by posting 0x43C and 0x43D to the owner window over
 * the window bus; the editor answers with HintoraAnswer.
 *
 * Texts are cell codes (bytes 0x20..0x5F), zero-terminated. Call everything
 * from the thread that runs the Qt event loop. The comment of each function
 * gives the ordinal it stands for. */
#ifndef HINTORA_H
#define HINTORA_H

#include <stdint.h>

#if defined(HINTORA_BUILDING)
#define HINTORA_API __attribute__((visibility("default")))
#else
#define HINTORA_API
#endif

/* Size of the buffer HintoraChosenPhrase fills: 255 cells and the zero. */
#define HINTORA_PHRASE_BUFFER 256

#ifdef __cplusplus
extern "C" {
#endif

/* 11: reads the word file and creates the hidden list (and a QApplication
 * when the process has none); owner is the window-bus id of the editor
 * window. Returns 1, or 0 when no widgets can be made. */
HINTORA_API int32_t HintoraInitialize(const char* word_file, uint32_t owner);
/* 10: hides and destroys the list. */
HINTORA_API void HintoraTerminate(void);
/* 9: shows the list at the screen point for the prefix (the word before the
 * caret). Asked again while it shows for the same prefix, it also asks the
 * editor for its last deleted line. */
HINTORA_API void HintoraShowList(int32_t x, int32_t y, const char* prefix);
/* 7: 1 while the list shows. */
HINTORA_API int32_t HintoraIsShowing(void);
/* 8 */
HINTORA_API void HintoraHideList(void);
/* 4: the prefix changed while the list shows. */
HINTORA_API void HintoraFilterList(const char* prefix);
/* 5: the cells the chosen phrase adds after the prefix, at most 255 and
 * zero-terminated; empty when no row is chosen. */
HINTORA_API void HintoraChosenPhrase(char* buffer);
/* 6: the text the library asked for (0x43C, 0x43D); at most 255 bytes are
 * taken. */
HINTORA_API void HintoraAnswer(const char* text);

typedef int32_t (*HintoraInitializeFn)(const char*, uint32_t);
typedef void (*HintoraTerminateFn)(void);
typedef void (*HintoraShowListFn)(int32_t, int32_t, const char*);
typedef int32_t (*HintoraIsShowingFn)(void);
typedef void (*HintoraHideListFn)(void);
typedef void (*HintoraFilterListFn)(const char*);
typedef void (*HintoraChosenPhraseFn)(char*);
typedef void (*HintoraAnswerFn)(const char*);

#ifdef __cplusplus
}
#endif

#endif /* HINTORA_H */
