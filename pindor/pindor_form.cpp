/*
 * Builds the file-select dialog's widgets and wires them to its actions. The constructor stacks a
 * menu, a band of controls, the two panes and the buttons, then links the tab order once every
 * widget exists. Location box, folder tree and up button lead to navigation; the type box changes
 * the mask and refreshes the list. Both file views share one model and one selection, so switching
 * the view style loses neither.
 */
#include "pindor/pindor_form.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace pindor {
namespace {

constexpr int kDesignedWidth = 828;
constexpr int kDesignedHeight = 482;

// The captions stay exactly as designed, so the keyboard shortcut is given
// by a shortcut of its own and named in the tooltip for screen readers.
QLabel* AddLabelled(QHBoxLayout* row, const char* text, QWidget* field, const QKeySequence& key,
                    QWidget* owner) {
  // Widgets and shortcut belong to the owner, which deletes them.
  auto* label = new QLabel(QString::fromUtf8(text), owner);
  label->setBuddy(field);
  field->setAccessibleName(label->text());
  field->setToolTip(label->text() + " (" + key.toString(QKeySequence::NativeText) + ")");
  auto* shortcut = new QShortcut(key, owner);
  // The field is the connection's context, so the shortcut stops calling the lambda once the field
  // is gone.
  QObject::connect(shortcut, &QShortcut::activated, field,
                   [field] { field->setFocus(Qt::ShortcutFocusReason); });
  row->addWidget(label);
  row->addWidget(field, 1);
  return label;
}

QPushButton* MakeButton(const char* text, const char* name, QWidget* owner) {
  auto* button = new QPushButton(QString::fromUtf8(text), owner);
  button->setObjectName(name);
  // Push buttons in a QDialog are auto-default, so one with the focus would take Enter for itself.
  // Turning this off leaves Enter to the OK button.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TPindorForm::TPindorForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromStdString(title_));
  resize(kDesignedWidth, kDesignedHeight);
  auto* layout = new QVBoxLayout(this);
  BuildMenu(layout);
  BuildTopBand(layout);
  BuildPanes(layout);
  BuildButtons(layout);
  // Must come last, as it uses widgets made by the steps above.
  SetUpTabOrder();
}

void TPindorForm::BuildMenu(QVBoxLayout* layout) {
  auto* menu_bar = new QMenuBar(this);
  QAction* font_action = menu_bar->addAction(QString::fromUtf8("フォントの設定..."));
  font_action->setObjectName("fontAction");
  connect(font_action, &QAction::triggered, this, &TPindorForm::ChooseFont);
  // Kept from the search feature that was never finished: present, not shown.
  QMenu* search_menu = menu_bar->addMenu(QString::fromUtf8("検索オプション"));
  QAction* similar = search_menu->addAction(
      QString::fromUtf8("類似検索(検索文字列からスペースを除去して検索する)"));
  similar->setCheckable(true);
  similar->setVisible(false);
  // Hides the menu's entry in the bar; hiding the action inside it would still leave the title
  // showing.
  search_menu->menuAction()->setVisible(false);
  layout->setMenuBar(menu_bar);
  auto* sub_folders = new QCheckBox(QString::fromUtf8("下層のフォルダも検索する"), this);
  sub_folders->setVisible(false);
}

void TPindorForm::BuildTopBand(QVBoxLayout* layout) {
  auto* first = new QHBoxLayout;
  location_box_ = new QComboBox(this);
  location_box_->setObjectName("locationBox");
  AddLabelled(first, "ファイルの場所", location_box_, QKeySequence("Alt+I"), this);
  // activated fires for the user's choices only, so code that refills the box or sets its index
  // does not trigger navigation. The path comes from the item's data, not from its displayed text.
  connect(location_box_, &QComboBox::activated, this, [this](int index) {
    NavigateTo(location_box_->itemData(index).toString().toStdString());
  });
  up_button_ = MakeButton("一つ上へ", "upButton", this);
  up_button_->setToolTip(QString::fromUtf8("ひとつ上のフォルダへ移動"));
  connect(up_button_, &QPushButton::clicked, this, &TPindorForm::GoUp);
  first->addWidget(up_button_);

  static const char* const kHints[4] = {"大きいアイコンで表示", "小さいアイコンで表示", "一覧表示",
                                        "詳細表示"};
  static const QStyle::StandardPixmap kIcons[4] = {
      QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogListView,
      QStyle::SP_FileDialogListView, QStyle::SP_FileDialogDetailedView};
  // A button group is exclusive by default, so checking one view button releases the others. The
  // ids 0 to 3 are the view style numbers, which is why hints and icons must keep this order.
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString("viewButton%1").arg(i));
    button->setCheckable(true);
    button->setIcon(style()->standardIcon(kIcons[i]));
    button->setText(QString::fromUtf8(kHints[i]));
    button->setToolTip(button->text());
    button->setAccessibleName(button->text());
    // Tool buttons take the focus by Tab only unless told otherwise; this lets a click focus them
    // too.
    button->setFocusPolicy(Qt::StrongFocus);
    group->addButton(button, i);
    view_buttons_[i] = button;
    first->addWidget(button);
  }
  // idClicked reports clicks, not setChecked, so checking a button from code does not apply the
  // style again.
  connect(group, &QButtonGroup::idClicked, this, [this](int id) { ApplyViewStyle(id); });
  create_button_ = MakeButton("フォルダの作成", "createFolderButton", this);
  connect(create_button_, &QPushButton::clicked, this, &TPindorForm::CreateFolder);
  trash_button_ = MakeButton("ゴミ箱へ捨てる", "trashButton", this);
  connect(trash_button_, &QPushButton::clicked, this, &TPindorForm::MoveToTrash);
  select_all_button_ = MakeButton("全選択／解除", "selectAllButton", this);
  connect(select_all_button_, &QPushButton::clicked, this, &TPindorForm::ToggleSelectAll);
  first->addWidget(create_button_);
  first->addWidget(trash_button_);
  first->addWidget(select_all_button_);
  layout->addLayout(first);

  auto* second = new QHBoxLayout;
  file_name_edit_ = new QLineEdit(this);
  file_name_edit_->setObjectName("fileNameEdit");
  AddLabelled(second, "ファイル名", file_name_edit_, QKeySequence("Alt+N"), this);
  // textEdited is silent on setText, so file_name_ follows typing here, and code that fills the
  // field must set file_name_ itself if it should change.
  connect(file_name_edit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { file_name_ = text.toStdString(); });
  type_box_ = new QComboBox(this);
  type_box_->setObjectName("fileTypeBox");
  AddLabelled(second, "ファイルの種類", type_box_, QKeySequence("Alt+T"), this);
  connect(type_box_, &QComboBox::activated, this, [this](int index) {
    // The item's data holds the mask, while its text is the description. The mask must be stored
    // before the refresh that follows.
    mask_ = type_box_->itemData(index).toString().toStdString();
    RefreshList();
  });
  layout->addLayout(second);
}

void TPindorForm::BuildPanes(QVBoxLayout* layout) {
  // Widgets created with the splitter as parent join it in order of creation: the tree becomes
  // pane 0 and the stacked views pane 1. The stretch factor and the saved width below rely on
  // those numbers.
  splitter_ = new QSplitter(Qt::Horizontal, this);
  folder_model_ = new QFileSystemModel(this);
  folder_model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  folder_model_->setRootPath("/");
  folder_tree_ = new QTreeView(splitter_);
  folder_tree_->setObjectName("folderTree");
  folder_tree_->setAccessibleName(QString::fromUtf8("フォルダ"));
  folder_tree_->setModel(folder_model_);
  // The file system model also offers size, type and date; the tree needs only the name in column
  // 0.
  for (int column = 1; column < folder_model_->columnCount(); ++column) {
    folder_tree_->hideColumn(column);
  }
  folder_tree_->setHeaderHidden(true);
  connect(folder_tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) {
            // While navigating_ is set, a change of the tree's current folder does not start
            // another navigation.
            if (index.isValid() && !navigating_)
              NavigateTo(folder_model_->filePath(index).toStdString());
          });

  file_model_ = new QStandardItemModel(this);
  views_ = new QStackedWidget(splitter_);
  list_view_ = new QListView(views_);
  list_view_->setObjectName("fileList");
  detail_view_ = new QTreeView(views_);
  detail_view_->setObjectName("fileDetails");
  detail_view_->setRootIsDecorated(false);
  detail_view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  detail_view_->header()->setStretchLastSection(false);
  list_view_->setModel(file_model_);
  detail_view_->setModel(file_model_);
  // Has to follow both setModel calls: setModel gives a view a new selection model, and a shared
  // one must belong to the same item model.
  list_view_->setSelectionModel(detail_view_->selectionModel());
  // The casts give both pointers the common base type that the initializer list needs.
  for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(list_view_),
                                  static_cast<QAbstractItemView*>(detail_view_)}) {
    view->setAccessibleName(QString::fromUtf8("ファイル一覧"));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(view, &QAbstractItemView::activated, this, &TPindorForm::ExecuteEntry);
    // Having the stack as parent does not make a view a page; addWidget does. The list becomes
    // page 0 and the details page 1.
    views_->addWidget(view);
  }
  // One connection serves both views, since they share this selection model.
  connect(detail_view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TPindorForm::ApplySelectionRule);
  // Extra width goes to the file pane when the dialog grows.
  splitter_->setStretchFactor(1, 1);
  // The tree gets its remembered width and the files the rest of the designed 828 pixels.
  splitter_->setSizes({tree_width_, kDesignedWidth - tree_width_});
  // Keeps tree_width_ in step with the handle as it is dragged.
  connect(splitter_, &QSplitter::splitterMoved, this,
          [this] { tree_width_ = splitter_->sizes().value(0); });
  layout->addWidget(splitter_, 1);
}

void TPindorForm::BuildButtons(QVBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  ok_button_ = MakeButton("OK", "okButton", this);
  // Makes Enter press OK, even though MakeButton has turned auto-default off.
  ok_button_->setDefault(true);
  cancel_button_ = MakeButton("キャンセル", "cancelButton", this);
  help_button_ = MakeButton("ヘルプ", "helpButton", this);
  // OK runs the form's own handler instead of accepting directly, whereas cancel rejects at once.
  connect(ok_button_, &QPushButton::clicked, this, &TPindorForm::Ok);
  connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(ok_button_);
  row->addWidget(cancel_button_);
  row->addWidget(help_button_);
  layout->addLayout(row);
}

void TPindorForm::SetUpTabOrder() {
  QList<QWidget*> order{location_box_, up_button_};
  for (QAbstractButton* button : view_buttons_) order.push_back(button);
  order << create_button_ << trash_button_ << select_all_button_ << file_name_edit_ << type_box_
        << folder_tree_ << list_view_ << detail_view_ << ok_button_ << cancel_button_
        << help_button_;
  // setTabOrder links one pair at a time, so the chain is built from neighbours in the list. Both
  // file views can be in it, because Tab passes over the one on the hidden page.
  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace pindor
