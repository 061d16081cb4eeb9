/*
 * Passes each port call on to the OpenGL or GLU function of the same name with its arguments
 * unchanged, and checks at compile time that the port's enumerants equal those of the system
 * headers. It keeps no state: the calls act on the context current on the calling thread, so one
 * has to be made current first. Errors that OpenGL records are not read here.
 */
#include "platform/gl/real_gl.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace kestrova {

// The enumerants of gl_port.h, as the OpenGL headers define them.
static_assert(gl::kQuadStrip == GL_QUAD_STRIP && gl::kColorBufferBit == GL_COLOR_BUFFER_BIT &&
              gl::kDepthBufferBit == GL_DEPTH_BUFFER_BIT && gl::kCompileAndExecute == GL_COMPILE_AND_EXECUTE);
static_assert(gl::kModelView == GL_MODELVIEW && gl::kProjection == GL_PROJECTION && gl::kFlat == GL_FLAT &&
              gl::kDepthTest == GL_DEPTH_TEST);
// BGR is an extension to OpenGL 1.1, hence the suffix in the header's name for it.
static_assert(gl::kTexture2D == GL_TEXTURE_2D && gl::kMaxTextureSize == GL_MAX_TEXTURE_SIZE &&
              gl::kTextureMagFilter == GL_TEXTURE_MAG_FILTER && gl::kTextureMinFilter == GL_TEXTURE_MIN_FILTER &&
              gl::kLinear == GL_LINEAR && gl::kBgrExt == GL_BGR_EXT && gl::kUnsignedByte == GL_UNSIGNED_BYTE);
static_assert(gl::kLighting == GL_LIGHTING && gl::kLight0 == GL_LIGHT0 && gl::kLight1 == GL_LIGHT1 &&
              gl::kAmbient == GL_AMBIENT && gl::kDiffuse == GL_DIFFUSE && gl::kSpecular == GL_SPECULAR &&
              gl::kShininess == GL_SHININESS && gl::kAmbientAndDiffuse == GL_AMBIENT_AND_DIFFUSE);
static_assert(gl::kFront == GL_FRONT && gl::kFrontAndBack == GL_FRONT_AND_BACK &&
              gl::kColorMaterial == GL_COLOR_MATERIAL && gl::kBlend == GL_BLEND && gl::kSrcAlpha == GL_SRC_ALPHA &&
              gl::kOneMinusSrcAlpha == GL_ONE_MINUS_SRC_ALPHA);
static_assert(gl::kLineSmooth == GL_LINE_SMOOTH && gl::kLineSmoothHint == GL_LINE_SMOOTH_HINT &&
              gl::kDontCare == GL_DONT_CARE && gl::kFill == GL_FILL && gl::kNormalize == GL_NORMALIZE);

// Only stores the colour; the next Clear with the colour bit uses it. ClearDepth works the same
// way for the depth bit.
void RealGl::ClearColor(float r, float g, float b, float a) { glClearColor(r, g, b, a); }
void RealGl::ClearDepth(double depth) { glClearDepth(depth); }
void RealGl::ShadeModel(unsigned mode) { glShadeModel(mode); }
void RealGl::Enable(unsigned cap) { glEnable(cap); }
void RealGl::Disable(unsigned cap) { glDisable(cap); }
void RealGl::Hint(unsigned target, unsigned mode) { glHint(target, mode); }
void RealGl::BlendFunc(unsigned sfactor, unsigned dfactor) { glBlendFunc(sfactor, dfactor); }
void RealGl::LineWidth(float width) { glLineWidth(width); }
void RealGl::PolygonMode(unsigned face, unsigned mode) { glPolygonMode(face, mode); }
// Colour parameters read four floats from params, so a three-element array would be read past its
// end.
void RealGl::Lightfv(unsigned light, unsigned pname, const float* params) { glLightfv(light, pname, params); }
// Shininess reads one float from params, the colour parameters four.
void RealGl::Materialfv(unsigned face, unsigned pname, const float* params) { glMaterialfv(face, pname, params); }
void RealGl::ColorMaterial(unsigned face, unsigned mode) { glColorMaterial(face, mode); }
void RealGl::MatrixMode(unsigned mode) { glMatrixMode(mode); }
void RealGl::LoadIdentity() { glLoadIdentity(); }
// The angle is in degrees. The rotation multiplies the current matrix from the right, so of
// several transformations the one issued last acts on the vertices first.
void RealGl::Rotatef(float angle, float x, float y, float z) { glRotatef(angle, x, y, z); }
void RealGl::Scalef(float x, float y, float z) { glScalef(x, y, z); }
void RealGl::Viewport(int x, int y, int width, int height) { glViewport(x, y, width, height); }
// Multiplies the current matrix rather than replacing it: without LoadIdentity in projection mode
// before it, repeated calls pile up. The aspect is width over height, and z_near must be above 0.
void RealGl::Perspective(double fovy, double aspect, double z_near, double z_far) {
  gluPerspective(fovy, aspect, z_near, z_far);
}
// Multiplies the current matrix too. The up vector must not be parallel to the line from the eye
// to the centre.
void RealGl::LookAt(double eye_x, double eye_y, double eye_z, double center_x, double center_y, double center_z,
                    double up_x, double up_y, double up_z) {
  gluLookAt(eye_x, eye_y, eye_z, center_x, center_y, center_z, up_x, up_y, up_z);
}
void RealGl::NewList(unsigned list, unsigned mode) { glNewList(list, mode); }
void RealGl::EndList() { glEndList(); }
void RealGl::CallList(unsigned list) { glCallList(list); }
void RealGl::Clear(unsigned mask) { glClear(mask); }
// Until End, only per-vertex calls such as Color3f, TexCoord2f and Vertex3f are allowed; state
// changes such as Enable or BindTexture are errors there.
void RealGl::Begin(unsigned mode) { glBegin(mode); }
void RealGl::End() { glEnd(); }
void RealGl::Color3f(float r, float g, float b) { glColor3f(r, g, b); }
void RealGl::TexCoord2f(float s, float t) { glTexCoord2f(s, t); }
void RealGl::Vertex3f(float x, float y, float z) { glVertex3f(x, y, z); }
void RealGl::GetIntegerv(unsigned pname, std::int32_t* params) { glGetIntegerv(pname, params); }
void RealGl::GenTextures(int count, std::uint32_t* names) { glGenTextures(count, names); }
void RealGl::BindTexture(unsigned target, std::uint32_t name) { glBindTexture(target, name); }
void RealGl::TexParameteri(unsigned target, unsigned pname, int param) { glTexParameteri(target, pname, param); }
// The library copies the pixels before returning, so the caller may free them afterwards. Rows
// start on 4-byte boundaries by default, and the port has no call to change that: a 5-pixel row of
// 3-byte pixels is 15 bytes but is read as 16.
void RealGl::TexImage2D(unsigned target, int level, int internal_format, int width, int height, int border,
                        unsigned format, unsigned type, const void* pixels) {
  glTexImage2D(target, level, internal_format, width, height, border, format, type, pixels);
}

}  // namespace kestrova
