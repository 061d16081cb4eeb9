// Saves the built-in 2048x2048 panorama with the program's own bitmap writer
// to the path given, so a test can read the file back.
#include <cstdio>

#include "toolkit/win32/win32_backend.h"
#include "viewer/form1.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: savetool <path>\n");
    return 2;
  }
  kestrova::toolkit::Win32Backend backend;
  try {
    backend.SavePicture(kestrova::pictures::kPanorama2048, argv[1]);
  } catch (const kestrova::PlatformFailure& failure) {
    std::printf("failed=%s\n", failure.what());
    return 1;
  }
  std::printf("saved=1\n");
  return 0;
}
