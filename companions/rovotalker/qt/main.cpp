// rovotalker: reads the editors' texts aloud in Japanese.
//   --wav-folder DIR   write each text as DIR/speech-NNNN.wav instead of
//                      playing it (tests, machines without sound)
//   --speed N          speed 1..9 to start with (5 the usual)
// Without a WAV folder the talker speaks through a running speech-dispatcher
// server when there is one (the screen reader's), else by itself.
#include <QApplication>

#include <cstdio>
#include <memory>
#include <string>

#include "companions/rovotalker/core/talker_protocol.h"
#include "companions/rovotalker/qt/talker_window.h"
#include "companions/rovotalker/voice/espeak_voice.h"
#include "companions/rovotalker/voice/speechd_voice.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  std::string wav_folder;
  int speed = talker::kUsualSpeed;
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i + 1 < args.size(); ++i) {
    if (args[i] == "--wav-folder")
      wav_folder = args[++i].toStdString();
    else if (args[i] == "--speed")
      speed = args[++i].toInt();
  }

  talker::TalkerWindow window;
  if (!window.on_bus()) {
    std::fprintf(stderr, "rovotalker: cannot join the window bus\n");
    return 1;
  }
  const talker::Voice::Done done = [&window](uint64_t id, bool completed) {
    window.TextEnded(id, completed);
  };
  std::unique_ptr<talker::Voice> voice;
  if (wav_folder.empty()) voice = talker::SpeechdVoice::Connect(done, speed);
  if (!voice) {
    auto own = std::make_unique<talker::EspeakVoice>(done, wav_folder, speed);
    if (own->ok()) {
      voice = std::move(own);
    } else {
      std::fprintf(stderr, "rovotalker: espeak-ng with its Japanese voice is not available\n");
    }
  }
  window.SetVoice(voice.get());
  window.show();
  const int result = app.exec();
  window.SetVoice(nullptr);
  return result;
}
