// The talker (rovotalker) and the editor. The editor starts kTalkerProgram
// when speech goes to the talker and none runs, finds its window by the title
// kTalkerTitle and posts it the texts to speak; the talker answers the editor
// window (class protocols::editor_window::kFrameClass) of the process that
// posted the text. The last editor to close asks the talker to close.
//
//  message  direction         wParam                       lParam
//  0x414    editor → talker   0 a text of one character;   the character's Shift-JIS
//                             1 first, 2 middle, 3 last     bytes: first × 256 + second
//                             character of a longer text    (a one-byte character: itself)
//  0x415    talker → editor   0: the text has been spoken  0
//  0x416    editor → talker   0: stop speaking at once     0
//  0x417    editor → talker   the speed 1..9 (5 the usual) 0
//
// 0x417 is ours: it sets the speed of every later text and stays until the
// next 0x417; the talker starts at the speed given by its "--speed" option.
// The talker answers 0x415 to the editor window of the process that posted
// the text's last character; a text stopped by 0x416 or cut off by a newer
// text gets no answer.
//
// 0x415 with wParam kNotSpoken is ours too: the talker could not make the
// text heard, and lParam says why (kNoVoice, kNoSoundDevice, kSynthesisFailed).
// The editor stops a reading then and tells the user.
#pragma once

#include <cstdint>

namespace protocols::talker {

inline constexpr uint32_t kTextMessage = 0x414;
inline constexpr uint32_t kSpokenMessage = 0x415;
inline constexpr uint32_t kStopMessage = 0x416;
inline constexpr uint32_t kSpeedMessage = 0x417;

inline constexpr uint64_t kWholeText = 0;
inline constexpr uint64_t kFirstCharacter = 1;
inline constexpr uint64_t kMiddleCharacter = 2;
inline constexpr uint64_t kLastCharacter = 3;

// wParam of kSpokenMessage, and lParam with kNotSpoken.
inline constexpr uint64_t kSpoken = 0;
inline constexpr uint64_t kNotSpoken = 1;
inline constexpr int64_t kNoVoice = 1;
inline constexpr int64_t kNoSoundDevice = 2;
inline constexpr int64_t kSynthesisFailed = 3;

inline constexpr int kSlowestSpeed = 1;
inline constexpr int kUsualSpeed = 5;
inline constexpr int kFastestSpeed = 9;

inline constexpr const char* kTalkerTitle = "無題 - RovoTalker";  // UTF-8; Shift-JIS on the bus
inline constexpr const char* kTalkerClass = "RovoTalker";
inline constexpr const char* kTalkerProgram = "rovotalker";

}  // namespace protocols::talker
