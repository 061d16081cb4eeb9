// Module-level procedures and variables of the viewer.
#pragma once

#include <string>

#include "platform/system_port.h"

namespace kestrova {
class Form1;

// Pixel format, set-up failures and the palette.
namespace GLinicializace {
void SetupPixelFormat(Form1& form, Dc hdc);
[[noreturn]] void FatalError(Form1& form, const std::string& text);
void SetupPalette(Form1& form, Dc hdc);
}  // namespace GLinicializace

// Shared state of a run.
namespace GLdeklarace {
// The program's active window as seen on the first tick that recorded one.
extern Hwnd FirstActiveWindow;
}  // namespace GLdeklarace

}  // namespace kestrova
