// rovotalker: reads the editors' texts aloud in Japanese (options: --help).
// Without a WAV folder the talker speaks through a running speech-dispatcher
// server when there is one (the screen reader's), else by itself.
#include <QApplication>

#include <cstdio>
#include <memory>
#include <string>

#include "companions/rovotalker/core/command_line.h"
#include "companions/rovotalker/qt/talker_window.h"
#include "companions/rovotalker/voice/espeak_voice.h"
#include "companions/rovotalker/voice/speechd_voice.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_translations.h"
#include "platform/standard_descriptors.h"

int main(int argc, char* argv[]) {
  platform::OpenClosedStandardDescriptors();
  talker::StartOptions start;
  const platform::EarlyAnswer answer = talker::ReadCommandLine({argv + 1, argv + argc}, start);
  if (answer.exit_status) return platform::Give(answer);
  // Qt sees no argument: every option is ours, and listed in --help.
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  platform::LoadQtJapanese(app);
  platform::SetProgramIcon(app);

  talker::TalkerWindow window;
  if (!window.on_bus()) {
    std::fprintf(stderr, "rovotalker: cannot join the window bus\n");
    return 1;
  }
  const talker::Voice::Done done = [&window](uint64_t id, talker::TextEnd end) {
    window.TextEnded(id, end);
  };
  std::unique_ptr<talker::Voice> voice;
  if (start.wav_folder.empty()) voice = talker::SpeechdVoice::Connect(done, start.speed);
  if (!voice) {
    auto own = std::make_unique<talker::EspeakVoice>(done, start.wav_folder, start.speed);
    if (own->ok()) voice = std::move(own);
  }
  // Without a voice every text is answered as not heard, and the window says why.
  window.SetVoice(voice.get(), voice ? "" : "espeak-ng の日本語音声を読み込めません");
  window.show();
  const int result = app.exec();
  window.SetVoice(nullptr);
  return result;
}
