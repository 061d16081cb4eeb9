// UTF-8 inside the program, UTF-16 or the ANSI code page at the Win32 calls.
#pragma once

#include <string>

namespace kestrova {
std::wstring widen(const std::string& utf8);
std::string narrow(const std::wstring& wide);
// The text in the system's ANSI code page, for the "A" functions.
std::string to_ansi(const std::string& utf8);
}  // namespace kestrova
