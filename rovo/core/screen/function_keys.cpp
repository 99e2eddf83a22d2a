/*
 * Joins five labels from a callback into one band's text and appends that band to a display list
 * as a fill with the text over it.
 */
#include "rovo/core/screen/function_keys.h"

#include "rovo/core/screen/colours.h"

namespace rovo::screen {

std::u16string NoFunctionKeyLabels(HeldModifiers, int) {
  return kUnboundLabel;
}

std::u16string FunctionKeyBandText(const FunctionKeyLabels& labels, HeldModifiers held, int band) {
  std::u16string text;
  // Any band other than 1 gets F6 to F10.
  const int first = band == 1 ? 1 : 6;
  for (int key = first; key < first + 5; ++key) {
    if (key != first) text += u' ';
    text += u'F';
    if (key == 10)
      text += u"10";
    else
      text += static_cast<char16_t>(u'0' + key);
    text += u':';
    // Calling an empty std::function would throw, so a missing table shows unbound labels.
    text += labels ? labels(held, key) : std::u16string(kUnboundLabel);
  }
  return text;
}

void AppendFunctionKeyBand(const PixelRect& band, std::u16string text, DisplayList& out) {
  out.Fill(band.x, band.y, band.width, band.height, kKeyBandBackground);
  out.Text(band.x, band.y + kKeyBandTextOffset, std::move(text), kKeyBandText, kKeyBandBackground,
           FontKind::kText, 0);
}

}  // namespace rovo::screen
