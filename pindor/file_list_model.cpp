/*
 * Turns listed entries into rows of a standard item model. Each refill drops the old rows and
 * builds new ones, whose first item also carries the full path and the folder flag under the
 * custom roles, so that users of the model need not parse the displayed text.
 */
#include "pindor/file_list_model.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QStyle>

namespace pindor {
namespace {

// Rounds up to whole kilobytes: 1 byte gives 1 KB, 1025 bytes give 2 KB, and only an empty file
// shows 0 KB.
QString SizeText(std::uintmax_t bytes) {
  return QLocale::c().toString(static_cast<qulonglong>((bytes + 1023) / 1024)) + " KB";
}

QString TypeText(const ListedEntry& entry) {
  if (entry.is_folder) return QString::fromUtf8("ファイル フォルダー");
  QString suffix = QFileInfo(QString::fromStdString(entry.name)).suffix().toUpper();
  return suffix.isEmpty() ? QString::fromUtf8("ファイル") : suffix + QString::fromUtf8(" ファイル");
}

QList<QStandardItem*> RowOf(const std::string& folder, const ListedEntry& entry) {
  QStyle* style = QApplication::style();
  auto* name = new QStandardItem(
      style->standardIcon(entry.is_folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon),
      QString::fromStdString(entry.name));
  // The root already ends in a slash, so it is not joined with another: etc gives /etc, not //etc.
  name->setData(
      QString::fromStdString(folder == "/" ? "/" + entry.name : folder + "/" + entry.name),
      kPathRole);
  name->setData(entry.is_folder, kIsFolderRole);
  QString date = QDateTime::fromSecsSinceEpoch(entry.modified).toString("yyyy/MM/dd hh:mm");
  // The order must match the header labels set in FillFileList.
  QList<QStandardItem*> row{name, new QStandardItem(entry.is_folder ? "" : SizeText(entry.size)),
                            new QStandardItem(TypeText(entry)), new QStandardItem(date),
                            new QStandardItem(entry.read_only ? "R" : "")};
  for (QStandardItem* item : row) item->setEditable(false);
  return row;
}

}  // namespace

void FillFileList(QStandardItemModel& model, const std::string& folder,
                  const std::vector<ListedEntry>& entries) {
  // Rows only: the columns and their widths stay.
  model.setRowCount(0);
  if (model.columnCount() == 0) {
    model.setHorizontalHeaderLabels({QString::fromUtf8("名前"), QString::fromUtf8("サイズ"),
                                     QString::fromUtf8("種類"), QString::fromUtf8("更新日時"),
                                     QString::fromUtf8("属性")});
  }
  // The model takes ownership of the row's items.
  for (const ListedEntry& entry : entries) model.appendRow(RowOf(folder, entry));
}

}  // namespace pindor
