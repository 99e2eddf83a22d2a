// Puts a folder's listed entries into the model that the file list's views
// share: name, size, type, date modified and attributes.
#pragma once

#include <QStandardItemModel>
#include <string>
#include <vector>

#include "pindor/listing.h"

namespace pindor {

inline constexpr int kPathRole = Qt::UserRole + 1;
inline constexpr int kIsFolderRole = Qt::UserRole + 2;

void FillFileList(QStandardItemModel& model, const std::string& folder,
                  const std::vector<ListedEntry>& entries);

}  // namespace pindor
