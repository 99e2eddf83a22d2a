// At the start of an editor: the old content of a file whose rewrite in
// place was cut off (its writer killed, the disk full) is offered before
// anything else, since it may be the only whole version left.
#pragma once

#include <string>

#include "rovo/core/common/message_box.h"

namespace rovo {

// The question for one copy: the file it belongs to and where it is.
std::string LeftSafetyCopyQuestion(const std::string& target, const std::string& copy);

// Copies whose file holds the same bytes again are removed unasked; for the
// others the user is asked: Yes removes the copy, No keeps it for the next start.
void OfferLeftSafetyCopies(MessageHost& messages);

}  // namespace rovo
