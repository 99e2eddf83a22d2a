// The input-support library (libhintora, C interface hintora/include/hintora.h)
// and the editor window that loaded it. Each time the phrase list is shown the
// library posts kCopyStringMessage to that window, and kDeletedLineMessage
// when the list is asked for again for the same word; the editor answers with
// its copy string, or with the first line of the last group it takes out of
// its delete buffer, through HintoraAnswer. Both messages carry 0 in wParam
// and lParam. The word file, which the editor's phrase window writes and the
// library reads, is described in hintora/README.md; both sides reach it
// through hintora/include/hintora_word_file.h.
#pragma once

#include <cstdint>

namespace protocols::input_support {

// Library → editor.
inline constexpr uint32_t kCopyStringMessage = 0x43C;
inline constexpr uint32_t kDeletedLineMessage = 0x43D;

}  // namespace protocols::input_support
