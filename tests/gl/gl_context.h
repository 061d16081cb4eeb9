// An offscreen OpenGL context on Mesa (EGL, no display needed), for tests
// that render for real and read the pixels back.
#pragma once

#include <cstdint>
#include <vector>

namespace kestrova::testing {

class OffscreenGl {
 public:
  OffscreenGl(int width, int height);
  ~OffscreenGl();
  bool ok() const { return ok_; }
  // The frame as RGB rows, top row first.
  std::vector<std::uint8_t> ReadRgb() const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  bool ok_ = false;
  void* display_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
  unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace kestrova::testing
