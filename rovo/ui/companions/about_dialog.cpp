/*
 * Builds a small modal box from two centred labels and an OK button, all in the constructor, with
 * no state kept afterwards. The label texts are set first because the accessible description is
 * put together from them.
 */
#include "rovo/ui/companions/about_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "rovo/core/settings/program_paths.h"

namespace rovo::ui {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("103"));
  setWindowTitle(QString::fromUtf8("ろーぼについて"));
  auto* layout = new QVBoxLayout(this);
  auto* name = new QLabel(QString::fromStdString(TitleStem()), this);
  name->setObjectName(QStringLiteral("name"));
  name->setAlignment(Qt::AlignCenter);
  // The version parts are joined as text, so a leading zero survives: "1" and "04" give "1.04".
  auto* about =
      new QLabel(QString::fromUtf8("点字エディタ　バージョン %1.%2")
                     .arg(QString::fromUtf8(kVersionMajor), QString::fromUtf8(kVersionMinor)),
                 this);
  about->setObjectName(QStringLiteral("version"));
  about->setAlignment(Qt::AlignCenter);
  // A screen reader reads the whole box from its description.
  setAccessibleName(windowTitle());
  setAccessibleDescription(name->text() + QStringLiteral(" ") + about->text());
  name->setFocusPolicy(Qt::TabFocus);
  about->setFocusPolicy(Qt::TabFocus);
  layout->addWidget(name);
  layout->addWidget(about);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  // The labels above take Tab focus too, so the button is given the first focus explicitly.
  buttons->button(QDialogButtonBox::Ok)->setFocus();
}

}  // namespace rovo::ui
