/* Rovo32Lib used as an outside program uses it: load librovo32.so with
 * dlopen, look its four functions up with dlsym, convert, and compare the
 * Shift-JIS bytes. The cases are the edge cases and a case or
 * more for every rule in which the library differs from the editor.
 *
 * An expectation is written as UTF-8 text in which "<c>" stands for the
 * glyph of cell c (Shift-JIS 0xF0, c + 0x20; 0xF0 0x80 for "_"); the test
 * converts it to CP932 with iconv. A blank cell is written as a space. */
#include <dlfcn.h>
#include <iconv.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "rovo32.h"

#ifndef ROVO32_LIBRARY
#define ROVO32_LIBRARY "librovo32.so"
#endif

static RovoLibInitializeFn initialize;
static RovoLibTerminateFn terminate;
static CnvInitFn cnv_init;
static CnvNABCCtoKANAFn convert;
static int failures;

struct Case {
  const char* cells;
  int mode;
  const char* expected;
};

/* Appends the CP932 form of n bytes of UTF-8. */
static size_t AppendSjis(const char* utf8, size_t n, char* out, size_t room) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  char* in = (char*)utf8;
  char* start = out;
  size_t in_left = n, out_left = room;
  if (cd == (iconv_t)-1 || iconv(cd, &in, &in_left, &out, &out_left) == (size_t)-1) {
    fprintf(stderr, "cannot convert expectation \"%.*s\"\n", (int)n, utf8);
    exit(2);
  }
  iconv_close(cd);
  return (size_t)(out - start);
}

/* The Shift-JIS bytes an expectation in the notation above stands for. */
static size_t ExpectedSjis(const char* notation, char* out, size_t room) {
  size_t length = 0;
  const char* run = notation;
  const char* p = notation;
  while (*p) {
    if (p[0] == '<' && p[1] && p[2] == '>') {
      length += AppendSjis(run, (size_t)(p - run), out + length, room - length);
      out[length++] = (char)0xF0;
      out[length++] = (char)(p[1] == '_' ? 0x80 : p[1] + 0x20);
      p += 3;
      run = p;
    } else {
      ++p;
    }
  }
  length += AppendSjis(run, (size_t)(p - run), out + length, room - length);
  out[length] = '\0';
  return length;
}

static void PrintBytes(const char* label, const char* bytes, size_t n) {
  size_t i;
  fprintf(stderr, "  %s:", label);
  for (i = 0; i < n; ++i) fprintf(stderr, " %02X", (unsigned char)bytes[i]);
  fprintf(stderr, "\n");
}

static void CheckBytes(const char* cells, int mode, const char* expected, size_t expected_length) {
  char* text = NULL;
  int32_t length = convert(cells, &text, (int16_t)mode);
  if (text == NULL || length < 0 || (size_t)length != expected_length ||
      memcmp(text, expected, expected_length) != 0 || text[length] != '\0') {
    ++failures;
    fprintf(stderr, "FAIL: cells \"%s\" mode %d: result %d\n", cells, mode, (int)length);
    PrintBytes("expected", expected, expected_length);
    if (text && length >= 0) PrintBytes("got     ", text, (size_t)length);
  }
}

static void Check(const struct Case* c) {
  char expected[512];
  size_t n = ExpectedSjis(c->expected, expected, sizeof expected - 1);
  CheckBytes(c->cells, c->mode, expected, n);
}

static const struct Case kCases[] = {
    /* The edge cases. */
    {"A B", 1, "あ□い"},
    {"\"*", 1, "<\">が"},
    {"\"*", 0, "が"},
    {"#AB", 1, "<#>１２"},
    {"#AB", 0, "<#>１２"},
    {"#A4B", 1, "<#>１。い"},
    {"#A33B", 1, "<#>１＝＝い"},
    {"#A3B", 1, "<#>１：２"},
    {",2", 1, "＞"},
    {"333", 1, "－－－"},
    {"7A7", 1, "（あ）"},
    {"-A-", 1, "「あ」"},
    {"8AB0", 1, "<8>ａｂ<0>"},
    {"8A B0", 1, "<8>ａ□ｂ<0>"},
    {";AB4", 1, "<;>ａｂ。"},
    {"_XXLA", 1, "<_><X><X><L>あ"},
    {"", 1, ""},
    /* Mode: only the low byte counts. */
    {",U", 1, "<,>ぱ"},
    {",U", 0, "ぱ"},
    {"\"*", 0x100, "が"},
    {"\"*", 0x101, "<\">が"},
    {"\"*", -1, "<\">が"},
    /* 0x22: voiced first, then the symbols; no dash-one flag. */
    {"\"1", 1, "<\"><1>"},
    {"\"7", 1, "〔<7>"},
    {"\"Y\"Z\"(\"=\")", 1, "<\">□<\">○<\">△<\">×<\"><)>"},
    {"\"--", 1, "<\"><-><->"},
    {"\"-", 1, "<\"><->"},
    {"\"- -11", 1, "<\"><->□<-><1>っ"},
    {"\"A", 1, "・あ"},
    {"\"C", 0, "ヴ"},
    /* ",": no capital sign outside letter runs, no quotation after it. */
    {",5,7,',-", 1, "<,><5><,><7><,><'><,><->"},
    {",8A", 1, "<,><8>あ"},
    {",A", 1, "<,>あ"},
    {",", 1, "<,>"},
    /* "-": corner brackets by the neighbouring cell. */
    {"-1", 1, "<-><1>"},
    {"-A-1", 1, "「あ」っ"},
    {"-2", 1, "<->』"},
    {"--", 1, "～～"},
    {"--1--2", 1, "<-><-><1><-><-><2>"},
    {"A-", 1, "あ「"},
    {"A4-", 1, "あ。」"},
    {"A;-", 1, "あ『<->"},
    {"A -", 1, "あ□「"},
    {"-A- -B-", 1, "「あ」□「い」"},
    {"-A-B-", 1, "「あ」い「"},
    /* "3", "5", "1", "9", "[". */
    {"33O", 1, "<3><3>→"},
    {"3333A", 1, "－－－－あ"},
    {"A3", 1, "あー"},
    {"5*", 1, "くぁ"},
    {"55", 1, "<5>＞"},
    {"5", 1, "？"},
    {"5 ", 1, "？□"},
    {"11", 1, "‥‥"},
    {"111", 1, "‥‥‥"},
    {"1", 1, "っ"},
    {"99", 1, "<9>☆"},
    {"[33", 1, "←<3><3>"},
    {"[33O", 1, "←<3><3>→"},
    {"[3", 1, "こー"},
    /* "7": parentheses. */
    {"71", 1, "（っ"},
    {"77", 1, "（（"},
    {"AB71", 1, "あい（っ"},
    {"AB71C71", 1, "あい（っう）っ"},
    {"\"7A71", 1, "〔<7>あ<7>〕"},
    {"AB72", 1, "あい<7>》"},
    {"AB77", 1, "あい<7><7>"},
    {"A 7B7", 1, "あ□（い）"},
    {"AB 7", 1, "あい□（"},
    {"A47", 1, "あ。）"},
    {"AB7C", 1, "あい（う"},
    /* "8": a quotation inside one call. */
    {"8,AB0", 1, "<8><,>Ａｂ<0>"},
    {"8,,AB C0", 1, "<8><,><,>ＡＢ□Ｃ<0>"},
    {"8A-B0", 1, "<8>ａｂ<0>"},
    {"8A\"*5", 1, "<8>ａ・か？"},
    {"8A", 1, "<8>ａ"},
    {"8A0B", 1, "<8>ａ<0>い"},
    /* ";": symbols, "％", letter runs. */
    {";A-", 1, "<;>ａ「"},
    {";P", 1, "<;>％"},
    {";PA", 1, "<;>ｐａ"},
    {";,A", 1, "<;><,>Ａ"},
    {";,,AB", 1, "<;><,><,>ＡＢ"},
    {";A,BC", 1, "<;>ａ<,>Ｂｃ"},
    {";'", 1, "＜<'>"},
    {";-", 1, "『<->"},
    {";--", 1, "<;><-><->"},
    {";2;7", 1, "※<2>《<7>"},
    {";%;&;*", 1, "<;>＃<;>＆<;>＊"},
    {";!", 1, "、ほ"},
    {";/", 1, "、や"},
    /* Numbers. */
    {"#'A", 1, "<#>’１"},
    {"#'#A", 1, "<#>’、１"},
    {"#'##A", 1, "<#>’<#>、１"},
    {"##A", 1, "<#><#>１"},
    {"#A#B", 1, "<#>１、２"},
    {"#A#", 1, "<#>１<#>"},
    {"#A33#B", 1, "<#>１＝＝<#>２"},
    {"#A3", 1, "<#>１："},
    {"#A'BCD", 1, "<#>１，２３４"},
    {"#A'B", 1, "<#>１わ２"},
    {"#A'B CD", 1, "<#>１，２□うる"},
    {"#A5#B", 1, "<#>１＋<#>２"},
    {"#A9#B", 1, "<#>１－<#>２"},
    {"#A*#B", 1, "<#>１×<#>２"},
    {"#A//#B", 1, "<#>１÷÷<#>２"},
    {"#A5", 1, "<#>１？"},
    {"#A1", 1, "<#>１っ"},
    {"#A-", 1, "<#>１「"},
    {"#A/B", 1, "<#>１やい"},
    /* The tables through their prefixes. */
    {"@!@A", 1, "ひょ<@>あ"},
    {"^*^A", 1, "ぎゃ<^>あ"},
    {".N.A", 1, "てゅ<.>あ"},
    {"4*4A", 1, "ぐぁ。あ"},
    {"_+_A", 1, "ヴゅ／あ"},
    /* Bytes that are not cells; only NUL ends the input. */
    {"A\nB\rC\x1A", 1, "あいう"},
    {"\x80\xFF\x7F"
     "a",
     1, ""},
    {"\xDE\xDF", 1, "゛゜"},
};

static void* Find(void* library, const char* name) {
  void* f = dlsym(library, name);
  if (!f) {
    fprintf(stderr, "FAIL: %s not exported: %s\n", name, dlerror());
    exit(1);
  }
  return f;
}

int main(void) {
  size_t i;
  char* text = NULL;
  char* first;
  void* library = dlopen(ROVO32_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    fprintf(stderr, "FAIL: dlopen %s: %s\n", ROVO32_LIBRARY, dlerror());
    return 1;
  }
  *(void**)&initialize = Find(library, "RovoLibInitialize");
  *(void**)&terminate = Find(library, "RovoLibTerminate");
  *(void**)&cnv_init = Find(library, "CnvInit");
  *(void**)&convert = Find(library, "CnvNABCCtoKANA");

  /* Before initialisation a conversion is empty. */
  if (convert("AB", &text, 1) != 0 || text == NULL || text[0] != '\0') {
    ++failures;
    fprintf(stderr, "FAIL: conversion before RovoLibInitialize is not empty\n");
  }

  if (initialize() != 1) {
    ++failures;
    fprintf(stderr, "FAIL: RovoLibInitialize did not return true\n");
  }
  cnv_init();

  /* The bytes themselves, without iconv: あ □ い, the glyphs of "#" and "_". */
  CheckBytes("A B", 1, "\x82\xA0\x81\xA0\x82\xA2", 6);
  CheckBytes("#A", 1, "\xF0\x43\x82\x50", 4);
  CheckBytes("_XXL", 1, "\xF0\x80\xF0\x78\xF0\x78\xF0\x6C", 8);

  for (i = 0; i < sizeof kCases / sizeof kCases[0]; ++i) Check(&kCases[i]);

  /* The destination pointer is replaced, the text stays readable until the
   * next call, and a NULL source converts as empty text. */
  text = (char*)"caller's";
  convert("A", &text, 1);
  first = text;
  if (strcmp(first, "\x82\xA0") != 0) {
    ++failures;
    fprintf(stderr, "FAIL: destination not replaced\n");
  }
  if (convert(NULL, &text, 1) != 0 || text[0] != '\0') {
    ++failures;
    fprintf(stderr, "FAIL: NULL source\n");
  }

  /* A long line of every cell. */
  {
    static char line[64 * 100 + 1];
    int32_t length;
    for (i = 0; i < sizeof line - 1; ++i) line[i] = (char)(0x20 + i % 64);
    length = convert(line, &text, 1);
    if (length <= 0 || (size_t)length > 2 * (sizeof line - 1) || strlen(text) != (size_t)length) {
      ++failures;
      fprintf(stderr, "FAIL: long line gave %d bytes\n", (int)length);
    }
  }

  if (terminate() != 1) {
    ++failures;
    fprintf(stderr, "FAIL: RovoLibTerminate did not return true\n");
  }
  /* The library can be initialised again. */
  initialize();
  CheckBytes("A", 1, "\x82\xA0", 2);
  terminate();
  dlclose(library);

  if (failures) {
    fprintf(stderr, "%d failures\n", failures);
    return 1;
  }
  printf("rovo32: %d cases passed\n", (int)(sizeof kCases / sizeof kCases[0]) + 7);
  return 0;
}
