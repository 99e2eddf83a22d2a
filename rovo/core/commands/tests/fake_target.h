// A window for commands in tests: records what the commands asked of it and
// answers the dialogs from the test's script.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rovo/core/commands/command_target.h"
#include "tests/support/scripted_messages.h"

namespace rovo::commands::testing {

// Requests that go into calls are short texts kept in the order they came, so a test can compare a
// whole sequence at once. Notices, menu commands and delete requests have lists of their own, so
// their order against calls is not kept. The answers are plain members that a test sets
// beforehand; reading one does not use it up, so a repeated question gets the same answer.
class FakeTarget : public CommandTarget {
 public:
  void RedrawScreen() override { calls.push_back("screen"); }
  void RedrawRows(unsigned first, unsigned last) override {
    calls.push_back("rows " + std::to_string(first) + "-" + std::to_string(last));
  }
  void Repaint() override { calls.push_back("repaint"); }
  void PlaceCaret() override { calls.push_back("caret"); }
  void UpdateTitle() override { calls.push_back("title"); }
  // The scroll range and thumb leave no trace, so a test that compares calls exactly does not list
  // them.
  void UpdateScrollRange() override {}
  void SetScrollThumb() override {}
  void ContinuousScroll(ScrollDirection direction) override {
    calls.push_back(direction == ScrollDirection::kTowardsStart ? "roll up" : "roll down");
  }
  void ShowInfoMessage(int code) override { calls.push_back("message " + std::to_string(code)); }
  void ShowReplacedCount(int count) override {
    calls.push_back("replaced " + std::to_string(count));
  }
  int EntryMode() const override { return entry_mode; }
  // Keeps the mode so that EntryMode() gives it back afterwards, and records the change; a test
  // that sets entry_mode directly records nothing.
  void SetEntryMode(int mode) override {
    entry_mode = mode;
    calls.push_back("mode " + std::to_string(mode));
  }
  void RedrawInfoBand() override { calls.push_back("band"); }
  void ShowHit(unsigned length) override { calls.push_back("hit " + std::to_string(length)); }
  void ActivateWindow() override { calls.push_back("activate"); }
  void EntryCommand(int number) override { calls.push_back("entry " + std::to_string(number)); }
  void ShowNotAvailable(const std::string& caption) override { notices.push_back(caption); }
  unsigned AskJumpPage() override { return jump_page; }
  // The request is recorded before the answer is given, so it can be checked even when
  // delete_choice is left empty.
  std::optional<PageDeleteChoice> AskPagesToDelete(const PageDeleteRequest& request) override {
    delete_requests.push_back(request);
    return delete_choice;
  }
  MessageHost& Messages() override { return messages; }
  void RunMenuCommand(int menu_id) override { menus.push_back(menu_id); }
  void RequestClose() override { calls.push_back("close"); }

  int entry_mode = 0;
  unsigned jump_page = 0;
  std::optional<PageDeleteChoice> delete_choice;
  std::vector<PageDeleteRequest> delete_requests;
  std::vector<std::string> calls, notices;
  std::vector<int> menus;
  rovo::testing::ScriptedMessages messages;
};

}  // namespace rovo::commands::testing
