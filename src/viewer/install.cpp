// Copying the program into the system directory as a screen saver, and the
// cursor utility routines.
#include "viewer/form1.h"
#include "viewer/modules.h"

namespace kestrova {

void Form1::ekran_koruyucu_yap() {
  constexpr unsigned kBufferSize = 145;
  char buffer[kBufferSize] = {};
  const unsigned length = ports_.system.GetSystemDirectoryA(buffer, kBufferSize);
  // A failed call (0) or a directory too long for the buffer (the call then
  // reports the size it needs) gives no directory: nothing is copied.
  if (length == 0 || length >= kBufferSize) return;
  const std::string system_directory(buffer, length);
  // The source is the .exe beside the running file, whatever its extension.
  const std::string source = app().Path() + "\\" + app().EXEName() + ".exe";
  const std::string target = system_directory + "\\" + app().EXEName() + ".scr";
  // An installed copy is replaced, so installing again updates it.
  ports_.files.FileCopy(source, target);
}

namespace {
Point own_point;  // the module's point, apart from MousePoint
}

std::int32_t FareOgren::MouseX(SystemPort& system) {
  system.GetCursorPos(&own_point);
  return own_point.x;
}

std::int32_t FareOgren::MouseY(SystemPort& system) {
  system.GetCursorPos(&own_point);
  return own_point.y;
}

void FareGosterGizle::HideMouse(SystemPort& system) { system.ShowCursor(false); }
void FareGosterGizle::ShowMouse(SystemPort& system) { system.ShowCursor(true); }

}  // namespace kestrova
