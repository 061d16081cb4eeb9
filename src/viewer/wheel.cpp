// Wheel zoom through a replaced window procedure on Picture1.
#include "core/steps.h"
#include "platform/window_hook.h"
#include "platform/windows_values.h"
#include "viewer/form1.h"
#include "viewer/field_of_view.h"
#include "viewer/modules.h"

namespace kestrova {

std::intptr_t GLinicializace::WheelOldProc = 0;

namespace {
constexpr std::int32_t kWheelStep = 4;  // degrees a wheel message, whatever its distance

// The run's viewer, for the replaced procedure, which the system calls
// without any context of ours.
WindowHook<Form1> wheel_hook{GLinicializace::WheelOldProc};
}  // namespace

void GLinicializace::HookWheel(Form1& form, Hwnd hwnd) {
  wheel_hook.Hook(form, form.ports().system, hwnd, WheelWindowProc);
}

// WheelOldProc keeps the procedure put back; nothing reads it after the un-hook.
void GLinicializace::UnhookWheel(Hwnd hwnd) { wheel_hook.Unhook(hwnd); }

std::intptr_t GLinicializace::WheelWindowProc(Hwnd hwnd, std::uint32_t msg, std::uintptr_t wparam,
                                              std::intptr_t lparam) {
  Form1* form = wheel_hook.owner();
  if (form == nullptr) return 0;
  if (msg == win::kWmMouseWheel) {
    // Only the sign of the wheel distance counts: bit 31 of wParam.
    run_step([&] { form->scroll_move(static_cast<std::int32_t>(static_cast<std::uint32_t>(wparam))); });
  }
  return run_step<std::intptr_t>(
      0, [&] { return wheel_hook.system()->CallWindowProcA(WheelOldProc, hwnd, msg, wparam, lparam); });
}

void Form1::scroll_move(std::int32_t wParam) {
  FieldOfView = clamp_field_of_view(wParam < 0 ? FieldOfView + kWheelStep : FieldOfView - kWheelStep);
  FullRedraw();
}

}  // namespace kestrova
