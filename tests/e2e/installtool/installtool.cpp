// Runs the viewer's install operation as a program of its own: it copies
// this program's .exe into the system directory as a .scr.
#include <windows.h>

#include <cstdio>

#include "platform/gl/real_gl.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_system.h"
#include "shell/ekran_koru_yordam.h"
#include "toolkit/win32/win32_backend.h"
#include "viewer/form1.h"

int main() {
  using namespace kestrova;
  toolkit::Win32Backend backend;
  Win32System system;
  RealGl gl;
  Win32Files files;
  toolkit::App app(backend, kApplicationTitle);
  Form1 form(ViewerPorts{app, gl, system, files});
  try {
    form.ekran_koruyucu_yap();
  } catch (const PlatformFailure& failure) {
    std::printf("failed=%s\n", failure.what());
    return 1;
  }
  std::printf("installed=1\n");
  return 0;
}
