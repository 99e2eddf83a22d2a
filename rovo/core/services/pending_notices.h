// Tells the user, once, about faults met out of sight while the editor
// started (a shared area or the settings store that could not be used).
#pragma once

#include "rovo/core/common/message_box.h"

namespace rovo {

inline constexpr const char* kSettingsInMemoryNotice =
    "設定ファイルを書き込めないため (ディスクの空きが足りないなど)、既定の設定で動作します。"
    "このウィンドウでの設定の変更は保存されません。";

// Shows each notice not shown yet as an information message.
void ShowPendingNotices(MessageHost& messages);

}  // namespace rovo
