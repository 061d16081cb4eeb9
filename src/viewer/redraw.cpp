// Camera, view transform and the three redraws of Picture1.
#include "core/numbers.h"
#include "core/steps.h"
#include "viewer/form1.h"

namespace kestrova {

namespace {
constexpr unsigned kDisplayList = 1;
}

void Form1::LoadViewTransform() {
  GlPort& gl = ports_.gl;
  gl.MatrixMode(gl::kModelView);
  gl.LoadIdentity();
  gl.Rotatef(RotX, 1, 0, 0);
  gl.Rotatef(RotY, 0, 1, 0);
  gl.Rotatef(RotZ, 0, 0, 1);
  gl.Scalef(ViewScale, ViewScale, ViewScale);
}

void Form1::otoc() {
  LoadViewTransform();
  Picture1_Paint();
}

void Form1::Pohled() {
  GlPort& gl = ports_.gl;
  const int width = to_int32(Picture1.ScaleWidth());
  const int height = to_int32(Picture1.ScaleHeight());
  gl.Viewport(0, 0, width, height);
  gl.MatrixMode(gl::kProjection);
  gl.LoadIdentity();
  kamera();
}

void Form1::kamera() {
  const float width = Picture1.ScaleWidth();
  const float height = Picture1.ScaleHeight();
  // A surface of no height shows nothing and has no aspect: the projection
  // stays as Pohled left it until the next resize gives it a size.
  if (!(height > 0)) return;
  GlPort& gl = ports_.gl;
  gl.Perspective(static_cast<double>(FieldOfView), static_cast<double>(width) / static_cast<double>(height), 1,
                 100000);
  gl.LookAt(EyeX, EyeY, EyeZ, CenterX, CenterY, CenterZ, 0, 1, 0);
}

void Form1::Picture1_Paint() {
  GlPort& gl = ports_.gl;
  gl.NewList(kDisplayList, gl::kCompileAndExecute);
  gl.Clear(gl::kColorBufferBit | gl::kDepthBufferBit);
  Objekt();
  gl.EndList();
  // A frame that cannot be swapped in is simply not shown.
  run_step([&] { ports_.system.SwapBuffers(Picture1.hDC()); });
}

void Form1::FullRedraw() {
  otoc();
  Pohled();
  Picture1_Paint();
}

void Form1::QuickRedraw() {
  LoadViewTransform();
  ports_.gl.CallList(kDisplayList);
  ports_.system.SwapBuffers(Picture1.hDC());
}

}  // namespace kestrova
