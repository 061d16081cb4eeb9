/*
 * Shows the form, or calls the palette routine directly, and then checks the OpenGL set-up through
 * the shared log and the descriptors the fake system kept. Faults and starting values are put into
 * the fakes and the form before ShowForm, since the set-up runs inside it. ShowForm gives false on
 * the runs that end the program, and those tests also check that later steps such as the wheel
 * hook and hiding the cursor never happened.
 */
#include <cstring>

#include "platform/windows_values.h"
#include "viewer_fixture.h"

namespace kestrova::testing {
namespace {

using GlSetUp = ViewerTest;

TEST_F(GlSetUp, StepsInOrderOnPicture1sDeviceContext) {
  ASSERT_TRUE(ShowForm());
  const Dc dc = backend.DcOf(form.Picture1.hWnd());
  std::vector<std::string> names;
  // Keeps names that begin with gl or wgl, since rfind from position 0 tests only the start, and
  // the pixel format routines, which have neither prefix.
  for (const Call& c : log.calls)
    if (c.name.rfind("gl", 0) == 0 || c.name.rfind("wgl", 0) == 0 || c.name.find("PixelFormat") != std::string::npos)
      names.push_back(c.name);
  // Cuts off the drawing calls that follow the set-up. A shorter list is padded with empty names,
  // so the comparison fails instead of matching a part.
  names.resize(11);
  EXPECT_EQ(names, (std::vector<std::string>{"ChoosePixelFormat", "SetPixelFormat", "wglCreateContext",
                                             "wglMakeCurrent", "glClearColor", "glClearDepth", "glShadeModel",
                                             "glEnable", "glClearDepth", "glEnable", "glEnable"}));
  EXPECT_EQ(log.Named("ChoosePixelFormat")[0].args[0], dc);
  // 7 is the fake's default chosen_format, and the 0x700 below is the context its wglCreateContext
  // returns; both show that one step's result reaches the next.
  EXPECT_EQ(log.Named("SetPixelFormat")[0].args, (std::vector<double>{double(dc), 7}));
  EXPECT_EQ(log.Named("wglMakeCurrent")[0].args, (std::vector<double>{double(dc), 0x700}));
  EXPECT_EQ(log.Named("glClearColor")[0].args, (std::vector<double>{0, 0, 0, 1}));
  EXPECT_EQ(log.Named("glShadeModel")[0].args[0], gl::kFlat);
  const auto enables = log.Named("glEnable");
  EXPECT_EQ(enables[0].args[0], gl::kDepthTest);
  EXPECT_EQ(enables[1].args[0], gl::kDepthTest);
  EXPECT_EQ(enables[2].args[0], gl::kTexture2D);
  // The single nearest to 0.6, written out in full; the double 0.6 would not compare equal.
  EXPECT_EQ(form.ViewScale, 0.60000002384185791015625f);
  std::uint32_t bits;
  std::memcpy(&bits, &form.ViewScale, 4);
  EXPECT_EQ(bits, 0x3F19999Au);
}

TEST_F(GlSetUp, ViewScaleAlreadySetStaysAndTheTurnsAreCleared) {
  // The scale gets its default only when none is set, while the three turns are set to zero
  // whatever they held.
  form.ViewScale = 2.5f;
  form.RotX = 10;
  form.RotY = 20;
  form.RotZ = 30;
  ASSERT_TRUE(ShowForm());
  EXPECT_EQ(form.ViewScale, 2.5f);
  EXPECT_EQ(form.RotX, 0.0f);
  EXPECT_EQ(form.RotY, 0.0f);
  EXPECT_EQ(form.RotZ, 0.0f);
}

TEST_F(GlSetUp, DescriptorBytes) {
  ASSERT_TRUE(ShowForm());
  unsigned char bytes[40];
  std::memcpy(bytes, &system.last_request, 40);
  const unsigned char expected[40] = {40, 0, 2, 0, 0x21, 0, 0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0,  0, 0, 0, 0,    0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // The 40 bytes are compared as 23 + 1 + 16. Byte 23 is 0 in the table and is checked by itself,
  // so that a failure names the field.
  EXPECT_EQ(std::memcmp(bytes, expected, 23), 0);
  EXPECT_EQ(bytes[23], 24) << "cDepthBits";
  EXPECT_EQ(std::memcmp(bytes + 24, expected + 24, 16), 0);
}

TEST_F(GlSetUp, ZeroPixelFormatShowsOneCriticalBoxThenEnds) {
  system.chosen_format = 0;
  EXPECT_FALSE(ShowForm());
  const auto boxes = log.Named("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  // The box's text entry holds the message and the title joined by a bar; the 16 checked next is
  // the critical icon.
  EXPECT_EQ(boxes[0].text, "Fatal Error: Could not retrieve pixel format!|Fatal Error In Kestrova");
  EXPECT_EQ(boxes[0].args[0], 16);
  EXPECT_EQ(log.Names().back(), "EndProgram");
  EXPECT_EQ(log.Count("SetPixelFormat"), 0u);
  EXPECT_EQ(log.Count("wglCreateContext"), 0u);
  EXPECT_EQ(log.Count("ShowCursor"), 0u);
  EXPECT_EQ(log.Count("SetTaskVisible"), 0u);
  EXPECT_EQ(log.Count("SetWindowLongPtrA"), 0u) << "no wheel hook";
}

// A failure raised by a step of the set-up, injected before the run.
class SetUpFailure : public ViewerTest, public ::testing::WithParamInterface<int> {};

// Whichever step raises the failure, the outcome must be the same: one box, the end of the program
// as the last call, and no format set.
TEST_P(SetUpFailure, ShowsTheSupportBoxThenEnds) {
  switch (GetParam()) {
    case 0: system.pixel_routines_missing = true; break;
    case 1: backend.dc_fails = true; break;
    // The bound is that of a signed 16-bit number, 32767. The choice itself succeeds here, and the
    // failure comes before SetPixelFormat.
    case 2: system.chosen_format = 40000; break;  // does not fit 16 bits
    case 3: log.exhausting = {"ChoosePixelFormat"}; break;  // out of memory
  }
  EXPECT_FALSE(ShowForm());
  const auto boxes = log.Named("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Hata Oluştu - 0800 000 00 00 Telefona bildire bildirebilirsiniz?|Kestrova");
  EXPECT_EQ(boxes[0].args[0], 0) << "OK only, no icon";
  EXPECT_EQ(log.Names().back(), "EndProgram");
  EXPECT_EQ(log.Count("ShowCursor"), 0u);
  EXPECT_EQ(log.Count("SetTaskVisible"), 0u);
  EXPECT_EQ(log.Count("SetPixelFormat"), 0u);
  EXPECT_EQ(log.Count("SetWindowLongPtrA"), 0u) << "no wheel hook";
}

// The values are the case labels of the switch above, so a new fault needs both a label there and
// a value here.
INSTANTIATE_TEST_SUITE_P(Faults, SetUpFailure, ::testing::Values(0, 1, 2, 3));

TEST_F(GlSetUp, PaletteIsAGreyRampAndNeverOverrunsItsTable) {
  // The table has 2 to the power of the colour bits as its size, held to 256: 4 bits give 16
  // entries, and 16 bits give 256 instead of 65536.
  const struct {
    std::uint8_t bits;
    bool needs_palette;
    int entries;  // -1: no palette made
  } cases[] = {{8, false, -1}, {4, true, 16}, {8, true, 256}, {16, true, 256}, {24, true, 256}};
  for (const auto& c : cases) {
    log.Clear();
    system.described = {};
    system.described.cColorBits = c.bits;
    system.described.dwFlags = c.needs_palette ? win::kPfdNeedPalette : 0;
    // Emptied for each case, so that entries left by a longer ramp cannot pass for entries of this
    // one.
    system.last_palette = {};
    GLinicializace::SetupPalette(form, 0x99);
    if (c.entries < 0) {
      EXPECT_EQ(log.Count("CreatePalette"), 0u);
      continue;
    }
    const LogPalette& p = system.last_palette;
    EXPECT_EQ(p.palVersion, 0x300);
    EXPECT_EQ(p.palNumEntries, c.entries) << int(c.bits);
    const PaletteEntry last = p.palPalEntry[c.entries - 1];
    // Entry i holds i in all three colours without being stretched to 255: the last of 16 entries
    // is 15, 15, 15.
    EXPECT_EQ(last.peRed, c.entries - 1);
    EXPECT_EQ(last.peGreen, c.entries - 1);
    EXPECT_EQ(last.peBlue, c.entries - 1);
    EXPECT_EQ(last.peFlags, 0);
    EXPECT_EQ(p.palPalEntry[0].peRed, 0);
    // With 256 entries there is no index after the ramp to look at, so only the 4-bit case makes
    // this check.
    if (c.entries < 256) {
      EXPECT_EQ(p.palPalEntry[c.entries].peRed, 0) << "past the ramp stays empty";
    }
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"GetPixelFormat", "DescribePixelFormat", "CreatePalette",
                                                     "SelectPalette", "RealizePalette"}));
    EXPECT_EQ(log.Named("SelectPalette")[0].args[2], 0) << "a foreground palette";
  }
  // The description still asks for a palette after the last case, so creation is tried, and its 0
  // must keep the selection from running.
  system.palette_handle = 0;
  log.Clear();
  GLinicializace::SetupPalette(form, 0x99);
  EXPECT_EQ(log.Count("SelectPalette"), 0u);
}

}  // namespace
}  // namespace kestrova::testing
