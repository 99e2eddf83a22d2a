// PhraseWindow ("入力支援語句編集"): the phrases of the word file, each
// shown by its kana reading, with buttons to add, edit and delete them; every
// change is saved at once. Closing only hides it.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "rovo/core/common/message_box.h"
#include "rovo/core/companions/input_support/phrase_book.h"
#include "rovo/core/translation/kana_translator.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace rovo::ui {

class PhraseWindow : public QWidget {
 public:
  // `suggestion` gives the cells offered when a phrase is added.
  PhraseWindow(const std::string& word_file, OptionStore& options, MessageHost& messages,
               std::function<std::string()> suggestion);
  ~PhraseWindow() override;

  // Reads the word file again, then shows, raises and activates the window.
  void ShowActive();
  // The cells of the phrase in the row, empty when there is none.
  std::string PhraseAt(int row) const;
  QListWidget& list() { return *list_; }

  // The entry of a phrase: a dialog whose answer is the cells typed, or
  // nothing when it was cancelled. Tests answer it themselves.
  using AskPhrase =
      std::function<std::optional<std::string>(const QString& title, const std::string& cells)>;
  void SetAskPhrase(AskPhrase ask) { ask_ = std::move(ask); }

  void AddPhrase();
  void EditPhrase();
  void DeletePhrase();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Fill(const std::string& current);
  void Report(const MessageRequest& result);
  QString Reading(const std::string& cells);
  std::optional<std::string> AskInDialog(const QString& title, const std::string& cells);

  input_support::PhraseBook book_;
  KanaTranslator translator_;
  MessageHost& messages_;
  std::function<std::string()> suggestion_;
  AskPhrase ask_;
  QListWidget* list_ = nullptr;
  QLabel* count_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* edit_ = nullptr;
  QPushButton* delete_ = nullptr;
};

}  // namespace rovo::ui
