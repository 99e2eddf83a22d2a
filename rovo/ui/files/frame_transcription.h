// Print to braille in the editor window: a text file transcribed into the
// window's new book (with progress and a cancel button), and the
// clipboard's text pasted as braille at the caret (edit menu). What the
// transcriber should look at again is listed after a file, and the caret
// goes to the first of it. MeCab is opened at the first use.
#pragma once

#include <QObject>

#include <memory>
#include <string>
#include <vector>

#include "rovo/core/transcription/braille_unit.h"

namespace platform {
class MecabMorphemes;
}

namespace rovo::ui {

class EditorFrame;
class QtMessageHost;

class FrameTranscription : public QObject {
 public:
  explicit FrameTranscription(EditorFrame& frame);
  ~FrameTranscription() override;

  void TranscribeFile(const std::string& path);
  void PasteClipboard();

 private:
  bool OpenMorphemes();
  void ReportDoubts(const std::vector<transcription::Doubt>& doubts);

  EditorFrame& frame_;
  std::unique_ptr<QtMessageHost> messages_;
  std::unique_ptr<platform::MecabMorphemes> mecab_;
};

}  // namespace rovo::ui
