// Times the start of a full-screen run and its parts under the real Win32
// ports: decoding the panorama, the bitmap save, the read back, the upload,
// the first frame, and the cost of the two redraws. Prints "name value unit".
#include <windows.h>
#include <objbase.h>
#include <psapi.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/win32_program.h"

namespace {

using namespace kestrova;

double now_ms() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void report(const char* name, double value, const char* unit) {
  std::printf("%s %.3f %s\n", name, value, unit);
  std::fflush(stdout);
}

// Milliseconds since this process was created, as Windows records it: what a
// user waits from the launch, the loader's and the runtime's start included.
double ms_since_process_creation() {
  FILETIME created, exited, kernel, user, now;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  GetSystemTimePreciseAsFileTime(&now);
  auto ticks = [](const FILETIME& t) {
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return static_cast<double>(ticks(now) - ticks(created)) / 10000.0;  // FILETIME counts 100 ns
}

double megabytes(SIZE_T bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace

// A pixel format and a current context on a window of its own, as the set-up
// makes them; returns the time taken.
double time_context_set_up() {
  const double t = now_ms();
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
  HDC dc = GetDC(window);
  PIXELFORMATDESCRIPTOR pfd{};
  pfd.nSize = sizeof pfd;
  pfd.nVersion = 2;
  pfd.dwFlags = PFD_DOUBLEBUFFER | PFD_SUPPORT_OPENGL;
  pfd.cColorBits = 24;
  pfd.cDepthBits = 24;
  SetPixelFormat(dc, ChoosePixelFormat(dc, &pfd), &pfd);
  HGLRC context = wglCreateContext(dc);
  wglMakeCurrent(dc, context);
  const double elapsed = now_ms() - t;
  wglMakeCurrent(nullptr, nullptr);
  wglDeleteContext(context);
  DestroyWindow(window);
  return elapsed;
}

// Ticks a 1 ms timer delivers in a second: the pace of the tour.
double timer_ticks_per_second() {
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 8, 8, nullptr, nullptr, nullptr, nullptr);
  SetTimer(window, 1, 1, nullptr);
  int ticks = 0;
  const double start = now_ms();
  MSG msg;
  while (now_ms() - start < 2000 && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == WM_TIMER) ++ticks;
  }
  const double elapsed = now_ms() - start;
  KillTimer(window, 1);
  DestroyWindow(window);
  return ticks * 1000.0 / elapsed;
}

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "cold") {
    // The first decode of a process pays for loading the picture service.
    const toolkit::ComApartment com;
    const double t = now_ms();
    toolkit::DecodeEmbeddedPicture(pictures::kPanorama2048.resource);
    report("jpeg_decode_cold", now_ms() - t, "ms");
    report("gl_context_set_up_cold", time_context_set_up(), "ms");
    report("timer_ticks", timer_ticks_per_second(), "per_second");
    ExitProcess(0);
  }
  // The whole start: the process's own, the ports, Load (set-up and
  // texture) and the first Resize, whose last frame is the first textured
  // one on screen.
  Win32Program program;
  toolkit::Win32Backend& backend = program.backend;
  Win32Files& files = program.files;
  Form1 form(program.ports());
  form.Show();
  glFinish();
  report("start_to_first_frame", ms_since_process_creation(), "ms");

  PROCESS_MEMORY_COUNTERS memory{};
  GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
  report("peak_working_set", megabytes(memory.PeakWorkingSetSize), "MiB");
  report("working_set_after_upload", megabytes(memory.WorkingSetSize), "MiB");

  // The parts, one by one, as the loader runs them.
  double t = now_ms();
  const toolkit::DecodedPicture decoded = toolkit::DecodeEmbeddedPicture(pictures::kPanorama2048.resource);
  report("jpeg_decode", now_ms() - t, "ms");
  const std::string path = "C:\\kestrova-bench.bmp";
  DeleteFileA(path.c_str());
  t = now_ms();
  backend.SavePicture(pictures::kPanorama2048, path);
  report("bitmap_save_with_decode", now_ms() - t, "ms");
  t = now_ms();
  std::vector<unsigned char> pixels(static_cast<std::size_t>(decoded.width) * decoded.height * 3 + 1);
  unsigned char headers[54];
  const std::int16_t number = files.FreeFile();
  files.OpenForRead(number, path);
  files.Get(number, headers, sizeof headers);
  files.Get(number, pixels.data(), pixels.size());
  files.Close(number);
  report("read_back", now_ms() - t, "ms");
  DeleteFileA(path.c_str());
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  t = now_ms();
  glTexImage2D(GL_TEXTURE_2D, 0, 3, decoded.width, decoded.height, 0, 0x80E0, GL_UNSIGNED_BYTE, pixels.data());
  glFinish();
  report("upload", now_ms() - t, "ms");
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(form.TextureIds[0]));

  const int paints = 10, quick = 100;
  t = now_ms();
  for (int i = 0; i < paints; ++i) {
    form.Picture1_Paint();
    glFinish();
  }
  report("paint", (now_ms() - t) / paints, "ms");
  t = now_ms();
  for (int i = 0; i < quick; ++i) {
    form.RotY = form.RotY + 1;
    form.QuickRedraw();
    glFinish();
  }
  report("quick_redraw", (now_ms() - t) / quick, "ms");
  std::fflush(stdout);
  ExitProcess(0);
}
