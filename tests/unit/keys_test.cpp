/*
 * Sends key codes to key_isle on a shown form and checks the view fields, the help panel and the
 * kind of redraw that followed. The fixture clears the log after showing the form, so counts cover
 * the keys alone. Redraw sums up the log since its last clearing, which is why the tests that use
 * it clear the log before each press.
 */
#include <cstring>

#include "viewer_fixture.h"

namespace kestrova::testing {
namespace {

// Gives the exact bit pattern, so a bound is checked to the last bit and a failure prints it in
// hexadecimal.
std::uint32_t bits(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, 4);
  return b;
}

class Keys : public ViewerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ShowForm());
    log.Clear();
  }
  void Press(std::int16_t key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      // Each press gets a fresh variable, so nothing key_isle may write to its argument reaches
      // the next press.
      std::int16_t code = key;
      form.key_isle(code);
    }
  }
  // Which redraw a key made: "full", "quick", "none".
  std::string Redraw() const {
    // Told apart by traces: a full redraw rebuilds two display lists and swaps twice, a quick one
    // calls one stored list and swaps once.
    const auto swaps = log.Count("SwapBuffers");
    if (swaps == 2 && log.Count("glNewList") == 2) return "full";
    if (swaps == 1 && log.Count("glCallList") == 1) return "quick";
    if (swaps == 0) return "none";
    return "other";
  }
};

TEST_F(Keys, TableOfCommands) {
  const struct {
    std::int16_t key;
    std::int32_t fov;
    float rot_x, rot_y;
    const char* redraw;
  } cases[] = {
      {33, 97, 0, 0, "full"},   {34, 103, 0, 0, "full"},  {35, 100, 0, 0, "quick"}, {36, 100, 0, 0, "quick"},
      {37, 100, 0, -1, "quick"}, {38, 100, -1, 0, "quick"}, {39, 100, 0, 1, "quick"}, {40, 100, 1, 0, "quick"},
      {'A', 100, 0, 0, "none"}, {' ', 100, 0, 0, "none"},   {122, 100, 0, 0, "none"},  {16, 100, 0, 0, "none"},
      {120, 100, 0, 0, "none"},
  };
  for (const auto& c : cases) {
    form.FieldOfView = 100;
    form.RotX = form.RotY = 0;
    form.ViewScale = 0.6f;
    // A nonzero start makes the reset visible; keys without a command must restart the tour as
    // well.
    form.TourTick = 123;
    log.Clear();
    Press(c.key);
    EXPECT_EQ(form.TourTick, 0) << c.key;
    EXPECT_EQ(form.FieldOfView, c.fov) << c.key;
    EXPECT_EQ(form.RotX, c.rot_x) << c.key;
    EXPECT_EQ(form.RotY, c.rot_y) << c.key;
    EXPECT_EQ(Redraw(), c.redraw) << c.key;
  }
}

TEST_F(Keys, FieldOfViewBounds) {
  // A step is 3 and the result is held to 60 through 120: 62 would go to 59 and stops at 60, while
  // 117 lands on 120 exactly.
  const struct {
    std::int16_t key;
    std::int32_t from, to;
  } cases[] = {{33, 62, 60}, {33, 60, 60}, {33, 63, 60}, {34, 119, 120}, {34, 120, 120}, {34, 117, 120}};
  for (const auto& c : cases) {
    form.FieldOfView = c.from;
    log.Clear();
    Press(c.key);
    EXPECT_EQ(form.FieldOfView, c.to) << c.key << " from " << c.from;
    EXPECT_EQ(Redraw(), "full") << "a bound still redraws";
  }
}

TEST_F(Keys, ScaleFloorAndCeiling) {
  form.ViewScale = 0.6f;
  // End multiplies by 0.9: 49 presses take 0.6 to about 0.00344, and the 50th would give about
  // 0.00309, below the floor of about 0.00321.
  Press(35, 49);
  EXPECT_NEAR(form.ViewScale, 0.0034358, 1e-7);
  EXPECT_GT(form.ViewScale, 0.0032099999953061342f);
  Press(35);
  EXPECT_EQ(bits(form.ViewScale), 0x3B525EDDu) << "the 50th End reaches the floor";
  Press(35);
  EXPECT_EQ(bits(form.ViewScale), 0x3B525EDDu);

  form.ViewScale = 0.6f;
  // Home multiplies by 1.1: 29 presses reach about 9.518, and the 30th would give about 10.47, so
  // it stops just below 10.
  Press(36, 29);
  EXPECT_NEAR(form.ViewScale, 9.51786, 1e-4);
  Press(36);
  EXPECT_EQ(bits(form.ViewScale), 0x411FFFF6u) << "the 30th Home reaches the ceiling";

  Press(113);  // F2
  EXPECT_EQ(form.FieldOfView, 120);
  EXPECT_EQ(bits(form.ViewScale), 0x3B525EDDu);
  Press(36);
  EXPECT_EQ(form.ViewScale, 0.0035310001112520695f);
}

TEST_F(Keys, AnglesAreNeverWrapped) {
  // Whole degrees of this size are exact in single precision, so repeated steps can be compared
  // for equality.
  Press(39, 360);
  EXPECT_EQ(form.RotY, 360.0f);
  Press(38, 400);
  EXPECT_EQ(form.RotX, -400.0f);
}

TEST_F(Keys, HelpPanelIsCentredAndEscEndsOnlyWhenItShows) {
  Press(112);  // F1
  EXPECT_TRUE(form.Picture2.Visible());
  // 325 and 145 are half the panel's 650 by 290, which puts its corner at 187, 239.
  EXPECT_EQ(form.Picture2.Left(), 1024 / 2 - 325);
  EXPECT_EQ(form.Picture2.Top(), 768 / 2 - 145);
  EXPECT_EQ(form.Picture2.Width(), 650);
  EXPECT_EQ(form.Picture2.Height(), 290);
  EXPECT_TRUE(WindowOf(form.Picture2).visible);
  Press(120);  // F9
  EXPECT_FALSE(form.Picture2.Visible());
  // A second F9 must leave the panel hidden: the key hides it and does not toggle it.
  Press(120);
  EXPECT_FALSE(form.Picture2.Visible());
  Press(27);  // Esc while hidden shows it
  EXPECT_TRUE(form.Picture2.Visible());
  log.Clear();
  EXPECT_TRUE(Ends([&] { Press(27); }));
  EXPECT_EQ(log.Names(), (std::vector<std::string>{"SetWindowLongPtrA", "ShowCursor", "EndProgram"}));
}

TEST(KeysSmallScreen, HelpPanelOn640x480) {
  ViewerRig rig(640, 480);
  rig.form.Show();
  std::int16_t f1 = 112;
  rig.form.key_isle(f1);
  // Centring is not held to the screen: 320 - 325 gives -5, so the panel is wider than the display
  // on both sides.
  EXPECT_EQ(rig.form.Picture2.Left(), -5);
  EXPECT_EQ(rig.form.Picture2.Top(), 95);
}

}  // namespace
}  // namespace kestrova::testing
