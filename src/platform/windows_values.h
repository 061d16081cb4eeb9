// Values that Windows defines and the program passes or compares: messages,
// window-position flags, message-box styles, registry roots and types, key
// codes. The Win32 adapters check each against <windows.h>.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace kestrova::win {

// Window messages.
constexpr std::uint32_t kWmPaint = 0x000F;
constexpr std::uint32_t kWmClose = 0x0010;
constexpr std::uint32_t kWmMouseWheel = 0x020A;

// SetWindowPos.
constexpr unsigned kSwpNoSize = 0x0001;
constexpr unsigned kSwpNoMove = 0x0002;
constexpr unsigned kSwpNoActivate = 0x0010;
constexpr unsigned kSwpShowWindow = 0x0040;
constexpr Hwnd kHwndTopmost = -1;

// Message boxes.
constexpr unsigned kMbOk = 0x0000;
constexpr unsigned kMbIconHand = 0x0010;

// Pixel format descriptor flags.
constexpr std::uint32_t kPfdDoubleBuffer = 0x0001;
constexpr std::uint32_t kPfdDrawToWindow = 0x0004;
constexpr std::uint32_t kPfdSupportOpenGl = 0x0020;
constexpr std::uint32_t kPfdNeedPalette = 0x0080;

// The registry.
constexpr RegistryKey kHkeyCurrentUser = 0x80000001;
constexpr RegistryKey kHkeyDynData = 0x80000006;  // the last predefined root
constexpr std::uint32_t kKeyRead = 0x20019;
constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegBinary = 3;
constexpr std::uint32_t kRegDword = 4;

// Fonts.
constexpr int kTurkishCharset = 162;

// Virtual-key codes.
enum Key : std::int16_t {
  kVkEscape = 0x1B,
  kVkPrior = 0x21,  // Page Up
  kVkNext = 0x22,   // Page Down
  kVkEnd = 0x23,
  kVkHome = 0x24,
  kVkLeft = 0x25,
  kVkUp = 0x26,
  kVkRight = 0x27,
  kVkDown = 0x28,
  kVkF1 = 0x70,
  kVkF2 = 0x71,
  kVkF3 = 0x72,
  kVkF4 = 0x73,
  kVkF8 = 0x77,
  kVkF9 = 0x78,
  kVkF10 = 0x79,
};

}  // namespace kestrova::win
