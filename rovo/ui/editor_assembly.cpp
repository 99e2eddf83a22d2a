/*
 * Builds the parts of one editor window and ties them together with callbacks, so that most of
 * them need not know each other. The file commands come early because the book commands, the
 * window life, the end signals and the recovery keeper all work through them. The callbacks reach
 * the parts through this object, which must therefore stay at one address while they are
 * installed.
 */
#include "rovo/ui/editor_assembly.h"

#include "rovo/core/document/recovery.h"
#include "rovo/ui/book/book_commands.h"
#include "rovo/ui/companions/companion_menus.h"
#include "rovo/ui/companions/input_support_ui.h"
#include "rovo/ui/companions/symbol_panel_menu.h"
#include "rovo/ui/editor/check_list_window.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor/window_life.h"
#include "rovo/ui/end_signals.h"
#include "rovo/ui/files/frame_file_commands.h"
#include "rovo/ui/files/frame_transcription.h"
#include "rovo/ui/files/recovery_keeper.h"
#include "rovo/ui/settings/settings_menu.h"
#include "rovo/ui/shorttext/short_text_windows.h"
#include "rovo/ui/speech/frame_speech.h"

namespace rovo::ui {

EditorAssembly::EditorAssembly(EditorFrame& frame, Options options) : frame_(frame) {
  InstallCompanionMenus(frame);
  ServeSymbolPanelMenu(frame);
  ServePrintMenu(frame);
  ServeCheckListMenu(frame);
  short_texts = std::make_unique<ShortTextWindows>(frame);
  files = std::make_unique<FrameFileCommands>(frame, options.command_line);
  // A raw pointer is handed over; short_texts is declared before files and so is destroyed after
  // it.
  files->SetShortTexts(short_texts.get());
  transcription = std::make_unique<FrameTranscription>(frame);
  files->SetTranscriber([this](const std::string& path) { transcription->TranscribeFile(path); });
  // A hook that returns true ends the search; with no hook, or one that returns false, the id goes
  // on to the file commands.
  frame.commands().SetMenuCommands([this, hook = std::move(options.menu_hook)](int id) {
    return (hook && hook(id)) || files->RunMenuCommand(id);
  });
  book = std::make_unique<FrameBookCommands>(frame, files->commands());
  ServeSettingsMenu(frame);
  life = std::make_unique<WindowLife>(frame, files->commands(), files->window());
  if (options.catch_end_signals) {
    CatchEndSignals(
        [this] {
          KeepUnsavedWork(files->commands().OwnFile(), frame_.document(), frame_.catalog());
        },
        [this] { return life->AskAtLogout(); });
  }
  speech = std::make_unique<FrameSpeech>(frame);
  input_support = std::make_unique<FrameInputSupport>(frame);
  if (options.keep_recovery) {
    // The path is asked for at each use, so a book saved under another name is followed.
    recovery =
        std::make_unique<RecoveryKeeper>(frame, [this] { return files->commands().OwnFile(); });
  }
}

EditorAssembly::~EditorAssembly() {
  // The installed function uses files, so it is taken out here, before the members are destroyed.
  frame_.commands().SetMenuCommands(nullptr);
}

}  // namespace rovo::ui
