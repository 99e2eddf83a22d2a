// The dictionary tool's messages to the editor: "raise" brings the window to
// the front, and "hit waiting" opens the book of a search hit at its page
// and line (asking about unsaved changes first).
#pragma once

namespace rovo {
class FileCommands;
}  // namespace rovo

namespace rovo::ui {

class EditorFrame;

class SearchHitOpener {
 public:
  // The frame and the file commands must outlive this object.
  SearchHitOpener(EditorFrame& frame, FileCommands& files);
  ~SearchHitOpener();

  void OpenSearchHit();

 private:
  EditorFrame& frame_;
  FileCommands& files_;
};

}  // namespace rovo::ui
