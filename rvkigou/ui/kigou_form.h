// TForm1: the symbol panel's window, "記号一覧". Two panels of the same
// symbols in two sizes, one shown at a time; a press on a symbol button types
// the symbol into the editor used last and hands the focus back to it.
#pragma once

#include <QScrollArea>

#include <memory>
#include <vector>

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

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PanelSettings& settings() { return ini_ ? ini_->settings() : own_settings_; }
  QWidget* BuildPanel(bool small);
  void Apply(const Placement& placement);
  void UpdateScrollBars();
  void ShowPanel(bool small);
  bool MoveFocusWithinGroup(QWidget* from, int step);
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
  // (in table order, for the arrow keys) or a command button.
  std::vector<std::vector<QAbstractButton*>> groups_;
};

}  // namespace rvkigou
