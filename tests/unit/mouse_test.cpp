/*
 * Feeds mouse moves to the form through Picture1's event sink and checks the turns, the recentring
 * and the restart of the tour. A handler run turns by the distance between Fare::MousePoint, read
 * at the end of the previous event, and the last mouse position kept in the form. It reads the
 * cursor again at its end, so a movement takes effect one event later.
 */
#include "viewer_fixture.h"

namespace kestrova::testing {
namespace {

class Mouse : public ViewerTest {
 protected:
  void SetUp() override {
    // MousePoint is static and outlives the form, so a value left by an earlier test must be
    // cleared before the first event.
    Fare::MousePoint = {};
    ASSERT_TRUE(ShowForm());
    log.Clear();
  }
  // One MouseMove with the cursor at (x, y) when the previous event ended.
  void MoveFrom(int x, int y) {
    // The handler works from MousePoint; the cursor is set to match, so that the read at the end
    // of the event finds the same place unless it recentres.
    Fare::MousePoint = {x, y};
    system.cursor = {x, y};
    backend.Get(form.Picture1.hWnd()).sink->OnMouseMove(0, 0);
  }
};

TEST_F(Mouse, TheFirstEventOnlyRecentres) {
  form.TourTick = 99;
  backend.Get(form.Picture1.hWnd()).sink->OnMouseMove(300, 300);  // the event's own position is not used
  EXPECT_EQ(form.RotX, 0.0f);
  EXPECT_EQ(form.RotY, 0.0f);
  // MousePoint starts at 0, 0, inside the edge band, which sends the cursor to half of 1024 by
  // 768.
  EXPECT_EQ(log.Named("SetCursorPos").at(0).args, (std::vector<double>{512, 384}));
  EXPECT_EQ(form.LastMouseX, 512.0f);
  EXPECT_EQ(form.LastMouseY, 384.0f);
  EXPECT_EQ(form.TourTick, 0);
  EXPECT_EQ(log.Count("glCallList"), 1u) << "QuickRedraw";
  EXPECT_EQ(log.Names().back(), "GetCursorPos") << "MousePoint is refreshed last";
}

TEST_F(Mouse, EightPixelsTurnOneDegreeOneEventLate) {
  MoveFrom(0, 0);  // recentres
  // From the centre at 512 to 520 is 8 pixels, hence 1 degree; the height stays at 384 and adds
  // nothing.
  MoveFrom(520, 384);
  EXPECT_EQ(form.RotY, 1.0f);
  EXPECT_EQ(form.RotX, 0.0f);
  MoveFrom(520, 400);
  EXPECT_EQ(form.RotX, 2.0f) << "moving down adds to RotX";
  // The move is -2880 pixels, or -360 degrees, and counts in full before the last position is put
  // back to the centre.
  MoveFrom(520 - 2880, 400);  // off the screen: turns, then recentres
  EXPECT_EQ(form.RotY, 1.0f - 360.0f);
  EXPECT_EQ(form.LastMouseX, 512.0f);
}

TEST_F(Mouse, EdgeBands) {
  // The band is 5 pixels wide at each side: on 1024 by 768, x from 5 to 1019 and y from 5 to 763
  // leave the cursor alone.
  const struct {
    int x, y;
    bool recentres;
  } cases[] = {{4, 300, true},   {5, 300, false},  {1019, 300, false}, {1020, 300, true}, {300, 4, true},
               {300, 5, false},  {300, 763, false}, {300, 764, true},  {-10, 300, true},  {1024, 300, true},
               {300, 768, true}};
  for (const auto& c : cases) {
    // With the last position equal to the point there is no distance to turn by, so each case is
    // about the edge alone.
    form.LastMouseX = static_cast<float>(c.x);
    form.LastMouseY = static_cast<float>(c.y);
    log.Clear();
    MoveFrom(c.x, c.y);
    EXPECT_EQ(log.Count("SetCursorPos"), c.recentres ? 1u : 0u) << c.x << "," << c.y;
    if (c.recentres) {
      // A recentre for Y alone puts X at the centre too.
      EXPECT_EQ(form.LastMouseX, 512.0f) << c.x << "," << c.y;
      EXPECT_EQ(form.LastMouseY, 384.0f) << c.x << "," << c.y;
    }
  }
}

TEST_F(Mouse, OddSizesRecentreOnTheEvenNeighbour) {
  // Halves round to the even number: 1023 / 2 = 511.5 gives 512, 1021 / 2 = 510.5 gives 510, and
  // 767 / 2 = 383.5 gives 384.
  for (const auto& [width, centre] : {std::pair{1023, 512}, std::pair{1021, 510}}) {
    ViewerRig rig(width, 767);
    rig.form.Show();
    std::int32_t x = 0, y = 0;
    rig.form.opengl_hareket(x, y);
    EXPECT_EQ(rig.log.Named("SetCursorPos").at(0).args, (std::vector<double>{double(centre), 384}));
    EXPECT_EQ(rig.form.LastMouseX, float(centre));
    // The centre is also written back through the argument that was passed in.
    EXPECT_EQ(x, centre);
  }
}

TEST_F(Mouse, TheTourRestartsEvenWhenTheStepFails) {
  backend.dc_fails = true;  // QuickRedraw cannot swap
  form.TourTick = 50;
  // The failure must not leave the handler, and the tick must be reset in spite of it.
  EXPECT_NO_THROW(MoveFrom(600, 300));
  EXPECT_EQ(form.TourTick, 0);
}

TEST(CursorUtilities, OwnPointAndTheSystemsCount) {
  CallLog log;
  FakeSystem system{log};
  Fare::MousePoint = {1, 2};
  system.cursor = {30, 40};
  EXPECT_EQ(FareOgren::MouseX(system), 30);
  system.cursor = {31, 41};
  EXPECT_EQ(FareOgren::MouseY(system), 41) << "each reads the cursor anew";
  Fare::SetMousePos(system, 7, 8);
  EXPECT_EQ(log.Named("SetCursorPos").at(0).args, (std::vector<double>{7, 8}));
  // The helpers go straight to the system; the shared MousePoint keeps its value, since only the
  // move handler may refresh it.
  EXPECT_EQ(Fare::MousePoint.x, 1);
  EXPECT_EQ(Fare::MousePoint.y, 2);
  FareGosterGizle::HideMouse(system);
  FareGosterGizle::ShowMouse(system);
  const auto shows = log.Named("ShowCursor");
  EXPECT_EQ(shows.at(0).args[0], 0);
  EXPECT_EQ(shows.at(1).args[0], 1);
}

}  // namespace
}  // namespace kestrova::testing
