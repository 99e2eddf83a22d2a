// The 280-byte font record that carries the dialog's font through the
// editor's settings.
#pragma once

#include <QFont>
#include <cstdint>

namespace pindor {

inline constexpr int kFontRecordSize = 280;

struct FontRecordExtras {
  int32_t charset = 1;  // the default character set
  int32_t colour = 0;   // black
};

// The font the record describes; a zero height or an empty face name keeps
// that part of `current`, so a never-stored record changes nothing.
QFont FontFromRecord(const unsigned char* record, const QFont& current, FontRecordExtras& extras);

void FontToRecord(const QFont& font, const FontRecordExtras& extras, unsigned char* record);

}  // namespace pindor
