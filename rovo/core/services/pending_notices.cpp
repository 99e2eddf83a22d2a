/*
 * Adds a notice when SelvaneStoreIsShared() returns 0, then shows each text that TakeNotices hands
 * over in its own OK box.
 */
#include "rovo/core/services/pending_notices.h"

#include "platform/notices.h"
#include "selvane.h"

namespace rovo {

void ShowPendingNotices(MessageHost& messages) {
  if (SelvaneStoreIsShared() == 0) platform::AddNotice(kSettingsInMemoryNotice);
  for (const std::string& text : platform::TakeNotices()) {
    messages.Show({text, kApplicationName, MessageIcon::kInformation, MessageButtons::kOk});
  }
}

}  // namespace rovo
