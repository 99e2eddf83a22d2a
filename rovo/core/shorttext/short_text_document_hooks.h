// What the file commands of the editor window ask of its short texts when a
// document is opened, saved or put away.
#pragma once

#include <string>

namespace rovo {

class ShortTextDocumentHooks {
 public:
  virtual ~ShortTextDocumentHooks() = default;
  virtual std::string ShortTextFile() = 0;
  // The file that belongs to the document now shown: both titles, the store.
  virtual void LoadShortTextFile(const std::string& file) = 0;
  virtual void SaveShortTexts() = 0;
  virtual void DeleteShortTextWorkFile() = 0;
};

}  // namespace rovo
