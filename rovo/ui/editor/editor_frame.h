// EditorFrame: the one main window of an editor process: a menu bar, a vertical scroll bar and the
// custom-painted client area. It owns the document, its translator, the catalog and the settings
// facade for the life of the process, registers itself in the shared window
// list and on the window bus, and keeps its title current there.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "rovo/core/catalog/mokuroku.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/screen/editor_screen.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/kana_translator.h"
#include "rovo/core/window/shared_window_list.h"
#include "rovo/ui/editor/display_list_painter.h"
#include "rovo/ui/editor/screen_widget.h"

class QAction;
class QMenu;
class QScrollBar;

namespace platform {
class BusWindow;
class QtBusReceiver;
class WindowBus;
}  // namespace platform

namespace rovo::ui {

class FrameCommands;

inline constexpr const char* kFrameClass = "AfxFrameOrView42sd";

class EditorFrame : public QMainWindow {
 public:
  struct Setup {
    // Join the shared window list and the window bus (tests and benchmarks
    // may stay out).
    bool register_window = true;
  };
  explicit EditorFrame(Setup setup);
  EditorFrame() : EditorFrame(Setup{}) {}
  ~EditorFrame() override;

  // False when the window list was full: the process ends.
  bool registered_or_alone() const { return !refused_; }

  OptionStore& options() { return settings_.store; }
  BrailleDocument& document() { return document_; }
  KanaTranslator& translator() { return translator_; }
  CatalogRecord& catalog() { return catalog_; }
  screen::EditorScreen& screen() { return *screen_; }
  ScreenWidget& client() { return *client_; }
  // The keyboard: key dispatch, the numbered commands and typing.
  FrameCommands& commands() { return *commands_; }
  QScrollBar& scroll_bar() { return *scroll_bar_; }

  // The empty three-line document a window starts with.
  void SetUpEmptyDocument();
  // Loads the file into this window (LoadDocument, messages as message
  // boxes) and shows it; false when it was refused.
  bool OpenFile(const std::string& path);
  const std::string& file_path() const { return file_path_; }
  void SetFilePath(const std::string& path);

  // The whole screen erased and drawn again, as after a display setting.
  void Repaint();

  // Menus: every item of the table, disabled until a handler serves it.
  QAction* MenuAction(int id) const;
  void SetCommandHandler(int id, std::function<void()> handler);

  // The function-key bands take their labels from the key tables.
  void SetFunctionKeyLabels(screen::FunctionKeyLabels labels);
  // The keyboard's kana lock for the title, where the platform reports it.
  void SetKanaLockSource(std::function<std::optional<bool>()> source);

  // Menu commands served by the window itself.
  void SetDisplayFormat(int format);    // 40012: 0, 40011: 1
  void SetConcaveDisplay(int concave);  // 40126: 0, 40127: 1
  void ChooseColourScheme();

  // Continuous scrolling (commands 55 and 56): two runs, the first ended by
  // the first key message (the release of the command's own key included),
  // the second by the next one.
  void ContinuousScroll(bool towards_end);
  // True (and the key is taken) when a key message is waiting; other events
  // are handled meanwhile.
  bool TakeWaitingKey();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The settings facade opened before anything reads a setting and told at
  // the very end that its use ends.
  struct Settings {
    Settings();
    ~Settings();
    OptionStore store;
  };

  void BuildMenus();
  void UpdateEditMenu();
  void ConnectScrollBar();
  void JoinWindowList();
  void ReceiveMessage(uint32_t message);
  void ShowTitle(const std::string& title);
  void RefreshFunctionKeyBands();

  std::string title_stem_;
  Settings settings_;
  int insert_all_pages_ = 0;
  int write_out_all_pages_ = 0;
  int delete_all_pages_ = 0;
  BrailleDocument document_;
  KanaTranslator translator_;
  CatalogRecord catalog_;
  std::string file_path_;
  DisplayListPainter painter_;
  ScreenWidget* client_ = nullptr;
  QScrollBar* scroll_bar_ = nullptr;
  std::unique_ptr<screen::EditorScreen> screen_;
  screen::FunctionKeyLabels labels_ = screen::NoFunctionKeyLabels;
  std::function<std::optional<bool>()> kana_lock_;
  std::map<int, QAction*> actions_;
  std::map<int, std::function<void()>> handlers_;
  QMenu* edit_menu_ = nullptr;
  bool document_set_up_ = false;
  bool refused_ = false;
  bool key_waiting_ = false;
  bool polling_keys_ = false;
  // Keys that arrived behind the one that ended a run; they wait their turn.
  std::deque<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> later_keys_;

  std::unique_ptr<FrameCommands> commands_;

  std::unique_ptr<SharedWindowList> window_list_;
  bool in_window_list_ = false;
  std::unique_ptr<platform::WindowBus> bus_;
  std::unique_ptr<platform::BusWindow> bus_window_;
  std::unique_ptr<platform::QtBusReceiver> receiver_;
  QMetaObject::Connection idle_;
};

}  // namespace rovo::ui
