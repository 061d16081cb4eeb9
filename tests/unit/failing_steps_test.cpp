// The procedures that go on past a failing step treat every failure alike: a
// platform call that cannot act and one that runs out of memory.
#include "platform/windows_values.h"
#include "viewer_fixture.h"

namespace kestrova::testing {
namespace {

class FailingSteps : public ViewerTest {
 protected:
  void SetUp() override {
    Fare::MousePoint = {};
    ASSERT_TRUE(ShowForm());
    surface = form.Picture1.hWnd();
  }
  std::intptr_t WheelTowardTheUser() {
    return system.hooks.at(surface)(surface, win::kWmMouseWheel, std::uintptr_t{0xFF880000}, 7);
  }
  void MouseMove() { backend.Get(surface).sink->OnMouseMove(0, 0); }
  Hwnd surface = 0;
};

TEST_F(FailingSteps, APlatformFailureAndRunningOutOfMemoryAlike) {
  const std::intptr_t passed_on = 0x5000 + std::intptr_t{win::kWmMouseWheel};
  const struct {
    const char* call;  // the call that fails
    bool wheel;        // a wheel message, else a mouse movement
    std::intptr_t result;
    std::size_t paints, projections, passes_on, cursor_reads;
  } cases[] = {
      // Pohled fails inside the zoom: the rest of the zoom goes, the message still passes on.
      {"glViewport", true, passed_on, 1, 0, 1, 0},
      // The pass-on itself fails: the procedure gives 0.
      {"CallWindowProcA", true, 0, 2, 1, 1, 0},
      // The swap fails in both paints of the full redraw; each paint and the zoom go on.
      {"SwapBuffers", true, passed_on, 2, 1, 1, 0},
      // Mouse look fails at the recentre: the cursor is not read, the tour still restarts.
      {"SetCursorPos", false, 0, 0, 0, 0, 0},
      // The swap of the quick redraw fails: the cursor is not read either.
      {"SwapBuffers", false, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    for (const bool out_of_memory : {false, true}) {
      SCOPED_TRACE(std::string(c.call) + (c.wheel ? " in the wheel" : " in mouse look") +
                   (out_of_memory ? ", out of memory" : ", failing"));
      form.FieldOfView = 100;
      form.TourTick = 40;
      log.Clear();
      log.failing.clear();
      log.exhausting.clear();
      (out_of_memory ? log.exhausting : log.failing) = {c.call};
      if (c.wheel) {
        std::intptr_t result = -1;
        EXPECT_NO_THROW(result = WheelTowardTheUser());
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(form.FieldOfView, 104);
        EXPECT_EQ(form.TourTick, 40);
      } else {
        EXPECT_NO_THROW(MouseMove());
        EXPECT_EQ(form.TourTick, 0);
      }
      EXPECT_EQ(log.Count("glNewList"), c.paints);
      EXPECT_EQ(log.Count("gluPerspective"), c.projections);
      EXPECT_EQ(log.Count("CallWindowProcA"), c.passes_on);
      EXPECT_EQ(log.Count("GetCursorPos"), c.cursor_reads);
    }
  }
}

}  // namespace
}  // namespace kestrova::testing
