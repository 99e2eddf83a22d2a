/*
 * Maps a field's access kind to the matching store call; a field of another kind reads as 0 or
 * empty text and is not written.
 */
#include "selvane/field_values.h"

#include "selvane.h"

namespace selvane {

int32_t ReadInt(const Field& field) {
  return field.access == Access::kInt ? SelvaneGetInt(field.ordinal) : 0;
}

void WriteInt(const Field& field, int32_t value) {
  // Integer setters sit one below the getter: field 86 is written through 85.
  if (field.access == Access::kInt) SelvaneSetInt(field.ordinal - 1, value);
}

std::string ReadText(const Field& field) {
  char buffer[SELVANE_PATH_BUFFER] = {};
  if (field.access == Access::kText) {
    SelvaneGetText(field.ordinal, buffer);
  } else if (field.access == Access::kDefaultShortText) {
    SelvaneGetPathText(field.ordinal, "", buffer);
  }
  return buffer;
}

void WriteText(const Field& field, const std::string& text) {
  if (field.access == Access::kText) {
    // Text setters sit one above: 103 is written through 104.
    SelvaneSetText(field.ordinal + 1, text.c_str());
  } else if (field.access == Access::kDefaultShortText) {
    SelvaneSetPathText(field.ordinal + 1, "", text.c_str());
  }
}

}  // namespace selvane
