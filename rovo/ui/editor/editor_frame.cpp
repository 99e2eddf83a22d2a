#include "rovo/ui/editor/editor_frame.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>

#include "platform/codec.h"
#include "platform/window_bus/qt/qt_bus_receiver.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/editor_window.h"
#include "rovo/core/document/recovery.h"
#include "rovo/core/document/vka_file.h"
#include "rovo/core/screen/main_menu.h"
#include "rovo/core/services/pending_notices.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/core/window/recent_file_list.h"
#include "rovo/ui/editor/colour_dialog.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor/frame_history.h"
#include "rovo/ui/editor/frame_messages.h"
#include "rovo/ui/qt_message_host.h"

namespace rovo::ui {

// Opening the store in a member's constructor lets the members declared after it read settings
// while they are initialised. They are also destroyed before it, so Terminate runs once document
// and translator are gone.
EditorFrame::Settings::Settings() {
  store.Initialise(ProgramPath());
}
EditorFrame::Settings::~Settings() {
  store.Terminate();
}

// The start-up order: title stem, settings, the "all pages"
// flags, the document and its translator, input method and follow level, a
// first estimate of the screen rows, then the window in its rectangle.
EditorFrame::EditorFrame(Setup setup)
    : title_stem_(TitleStem()),
      settings_(),
      insert_all_pages_(settings_.store.InsertAllPages()),
      write_out_all_pages_(settings_.store.WriteOutAllPages()),
      delete_all_pages_(settings_.store.DeleteAllPages()),
      document_(settings_.store),
      translator_(settings_.store) {
  OptionStore& options = settings_.store;
  options.SetDocument(&document_);
  document_.SetInputMethod(options.KeyInputMethod());
  document_.SetFollowLevel(options.FollowLevel());
  options.SetScreenRows(options.LinesPerPage());

  setWindowTitle(QString::fromStdString(title_stem_));
  auto* central = new QWidget(this);
  auto* layout = new QHBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  client_ = new ScreenWidget(painter_, central);
  scroll_bar_ = new QScrollBar(Qt::Vertical, central);
  scroll_bar_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(client_, 1);
  layout->addWidget(scroll_bar_);
  setCentralWidget(central);

  screen::ScreenSources sources;
  sources.labels = [this](screen::HeldModifiers held, int key) { return labels_(held, key); };
  sources.kana_lock = [this]() -> std::optional<bool> {
    return kana_lock_ ? kana_lock_() : std::nullopt;
  };
  sources.file_path = [this] { return file_path_; };
  screen_ = std::make_unique<screen::EditorScreen>(document_, translator_, options, *client_,
                                                   std::move(sources));
  // The creation message: the text font measured, cell spacing 1.
  screen_->Create(painter_.measures());
  client_->SetScreen(screen_.get());
  client_->on_title = [this](const std::string& title) { ShowTitle(title); };
  client_->on_full_paint = [this] { RefreshFunctionKeyBands(); };
  ConnectScrollBar();
  BuildMenus();
  history_ = std::make_unique<FrameHistory>(*this);
  commands_ = std::make_unique<FrameCommands>(*this);
  typing_messages_ = std::make_unique<FrameMessages>(*this);
  client_->setFocus();

  const Rect rect = options.WindowRect();
  if (rect.right > rect.left && rect.bottom > rect.top) {
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  }
  if (setup.register_window) JoinWindowList();
  if (setup.register_window) {
    QtMessageHost messages(this);
    ShowPendingNotices(messages);
  }

  // The function-key bands follow the modifier keys whenever the event
  // queue runs dry.
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
    idle_ = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      history_->Idle();
      RefreshFunctionKeyBands();
    });
  }
}

EditorFrame::~EditorFrame() {
  disconnect(idle_);
  typing_messages_.reset();
  commands_.reset();
  history_.reset();
  client_->SetScreen(nullptr);
  receiver_.reset();
  bus_window_.reset();
  if (in_window_list_) {
    window_list_->UnregisterWindow();
    window_list_->Close();
  }
  if (recent_) recent_->Close();
}

void EditorFrame::JoinWindowList() {
  window_list_ = std::make_unique<SharedWindowList>();
  const bool list_open = window_list_->Open();
  bus_ = std::make_unique<platform::WindowBus>();
  bus_window_ =
      bus_->Register(platform::Utf8ToSjis(title_stem_), protocols::editor_window::kFrameClass);
  if (!bus_window_) return;
  receiver_ = std::make_unique<platform::QtBusReceiver>(
      *bus_window_, [this](const platform::WindowMessage& m) { ReceiveMessage(m); });
  recent_ = std::make_unique<RecentFileList>();
  if (!recent_->Open(settings_.store)) recent_.reset();
  if (!list_open) return;
  switch (window_list_->RegisterWindow(bus_window_->id())) {
    case SharedWindowList::Registration::kRegistered:
      in_window_list_ = true;
      CascadeOverOthers();
      break;
    case SharedWindowList::Registration::kAlone:
      break;
    case SharedWindowList::Registration::kFull: {
      QtMessageHost messages(this);
      messages.Show({kWindowListFullText});
      refused_ = true;
      break;
    }
  }
}

void EditorFrame::ReceiveMessage(const platform::WindowMessage& message) {
  // An installed handler takes precedence, even over raise and close; a number that matches
  // nothing is ignored.
  if (auto h = message_handlers_.find(message.message); h != message_handlers_.end()) {
    h->second(message);
    return;
  }
  if (message.message == platform::kRaiseMessage) {
    BringToTop();
  } else if (message.message == platform::kCloseMessage) {
    close();
  }
}

// An empty handler removes the entry, which brings back the window's own response to that number.
void EditorFrame::SetMessageHandler(uint32_t message, MessageHandler handler) {
  if (handler) {
    message_handlers_[message] = std::move(handler);
  } else {
    message_handlers_.erase(message);
  }
}

void EditorFrame::BringToTop() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  if (bus_window_) bus_window_->Activate();
}

// A new window opens offset from the stored rectangle by the number of
// editors already open, as desktops cascade, instead of exactly over the last.
void EditorFrame::CascadeOverOthers() {
  constexpr int kStep = 28;
  constexpr int kSteps = 8;
  // The count includes this window. Three others give an offset of 3 * 28 = 84 pixels; with eight
  // the remainder is 0 and the cascade starts again at the stored place.
  const int others = window_list_->WindowCount() - 1;
  if (others <= 0) return;
  const int offset = kStep * (others % kSteps);
  move(pos() + QPoint(offset, offset));
}

void EditorFrame::ShowTitle(const std::string& title) {
  setWindowTitle(QString::fromStdString(title));
  if (bus_window_) bus_window_->SetTitle(platform::Utf8ToSjis(title));
}

void EditorFrame::SetFilePath(const std::string& path) {
  // Stored before UpdateTitle, because the screen's path source reads this member.
  file_path_ = path;
  if (in_window_list_) window_list_->SetWindowPath(platform::Utf8ToSjis(path));
  screen_->UpdateTitle();
}

void EditorFrame::SetUpEmptyDocument() {
  document_.ResetView();
  document_.InitEmpty();
  document_set_up_ = true;
  DocumentSetUp();
  client_->RepaintAll();
}

void EditorFrame::DocumentSetUp() {
  screen_->DocumentSetUp();
  history_->DocumentReplaced();
}

bool EditorFrame::OpenFile(const std::string& path) {
  QtMessageHost messages(this);
  if (!LoadDocument(path, document_, catalog_, messages)) return false;
  OfferRecovery(path, document_, catalog_, messages);
  document_.ResetView();
  translator_.ResetState();
  document_set_up_ = true;
  SetFilePath(path);
  DocumentSetUp();
  client_->RepaintAll();
  return true;
}

void EditorFrame::Repaint() {
  screen_->EraseScreen();
  screen_->RedrawScreen();
  RefreshFunctionKeyBands();
}

void EditorFrame::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!document_set_up_) SetUpEmptyDocument();
}

void EditorFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    if (bus_window_) bus_window_->Activate();
    FollowSettings();
  }
}

void EditorFrame::SetSettingsFollower(const void* owner, std::function<void()> follow) {
  if (follow) {
    settings_followers_[owner] = std::move(follow);
  } else {
    settings_followers_.erase(owner);
  }
}

void EditorFrame::FollowSettings() {
  // A follower may remove itself while it runs.
  const auto followers = settings_followers_;
  for (const auto& [owner, follow] : followers) follow();
}

// Function-key bands -------------------------------------------------------

void EditorFrame::SetFunctionKeyLabels(screen::FunctionKeyLabels labels) {
  // Calling an empty std::function throws, so an empty argument is replaced by the function that
  // supplies no labels.
  labels_ = labels ? std::move(labels) : screen::NoFunctionKeyLabels;
}

void EditorFrame::SetKanaLockSource(std::function<std::optional<bool>()> source) {
  kana_lock_ = std::move(source);
  screen_->UpdateTitle();
}

void EditorFrame::RefreshFunctionKeyBands() {
  // The idle callback can come before the client has an image, and then there is nothing to draw
  // on.
  if (client_->image().isNull()) return;
  // The key events' own state: the desktop's modifier state lags one event
  // behind a modifier key of its own.
  keys::KeyboardState held;
  // Null only while the frame is being built or torn down; Qt's modifier state stands in then.
  if (commands_) {
    held = commands_->key_input().held();
  } else {
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    held = {bool(mods & Qt::ShiftModifier), bool(mods & Qt::ControlModifier),
            bool(mods & Qt::AltModifier)};
  }
  // Ctrl wins when Shift is held too, and Alt alone shows the plain bands.
  screen_->RefreshFunctionKeyBands(held.ctrl    ? screen::HeldModifiers::kCtrl
                                   : held.shift ? screen::HeldModifiers::kShift
                                                : screen::HeldModifiers::kNone);
}

// Scroll bar ------------------------------------------------------------------

void EditorFrame::ConnectScrollBar() {
  // Without tracking, valueChanged comes when the thumb is released and not for each step of the
  // drag.
  scroll_bar_->setTracking(false);
  scroll_bar_->setRange(0, 0);
  client_->on_scroll_range = [this](int maximum) {
    // Blocked so that changes coming from the screen do not return through valueChanged as new
    // scroll requests.
    const QSignalBlocker quiet(scroll_bar_);
    scroll_bar_->setRange(0, maximum);
    scroll_bar_->setPageStep(std::max(settings_.store.ScreenRows(), 1));
  };
  client_->on_scroll_position = [this](int position) {
    const QSignalBlocker quiet(scroll_bar_);
    scroll_bar_->setValue(position);
  };
  client_->on_wheel = [this](int lines) {
    for (int i = 0; i < std::abs(lines); ++i) {
      if (lines < 0)
        screen_->ScrollLineUp();
      else
        screen_->ScrollLineDown();
    }
  };
  connect(scroll_bar_, &QScrollBar::actionTriggered, this, [this](int action) {
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub:
        screen_->ScrollLineUp();
        break;
      case QAbstractSlider::SliderSingleStepAdd:
        screen_->ScrollLineDown();
        break;
      case QAbstractSlider::SliderPageStepSub:
        screen_->ScrollPageUp();
        break;
      case QAbstractSlider::SliderPageStepAdd:
        screen_->ScrollPageDown();
        break;
      default:
        return;  // thumb tracking is ignored; its release arrives below
    }
    // Qt emits actionTriggered before it applies its own step. Setting the position to the
    // document's top line replaces that step, and the valueChanged that follows then finds both
    // equal and does nothing.
    scroll_bar_->setSliderPosition(static_cast<int>(document_.GetTopLine()));
  });
  connect(scroll_bar_, &QScrollBar::valueChanged, this, [this](int value) {
    if (value != static_cast<int>(document_.GetTopLine())) screen_->ScrollToThumb(value);
  });
}

void EditorFrame::ContinuousScroll(ScrollDirection direction) {
  for (int run = 0; run < 2; ++run) {
    screen_->ScrollContinuously(direction, [this] { return TakeWaitingKey(); });
  }
  // Keys typed during the runs reach the window afterwards, in order.
  for (auto& [receiver, event] : later_keys_) {
    if (receiver) QCoreApplication::postEvent(receiver, event.release());
  }
  later_keys_.clear();
}

bool EditorFrame::TakeWaitingKey() {
  // A key left over from the previous run ends this one at once, without polling for new events.
  if (!later_keys_.empty()) {
    later_keys_.pop_front();
    return true;
  }
  key_waiting_ = false;
  polling_keys_ = true;
  // Installed on the application, the filter sees key events for any object, but only during this
  // single pass over the queue.
  qApp->installEventFilter(this);
  QCoreApplication::processEvents();
  qApp->removeEventFilter(this);
  polling_keys_ = false;
  return key_waiting_;
}

bool EditorFrame::eventFilter(QObject* watched, QEvent* event) {
  if (polling_keys_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    // The first key is taken from the queue; the ones behind it wait.
    if (key_waiting_) later_keys_.emplace_back(watched, event->clone());
    key_waiting_ = true;
    return true;
  }
  if (watched == menuBar() && event->type() == QEvent::KeyRelease) LeaveMenuBarLater();
  return QMainWindow::eventFilter(watched, event);
}

void EditorFrame::SetDisplayFormat(int format) {
  settings_.store.SetDisplayFormat(format);
  Repaint();
}

void EditorFrame::SetConcaveDisplay(int concave) {
  if (settings_.store.ConcaveDisplay() == concave) return;
  settings_.store.SetConcaveDisplay(concave);
  Repaint();
}

void EditorFrame::ChooseColourScheme() {
  ColourDialog dialog(settings_.store.ColourScheme(), this);
  // Cancelling leaves the stored scheme and the screen as they are.
  if (dialog.exec() != QDialog::Accepted) return;
  settings_.store.SetColourScheme(dialog.scheme());
  Repaint();
}

}  // namespace rovo::ui
