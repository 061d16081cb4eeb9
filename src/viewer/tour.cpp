// The timers of a run: the watch on the active window and the start banner.
#include "viewer/form1.h"
#include "viewer/modules.h"

namespace kestrova {

void Form1::Timer1_Timer() {
  Picture1.SetFocus();
  TourTick = static_cast<std::int16_t>(TourTick + 1);
  if (GLdeklarace::FirstActiveWindow == 0) {
    GLdeklarace::FirstActiveWindow = ports_.system.GetActiveWindow();
  } else if (ports_.system.GetActiveWindow() != GLdeklarace::FirstActiveWindow) {
    // Another window took over: end at once, without EndRun's restoring steps.
    app().End();
  }
}

void Form1::Timer2_Timer() {
  Foto_Orta_Mesaj.SetVisible(false);
  Foto_Dusuk_Mesaj.SetVisible(false);
  Timer2.SetEnabled(false);
  Timer1.SetEnabled(true);
}

}  // namespace kestrova
