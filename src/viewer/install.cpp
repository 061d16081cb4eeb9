// Copying the program into the system directory as a screen saver.
#include "viewer/form1.h"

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

}  // namespace kestrova
