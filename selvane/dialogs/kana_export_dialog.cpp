/*
 * Edits a copy of the kana-export record and hands it on only when every check has passed. The
 * constructor builds one row per record field and fills it from the record; three check boxes then
 * grey the rows they make pointless. accept() collects the rows into a second copy, tests the page
 * range, and only then replaces record_, stores it and closes the dialog, so a refusal leaves both
 * the record and the store as they were.
 */
#include "selvane/dialogs/kana_export_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "selvane.h"

namespace selvane {
namespace {

// Record fields, counted from 0.
constexpr int kFrom = 0, kTo = 1, kAllPages = 2, kBlankAsBox = 5, kDictionaryForm = 6,
              kVoicingForm = 7, kTrim = 8, kEmptyAsBlanks = 9;
// The getter's ordinal; the setter is one higher, 100.
constexpr int kRecordOrdinal = 99;

}  // namespace

KanaExportDialog::KanaExportDialog(const KanaExportRecord& record, QWidget* parent)
    : QDialog(parent), record_(record) {
  const Page& page = KanaExportPage();
  setWindowTitle(QString::fromUtf8(page.prompt));
  auto* layout = new QVBoxLayout(this);
  auto* form_widget = new QWidget(this);
  auto* form = new QFormLayout(form_widget);
  for (const Field& field : page.fields) {
    // Control(index) goes by position in controls_, the record by field.ordinal. The two agree
    // only while the page table lists ordinals 0 to 11 in order.
    controls_.push_back(std::make_unique<FieldControl>(field, *form));
    controls_.back()->SetInt(record_[static_cast<size_t>(field.ordinal)]);
  }
  layout->addWidget(form_widget);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  for (int index : {kAllPages, kDictionaryForm, kTrim}) {
    connect(static_cast<QCheckBox*>(Control(index).editor()), &QCheckBox::toggled, this,
            [this] { FollowSwitches(); });
  }
  // The boxes were filled before the signals were connected, so the first greying has to be done
  // by hand.
  FollowSwitches();
  // With all pages ticked the start page is greyed and could not take the focus.
  Control(Checked(kAllPages) ? kAllPages : kFrom).editor()->setFocus();
}

KanaExportDialog::~KanaExportDialog() = default;

bool KanaExportDialog::Checked(int index) const {
  return static_cast<QCheckBox*>(Control(index).editor())->isChecked();
}

// Fields that another one makes meaningless are greyed: the range with all
// pages, the blank sign and voicing form in the dictionary form (which
// always writes "□" and reads), the empty-line option without trimming.
void KanaExportDialog::FollowSwitches() {
  const bool all = Checked(kAllPages);
  Control(kFrom).SetEnabled(!all);
  Control(kTo).SetEnabled(!all);
  const bool dictionary = Checked(kDictionaryForm);
  Control(kBlankAsBox).SetEnabled(!dictionary);
  Control(kVoicingForm).SetEnabled(!dictionary);
  Control(kEmptyAsBlanks).SetEnabled(Checked(kTrim));
}

void KanaExportDialog::accept() {
  KanaExportRecord chosen = record_;
  const bool all = Checked(kAllPages);
  for (const auto& control : controls_) {
    std::string message;
    const std::optional<int32_t> value = control->Int(message);
    const auto index = static_cast<size_t>(control->field().ordinal);
    // A greyed row that still holds a valid number is stored too.
    if (value) {
      chosen[index] = *value;
    } else if (control->editor()->isEnabled()) {
      ShowRefusal(this, windowTitle(), message);
      control->editor()->setFocus();
      return;
    }
    // A greyed range that does not read as a number keeps its old value.
  }
  // From 5 to 5 passes, from 5 to 3 is refused; with all pages ticked the order does not matter.
  if (!all && chosen[kTo] < chosen[kFrom]) {
    ShowRefusal(this, windowTitle(), "「終了ページ」には「開始ページ」以上の数を入れてください。");
    Control(kTo).editor()->setFocus();
    return;
  }
  record_ = chosen;
  SelvaneSetBlock(kRecordOrdinal + 1, record_.data(), static_cast<int32_t>(sizeof record_));
  QDialog::accept();
}

}  // namespace selvane
