// Start-up: the screen-saver command line and the mode it chooses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system_port.h"
#include "toolkit/toolkit.h"

namespace kestrova {

// The forms that a mode starts; the program makes them when asked.
class ShellForms {
 public:
  virtual ~ShellForms() = default;
  virtual void ShowForm1() = 0;         // the full-screen run
  virtual void ShowFrmAyarlar() = 0;    // the settings window
  virtual void LoadFrmOnizleme() = 0;   // the preview, loaded but not shown
  // Form1's window; asking for it loads Form1 first when it is not loaded.
  virtual Hwnd Form1Window() = 0;
};

namespace EkranKoruYordam {

extern std::int16_t TwipsX;
extern std::int16_t TwipsY;
extern std::int32_t PreviewParent;

void Main(toolkit::App& app, SystemPort& system, ShellForms& forms);
// True when the system knows no top-level window with the title.
bool NoInstanceRunning(SystemPort& system, const std::string& title);
void ChangeScreenSaverPassword(toolkit::App& app, SystemPort& system);
// The window handle that follows the two mode characters of the argument text.
std::int32_t ReadHandle(std::string_view argument_text);

}  // namespace EkranKoruYordam
}  // namespace kestrova
