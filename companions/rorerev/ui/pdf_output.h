// A PDF of braille pages, each cell drawn as its dots at true size, for
// proof-reading on screen or printing on swell paper.
#pragma once

#include <functional>
#include <string>

#include "companions/rorerev/core/braille_book.h"

namespace rorerev {

// progress(done, total) after each page; returning false cancels (the file
// is then removed). False with a reason when the file cannot be written.
bool WritePdf(const BrailleBook& book, PageRange range, double dot_diameter_mm,
              const std::string& path, std::string& reason,
              const std::function<bool(size_t, size_t)>& progress = {});

}  // namespace rorerev
