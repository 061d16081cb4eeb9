/*
 * Presses the keys from F3 to F8 on a shown form and compares the light and material calls each
 * one makes, with their arguments and order. Press clears the log first, so it holds one key's
 * run, and PresetCalls then keeps the part before the view is rebuilt. OpenGL state set by one key
 * is not undone by the next, so some tests press several keys in a row and check what is left
 * alone.
 */
#include "platform/windows_values.h"
#include "viewer_fixture.h"

namespace kestrova::testing {
namespace {

class Lighting : public ViewerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ShowForm());
    log.Clear();
  }
  void Press(std::int16_t key) {
    log.Clear();
    form.key_isle(key);
  }
  // The preset's own calls: those before otoc's model-view rebuild.
  std::vector<Call> PresetCalls() const {
    // Stops at the first glMatrixMode, which begins the rebuild. The tests on exact lists
    // therefore do not depend on how the scene is drawn.
    std::vector<Call> out;
    for (const Call& c : log.calls) {
      if (c.name == "glMatrixMode") break;
      out.push_back(c);
    }
    return out;
  }
};

using V = std::vector<double>;

TEST_F(Lighting, ColorPresets) {
  // The four numbers of each colour are passed on as they stand, also those above 1, so the table
  // lists them unscaled.
  const struct {
    std::int16_t key;
    V ambient, diffuse, specular;
  } cases[] = {
      {115, {0, 11, 0, 0}, {0, 100, 0, 0}, {0, 0, 0, 0}},
      {116, {11, 0, 0, 0}, {100, 0, 0, 0}, {0, 0, 0, 0}},
      {117, {0, 0, 25, 5}, {0, 0, 100, 5}, {0, 0, 0, 5}},
      {118, {25, 52, 55, 255}, {1000, 1000, 1000, 1000}, {1000, 1000, 1000, 1000}},
  };
  for (const auto& c : cases) {
    Press(c.key);
    const auto calls = PresetCalls();
    // An assertion that stops the test, because the checks below index calls 0 to 5.
    ASSERT_EQ(calls.size(), 6u) << c.key;
    EXPECT_EQ(calls[0].name, "glEnable");
    EXPECT_EQ(calls[0].args[0], gl::kLighting);
    EXPECT_EQ(calls[1].args[0], gl::kLight0);
    EXPECT_EQ(calls[2].args[0], gl::kLight1);
    const V* colors[] = {&c.ambient, &c.diffuse, &c.specular};
    const unsigned names[] = {gl::kAmbient, gl::kDiffuse, gl::kSpecular};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(calls[3 + i].name, "glLightfv");
      // Builds light, property name and four components in the order the log keeps them: for F4's
      // ambient colour that is light 0, ambient, 0, 11, 0, 0. Light 1 is switched on but gets no
      // colours.
      V expected{gl::kLight0, double(names[i])};
      expected.insert(expected.end(), colors[i]->begin(), colors[i]->end());
      EXPECT_EQ(calls[3 + i].args, expected) << c.key;
    }
    EXPECT_EQ(form.TourTick, 0);
  }
}

TEST_F(Lighting, EveryPresetEndsWithOtocThenPohledAndNoPaintAfter) {
  for (std::int16_t key = 114; key <= 119; ++key) {
    Press(key);
    // One swap and one new list rule out a second redraw after the preset.
    EXPECT_EQ(log.Count("SwapBuffers"), 1u) << key;
    EXPECT_EQ(log.Count("glNewList"), 1u) << key;
    const auto names = log.Names();
    EXPECT_EQ(names.back(), "gluLookAt") << key;
    // The picture is swapped before the viewport and camera are set, so those last calls affect
    // the next frame and not this one.
    EXPECT_LT(log.IndexOf("SwapBuffers"), log.IndexOf("glViewport")) << key;
  }
}

TEST_F(Lighting, F3SwitchesOnlyTheLightsOffAndF8AddsItsState) {
  Press(114);
  EXPECT_EQ(PresetCalls().size(), 3u);
  // F3 makes three calls, and each must be a switch-off; the colours set earlier are not touched.
  for (const Call& c : PresetCalls()) EXPECT_EQ(c.name, "glDisable");

  Press(119);
  std::vector<std::string> names;
  for (const Call& c : PresetCalls()) names.push_back(c.name);
  // The first six are the same kinds of call as in a colour preset; the twelve after them set
  // material, texture, shading, blending and line state.
  EXPECT_EQ(names, (std::vector<std::string>{"glEnable", "glEnable", "glEnable", "glLightfv", "glLightfv", "glLightfv",
                                             "glEnable", "glColorMaterial", "glMaterialfv", "glEnable", "glPolygonMode",
                                             "glShadeModel", "glEnable", "glEnable", "glEnable", "glBlendFunc", "glHint",
                                             "glLineWidth"}));
  const auto calls = PresetCalls();
  // The log holds doubles, so 0.8f is widened here: double(0.8f) is not equal to the double 0.8.
  EXPECT_EQ(calls[3].args, (V{gl::kLight0, gl::kAmbient, 0, 0, double(0.8f), 0}));
  EXPECT_EQ(calls[4].args, (V{gl::kLight0, gl::kDiffuse, 0, double(0.8f), 0, 0}));
  EXPECT_EQ(calls[5].args, (V{gl::kLight0, gl::kSpecular, double(0.8f), 0, 0, 0}));
  EXPECT_EQ(calls[7].args, (V{gl::kFrontAndBack, gl::kAmbientAndDiffuse}));
  // Index 2 is the first value after face and property name. The log keeps four values for this
  // call, though shininess uses just one.
  EXPECT_EQ(calls[8].args[2], 128);
  EXPECT_EQ(calls[15].args, (V{gl::kSrcAlpha, gl::kOneMinusSrcAlpha}));
  EXPECT_EQ(calls[16].args, (V{gl::kLineSmoothHint, gl::kDontCare}));
  EXPECT_EQ(calls[17].args, (V{0.5}));

  // F3 after F8: lighting off, blending and the rest stay; F4 then keeps blending.
  Press(114);
  // Blending must not be among the things F3 switches off.
  for (const Call& c : PresetCalls()) EXPECT_NE(c.args[0], gl::kBlend);
  Press(115);
  // Counts over F4's whole run, redraw included: without a switch-off, the blending that F8
  // enabled is still on.
  EXPECT_EQ(log.Count("glDisable"), 0u);
}

TEST_F(Lighting, F3AndF8CallsWithTheirExactArguments) {
  // Widens a single the way the log does, so the expected numbers match exactly.
  const auto f = [](float v) { return double(v); };
  const struct {
    std::int16_t key;
    std::vector<std::pair<std::string, V>> calls;
  } cases[] = {
      {win::kVkF3,
       {{"glDisable", {gl::kLighting}}, {"glDisable", {gl::kLight0}}, {"glDisable", {gl::kLight1}}}},
      {win::kVkF8,
       {{"glEnable", {gl::kLighting}},
        {"glEnable", {gl::kLight0}},
        {"glEnable", {gl::kLight1}},
        {"glLightfv", {gl::kLight0, gl::kAmbient, 0, 0, f(0.8f), 0}},
        {"glLightfv", {gl::kLight0, gl::kDiffuse, 0, f(0.8f), 0, 0}},
        {"glLightfv", {gl::kLight0, gl::kSpecular, f(0.8f), 0, 0, 0}},
        {"glEnable", {gl::kColorMaterial}},
        {"glColorMaterial", {gl::kFrontAndBack, gl::kAmbientAndDiffuse}},
        {"glMaterialfv", {gl::kFront, gl::kShininess, 128, 0, 0, 0}},
        {"glEnable", {gl::kTexture2D}},
        {"glPolygonMode", {gl::kFront, gl::kFill}},
        {"glShadeModel", {gl::kFlat}},
        {"glEnable", {gl::kNormalize}},
        {"glEnable", {gl::kLineSmooth}},
        {"glEnable", {gl::kBlend}},
        {"glBlendFunc", {gl::kSrcAlpha, gl::kOneMinusSrcAlpha}},
        {"glHint", {gl::kLineSmoothHint, gl::kDontCare}},
        {"glLineWidth", {0.5}}}},
  };
  for (const auto& c : cases) {
    Press(c.key);
    std::vector<std::pair<std::string, V>> got;
    // Pairs of name and arguments make one comparison cover order, values and the absence of extra
    // calls.
    for (const Call& call : PresetCalls()) got.emplace_back(call.name, call.args);
    EXPECT_EQ(got, c.calls) << c.key;
  }
}

TEST_F(Lighting, APresetLeavesTheHelpPanelShown) {
  std::int16_t f1 = 112;
  form.key_isle(f1);
  // Press clears the log but not the form, so the panel shown by F1 would stay hidden from view
  // only if the preset itself had hidden it.
  Press(116);
  EXPECT_TRUE(form.Picture2.Visible());
}

}  // namespace
}  // namespace kestrova::testing
