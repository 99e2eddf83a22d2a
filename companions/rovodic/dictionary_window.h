// The tool's window "RovoDic 分かち書き辞書": a search field, the word
// division of its text, the dictionary entries whose reading it is, and the
// external file search. It is on the window bus under its title and answers
// the editor's requests; everything is reachable by Tab, Enter runs, Escape
// closes.
#pragma once

#include <QWidget>

#include <future>
#include <memory>
#include <string>

#include "companions/rovodic/core/external_search.h"
#include "companions/rovodic/core/request_text.h"
#include "companions/rovodic/core/word_dictionary.h"
#include "companions/rovodic/core/word_division.h"
#include "platform/window_bus/qt/qt_bus_receiver.h"
#include "platform/window_bus/window_bus.h"

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace rovodic {

class SearchPanel;

class DictionaryWindow : public QWidget {
 public:
  DictionaryWindow();
  ~DictionaryWindow() override;

  // A request from the command line or the bus.
  void Handle(uint32_t request, const std::string& text);
  void LookUp();
  void SearchFiles();

  QLineEdit* search_field() const { return search_; }
  QTreeWidget* entry_list() const { return entries_; }
  SearchPanel* search_panel() const { return panel_; }
  QLabel* status_line() const { return status_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Receive(const platform::WindowMessage& message);
  void TakeRequestFile(uint32_t request);
  void Say(const QString& text);
  std::string OpenHit(const FileHit& hit);
  void LogShown(const std::string& line);

  platform::WindowBus bus_;
  std::unique_ptr<platform::BusWindow> bus_window_;
  std::unique_ptr<platform::QtBusReceiver> receiver_;
  // The lists take a while to read: they are read, once for the process,
  // while the window opens.
  struct LoadedDictionary {
    WordDictionary dictionary;
    std::string problem;
  };
  static std::shared_future<const LoadedDictionary*> StartLoading();
  std::shared_future<const LoadedDictionary*> loading_;
  const LoadedDictionary* loaded_ = nullptr;
  WordDivider divider_;
  std::string dictionary_problem_;

  QLineEdit* search_;
  QLineEdit* division_;
  QTreeWidget* entries_;
  SearchPanel* panel_;
  QLabel* status_;
};

}  // namespace rovodic
