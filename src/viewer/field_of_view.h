// The bounds of the field of view, in whole degrees, that the keys, the wheel
// and the tour keep it within.
#pragma once

#include <algorithm>
#include <cstdint>

namespace kestrova {

inline constexpr std::int32_t kNarrowestView = 60;
inline constexpr std::int32_t kWidestView = 120;

// A new field of view, held within the bounds.
inline constexpr std::int32_t clamp_field_of_view(std::int32_t degrees) {
  return std::clamp(degrees, kNarrowestView, kWidestView);
}

}  // namespace kestrova
