// The library loaded by name and driven through its eight C functions, with
// a window of its own on a private window bus standing for the editor.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "hintora.h"
#include "hintora/tests/temp_folder.h"
#include "platform/window_bus/window_bus.h"

namespace {

struct Library {
  void* handle = nullptr;
  HintoraInitializeFn initialize = nullptr;
  HintoraTerminateFn terminate = nullptr;
  HintoraShowListFn show = nullptr;
  HintoraIsShowingFn is_showing = nullptr;
  HintoraHideListFn hide = nullptr;
  HintoraFilterListFn filter = nullptr;
  HintoraChosenPhraseFn chosen = nullptr;
  HintoraAnswerFn answer = nullptr;

  template <typename Fn>
  void Find(Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(dlsym(handle, name));
    // A failed assertion leaves only this function, so SetUp goes on to look up the other names.
    ASSERT_NE(fn, nullptr) << name;
  }
};

class HintoraExports : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string runtime = folder_.File("runtime");
    ::mkdir(runtime.c_str(), 0700);
    // Set before any bus is created, so the test's bus and the library's see the same environment.
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("XDG_CACHE_HOME", folder_.File("cache").c_str(), 1);
    // The lines cover two ordinary phrases, one over the limit of 255 cells and one in small
    // letters, which are no cell codes and get left out. The temporary stream closes at the end of
    // the statement, so the file is complete before the library reads it.
    std::ofstream(word_file_, std::ios::binary) << "rovo-wrd 1\r\nKARE\r\nKASA\r\n"
                                                << std::string(300, 'A') << "\r\nbroken\r\n";
    lib_.handle = dlopen(HINTORA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib_.handle, nullptr) << dlerror();
    lib_.Find(lib_.initialize, "HintoraInitialize");
    lib_.Find(lib_.terminate, "HintoraTerminate");
    lib_.Find(lib_.show, "HintoraShowList");
    lib_.Find(lib_.is_showing, "HintoraIsShowing");
    lib_.Find(lib_.hide, "HintoraHideList");
    lib_.Find(lib_.filter, "HintoraFilterList");
    lib_.Find(lib_.chosen, "HintoraChosenPhrase");
    lib_.Find(lib_.answer, "HintoraAnswer");
    bus_ = std::make_unique<platform::WindowBus>();
    editor_ = bus_->Register("editor", "AfxFrameOrView42sd");
    ASSERT_NE(editor_, nullptr);
  }
  void TearDown() override {
    // The pointer is null when SetUp stopped before finding it. The library stays loaded, so this
    // call gives a next test in the same process a fresh start.
    if (lib_.terminate) lib_.terminate();
  }

  std::string Chosen() {
    char buffer[HINTORA_PHRASE_BUFFER + 8];
    // Filled with x so that a missing terminator shows: the zero must lie within the first 256
    // bytes, not in the 8 spare ones.
    std::memset(buffer, 'x', sizeof buffer);
    lib_.chosen(buffer);
    EXPECT_NE(std::memchr(buffer, '\0', HINTORA_PHRASE_BUFFER), nullptr);
    return buffer;
  }
  // The next request the library posted to the editor window.
  uint32_t Asked() {
    std::optional<platform::WindowMessage> m = editor_->Receive(2000);
    // 0 stands for no message within the wait.
    return m ? m->message : 0;
  }

  // The order matters: word_file_ is built from folder_, and editor_ is destroyed before the bus
  // it was registered on.
  hintora::testing::TempFolder folder_;
  std::string word_file_ = folder_.File("Rovo.wrd");
  Library lib_;
  std::unique_ptr<platform::WindowBus> bus_;
  std::unique_ptr<platform::BusWindow> editor_;
};

// Looks up two mangled C++ names, a WindowBus constructor and SjisToUtf8, as samples of what must
// stay hidden.
TEST_F(HintoraExports, OnlyTheEightFunctionsAreExported) {
  // Nothing of the platform code or of Qt's use inside leaks out.
  EXPECT_EQ(dlsym(lib_.handle, "_ZN8platform9WindowBusC1Ev"), nullptr);
  EXPECT_EQ(dlsym(lib_.handle,
                  "_ZN8platform10SjisToUtf8B5cxx11ESt17basic_string_viewIcSt11char_traitsIcEE"),
            nullptr);
}

TEST_F(HintoraExports, ListsMatchingPhrasesAndCopiesTheCompletion) {
  ASSERT_EQ(lib_.initialize(word_file_.c_str(), editor_->id()), 1);
  EXPECT_EQ(lib_.is_showing(), 0);
  EXPECT_EQ(Chosen(), "");  // nothing is chosen while hidden
  lib_.show(10, 20, "KA");
  EXPECT_EQ(lib_.is_showing(), 1);
  // KARE sorts before KASA and is chosen first; without the typed KA it leaves RE.
  EXPECT_EQ(Chosen(), "RE");
  lib_.filter("KAS");
  EXPECT_EQ(Chosen(), "A");
  lib_.filter("KASAX");
  EXPECT_EQ(Chosen(), "");
  // A phrase of 300 cells was cut to 255 when the file was read.
  lib_.filter("");
  // The empty prefix matches all three phrases, and the run of A sorts first.
  EXPECT_EQ(Chosen(), std::string(255, 'A'));
  lib_.hide();
  EXPECT_EQ(lib_.is_showing(), 0);
  EXPECT_EQ(Chosen(), "");
}

TEST_F(HintoraExports, AsksTheEditorAndTakesItsAnswersAsPhrases) {
  ASSERT_EQ(lib_.initialize(word_file_.c_str(), editor_->id()), 1);
  lib_.show(10, 20, "KA");
  EXPECT_EQ(Asked(), 0x43Cu);
  lib_.answer("KAZE");  // the copy string comes first
  // KAZE sorts after KARE but is chosen, because phrases handed over are listed before those of
  // the file.
  EXPECT_EQ(Chosen(), "ZE");
  lib_.show(10, 20, "KA");  // asked again for the same word
  EXPECT_EQ(Asked(), 0x43Du);
  // This text has 403 bytes, of which the first 255 are kept: KAB and 252 times B.
  lib_.answer(("KAB" + std::string(400, 'B')).c_str());
  lib_.filter("KAB");
  EXPECT_EQ(Chosen(), std::string(252, 'B'));  // 255 cells taken, 3 typed
}

TEST_F(HintoraExports, CallsBeforeInitialisingOrAfterTheEndDoNothing) {
  // No popup exists yet, so these calls return early, and KA is not kept as a phrase.
  lib_.show(0, 0, "KA");
  lib_.answer("KA");
  lib_.filter(nullptr);
  EXPECT_EQ(lib_.is_showing(), 0);
  EXPECT_EQ(Chosen(), "");
  ASSERT_EQ(lib_.initialize(word_file_.c_str(), editor_->id()), 1);
  // A null prefix counts as an empty one, so the list shows with all phrases.
  lib_.show(0, 0, nullptr);
  EXPECT_EQ(lib_.is_showing(), 1);
  lib_.terminate();
  EXPECT_EQ(lib_.is_showing(), 0);
  lib_.hide();
  lib_.chosen(nullptr);
}

}  // namespace
