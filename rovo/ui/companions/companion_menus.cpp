#include "rovo/ui/companions/companion_menus.h"

#include "platform/window_bus/window_bus.h"
#include "protocols/dictionary.h"
#include "rovo/core/companions/dictionary/dictionary_commands.h"
#include "rovo/core/companions/help/help_files.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/ui/companions/about_dialog.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/files/folder_dialog.h"
#include "rovo/ui/help_opener.h"
#include "rovo/ui/qt_message_host.h"

namespace rovo::ui {
namespace {

using DictionaryCommand = void (*)(dictionary::DictionaryLink&, BrailleDocument&);

// The bus, message host and link live on the stack, so they are valid only until the command
// returns.
void RunDictionaryCommand(EditorFrame& frame, DictionaryCommand command) {
  platform::WindowBus bus;
  QtMessageHost messages(&frame);
  dictionary::DictionaryLink link{bus, messages, frame.options()};
  command(link, frame.document());
}

void ChooseDictionaryFolder(EditorFrame& frame) {
  QtMessageHost messages(&frame);
  std::string folder = frame.options().DictionaryFolder();
  if (folder.empty()) folder = ProgramFolder();
  if (std::optional<std::string> chosen =
          ChooseFolder(&frame, messages, folder, protocols::dictionary::kToolPattern)) {
    dictionary::StoreDictionaryFolder(frame.options(), *chosen, ProgramPath());
  }
}

}  // namespace

void InstallCompanionMenus(EditorFrame& frame) {
  frame.SetCommandHandler(screen::kMenuToolDictionaryWord,
                          [&frame] { RunDictionaryCommand(frame, dictionary::LookUpWordAtCaret); });
  frame.SetCommandHandler(screen::kMenuToolSearchFiles, [&frame] {
    RunDictionaryCommand(frame, dictionary::SearchFilesForWordAtCaret);
  });
  frame.SetCommandHandler(screen::kMenuToolDictionaryInput, [&frame] {
    RunDictionaryCommand(frame, [](dictionary::DictionaryLink& link, BrailleDocument&) {
      dictionary::OpenDictionaryInput(link);
    });
  });
  frame.SetCommandHandler(screen::kMenuToolDictionaryFolder,
                          [&frame] { ChooseDictionaryFolder(frame); });
  for (int id : {screen::kMenuHelpContents, screen::kMenuHelpSymbolList}) {
    frame.SetCommandHandler(id, [id] { OpenHelpPage(help::HelpFileOfMenu(id)); });
  }
  frame.SetCommandHandler(screen::kMenuHelpAbout, [&frame] { AboutDialog(&frame).exec(); });
}

}  // namespace rovo::ui
