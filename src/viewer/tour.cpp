// The timers of a run: the watch on the active window, the automatic tour
// and the start banner.
#include "core/numbers.h"
#include "viewer/field_of_view.h"
#include "viewer/form1.h"
#include "viewer/modules.h"

namespace kestrova {

Hwnd GLdeklarace::FirstActiveWindow = 0;

namespace {

enum class Drawing { kFull, kQuick };

struct Phase {
  std::int16_t from, to;  // both inclusive; shared bounds run both phases
  void (*step)(Form1&);
  Drawing drawing;
};

void widen(Form1& f) {
  f.FieldOfView = clamp_field_of_view(to_int32(f.FieldOfView + 0.6));
}
void narrow(Form1& f) {
  f.FieldOfView = clamp_field_of_view(to_int32(f.FieldOfView - 0.6));
}
template <int Tenths>
void turn_y(Form1& f) {
  f.RotY = to_single(f.RotY + Tenths / 10.0);
}
template <int Tenths>
void turn_x(Form1& f) {
  f.RotX = to_single(f.RotX + Tenths / 10.0);
}

// After 249 quiet ticks: wider and narrower once, then nine turns that repeat.
const Phase kTour[] = {
    {250, 275, widen, Drawing::kFull},        {275, 300, narrow, Drawing::kFull},
    {300, 600, turn_y<-2>, Drawing::kQuick},  {600, 900, turn_x<-2>, Drawing::kQuick},
    {900, 1200, turn_y<1>, Drawing::kQuick},  {1200, 1500, turn_y<1>, Drawing::kQuick},
    {1500, 1800, turn_x<-2>, Drawing::kQuick}, {1800, 2100, turn_x<-1>, Drawing::kQuick},
    {2100, 2400, turn_y<2>, Drawing::kQuick}, {2400, 2900, turn_x<4>, Drawing::kQuick},
    {2900, 3500, turn_y<4>, Drawing::kQuick},
};
constexpr std::int16_t kTourEnd = 3500, kTourRestart = 300;

}  // namespace

void Form1::Timer1_Timer() {
  Picture1.SetFocus();
  TourTick = static_cast<std::int16_t>(TourTick + 1);
  if (GLdeklarace::FirstActiveWindow == 0) {
    GLdeklarace::FirstActiveWindow = ports_.system.GetActiveWindow();
  } else if (ports_.system.GetActiveWindow() != GLdeklarace::FirstActiveWindow) {
    // Another window took over: end at once, without EndRun's restoring steps.
    app().End();
  }
  for (const Phase& phase : kTour) {
    if (TourTick < phase.from || TourTick > phase.to) continue;
    phase.step(*this);
    if (phase.drawing == Drawing::kFull) {
      FullRedraw();
    } else {
      QuickRedraw();
    }
  }
  if (TourTick >= kTourEnd) TourTick = kTourRestart;
}

void Form1::Timer2_Timer() {
  Foto_Orta_Mesaj.SetVisible(false);
  Foto_Dusuk_Mesaj.SetVisible(false);
  Timer2.SetEnabled(false);
  Timer1.SetEnabled(true);
  Picture1.SetFocus();
}

}  // namespace kestrova
