// The bounds of the field of view, in whole degrees, that the keys, the wheel
// and the tour keep it within.
#pragma once

#include <cstdint>

namespace kestrova {

inline constexpr std::int32_t kNarrowestView = 60;
inline constexpr std::int32_t kWidestView = 120;

}  // namespace kestrova
