// FrameCommands: the editor window's keyboard. Key events of the client area
// go through KeyInput to the key dispatcher; the dispatcher and the numbered
// commands reach the window, its screen and its dialogs through here, and
// typing reaches the input methods with the pending keys shown at the caret.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "rovo/core/commands/command_context.h"
#include "rovo/core/commands/command_target.h"
#include "rovo/core/indicators/automatic_indicators.h"
#include "rovo/core/input/six_dot_layout.h"
#include "rovo/core/keys/key_dispatcher.h"
#include "rovo/core/search/search_commands.h"
#include "rovo/core/shorttext/recall_typing.h"
#include "rovo/ui/keys/dispatcher_sink.h"
#include "rovo/ui/keys/key_input.h"
#include "rovo/ui/qt_message_host.h"

namespace rovo::ui {

class EditorFrame;

class FrameCommands : public keys::DispatchHost, public commands::CommandTarget {
 public:
  explicit FrameCommands(EditorFrame& frame);
  ~FrameCommands() override;

  // Menu commands of other subsystems (the file commands); returns false
  // for an id it does not serve, which then goes to the window's menu.
  void SetMenuCommands(std::function<bool(int)> run) { menu_commands_ = std::move(run); }
  // Told of every command number the keys run, before it runs.
  void SetCommandObserver(std::function<void(int)> observer) { observer_ = std::move(observer); }
  // Asked before each command the keys run; true when it took the command.
  void SetCommandFilter(std::function<bool(int)> filter) { filter_ = std::move(filter); }
  // Told after each command the keys ran and each character typed (0).
  void SetAfterInput(std::function<void(int)> after) { after_input_ = std::move(after); }
  // More listeners of the same, one per owner; a null `follow` removes it.
  void SetInputFollower(const void* owner, std::function<void(int)> follow);
  // The short texts that keys typed with NONCONVERT held recall.
  void SetShortTextLookup(ShortTextLookup lookup) { short_texts_ = std::move(lookup); }
  // After the settings dialog: the user layout's keys may have changed.
  void ReloadSixDotKeys();

  keys::KeyDispatcher& dispatcher() { return dispatcher_; }
  KeyInput& key_input() { return *key_input_; }
  const std::string& pending_keys() const { return pending_; }

  // DispatchHost
  keys::KeyboardState HeldKeys() const override;
  keys::PlainKeyContext PlainContext() const override;
  void RunCommand(int number) override;
  bool IsExtraChordKey(unsigned key) const override;
  void ChordKeyDown(unsigned key) override;
  void ChordKeyUp(unsigned key) override;
  void TypeCharacter(unsigned char c) override;
  int EntryMode() const override;
  void RestartReplace() override;
  void AbandonEntry() override;
  bool ClearComposition() override;

  // CommandTarget
  void RedrawScreen() override;
  void RedrawRows(unsigned first, unsigned last) override;
  void Repaint() override;
  void PlaceCaret() override;
  void UpdateTitle() override;
  void UpdateScrollRange() override;
  // After lines came into the book from outside (a file put in, a paste):
  // the scroll range, the thumb, the rows, the title and the caret.
  void ShowChangedBook();
  void SetScrollThumb() override;
  void ContinuousScroll(ScrollDirection direction) override;
  void ShowInfoMessage(int code) override;
  void ShowReplacedCount(int count) override;
  void SetEntryMode(int mode) override;
  void RedrawInfoBand() override;
  void EntryCommand(int number) override;
  void ShowHit(unsigned length) override;
  void ActivateWindow() override;
  void ShowNotAvailable(const std::string& caption) override;
  unsigned AskJumpPage() override;
  std::optional<commands::PageDeleteChoice> AskPagesToDelete(
      const commands::PageDeleteRequest& request) override;
  MessageHost& Messages() override { return messages_; }
  void RunMenuCommand(int menu_id) override;
  void RequestClose() override;

 private:
  void EchoPending();
  // Typing while the info band takes a string.
  void TypeIntoEntry(unsigned char c);
  void ChordIntoEntry(char cell);
  void ErasePending(const std::string& keys);

  EditorFrame& frame_;
  QtMessageHost messages_;
  commands::CommandContext context_;
  search::SearchCommands search_;
  keys::KeyDispatcher dispatcher_;
  DispatcherSink sink_;
  std::unique_ptr<KeyInput> key_input_;
  AutomaticIndicators indicators_;
  SixDotKeyTable six_keys_;
  std::string pending_;
  std::function<bool(int)> menu_commands_;
  std::function<void(int)> observer_;
  std::function<bool(int)> filter_;
  std::function<void(int)> after_input_;
  std::map<const void*, std::function<void(int)>> input_followers_;
  ShortTextLookup short_texts_;
};

}  // namespace rovo::ui
