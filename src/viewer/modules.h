// Module-level procedures and variables of the viewer. Module names are
// written in ASCII: FareOgren is FareÖğren and FareGosterGizle is
// FareGösterGizle (as FrmOnizleme is the form FrmÖnizleme).
#pragma once

#include <cstdint>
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

// The wheel hook on Picture1 (wheel.cpp).
namespace GLinicializace {
// The procedure Picture1's window had before the wheel hook.
extern std::intptr_t WheelOldProc;
void HookWheel(Form1& form, Hwnd hwnd);
void UnhookWheel(Hwnd hwnd);
std::intptr_t WheelWindowProc(Hwnd hwnd, std::uint32_t msg, std::uintptr_t wparam, std::intptr_t lparam);
}  // namespace GLinicializace

// The cursor as mouse look reads it, and moving it.
namespace Fare {
extern Point MousePoint;
void ReadMousePos(SystemPort& system);
void SetMousePos(SystemPort& system, std::int32_t x, std::int32_t y);
}  // namespace Fare

// Reading the cursor into a point of its own.
namespace FareOgren {
std::int32_t MouseX(SystemPort& system);
std::int32_t MouseY(SystemPort& system);
}  // namespace FareOgren

// Hiding and showing the cursor by the system's count.
namespace FareGosterGizle {
void HideMouse(SystemPort& system);
void ShowMouse(SystemPort& system);
}  // namespace FareGosterGizle

// Shared state of a run.
namespace GLdeklarace {
// The program's active window as seen on the first tick that recorded one.
extern Hwnd FirstActiveWindow;
}  // namespace GLdeklarace

}  // namespace kestrova
