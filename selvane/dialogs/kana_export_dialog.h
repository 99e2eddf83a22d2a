// The kana-export settings dialog on the twelve-field record: the page range
// and the options of the written text. OK checks the range and stores the
// record, where the export reads it back.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "selvane/dialogs/field_control.h"

namespace selvane {

using KanaExportRecord = std::array<int32_t, 12>;

class KanaExportDialog : public QDialog {
 public:
  explicit KanaExportDialog(const KanaExportRecord& record, QWidget* parent = nullptr);
  ~KanaExportDialog() override;

  const KanaExportRecord& record() const { return record_; }
  void accept() override;

 private:
  FieldControl& Control(int index) const { return *controls_[static_cast<size_t>(index)]; }
  bool Checked(int index) const;
  void FollowSwitches();

  KanaExportRecord record_;
  std::vector<std::unique_ptr<FieldControl>> controls_;
};

}  // namespace selvane
