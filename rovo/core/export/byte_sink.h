// Where an export's bytes go, piece by piece.
#pragma once

#include <functional>
#include <string_view>

namespace rovo {

// Receives the bytes in pieces; false stops the export (a write failed).
using ByteSink = std::function<bool(std::string_view)>;

}  // namespace rovo
