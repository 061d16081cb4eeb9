// The Win32 ports of a program and its toolkit application, wired together:
// what the screen saver and its Windows-side test and benchmark programs share.
#pragma once

#include "platform/gl/real_gl.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_system.h"
#include "shell/ekran_koru_yordam.h"
#include "toolkit/win32/win32_backend.h"
#include "viewer/form1.h"

namespace kestrova {

struct Win32Program {
  toolkit::Win32Backend backend;
  Win32System system;
  RealGl gl;
  Win32Files files;
  toolkit::App app{backend, kApplicationTitle};

  ViewerPorts ports() { return ViewerPorts{app, gl, system, files}; }
};

}  // namespace kestrova
