/*
 * Drives the toolkit's forms, timer and message box against a fake backend and checks which events
 * are raised, in what order, and which window calls reach the log. NotingForm turns each
 * overridden event into a string and the tests compare whole lists, so a missing, extra or
 * misplaced event fails. The tests call OnActivate, OnDeactivate, OnTimer and OnClose themselves,
 * or let the backend activate a window during Show. The backend writes to a CallLog held outside
 * it, so the log is declared first and outlives it.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "toolkit/toolkit.h"

namespace kestrova::toolkit {
namespace {

using kestrova::testing::CallLog;
using kestrova::testing::FakeBackend;

// A form that notes its events.
class NotingForm : public Form {
 public:
  // Members are built in declaration order, so box receives the form while events_ and name_ are
  // still unset; overrides that use them must not run before construction ends. The events vector
  // is held by reference and has to outlive the form.
  NotingForm(App& app, std::vector<std::string>& events, const char* name)
      : Form(app, name), box(*this), events_(events), name_(name) {}
  PictureBox box;

 protected:
  void Form_Load() override {
    // The cast is unchecked and holds only while the App was built on a FakeBackend, as in the
    // tests here.
    auto& fake = static_cast<FakeBackend&>(app().backend());
    events_.push_back(name_ + ".Load visible=" + std::to_string(fake.Get(hWnd()).visible));
    events_.push_back(std::string("box made=") + (box.hWnd() != 0 ? "1" : "0"));
  }
  void Form_Resize() override { events_.push_back(name_ + ".Resize"); }
  void Form_Activate() override { events_.push_back(name_ + ".Activate"); }
  void Form_Deactivate() override { events_.push_back(name_ + ".Deactivate"); }
  void Form_Unload(int&) override { events_.push_back(name_ + ".Unload"); }
  void Form_Terminate() override { events_.push_back(name_ + ".Terminate"); }

 private:
  std::vector<std::string>& events_;
  std::string name_;
};

TEST(Toolkit, ShowLoadsHiddenThenDisplaysAndSizes) {
  CallLog log;
  FakeBackend backend{log};
  App app{backend, "T"};
  std::vector<std::string> events;
  NotingForm form{app, events, "F"};
  form.Show();
  EXPECT_EQ(events, (std::vector<std::string>{"F.Load visible=0", "box made=1", "F.Resize"}));
  EXPECT_FALSE(backend.Get(form.hWnd()).request.caption.empty());
  // The form window was made hidden and shown only after Load.
  const auto shows = log.Named("ShowWindow");
  EXPECT_EQ(shows.back().args[0], form.hWnd());
}

TEST(Toolkit, ActivateFollowsResizeWhenTheSystemActivatesWhileShowing) {
  // Normal and maximized forms must give the same order: the backend activates the window during
  // Show, yet Activate waits until Resize has been raised.
  for (bool maximized : {false, true}) {
    CallLog log;
    FakeBackend backend{log};
    backend.activate_on_show = true;
    App app{backend, "T"};
    std::vector<std::string> events;
    NotingForm form{app, events, "F"};
    form.Maximized = maximized;
    form.Show();
    EXPECT_EQ(events, (std::vector<std::string>{"F.Load visible=0", "box made=1", "F.Resize", "F.Activate"}))
        << maximized;
    EXPECT_EQ(app.ActiveForm(), &form);
    // Later activations are not held back.
    events.clear();
    // The form first has to lose the activation to another form of the program; OnActivate on the
    // form that is already active raises nothing.
    form.OnDeactivate(true);
    form.OnActivate();
    EXPECT_EQ(events, (std::vector<std::string>{"F.Deactivate", "F.Activate"}));
  }
}

// Two forms of one program, noting their events.
struct TwoForms {
  // Later members take references to earlier ones, so this order must stay: the forms are built
  // last and destroyed first.
  CallLog log;
  FakeBackend backend{log};
  App app{backend, "T"};
  std::vector<std::string> events;
  NotingForm a{app, events, "A"}, b{app, events, "B"};
};

TEST(Toolkit, AnActivationTakenAwayWhileShowingRaisesNeitherEvent) {
  TwoForms p;
  p.b.Show();
  // Turned on only after B is shown, so B is not yet active and its OnActivate below is a real
  // change.
  p.backend.activate_on_show = true;
  // Another form of ours takes the activation before A's Activate was raised.
  p.backend.while_showing = [&p](Hwnd shown) {
    // Reacts to A's own window only; a call for another handle changes nothing.
    if (shown != p.a.hWnd()) return;
    p.a.OnDeactivate(true);
    p.b.OnActivate();
  };
  p.events.clear();
  p.a.Show();
  // B.Activate precedes A.Resize because the callback runs in the middle of A's Show. A gets no
  // Deactivate, since it would have no matching Activate.
  EXPECT_EQ(p.events, (std::vector<std::string>{"A.Load visible=0", "box made=1", "B.Activate", "A.Resize"}));
  EXPECT_EQ(p.app.ActiveForm(), &p.b);
}

TEST(Toolkit, ActivationFollowsTheProgramsActiveForm) {
  TwoForms p;
  p.a.Show();
  p.b.Show();
  p.events.clear();
  p.a.OnActivate();
  p.a.OnDeactivate(false);  // another program's window
  p.a.OnActivate();         // and back: still the program's active form
  p.a.OnDeactivate(true);   // one of ours takes over
  p.b.OnActivate();
  // Five calls give three events: leaving for another program and coming back keeps A the active
  // form, so the second and third calls raise nothing.
  EXPECT_EQ(p.events, (std::vector<std::string>{"A.Activate", "A.Deactivate", "B.Activate"}));
}

TEST(Toolkit, UnloadOfTheLastFormEndsTheLoopAndTimersStop) {
  CallLog log;
  FakeBackend backend{log};
  App app{backend, "T"};
  std::vector<std::string> events;
  NotingForm form{app, events, "F"};
  Timer timer{form};
  timer.SetInterval(400);
  int ticks = 0;
  timer.Tick = [&] { ++ticks; };
  form.Show();
  EXPECT_TRUE(app.AnyFormLoaded());
  // OnTimer is called by hand, so the interval never has to elapse. The id selects the timer, and
  // a foreign id leaves ticks at 1.
  form.OnTimer(timer.Id());
  form.OnTimer(timer.Id() + 1000);  // not ours
  EXPECT_EQ(ticks, 1);
  events.clear();
  form.OnClose();
  EXPECT_EQ(events, (std::vector<std::string>{"F.Unload", "F.Terminate"}));
  EXPECT_EQ(log.Count("KillTimer"), 1u);
  EXPECT_EQ(log.Count("Quit"), 1u);
  EXPECT_FALSE(app.AnyFormLoaded());
}

// A form is its own container, yet its Left, Top, Width and Height are twips
// of the screen, whether its client area is scaled in pixels or in twips.
class TwipForm : public Form {
 public:
  TwipForm(App& app, bool twip_scale) : Form(app, "T") {
    if (twip_scale) UseTwipScale();
  }
};

TEST(Toolkit, AFormsOwnGeometryIsTwipsOfTheScreen) {
  // Pixels are twips divided by twips per pixel: 1500 / 15 = 100 and 1200 / 12 = 100. The first
  // two rows differ only in twip_scale and expect equal pixels.
  const struct {
    bool twip_scale;
    double twips_per_pixel;
    float left, top, width, height;
    std::vector<double> pixels;  // x, y, width, height
  } cases[] = {
      {false, 15, 1500, 3000, 4500, 6000, {100, 200, 300, 400}},
      {true, 15, 1500, 3000, 4500, 6000, {100, 200, 300, 400}},
      {false, 12, 1200, 120, 2400, 0, {100, 10, 200, 0}},
      {false, 15, 7680, 5760, 0, 0, {512, 384, 0, 0}},
  };
  for (const auto& c : cases) {
    CallLog log;
    FakeBackend backend{log};
    backend.screen.twips_per_pixel_x = backend.screen.twips_per_pixel_y = c.twips_per_pixel;
    App app{backend, "T"};
    TwipForm form{app, c.twip_scale};
    form.LoadForm();
    form.SetLeft(c.left);
    form.SetTop(c.top);
    form.SetWidth(c.width);
    form.SetHeight(c.height);
    const auto moves = log.Named("MoveWindow");
    // One move per setter, also for a value of 0; the last move carries all four results.
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(std::vector<double>(moves.back().args.begin() + 1, moves.back().args.end()), c.pixels) << c.twips_per_pixel << " " << c.left;
    // Move takes the same twips.
    form.Move(c.left, c.top, c.width, c.height);
    // Copied to a named vector so that begin and end below belong to one object that outlives the
    // call.
    const std::vector<double> move_args = log.Named("MoveWindow").back().args;
    EXPECT_EQ(std::vector<double>(move_args.begin() + 1, move_args.end()), c.pixels);
  }
}

TEST(Toolkit, MessageBoxWithoutATitleTakesTheApplicationTitle) {
  CallLog log;
  FakeBackend backend{log};
  App app{backend, "Kestrova"};
  app.MsgBox("text", 0);
  app.MsgBox("text", 16, "Own");
  const auto boxes = log.Named("MessageBox");
  // The log entry joins text and title with a bar, which shows the title that was used.
  EXPECT_EQ(boxes[0].text, "text|Kestrova");
  EXPECT_EQ(boxes[1].text, "text|Own");
}

}  // namespace
}  // namespace kestrova::toolkit
