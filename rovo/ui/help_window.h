// The help pages inside the program, on Qt's own rich-text browser: a
// machine without a web browser still shows them, the keyboard moves from
// link to link (Tab, Enter, Alt+Left and Alt+Right) and a screen reader
// reads the page's text.
#pragma once

#include <QWidget>

#include <string>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace rovo::ui {

class HelpWindow : public QWidget {
 public:
  // The process's one help window, showing `path` at `anchor` ("" for the
  // page's top), raised and given the keyboard.
  static HelpWindow* ShowPage(const std::string& path, const std::string& anchor);
  // The window when one is open.
  static HelpWindow* Current();

  QTextBrowser* browser() const { return browser_; }
  // Shown only where a web browser is there to open the page.
  QPushButton* external_button() const { return external_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  HelpWindow();
  void SourceChanged(const QUrl& url);

  QTextBrowser* browser_;
  QPushButton* back_;
  QPushButton* forward_;
  QPushButton* contents_;
  QPushButton* external_;
};

}  // namespace rovo::ui
