// The lighting presets on F3 to F8.
#include "platform/windows_values.h"
#include "viewer/form1.h"

namespace kestrova {

namespace {

struct Colors {
  float ambient[4], diffuse[4], specular[4];
};

// The light of F4 to F8; values above 1 go to OpenGL as they are.
const Colors kPresets[] = {
    {{0, 11, 0, 0}, {0, 100, 0, 0}, {0, 0, 0, 0}},                            // F4: green
    {{11, 0, 0, 0}, {100, 0, 0, 0}, {0, 0, 0, 0}},                            // F5: red
    {{0, 0, 25, 5}, {0, 0, 100, 5}, {0, 0, 0, 5}},                            // F6: blue
    {{25, 52, 55, 255}, {1000, 1000, 1000, 1000}, {1000, 1000, 1000, 1000}},  // F7: very bright
    // F8, low light: a dim blue ambient, a dim green diffuse and a soft red
    // highlight, each 0.8 in one component.
    {{0, 0, 0.8f, 0}, {0, 0.8f, 0, 0}, {0.8f, 0, 0, 0}},
};

}  // namespace

void Form1::LightingPreset(std::int16_t key) {
  GlPort& gl = ports_.gl;
  if (key == win::kVkF3) {
    gl.Disable(gl::kLighting);
    gl.Disable(gl::kLight0);
    gl.Disable(gl::kLight1);
  } else {
    const Colors& c = kPresets[key - win::kVkF4];
    gl.Enable(gl::kLighting);
    gl.Enable(gl::kLight0);
    gl.Enable(gl::kLight1);
    gl.Lightfv(gl::kLight0, gl::kAmbient, c.ambient);
    gl.Lightfv(gl::kLight0, gl::kDiffuse, c.diffuse);
    gl.Lightfv(gl::kLight0, gl::kSpecular, c.specular);
    if (key == win::kVkF8) {
      const float shininess[4] = {128, 0, 0, 0};
      gl.Enable(gl::kColorMaterial);
      gl.ColorMaterial(gl::kFrontAndBack, gl::kAmbientAndDiffuse);
      gl.Materialfv(gl::kFront, gl::kShininess, shininess);
      gl.Enable(gl::kTexture2D);
      gl.PolygonMode(gl::kFront, gl::kFill);
      gl.ShadeModel(gl::kFlat);
      gl.Enable(gl::kNormalize);
      gl.Enable(gl::kLineSmooth);
      gl.Enable(gl::kBlend);
      gl.BlendFunc(gl::kSrcAlpha, gl::kOneMinusSrcAlpha);
      gl.Hint(gl::kLineSmoothHint, gl::kDontCare);
      gl.LineWidth(0.5f);
    }
  }
  otoc();
  Pohled();
}

}  // namespace kestrova
