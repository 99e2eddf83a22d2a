// TForm1: the symbol panel's window, "記号一覧". Two panels of the same
// symbols in two sizes, one shown at a time; a press on a symbol button types
// the symbol into the editor used last and hands the focus back to it. When
// the panel is active again, the focus is on the symbol used last, so that a
// keyboard user can type it again or go on from there.
#pragma once

#include <QScrollArea>

#include <memory>
#include <vector>

#include "rvkigou/core/arrow_keys.h"
#include "rvkigou/core/panel_settings.h"
#include "rvkigou/core/symbol_typist.h"

class QAbstractButton;
class QGroupBox;

namespace rvkigou {

class TForm1 : public QScrollArea {
 public:
  // `ini` null: defaults, nothing written (tests).
  TForm1(EditorLink& editor, std::unique_ptr<TRovoKigouIni> ini);
  ~TForm1() override;

  bool small_shown() const { return settings().small_shown(); }
  const PanelSettings& settings() const { return ini_ ? ini_->settings() : own_settings_; }
  // The placement the window has now, as it is stored.
  Placement CurrentPlacement() const;
  QWidget* large_panel() const { return lpanel_; }
  QWidget* small_panel() const { return spanel_; }
  // The symbol or command button of that component name, in its panel.
  QAbstractButton* Button(const QString& name) const;

  void SwitchToSmallPanel();  // Button3 "小さく表示"
  void SwitchToLargePanel();  // Button2 "大きく表示"
  // The editor's symbol-panel command (0x428): shown, on top and active.
  void ComeToFront();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PanelSettings& settings() { return ini_ ? ini_->settings() : own_settings_; }
  QWidget* BuildPanel(bool small);
  void Apply(const Placement& placement);
  void UpdateScrollBars();
  void ShowPanel(bool small);
  bool MoveFocusByArrow(QWidget* from, Arrow arrow);
  bool MoveFocusToGroup(QWidget* from, int step);

  EditorLink& editor_;
  std::unique_ptr<TRovoKigouIni> ini_;
  PanelSettings own_settings_;
  bool placing_ = false;
  bool shown_once_ = false;
  QWidget* container_ = nullptr;
  QWidget* lpanel_ = nullptr;
  QWidget* spanel_ = nullptr;
  // The Tab stops of each panel in reading order: a group's symbol buttons
  // (as they read on screen) or a command button.
  std::vector<std::vector<QAbstractButton*>> groups_;
  // The symbol button used last on each panel, large and small.
  QAbstractButton* last_used_[2] = {nullptr, nullptr};
};

}  // namespace rvkigou
