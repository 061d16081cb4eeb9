#include "shell/frm_ayarlar.h"

#include "resources.h"

namespace kestrova {

FrmAyarlar::FrmAyarlar(toolkit::App& app) : toolkit::Form(app, kWindowTitle), Picture1(*this) {
  UseTwipScale();
  BorderStyle = toolkit::Border::kFixedSingle;
  SetClientSizeTwips(9750, 3615);
  CentreOnScreen = true;
  BackColor = toolkit::kWhite;
  Icon = pictures::kIcon;
  // The help picture is taller than the box: its lower part is cut off.
  Picture1.Picture = pictures::kHelp;
  Picture1.SetLeft(0);
  Picture1.SetTop(0);
  Picture1.SetWidth(9735);
  Picture1.SetHeight(3615);
}

}  // namespace kestrova
