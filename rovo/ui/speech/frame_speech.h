// Gives an editor window its speech: starts the chosen speech program when
// the window is created and whenever the speech settings change (greying
// the speech menu when there is none), serves the speech menu and its
// keyboard commands, reads the word a word jump reaches, runs continuous
// readings from the window's event loop (Escape or any other key stops, the
// period key pauses until the next key), stops a reading before the window
// closes and asks the talker to close with the last editor.
#pragma once

#include <QObject>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "platform/window_bus/window_bus.h"
#include "rovo/core/companions/speech/bus_speech_port.h"
#include "rovo/core/companions/speech/position_reports.h"
#include "rovo/core/companions/speech/speech_reader.h"

namespace rovo::ui {

class EditorFrame;

class FrameSpeech : public QObject {
 public:
  // The frame must outlive this object.
  explicit FrameSpeech(EditorFrame& frame);
  ~FrameSpeech() override;

  speech::SpeechReader& reader() { return *reader_; }
  speech::BusSpeechPort& port() { return *port_; }
  bool menu_enabled() const { return menu_enabled_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowSettings();
  bool StartSpeechProgram();
  void SetMenuEnabled(bool enabled);
  void ServeMenu();
  void AfterCommand(int number);
  void ReadWordAfter(void (*move)(BrailleDocument&));
  void StartReading(speech::ReadingMode mode);
  void SetSpeed(int speed);
  void SetCaretReading(int how);
  void UpdateChecks();
  void KeepTicking();
  void ShowReadingEnd();
  void SayFailure(speech::SpeechFailure failure, bool first);
  void ReportAfter(int command);
  void SayReport(speech::ReportKind kind, speech::CommandSnapshot before);

  EditorFrame& frame_;
  platform::WindowBus bus_;
  std::unique_ptr<speech::BusSpeechPort> port_;
  std::unique_ptr<speech::SpeechReader> reader_;
  QTimer ticker_;
  bool menu_enabled_ = false;
  std::vector<int> served_;  // the menu items served while speech is on
  bool followed_ = false;
  int device_ = 0;
  std::string command_;
};

}  // namespace rovo::ui
