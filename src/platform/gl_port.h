// The OpenGL 1.1 and GLU calls the viewer makes, and nothing else. The real
// implementation forwards each to the library; the unit tests record them.
#pragma once

#include <cstdint>

namespace kestrova {

// OpenGL enumerants the program passes (values of the OpenGL 1.1 headers).
namespace gl {
// Vertices come in pairs, and each pair after the first closes a quad: 4 pairs make 3 quads.
constexpr unsigned kQuadStrip = 0x0008;
// The two buffer bits are masks for Clear and can be joined: 0x4000 | 0x0100 = 0x4100 clears both
// at once.
constexpr unsigned kColorBufferBit = 0x4000;
constexpr unsigned kDepthBufferBit = 0x0100;
// The commands run while they are being recorded, so the first drawing needs no CallList.
constexpr unsigned kCompileAndExecute = 0x1301;
constexpr unsigned kModelView = 0x1700;
constexpr unsigned kProjection = 0x1701;
// A quad takes a single colour, that of its last vertex, instead of blending between its corners.
constexpr unsigned kFlat = 0x1D00;
constexpr unsigned kDepthTest = 0x0B71;
constexpr unsigned kTexture2D = 0x0DE1;
constexpr unsigned kMaxTextureSize = 0x0D33;
constexpr unsigned kTextureMagFilter = 0x2800;
constexpr unsigned kTextureMinFilter = 0x2801;
constexpr unsigned kLinear = 0x2601;
// Three bytes a pixel with blue first, the order of a 24-bit Windows bitmap, so its pixels need no
// swapping before the upload.
constexpr unsigned kBgrExt = 0x80E0;
constexpr unsigned kUnsignedByte = 0x1401;
constexpr unsigned kLighting = 0x0B50;
// Has the same value as kColorBufferBit without a clash, since one names a light and the other
// goes into the mask of Clear.
constexpr unsigned kLight0 = 0x4000;
constexpr unsigned kLight1 = 0x4001;
constexpr unsigned kAmbient = 0x1200;
constexpr unsigned kDiffuse = 0x1201;
constexpr unsigned kSpecular = 0x1202;
constexpr unsigned kShininess = 0x1601;
constexpr unsigned kAmbientAndDiffuse = 0x1602;
constexpr unsigned kFront = 0x0404;
constexpr unsigned kFrontAndBack = 0x0408;
constexpr unsigned kColorMaterial = 0x0B57;
constexpr unsigned kBlend = 0x0BE2;
// With these two factors a pixel becomes source * alpha + old * (1 - alpha). Color3f sets alpha to
// 1, but line smoothing scales it by coverage, so a half-covered pixel mixes both equally.
constexpr unsigned kSrcAlpha = 0x0302;
constexpr unsigned kOneMinusSrcAlpha = 0x0303;
constexpr unsigned kLineSmooth = 0x0B20;
constexpr unsigned kLineSmoothHint = 0x0C52;
constexpr unsigned kDontCare = 0x1100;
constexpr unsigned kFill = 0x1B02;
// Brings normals back to unit length after the transformation; Scalef would otherwise change the
// brightness of lit surfaces.
constexpr unsigned kNormalize = 0x0BA1;
}  // namespace gl

// Apart from the destructor, the methods return nothing: results come back through pointers, and
// no error is reported to the caller.
class GlPort {
 public:
  virtual ~GlPort() = default;

  virtual void ClearColor(float r, float g, float b, float a) = 0;
  virtual void ClearDepth(double depth) = 0;
  virtual void ShadeModel(unsigned mode) = 0;
  virtual void Enable(unsigned cap) = 0;
  virtual void Disable(unsigned cap) = 0;
  virtual void Hint(unsigned target, unsigned mode) = 0;
  virtual void BlendFunc(unsigned sfactor, unsigned dfactor) = 0;
  virtual void LineWidth(float width) = 0;
  virtual void PolygonMode(unsigned face, unsigned mode) = 0;
  virtual void Lightfv(unsigned light, unsigned pname, const float* params) = 0;
  virtual void Materialfv(unsigned face, unsigned pname, const float* params) = 0;
  virtual void ColorMaterial(unsigned face, unsigned mode) = 0;

  virtual void MatrixMode(unsigned mode) = 0;
  virtual void LoadIdentity() = 0;
  virtual void Rotatef(float angle, float x, float y, float z) = 0;
  virtual void Scalef(float x, float y, float z) = 0;
  virtual void Viewport(int x, int y, int width, int height) = 0;
  virtual void Perspective(double fovy, double aspect, double z_near, double z_far) = 0;
  virtual void LookAt(double eye_x, double eye_y, double eye_z, double center_x, double center_y,
                      double center_z, double up_x, double up_y, double up_z) = 0;

  // Opens a recording that lasts until EndList; lists cannot be nested. GetIntegerv and
  // GenTextures are not recorded but run at once.
  virtual void NewList(unsigned list, unsigned mode) = 0;
  virtual void EndList() = 0;
  virtual void CallList(unsigned list) = 0;
  virtual void Clear(unsigned mask) = 0;
  virtual void Begin(unsigned mode) = 0;
  virtual void End() = 0;
  virtual void Color3f(float r, float g, float b) = 0;
  virtual void TexCoord2f(float s, float t) = 0;
  virtual void Vertex3f(float x, float y, float z) = 0;

  // The caller provides the room: kMaxTextureSize writes one integer.
  virtual void GetIntegerv(unsigned pname, std::int32_t* params) = 0;
  // Writes count names, so the array must hold that many. The port has no call to delete them.
  virtual void GenTextures(int count, std::uint32_t* names) = 0;
  virtual void BindTexture(unsigned target, std::uint32_t name) = 0;
  virtual void TexParameteri(unsigned target, unsigned pname, int param) = 0;
  // Fills the texture bound to target; level 0 is the full-size image.
  virtual void TexImage2D(unsigned target, int level, int internal_format, int width, int height,
                          int border, unsigned format, unsigned type, const void* pixels) = 0;
};

}  // namespace kestrova
