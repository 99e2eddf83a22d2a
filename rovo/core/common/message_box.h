// The one way the behaviour asks the user something: a message box request
// answered by whoever shows it (real dialogs in the program, a script in tests).
#pragma once

#include <string>

namespace rovo {

inline constexpr const char* kApplicationName = "ろーぼ";

enum class MessageIcon { kNone, kError, kWarning, kInformation, kQuestion };
enum class MessageButtons { kOk, kOkCancel, kYesNo, kYesNoCancel };
enum class MessageAnswer { kOk, kCancel, kYes, kNo };

struct MessageRequest {
  std::string text;
  std::string caption = kApplicationName;
  MessageIcon icon = MessageIcon::kNone;
  MessageButtons buttons = MessageButtons::kOk;
};

class MessageHost {
 public:
  virtual ~MessageHost() = default;
  virtual MessageAnswer Show(const MessageRequest& request) = 0;
  // Long file operations show the wait cursor while they run.
  virtual void SetBusy(bool /*busy*/) {}

  void ShowError(const std::string& text) {
    Show({text, kApplicationName, MessageIcon::kError, MessageButtons::kOk});
  }
};

// Shows the wait cursor for the life of the object.
class BusyScope {
 public:
  explicit BusyScope(MessageHost& host) : host_(host) { host_.SetBusy(true); }
  ~BusyScope() { host_.SetBusy(false); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  MessageHost& host_;
};

}  // namespace rovo
