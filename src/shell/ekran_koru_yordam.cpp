/*
 * Reads the mode from the first two characters of the command line and starts the matching form or
 * the password change; any other mode does nothing. Main stores the twips per pixel before it
 * starts a form, and for a preview also the parent window.
 */
#include "shell/ekran_koru_yordam.h"

#include "core/numbers.h"
#include "resources.h"

namespace kestrova::EkranKoruYordam {

std::int16_t TwipsX = 0;
std::int16_t TwipsY = 0;
std::int32_t PreviewParent = 0;

namespace {
std::string mode_of(const std::string& argument_text) {
  std::string mode = argument_text.substr(0, 2);
  for (char& c : mode) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return mode;
}
}  // namespace

std::int32_t ReadHandle(std::string_view argument_text) {
  const std::string_view rest = argument_text.size() > 2 ? argument_text.substr(2) : std::string_view{};
  // With "/p1234" the mode is "/P" and the rest, "1234", gives the handle 1234.
  return to_int32(parse_leading_number(rest));
}

void Main(toolkit::App& app, SystemPort& system, ShellForms& forms) {
  const toolkit::ScreenMetrics screen = app.Screen();
  TwipsX = to_int16(screen.twips_per_pixel_x);
  TwipsY = to_int16(screen.twips_per_pixel_y);
  const std::string argument_text = app.Command();
  std::string mode = mode_of(argument_text);
  // A start without arguments counts as a full-screen run.
  if (mode.empty()) mode = "/S";
  if (mode == "/C") {
    forms.ShowFrmAyarlar();
  } else if (mode == "/S") {
    // A second start ends quietly while a window with this title exists.
    if (NoInstanceRunning(system, kWindowTitle)) forms.ShowForm1();
  } else if (mode == "/P") {
    PreviewParent = ReadHandle(argument_text);
    forms.LoadFrmOnizleme();
  } else if (mode == "/A") {
    ChangeScreenSaverPassword(app, system);
  }
}

bool NoInstanceRunning(SystemPort& system, const std::string& title) { return system.FindWindowA(title) == 0; }

void ChangeScreenSaverPassword(toolkit::App& app, SystemPort& system) {
  PreviewParent = ReadHandle(app.Command());
  // Where the system has no such service (the NT family, Wine) nothing opens.
  system.PwdChangePasswordA("SCRSAVE", PreviewParent);
}

}  // namespace kestrova::EkranKoruYordam
