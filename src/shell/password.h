// The screen-saver password of the Windows 9x family: whether the user has
// switched it on, and its verification by the system.
#pragma once

#include <cstdint>
#include <string>

#include "platform/system_port.h"
#include "shell/ekran_koru_yordam.h"

namespace kestrova::EkranKoruYordam {


// The system's verdict on the password for Form1's window, low 16 bits.
std::int16_t CheckScreenSaverPassword(SystemPort& system, ShellForms& forms);
// "ScreenSaveUsePassword" of the current user's desktop settings reads as a
// number other than 0.
bool PasswordProtectionOn(SystemPort& system);
// One value under a predefined root key, as text; empty when it cannot be read.
std::string ReadRegistryValue(SystemPort& system, RegistryKey root, const std::string& path,
                              const std::string& name);

}  // namespace kestrova::EkranKoruYordam
