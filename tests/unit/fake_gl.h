// A recording OpenGL: every call is logged with its arguments.
#pragma once

#include <cstdint>
#include <vector>

#include "call_log.h"
#include "platform/gl_port.h"

namespace kestrova::testing {

// Draws nothing and keeps no GL state such as matrices or bindings. Each call becomes one log
// entry under its C name, with numeric arguments widened to double, so tests check order and
// values. Beyond logging, only GetIntegerv, GenTextures and TexImage2D have an effect. A name
// placed in the log's failing or exhausting set makes that call throw right after it is logged.
class FakeGl : public GlPort {
 public:
  // Usually the log shared with the other fakes, so GL calls and window calls appear in one order;
  // it must outlive this object.
  explicit FakeGl(CallLog& log) : log_(log) {}

  // A test lowers or raises this to play a different graphics card.
  std::int32_t max_texture_size = 2048;
  // Starts at 1 because OpenGL keeps name 0 for the default texture.
  std::uint32_t next_texture = 1;

  // Floats are widened, not rounded: 0.1f is logged as double(0.1f), which is not equal to the
  // double 0.1.
  void ClearColor(float r, float g, float b, float a) override { log_.Add("glClearColor", {r, g, b, a}); }
  void ClearDepth(double depth) override { log_.Add("glClearDepth", {depth}); }
  void ShadeModel(unsigned mode) override { log_.Add("glShadeModel", {double(mode)}); }
  void Enable(unsigned cap) override { log_.Add("glEnable", {double(cap)}); }
  void Disable(unsigned cap) override { log_.Add("glDisable", {double(cap)}); }
  void Hint(unsigned target, unsigned mode) override { log_.Add("glHint", {double(target), double(mode)}); }
  void BlendFunc(unsigned s, unsigned d) override { log_.Add("glBlendFunc", {double(s), double(d)}); }
  void LineWidth(float width) override { log_.Add("glLineWidth", {width}); }
  void PolygonMode(unsigned face, unsigned mode) override { log_.Add("glPolygonMode", {double(face), double(mode)}); }
  void Lightfv(unsigned light, unsigned pname, const float* p) override {
    // Reads four floats whatever pname is, so p must point to at least four. The values are copied
    // into the log, which stays right if the caller reuses the array.
    log_.Add("glLightfv", {double(light), double(pname), p[0], p[1], p[2], p[3]});
  }
  void Materialfv(unsigned face, unsigned pname, const float* p) override {
    log_.Add("glMaterialfv", {double(face), double(pname), p[0], p[1], p[2], p[3]});
  }
  void ColorMaterial(unsigned face, unsigned mode) override {
    log_.Add("glColorMaterial", {double(face), double(mode)});
  }
  void MatrixMode(unsigned mode) override { log_.Add("glMatrixMode", {double(mode)}); }
  void LoadIdentity() override { log_.Add("glLoadIdentity"); }
  void Rotatef(float angle, float x, float y, float z) override { log_.Add("glRotatef", {angle, x, y, z}); }
  void Scalef(float x, float y, float z) override { log_.Add("glScalef", {x, y, z}); }
  void Viewport(int x, int y, int w, int h) override { log_.Add("glViewport", {double(x), double(y), double(w), double(h)}); }
  void Perspective(double fovy, double aspect, double n, double f) override {
    // Logged with its glu prefix; Names("gl") still includes it, since that prefix matches too.
    log_.Add("gluPerspective", {fovy, aspect, n, f});
  }
  void LookAt(double ex, double ey, double ez, double cx, double cy, double cz, double ux, double uy,
              double uz) override {
    log_.Add("gluLookAt", {ex, ey, ez, cx, cy, cz, ux, uy, uz});
  }
  // Calls made while a list is being recorded are logged at once, like any others.
  void NewList(unsigned list, unsigned mode) override { log_.Add("glNewList", {double(list), double(mode)}); }
  void EndList() override { log_.Add("glEndList"); }
  // One entry only: the contents of the list are not logged again.
  void CallList(unsigned list) override { log_.Add("glCallList", {double(list)}); }
  void Clear(unsigned mask) override { log_.Add("glClear", {double(mask)}); }
  void Begin(unsigned mode) override { log_.Add("glBegin", {double(mode)}); }
  void End() override { log_.Add("glEnd"); }
  void Color3f(float r, float g, float b) override { log_.Add("glColor3f", {r, g, b}); }
  void TexCoord2f(float s, float t) override { log_.Add("glTexCoord2f", {s, t}); }
  void Vertex3f(float x, float y, float z) override { log_.Add("glVertex3f", {x, y, z}); }
  void GetIntegerv(unsigned pname, std::int32_t* params) override {
    log_.Add("glGetIntegerv", {double(pname)});
    // For any other pname the caller's variable keeps the value it had.
    if (pname == gl::kMaxTextureSize) *params = max_texture_size;
  }
  void GenTextures(int count, std::uint32_t* names) override {
    log_.Add("glGenTextures", {double(count)});
    // Names are never reused: asking for 3 at the start gives 1, 2 and 3, and the next request
    // starts at 4.
    for (int i = 0; i < count; ++i) names[i] = next_texture++;
  }
  void BindTexture(unsigned target, std::uint32_t name) override {
    log_.Add("glBindTexture", {double(target), double(name)});
  }
  void TexParameteri(unsigned target, unsigned pname, int param) override {
    log_.Add("glTexParameteri", {double(target), double(pname), double(param)});
  }
  void TexImage2D(unsigned target, int level, int internal, int w, int h, int border, unsigned format,
                  unsigned type, const void* pixels) override {
    // The pixel pointer is not logged, as its bytes are kept below. If this entry is set to fail,
    // uploaded still holds the previous image.
    log_.Add("glTexImage2D", {double(target), double(level), double(internal), double(w), double(h),
                              double(border), double(format), double(type)});
    const auto* bytes = static_cast<const unsigned char*>(pixels);
    // Takes three bytes a texel whatever the format says, so pixels must hold w * h * 3 bytes: a 4
    // by 2 image reads 24. The copy lets a test inspect the image after the caller has freed its
    // buffer.
    uploaded.assign(bytes, bytes + static_cast<std::size_t>(w) * h * 3);
  }
  std::vector<unsigned char> uploaded;  // the bytes the last upload read

 private:
  CallLog& log_;
};

}  // namespace kestrova::testing
