// The window-system calls the program makes outside its own forms: pixel
// format and rendering context, window queries and procedures, the cursor and
// the screen-saver password service. Handles are plain integers here.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace kestrova {

// Byte for byte the 40-byte descriptor that ChoosePixelFormat takes.
struct PixelFormatDescriptor {
  std::uint16_t nSize = 0;
  std::uint16_t nVersion = 0;
  std::uint32_t dwFlags = 0;
  std::uint8_t iPixelType = 0;
  std::uint8_t cColorBits = 0;
  std::uint8_t cRedBits = 0, cRedShift = 0, cGreenBits = 0, cGreenShift = 0, cBlueBits = 0,
               cBlueShift = 0, cAlphaBits = 0, cAlphaShift = 0;
  std::uint8_t cAccumBits = 0, cAccumRedBits = 0, cAccumGreenBits = 0, cAccumBlueBits = 0,
               cAccumAlphaBits = 0;
  std::uint8_t cDepthBits = 0, cStencilBits = 0, cAuxBuffers = 0, iLayerType = 0, bReserved = 0;
  std::uint32_t dwLayerMask = 0, dwVisibleMask = 0, dwDamageMask = 0;
};
static_assert(sizeof(PixelFormatDescriptor) == 40);

struct PaletteEntry {
  std::uint8_t peRed, peGreen, peBlue, peFlags;
};

// A logical palette with room for exactly 256 entries.
struct LogPalette {
  std::uint16_t palVersion = 0;
  std::uint16_t palNumEntries = 0;
  PaletteEntry palPalEntry[256] = {};
};

// A replaced window procedure: same arguments and result as a Win32 one.
using WindowProc = std::intptr_t (*)(Hwnd hwnd, std::uint32_t msg, std::uintptr_t wparam,
                                     std::intptr_t lparam);

class SystemPort {
 public:
  virtual ~SystemPort() = default;

  virtual int ChoosePixelFormat(Dc dc, const PixelFormatDescriptor& pfd) = 0;
  virtual bool SetPixelFormat(Dc dc, int format, const PixelFormatDescriptor& pfd) = 0;
  virtual int GetPixelFormat(Dc dc) = 0;
  virtual int DescribePixelFormat(Dc dc, int format, unsigned size, PixelFormatDescriptor* pfd) = 0;
  virtual GdiObject CreatePalette(const LogPalette& palette) = 0;
  virtual GdiObject SelectPalette(Dc dc, GdiObject palette, bool background) = 0;
  virtual unsigned RealizePalette(Dc dc) = 0;
  virtual GlContext wglCreateContext(Dc dc) = 0;
  virtual bool wglMakeCurrent(Dc dc, GlContext context) = 0;
  virtual bool SwapBuffers(Dc dc) = 0;

  // FindWindowA with no class: the title goes to the system in its ANSI code page.
  virtual Hwnd FindWindowA(const std::string& title) = 0;
  virtual bool SetWindowPos(Hwnd hwnd, Hwnd insert_after, int x, int y, int cx, int cy,
                            unsigned flags) = 0;
  virtual Hwnd GetActiveWindow() = 0;
  virtual int ShowCursor(bool show) = 0;
  virtual bool GetCursorPos(Point* point) = 0;
  virtual bool SetCursorPos(int x, int y) = 0;
  virtual Hwnd SetParent(Hwnd child, Hwnd parent) = 0;
  virtual bool GetClientRect(Hwnd hwnd, Rect* rect) = 0;
  virtual bool IsWindow(Hwnd hwnd) = 0;

  // Window-procedure replacement (SetWindowLongPtrA with GWLP_WNDPROC): puts
  // proc on the window and returns the procedure that was there.
  virtual std::intptr_t HookWindowProc(Hwnd hwnd, WindowProc proc) = 0;
  // Undoes exactly what HookWindowProc did: the kept procedure goes back on
  // the window and the hook's own state on it is removed. Returns the
  // procedure replaced.
  virtual std::intptr_t UnhookWindowProc(Hwnd hwnd, std::intptr_t old_proc) = 0;
  virtual std::intptr_t CallWindowProcA(std::intptr_t proc, Hwnd hwnd, std::uint32_t msg, std::uintptr_t wparam,
                                       std::intptr_t lparam) = 0;

  // The registry, as RegOpenKeyExA, RegQueryValueExA and RegCloseKey take it.
  virtual long RegOpenKeyExA(RegistryKey root, const std::string& path, std::uint32_t options,
                            std::uint32_t access, RegistryKey* opened) = 0;
  virtual long RegQueryValueExA(RegistryKey key, const std::string& name, std::uint32_t* type,
                               unsigned char* data, std::uint32_t* size) = 0;
  virtual long RegCloseKey(RegistryKey key) = 0;

  // The system directory as GetSystemDirectoryA writes it into buffer.
  virtual unsigned GetSystemDirectoryA(char* buffer, unsigned size) = 0;

  // The screen-saver password change of the Windows 9x family; false when the
  // system has no such service (Windows NT, Wine).
  virtual bool PwdChangePasswordA(const std::string& provider, Hwnd owner) = 0;
  // VerifyScreenSavePwd of "password.cpl"; false when there is no such
  // library or routine (the NT family, Wine), with result untouched.
  virtual bool VerifyScreenSavePwd(Hwnd owner, std::int32_t* result) = 0;
};

}  // namespace kestrova
