#include "hintora/phrase_text.h"

#include "platform/codec.h"
#include "rovo32.h"

namespace hintora {

QString PhraseText(const std::string& cells) {
  static const bool ready = RovoLibInitialize() != 0;
  if (!ready) return QString::fromLatin1(cells.c_str());
  char* converted = nullptr;
  CnvNABCCtoKANA(cells.c_str(), &converted, 0);
  QString text = QString::fromStdString(platform::SjisToUtf8(converted ? converted : ""));
  // The glyphs of cells without a reading are private characters that plain
  // fonts do not have.
  for (QChar& ch : text) {
    const char16_t unit = ch.unicode();
    if (unit >= 0xE000 && unit <= 0xE03F) ch = QChar(static_cast<char16_t>(0x20 + unit - 0xE000));
  }
  return text;
}

}  // namespace hintora
