// The OpenGL surface on Picture1: pixel format, rendering context, first
// state, and the two ways the set-up can fail.
#include <cmath>
#include <limits>

#include "core/numbers.h"
#include "platform/windows_values.h"
#include "viewer/form1.h"
#include "viewer/modules.h"

namespace kestrova {

namespace {
// Shown when a step of the set-up raises a failure; the user is asked to
// report it by telephone.
constexpr const char* kSupportTelephone = "0800 000 00 00";

std::int16_t narrow_format(int format) {
  if (format < std::numeric_limits<std::int16_t>::min() || format > std::numeric_limits<std::int16_t>::max())
    throw PlatformFailure("pixel format number does not fit 16 bits");
  return static_cast<std::int16_t>(format);
}
}  // namespace

void Form1::opengl_ayarlar1() {
  try {
    if (ViewScale == 0) ViewScale = to_single(0.6);
    RotX = 0;
    RotY = 0;
    RotZ = 0;
    GLinicializace::SetupPixelFormat(*this, Picture1.hDC());
    const GlContext context = ports_.system.wglCreateContext(Picture1.hDC());
    ports_.system.wglMakeCurrent(Picture1.hDC(), context);
    GlPort& gl = ports_.gl;
    gl.ClearColor(0, 0, 0, 1);
    gl.ClearDepth(1);
    gl.ShadeModel(gl::kFlat);
    gl.Enable(gl::kDepthTest);
    gl.ClearDepth(1);
    gl.Enable(gl::kDepthTest);
    gl.Enable(gl::kTexture2D);
    LoadGLTextures();
  } catch (const std::exception&) {
    // Any failure of the set-up, running out of memory included.
    app().MsgBox(std::string("Hata Oluştu - ") + kSupportTelephone + " Telefona bildire bildirebilirsiniz?", win::kMbOk);
    app().End();
  }
}

namespace GLinicializace {

void SetupPixelFormat(Form1& form, Dc hdc) {
  PixelFormatDescriptor pfd;
  pfd.nSize = sizeof(PixelFormatDescriptor);
  pfd.nVersion = 2;
  pfd.dwFlags = win::kPfdDoubleBuffer | win::kPfdSupportOpenGl;
  pfd.iPixelType = 0;
  pfd.cColorBits = 24;
  pfd.cDepthBits = 24;
  pfd.iLayerType = 0;
  SystemPort& system = form.ports().system;
  const std::int16_t format = narrow_format(system.ChoosePixelFormat(hdc, pfd));
  if (format == 0) FatalError(form, "Could not retrieve pixel format!");
  system.SetPixelFormat(hdc, format, pfd);
}

void FatalError(Form1& form, const std::string& text) {
  toolkit::App& app = form.app();
  app.MsgBox("Fatal Error: " + text, win::kMbOk | win::kMbIconHand, "Fatal Error In " + app.Title());
  app.End();
}

void SetupPalette(Form1& form, Dc hdc) {
  SystemPort& system = form.ports().system;
  PixelFormatDescriptor pfd;
  const int format = system.GetPixelFormat(hdc);
  system.DescribePixelFormat(hdc, format, sizeof(PixelFormatDescriptor), &pfd);
  if ((pfd.dwFlags & win::kPfdNeedPalette) == 0) return;
  const std::int32_t count = to_int32(std::pow(2.0, pfd.cColorBits));
  LogPalette palette;
  palette.palVersion = 0x300;
  palette.palNumEntries = static_cast<std::uint16_t>(to_int16(count));
  // The table holds 256 entries; a deeper format gets the first 256 of its ramp.
  const std::int32_t filled = count < 256 ? count : 256;
  if (count > 256) palette.palNumEntries = 256;
  for (std::int32_t i = 0; i < filled; ++i) {
    const auto level = static_cast<std::uint8_t>(i);
    palette.palPalEntry[i] = {level, level, level, 0};
  }
  const GdiObject handle = system.CreatePalette(palette);
  if (handle != 0) {
    system.SelectPalette(hdc, handle, false);
    system.RealizePalette(hdc);
  }
}

}  // namespace GLinicializace

}  // namespace kestrova
