// The eight C functions. One list per process, owned by one editor window.
#include <QApplication>

#include <cstring>
#include <memory>

#include "hintora.h"
#include "hintora/core/hintora_session.h"
#include "hintora/phrase_popup.h"
#include "platform/window_bus/window_bus.h"

namespace {

// The popup refers to the session, and the session's requests go out over the bus, so they are
// created from the bus up and destroyed from the popup down.
struct Instance {
  std::unique_ptr<QApplication> own_application;  // only when the host has none
  std::unique_ptr<platform::WindowBus> bus;
  platform::WindowId owner = 0;
  std::unique_ptr<hintora::HintoraSession> session;
  std::unique_ptr<hintora::PhrasePopup> popup;
};

Instance& TheInstance() {
  static Instance instance;
  return instance;
}

// Doubles as the test for being initialised: the popup is created last and destroyed first, so
// while it exists the session does too.
hintora::PhrasePopup* Popup() {
  return TheInstance().popup.get();
}

std::string Text(const char* text) {
  return text ? std::string(text) : std::string();
}

// The editor answers on its own event loop, so a full queue must not wait
// here: that would hold up the very loop that empties it.
void AskOwner(uint32_t message) {
  Instance& instance = TheInstance();
  // The result is ignored: a request that cannot be queued is dropped, and the list works without
  // the answer.
  if (instance.bus && instance.owner != 0) instance.bus->TryPostMessage(instance.owner, message);
}

}  // namespace

extern "C" {

int32_t HintoraInitialize(const char* word_file, uint32_t owner) {
  Instance& instance = TheInstance();
  if (instance.popup) HintoraTerminate();
  if (QCoreApplication::instance() == nullptr) {
    // Static because QApplication keeps using argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "hintora";
    static char* argv[] = {name, nullptr};
    instance.own_application = std::make_unique<QApplication>(argc, argv);
  }
  // A host with a plain QCoreApplication cannot show widgets, so nothing is created.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return 0;
  instance.bus = std::make_unique<platform::WindowBus>();
  instance.owner = owner;
  instance.session = std::make_unique<hintora::HintoraSession>(Text(word_file), AskOwner);
  instance.popup = std::make_unique<hintora::PhrasePopup>(*instance.session);
  return 1;
}

void HintoraTerminate(void) {
  Instance& instance = TheInstance();
  // The popup's destructor may still remove its event filter from the application, so the
  // application goes last.
  instance.popup.reset();
  instance.session.reset();
  instance.bus.reset();
  instance.owner = 0;
  instance.own_application.reset();
}

void HintoraShowList(int32_t x, int32_t y, const char* prefix) {
  if (!Popup()) return;
  TheInstance().session->Show(Text(prefix));
  Popup()->ShowAt(x, y);
}

int32_t HintoraIsShowing(void) {
  return Popup() && TheInstance().session->showing() ? 1 : 0;
}

void HintoraHideList(void) {
  if (Popup()) Popup()->HideList();
}

void HintoraFilterList(const char* prefix) {
  if (!Popup()) return;
  // The session must have the new rows before the popup draws them.
  TheInstance().session->Filter(Text(prefix));
  Popup()->Refresh();
}

void HintoraChosenPhrase(char* buffer) {
  if (!buffer) return;
  // Set before the checks, so the caller gets an empty string even when the library is not
  // initialised.
  buffer[0] = '\0';
  if (!Popup() || !TheInstance().session->showing()) return;
  const std::string phrase = TheInstance().session->Completion();
  const size_t length = std::min(phrase.size(), static_cast<size_t>(HINTORA_PHRASE_BUFFER - 1));
  std::memcpy(buffer, phrase.data(), length);
  buffer[length] = '\0';
}

void HintoraAnswer(const char* text) {
  if (!Popup() || !text) return;
  // strnlen reads at most 255 bytes, so a longer text is cut. The phrase is kept even while the
  // list is hidden.
  TheInstance().session->Answer(std::string(text, strnlen(text, HINTORA_PHRASE_BUFFER - 1)));
  if (TheInstance().session->showing()) Popup()->Refresh();
}

}  // extern "C"
