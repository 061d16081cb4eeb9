/*
 * Runs the preview form against fake windows and checks how its panel is hooked, embedded in a
 * host window and released again. The state under test is partly global: the EkranKoruYordam
 * variables hold the host, the twips per pixel, the panel's former procedure and the embedded
 * flag, so the fixture resets them before each test. Load builds the form, Send passes a message
 * through the hook on the panel, and Tick fires the form's timer by hand. WM_CLOSE moves the panel
 * back into the form, and the next tick unloads it. Order and arguments are read from the one call
 * log that the backend and the system share.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fakes.h"
#include "platform/windows_values.h"
#include "shell/ekran_koru_yordam.h"
#include "shell/frm_onizleme.h"
#include "viewer/form1.h"

namespace kestrova {
namespace {

using testing::CallLog;
using testing::FakeBackend;
using testing::FakeSystem;
namespace ekr = EkranKoruYordam;

// Stands for the host window; it counts as alive for as long as it is in system.windows.
constexpr Hwnd kHost = 0x4242;

class Preview : public ::testing::Test {
 protected:
  // The variables in ekr outlive a test, so values left by an earlier one must not reach the next.
  void SetUp() override {
    ekr::PreviewParent = kHost;
    ekr::TwipsX = ekr::TwipsY = 15;
    ekr::PreviewEmbedded = 0;
    ekr::PreviewOldProc = 0;
    ekr::PreviewRect = {};
    system.windows.insert(kHost);
    system.client_rects[kHost] = {0, 0, 152, 112};
  }

  // Loads a preview form and remembers its panel's window.
  FrmOnizleme& Load() {
    // The handle is kept apart from the form because ExpectUnloaded looks the panel up after the
    // form has been unloaded.
    form = std::make_unique<FrmOnizleme>(app, system);
    form->LoadForm();
    panel = form->Picture1.hWnd();
    return *form;
  }
  void Tick() { form->OnTimer(form->Timer1.Id()); }
  // A message as the system delivers it: through the procedure on the panel.
  std::intptr_t Send(std::uint32_t msg, std::uintptr_t wparam = 0, std::intptr_t lparam = 0) {
    // at() throws when the panel has no hook, so Send works only between the load and the unload.
    return system.hooks.at(panel)(panel, msg, wparam, lparam);
  }
  // The panel's own window procedure stands on it again and none is kept.
  void ExpectUnloaded() {
    EXPECT_FALSE(form->Loaded());
    EXPECT_EQ(ekr::PreviewOldProc, 0);
    // 0x1000 + panel is the procedure the panel had before the hook, the same value PreviewOldProc
    // holds while the form is loaded.
    EXPECT_EQ(system.procs.at(panel), 0x1000 + panel);
    EXPECT_FALSE(system.hooks.count(panel)) << "the hook's state on the window is removed";
    // A late message finds no form and moves nothing.
    const std::size_t moves = log.Count("SetParent");
    // Called directly because Send would find no hook here.
    EXPECT_EQ(ekr::PreviewWindowProc(panel, win::kWmClose, 0, 0), 0);
    EXPECT_EQ(log.Count("SetParent"), moves);
    EXPECT_EQ(log.Count("Quit"), 1u);
  }

  // Declaration order matters: the backend and the system take the log, the app takes the backend,
  // and the form is built on the app and the system. Members are destroyed in reverse, so the form
  // goes before what it uses.
  CallLog log;
  FakeBackend backend{log};
  FakeSystem system{log};
  toolkit::App app{backend, kApplicationTitle};
  std::unique_ptr<FrmOnizleme> form;
  Hwnd panel = 0;
};

TEST_F(Preview, HiddenFormPanelAndLabelsAsDesigned) {
  Load();
  const auto& window = backend.Get(form->hWnd());
  EXPECT_EQ(window.request.caption, "Kestrova Ekran Koruyucusu");
  EXPECT_EQ(window.request.border, toolkit::Border::kNone);
  EXPECT_EQ(window.request.back_color, toolkit::kBlack);
  EXPECT_STREQ(window.request.icon, pictures::kIcon);
  // 1470, 4710, 2370 x 2265 twips at 15 twips a pixel; loaded, never shown.
  EXPECT_EQ((std::vector<int>{window.x, window.y, window.width, window.height}),
            (std::vector<int>{98, 314, 158, 151}));
  EXPECT_FALSE(window.visible);
  for (const auto& shown : log.Named("ShowWindow")) EXPECT_NE(shown.args[0], form->hWnd());
  const auto timers = log.Named("SetTimer");
  ASSERT_EQ(timers.size(), 1u);
  EXPECT_EQ(timers[0].args, (std::vector<double>{double(form->hWnd()), double(form->Timer1.Id()), 400}));

  const auto& box = backend.Get(panel);
  EXPECT_EQ(box.request.parent, form->hWnd());
  EXPECT_EQ(box.request.back_color, toolkit::kBlack);

  const struct {
    int index;
    bool on_panel;
    std::string caption;
    std::uint32_t color;
    int x, y;  // pixels: twips / 15
    double points;
    bool bold, italic;
  } labels[] = {
      {0, true, "Kestrova", toolkit::kWhite, 32, 0, 14.25, false, false},
      {1, true, "", toolkit::kWhite, 32, 16, 14.25, false, false},
      {2, false, "", toolkit::kWhite, 0, 0, 14.25, true, true},
      {3, true, "Ekran Koruyucu", toolkit::kWhite, 32, 48, 9.75, false, false},
      {4, true, kPreviewWebAddress, 0x000000FF, 16, 88, 14.25, true, false},
      {5, true, "( Ver.1.0.0.3 )", toolkit::kWhite, 40, 64, 9.75, false, false},
  };
  // Guards the table: with an empty address label 4 would still match its caption and a width of
  // 0.
  EXPECT_FALSE(std::string(kPreviewWebAddress).empty());
  for (const auto& l : labels) {
    const auto& label = backend.Get(form->Label1[l.index].hWnd());
    const auto& r = label.request;
    EXPECT_EQ(r.kind, toolkit::WindowKind::kLabel) << l.index;
    EXPECT_EQ(r.parent, l.on_panel ? panel : form->hWnd()) << l.index;
    EXPECT_EQ(r.caption, l.caption) << l.index;
    EXPECT_EQ(r.fore_color, l.color) << l.index;
    EXPECT_TRUE(r.transparent) << l.index;
    EXPECT_EQ(r.font.name, "Times New Roman") << l.index;
    EXPECT_EQ(r.font.charset, 162) << l.index;
    EXPECT_EQ(r.font.points, l.points) << l.index;
    EXPECT_EQ(r.font.bold, l.bold) << l.index;
    EXPECT_EQ(r.font.italic, l.italic) << l.index;
    EXPECT_EQ(label.x, l.x) << l.index;
    EXPECT_EQ(label.y, l.y) << l.index;
    // Auto-size: the fake measures a caption as its length times the points.
    EXPECT_EQ(label.width, static_cast<int>(l.caption.size() * l.points)) << l.index;
    // The cast drops the fraction: 14.25 points give 28.5 and so 28. For the width, the 14
    // characters of label 3 at 9.75 points give 136.5 and so 136.
    EXPECT_EQ(label.height, static_cast<int>(l.points * 2)) << l.index;
  }
}

TEST_F(Preview, LoadHooksThenEmbedsThePanelAtTheHostsCorner) {
  Load();
  const int hook = log.IndexOf("SetWindowLongPtrA");
  const int rect = log.IndexOf("GetClientRect");
  const int parent = log.IndexOf("SetParent");
  // The panel may be placed more than once during the load, so the last move is the one compared.
  // Without a move this stays -1 and the comparison with rect fails.
  int last_move = -1;
  for (std::size_t i = 0; i < log.calls.size(); ++i)
    if (log.calls[i].name == "MoveWindow" && log.calls[i].args[0] == panel) last_move = static_cast<int>(i);
  // The hook stands before the panel enters the host, so a message that arrives once it is
  // embedded already meets PreviewWindowProc. The size is settled before the change of parent too.
  EXPECT_LT(hook, rect);
  EXPECT_LT(rect, last_move);
  EXPECT_LT(last_move, parent);
  EXPECT_EQ(log.calls[hook].args[0], panel);
  EXPECT_EQ(log.calls[rect].args[0], kHost);
  EXPECT_EQ(log.calls[parent].args, (std::vector<double>{double(panel), double(kHost)}));

  EXPECT_EQ(system.hooks.at(panel), &ekr::PreviewWindowProc);
  EXPECT_EQ(ekr::PreviewOldProc, 0x1000 + panel);
  // The flag is -1 while the panel sits in the host and 0 once it has been released.
  EXPECT_EQ(ekr::PreviewEmbedded, -1);
  EXPECT_EQ(system.parents.at(panel), kHost);
  const auto& box = backend.Get(panel);
  EXPECT_EQ((std::vector<int>{box.x, box.y, box.width, box.height}), (std::vector<int>{0, 0, 152, 112}));
}

TEST_F(Preview, PanelTakesTheHostsClientSizeInTwips) {
  // Twips are pixels times twips per pixel, separately for each axis: in the third case 100 * 15 =
  // 1500 wide and 80 * 12 = 960 high. The last host does not start at 0, so its size is 110 - 10 =
  // 100 by 70 - 20 = 50 pixels.
  const struct {
    double twips_x, twips_y;
    Rect host;
    float width, height;       // twips
    int pixel_w, pixel_h;
  } cases[] = {
      {15, 15, {0, 0, 152, 112}, 2280, 1680, 152, 112},
      {12, 12, {0, 0, 200, 150}, 2400, 1800, 200, 150},  // 120 dots per inch
      {15, 12, {0, 0, 100, 80}, 1500, 960, 100, 80},
      {15, 15, {10, 20, 110, 70}, 1500, 750, 100, 50},   // right - left, bottom - top
  };
  for (const auto& c : cases) {
    // The scale is set in the screen and in the variables alike, because this test loads the form
    // without Main, which would store the one in the other.
    backend.screen.twips_per_pixel_x = c.twips_x;
    backend.screen.twips_per_pixel_y = c.twips_y;
    ekr::TwipsX = static_cast<std::int16_t>(c.twips_x);
    ekr::TwipsY = static_cast<std::int16_t>(c.twips_y);
    system.client_rects[kHost] = c.host;
    Load();
    EXPECT_EQ(form->Picture1.Left(), 0);
    EXPECT_EQ(form->Picture1.Top(), 0);
    EXPECT_EQ(form->Picture1.Width(), c.width) << c.twips_x;
    EXPECT_EQ(form->Picture1.Height(), c.height) << c.twips_y;
    EXPECT_EQ(backend.Get(panel).width, c.pixel_w);
    EXPECT_EQ(backend.Get(panel).height, c.pixel_h);
    // Puts the panel's own procedure back before the next case replaces the form.
    form->Unload();
  }
}

TEST_F(Preview, EachTickAsksForTheHostAndUnloadsUnlessEmbeddedInALiveHost) {
  const struct {
    bool closed;  // WM_CLOSE reached the panel: released
    bool host_alive;
    bool unloads;
  } cases[] = {
      {false, true, false},
      {false, false, true},
      {true, true, true},
      {true, false, true},
  };
  for (const auto& c : cases) {
    // ExpectUnloaded wants exactly one Quit in the log, so the calls of the previous case must go
    // first.
    log.Clear();
    ekr::PreviewOldProc = 0;
    // An earlier case may have erased the host.
    system.windows = {kHost};
    Load();
    if (c.closed) Send(win::kWmClose);
    if (!c.host_alive) system.windows.erase(kHost);
    Tick();
    Tick();
    // Both ticks asked, the second only while the form still stood.
    EXPECT_EQ(log.Count("IsWindow"), c.unloads ? 1u : 2u) << c.closed << c.host_alive;
    // The question is asked even after WM_CLOSE, when the release alone is enough to unload the
    // form.
    EXPECT_EQ(log.Named("IsWindow").at(0).args[0], kHost);
    if (c.unloads) {
      ExpectUnloaded();
    } else {
      EXPECT_TRUE(form->Loaded());
      EXPECT_EQ(ekr::PreviewEmbedded, -1);
      EXPECT_EQ(log.Count("Quit"), 0u);
      form->Unload();
    }
  }
}

TEST_F(Preview, CloseTakesThePanelBackIntoTheFormAndTheNextTickUnloadsOnce) {
  Load();
  const Hwnd form_window = form->hWnd();
  // A second close finds the panel already in the form and still sets the parent again, so the
  // count goes from 1 to 2 to 3 while the outcome stays the same.
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(Send(win::kWmClose), 0);
    EXPECT_EQ(log.Count("SetParent"), 1u + i);  // the embedding, then one per close
    EXPECT_EQ(log.Named("SetParent").back().args, (std::vector<double>{double(panel), double(form_window)}));
    EXPECT_EQ(system.parents.at(panel), form_window);
    EXPECT_EQ(ekr::PreviewEmbedded, 0);
  }
  // Not passed on: the panel's window survives inside the still loaded form.
  EXPECT_EQ(log.Count("CallWindowProcA"), 0u);
  EXPECT_EQ(log.Count("DestroyWindow"), 0u);
  EXPECT_TRUE(backend.Get(panel).alive);
  EXPECT_TRUE(form->Loaded());

  Tick();
  ExpectUnloaded();
  EXPECT_EQ(log.Named("DestroyWindow").at(0).args[0], form_window);
  Tick();  // the timer has stopped with the form
  EXPECT_EQ(log.Count("DestroyWindow"), 1u);
  EXPECT_EQ(log.Count("Quit"), 1u);
}

TEST_F(Preview, OtherMessagesGoToTheKeptProcedure) {
  Load();
  // The fake answers with 0x5000 plus the message number, which shows that the hook returns the
  // kept procedure's result unchanged.
  EXPECT_EQ(Send(win::kWmPaint, 7, 9), 0x5000 + win::kWmPaint);
  const auto calls = log.Named("CallWindowProcA");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args, (std::vector<double>{double(0x1000 + panel), double(panel), win::kWmPaint, 7, 9}));
  EXPECT_EQ(ekr::PreviewEmbedded, -1);
}

TEST_F(Preview, WithoutAKeptProcedureEveryMessageGetsZeroAndCloseMovesNothing) {
  Load();
  ekr::PreviewOldProc = 0;  // as when the hook found no procedure on the panel
  log.Clear();
  EXPECT_EQ(Send(win::kWmPaint), 0);
  EXPECT_EQ(Send(win::kWmClose), 0);
  EXPECT_EQ(log.Count("CallWindowProcA"), 0u);
  // The missing procedure takes precedence over WM_CLOSE, so the panel stays in the host and the
  // flag stays set.
  EXPECT_EQ(log.Count("SetParent"), 0u);
  EXPECT_EQ(system.parents.at(panel), kHost);
  EXPECT_EQ(ekr::PreviewEmbedded, -1);
  // Nothing to put back at the unload.
  form->Unload();
  EXPECT_EQ(log.Count("SetWindowLongPtrA"), 0u);
}

// Forms as the program makes them, for a start through Main.
class PreviewForms : public ShellForms {
 public:
  PreviewForms(toolkit::App& app, SystemPort& system) : app_(app), system_(system) {}
  void ShowForm1() override {}
  void ShowFrmAyarlar() override {}
  // Main has returned by the time the test ticks the form, so the form is kept here.
  void LoadFrmOnizleme() override {
    preview = std::make_unique<FrmOnizleme>(app_, system_);
    preview->LoadForm();
  }
  Hwnd Form1Window() override { return 0; }
  std::unique_ptr<FrmOnizleme> preview;

 private:
  toolkit::App& app_;
  SystemPort& system_;
};

TEST_F(Preview, SlashPWithoutAHandleOrWithZeroUnloadsAtTheFirstTick) {
  for (const char* command_line : {"/P", "/p 0"}) {
    log.Clear();
    // Starts from a handle other than 0, so the 0 expected below must come from Main.
    ekr::PreviewParent = kHost;
    backend.command_line = command_line;
    PreviewForms forms(app, system);
    ekr::Main(app, system, forms);
    ASSERT_TRUE(forms.preview) << command_line;
    EXPECT_TRUE(forms.preview->Loaded());
    EXPECT_EQ(ekr::PreviewParent, 0);
    // The panel goes through the same embedding with parent 0. Nothing is refused at the start;
    // the first tick finds that 0 is no window and unloads the form.
    EXPECT_EQ(log.Named("SetParent").at(0).args[1], 0);
    forms.preview->OnTimer(forms.preview->Timer1.Id());
    EXPECT_EQ(log.Named("IsWindow").at(0).args[0], 0);
    EXPECT_FALSE(forms.preview->Loaded()) << command_line;
    EXPECT_EQ(log.Count("Quit"), 1u);
    EXPECT_EQ(ekr::PreviewOldProc, 0);
  }
}

}  // namespace
}  // namespace kestrova
