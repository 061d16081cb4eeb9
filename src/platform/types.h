// The plain types that the program and its ports share: handles as integers,
// points and rectangles in pixels, and the failure a port throws.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace kestrova {

using Hwnd = std::int32_t;  // window handles are 32-bit significant on every Windows
using Dc = std::uintptr_t;  // device context
using GlContext = std::uintptr_t;
using GdiObject = std::uintptr_t;
using RegistryKey = std::uint32_t;  // predefined roots are 0x80000000..0x80000006

struct Point {
  std::int32_t x = 0, y = 0;
};

struct Rect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// A call the platform could not carry out where the program has a handler for
// it (a routine that cannot be reached, a device context that cannot be read,
// a file step that fails).
struct PlatformFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace kestrova
