/*
 * Checks which OpenGL calls the viewer form issues for its camera, its full redraw and its quick
 * redraw, and in what order. otoc sets the view transform and records the sphere into display list
 * 1 while drawing it; QuickRedraw sets the transform and replays that list, so it relies on an
 * earlier recording. Resizing, a system paint and a failing buffer swap are checked against the
 * same log.
 */
#include "viewer_fixture.h"

namespace kestrova::testing {
namespace {

class Redraw : public ViewerTest {
 protected:
  // Showing the form draws as well, so the log is emptied to leave just the calls of the test. A
  // failed ASSERT here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(ShowForm());
    log.Clear();
  }
  // The log without the sphere's own calls, which stand as one "Objekt".
  std::vector<std::string> Outline() const {
    std::vector<std::string> out;
    for (const Call& c : log.calls) {
      if (c.name == "glTexCoord2f" || c.name == "glVertex3f" || c.name == "glColor3f" || c.name == "glEnd") continue;
      // The sphere opens many strips in a row. The calls between them are skipped above, so the
      // previous entry is still "Objekt" and the run folds into one.
      if (c.name == "glBegin") {
        if (out.empty() || out.back() != "Objekt") out.push_back("Objekt");
        continue;
      }
      out.push_back(c.name);
    }
    return out;
  }
  double SurfaceDc() { return double(backend.DcOf(form.Picture1.hWnd())); }
};

TEST_F(Redraw, CameraAt1024x768) {
  form.Pohled();
  EXPECT_EQ(log.Names(), (std::vector<std::string>{"glViewport", "glMatrixMode", "glLoadIdentity", "gluPerspective",
                                                   "gluLookAt"}));
  EXPECT_EQ(log.Named("glViewport")[0].args, (std::vector<double>{0, 0, 1024, 768}));
  EXPECT_EQ(log.Named("glMatrixMode")[0].args[0], gl::kProjection);
  EXPECT_EQ(log.Named("gluPerspective")[0].args, (std::vector<double>{100, 1024.0 / 768.0, 1, 100000}));
  // A ratio taken in single precision would be about 1.33333337 and fail here.
  EXPECT_EQ(log.Named("gluPerspective")[0].args[1], 1.3333333333333333);
  EXPECT_EQ(log.Named("gluLookAt")[0].args, (std::vector<double>{0, 0, 18, 0, 0, 0, 0, 1, 0}));
}

TEST_F(Redraw, ViewTransformThenPaint) {
  form.RotX = 90;
  form.RotY = 45;
  form.otoc();
  EXPECT_EQ(Outline(), (std::vector<std::string>{"glMatrixMode", "glLoadIdentity", "glRotatef", "glRotatef", "glRotatef",
                                                 "glScalef", "glNewList", "glClear", "Objekt", "glEndList",
                                                 "SwapBuffers"}));
  const auto turns = log.Named("glRotatef");
  EXPECT_EQ(turns[0].args, (std::vector<double>{90, 1, 0, 0}));
  EXPECT_EQ(turns[1].args, (std::vector<double>{45, 0, 1, 0}));
  EXPECT_EQ(turns[2].args, (std::vector<double>{0, 0, 0, 1}));
  // The factor is a float widened to double; a plain 0.6 would not compare equal.
  EXPECT_EQ(log.Named("glScalef")[0].args, (std::vector<double>(3, double(0.6f))));
  EXPECT_EQ(log.Named("glMatrixMode")[0].args[0], gl::kModelView);
  // Compile-and-execute draws the frame while recording it, which is why the outline has no
  // glCallList.
  EXPECT_EQ(log.Named("glNewList")[0].args, (std::vector<double>{1, gl::kCompileAndExecute}));
  EXPECT_EQ(log.Named("glClear")[0].args[0], 0x4100);
  EXPECT_EQ(log.Named("SwapBuffers")[0].args[0], SurfaceDc());
}

TEST_F(Redraw, QuickRedrawReplaysTheListWithoutTheSphere) {
  form.RotY = 12;
  form.QuickRedraw();
  EXPECT_EQ(Outline(), (std::vector<std::string>{"glMatrixMode", "glLoadIdentity", "glRotatef", "glRotatef", "glRotatef",
                                                 "glScalef", "glCallList", "SwapBuffers"}));
  EXPECT_EQ(log.Named("glCallList")[0].args[0], 1);
  EXPECT_EQ(log.Named("glRotatef")[1].args[0], 12);
}

TEST_F(Redraw, ResizeDrawsTwiceAndLeavesTheFrameAfterTheNewProjection) {
  backend.MoveWindow(form.hWnd(), 0, 0, 800, 600);
  const auto outline = Outline();
  EXPECT_EQ(std::count(outline.begin(), outline.end(), "glNewList"), 2);
  EXPECT_EQ(std::count(outline.begin(), outline.end(), "SwapBuffers"), 2);
  // Both searches run from the end, so the smaller distance belongs to the later call.
  const auto last_swap = std::find(outline.rbegin(), outline.rend(), "SwapBuffers");
  const auto projection = std::find(outline.rbegin(), outline.rend(), "gluPerspective");
  EXPECT_LT(last_swap - outline.rbegin(), projection - outline.rbegin()) << "the last frame follows the projection";
  EXPECT_EQ(log.Named("glViewport").back().args, (std::vector<double>{0, 0, 800, 600}));
}

TEST_F(Redraw, ASystemPaintRecordsTheListAgain) {
  // No matrix call is expected: the repaint uses the transform already set.
  backend.Get(form.Picture1.hWnd()).sink->OnPaint();
  EXPECT_EQ(Outline(), (std::vector<std::string>{"glNewList", "glClear", "Objekt", "glEndList", "SwapBuffers"}));
}

TEST_F(Redraw, NoHeightNoPerspective) {
  form.Picture1.SetHeight(0);
  log.Clear();
  // The aspect ratio would divide by a height of 0, so the camera stops after the viewport and the
  // identity matrix, and gluLookAt is left out too.
  EXPECT_NO_THROW(form.Pohled());
  EXPECT_EQ(log.Names(), (std::vector<std::string>{"glViewport", "glMatrixMode", "glLoadIdentity"}));
  EXPECT_EQ(log.Named("glViewport")[0].args, (std::vector<double>{0, 0, 1024, 0}));
}

TEST_F(Redraw, ASwapWithoutADeviceContextIsPassedOver) {
  backend.dc_fails = true;
  EXPECT_NO_THROW(form.otoc());
  // The list was closed before the swap failed, so the recording is complete.
  EXPECT_EQ(log.Count("glEndList"), 1u);
  EXPECT_THROW(form.QuickRedraw(), PlatformFailure) << "QuickRedraw leaves the failure to its caller";
}

}  // namespace
}  // namespace kestrova::testing
