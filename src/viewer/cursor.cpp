// The cursor modules: the point mouse look reads (Fare), a point of its own
// for reading the cursor (FareOgren), and hiding and showing the cursor by the
// system's count (FareGosterGizle).
#include "viewer/modules.h"

namespace kestrova {

Point Fare::MousePoint;

void Fare::ReadMousePos(SystemPort& system) { system.GetCursorPos(&MousePoint); }

void Fare::SetMousePos(SystemPort& system, std::int32_t x, std::int32_t y) { system.SetCursorPos(x, y); }

namespace {
Point own_point;  // the module's point, apart from MousePoint
}

std::int32_t FareOgren::MouseX(SystemPort& system) {
  system.GetCursorPos(&own_point);
  return own_point.x;
}

std::int32_t FareOgren::MouseY(SystemPort& system) {
  system.GetCursorPos(&own_point);
  return own_point.y;
}

void FareGosterGizle::HideMouse(SystemPort& system) { system.ShowCursor(false); }
void FareGosterGizle::ShowMouse(SystemPort& system) { system.ShowCursor(true); }

}  // namespace kestrova
