// The backend's process and screen: the command line, the program's path and
// name, the screen's metrics, message boxes, the end of the program and its
// place in the taskbar.
#include "toolkit/win32/win32_window.h"

#include <windows.h>

#include "platform/win32/text.h"
#include "platform/windows_values.h"

namespace kestrova::toolkit {

// The styles the program passes to ShowMessageBox.
static_assert(win::kMbOk == MB_OK && win::kMbIconHand == MB_ICONHAND);

void Win32Backend::SetTaskVisible(bool visible) {
  // Why: Windows leaves tool windows out of the taskbar and the Alt+Tab list.
  for (const auto& window : windows_) {
    if (window->request.kind != WindowKind::kForm || window->hwnd == nullptr) continue;
    LONG_PTR ex = GetWindowLongPtrW(window->hwnd, GWL_EXSTYLE);
    if (visible && window->request.in_taskbar) {
      ex = (ex & ~WS_EX_TOOLWINDOW) | WS_EX_APPWINDOW;
    } else if (!visible) {
      ex = (ex & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW;
    }
    SetWindowLongPtrW(window->hwnd, GWL_EXSTYLE, ex);
  }
}

ScreenMetrics Win32Backend::Screen() {
  ScreenMetrics m;
  m.width = GetSystemMetrics(SM_CXSCREEN);
  m.height = GetSystemMetrics(SM_CYSCREEN);
  HDC dc = GetDC(nullptr);
  const int dpi_x = GetDeviceCaps(dc, LOGPIXELSX), dpi_y = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  if (dpi_x > 0) m.twips_per_pixel_x = 1440.0 / dpi_x;
  if (dpi_y > 0) m.twips_per_pixel_y = 1440.0 / dpi_y;
  return m;
}

std::string Win32Backend::CommandLine() {
  // The text after the program's own path and the blanks that follow it.
  const wchar_t* p = GetCommandLineW();
  if (*p == L'"') {
    ++p;
    while (*p && *p != L'"') ++p;
    if (*p == L'"') ++p;
  } else {
    while (*p && *p != L' ' && *p != L'\t') ++p;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  return narrow(p);
}

namespace {
std::wstring module_path() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}
}  // namespace

std::string Win32Backend::AppPath() {
  const std::wstring path = module_path();
  return narrow(path.substr(0, path.find_last_of(L"\\/")));
}

std::string Win32Backend::ExeName() {
  std::wstring name = module_path();
  name = name.substr(name.find_last_of(L"\\/") + 1);
  return narrow(name.substr(0, name.find_last_of(L'.')));
}

int Win32Backend::ShowMessageBox(const std::string& text, const std::string& title, unsigned style) {
  return MessageBoxW(nullptr, widen(text).c_str(), widen(title).c_str(), style);
}

void Win32Backend::EndProgram() { ExitProcess(0); }

void Win32Backend::Quit() { PostQuitMessage(0); }

}  // namespace kestrova::toolkit
