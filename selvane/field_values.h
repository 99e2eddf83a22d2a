// Reading and writing the value behind a settings field in the store.
#pragma once

#include <cstdint>
#include <string>

#include "selvane/settings_fields.h"

namespace selvane {

int32_t ReadInt(const Field& field);
void WriteInt(const Field& field, int32_t value);
// Bytes as stored: paths as the file system names them, other text UTF-8.
std::string ReadText(const Field& field);
void WriteText(const Field& field, const std::string& text);

}  // namespace selvane
