/*
 * Connects a speech reader to an editor window by way of handlers and event filters planted in the
 * frame. Commands, keys and the talker's replies reach the reader here, its texts leave through
 * the port, and a 50 ms timer drives both while either has something left to do. The timer stops
 * itself, so the menu commands and the delayed readings call KeepTicking after giving the reader
 * work. FollowSettings decides whether speech is on and serves or withdraws the menu to match.
 * Whatever depends on a command's result is put off to the event loop, since the observer hears of
 * a command before it runs.
 */
#include "rovo/ui/speech/frame_speech.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/codec.h"
#include "protocols/talker.h"
#include "rovo/core/commands/command_context.h"
#include "rovo/core/common/message_box.h"
#include "rovo/core/companions/companion_start.h"
#include "rovo/core/editing/caret_jumps.h"
#include "rovo/core/screen/main_menu.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/core/window/shared_window_list.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor/frame_history.h"
#include "rovo/ui/qt_message_host.h"

namespace rovo::ui {
namespace {

// Values of the speech device setting. Any other value makes StartSpeechProgram return false,
// which leaves speech off.
constexpr int kTalkerDevice = 1;
constexpr int kSpeakerDevice = 2;
constexpr int kTickMs = 50;
constexpr int kWordLeftCommand = 51;
constexpr int kWordRightCommand = 52;

// The caret reading setting of each of kMenuSpeechDots, kMenuSpeechKanaDots
// and kMenuSpeechKana.
constexpr int kCaretReadingItems[] = {screen::kMenuSpeechDots, screen::kMenuSpeechKanaDots,
                                      screen::kMenuSpeechKana};
// Paired by index with kCaretReadingItems: entry i is the reading that menu item i selects.
// ServeMenu and UpdateChecks both run over three entries, so a fourth needs both tables and both
// loops changed.
constexpr speech::CaretReading kCaretReadingOfItem[] = {
    speech::CaretReading::kDots, speech::CaretReading::kKanaThenDots, speech::CaretReading::kKana};

// Shows its messages from the event loop, after what is being built now.
class DeferredMessages : public MessageHost {
 public:
  explicit DeferredMessages(QWidget* parent) : parent_(parent) {}
  // Answers kOk before anyone has seen the box, so it suits only messages whose answer does not
  // matter. The request and the parent are copied into the timer's function, which lets the host
  // be a local or a temporary. With the parent as the timer's context, the box is dropped if the
  // parent is destroyed first.
  MessageAnswer Show(const MessageRequest& request) override {
    QTimer::singleShot(0, parent_,
                       [parent = parent_, request] { QtMessageHost(parent).Show(request); });
    return MessageAnswer::kOk;
  }

 private:
  QWidget* parent_;
};

}  // namespace

FrameSpeech::FrameSpeech(EditorFrame& frame) : frame_(frame) {
  // The port is given the bus and the reader is given the port, so they are built in this order;
  // their order in the class destroys them in the reverse one.
  port_ = std::make_unique<speech::BusSpeechPort>(bus_, frame.options().SpeakerCommand());
  reader_ = std::make_unique<speech::SpeechReader>(frame.document(), frame.translator(), *port_);
  reader_->SetReadingEndHandler([this] { ShowReadingEnd(); });
  reader_->SetFailureHandler(
      [this](speech::SpeechFailure failure, bool first) { SayFailure(failure, first); });
  ticker_.setInterval(kTickMs);
  connect(&ticker_, &QTimer::timeout, this, [this] {
    port_->Flush();
    reader_->Tick();
    // Ends the ticking once the reader watches nothing and the port has nothing waiting.
    // KeepTicking starts it again.
    if (!reader_->Watching() && !port_->Waiting()) ticker_.stop();
  });

  frame.SetMessageHandler(protocols::talker::kSpokenMessage,
                          [this](const platform::WindowMessage& m) {
                            if (m.wparam == protocols::talker::kSpoken) reader_->PieceSpoken();
                            if (m.wparam == protocols::talker::kNotSpoken) {
                              reader_->TalkerNotSpoken(m.lparam);
                            }
                          });
  frame.commands().SetCommandObserver([this](int number) { AfterCommand(number); });
  frame.history().SetSpeaker([this](const std::u16string& report) {
    if (menu_enabled_) reader_->SpeakText(report);
  });
  // Two filters for two events: key presses are looked at on the client, the close on the frame
  // itself.
  frame.client().installEventFilter(this);
  frame.installEventFilter(this);
  frame.SetSettingsFollower(this, [this] { FollowSettings(); });
  // The first call starts or checks the speech program and sets up the menu; later ones come from
  // the frame when settings change.
  FollowSettings();
}

FrameSpeech::~FrameSpeech() {
  // These handlers call into this object and the frame outlives it, so they are taken back before
  // the reader and the port are destroyed.
  frame_.SetSettingsFollower(this, nullptr);
  frame_.SetMessageHandler(protocols::talker::kSpokenMessage, nullptr);
  frame_.commands().SetCommandObserver(nullptr);
  frame_.history().SetSpeaker(nullptr);
  frame_.client().removeEventFilter(this);
  frame_.removeEventFilter(this);
  // The last editor asks the talker to close.
  SharedWindowList windows;
  if (windows.Open()) {
    // This window may still be in the list, so a count of 1 as well as 0 means no other editor is
    // left. If the list cannot be opened, the talker is left running.
    if (windows.WindowCount() <= 1) {
      if (auto talker = bus_.FindWindow(std::nullopt,
                                        platform::Utf8ToSjis(protocols::talker::kTalkerTitle))) {
        bus_.PostMessage(*talker, platform::kCloseMessage);
      }
    }
    windows.Close();
  }
}

// The device and the speaker's command as they stand now, whether changed
// in this window's settings dialog or in another editor's.
void FrameSpeech::FollowSettings() {
  const int device = frame_.options().SpeechDevice();
  const std::string command = frame_.options().SpeakerCommand();
  // An unchanged setting must not cut off a reading, hence the early return. device_ starts at 0,
  // so without followed_ a window opened with device 0 could pass for unchanged and its menu would
  // never be greyed.
  if (followed_ && device == device_ && command == command_) return;
  followed_ = true;
  device_ = device;
  command_ = command;
  // A reading under way belongs to the old settings, so it ends before the speaker's command is
  // replaced and a program is looked for.
  reader_->Abort();
  reader_->ForgetFailures();
  port_->speaker().SetCommand(command);
  SetMenuEnabled(StartSpeechProgram());
}

void FrameSpeech::SetMenuEnabled(bool enabled) {
  menu_enabled_ = enabled;
  // value() gives null when the menu bar has no such position, where at() would be out of range;
  // the test below relies on that.
  QAction* speech_menu = frame_.menuBar()->actions().value(screen::kSpeechMenuPosition);
  if (speech_menu) speech_menu->setEnabled(enabled);
  if (enabled) {
    ServeMenu();
  } else {
    // Disabling the menu title does not withdraw the items' handlers, so the ids noted in served_
    // are released one by one.
    for (int id : served_) frame_.SetCommandHandler(id, nullptr);
    served_.clear();
  }
}

bool FrameSpeech::StartSpeechProgram() {
  switch (frame_.options().SpeechDevice()) {
    case kTalkerDevice: {
      // A talker already on the bus is used as it is; a second one is not started.
      if (port_->TalkerPresent()) return true;
      // Said once the window is up: the window is still being built here.
      DeferredMessages messages(&frame_);
      // A talker started here gets its speed on the command line. Later changes reach it as
      // messages from SetSpeed.
      return StartCompanion(
          protocols::talker::kTalkerProgram, CompanionProgram(protocols::talker::kTalkerProgram),
          {"--speed", std::to_string(frame_.options().TalkerSpeed())}, messages, kApplicationName);
    }
    case kSpeakerDevice:
      // The speaker starts anew for each text; with no text it has nothing
      // to do, so only its presence is checked.
      if (port_->speaker().Available()) return true;
      // Passing true asks for the message box as well as the info band.
      SayFailure(speech::SpeechFailure::kSpeakerNotStarted, true);
      return false;
    default:
      return false;
  }
}

void FrameSpeech::ServeMenu() {
  using speech::ReadingMode;
  speech::SpeechReader& r = *reader_;
  // This can run again while the menu is already on, as when the device changes from 2 to 1. The
  // list is emptied first so that no id stands in it twice.
  served_.clear();
  const auto serve = [this](int id, std::function<void()> handler) {
    served_.push_back(id);
    // The handler runs before KeepTicking because only then is there something for the timer to
    // watch or flush.
    frame_.SetCommandHandler(id, [this, handler = std::move(handler)] {
      handler();
      KeepTicking();
    });
  };
  serve(screen::kMenuSpeechWord, [&r] { r.ReadWord(); });
  serve(screen::kMenuSpeechNextWord, [this] { ReadWordAfter(WordRight); });
  serve(screen::kMenuSpeechPreviousWord, [this] { ReadWordAfter(WordLeft); });
  serve(screen::kMenuSpeechCharacter, [this, &r] {
    // The setting is read when the command runs, not when it is served, so a newly chosen caret
    // reading holds from the next key.
    r.ReadCaretCell(static_cast<speech::CaretReading>(frame_.options().CaretReading()));
  });
  serve(screen::kMenuSpeechLine, [&r] { r.ReadLine(); });
  serve(screen::kMenuSpeechFromLineStart, [&r] { r.ReadLineToCaret(); });
  serve(screen::kMenuSpeechToLineEnd, [&r] { r.ReadLineFromCaret(); });
  serve(screen::kMenuSpeechFromFileStart, [this] { StartReading(ReadingMode::kFromFileStart); });
  serve(screen::kMenuSpeechToEnd, [this] { StartReading(ReadingMode::kToEnd); });
  serve(screen::kMenuSpeechAll, [this] { StartReading(ReadingMode::kAllData); });
  serve(screen::kMenuSpeechScreen, [this] { StartReading(ReadingMode::kScreen); });

  frame_.MenuAction(screen::kMenuSpeechPositionReports)->setCheckable(true);
  serve(screen::kMenuSpeechPositionReports, [this] {
    frame_.options().SetPositionReports(frame_.options().PositionReports() == 1 ? 0 : 1);
    UpdateChecks();
  });
  // The nine speed items have consecutive ids: speed 1 is kMenuSpeechFirstSpeed itself and speed 9
  // is that id plus 8.
  for (int speed = 1; speed <= 9; ++speed) {
    frame_.MenuAction(screen::kMenuSpeechFirstSpeed + speed - 1)->setCheckable(true);
    serve(screen::kMenuSpeechFirstSpeed + speed - 1, [this, speed] { SetSpeed(speed); });
  }
  for (int i = 0; i < 3; ++i) {
    frame_.MenuAction(kCaretReadingItems[i])->setCheckable(true);
    serve(kCaretReadingItems[i],
          [this, i] { SetCaretReading(static_cast<int>(kCaretReadingOfItem[i])); });
  }
  UpdateChecks();
}

// Sets the marks from the stored options, not from the click. Triggering a checkable action flips
// its own mark, so choosing speed 5 while it is already 5 could otherwise leave it unchecked.
void FrameSpeech::UpdateChecks() {
  OptionStore& options = frame_.options();
  frame_.MenuAction(screen::kMenuSpeechPositionReports)->setChecked(options.PositionReports() == 1);
  for (int speed = 1; speed <= 9; ++speed) {
    frame_.MenuAction(screen::kMenuSpeechFirstSpeed + speed - 1)
        ->setChecked(options.TalkerSpeed() == speed);
  }
  for (int i = 0; i < 3; ++i) {
    frame_.MenuAction(kCaretReadingItems[i])
        ->setChecked(options.CaretReading() == static_cast<int>(kCaretReadingOfItem[i]));
  }
}

void FrameSpeech::SetSpeed(int speed) {
  frame_.options().SetTalkerSpeed(speed);
  port_->PostToTalker(protocols::talker::kSpeedMessage, static_cast<uint64_t>(speed), 0);
  KeepTicking();
  UpdateChecks();
}

void FrameSpeech::SetCaretReading(int how) {
  frame_.options().SetCaretReading(how);
  UpdateChecks();
}

void FrameSpeech::ReadWordAfter(void (*move)(BrailleDocument&)) {
  commands::CommandContext context{frame_.document(), frame_.commands()};
  // The top line is noted before the move because ShowCaretMove is given the old one. The word is
  // read after the move, so it is the one the caret has reached.
  const size_t top = frame_.document().GetTopLine();
  move(frame_.document());
  reader_->ReadWord();
  commands::ShowCaretMove(context, top);
  frame_.screen().UpdateTitle();
}

void FrameSpeech::StartReading(speech::ReadingMode mode) {
  reader_->StartReading(mode);
}

void FrameSpeech::KeepTicking() {
  // Starting a running QTimer begins its interval anew, so frequent calls could keep pushing the
  // tick back; the isActive check prevents that.
  if ((reader_->Watching() || port_->Waiting()) && !ticker_.isActive()) ticker_.start();
}

// In the info band each time (the editing area's name, so a reader hears
// it), in a message box the first time; the box waits for the event loop,
// as the failure may come in the middle of building the window.
void FrameSpeech::SayFailure(speech::SpeechFailure failure, bool first) {
  const std::string text = speech::SpeechFailureText(failure, port_->speaker().ProgramName());
  frame_.screen().ShowInfoText(platform::Utf8ToUtf16(text));
  if (first) DeferredMessages(&frame_).Show({text, kApplicationName, MessageIcon::kWarning});
}

void FrameSpeech::ShowReadingEnd() {
  screen::EditorScreen& screen = frame_.screen();
  // Brings the scroll bar, lines, caret and title back in step with the document, whose top line
  // and caret a reading may have moved. The scroll range is settled before the thumb is placed in
  // it.
  screen.UpdateScrollRange();
  screen.SetThumbToTopLine();
  screen.RedrawScreen();
  screen.PlaceCaret();
  screen.UpdateTitle();
}

void FrameSpeech::AfterCommand(int number) {
  if (!menu_enabled_) return;
  // The word jumps move the caret without speech; with it the word is read.
  if (number == kWordLeftCommand || number == kWordRightCommand) {
    // At this moment the caret still stands on the old word. The zero timer lets the jump happen
    // first.
    QTimer::singleShot(0, this, [this] {
      reader_->ReadWord();
      KeepTicking();
    });
  }
  ReportAfter(number);
}

void FrameSpeech::ReportAfter(int command) {
  if (frame_.options().PositionReports() != 1) return;
  const speech::ReportKind kind = speech::ReportOfCommand(command);
  if (kind == speech::ReportKind::kNone) return;
  // Taken now, while the document still shows the state before the command, and carried by value
  // until SayReport compares it with the state after.
  const speech::CommandSnapshot before = speech::Snapshot(frame_.document());
  // The command runs after this; its result is there when the loop is back.
  QTimer::singleShot(0, this, [this, kind, before] { SayReport(kind, before); });
}

void FrameSpeech::SayReport(speech::ReportKind kind, speech::CommandSnapshot before) {
  if (QApplication::activeModalWidget()) {
    // The command's dialog is still open: its result comes when it closes.
    QTimer::singleShot(100, this, [this, kind, before] { SayReport(kind, before); });
    return;
  }
  const std::u16string text =
      speech::PositionReport(kind, before, frame_.document(), frame_.translator());
  // An empty text means nothing to report, and the reader is not called at all.
  if (text.empty()) return;
  reader_->SpeakText(text);
  KeepTicking();
}

// Returning true swallows the event, false lets it go on to the window. Only Escape and the period
// can be swallowed, and the reader decides that; a close or another key passes through after its
// effect on the reading.
bool FrameSpeech::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close && watched == &frame_) {
    // The reading ends first; the close then asks about saving as always.
    reader_->Abort();
    return false;
  }
  if (event->type() != QEvent::KeyPress || watched != &frame_.client() || !reader_->Reading()) {
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  // Tested before the auto-repeat check, so a held Escape still reaches the reader.
  if (key->key() == Qt::Key_Escape) return reader_->EscapePressed();
  // The key that started the reading, held on, does not end it.
  if (key->isAutoRepeat()) return false;
  if (key->key() == Qt::Key_Period) return reader_->PeriodPressed();
  // Modifiers count as keys too: in Ctrl+5 the press of Ctrl alone already arrives here.
  reader_->OtherKeyPressed();
  return false;
}

}  // namespace rovo::ui
