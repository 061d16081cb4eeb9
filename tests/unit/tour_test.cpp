/*
 * Steps the viewer's tour by calling Timer1_Timer directly and checks zoom, rotation and drawing
 * at chosen values of TourTick. Each call advances TourTick by one before the phases look at it,
 * so a test reaches tick n by setting n - 1. The same handler also watches the active window, so
 * SetUp has it record the form's window first; otherwise the ticks could not run on undisturbed.
 */
#include "core/numbers.h"
#include "viewer_fixture.h"

namespace kestrova::testing {
namespace {

class Tour : public ViewerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ShowForm());
    // Must precede the tick: the first window recorded is the one that later ticks compare with,
    // and a different one ends the run.
    system.active_window = form.hWnd();
    form.Timer1_Timer();  // records the active window
    form.TourTick = 0;
    log.Clear();
  }
  // Runs ticks until TourTick has reached tick; returns the field of view after each.
  std::map<int, std::int32_t> TicksTo(int tick) {
    std::map<int, std::int32_t> seen;
    // The target must stay below 3500, because that tick wraps to 300 and the loop would never
    // end. A target already reached gives an empty map.
    while (form.TourTick < tick) {
      form.Timer1_Timer();
      seen[form.TourTick] = form.FieldOfView;
    }
    return seen;
  }
};

TEST_F(Tour, ZoomOutAndBackOnce) {
  form.FieldOfView = 100;
  // Widening runs from tick 250 to 275 and stops at 120, reached at tick 269. Narrowing starts
  // within tick 275, so 26 steps up to tick 300 give 120 - 26 = 94.
  const auto fov = TicksTo(300);
  EXPECT_EQ(fov.at(249), 100);
  EXPECT_EQ(fov.at(250), 101);
  EXPECT_EQ(fov.at(251), 102);
  EXPECT_EQ(fov.at(269), 120);
  EXPECT_EQ(fov.at(274), 120);
  EXPECT_EQ(fov.at(275), 119);
  EXPECT_EQ(fov.at(276), 118);
  EXPECT_EQ(fov.at(300), 94);
  // Below the bound both phases take 26 steps and cancel out: 90 rises to 116 and returns to 90.
  // From 120 the widening has no room, so only the narrowing shows.
  for (const auto& [from, to] : {std::pair{60, 60}, std::pair{90, 90}, std::pair{120, 94}}) {
    form.TourTick = 0;
    form.FieldOfView = from;
    const auto seen = TicksTo(300);
    EXPECT_EQ(seen.at(300), to) << from;
    if (from == 60) {
      EXPECT_EQ(seen.at(275), 85) << "86 within tick 275, then 85";
    }
  }
}

TEST_F(Tour, SharedBoundsRunBothPhasesEachWithItsDrawing) {
  const struct {
    int tick;
    int full, quick;
  } cases[] = {{275, 2, 0}, {300, 1, 1}, {600, 0, 2}, {3500, 0, 1}, {1000, 0, 1}, {100, 0, 0}};
  for (const auto& c : cases) {
    form.TourTick = static_cast<std::int16_t>(c.tick - 1);
    log.Clear();
    form.Timer1_Timer();
    // A full drawing records two display lists, a quick one only calls a list. Tick 300 ends the
    // zoom and starts the turning, hence one of each.
    EXPECT_EQ(log.Count("glNewList"), 2u * c.full) << c.tick;
    EXPECT_EQ(log.Count("glCallList"), std::size_t(c.quick)) << c.tick;
  }
  form.TourTick = 599;
  form.RotX = form.RotY = 0;
  form.Timer1_Timer();
  // -0.2 has no exact binary form, so the expected value goes through to_single before the exact
  // comparison with a float.
  EXPECT_EQ(form.RotY, to_single(-0.2));
  EXPECT_EQ(form.RotX, to_single(-0.2));
}

TEST_F(Tour, WrapsFrom3500To300AndACycleAddsUp) {
  form.TourTick = 3499;
  form.Timer1_Timer();
  EXPECT_EQ(form.TourTick, 300);
  form.RotX = form.RotY = 0;
  form.Timer1_Timer();
  EXPECT_EQ(form.TourTick, 301);
  form.FieldOfView = 100;
  for (int i = 0; i < 3199; ++i) form.Timer1_Timer();  // 302..3500: one whole later cycle with 301
  EXPECT_EQ(form.TourTick, 300);
  // Thousands of single precision additions gather rounding error, so the sums are compared with a
  // tolerance.
  EXPECT_NEAR(form.RotX, 49.9, 0.01);
  EXPECT_NEAR(form.RotY, 300.8, 0.01);
  EXPECT_EQ(form.FieldOfView, 100) << "the zoom comes back only after a reset";
}

TEST_F(Tour, KeysRestartTheTourAndTheWheelDoesNot) {
  form.TourTick = 1000;
  std::int16_t letter = 'Q';
  form.key_isle(letter);
  EXPECT_EQ(form.TourTick, 0);
  // Read after the key press, so the comparison covers only the 249 ticks that follow.
  const float rot_y = form.RotY;
  form.FieldOfView = 100;
  TicksTo(249);
  EXPECT_EQ(form.RotY, rot_y);
  EXPECT_EQ(form.FieldOfView, 100) << "249 quiet ticks";
  form.TourTick = 1000;
  form.scroll_move(-1);
  EXPECT_EQ(form.TourTick, 1000);
}

TEST_F(Tour, ActiveWindowChangeEndsBeforeAnyTourStep) {
  form.TourTick = 400;
  const float rot_y = form.RotY;
  system.active_window = 0x4242;
  log.Clear();
  EXPECT_TRUE(Ends([&] { form.Timer1_Timer(); }));
  EXPECT_EQ(form.RotY, rot_y);
  EXPECT_EQ(log.Count("glCallList"), 0u);
  EXPECT_EQ(log.Count("ShowCursor"), 0u);
  EXPECT_EQ(log.Count("SetWindowLongPtrA"), 0u) << "the wheel hook stays";
}

TEST_F(Tour, BannerTimerHidesBothOnceAndFocusesTheSurface) {
  form.Foto_Orta_Mesaj.SetVisible(true);
  form.Foto_Dusuk_Mesaj.SetVisible(true);
  form.TourTick = 12;
  // Cleared so that the focus check below can only pass through Timer2_Timer.
  backend.focus = 0;
  form.Timer2_Timer();
  EXPECT_FALSE(form.Foto_Orta_Mesaj.Visible());
  EXPECT_FALSE(form.Foto_Dusuk_Mesaj.Visible());
  EXPECT_FALSE(form.Timer2.Enabled());
  EXPECT_TRUE(form.Timer1.Enabled());
  EXPECT_EQ(form.TourTick, 12);
  EXPECT_EQ(backend.focus, form.Picture1.hWnd());
  EXPECT_EQ(log.Count("KillTimer"), 1u);
}

}  // namespace
}  // namespace kestrova::testing
