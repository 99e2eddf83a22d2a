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
#include <set>
#include <string>
#include <vector>

#include "rovo/core/catalog/catalog_record.h"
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
struct WindowMessage;
class BusWindow;
class QtBusReceiver;
class WindowBus;
}  // namespace platform

namespace rovo {
class RecentFileList;
}

namespace rovo::ui {

class FrameCommands;
class FrameHistory;
class FrameMessages;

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
  // Undo and redo of the book's changes.
  FrameHistory& history() { return *history_; }
  QScrollBar& scroll_bar() { return *scroll_bar_; }
  // The typing and input-support messages of other programs.
  FrameMessages& typing_messages() { return *typing_messages_; }

  // The empty three-line document a window starts with.
  void SetUpEmptyDocument();
  // After a book was loaded or made new: drawn from its start, and nothing
  // before it can be undone.
  void DocumentSetUp();
  // Loads the file into this window (LoadDocument, messages as message
  // boxes) and shows it; false when it was refused.
  bool OpenFile(const std::string& path);
  const std::string& file_path() const { return file_path_; }
  void SetFilePath(const std::string& path);

  // The whole screen erased and drawn again, as after a display setting.
  void Repaint();

  // Menus: every item of the table, enabled whenever a handler serves it
  // and its menu-state rule (if any) allows it; the rules are asked each time
  // a menu opens.
  QAction* MenuAction(int id) const;
  void SetCommandHandler(int id, std::function<void()> handler);
  // With `key_runs_greyed`, the item's key runs it even while it is greyed,
  // so that the command says why it cannot work where the key would be silent.
  void SetMenuRule(int id, std::function<bool()> allowed, bool key_runs_greyed = false);
  // The item's keyboard command: runs it when enabled, or as its rule allows.
  void RunItemByKey(int id);
  // A handler serves the item (whatever its rule says now).
  bool IsServed(int id) const { return handlers_.count(id) != 0; }
  // Runs before any menu opens, after the rules, for menus that show state
  // of their own.
  void AddMenuRefresh(std::function<void()> refresh);
  // The menu state of every menu, as when each was opened.
  void RefreshMenus();
  // Alt alone: the menu bar takes the keyboard with its first menu open.
  void FocusMenuBar();

  // Messages from other programs over the window bus; a handler replaces
  // the window's own for that message number.
  using MessageHandler = std::function<void(const platform::WindowMessage&)>;
  void SetMessageHandler(uint32_t message, MessageHandler handler);
  // The bus and the shared window list this window joined; null when it
  // works alone.
  platform::WindowBus* bus() { return bus_.get(); }
  platform::BusWindow* bus_window() { return bus_window_.get(); }
  SharedWindowList* window_list() { return in_window_list_ ? window_list_.get() : nullptr; }
  RecentFileList* recent_files() { return recent_.get(); }
  void BringToTop();

  // The function-key bands take their labels from the key tables.
  void SetFunctionKeyLabels(screen::FunctionKeyLabels labels);
  // The keyboard's kana lock for the title, where the platform reports it.
  void SetKanaLockSource(std::function<std::optional<bool>()> source);
  // Draws the bands for the modifier keys as the last key event left them.
  void RefreshFunctionKeyBands();

  // Parts of the window that follow the settings: told after the settings
  // dialog's OK and whenever the window becomes active (another editor may
  // have changed them meanwhile). A null `follow` removes the owner's.
  void SetSettingsFollower(const void* owner, std::function<void()> follow);
  void FollowSettings();

  // Menu commands served by the window itself.
  void SetDisplayFormat(int format);    // 40012: 0, 40011: 1
  void SetConcaveDisplay(int concave);  // 40126: 0, 40127: 1
  void ChooseColourScheme();

  // Continuous scrolling (commands 55 and 56): two runs, the first ended by
  // the first key message (the release of the command's own key included),
  // the second by the next one.
  void ContinuousScroll(ScrollDirection direction);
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
  void AddRecentFileItems(QMenu* file_menu);
  void AddWindowItems(QMenu* window_menu);
  QAction* AddHiddenItem(QMenu* menu, int id);
  void UpdateFileMenu();
  void UpdateEditMenu();
  void UpdateEnabledItems();
  void LeaveMenuBarLater();
  void ConnectScrollBar();
  void JoinWindowList();
  void CascadeOverOthers();
  void ReceiveMessage(const platform::WindowMessage& message);
  void ShowTitle(const std::string& title);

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
  std::map<int, std::function<bool()>> rules_;
  std::set<int> keys_run_greyed_;
  std::vector<std::function<void()>> menu_refreshes_;
  std::map<const void*, std::function<void()>> settings_followers_;
  std::map<uint32_t, MessageHandler> message_handlers_;
  QMenu* file_menu_ = nullptr;
  QMenu* edit_menu_ = nullptr;
  QAction* recent_separator_ = nullptr;
  bool document_set_up_ = false;
  bool refused_ = false;
  bool key_waiting_ = false;
  bool polling_keys_ = false;
  // Keys that arrived behind the one that ended a run; they wait their turn.
  std::deque<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> later_keys_;

  std::unique_ptr<FrameHistory> history_;
  std::unique_ptr<FrameCommands> commands_;
  std::unique_ptr<FrameMessages> typing_messages_;

  std::unique_ptr<SharedWindowList> window_list_;
  bool in_window_list_ = false;
  std::unique_ptr<RecentFileList> recent_;
  std::unique_ptr<platform::WindowBus> bus_;
  std::unique_ptr<platform::BusWindow> bus_window_;
  std::unique_ptr<platform::QtBusReceiver> receiver_;
  QMetaObject::Connection idle_;
};

}  // namespace rovo::ui
