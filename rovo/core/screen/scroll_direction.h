// Which way continuous scrolling runs: towards the first line or the last.
#pragma once

namespace rovo {

enum class ScrollDirection { kTowardsStart, kTowardsEnd };

}  // namespace rovo
