#include "viewer_fixture.h"

namespace kestrova::testing {
namespace {

using Life = ViewerTest;

TEST_F(Life, LoadRunsHiddenInItsOrderThenTheFormIsShownAndSized) {
  ASSERT_TRUE(ShowForm());
  const int made = log.IndexOf("CreateWindow");
  const int pixel_format = log.IndexOf("ChoosePixelFormat");
  const int hook = log.IndexOf("SetWindowLongPtrA");
  const int task_list = log.IndexOf("SetTaskVisible");
  EXPECT_LT(log.IndexOf("glEnable"), hook) << "the wheel hook follows the OpenGL set-up";
  EXPECT_LT(hook, task_list);
  const int cursor = log.IndexOf("ShowCursor");
  const int shown = log.IndexOf("ShowWindow");
  ASSERT_GE(made, 0);
  EXPECT_LT(made, pixel_format);
  EXPECT_LT(pixel_format, task_list);
  EXPECT_LT(task_list, cursor);
  EXPECT_EQ(log.Named("ShowCursor").at(0).args, std::vector<double>{0});
  EXPECT_EQ(log.Named("SetTaskVisible").at(0).args, std::vector<double>{0});

  // The form covers the screen before it is displayed, and nothing of it was
  // visible while Load ran.
  const auto moves = log.Named("MoveWindow");
  std::vector<double> cover{double(form.hWnd()), 0, 0, 1024, 768};
  auto found = std::find_if(moves.begin(), moves.end(), [&](const Call& c) { return c.args == cover; });
  EXPECT_NE(found, moves.end());
  int form_shown = -1;
  for (std::size_t i = 0; i < log.calls.size(); ++i)
    if (log.calls[i].name == "ShowWindow" && log.calls[i].args[0] == form.hWnd()) form_shown = int(i);
  EXPECT_GT(form_shown, cursor);
  EXPECT_GE(shown, 0);
  EXPECT_TRUE(WindowOf(form).visible);
  EXPECT_EQ(WindowOf(form).request.border, toolkit::Border::kNone);
  EXPECT_FALSE(WindowOf(form).request.in_taskbar);
  EXPECT_EQ(form.FieldOfView, 100);
  EXPECT_EQ(form.EyeZ, 18.0f);

  // Picture1 fills the client area; the surface and the boxes over it are clipped.
  EXPECT_EQ(WindowOf(form.Picture1).width, 1024);
  EXPECT_EQ(WindowOf(form.Picture1).height, 768);
  for (const toolkit::PictureBox* box : {&form.Picture1, &form.Picture2, &form.Foto_Orta_Mesaj, &form.Foto_Dusuk_Mesaj})
    EXPECT_TRUE(WindowOf(*box).request.clip);
  EXPECT_TRUE(WindowOf(form.Picture1).request.hide_cursor);
  EXPECT_FALSE(WindowOf(form.Picture2).visible);
  EXPECT_EQ(WindowOf(form.Foto_Orta_Mesaj).request.parent, form.Picture1.hWnd());

  // Both timers run from the load.
  const auto timers = log.Named("SetTimer");
  ASSERT_EQ(timers.size(), 2u);
  EXPECT_EQ(timers[0].args[2], 1);
  EXPECT_EQ(timers[1].args[2], 5000);
}

TEST_F(Life, BannersAreCentredAndAHalfPixelRoundsToEven) {
  const struct {
    int width, height;
    float left, top;
    int pixel_left, pixel_top;
  } cases[] = {{1024, 768, 207, 344, 207, 344}, {1025, 768, 207.5f, 344, 208, 344}, {1027, 769, 208.5f, 344.5f, 208, 344}};
  for (const auto& c : cases) {
    ViewerRig rig(c.width, c.height);
    Form1& f = rig.form;
    FakeBackend& b = rig.backend;
    f.Show();
    for (const toolkit::PictureBox* banner : {&f.Foto_Dusuk_Mesaj, &f.Foto_Orta_Mesaj}) {
      EXPECT_EQ(banner->Left(), c.left) << c.width;
      EXPECT_EQ(banner->Top(), c.top) << c.height;
      EXPECT_EQ(b.Get(banner->hWnd()).x, c.pixel_left) << c.width;
      EXPECT_EQ(b.Get(banner->hWnd()).y, c.pixel_top) << c.height;
      EXPECT_EQ(b.Get(banner->hWnd()).width, 610);
      EXPECT_EQ(b.Get(banner->hWnd()).height, 80);
    }
  }
}

TEST_F(Life, ResizeBeforeTheSetUpDoesNoHarm) {
  // The toolkit may raise Resize while Load shrinks the form, before any context.
  form.LoadForm();
  log.Clear();
  EXPECT_NO_THROW(backend.MoveWindow(form.hWnd(), 0, 0, 0, 0));
  EXPECT_EQ(WindowOf(form.Picture1).width, 0);
  EXPECT_EQ(form.Foto_Orta_Mesaj.Left(), -305.0f);
}

TEST_F(Life, LoadShrinksTheFormAtTheScreensCentreInPixels) {
  ASSERT_TRUE(ShowForm());
  // The form's own geometry is twips: the centre (7680, 5760) twips is pixel (512, 384).
  std::vector<std::vector<double>> before_set_up;
  const int set_up = log.IndexOf("ChoosePixelFormat");
  for (int i = 0; i < set_up; ++i)
    if (log.calls[i].name == "MoveWindow" && log.calls[i].args[0] == form.hWnd()) before_set_up.push_back(log.calls[i].args);
  ASSERT_FALSE(before_set_up.empty());
  for (const auto& args : before_set_up)
    EXPECT_EQ(args, (std::vector<double>{double(form.hWnd()), 512, 384, 0, 0}));
}

TEST_F(Life, ResizeRaisedByLoadBeforeTheSetUpPassesWithoutHarm) {
  // A form with a size of its own: Load's shrink raises Resize before any context.
  form.Move(0, 0, 3000, 1500);
  ASSERT_TRUE(ShowForm());
  const int set_up = log.IndexOf("ChoosePixelFormat");
  ASSERT_GE(set_up, 0);
  std::vector<std::string> before;
  for (int i = 0; i < set_up; ++i) before.push_back(log.calls[i].name);
  // Resize ran: the surface was fitted and a frame recorded, with no projection
  // for a surface of no height.
  EXPECT_NE(std::find(before.begin(), before.end(), "glViewport"), before.end());
  EXPECT_NE(std::find(before.begin(), before.end(), "glNewList"), before.end());
  EXPECT_EQ(std::find(before.begin(), before.end(), "gluPerspective"), before.end());
  // And the run went on: set up, hooked, then sized to the screen and drawn.
  EXPECT_EQ(log.Count("SetWindowLongPtrA"), 1u);
  EXPECT_EQ(WindowOf(form.Picture1).width, 1024);
  EXPECT_EQ(WindowOf(form.Picture1).height, 768);
  EXPECT_GT(log.IndexOf("gluPerspective"), set_up);
}

TEST_F(Life, AStartRunsLoadThenResizeThenActivate) {
  backend.activate_on_show = true;  // the system activates the form as it appears
  ASSERT_TRUE(ShowForm());
  int shown = -1, last_draw = -1;
  for (std::size_t i = 0; i < log.calls.size(); ++i) {
    if (log.calls[i].name == "ShowWindow" && log.calls[i].args[0] == form.hWnd()) shown = int(i);
    if (log.calls[i].name == "SwapBuffers") last_draw = int(i);
  }
  const int topmost = log.IndexOf("SetWindowPos");
  ASSERT_GE(shown, 0);
  EXPECT_GT(last_draw, shown) << "the Resize of the display draws";
  EXPECT_GT(topmost, last_draw) << "Activate comes after it";
  EXPECT_EQ(log.Count("SetWindowPos"), 1u);
}

TEST_F(Life, EachActivationMakesTheFormTopmostAndFocusesTheSurface) {
  ASSERT_TRUE(ShowForm());
  log.Clear();
  form.OnActivate();
  const auto pos = log.Named("SetWindowPos");
  ASSERT_EQ(pos.size(), 1u);
  EXPECT_EQ(pos[0].args, (std::vector<double>{double(form.hWnd()), -1, 0, 0, 0, 0, 0x53}));
  EXPECT_EQ(backend.focus, form.Picture1.hWnd());

  // Coming back from another program is no new activation of the program's form.
  form.OnDeactivate(false);
  form.OnActivate();
  EXPECT_EQ(log.Count("SetWindowPos"), 1u);
}

TEST_F(Life, DeactivateUnloadAndTerminateEndTheRunThroughEndRun) {
  const std::function<void(Form1&)> ends[] = {
      [](Form1& f) { f.OnDeactivate(true); },  // another form of the program became active
      [](Form1& f) { f.OnClose(); },
  };
  for (const auto& end : ends) {
    ViewerRig rig;
    Form1& f = rig.form;
    CallLog& l = rig.log;
    FakeSystem& s = rig.system;
    f.Show();
    f.OnActivate();
    l.Clear();
    EXPECT_TRUE(Ends([&] { end(f); }));
    EXPECT_EQ(l.Names(), (std::vector<std::string>{"SetWindowLongPtrA", "ShowCursor", "EndProgram"}));
    EXPECT_EQ(s.procs.at(f.Picture1.hWnd()), 0x1000 + f.Picture1.hWnd()) << "the kept procedure is back";
    EXPECT_EQ(l.Named("ShowCursor")[0].args, std::vector<double>{1});
    EXPECT_TRUE(f.Loaded()) << "no Unload or Terminate follows";
  }
}

TEST_F(Life, F10EndsTheRunAndEveryKeyRestartsTheTour) {
  ASSERT_TRUE(ShowForm());
  form.TourTick = 77;
  std::int16_t letter = 'A';
  form.key_isle(letter);
  EXPECT_EQ(form.TourTick, 0);
  form.TourTick = 5;
  log.Clear();
  EXPECT_TRUE(Ends([&] { backend.Get(form.Picture1.hWnd()).sink->OnKeyDown(121); }));
  EXPECT_EQ(form.TourTick, 0);
  EXPECT_EQ(log.Names(), (std::vector<std::string>{"SetWindowLongPtrA", "ShowCursor", "EndProgram"}));
}

TEST_F(Life, ActiveWindowWatchEndsAtOnceWhenAnotherWindowTakesOver) {
  ASSERT_TRUE(ShowForm());
  // A tick with no active window records 0 and so records again next time.
  system.active_window = 0;
  form.Timer1_Timer();
  EXPECT_EQ(GLdeklarace::FirstActiveWindow, 0);
  system.active_window = form.hWnd();
  form.Timer1_Timer();
  EXPECT_EQ(GLdeklarace::FirstActiveWindow, form.hWnd());
  form.Timer1_Timer();
  EXPECT_EQ(form.TourTick, 3);
  EXPECT_EQ(backend.focus, form.Picture1.hWnd());

  system.active_window = 0;  // another program's window is active
  log.Clear();
  EXPECT_TRUE(Ends([&] { form.Timer1_Timer(); }));
  // No EndRun: the cursor and the window procedure stay as they are.
  EXPECT_EQ(log.Count("ShowCursor"), 0u);
  EXPECT_EQ(log.Names().back(), "EndProgram");
}

TEST_F(Life, BannerTimerHidesBothBannersOnce) {
  ASSERT_TRUE(ShowForm());
  form.Foto_Orta_Mesaj.SetVisible(true);
  log.Clear();
  form.Timer2_Timer();
  EXPECT_FALSE(form.Foto_Orta_Mesaj.Visible());
  EXPECT_FALSE(form.Foto_Dusuk_Mesaj.Visible());
  EXPECT_FALSE(WindowOf(form.Foto_Orta_Mesaj).visible);
  EXPECT_FALSE(form.Timer2.Enabled());
  EXPECT_EQ(log.Count("KillTimer"), 1u);
  EXPECT_TRUE(form.Timer1.Enabled());
}

}  // namespace
}  // namespace kestrova::testing
