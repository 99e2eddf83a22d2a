#include "rovo/ui/editor/colour_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rovo::ui {

ColourDialog::ColourDialog(int scheme, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("カラー設定"));
  auto* group = new QGroupBox(QStringLiteral("画面表示色の設定"), this);
  auto* choices = new QVBoxLayout(group);
  // Control ids 1282, 1281, 1280 for schemes 0, 1, 2.
  const char* texts[] = {"黒地に緑文字(VEKA風)", "黒地に白文字", "白地に黒文字(Winメモ帳風)"};
  for (int i = 0; i < 3; ++i) {
    buttons_[i] = new QRadioButton(QString::fromUtf8(texts[i]), group);
    buttons_[i]->setObjectName(QString::number(1282 - i));
    choices->addWidget(buttons_[i]);
  }
  buttons_[scheme >= 0 && scheme < 3 ? scheme : 0]->setChecked(true);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(box);
}

int ColourDialog::scheme() const {
  for (int i = 0; i < 3; ++i) {
    if (buttons_[i]->isChecked()) return i;
  }
  return 0;
}

}  // namespace rovo::ui
