// Window handles: plain integers in the program, HWNDs at the Win32 calls.
#pragma once

#include <windows.h>

#include "platform/types.h"

namespace kestrova {

// Why: a 32-bit window handle widens with its sign, as Windows itself does.
inline HWND to_hwnd(Hwnd hwnd) { return reinterpret_cast<HWND>(static_cast<LONG_PTR>(hwnd)); }
inline Hwnd from_hwnd(HWND hwnd) { return static_cast<Hwnd>(reinterpret_cast<LONG_PTR>(hwnd)); }

}  // namespace kestrova
