/*
 * Sends messages through the window procedure that the viewer hooks onto Picture1 and checks the
 * zoom, the redraw and the call to the kept procedure. Showing the form installs the hook, so
 * SetUp does that first and then clears the log. Send calls the hook held by the fake system,
 * which returns what the hook returns. The kept procedure answers 0x5000 plus the message number,
 * so a result of that form proves that the message was passed on.
 */
#include "platform/windows_values.h"
#include "viewer_fixture.h"

namespace kestrova::testing {
namespace {

// Packs the distance into the high 16 bits and the flags into the low 16, as a wheel message does.
// A distance of -120 becomes 0xFF880000; the unsigned cast lets the upper bits drop off in the
// shift.
std::uintptr_t wheel(int distance, int flags = 0) {
  return static_cast<std::uintptr_t>((static_cast<std::uint32_t>(distance) << 16) | static_cast<std::uint32_t>(flags));
}

class Wheel : public ViewerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ShowForm());
    surface = form.Picture1.hWnd();
    log.Clear();
  }
  std::intptr_t Send(std::uint32_t msg, std::uintptr_t wparam, std::intptr_t lparam = 0) {
    // at() throws when no hook is installed on the surface, so Send works only between ShowForm
    // and EndRun.
    return system.hooks.at(surface)(surface, msg, wparam, lparam);
  }
  Hwnd surface = 0;
};

TEST_F(Wheel, HookKeepsTheOldProcedureAndEndRunPutsItBack) {
  EXPECT_EQ(system.procs.at(surface), FakeSystem::kHookValue);
  // 0x1000 + surface is the fake's procedure value for this window before the hook; EndRun has to
  // restore exactly that.
  EXPECT_EQ(GLinicializace::WheelOldProc, 0x1000 + surface);
  EXPECT_TRUE(Ends([&] { form.EndRun(); }));
  EXPECT_EQ(system.procs.at(surface), 0x1000 + surface);
}

TEST_F(Wheel, UnhookUndoesExactlyWhatTheHookDid) {
  ASSERT_TRUE(system.hooks.count(surface));
  EXPECT_TRUE(Ends([&] { form.EndRun(); }));
  EXPECT_EQ(system.procs.at(surface), 0x1000 + surface);
  EXPECT_FALSE(system.hooks.count(surface)) << "the hook's state on the window is removed";
  // A message that still reaches the procedure finds no viewer and passes nothing on.
  log.Clear();
  // Called directly, because Send would find no hook entry after EndRun.
  EXPECT_EQ(GLinicializace::WheelWindowProc(surface, win::kWmMouseWheel, wheel(-120), 0), 0);
  EXPECT_EQ(log.calls.size(), 0u);
  EXPECT_EQ(form.FieldOfView, 100);
}

TEST_F(Wheel, AFailureInsideTheZoomStillPassesTheMessageOn) {
  log.failing = {"glViewport"};  // Pohled has no handler of its own
  const std::intptr_t result = Send(win::kWmMouseWheel, wheel(-120), 5);
  // The new field of view is stored before the drawing starts, so 100 + 4 stays although
  // glViewport fails.
  EXPECT_EQ(form.FieldOfView, 104);
  EXPECT_EQ(log.Count("glViewport"), 1u);
  EXPECT_EQ(log.Count("gluPerspective"), 0u) << "the rest of the zoom is abandoned";
  EXPECT_EQ(log.Count("CallWindowProcA"), 1u);
  EXPECT_EQ(result, 0x5000 + std::intptr_t{win::kWmMouseWheel});
}

TEST_F(Wheel, AFailingPassOnGivesZero) {
  log.failing = {"CallWindowProcA"};
  // The zoom comes before the pass-on, so its step to 96 remains while the failure is turned into
  // a result of 0.
  EXPECT_EQ(Send(win::kWmMouseWheel, wheel(120)), 0);
  EXPECT_EQ(form.FieldOfView, 96);
  EXPECT_EQ(Send(0x0100, 1, 2), 0);
}

TEST_F(Wheel, StepsOfFourWithinTheBounds) {
  // Only the sign of the distance counts: 360 moves one step like 120, and 0 narrows too. Steps
  // are cut at the bounds, so 118 + 4 gives 120 and 62 - 4 gives 60. The flags must not leak into
  // the distance, even with all low bits set.
  const struct {
    std::int32_t from;
    int distance, flags;
    std::int32_t to;
  } cases[] = {{100, -120, 0, 104}, {100, 120, 0, 96},  {118, -120, 0, 120}, {120, -120, 0, 120},
               {62, 120, 0, 60},    {60, 120, 0, 60},   {100, 360, 0, 96},   {100, 0, 0, 96},
               {100, -120, 0x0C, 104}, {100, -1, 0xFFFF, 104}, {100, 30, 0x04, 96}};
  for (const auto& c : cases) {
    form.FieldOfView = c.from;
    form.TourTick = 77;
    log.Clear();
    const std::intptr_t result = Send(win::kWmMouseWheel, wheel(c.distance, c.flags), 0x1234);
    EXPECT_EQ(form.FieldOfView, c.to) << c.from << " " << c.distance;
    EXPECT_EQ(log.Count("glNewList"), 2u) << "a full redraw, also at a bound";
    EXPECT_EQ(form.TourTick, 77) << "the wheel leaves the tour alone";
    // The wheel message too reaches the kept procedure, after the zoom.
    const auto passed = log.Named("CallWindowProcA");
    ASSERT_EQ(passed.size(), 1u);
    // The arguments are logged as doubles, which hold 32-bit values exactly, so comparing for
    // equality is sound.
    EXPECT_EQ(passed[0].args, (std::vector<double>{double(0x1000 + surface), double(surface), double(win::kWmMouseWheel),
                                                   double(wheel(c.distance, c.flags)), 0x1234}));
    EXPECT_GT(log.IndexOf("CallWindowProcA"), log.IndexOf("SwapBuffers"));
    EXPECT_EQ(result, 0x5000 + std::intptr_t{win::kWmMouseWheel});
  }
}

TEST_F(Wheel, OtherMessagesPassThroughUntouched) {
  for (std::uint32_t msg : {0x0100u, 0x0200u, 0x000Fu}) {
    log.Clear();
    EXPECT_EQ(Send(msg, 42, 43), 0x5000 + std::intptr_t(msg));
    // The pass-on is the only call logged, so these messages cause no drawing.
    EXPECT_EQ(log.Names(), std::vector<std::string>{"CallWindowProcA"});
    EXPECT_EQ(log.calls[0].args, (std::vector<double>{double(0x1000 + surface), double(surface), double(msg), 42, 43}));
  }
}

}  // namespace
}  // namespace kestrova::testing
