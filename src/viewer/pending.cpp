// Parts of the viewer that do not exist yet: each is an empty body, called
// from where it will live, and nothing more.
#include "viewer/form1.h"

namespace kestrova {

void Form1::HookWheel(Hwnd) {}
void Form1::UnhookWheel(Hwnd) {}
void Form1::Picture_MouseMove() {}

}  // namespace kestrova
