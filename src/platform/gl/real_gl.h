// The OpenGL port over the system's OpenGL 1.1 and GLU libraries.
#pragma once

#include "platform/gl_port.h"

namespace kestrova {

// Has no fields, and making one calls nothing in OpenGL, so it can be built before a context
// exists, as Win32Program does. Any instance acts on the same current context.
class RealGl : public GlPort {
 public:
  void ClearColor(float r, float g, float b, float a) override;
  void ClearDepth(double depth) override;
  void ShadeModel(unsigned mode) override;
  void Enable(unsigned cap) override;
  void Disable(unsigned cap) override;
  void Hint(unsigned target, unsigned mode) override;
  void BlendFunc(unsigned sfactor, unsigned dfactor) override;
  void LineWidth(float width) override;
  void PolygonMode(unsigned face, unsigned mode) override;
  void Lightfv(unsigned light, unsigned pname, const float* params) override;
  void Materialfv(unsigned face, unsigned pname, const float* params) override;
  void ColorMaterial(unsigned face, unsigned mode) override;
  // The mode chosen here stays in force and decides which matrix LoadIdentity, Rotatef, Scalef,
  // Perspective and LookAt change.
  void MatrixMode(unsigned mode) override;
  void LoadIdentity() override;
  void Rotatef(float angle, float x, float y, float z) override;
  void Scalef(float x, float y, float z) override;
  void Viewport(int x, int y, int width, int height) override;
  void Perspective(double fovy, double aspect, double z_near, double z_far) override;
  void LookAt(double eye_x, double eye_y, double eye_z, double center_x, double center_y, double center_z,
              double up_x, double up_y, double up_z) override;
  // The caller picks the list number, as the port has no call that reserves one. Reusing a number
  // replaces the old list at EndList.
  void NewList(unsigned list, unsigned mode) override;
  void EndList() override;
  void CallList(unsigned list) override;
  void Clear(unsigned mask) override;
  void Begin(unsigned mode) override;
  void End() override;
  void Color3f(float r, float g, float b) override;
  void TexCoord2f(float s, float t) override;
  void Vertex3f(float x, float y, float z) override;
  void GetIntegerv(unsigned pname, std::int32_t* params) override;
  void GenTextures(int count, std::uint32_t* names) override;
  void BindTexture(unsigned target, std::uint32_t name) override;
  // The setting belongs to the texture bound at the time, so BindTexture comes first. The default
  // minifying filter needs mipmaps; a texture with level 0 alone stays unusable until a filter
  // such as linear is set.
  void TexParameteri(unsigned target, unsigned pname, int param) override;
  void TexImage2D(unsigned target, int level, int internal_format, int width, int height, int border,
                  unsigned format, unsigned type, const void* pixels) override;
};

}  // namespace kestrova
