// The menu bar of the editor window: built from the menu table, each item
// enabled whenever its command is served, and the state of every menu
// refreshed each time one opens.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "protocols/print_handover.h"
#include "rovo/core/commands/command_table.h"
#include "rovo/core/screen/main_menu.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/core/window/recent_file_list.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor/frame_history.h"

namespace rovo::ui {
namespace {

// The edit menu's check marks: the display formats 0..5 and the input
// methods 0..3, each by its number.
constexpr int kFormatItems[] = {
    screen::kMenuEditBrailleDisplay, screen::kMenuEditKanaDisplay,
    screen::kMenuEditEnglishDisplay, screen::kMenuEditEnglishRDisplay,
    screen::kMenuEditNabccDisplay,   screen::kMenuEditHalfWidthKanaDisplay};
constexpr int kMethodItems[] = {screen::kMenuEditSixDotRomaji, screen::kMenuEditAlphanumericKana,
                                screen::kMenuEditRomaji, screen::kMenuEditSixDotKana};

// A path shown as a menu text: "&" would otherwise mark a mnemonic.
QString MenuText(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

bool PrintingProgramPresent() {
  return !CompanionProgram(protocols::print_handover::kPrintProgram).empty();
}

}  // namespace

void EditorFrame::BuildMenus() {
  for (const screen::Menu& menu : screen::MainMenu()) {
    QMenu* qmenu = menuBar()->addMenu(QString::fromUtf8(menu.title));
    const qsizetype position = menuBar()->actions().size() - 1;
    if (position == 0) file_menu_ = qmenu;
    if (position == 1) edit_menu_ = qmenu;
    for (const screen::MenuItem& item : menu.items) {
      if (item.id == 0) {
        qmenu->addSeparator();
        continue;
      }
      QAction* action = qmenu->addAction(QString::fromUtf8(item.text));
      action->setData(item.id);
      action->setEnabled(false);
      actions_[item.id] = action;
      connect(action, &QAction::triggered, this, [this, id = item.id] {
        if (auto h = handlers_.find(id); h != handlers_.end()) {
          const FrameHistory::Unit unit = history_->MenuItem(id);
          h->second();
        }
      });
    }
    // Every menu shows the state of the moment it opens.
    connect(qmenu, &QMenu::aboutToShow, this, [this] { RefreshMenus(); });
    connect(qmenu, &QMenu::aboutToHide, this, [this] { LeaveMenuBarLater(); });
  }
  AddRecentFileItems(file_menu_);
  AddWindowItems(menuBar()->actions()[screen::kWindowMenuPosition]->menu());
  for (int id : kFormatItems) actions_[id]->setCheckable(true);
  for (int id : kMethodItems) actions_[id]->setCheckable(true);
  actions_[screen::kMenuEditConvex]->setCheckable(true);
  actions_[screen::kMenuEditConcave]->setCheckable(true);
  // The rules first: an item takes its state when it is served.
  // Ctrl+F9 still runs it: the print then names the program that is missing.
  SetMenuRule(
      screen::kMenuFilePrint, [] { return PrintingProgramPresent(); }, true);
  SetMenuRule(screen::kMenuPageDelete,
              [this] { return settings_.store.PageLineProcessing() != 0; });
  SetCommandHandler(screen::kMenuEditBrailleDisplay, [this] { SetDisplayFormat(0); });
  SetCommandHandler(screen::kMenuEditKanaDisplay, [this] { SetDisplayFormat(1); });
  SetCommandHandler(screen::kMenuEditConvex, [this] { SetConcaveDisplay(0); });
  SetCommandHandler(screen::kMenuEditConcave, [this] { SetConcaveDisplay(1); });
  SetCommandHandler(screen::kMenuSettingsColours, [this] { ChooseColourScheme(); });
  // Items whose keyboard command exists are served by it.
  for (const commands::CommandRow& row : commands::CommandRows()) {
    if (!row.run || row.menu_id == 0) continue;
    SetCommandHandler(row.menu_id, [this, number = row.number] { commands_->RunCommand(number); });
  }
}

// The recent files are items of their own below the file menu's items,
// hidden while their entry is empty; the file commands serve them.
void EditorFrame::AddRecentFileItems(QMenu* file_menu) {
  recent_separator_ = file_menu->addSeparator();
  recent_separator_->setVisible(false);
  for (int i = 0; i < kRecentFiles; ++i) AddHiddenItem(file_menu, screen::kMenuFileFirstRecent + i);
}

// The registered windows below the window menu's items, this one checked;
// the window-life commands fill them in when the menu opens.
void EditorFrame::AddWindowItems(QMenu* window_menu) {
  window_menu->addSeparator();
  for (int i = 0; i < 10; ++i) {
    AddHiddenItem(window_menu, screen::kMenuWindowFirstListed + i)->setCheckable(true);
  }
}

QAction* EditorFrame::AddHiddenItem(QMenu* menu, int id) {
  QAction* action = menu->addAction(QString());
  action->setData(id);
  action->setVisible(false);
  action->setEnabled(false);
  actions_[id] = action;
  connect(action, &QAction::triggered, this, [this, id] {
    if (auto h = handlers_.find(id); h != handlers_.end()) h->second();
  });
  return action;
}

void EditorFrame::RefreshMenus() {
  UpdateEnabledItems();
  UpdateFileMenu();
  UpdateEditMenu();
  for (const auto& refresh : menu_refreshes_) refresh();
}

void EditorFrame::UpdateEnabledItems() {
  for (const auto& [id, action] : actions_) {
    const auto rule = rules_.find(id);
    action->setEnabled(handlers_.count(id) > 0 && (rule == rules_.end() || rule->second()));
  }
}

void EditorFrame::UpdateFileMenu() {
  // Up to the first empty entry; the separator comes with the first one.
  bool shown = true;
  for (int i = 0; i < kRecentFiles; ++i) {
    const std::string path = shown && recent_ ? recent_->RecentFile(i) : std::string();
    shown = shown && !path.empty();
    QAction* action = actions_[screen::kMenuFileFirstRecent + i];
    action->setText(MenuText(path));
    action->setVisible(shown);
    if (i == 0 && shown) recent_separator_->setVisible(true);
  }
}

void EditorFrame::UpdateEditMenu() {
  // Check marks by the display format, the input method and the concave
  // display.
  OptionStore& options = settings_.store;
  const int format = options.DisplayFormat();
  for (int value = 0; value < 6; ++value)
    actions_[kFormatItems[value]]->setChecked(value == format);
  for (int method = 0; method < 4; ++method) {
    actions_[kMethodItems[method]]->setChecked(document_.InputMethod() == method);
  }
  actions_[screen::kMenuEditConvex]->setChecked(options.ConcaveDisplay() != 1);
  actions_[screen::kMenuEditConcave]->setChecked(options.ConcaveDisplay() == 1);
}

void EditorFrame::FocusMenuBar() {
  const QList<QAction*> menus = menuBar()->actions();
  if (menus.isEmpty()) return;
  menuBar()->setFocus(Qt::MenuBarFocusReason);
  menuBar()->setActiveAction(menus.front());
}

// When the last menu closes the keys go back to the book. Qt would keep the
// menu bar in its keyboard mode after an Escape (or after Alt alone, which
// takes the keyboard here, not through Qt), silently taking every later key
// until a second Escape: a user who cannot see the highlight is lost there.
void EditorFrame::LeaveMenuBarLater() {
  QTimer::singleShot(0, this, [this] {
    if (QApplication::activePopupWidget()) return;  // another menu opened meanwhile
    if (menuBar()->hasFocus()) client_->setFocus(Qt::MenuBarFocusReason);
  });
}

QAction* EditorFrame::MenuAction(int id) const {
  auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

void EditorFrame::SetCommandHandler(int id, std::function<void()> handler) {
  QAction* action = MenuAction(id);
  if (!action) return;
  if (handler) {
    handlers_[id] = std::move(handler);
  } else {
    handlers_.erase(id);
  }
  const auto rule = rules_.find(id);
  action->setEnabled(handlers_.count(id) > 0 && (rule == rules_.end() || rule->second()));
}

void EditorFrame::RunItemByKey(int id) {
  QAction* action = MenuAction(id);
  if (!action) return;
  if (action->isEnabled()) {
    action->trigger();
  } else if (keys_run_greyed_.count(id)) {
    if (auto h = handlers_.find(id); h != handlers_.end()) h->second();
  }
}

void EditorFrame::SetMenuRule(int id, std::function<bool()> allowed, bool key_runs_greyed) {
  if (key_runs_greyed) {
    keys_run_greyed_.insert(id);
  } else {
    keys_run_greyed_.erase(id);
  }
  if (allowed) {
    rules_[id] = std::move(allowed);
  } else {
    rules_.erase(id);
  }
}

void EditorFrame::AddMenuRefresh(std::function<void()> refresh) {
  menu_refreshes_.push_back(std::move(refresh));
}

}  // namespace rovo::ui
