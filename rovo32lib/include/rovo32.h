/* Rovo32Lib: Japanese braille to kana text, for any program.
 *
 * The library converts a line of braille cell codes into Japanese text in
 * Shift-JIS (code page 932). A cell code is one byte per braille cell: the
 * printable ASCII character of the cell's dot pattern in the North American
 * Braille Computer Code (NABCC), the blank cell being the space (0x20). Cells
 * with no print reading of their own (the number sign, the capital sign, ...)
 * come out as the user-defined Shift-JIS character 0xF0, cell + 0x20 (0xF0
 * 0x80 for "_"), which a braille font draws as that cell.
 *
 * Calling order: RovoLibInitialize once, then any number of CnvInit and
 * CnvNABCCtoKANA calls, then RovoLibTerminate. The library keeps one converter
 * for the whole process: calls must not run concurrently. Conversions are
 * independent of each other; nothing carries from one call to the next.
 *
 * Load it with dlopen("librovo32.so", RTLD_NOW) and look the four names up
 * with dlsym, or link against it (-lrovo32).
 */
#ifndef ROVO32_H
#define ROVO32_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(ROVO32_BUILDING)
#define ROVO32_API __attribute__((visibility("default")))
#else
#define ROVO32_API
#endif

/* Creates the converter. Call once before any conversion. Returns 1 (true). */
ROVO32_API int32_t RovoLibInitialize(void);

/* Frees the converter and the text of the last conversion. Returns 1 (true). */
ROVO32_API int32_t RovoLibTerminate(void);

/* Clears the converter's bracket flags (each conversion also starts cleared). */
ROVO32_API void CnvInit(void);

/* Converts the NUL-terminated cell codes at source. On return *destination
 * points to the converted text: NUL-terminated Shift-JIS, owned by the
 * library, valid until the next CnvNABCCtoKANA or RovoLibTerminate; do not
 * modify or free it. The pointer passed in through destination is replaced
 * and plays no part in the result.
 *
 * mode (only its low byte counts): not zero, a voiced or semi-voiced kana is
 * the glyph of its voicing cell followed by the voiced kana (two characters
 * for two cells); zero, the voiced kana alone.
 *
 * Returns the byte length of the converted text (without the NUL). Bytes that
 * are not cell codes produce nothing; only NUL ends the input. A NULL source
 * converts as empty text; without RovoLibInitialize the result is always empty. */
ROVO32_API int32_t CnvNABCCtoKANA(const char* source, char** destination, int16_t mode);

/* The four functions as pointer types, for dlsym. */
typedef int32_t (*RovoLibInitializeFn)(void);
typedef int32_t (*RovoLibTerminateFn)(void);
typedef void (*CnvInitFn)(void);
typedef int32_t (*CnvNABCCtoKANAFn)(const char* source, char** destination, int16_t mode);

#ifdef __cplusplus
}
#endif

#endif /* ROVO32_H */
