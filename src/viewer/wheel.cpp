// Wheel zoom through a replaced window procedure on Picture1.
#include "viewer/form1.h"
#include "viewer/modules.h"

namespace kestrova {

namespace {
// The run's viewer, for the replaced procedure, which the system calls
// without any context of ours.
Form1* wheel_form = nullptr;
}  // namespace

std::intptr_t GLinicializace::WheelOldProc = 0;

void Form1::HookWheel(Hwnd hwnd) {
  wheel_form = this;
  GLinicializace::WheelOldProc = ports_.system.HookWindowProc(hwnd, GLinicializace::WheelWindowProc);
}

void Form1::UnhookWheel(Hwnd hwnd) {
  // Without a kept procedure there is nothing to put back; a procedure of 0
  // would leave the window unable to take any message.
  if (GLinicializace::WheelOldProc == 0) return;
  ports_.system.UnhookWindowProc(hwnd, GLinicializace::WheelOldProc);
}

std::intptr_t GLinicializace::WheelWindowProc(Hwnd hwnd, std::uint32_t msg, std::uintptr_t wparam,
                                              std::intptr_t lparam) {
  if (wheel_form == nullptr) return 0;
  if (msg == win::kWmMouseWheel) {
    try {
      // Only the sign of the wheel distance counts: bit 31 of wParam.
      wheel_form->scroll_move(static_cast<std::int32_t>(static_cast<std::uint32_t>(wparam)));
    } catch (const PlatformFailure&) {
    }
  }
  try {
    return wheel_form->ports().system.CallWindowProcA(WheelOldProc, hwnd, msg, wparam, lparam);
  } catch (const PlatformFailure&) {
    return 0;
  }
}

void Form1::scroll_move(std::int32_t wParam) {
  if (wParam < 0) {
    FieldOfView = FieldOfView + 4;
    if (FieldOfView > 120) FieldOfView = 120;
  } else {
    FieldOfView = FieldOfView - 4;
    if (FieldOfView < 60) FieldOfView = 60;
  }
  FullRedraw();
}

}  // namespace kestrova
