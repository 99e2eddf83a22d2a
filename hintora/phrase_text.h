// A phrase as the list shows it: its kana reading, with the cells that have
// no reading of their own as their cell codes.
#pragma once

#include <QString>

#include <string>

namespace hintora {

// The conversion library is set up on the first call and kept.
QString PhraseText(const std::string& cells);

}  // namespace hintora
