// The input-support list of an editor window: the library set up with the
// word file and the window, Ctrl+Space and menu 40157 showing the list at the
// caret, typing and deletion filtering it, Enter inserting the chosen phrase,
// the library's requests answered, and the phrase window of menu 40156.
#pragma once

#include <QObject>

#include <memory>

#include "rovo/core/commands/command_context.h"
#include "rovo/core/companions/input_support/input_support.h"
#include "rovo/ui/qt_message_host.h"

namespace rovo::ui {

class EditorFrame;
class PhraseWindow;

class FrameInputSupport : public QObject {
 public:
  // The frame must outlive this object.
  explicit FrameInputSupport(EditorFrame& frame);
  ~FrameInputSupport() override;

  input_support::PhraseList& list();
  // Shown by 40156; created at the first use.
  PhraseWindow& phrase_window();
  void ShowList();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool TakeCommand(int number);
  // What the phrase window offers to add: the word before the caret, else
  // the copy string.
  std::string CaretWordOrCopyString();

  EditorFrame& frame_;
  std::unique_ptr<input_support::PhraseList> list_;
  commands::CommandContext ctx_;
  QtMessageHost messages_;
  std::unique_ptr<PhraseWindow> phrase_window_;
};

}  // namespace rovo::ui
