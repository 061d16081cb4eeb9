/*
 * Checks how the command line selects a start mode and what the settings window looks like. Main
 * reads the line from the backend, stores the twips per pixel and the window handle in
 * EkranKoruYordam's variables, and asks a ShellForms object for the form to start. A recorder
 * takes the place of the real forms, so the result of a run is the list of names it collected.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "shell/ekran_koru_yordam.h"
#include "shell/frm_ayarlar.h"
#include "viewer/form1.h"

namespace kestrova {
namespace {

using testing::CallLog;
using testing::FakeBackend;
using testing::FakeSystem;

// Notes which form Main asked for instead of opening a window.
class RecordingForms : public ShellForms {
 public:
  void ShowForm1() override { started.push_back("Form1"); }
  void ShowFrmAyarlar() override { started.push_back("FrmAyarlar"); }
  void LoadFrmOnizleme() override { started.push_back("FrmOnizleme"); }
  Hwnd Form1Window() override { return 0; }
  std::vector<std::string> started;
};

class Shell : public ::testing::Test {
 protected:
  void SetUp() override {
    EkranKoruYordam::PreviewParent = 0;
    EkranKoruYordam::TwipsX = EkranKoruYordam::TwipsY = 0;
  }
  // Clears the recorder first, so the returned list belongs to this command line alone.
  std::vector<std::string> Run(const std::string& command_line) {
    backend.command_line = command_line;
    forms.started.clear();
    EkranKoruYordam::Main(app, system, forms);
    return forms.started;
  }

  CallLog log;
  FakeBackend backend{log};
  FakeSystem system{log};
  toolkit::App app{backend, kApplicationTitle};
  RecordingForms forms;
};

TEST_F(Shell, ModeTable) {
  using V = std::vector<std::string>;
  // The letter after the slash decides, in either case, and an empty line counts as /s. A handle
  // is read from the text after /P: text that does not start as a number gives 0, as with "abc" or
  // ":1234", and halves go to the even neighbour, 12.5 to 12 and 13.5 to 14.
  const struct {
    const char* command_line;
    V started;
    std::int32_t preview_parent;
  } cases[] = {
      {"", V{"Form1"}, 0},
      {"/s", V{"Form1"}, 0},
      {"/S text after the mode", V{"Form1"}, 0},
      {"/C:123", V{"FrmAyarlar"}, 0},
      {"/c", V{"FrmAyarlar"}, 0},
      {"/p 1234", V{"FrmOnizleme"}, 1234},
      {"/P1234", V{"FrmOnizleme"}, 1234},
      {"/P", V{"FrmOnizleme"}, 0},
      {"/Pabc", V{"FrmOnizleme"}, 0},
      {"/P 12.5", V{"FrmOnizleme"}, 12},
      {"/P 13.5", V{"FrmOnizleme"}, 14},
      {"/P:1234", V{"FrmOnizleme"}, 0},
      {"-s", V{}, 0},
      {"/X", V{}, 0},
      {"/", V{}, 0},
      {"s", V{}, 0},
  };
  for (const auto& c : cases) {
    EkranKoruYordam::PreviewParent = 0;
    EXPECT_EQ(Run(c.command_line), c.started) << '"' << c.command_line << '"';
    EXPECT_EQ(EkranKoruYordam::PreviewParent, c.preview_parent) << '"' << c.command_line << '"';
  }
}

TEST_F(Shell, TwipsPerPixelAreStoredRoundedBeforeTheDispatch) {
  backend.screen.twips_per_pixel_x = 15;
  backend.screen.twips_per_pixel_y = 1440.0 / 120;  // 12 at 120 dots per inch
  // /X starts no form, so the values must have been stored before the mode was looked at.
  Run("/X");
  EXPECT_EQ(EkranKoruYordam::TwipsX, 15);
  EXPECT_EQ(EkranKoruYordam::TwipsY, 12);
}

TEST_F(Shell, FullScreenStartsOnlyWithoutAWindowOfTheTitle) {
  EXPECT_TRUE(EkranKoruYordam::NoInstanceRunning(system, kWindowTitle));
  EXPECT_EQ(log.Named("FindWindowA").back().text, "Kestrova Ekran Koruyucusu");

  // From here on a window with the title exists, which stops both spellings of the full-screen
  // start.
  system.top_level_windows[kWindowTitle] = 0x1234;
  EXPECT_FALSE(EkranKoruYordam::NoInstanceRunning(system, kWindowTitle));
  EXPECT_TRUE(Run("/S").empty());
  EXPECT_TRUE(Run("").empty());
}

TEST_F(Shell, PasswordChangeAsksTheServiceForTheOwnerWindow) {
  EXPECT_TRUE(Run("/a 1234").empty());
  const auto calls = log.Named("PwdChangePasswordA");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, "SCRSAVE");
  EXPECT_EQ(calls[0].args[0], 1234);
  // The handle after /a goes into the same variable as the preview's host.
  EXPECT_EQ(EkranKoruYordam::PreviewParent, 1234);

  // Without the service (NT, Wine) the same call simply has nothing to open.
  system.password_service = false;
  EXPECT_NO_THROW(Run("/A"));
}

TEST_F(Shell, SettingsWindowLayout) {
  FrmAyarlar settings(app);
  settings.Show();
  const auto& window = backend.Get(settings.hWnd());
  EXPECT_EQ(window.request.caption, "Kestrova Ekran Koruyucusu");
  EXPECT_EQ(window.request.border, toolkit::Border::kFixedSingle);
  EXPECT_EQ(window.request.back_color, toolkit::kWhite);
  EXPECT_STREQ(window.request.icon, pictures::kIcon);
  // 9750 x 3615 twips of client area at 15 twips a pixel, centred on 1024 x 768.
  EXPECT_EQ(backend.ClientSize(settings.hWnd()).width, 650);
  EXPECT_EQ(backend.ClientSize(settings.hWnd()).height, 241);
  // The outer size is 656 x 266, 6 and 25 pixels more than the client area, and it is this size
  // that is centred: x is 184 and y is 251.
  EXPECT_EQ(window.x, (1024 - 656) / 2);
  EXPECT_EQ(window.y, (768 - 266) / 2);
  const auto& box = backend.Get(settings.Picture1.hWnd());
  EXPECT_EQ(box.request.parent, settings.hWnd());
  EXPECT_EQ(box.x, 0);
  EXPECT_EQ(box.y, 0);
  EXPECT_EQ(box.width, 649);
  EXPECT_EQ(box.height, 241);
  EXPECT_STREQ(box.request.picture.resource, pictures::kHelp.resource);
  EXPECT_TRUE(box.visible);

  // Closing it unloads the last form, which ends the message loop.
  settings.OnClose();
  EXPECT_FALSE(settings.Loaded());
  EXPECT_EQ(log.Count("Quit"), 1u);
}

}  // namespace
}  // namespace kestrova
