// Mouse look: the view follows the cursor, one event late, and the cursor is
// kept away from the screen's edges.
#include "core/numbers.h"
#include "core/steps.h"
#include "viewer/form1.h"
#include "viewer/modules.h"

namespace kestrova {

void Form1::Picture_MouseMove() {
  // A failure abandons the rest of the mouse look; the tour still starts again.
  run_step([&] { opengl_hareket(Fare::MousePoint.x, Fare::MousePoint.y); });
  TourTick = 0;
}

void Form1::Recentre(std::int32_t& X, std::int32_t& Y) {
  const double half_width = ScaleWidth() / 2.0, half_height = ScaleHeight() / 2.0;
  ports_.system.SetCursorPos(to_int32(half_width), to_int32(half_height));
  X = to_int32(to_single(half_width));
  Y = to_int32(to_single(half_height));
}

void Form1::opengl_hareket(std::int32_t& X, std::int32_t& Y) {
  RotY = to_single(RotY - (static_cast<double>(LastMouseX) - X) / 8);
  RotX = to_single(RotX - (static_cast<double>(LastMouseY) - Y) / 8);
  const double width = ScaleWidth(), height = ScaleHeight();
  // Bands of 5 pixels on the left and top, 4 on the right and bottom.
  if (X < 5 || X > width - 5) Recentre(X, Y);
  if (Y < 5 || Y > height - 5) Recentre(X, Y);
  LastMouseX = to_single(X);
  LastMouseY = to_single(Y);
  QuickRedraw();
  Fare::ReadMousePos(ports_.system);
}

}  // namespace kestrova
