/*
 * Keeps at most one help window, made by the first ShowPage and reused until it is closed. Closing
 * deletes it, and the guarded pointer to it then turns null, so the next ShowPage builds a new
 * one. Inside the window the text browser holds the page and its history; its signals drive the
 * Back and Forward buttons and the window title.
 */
#include "rovo/ui/help_window.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/child_process.h"

namespace rovo::ui {
namespace {

// A QPointer, because the window deletes itself on close: the pointer clears itself then and never
// dangles.
QPointer<HelpWindow>& TheWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

// The desktop's opener hands a page to a web browser only when there is one.
bool WebBrowserPresent() {
  // Both are needed: xdg-open to hand the page over, and one of the listed browsers to receive it.
  if (platform::FindProgram("xdg-open").empty()) return false;
  for (const char* browser : {"x-www-browser", "sensible-browser", "firefox", "firefox-esr",
                              "chromium", "google-chrome", "epiphany-browser", "konqueror"}) {
    if (!platform::FindProgram(browser).empty()) return true;
  }
  return false;
}

const QString kTitle = QStringLiteral("ろーぼ ヘルプ");

}  // namespace

HelpWindow::HelpWindow() {
  // ShowPage relies on this: a closed window is gone, not hidden, so its history does not come
  // back.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(kTitle);
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  back_ = new QPushButton(QStringLiteral("戻る(&B)"), this);
  forward_ = new QPushButton(QStringLiteral("進む(&F)"), this);
  contents_ = new QPushButton(QStringLiteral("目次(&C)"), this);
  external_ = new QPushButton(QStringLiteral("ウェブブラウザで開く(&W)"), this);
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  for (QPushButton* b : {back_, forward_, contents_, external_, close}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch();
  layout->addLayout(buttons);
  browser_ = new QTextBrowser(this);
  browser_->setAccessibleName(QStringLiteral("ヘルプの本文"));
  browser_->setOpenExternalLinks(false);
  layout->addWidget(browser_);
  external_->setVisible(WebBrowserPresent());
  // There is no history yet; from here on the browser's backwardAvailable and forwardAvailable
  // signals switch the two buttons.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  resize(720, 640);

  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(contents_, &QPushButton::clicked, this, [this] {
    // Resolved against the current page, so "/help/a.html#x" leads to "/help/index.html", without
    // the old anchor.
    browser_->setSource(browser_->source().resolved(QUrl(QStringLiteral("index.html"))));
  });
  connect(external_, &QPushButton::clicked, this,
          [this] { QDesktopServices::openUrl(browser_->source()); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::SourceChanged);
  // A link to a page outside the help folder goes to the web browser.
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (!url.isLocalFile() && !url.isRelative()) QDesktopServices::openUrl(url);
  });
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this, [this] { browser_->backward(); });
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this, [this] { browser_->forward(); });
}

// Null when no window is open.
HelpWindow* HelpWindow::Current() {
  return TheWindow();
}

HelpWindow* HelpWindow::ShowPage(const std::string& path, const std::string& anchor) {
  if (!TheWindow()) TheWindow() = new HelpWindow;
  HelpWindow* window = TheWindow();
  // fromLocalFile takes a '#' as part of the file name, so the anchor cannot travel in the path
  // and is set as the fragment.
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
  if (!anchor.empty()) url.setFragment(QString::fromStdString(anchor));
  window->browser_->setSource(url);
  window->show();
  window->raise();
  window->activateWindow();
  // With the focus in the text, the keys scroll and move between links at once, without a Tab past
  // the buttons.
  window->browser_->setFocus(Qt::OtherFocusReason);
  return window;
}

// Runs once the new page is loaded, so documentTitle() is already that page's own; a page without
// a title gets the general one.
void HelpWindow::SourceChanged(const QUrl&) {
  const QString title = browser_->documentTitle();
  setWindowTitle(title.isEmpty() ? kTitle : title);
}

// Sees just the keys that the focused child did not use. Closing here is allowed in the middle of
// the event, since the deletion on close is deferred to the event loop.
void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace rovo::ui
