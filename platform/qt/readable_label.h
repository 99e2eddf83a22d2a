// A label whose words change (a status line, the reading of typed braille)
// is read by its name: a fixed name would hide the words. The name follows
// the text, what the label is stays as its description, and each change is
// announced.
#pragma once

class QLabel;
class QString;

namespace platform {

// Shows `text` in `label`; `what` names the label while the text is empty.
void SetReadableText(QLabel* label, const QString& text, const QString& what);

}  // namespace platform
