// A message host for tests: records every request and answers from a script
// (OK, or the next scripted answer).
#pragma once

#include <deque>
#include <vector>

#include "rovo/core/common/message_box.h"

namespace rovo::testing {

class ScriptedMessages : public MessageHost {
 public:
  MessageAnswer Show(const MessageRequest& request) override {
    shown.push_back(request);
    if (answers.empty()) {
      return request.buttons == MessageButtons::kOk ? MessageAnswer::kOk : MessageAnswer::kCancel;
    }
    MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void SetBusy(bool busy) override { busy_changes.push_back(busy); }

  std::vector<MessageRequest> shown;
  std::deque<MessageAnswer> answers;
  std::vector<bool> busy_changes;
};

}  // namespace rovo::testing
