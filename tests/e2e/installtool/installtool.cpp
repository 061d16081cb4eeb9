// Runs the viewer's install operation as a program of its own: it copies
// this program's .exe into the system directory as a .scr.
#include <windows.h>

#include <cstdio>

#include "app/win32_program.h"

int main() {
  using namespace kestrova;
  Win32Program program;
  Form1 form(program.ports());
  try {
    form.ekran_koruyucu_yap();
  } catch (const PlatformFailure& failure) {
    std::printf("failed=%s\n", failure.what());
    return 1;
  }
  std::printf("installed=1\n");
  return 0;
}
