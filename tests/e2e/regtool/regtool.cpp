// regtool: prints what the password routines read from the registry of the
// prefix it runs in, one "key=value" a line, for the end-to-end tests.
#include <cstdio>

#include "platform/win32/win32_system.h"
#include "platform/windows_values.h"
#include "shell/password.h"

int main() {
  using namespace kestrova::EkranKoruYordam;
  kestrova::Win32System system;
  const std::string value =
      ReadRegistryValue(system, kestrova::win::kHkeyCurrentUser, "Control Panel\\Desktop", "ScreenSaveUsePassword");
  std::printf("value=%s\n", value.c_str());
  std::printf("on=%d\n", PasswordProtectionOn(system) ? 1 : 0);
  return 0;
}
