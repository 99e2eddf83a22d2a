/*
 * Ties the search field, the word divider, the dictionary and the external file search into one
 * window. Buttons, Enter, command line requests and bus messages all end in LookUp or SearchFiles,
 * which both read their text from the search field. A thread started by the constructor reads the
 * dictionary lists, and the first LookUp waits for it. Say puts outcomes on the status line, while
 * LogShown can mirror the results to standard error.
 */
#include "companions/rovodic/dictionary_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>

#include "companions/rovodic/core/editor_link.h"
#include "companions/rovodic/search_panel.h"
#include "platform/codec.h"
#include "platform/process_paths.h"
#include "platform/qt/accessible_window.h"
#include "platform/qt/readable_label.h"
#include "protocols/dictionary.h"
#include "rovo/core/companions/dictionary/dictionary_protocol.h"
#include "rovo/core/settings/program_paths.h"

namespace rovodic {

using namespace protocols::dictionary;

namespace {

namespace dic = rovo::dictionary;

QString Q(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// The & in the text marks an Alt key, which moves the focus to the buddy; the buddy must therefore
// exist before its label is made.
QLabel* Label(const char* text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

DictionaryWindow::DictionaryWindow() {
  // First: the reader's view of the window is made at its first change.
  platform::ExposeAsWindow(this);
  setWindowTitle(QString::fromUtf8(kToolTitle));
  setAccessibleName(windowTitle());
  search_ = new QLineEdit(this);
  search_->setAccessibleName(QString::fromUtf8("検索文字列"));
  auto* look_up = new QPushButton(QString::fromUtf8("辞書を引く(&L)"), this);
  // The accessible name repeats the caption without its (&L) key mark.
  look_up->setAccessibleName(QString::fromUtf8("辞書を引く"));
  auto* search_files = new QPushButton(QString::fromUtf8("外部ファイル検索(&F)"), this);
  search_files->setAccessibleName(QString::fromUtf8("外部ファイル検索"));
  division_ = new QLineEdit(this);
  division_->setReadOnly(true);
  division_->setAccessibleName(QString::fromUtf8("分かち書き"));
  entries_ = new QTreeWidget(this);
  entries_->setAccessibleName(QString::fromUtf8("辞書の見出し"));
  entries_->setRootIsDecorated(false);
  entries_->setHeaderLabels(
      {QString::fromUtf8("表記"), QString::fromUtf8("読み"), QString::fromUtf8("品詞")});
  panel_ = new SearchPanel(dic::EditorPathFilePath(), this);
  auto* back = new QPushButton(QString::fromUtf8("ろーぼに戻る(&B)"), this);
  back->setAccessibleName(QString::fromUtf8("ろーぼに戻る"));
  status_ = new QLabel(this);
  platform::SetReadableText(status_, QString(), QString::fromUtf8("状態"));
  status_->setWordWrap(true);
  status_->setFocusPolicy(Qt::TabFocus);
  status_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

  auto* grid = new QGridLayout(this);
  grid->addWidget(Label("検索文字列(&S):", search_, this), 0, 0);
  grid->addWidget(search_, 0, 1);
  grid->addWidget(look_up, 0, 2);
  grid->addWidget(search_files, 0, 3);
  grid->addWidget(Label("分かち書き(&W):", division_, this), 1, 0);
  grid->addWidget(division_, 1, 1, 1, 3);
  grid->addWidget(Label("辞書の見出し(&E):", entries_, this), 2, 0, Qt::AlignTop);
  grid->addWidget(entries_, 2, 1, 1, 3);
  grid->addWidget(panel_, 3, 0, 1, 4);
  grid->addWidget(status_, 4, 0, 1, 3);
  grid->addWidget(back, 4, 3);
  grid->setRowStretch(2, 1);
  grid->setRowStretch(3, 2);

  connect(search_, &QLineEdit::returnPressed, this, [this] { LookUp(); });
  connect(look_up, &QPushButton::clicked, this, [this] { LookUp(); });
  connect(search_files, &QPushButton::clicked, this, [this] { SearchFiles(); });
  connect(back, &QPushButton::clicked, this, [this] {
    if (!RaiseEditor(bus_)) Say(QString::fromUtf8("ろーぼが動いていません。"));
  });
  // The panel knows nothing of this window and reaches it only through these three callbacks.
  panel_->report = [this](const QString& text) { Say(text); };
  panel_->open_hit = [this](const FileHit& hit) { return OpenHit(hit); };
  panel_->finished = [this](const SearchReport& report) {
    for (const FileHit& h : report.hits) {
      LogShown("hit\t" + h.path + "\t" + std::to_string(h.page) + "\t" + std::to_string(h.line) +
               "\t" + h.kana);
    }
  };
  resize(720, 640);
  // Must be set before anything can call LookUp, which takes its dictionary from this future.
  loading_ = StartLoading();

  // Registered last, because a request may use the search field, the panel and the loading future.
  // The title is sent in Shift-JIS, the form in which other programs look for it.
  bus_window_ = bus_.Register(platform::Utf8ToSjis(kToolTitle), kToolClass);
  // Without a bus window there is no receiver, but the tool still works by keyboard and mouse. The
  // receiver refers to the bus window, so it is declared after it in the class and destroyed
  // before it.
  if (bus_window_) {
    receiver_ = std::make_unique<platform::QtBusReceiver>(
        *bus_window_, [this](const platform::WindowMessage& m) { Receive(m); });
  }
}

DictionaryWindow::~DictionaryWindow() = default;

// Starts the reading on the first call and returns the same shared future on later ones, so a
// second window reads nothing again.
std::shared_future<const DictionaryWindow::LoadedDictionary*> DictionaryWindow::StartLoading() {
  // Declared before the future so that it is destroyed after it: the last future of a std::async
  // task waits for the thread, which writes into this object.
  static LoadedDictionary loaded;
  static std::shared_future<const LoadedDictionary*> loading =
      std::async(std::launch::async, [] {
        // The thread fills both the lists and the problem text, so neither may be read before
        // get() has returned.
        loaded.dictionary.Load(kIpadicSourceFolder, loaded.problem);
        return static_cast<const LoadedDictionary*>(&loaded);
      }).share();
  return loading;
}

// Escape typed in a child widget arrives here when that child leaves the key unhandled, as the
// search field does.
void DictionaryWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Runs for each message the receiver passes on. A message brings only its number here; the text of
// a look-up or a file search waits in a file.
void DictionaryWindow::Receive(const platform::WindowMessage& message) {
  switch (message.message) {
    case kQueryOpen:
      if (isMinimized()) showNormal();
      break;
    case platform::kRaiseMessage:
      show();
      raise();
      activateWindow();
      if (bus_window_) bus_window_->Activate();
      break;
    case platform::kCloseMessage:
      close();
      break;
    case kLookUp:
    case kSearchFiles:
      TakeRequestFile(message.message);
      break;
    case kOpenInput:
      // This request only moves the focus, so no text file is read for it.
      Handle(kOpenInput, "");
      break;
    default:
      break;
  }
}

// On unreadable text the problem is shown and the request ends, leaving the search field and the
// earlier results as they were.
void DictionaryWindow::TakeRequestFile(uint32_t request) {
  RequestText got = ReadRequestText(dic::TextFilePath());
  if (!got.text) {
    Say(Q(got.problem));
    return;
  }
  Handle(request, *got.text);
}

void DictionaryWindow::Handle(uint32_t request, const std::string& text) {
  if (request == kOpenInput) {
    search_->setFocus();
    search_->selectAll();
    return;
  }
  // The field is filled first because LookUp and SearchFiles take no argument and read it
  // themselves.
  search_->setText(Q(text));
  if (request == kLookUp) LookUp();
  if (request == kSearchFiles) SearchFiles();
}

void DictionaryWindow::LookUp() {
  std::string text = search_->text().trimmed().toStdString();
  // Old results go before the empty check, so a message about missing input never stands beside
  // entries of an earlier search.
  entries_->clear();
  division_->clear();
  if (text.empty()) {
    Say(QString::fromUtf8("検索文字列を入力してください。"));
    search_->setFocus();
    return;
  }
  // Runs once per window. get() blocks the window until the lists are read, hence the wait cursor;
  // later look-ups use the stored pointer.
  if (!loaded_) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    loaded_ = loading_.get();
    dictionary_problem_ = loaded_->problem;
    std::string error;
    // A divider that fails to open does not stop the look-up: Divide then returns an empty
    // division and the entries are still listed. The reason is kept and added to the status after
    // every look-up.
    if (!divider_.Open(kMecabDictionaryFolder, error)) dictionary_problem_ += "\n" + error;
    QApplication::restoreOverrideCursor();
  }
  Division division = divider_.Divide(text);
  division_->setText(Q(division.Text()));
  LogShown("division\t" + division.Text());
  // The whole trimmed text is looked up, not the words of its division.
  for (const WordEntry& e : loaded_->dictionary.LookUp(platform::Utf8ToUtf16(text))) {
    // Giving the tree as parent appends the row and makes the tree its owner, so clear() deletes
    // it.
    auto* item = new QTreeWidgetItem(entries_, {Q(e.surface), Q(e.reading), Q(e.part_of_speech)});
    // The first column carries the text of all three, so that a screen reader can speak the whole
    // entry from one cell.
    item->setData(0, Qt::AccessibleTextRole,
                  Q(e.surface + " " + e.reading + " " + e.part_of_speech));
    LogShown("entry\t" + e.surface + "\t" + e.reading + "\t" + e.part_of_speech);
  }
  entries_->header()->resizeSections(QHeaderView::ResizeToContents);
  QString said =
      entries_->topLevelItemCount() > 0
          ? QString::fromUtf8("%1件の見出しがあります。").arg(entries_->topLevelItemCount())
          : QString::fromUtf8("「%1」は辞書にありません。").arg(Q(text));
  if (!dictionary_problem_.empty()) said += QLatin1Char('\n') + Q(dictionary_problem_);
  Say(said);
  // The focus moves to the first entry only when there is one; otherwise it stays where it was,
  // ready for another try.
  if (entries_->topLevelItemCount() > 0) {
    entries_->setCurrentItem(entries_->topLevelItem(0));
    entries_->setFocus();
  }
}

void DictionaryWindow::SearchFiles() {
  std::u16string text = platform::Utf8ToUtf16(search_->text().trimmed().toStdString());
  if (text.empty()) {
    Say(QString::fromUtf8("検索文字列を入力してください。"));
    search_->setFocus();
    return;
  }
  // Said before the search starts, so that whatever the panel reports replaces it and is not
  // overwritten.
  Say(QString::fromUtf8("外部ファイルを検索しています..."));
  panel_->Search(text);
}

// The returned text is what the panel expects from open_hit: empty on success, otherwise the
// problem to show.
std::string DictionaryWindow::OpenHit(const FileHit& hit) {
  std::string problem;
  std::string tool_folder = rovo::FolderWithSeparator(platform::ProgramPath());
  SendHitToEditor(bus_, hit, dic::HitFilePath(),
                  EditorProgram(dic::EditorPathFilePath(), tool_folder), problem);
  return problem;
}

void DictionaryWindow::Say(const QString& text) {
  platform::SetReadableText(status_, text, QString::fromUtf8("状態"));
}

// With ROVODIC_DEBUG set, what the window shows also goes to standard
// error, a tab-separated line each (hit, division, entry): a way to follow
// the tool from outside, as its whole-program tests do.
void DictionaryWindow::LogShown(const std::string& line) {
  // The variable is looked up once per process, so setting it later has no effect.
  static const bool debug = std::getenv("ROVODIC_DEBUG") != nullptr;
  if (debug) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace rovodic
