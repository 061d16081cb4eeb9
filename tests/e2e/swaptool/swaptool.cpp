// Runs one delete of the program's file service (Kill or RmDir) and stops it
// between its look at the path and its act: when the service has read the
// attributes of the path itself, the tool prints "checked=1" and waits until
// the file C:\swapped exists, which the test makes once it has swapped a
// folder on the path for a link. Then the delete goes on, and the tool prints
// "deleted=1" or "failed=<why>".
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win32/win32_files.h"
#include "platform/win32/text.h"

namespace {

using GetFileAttributesFn = DWORD(WINAPI*)(LPCWSTR);
GetFileAttributesFn real_get_file_attributes = nullptr;
std::wstring watched;
bool stopped = false;

DWORD WINAPI stopping_get_file_attributes(LPCWSTR path) {
  const DWORD attributes = real_get_file_attributes(path);
  if (!stopped && CompareStringOrdinal(path, -1, watched.c_str(), -1, TRUE) == CSTR_EQUAL) {
    stopped = true;
    std::printf("checked=1\n");
    std::fflush(stdout);
    for (int waited = 0; waited < 600 && real_get_file_attributes(L"C:\\swapped") == INVALID_FILE_ATTRIBUTES;
         ++waited)
      Sleep(50);
  }
  return attributes;
}

// Points this program's imports of real at replacement; false when none was found.
bool redirect_import(void* real, void* replacement) {
  auto* base = reinterpret_cast<unsigned char*>(GetModuleHandleW(nullptr));
  const auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  bool redirected = false;
  for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); library->Name;
       ++library) {
    for (auto* entry = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk); entry->u1.Function;
         ++entry) {
      if (reinterpret_cast<void*>(entry->u1.Function) != real) continue;
      DWORD protection = 0;
      VirtualProtect(&entry->u1.Function, sizeof entry->u1.Function, PAGE_READWRITE, &protection);
      entry->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&entry->u1.Function, sizeof entry->u1.Function, protection, &protection);
      redirected = true;
    }
  }
  return redirected;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "kill") != 0 && std::strcmp(argv[1], "rmdir") != 0)) {
    std::fprintf(stderr, "usage: swaptool kill|rmdir <path>\n");
    return 2;
  }
  watched = kestrova::widen(argv[2]);
  real_get_file_attributes = reinterpret_cast<GetFileAttributesFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetFileAttributesW")));
  if (real_get_file_attributes == nullptr ||
      !redirect_import(reinterpret_cast<void*>(real_get_file_attributes),
                       reinterpret_cast<void*>(stopping_get_file_attributes))) {
    std::printf("failed=the attribute read cannot be stopped\n");
    return 2;
  }
  kestrova::Win32Files files;
  try {
    if (std::strcmp(argv[1], "kill") == 0) {
      files.Kill(argv[2]);
    } else {
      files.RmDir(argv[2]);
    }
  } catch (const kestrova::PlatformFailure& failure) {
    std::printf("failed=%s\n", failure.what());
    return 1;
  }
  std::printf("deleted=1\n");
  return 0;
}
