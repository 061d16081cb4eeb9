/*
 * Converts strings between UTF-8, UTF-16 and the ANSI code page. Each conversion calls the system
 * twice: once without a buffer to learn the length, then to fill a string of that size.
 */
#include "platform/win32/text.h"

#include <windows.h>

namespace kestrova {

std::wstring widen(const std::string& utf8) {
  // The system call treats a length of 0 as an error.
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

namespace {
std::string encode(const std::wstring& wide, UINT code_page) {
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr,
                      nullptr);
  return out;
}
}  // namespace

std::string narrow(const std::wstring& wide) { return encode(wide, CP_UTF8); }
// Goes through UTF-16, as Windows has no direct conversion; characters missing from the code page
// are replaced.
std::string to_ansi(const std::string& utf8) { return encode(widen(utf8), CP_ACP); }

}  // namespace kestrova
