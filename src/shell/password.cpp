#include "shell/password.h"

#include <algorithm>
#include <cstdio>

#include "core/numbers.h"
#include "platform/windows_values.h"

namespace kestrova::EkranKoruYordam {

namespace {
constexpr std::int32_t kLastPredefinedRoot = static_cast<std::int32_t>(win::kHkeyDynData);
constexpr std::uint32_t kBufferSize = 255;

// Where the system has no such service (the NT family, Wine) the answer is
// "verified". There the saver never guards the desktop: the system locks the
// session itself when the saver ends, so nothing is given away, whereas "not
// verified" would leave a saver that nobody could ever dismiss.
constexpr std::int32_t kVerifiedWithoutService = 1;  // TRUE, as the service says it

// A REG_DWORD as the program reads it: the top byte is added in double
// precision and the sum is held in single precision, so values above 2^24
// lose their lowest bits; then the pattern "000".
std::string format_dword(const unsigned char* b) {
  const std::int32_t low = b[0] + b[1] * 256 + b[2] * 65536;
  const float value = to_single(low + b[3] * 16777216.0);
  char text[16];
  std::snprintf(text, sizeof text, "%03.0f", static_cast<double>(value));
  return text;
}
}  // namespace

std::int16_t CheckScreenSaverPassword(SystemPort& system, ShellForms& forms) {
  const Hwnd owner = forms.Form1Window();
  std::int32_t result = 0;
  if (!system.VerifyScreenSavePwd(owner, &result)) result = kVerifiedWithoutService;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(result & 0xFFFF));
}

bool PasswordProtectionOn(SystemPort& system) {
  const std::string text =
      ReadRegistryValue(system, win::kHkeyCurrentUser, "Control Panel\\Desktop", "ScreenSaveUsePassword");
  return parse_leading_number(text, Sign::kRead) != 0;
}

std::string ReadRegistryValue(SystemPort& system, RegistryKey root, const std::string& path,
                              const std::string& name) {
  // Only the seven predefined roots; the smallest signed value is the lower bound.
  if (static_cast<std::int32_t>(root) > kLastPredefinedRoot) return "";
  RegistryKey key = 0;
  if (system.RegOpenKeyExA(root, path, 0, win::kKeyRead, &key) != 0) return "";
  std::uint32_t size = kBufferSize;
  std::uint32_t type = 0;
  unsigned char buffer[kBufferSize];
  std::fill(std::begin(buffer), std::end(buffer), ' ');
  std::string result;
  if (system.RegQueryValueExA(key, name, &type, buffer, &size) == 0) {
    const std::string text = type == win::kRegDword ? format_dword(buffer)
                                               : std::string(reinterpret_cast<char*>(buffer), kBufferSize);
    // The reported size counts a text's terminating zero. A value with no data
    // (size 0) has nothing to cut: it gives an empty text, which its caller
    // reads as 0, like a missing value.
    if (size > 0) result = text.substr(0, std::min<std::size_t>(size - 1, text.size()));
  }
  system.RegCloseKey(key);
  return result;
}

}  // namespace kestrova::EkranKoruYordam
