// PhrasePopup: the list near the caret. It never takes the focus: while it
// shows it watches the application's key presses and takes only the keys that
// choose a row and Escape; everything else goes on to the editor.
#pragma once

#include <QWidget>

#include <functional>

#include "hintora/core/hintora_session.h"

class QLabel;
class QListWidget;

namespace hintora {

class PhrasePopup : public QWidget {
 public:
  explicit PhrasePopup(HintoraSession& session);
  ~PhrasePopup() override;

  void ShowAt(int x, int y);
  void HideList();
  // The rows and the choice drawn again from the session.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowChoice();

  HintoraSession& session_;
  QListWidget* list_ = nullptr;
  QLabel* status_ = nullptr;
  bool watching_ = false;
};

}  // namespace hintora
