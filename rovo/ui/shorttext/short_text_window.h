// ShortTextWindow: the Qt window of a short-text view, registration or
// recall. A menu of file commands, the painted list of keys and values, and
// a vertical scroll bar; keys, clicks, focus and scrolling go to the view.
// Closing only hides it.
#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

#include "rovo/core/shorttext/short_text_view.h"
#include "rovo/ui/editor/display_list_painter.h"
#include "rovo/ui/keys/key_input.h"

class QScrollBar;

namespace rovo::ui {

class ShortTextWindow : public QMainWindow, public ShortTextHost, public KeyMessageSink {
 public:
  // What the window hands back to its owner.
  struct Owner {
    std::function<void(int menu_id, ShortTextWindow& from)> run_menu_command;
    std::function<void(const std::string& cells)> insert_into_document;
    std::function<void()> input_method_changed;
  };
  ShortTextWindow(ShortTextWindowKind kind, ShortTextStore& store, BrailleDocument& document,
                  Owner owner);
  ~ShortTextWindow() override;

  ShortTextView& view() { return *view_; }
  // Shows, raises and activates the window.
  void ShowActive();
  // The list as the user sees it (tests).
  QWidget& client();

  // ShortTextHost
  void Repaint() override;
  void SetCaret(std::optional<screen::PixelRect> box) override;
  void SetTitle(const std::string& title) override;
  void SetScrollRange(int maximum) override;
  void SetScrollPosition(int position) override;
  bool IsForeground() const override;
  void Hide() override { hide(); }
  void RunMenuCommand(int menu_id) override;
  void InsertIntoDocument(const std::string& cells) override;
  void InputMethodChanged() override;

 private:
  // KeyMessageSink: the key messages of the list.
  bool Deliver(const KeyMessage& message) override;

  class Client;
  static void InstallListAccessibility();
  void BuildMenu(ShortTextWindowKind kind);
  void ScrollAction(int action);

  Owner owner_;
  DisplayListPainter painter_;
  std::unique_ptr<ShortTextView> view_;
  Client* client_ = nullptr;
  QScrollBar* scroll_bar_ = nullptr;
  std::unique_ptr<KeyInput> key_input_;
};

}  // namespace rovo::ui
