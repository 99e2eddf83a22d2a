// The symbol-panel command: raise an open panel, else start the program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/window_bus/window_bus.h"
#include "protocols/symbol_panel.h"
#include "rovo/core/companions/symbol_panel/symbol_panel.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace rovo {
namespace {

using protocols::symbol_panel::kPanelProgram;
using protocols::symbol_panel::kToFrontMessage;
using testing::Sandbox;
using testing::ScriptedMessages;

TEST(ShowSymbolPanel, AnOpenPanelIsBroughtToTheFrontAndNothingStarts) {
  Sandbox sandbox;
  platform::WindowBus bus;
  // The title is registered in the Shift-JIS bytes that ShowSymbolPanel searches for; a UTF-8
  // title would not match.
  auto panel = bus.Register("\x8B\x4C\x8D\x86\x88\xEA\x97\x97", "TForm1");  // 記号一覧
  ASSERT_TRUE(panel);
  // No program in this folder: a start would fail, but none is tried.
  ScriptedMessages messages;
  ShowSymbolPanel(bus, sandbox.root() + "/nowhere/" + kPanelProgram, messages);
  EXPECT_TRUE(messages.shown.empty());
  auto message = panel->Receive(1000);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->message, kToFrontMessage);
}

TEST(ShowSymbolPanel, WithoutAPanelTheProgramStartsFromTheProgramFolder) {
  Sandbox sandbox;
  const std::string folder = sandbox.root() + "/bin/";
  const std::string marker = sandbox.File("started");
  std::filesystem::create_directories(folder);
  // The script writes its argument count to the marker, so one file proves both that it ran and
  // what it was given.
  std::ofstream(folder + kPanelProgram) << "#!/bin/sh\necho \"$#\" > '" << marker << "'\n";
  chmod((folder + kPanelProgram).c_str(), 0755);
  platform::WindowBus bus;
  // It has the same class name as the panel in the other test but another title. It must not be
  // taken for the panel, so its queue stays empty.
  auto other = bus.Register("another window", "TForm1");
  ScriptedMessages messages;
  ShowSymbolPanel(bus, folder + kPanelProgram, messages);
  EXPECT_TRUE(messages.shown.empty());
  // The start may return before the script has written anything, so wait up to 100 x 20 ms = 2 s.
  // If the marker never comes, args stays empty and the comparison fails.
  for (int i = 0; i < 100 && !std::filesystem::exists(marker); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::ifstream in(marker);
  std::string args;
  std::getline(in, args);
  EXPECT_EQ(args, "0");  // started with no arguments
  EXPECT_FALSE(other->Receive(0).has_value());
}

}  // namespace
}  // namespace rovo
