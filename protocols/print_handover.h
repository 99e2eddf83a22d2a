// The editor handing a book to the braille printing program (rorerev). The
// editor saves the book as a print copy named kCopyPrefix, the time as
// YYYYMMDDhhmmss and kCopyExtension in the print-copy folder of the user's
// cache, and starts kPrintProgram with three arguments: kEditorArgument, the
// copy's path and its lines per page. The printing program deletes a copy it
// was handed from that folder once it is done; nothing travels back.
#pragma once

namespace protocols::print_handover {

inline constexpr const char* kPrintProgram = "rorerev";
inline constexpr const char* kEditorArgument = "ROVO";
inline constexpr const char* kCopyPrefix = "_TmpVka";
inline constexpr const char* kCopyExtension = ".vka";

}  // namespace protocols::print_handover
