// FrameHistory: the window's undo and redo. It keeps the edit history of
// the window's book, ends a step where a unit of work ends (a command, a
// typed key, a menu item, or whatever ran before the event loop went idle),
// serves 編集 → 元に戻す / やり直し (greyed when there is nothing) and says in
// the info band and the speech what was undone.
#pragma once

#include <functional>
#include <string>

#include "rovo/core/document/edit_history.h"

namespace rovo::ui {

class EditorFrame;

class FrameHistory {
 public:
  explicit FrameHistory(EditorFrame& frame);

  EditHistory& history() { return history_; }

  // A unit of work runs while one lives; the outermost one ends the step.
  class Unit {
   public:
    Unit(FrameHistory& owner, EditUnit unit);
    ~Unit();
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

   private:
    FrameHistory& owner_;
    EditUnit unit_;
  };
  Unit Command(int number);
  Unit MenuItem(int menu_id);
  Unit Typing(bool blank);

  // The event loop is idle: changes outside any unit end their step.
  void Idle();
  // A book was loaded or made new: nothing before it can be undone.
  void DocumentReplaced();

  void Undo();
  void Redo();
  // Told the report as well, for the speech.
  void SetSpeaker(std::function<void(const std::u16string&)> speak) { speak_ = std::move(speak); }

 private:
  void Step(bool redo);
  void ShowState();
  static uint64_t NowMs();

  EditorFrame& frame_;
  EditHistory history_;
  int depth_ = 0;
  std::function<void(const std::u16string&)> speak_;
};

}  // namespace rovo::ui
