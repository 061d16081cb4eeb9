// The window-system port on Win32.
#pragma once

#include "platform/system_port.h"

namespace kestrova {

class Win32System : public SystemPort {
 public:
  int ChoosePixelFormat(Dc dc, const PixelFormatDescriptor& pfd) override;
  bool SetPixelFormat(Dc dc, int format, const PixelFormatDescriptor& pfd) override;
  int GetPixelFormat(Dc dc) override;
  int DescribePixelFormat(Dc dc, int format, unsigned size, PixelFormatDescriptor* pfd) override;
  GdiObject CreatePalette(const LogPalette& palette) override;
  GdiObject SelectPalette(Dc dc, GdiObject palette, bool background) override;
  unsigned RealizePalette(Dc dc) override;
  GlContext CreateContext(Dc dc) override;
  bool MakeCurrent(Dc dc, GlContext context) override;
  bool SwapBuffers(Dc dc) override;
  Hwnd FindWindowByTitle(const std::string& title) override;
  bool SetWindowPos(Hwnd hwnd, Hwnd insert_after, int x, int y, int cx, int cy, unsigned flags) override;
  Hwnd GetActiveWindow() override;
  int ShowCursor(bool show) override;
  bool PwdChangePassword(const std::string& provider, Hwnd owner) override;
};

}  // namespace kestrova
