/*
 * Turns print text into braille in the window's document, from a file or from the clipboard. Both
 * ways first make sure that the morpheme analyser is open, then hand the text, the document and
 * the message host to the transcription functions, and show the changed book only if these report
 * success. A file also gets a progress dialog and a list of its doubtful places.
 */
#include "rovo/ui/files/frame_transcription.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QProgressDialog>

#include "platform/mecab_morphemes.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/transcription/document_transcription.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/qt_message_host.h"

namespace rovo::ui {
namespace {

constexpr int kProgressSteps = 1000;
constexpr int kDoubtsShown = 20;

}  // namespace

FrameTranscription::FrameTranscription(EditorFrame& frame)
    : frame_(frame), messages_(std::make_unique<QtMessageHost>(&frame)) {
  frame.SetCommandHandler(screen::kMenuEditPasteTextAsBraille, [this] { PasteClipboard(); });
}

FrameTranscription::~FrameTranscription() = default;

// The analyser is kept in mecab_ only after it has opened, so a failure shows its error and the
// next call tries again from the start.
bool FrameTranscription::OpenMorphemes() {
  if (mecab_) return true;
  auto mecab = std::make_unique<platform::MecabMorphemes>();
  std::string error;
  if (!mecab->Open(platform::kIpadicFolder, error)) {
    messages_->ShowError(error);
    return false;
  }
  mecab_ = std::move(mecab);
  return true;
}

void FrameTranscription::ReportDoubts(const std::vector<transcription::Doubt>& doubts) {
  if (doubts.empty()) return;
  const DocumentLayout layout = frame_.document().Layout();
  // At most kDoubtsShown doubts are listed: of 25, the first 20 appear and an ellipsis follows,
  // while the summary is still given all 25.
  std::vector<transcription::Doubt> shown(
      doubts.begin(), doubts.begin() + std::min<size_t>(doubts.size(), kDoubtsShown));
  std::string text =
      transcription::DoubtSummary(doubts, layout) + "\n\n" +
      transcription::DoubtReport(shown, layout.lines_per_page, layout.page_line_processing);
  if (doubts.size() > shown.size()) text += "…\n";
  messages_->Show(
      {text, transcription::kTranscriptionCaption, MessageIcon::kInformation, MessageButtons::kOk});
  // The correction starts at the first of them.
  const transcription::BookPlace first = transcription::PlaceOfBodyLine(
      doubts.front().braille_line, layout.lines_per_page, layout.page_line_processing);
  frame_.screen().CentreOnLine(static_cast<int>(first.page), static_cast<int>(first.line));
}

void FrameTranscription::TranscribeFile(const std::string& path) {
  if (!OpenMorphemes()) return;
  QProgressDialog progress(QString::fromUtf8("テキストを点訳しています..."),
                           QString::fromUtf8("中止"), 0, kProgressSteps, &frame_);
  progress.setWindowTitle(QString::fromUtf8(transcription::kTranscriptionCaption));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(400);
  QElapsedTimer since_update;
  since_update.start();
  // Called back during the transcription; returning false asks it to stop.
  auto step = [&](size_t done, size_t total) {
    // Events only now and then: a paragraph takes far less than a frame.
    if (since_update.elapsed() >= 30) {
      // Multiplied before dividing, as whole numbers would otherwise give 0 until the end: 30 of
      // 120 gives 250 of the 1000 steps. A total of 0 shows 0 and avoids a division by zero.
      progress.setValue(static_cast<int>(total ? done * kProgressSteps / total : 0));
      // Without this the dialog would neither redraw nor notice a click on its cancel button, as
      // the work runs on the window's own thread.
      QCoreApplication::processEvents();
      since_update.restart();
    }
    return !progress.wasCanceled();
  };
  std::vector<transcription::Doubt> doubts;
  const bool done =
      transcription::TranscribeFileInto(path, frame_.document(), *mecab_, *messages_, step, doubts);
  // Comes before the result is looked at, so the dialog closes after a failure or a cancel too.
  progress.reset();
  if (!done) return;
  // Input begun before the transcription must not carry over into the new text.
  frame_.translator().ResetState();
  frame_.commands().ShowChangedBook();
  ReportDoubts(doubts);
}

void FrameTranscription::PasteClipboard() {
  const std::string text = QApplication::clipboard()->text().toStdString();
  // The text is tested first, so an empty clipboard does not open the analyser.
  if (text.empty() || !OpenMorphemes()) return;
  std::vector<transcription::Doubt> doubts;
  if (!transcription::PasteTextAsBraille(text, frame_.document(), *mecab_, *messages_, doubts)) {
    return;
  }
  // Unlike a transcribed file, a paste does not list its doubts.
  frame_.commands().ShowChangedBook();
}

}  // namespace rovo::ui
