// Qt's own texts (the standard buttons はい, いいえ, キャンセル, the texts of
// its dialogs) in Japanese whatever the desktop's language, as every other
// text of the editor and its programs is Japanese.
#pragma once

class QCoreApplication;

namespace platform {

// False when the translations are not installed (Debian's
// qt6-translations-l10n); Qt's texts then stay English.
bool LoadQtJapanese(QCoreApplication& app);

}  // namespace platform
