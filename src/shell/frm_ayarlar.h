// The settings window: the help picture and nothing else, since the screen
// saver has no settings.
#pragma once

#include "toolkit/toolkit.h"

namespace kestrova {

class FrmAyarlar : public toolkit::Form {
 public:
  explicit FrmAyarlar(toolkit::App& app);
  toolkit::PictureBox Picture1;
};

}  // namespace kestrova
