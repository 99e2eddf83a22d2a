/*
 * Turns the commands, characters and six-key chords reported by the dispatcher into edits of the
 * frame's document, and redraws what an edit touched. Keys not yet converted collect in pending_,
 * which typing into the book and typing into a string entry share; their echo on screen is
 * separate from that buffer and has to be erased with the bytes it was drawn from. A command, a
 * character or a completed chord opens a FrameHistory unit before it does any work, so its changes
 * fall into one undo step. While the info band takes a string, characters and chords go to the
 * entry instead of the book. The remaining methods largely forward to the frame, its screen or a
 * dialog.
 */
#include "rovo/ui/editor/frame_commands.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/codec.h"
#include "rovo/core/commands/buffer_commands.h"
#include "rovo/core/commands/command_table.h"
#include "rovo/core/commands/function_key_label.h"
#include "rovo/core/commands/run_command.h"
#include "rovo/core/input/chord.h"
#include "rovo/core/input/input_method_commands.h"
#include "rovo/core/input/typing_keys.h"
#include "rovo/core/keys/key_bindings.h"
#include "rovo/core/screen/info_band.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/search/string_entry.h"
#include "rovo/ui/dialogs/page_delete_dialog.h"
#include "rovo/ui/dialogs/page_jump_dialog.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_history.h"

namespace rovo::ui {
namespace {

// Dialog 137: the command's description as caption over two centred lines.
void ShowNotAvailableDialog(QWidget* parent, const std::string& caption) {
  // The dialog lives on the stack and exec() blocks until it is closed. Layout, labels and buttons
  // belong to it and are deleted with it, so the plain `new` calls need no matching delete.
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromStdString(caption));
  auto* layout = new QVBoxLayout(&dialog);
  for (const char* line : {commands::kNotAvailableLine1, commands::kNotAvailableLine2}) {
    auto* label = new QLabel(QString::fromUtf8(line), &dialog);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  // The caption is the command's long description: the title bar must show
  // all of it (room for the window buttons beside it).
  constexpr int kTitleBarButtons = 120;
  dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) +
                         kTitleBarButtons);
  dialog.exec();
}

}  // namespace

// Initialisation follows the declaration order in the class, and the chain depends on it: search_
// is built on context_, and sink_ on dispatcher_. Moving those members in the header would hand
// out references to objects not yet constructed.
FrameCommands::FrameCommands(EditorFrame& frame)
    : frame_(frame),
      messages_(&frame),
      context_{frame.document(), *this},
      search_(context_),
      dispatcher_(*this),
      sink_(dispatcher_) {
  // Key events arrive at the focus widget, the client area.
  key_input_ = std::make_unique<KeyInput>(&frame.client(), sink_);
  key_input_->SetAfterKey([&frame] { frame.RefreshFunctionKeyBands(); });
  key_input_->SetAltAlone([&frame] { frame.FocusMenuBar(); });
  six_keys_.Load(frame.options());
  // Another editor's settings dialog may have changed the user layout's keys.
  frame.SetSettingsFollower(this, [this] { ReloadSixDotKeys(); });
  frame.SetKanaLockSource([this] { return key_input_->kana_lock(); });
  // Ctrl and Shift pick their own tables; any other held state falls to the plain one. The input
  // method is read at each call, so a label asked for after a change of method already follows it.
  frame.SetFunctionKeyLabels([&frame](screen::HeldModifiers held, int key) {
    const int table = held == screen::HeldModifiers::kCtrl    ? keys::kCtrlTable
                      : held == screen::HeldModifiers::kShift ? keys::kShiftTable
                                                              : keys::kPlainTable;
    return commands::FunctionKeyLabel(table, key, frame.document().InputMethod());
  });
  // item.run is a pointer to a SearchCommands member, hence the call through search_; the buffer
  // items below carry a function that takes the context instead. Both are copied into their
  // handlers, which outlive the loop.
  for (const search::SearchMenuItem& item : search::SearchMenuItems()) {
    frame.SetCommandHandler(item.menu_id, [this, run = item.run] { (search_.*run)(); });
  }
  for (const commands::BufferMenuItem& item : commands::BufferMenuItems()) {
    frame.SetCommandHandler(item.menu_id, [this, run = item.run] { run(context_); });
  }
  for (int id : {screen::kMenuEditRomaji, screen::kMenuEditAlphanumericKana,
                 screen::kMenuEditSixDotKana, screen::kMenuEditSixDotRomaji}) {
    // SelectInputMethodByMenu is given only the document, so the title has to be refreshed here.
    frame.SetCommandHandler(id, [this, id] {
      SelectInputMethodByMenu(frame_.document(), id);
      UpdateTitle();
    });
  }
}

// The settings follower captures this object and is registered under its address. Passing null
// withdraws it, so that a later settings change does not call into a destroyed object.
FrameCommands::~FrameCommands() {
  frame_.SetSettingsFollower(this, nullptr);
}

void FrameCommands::ReloadSixDotKeys() {
  six_keys_.Load(frame_.options());
}

// Keys ------------------------------------------------------------------------

keys::KeyboardState FrameCommands::HeldKeys() const {
  return key_input_->held();
}

// Entries 6 and 7 come from the user layout's record even when another layout is selected; the
// selected layout travels beside them as its own value.
keys::PlainKeyContext FrameCommands::PlainContext() const {
  const SixKeyRecord& user = six_keys_.user();
  return {frame_.document().InputMethod(), frame_.options().SixDotKeyLayout(), user[6], user[7]};
}

// The observer hears the number even when the filter then takes the command. A filter that returns
// true ends the call: neither the command nor after_input_ nor the followers run. The unit lives
// until the return, so edits made by any of these callbacks belong to the same undo step.
void FrameCommands::RunCommand(int number) {
  const FrameHistory::Unit unit = frame_.history().Command(number);
  if (observer_) observer_(number);
  if (filter_ && filter_(number)) return;
  commands::RunCommand(number, context_);
  if (after_input_) after_input_(number);
  for (const auto& [owner, follow] : input_followers_) follow(number);
}

// The range test must come before the cast, which keeps only the low byte: 0x141 would otherwise
// pass as key 0x41.
bool FrameCommands::IsExtraChordKey(unsigned key) const {
  return key < 0x100 &&
         TakesPartInChord(static_cast<uint8_t>(key), frame_.options().SixDotKeyLayout());
}

// Adds the key to the chord words that ChordKeyUp reads with the same key table. Nothing is typed
// and no undo step is opened yet.
void FrameCommands::ChordKeyDown(unsigned key) {
  if (key >= 0x100) return;
  rovo::ChordKeyDown(ProcessChordWords(), six_keys_.Current(frame_.options()),
                     static_cast<uint8_t>(key));
}

// Only a release that completes a chord yields a cell. The others return before a history unit is
// opened, so a half-released chord ends no step.
void FrameCommands::ChordKeyUp(unsigned key) {
  if (key >= 0x100) return;
  const std::optional<char> cell = rovo::ChordKeyUp(
      ProcessChordWords(), six_keys_.Current(frame_.options()), static_cast<uint8_t>(key));
  if (!cell) return;
  const FrameHistory::Unit unit = frame_.history().Typing(*cell == ' ');
  // Done while pending_ still holds the echoed bytes, and before the branch, because both the
  // entry and the book need the echo gone.
  ErasePending(pending_);
  BrailleDocument& document = frame_.document();
  if (screen::IsStringEntry(EntryMode())) {
    ChordIntoEntry(*cell);
    return;
  }
  // Row and top line are read before the edit, which can move the caret or scroll; RedrawAfterEdit
  // needs the old values.
  const unsigned row = document.CursorRow();
  const size_t top = document.GetTopLine();
  // With NONCONVERT held, the cell goes to short-text recall instead of being typed.
  const EditResult edit = key_input_->nonconvert_held()
                              ? RecallChordCell(document, pending_, *cell, short_texts_)
                              : TypeChordCell(document, pending_, *cell);
  commands::RedrawAfterEdit(context_, edit, row, top);
  // Cleared only now, since the typing call above still takes the pending keys as input.
  pending_.clear();
  UpdateTitle();
}

// Takes one of three ways: into the string entry, through a six-dot method, or through the
// keyboard conversion. The first two return early, so the closing report of 0 to after_input_ and
// the followers belongs to the third.
void FrameCommands::TypeCharacter(unsigned char c) {
  const FrameHistory::Unit unit = frame_.history().Typing(c == ' ');
  if (screen::IsStringEntry(EntryMode())) {
    TypeIntoEntry(c);
    return;
  }
  BrailleDocument& document = frame_.document();
  const unsigned row = document.CursorRow();
  const size_t top = document.GetTopLine();
  // The typing calls change pending_ in place, while the screen still shows the old keys. This
  // copy is what the echo must be erased with.
  const std::string before = pending_;
  if (IsSixDotMethod(document.InputMethod())) {
    const EditResult edit = TypeSixDotCharacter(document, pending_, static_cast<char>(c));
    if (before != pending_) ErasePending(before);
    commands::RedrawAfterEdit(context_, edit, row, top);
    return;
  }
  const char ch = static_cast<char>(c);
  const TypedKey typed =
      key_input_->nonconvert_held()
          ? RecallTypedKey(document, frame_.translator(), pending_, ch, short_texts_)
          : TypeKeyboardCharacter(document, frame_.translator(), indicators_, pending_, ch);
  // A successful edit redraws its rows. Without one, the old echo has to be erased by itself: if
  // pending_ grows from "k" to "ky" and nothing is produced, "k" is erased here and "ky" drawn
  // below.
  if (typed.produced && typed.edit.ok) {
    commands::RedrawAfterEdit(context_, typed.edit, row, top);
  } else if (!before.empty()) {
    // The old keys may be longer than the new ones: clear their cell first.
    ErasePending(before);
  }
  // Comes after the redraw or erase, which would otherwise wipe the keys just drawn. It draws
  // nothing when pending_ is empty.
  EchoPending();
  if (after_input_) after_input_(0);
  for (const auto& [owner, follow] : input_followers_) follow(0);
}

// Under a six-dot method only a blank is inserted here, because cells arrive through
// ChordIntoEntry; any other character merely drops the pending keys. The other methods convert as
// in the book, but into the entry.
void FrameCommands::TypeIntoEntry(unsigned char c) {
  BrailleDocument& document = frame_.document();
  const std::string before = pending_;
  bool changed = false;
  if (IsSixDotMethod(document.InputMethod())) {
    IndicatorRules none;
    if (c == ' ') changed = search::InsertIntoEntry(document, none, " ", " ");
    pending_.clear();
  } else {
    changed = search::TypeEntryCharacter(document, frame_.translator(), indicators_, pending_,
                                         static_cast<char>(c));
  }
  // The old echo goes first, then the entry is shown if it changed, and the new echo is drawn on
  // top.
  if (!before.empty()) ErasePending(before);
  if (changed) search_.ShowEntry();
  EchoPending();
}

// ChordKeyUp has already erased the echo, so only the buffer is emptied here.
void FrameCommands::ChordIntoEntry(char cell) {
  IndicatorRules none;
  pending_.clear();
  if (search::InsertIntoEntry(frame_.document(), none, std::string(1, cell), std::string(1, cell)))
    search_.ShowEntry();
  UpdateTitle();
}

// The mode is not stored in this class: reading and setting both go through free screen functions
// that take no frame.
int FrameCommands::EntryMode() const {
  return screen::InfoBandEntryMode();
}

void FrameCommands::SetEntryMode(int mode) {
  screen::SetInfoBandEntryMode(mode);
}

void FrameCommands::EntryCommand(int number) {
  // Backspace first drops the keys not yet converted.
  if (number == 65 && !pending_.empty()) {
    ErasePending(pending_);
    pending_.clear();
    search_.ShowEntry();
    return;
  }
  // These three numbers also drop the unconverted keys but then still reach search_, unlike 65
  // above, which stops after dropping them. With nothing pending, 65 goes to search_ as well.
  if (number == 67 || number == 47 || number == 48) {
    ErasePending(pending_);
    pending_.clear();
  }
  search_.EntryCommand(number);
}

void FrameCommands::RestartReplace() {
  ErasePending(pending_);
  pending_.clear();
  search_.RestartReplace();
}

// The mode is set before the band is redrawn, so that the band is drawn without an entry.
void FrameCommands::AbandonEntry() {
  pending_.clear();
  screen::SetInfoBandEntryMode(screen::kNoEntry);
  frame_.screen().RedrawInfoBand();
  frame_.screen().PlaceCaret();
}

// Returns false when nothing was pending, so the caller can tell whether the key was used up. The
// caret row is redrawn to bring back what the echo covered.
bool FrameCommands::ClearComposition() {
  if (pending_.empty()) return false;
  ErasePending(pending_);
  pending_.clear();
  const unsigned row = frame_.document().CursorRow();
  frame_.screen().RedrawRows(static_cast<int>(row), static_cast<int>(row));
  frame_.screen().PlaceCaret();
  return true;
}

void FrameCommands::EchoPending() {
  if (!pending_.empty()) frame_.screen().EchoPendingKeys(platform::KeyBytesToUtf16(pending_));
}

// `keys` must be the bytes last echoed, which may differ from pending_ by now. It uses the same
// conversion as EchoPending, so the erased text matches the drawn text.
void FrameCommands::ErasePending(const std::string& keys) {
  if (!keys.empty()) frame_.screen().EraseEcho(platform::KeyBytesToUtf16(keys));
}

// The window -------------------------------------------------------------------

void FrameCommands::RedrawScreen() {
  frame_.screen().RedrawScreen();
}

void FrameCommands::RedrawRows(unsigned first, unsigned last) {
  frame_.screen().RedrawRows(static_cast<int>(first), static_cast<int>(last));
}

void FrameCommands::Repaint() {
  frame_.Repaint();
}

// The scroll range is updated before the thumb, so that the thumb is placed within the new range,
// and the caret comes last, over the repainted rows.
void FrameCommands::ShowChangedBook() {
  UpdateScrollRange();
  SetScrollThumb();
  Repaint();
  UpdateTitle();
  PlaceCaret();
}

void FrameCommands::PlaceCaret() {
  frame_.screen().PlaceCaret();
}

void FrameCommands::UpdateTitle() {
  frame_.screen().UpdateTitle();
}

void FrameCommands::UpdateScrollRange() {
  frame_.screen().UpdateScrollRange();
}

void FrameCommands::SetScrollThumb() {
  frame_.screen().SetThumbToTopLine();
}

void FrameCommands::ContinuousScroll(ScrollDirection direction) {
  frame_.ContinuousScroll(direction);
}

void FrameCommands::ShowInfoMessage(int code) {
  frame_.screen().ShowInfoMessage(code);
}

void FrameCommands::ShowReplacedCount(int count) {
  frame_.screen().ShowInfoMessage(7, count);
}

void FrameCommands::RedrawInfoBand() {
  frame_.screen().RedrawInfoBand();
}

void FrameCommands::ShowHit(unsigned length) {
  frame_.screen().ShowHit(length);
}

// raise() only changes the stacking order; activateWindow() is what asks for the keyboard focus.
void FrameCommands::ActivateWindow() {
  frame_.raise();
  frame_.activateWindow();
}

void FrameCommands::ShowNotAvailable(const std::string& caption) {
  ShowNotAvailableDialog(&frame_, caption);
}

// The ui:: prefix is needed because this member hides the free function of the same name.
unsigned FrameCommands::AskJumpPage() {
  return ui::AskJumpPage(&frame_);
}

std::optional<commands::PageDeleteChoice> FrameCommands::AskPagesToDelete(
    const commands::PageDeleteRequest& request) {
  return ui::AskPagesToDelete(request, messages_, &frame_);
}

// An installed handler gets the id first; when it declines, or none is set, the frame's own menu
// item runs.
void FrameCommands::RunMenuCommand(int menu_id) {
  if (menu_commands_ && menu_commands_(menu_id)) return;
  frame_.RunItemByKey(menu_id);
}

// close() sends a close event, which can still be refused, so the window may remain open
// afterwards.
void FrameCommands::RequestClose() {
  frame_.close();
}

// A second call with the same owner replaces its listener. Removing an owner that was never added
// does nothing.
void FrameCommands::SetInputFollower(const void* owner, std::function<void(int)> follow) {
  if (follow) {
    input_followers_[owner] = std::move(follow);
  } else {
    input_followers_.erase(owner);
  }
}

}  // namespace rovo::ui
