/*
 * Converts between a QFont and the fixed-layout font record. Charset and colour have no place in a
 * QFont, so reading puts them in the extras and writing takes them from there; a caller must keep
 * the extras to preserve both across a round trip.
 */
#include "pindor/font_record.h"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/codec.h"

namespace pindor {
namespace {

// The fields adjoin: 12 + 264 = 276 for the style, whose 4 bytes end the record at 280.
constexpr int kFaceOffset = 12;
constexpr int kFaceBytes = 264;
constexpr size_t kFaceCharsTaken = 261;
constexpr int kStyleOffset = 276;
constexpr double kPixelsPerPoint = 96.0 / 72.0;

// memcpy, because the record's bytes need not be aligned for an int32_t.
int32_t ReadInt(const unsigned char* at) {
  int32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

void WriteInt(unsigned char* at, int32_t value) {
  std::memcpy(at, &value, sizeof value);
}

}  // namespace

QFont FontFromRecord(const unsigned char* record, const QFont& current, FontRecordExtras& extras) {
  QFont font = current;
  extras.charset = ReadInt(record);
  extras.colour = ReadInt(record + 4);
  int32_t height = ReadInt(record + 8);
  // Either sign gives the same size: -16 and 16 both mean 16 pixels here.
  if (height != 0) font.setPixelSize(std::abs(height));
  const char* face = reinterpret_cast<const char*>(record + kFaceOffset);
  // A face name that fills its field has no terminating zero, so the search stops at the field's
  // end.
  std::string sjis(face, strnlen(face, kFaceBytes));
  QString family = QString::fromStdString(platform::SjisToUtf8(sjis)).left(kFaceCharsTaken);
  if (!family.isEmpty()) font.setFamily(family);
  int32_t style = ReadInt(record + kStyleOffset);
  font.setBold(style & 1);
  font.setItalic(style & 2);
  font.setUnderline(style & 4);
  font.setStrikeOut(style & 8);
  return font;
}

void FontToRecord(const QFont& font, const FontRecordExtras& extras, unsigned char* record) {
  std::memset(record, 0, kFontRecordSize);
  WriteInt(record, extras.charset);
  WriteInt(record + 4, extras.colour);
  // pixelSize is -1 for a font set in points; 12 points then become 16 pixels, stored as -16.
  int pixels = font.pixelSize() > 0
                   ? font.pixelSize()
                   : static_cast<int>(std::lround(font.pointSizeF() * kPixelsPerPoint));
  WriteInt(record + 8, -pixels);
  std::string face = platform::Utf8ToSjis(font.family().toStdString());
  // One byte less than the field, so the zero from memset remains as the terminator.
  face.resize(platform::SjisPrefixLength(face, kFaceBytes - 1));
  std::memcpy(record + kFaceOffset, face.data(), face.size());
  int32_t style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                  (font.strikeOut() ? 8 : 0);
  WriteInt(record + kStyleOffset, style);
}

}  // namespace pindor
