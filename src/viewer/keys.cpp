// Keys of a full-screen run, and the lighting presets on F3 to F8.
#include "core/numbers.h"
#include "viewer/form1.h"

namespace kestrova {

namespace {

enum Key : std::int16_t {
  kEsc = 27, kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36,
  kLeft = 37, kUp = 38, kRight = 39, kDown = 40,
  kF1 = 112, kF2 = 113, kF3 = 114, kF8 = 119, kF9 = 120, kF10 = 121,
};

constexpr int kFieldOfViewStep = 3;
constexpr std::int32_t kNarrowest = 60, kWidest = 120;
const float kScaleFloor = to_single(0.00321);
const float kScaleCeiling = to_single(9.99999);

}  // namespace

void Form1::FullRedraw() {
  otoc();
  Pohled();
  Picture1_Paint();
}

void Form1::ShowHelpPanel() {
  Picture2.SetLeft(to_single(ScaleWidth() / 2.0 - 325));
  Picture2.SetTop(to_single(ScaleHeight() / 2.0 - 145));
  Picture2.SetWidth(650);
  Picture2.SetHeight(290);
  Picture2.SetVisible(true);
}

void Form1::key_isle(std::int16_t& KeyCode) {
  const std::int16_t key = KeyCode;
  TourTick = 0;
  switch (key) {
    case kEsc:
      if (Picture2.Visible()) EndRun();
      ShowHelpPanel();
      break;
    case kPageUp:
      FieldOfView = FieldOfView - kFieldOfViewStep;
      if (FieldOfView < kNarrowest) FieldOfView = kNarrowest;
      FullRedraw();
      break;
    case kPageDown:
      FieldOfView = FieldOfView + kFieldOfViewStep;
      if (FieldOfView > kWidest) FieldOfView = kWidest;
      FullRedraw();
      break;
    case kEnd:
      ViewScale = to_single(ViewScale * (1 - 0.1));
      if (ViewScale < kScaleFloor) ViewScale = kScaleFloor;
      QuickRedraw();
      break;
    case kHome:
      ViewScale = to_single(ViewScale * (1 + 0.1));
      if (ViewScale > kScaleCeiling) ViewScale = kScaleCeiling;
      QuickRedraw();
      break;
    case kLeft:
      RotY = to_single(RotY - 1.0);
      QuickRedraw();
      break;
    case kUp:
      RotX = to_single(RotX - 1.0);
      QuickRedraw();
      break;
    case kRight:
      RotY = to_single(RotY + 1.0);
      QuickRedraw();
      break;
    case kDown:
      RotX = to_single(RotX + 1.0);
      QuickRedraw();
      break;
    case kF1:
      ShowHelpPanel();
      break;
    case kF2:
      FieldOfView = kWidest;
      ViewScale = kScaleFloor;
      FullRedraw();
      break;
    case kF9:
      Picture2.SetVisible(false);
      break;
    case kF10:
      EndRun();
    default:
      if (key >= kF3 && key <= kF8) LightingPreset(key);
      break;
  }
}

namespace {

struct Colours {
  float ambient[4], diffuse[4], specular[4];
};

// The light of F4 to F8; values above 1 go to OpenGL as they are.
const Colours kPresets[] = {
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
  if (key == kF3) {
    gl.Disable(gl::kLighting);
    gl.Disable(gl::kLight0);
    gl.Disable(gl::kLight1);
  } else {
    const Colours& c = kPresets[key - kF3 - 1];
    gl.Enable(gl::kLighting);
    gl.Enable(gl::kLight0);
    gl.Enable(gl::kLight1);
    gl.Lightfv(gl::kLight0, gl::kAmbient, c.ambient);
    gl.Lightfv(gl::kLight0, gl::kDiffuse, c.diffuse);
    gl.Lightfv(gl::kLight0, gl::kSpecular, c.specular);
    if (key == kF8) {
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
