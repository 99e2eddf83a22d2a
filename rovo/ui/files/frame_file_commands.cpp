/*
 * Connects the file commands of the core to one editor window. The constructor builds the parts
 * that FileCommands works with, then registers a handler for each id in the table; menu items and
 * RunMenuCommand both end in the same table lookup. Calls in the other direction, from the
 * commands to the window, pass through the nested Window class. An event filter on the frame and
 * its client area takes drops and starts the command line's work once, after the first paint.
 */
#include "rovo/ui/files/frame_file_commands.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "pindor.h"

#include "platform/window_bus/window_bus.h"
#include "rovo/core/files/editor_processes.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/core/window/recent_file_list.h"
#include "rovo/core/window/shared_window_list.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/files/file_choosers.h"
#include "rovo/ui/qt_message_host.h"

namespace rovo::ui {
namespace {

// The file commands by menu id. The two standard-dialog commands
// have no menu item: only RunMenuCommand reaches them.
struct FileCommand {
  int id;
  // A plain function pointer is enough, as the lambdas in the table capture nothing; what they
  // work on comes in as arguments.
  void (*run)(FileCommands& commands, EditorFrame& frame);
};
// Each recent-file item carries its position in the list: kMenuFileFirstRecent + 2 opens entry 2,
// the third one.
constexpr FileCommand kFileCommands[] = {
    {screen::kMenuFileNew, [](FileCommands& c, EditorFrame&) { c.New(); }},
    {screen::kMenuFileOpen, [](FileCommands& c, EditorFrame&) { c.OpenWithChooser(); }},
    {screen::kMenuFileTranscribeText, [](FileCommands& c, EditorFrame&) { c.TranscribeText(); }},
    {screen::kMenuFileOpenStandardDialog,
     [](FileCommands& c, EditorFrame&) { c.OpenWithStandardDialog(); }},
    {screen::kMenuFileFirstRecent, [](FileCommands& c, EditorFrame&) { c.OpenRecent(0); }},
    {screen::kMenuFileFirstRecent + 1, [](FileCommands& c, EditorFrame&) { c.OpenRecent(1); }},
    {screen::kMenuFileFirstRecent + 2, [](FileCommands& c, EditorFrame&) { c.OpenRecent(2); }},
    {screen::kMenuFileFirstRecent + 3, [](FileCommands& c, EditorFrame&) { c.OpenRecent(3); }},
    {screen::kMenuFileSave, [](FileCommands& c, EditorFrame&) { c.Save(SaveDialog::kFileSelect); }},
    {screen::kMenuFileSaveStandardDialog,
     [](FileCommands& c, EditorFrame&) { c.Save(SaveDialog::kStandard); }},
    // The close request itself is the window life's.
    {screen::kMenuFileExit, [](FileCommands&, EditorFrame& frame) { frame.close(); }},
    {screen::kMenuWindowClose, [](FileCommands&, EditorFrame& frame) { frame.close(); }},
};

}  // namespace

// The window as the file commands see it: each call is passed to the frame or to one of the two
// optional helpers below, which are set after construction.
class FrameFileCommands::Window : public FileWindow {
 public:
  explicit Window(EditorFrame& frame) : frame_(frame) {}
  std::string FilePath() override { return frame_.file_path(); }
  void SetFilePath(const std::string& path) override { frame_.SetFilePath(path); }
  std::string Title() override { return frame_.windowTitle().toStdString(); }
  void ResetEditorState() override { frame_.translator().ResetState(); }
  void RedrawStatus() override { frame_.screen().UpdateTitle(); }
  void RedrawScreen() override {
    // The set-up for the new document comes first, because the scroll range, the thumb and the
    // caret are then worked out from it.
    frame_.DocumentSetUp();
    frame_.screen().UpdateScrollRange();
    frame_.screen().SetThumbToTopLine();
    frame_.Repaint();
    frame_.screen().PlaceCaret();
  }
  void CentreOnLine(int page, int line) override { frame_.screen().CentreOnLine(page, line); }
  void TranscribeText(const std::string& text_path) override {
    // Without a transcriber the request is dropped silently.
    if (transcribe) transcribe(text_path);
  }

  // With no short texts attached the file name is empty, and the three calls below do nothing.
  std::string ShortTextFile() override { return short_texts ? short_texts->ShortTextFile() : ""; }
  void LoadShortTextFile(const std::string& file) override {
    if (short_texts) short_texts->LoadShortTextFile(file);
  }
  void SaveShortTexts() override {
    if (short_texts) short_texts->SaveShortTexts();
  }
  void DeleteShortTextWorkFile() override {
    if (short_texts) short_texts->DeleteShortTextWorkFile();
  }

  ShortTextDocumentHooks* short_texts = nullptr;
  std::function<void(const std::string&)> transcribe;

 private:
  // Borrowed; the frame outlives the file commands and so this object too.
  EditorFrame& frame_;
};

FrameFileCommands::FrameFileCommands(EditorFrame& frame, std::string command_line)
    : frame_(frame), command_line_(std::move(command_line)) {
  // The dialog lives hidden from here to the end, keeping its layout.
  PindorInitialize();
  messages_ = std::make_unique<QtMessageHost>(&frame);
  chooser_ = std::make_unique<QtFileChooser>(&frame, frame.options());
  bus_ = std::make_unique<platform::WindowBus>();
  windows_ = std::make_unique<SharedWindowList>();
  // A list that cannot be opened is left null and the window works on without it; the recent files
  // below are treated the same way.
  if (!windows_->Open()) windows_.reset();
  recent_ = std::make_unique<RecentFileList>();
  if (!recent_->Open(frame.options())) recent_.reset();
  // Takes the bus by reference and the two lists as raw pointers, null where opening failed. Being
  // declared after them, it is destroyed before them.
  processes_ = std::make_unique<BusEditorProcesses>(*bus_, windows_.get(), recent_.get());
  window_ = std::make_unique<Window>(frame);
  // Made last, since it is given references to the parts above; as the last member it is also the
  // first to be destroyed.
  commands_ = std::make_unique<FileCommands>(FileCommandParts{
      frame.document(), frame.catalog(), *messages_, *chooser_, *processes_, *window_});

  // The items among them; SetCommandHandler passes over the ids without one.
  for (const FileCommand& command : kFileCommands) {
    // The handler keeps the id and looks the command up when it runs, so a menu item and a direct
    // RunMenuCommand call behave alike.
    frame.SetCommandHandler(command.id, [this, id = command.id] { RunMenuCommand(id); });
  }
  frame.setAcceptDrops(true);
  frame.installEventFilter(this);
  // The client area is watched as well, since the first paint is awaited there; drags and drops
  // are handled on either of the two.
  frame.client().installEventFilter(this);
}

FrameFileCommands::~FrameFileCommands() {
  // Done before the members go, so no event reaches the filter while the commands are being
  // destroyed.
  frame_.removeEventFilter(this);
  frame_.client().removeEventFilter(this);
  PindorTerminate();
}

bool FrameFileCommands::RunMenuCommand(int id) {
  for (const FileCommand& command : kFileCommands) {
    if (command.id != id) continue;
    command.run(*commands_, frame_);
    return true;
  }
  // No entry matched, so nothing was run and the caller may try the id elsewhere.
  return false;
}

void FrameFileCommands::SetShortTexts(ShortTextDocumentHooks* short_texts) {
  window_->short_texts = short_texts;
}

void FrameFileCommands::SetTranscriber(std::function<void(const std::string&)> transcribe) {
  window_->transcribe = std::move(transcribe);
}

void FrameFileCommands::StartUp() {
  if (commands_->StartUp(ParseCommandLine(command_line_)) == StartUpOutcome::kEndProcess) {
    // This takes effect because StartUp runs from a timer, inside the event loop; exit has no
    // effect before the loop has started.
    QCoreApplication::exit(0);
  }
}

FileWindow& FrameFileCommands::window() {
  return *window_;
}

bool FrameFileCommands::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      if (watched == &frame_.client() && !started_) {
        // Set before the timer fires, so a second paint in between cannot start the command line's
        // work twice.
        started_ = true;
        // After this paint has drawn the empty document.
        QTimer::singleShot(0, this, [this] { StartUp(); });
      }
      break;
    case QEvent::DragEnter: {
      auto* drag = static_cast<QDragEnterEvent*>(event);
      if (drag->mimeData()->hasUrls()) drag->acceptProposedAction();
      // An accepted drag stops here; one without URLs goes on to the widget's own handling.
      return drag->isAccepted();
    }
    case QEvent::Drop: {
      std::vector<std::string> files;
      for (const QUrl& url : static_cast<QDropEvent*>(event)->mimeData()->urls()) {
        // Only local files have a path to open; a dropped web address is left out, and the rest
        // keep their order.
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
      }
      commands_->OpenDropped(files);
      return true;
    }
    default:
      break;
  }
  // The paint comes here too: the filter only notes it and must let it through, or the window
  // would stay undrawn.
  return QObject::eventFilter(watched, event);
}

}  // namespace rovo::ui
