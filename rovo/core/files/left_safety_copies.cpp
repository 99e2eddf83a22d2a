/*
 * Goes through the copies left by unfinished saves and deletes those that match their file or that
 * the user gives up.
 */
#include "rovo/core/files/left_safety_copies.h"

#include "platform/safety_copies.h"

namespace rovo {

std::string LeftSafetyCopyQuestion(const std::string& target, const std::string& copy) {
  return "「" + (target.empty() ? std::string("（名前の分からないファイル）") : target) +
         "」の保存が途中で終わっています。\n保存する前の内容が次のファイルに残っています:\n" +
         copy +
         "\n\nこの控えを削除しますか？\n（「いいえ」で残し、次に起動したときにまた尋ねます）";
}

void OfferLeftSafetyCopies(MessageHost& messages) {
  for (const platform::LeftCopy& left : platform::LeftSafetyCopies()) {
    // A matching copy skips the question. Otherwise only a clear Yes deletes, so closing the box
    // keeps the copy.
    if (!left.same_as_target &&
        messages.Show({LeftSafetyCopyQuestion(left.kept.target, left.kept.copy), kApplicationName,
                       MessageIcon::kQuestion, MessageButtons::kYesNo}) != MessageAnswer::kYes) {
      continue;
    }
    platform::DropSafetyCopy(left.kept);
  }
}

}  // namespace rovo
