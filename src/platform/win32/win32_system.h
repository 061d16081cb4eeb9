// The window-system port on Win32.
#pragma once

#include "platform/system_port.h"

namespace kestrova {

// Gives the program its window, OpenGL, registry and password calls through SystemPort, with no
// data members, so an object carries nothing from one call to the next. Order is still the
// caller's task: a device context needs its pixel format set before wglCreateContext, and a
// context must be made current before drawing. Keys that are opened are closed by the caller.
class Win32System : public SystemPort {
 public:
  int ChoosePixelFormat(Dc dc, const PixelFormatDescriptor& pfd) override;
  bool SetPixelFormat(Dc dc, int format, const PixelFormatDescriptor& pfd) override;
  int GetPixelFormat(Dc dc) override;
  int DescribePixelFormat(Dc dc, int format, unsigned size, PixelFormatDescriptor* pfd) override;
  GdiObject CreatePalette(const LogPalette& palette) override;
  GdiObject SelectPalette(Dc dc, GdiObject palette, bool background) override;
  unsigned RealizePalette(Dc dc) override;
  GlContext wglCreateContext(Dc dc) override;
  bool wglMakeCurrent(Dc dc, GlContext context) override;
  bool SwapBuffers(Dc dc) override;
  Hwnd FindWindowA(const std::string& title) override;
  bool SetWindowPos(Hwnd hwnd, Hwnd insert_after, int x, int y, int cx, int cy, unsigned flags) override;
  Hwnd GetActiveWindow() override;
  int ShowCursor(bool show) override;
  bool GetCursorPos(Point* point) override;
  bool SetCursorPos(int x, int y) override;
  Hwnd SetParent(Hwnd child, Hwnd parent) override;
  bool GetClientRect(Hwnd hwnd, Rect* rect) override;
  bool IsWindow(Hwnd hwnd) override;
  // Returns the replaced procedure; keep it, as both UnhookWindowProc and CallWindowProcA need it.
  std::intptr_t HookWindowProc(Hwnd hwnd, WindowProc proc) override;
  std::intptr_t UnhookWindowProc(Hwnd hwnd, std::intptr_t old_proc) override;
  std::intptr_t CallWindowProcA(std::intptr_t proc, Hwnd hwnd, std::uint32_t msg, std::uintptr_t wparam,
                               std::intptr_t lparam) override;
  long RegOpenKeyExA(RegistryKey root, const std::string& path, std::uint32_t options, std::uint32_t access,
                    RegistryKey* opened) override;
  long RegQueryValueExA(RegistryKey key, const std::string& name, std::uint32_t* type, unsigned char* data,
                       std::uint32_t* size) override;
  long RegCloseKey(RegistryKey key) override;
  // Returns the text's length without the terminator, or a value of at least size when the buffer
  // is too small.
  unsigned GetSystemDirectoryA(char* buffer, unsigned size) override;
  bool PwdChangePasswordA(const std::string& provider, Hwnd owner) override;
  bool VerifyScreenSavePwd(Hwnd owner, std::int32_t* result) override;
};

}  // namespace kestrova
