// The real sphere rendered by Mesa, with a texture whose colour tells where
// on the panorama a pixel comes from: red is the longitude (u), green the
// latitude (v, 0 at the south pole).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "fakes.h"
#include "gl_context.h"
#include "platform/gl/real_gl.h"
#include "shell/ekran_koru_yordam.h"
#include "viewer/form1.h"

namespace kestrova::testing {
namespace {

constexpr int kWidth = 256, kHeight = 192, kTexture = 256;

class PanoramaRender : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(context.ok()) << "no offscreen OpenGL context";
    backend.screen = {kWidth, kHeight, 15, 15};
    form.Show();
    // Texture rows bottom-up, three bytes a texel in the order blue, green, red.
    std::vector<unsigned char> texels(kTexture * kTexture * 3);
    for (int row = 0; row < kTexture; ++row)
      for (int column = 0; column < kTexture; ++column) {
        unsigned char* t = &texels[(row * kTexture + column) * 3];
        t[0] = 0;
        t[1] = static_cast<unsigned char>(row);
        t[2] = static_cast<unsigned char>(column);
      }
    glTexImage2D(GL_TEXTURE_2D, 0, 3, kTexture, kTexture, 0, 0x80E0, GL_UNSIGNED_BYTE, texels.data());
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }

  // Full redraw, then where the pixel at (x, y) of the frame lies: (u, v).
  std::pair<double, double> Seen(int x, int y) {
    form.otoc();
    form.Pohled();
    form.Picture1_Paint();
    return At(context.ReadRgb(), x, y);
  }
  static std::pair<double, double> At(const std::vector<std::uint8_t>& rgb, int x, int y) {
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * kWidth + x) * 3];
    return {(p[0] + 0.5) / kTexture, (p[1] + 0.5) / kTexture};
  }

  OffscreenGl context{kWidth, kHeight};
  CallLog log;
  FakeBackend backend{log};
  FakeSystem system{log};
  FakeFiles files{log};
  RealGl gl;
  toolkit::App app{backend, kApplicationTitle};
  Form1 form{ViewerPorts{app, gl, system, files}};
};

TEST_F(PanoramaRender, StraightAheadIsTheEquatorAtThreeQuarters) {
  const auto [u, v] = Seen(kWidth / 2, kHeight / 2);
  EXPECT_NEAR(u, 0.75, 0.01);
  EXPECT_NEAR(v, 0.5, 0.01);
}

TEST_F(PanoramaRender, UprightAndNotMirrored) {
  form.otoc();
  form.Pohled();
  form.Picture1_Paint();
  const auto frame = context.ReadRgb();
  const auto centre = At(frame, kWidth / 2, kHeight / 2);
  const auto up = At(frame, kWidth / 2, kHeight / 8);
  const auto right = At(frame, kWidth * 7 / 8, kHeight / 2);
  EXPECT_GT(up.second, centre.second + 0.1) << "the top of the view lies north";
  EXPECT_GT(right.first, centre.first + 0.05) << "longitude grows to the right";
}

TEST_F(PanoramaRender, TurningRightLooksFurtherAlong) {
  form.RotY = 10;
  EXPECT_NEAR(Seen(kWidth / 2, kHeight / 2).first, 0.75 + 10.0 / 360, 0.01);
  form.RotY = 0;
  form.RotX = 10;  // Down tilts the view down
  EXPECT_LT(Seen(kWidth / 2, kHeight / 2).second, 0.5 - 0.02);
}

TEST_F(PanoramaRender, ScaleAndLightingLeaveTheOrientationAlone) {
  for (float scale : {0.00321f, 0.6f, 9.99999f}) {
    form.ViewScale = scale;
    const auto [u, v] = Seen(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(u, 0.75, 0.01) << scale;
    EXPECT_NEAR(v, 0.5, 0.01) << scale;
  }
  form.ViewScale = 0.6f;
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  form.otoc();
  form.Pohled();
  form.Picture1_Paint();
  const auto frame = context.ReadRgb();
  const std::uint8_t* centre = &frame[(static_cast<std::size_t>(kHeight / 2) * kWidth + kWidth / 2) * 3];
  // Lit or not, the texture modulates one grey: red over green still reads 0.75 over 0.5.
  ASSERT_GT(centre[1], 10);
  EXPECT_NEAR(double(centre[0]) / centre[1], 1.5, 0.08);
}

}  // namespace
}  // namespace kestrova::testing
