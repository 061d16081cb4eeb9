// Keys of a full-screen run.
#include "core/numbers.h"
#include "platform/windows_values.h"
#include "viewer/field_of_view.h"
#include "viewer/form1.h"

namespace kestrova {

namespace {

using namespace win;  // the key codes

constexpr int kFieldOfViewStep = 3;
const float kScaleFloor = to_single(0.00321);
const float kScaleCeiling = to_single(9.99999);

}  // namespace

// The panel is the chart's width and four pixels taller than the chart, which
// it shows from its top-left corner.
constexpr double kHelpPanelWidth = pictures::kHelp.width;
constexpr double kHelpPanelHeight = pictures::kHelp.height + 4;

void Form1::ShowHelpPanel() {
  Picture2.SetLeft(to_single(ScaleWidth() / 2.0 - kHelpPanelWidth / 2));
  Picture2.SetTop(to_single(ScaleHeight() / 2.0 - kHelpPanelHeight / 2));
  Picture2.SetWidth(static_cast<float>(kHelpPanelWidth));
  Picture2.SetHeight(static_cast<float>(kHelpPanelHeight));
  Picture2.SetVisible(true);
}

void Form1::key_isle(std::int16_t& KeyCode) {
  const std::int16_t key = KeyCode;
  TourTick = 0;
  switch (key) {
    case kVkEscape:
      // EndRun never returns: the panel is shown only when it was hidden.
      if (Picture2.Visible()) EndRun();
      ShowHelpPanel();
      break;
    case kVkPrior:
      FieldOfView = clamp_field_of_view(FieldOfView - kFieldOfViewStep);
      FullRedraw();
      break;
    case kVkNext:
      FieldOfView = clamp_field_of_view(FieldOfView + kFieldOfViewStep);
      FullRedraw();
      break;
    case kVkEnd:
      ViewScale = to_single(ViewScale * (1 - 0.1));
      if (ViewScale < kScaleFloor) ViewScale = kScaleFloor;
      QuickRedraw();
      break;
    case kVkHome:
      ViewScale = to_single(ViewScale * (1 + 0.1));
      if (ViewScale > kScaleCeiling) ViewScale = kScaleCeiling;
      QuickRedraw();
      break;
    case kVkLeft:
      RotY = to_single(RotY - 1.0);
      QuickRedraw();
      break;
    case kVkUp:
      RotX = to_single(RotX - 1.0);
      QuickRedraw();
      break;
    case kVkRight:
      RotY = to_single(RotY + 1.0);
      QuickRedraw();
      break;
    case kVkDown:
      RotX = to_single(RotX + 1.0);
      QuickRedraw();
      break;
    case kVkF1:
      ShowHelpPanel();
      break;
    case kVkF2:
      FieldOfView = kWidestView;
      ViewScale = kScaleFloor;
      FullRedraw();
      break;
    case kVkF9:
      Picture2.SetVisible(false);
      break;
    case kVkF10:
      EndRun();  // never returns, so nothing falls through
    default:
      if (key >= kVkF3 && key <= kVkF8) LightingPreset(key);
      break;
  }
}

}  // namespace kestrova
