/*
 * Turns the port's plain integers, structs and UTF-8 strings into Win32 types, makes the call and
 * turns the answer back. The compile-time checks matter because structs are copied byte for byte
 * and constants are passed through unchanged. No state is kept in the object: a window's hook
 * lives in a property on the window itself, where hook_thunk finds it again for each message. The
 * two password calls look their routine up at run time. The :: prefix is needed because a method
 * of the same name would otherwise be found first.
 */
#include "platform/win32/win32_system.h"

#include <windows.h>

#include <cstring>

#include "core/event_guard.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "platform/windows_values.h"

namespace kestrova {

namespace {
// to_win32 and DescribePixelFormat copy the whole struct as bytes, so both layouts must match.
// This catches a difference in size, not two fields that changed places.
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == sizeof(PixelFormatDescriptor));
static_assert(sizeof(PALETTEENTRY) == sizeof(PaletteEntry));

// The values of windows_values.h that reach the calls made here.
static_assert(win::kWmPaint == WM_PAINT && win::kWmClose == WM_CLOSE && win::kWmMouseWheel == WM_MOUSEWHEEL);
static_assert(win::kSwpNoSize == SWP_NOSIZE && win::kSwpNoMove == SWP_NOMOVE &&
              win::kSwpNoActivate == SWP_NOACTIVATE && win::kSwpShowWindow == SWP_SHOWWINDOW);
static_assert(win::kPfdDoubleBuffer == PFD_DOUBLEBUFFER && win::kPfdDrawToWindow == PFD_DRAW_TO_WINDOW &&
              win::kPfdSupportOpenGl == PFD_SUPPORT_OPENGL && win::kPfdNeedPalette == PFD_NEED_PALETTE);
static_assert(win::kKeyRead == KEY_READ);
static_assert(win::kRegSz == REG_SZ && win::kRegBinary == REG_BINARY && win::kRegDword == REG_DWORD);
// Why: HWND_TOPMOST and the predefined roots are pointer casts, never constant
// expressions; read for these lines as integer casts, they can be checked.
#define HWND LONG_PTR
#define HKEY ULONG_PTR
// With HWND read as LONG_PTR, HWND_TOPMOST is the integer -1, which a constant expression can
// compare. The #undef lines must stay ahead of the code below, which needs the real handle types.
static_assert(HWND_TOPMOST == win::kHwndTopmost);
// The roots are 32-bit values that widen with their sign, as to_key widens them.
static_assert(HKEY_CURRENT_USER == static_cast<ULONG_PTR>(static_cast<LONG>(win::kHkeyCurrentUser)) &&
              HKEY_DYN_DATA == static_cast<ULONG_PTR>(static_cast<LONG>(win::kHkeyDynData)));
#undef HWND
#undef HKEY

HDC to_dc(Dc dc) { return reinterpret_cast<HDC>(dc); }

PIXELFORMATDESCRIPTOR to_win32(const PixelFormatDescriptor& pfd) {
  PIXELFORMATDESCRIPTOR out;
  // Copied rather than cast, so that no object is read through a pointer to an unrelated type.
  std::memcpy(&out, static_cast<const void*>(&pfd), sizeof out);
  return out;
}
}  // namespace

int Win32System::ChoosePixelFormat(Dc dc, const PixelFormatDescriptor& pfd) {
  const PIXELFORMATDESCRIPTOR request = to_win32(pfd);
  return ::ChoosePixelFormat(to_dc(dc), &request);
}

bool Win32System::SetPixelFormat(Dc dc, int format, const PixelFormatDescriptor& pfd) {
  const PIXELFORMATDESCRIPTOR request = to_win32(pfd);
  return ::SetPixelFormat(to_dc(dc), format, &request) != FALSE;
}

int Win32System::GetPixelFormat(Dc dc) { return ::GetPixelFormat(to_dc(dc)); }

int Win32System::DescribePixelFormat(Dc dc, int format, unsigned size, PixelFormatDescriptor* pfd) {
  PIXELFORMATDESCRIPTOR out{};
  // A size above the struct's own is cut down to it, so that the system cannot write past out.
  const int result = ::DescribePixelFormat(to_dc(dc), format, size < sizeof out ? size : sizeof out, &out);
  // The whole struct is copied whatever size says, and after a failed call too, so pfd must point
  // to a full descriptor.
  std::memcpy(static_cast<void*>(pfd), &out, sizeof out);
  return result;
}

GdiObject Win32System::CreatePalette(const LogPalette& palette) {
  // LOGPALETTE declares one entry and is allocated with room for the rest.
  alignas(LOGPALETTE) unsigned char storage[sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY)];
  // There is room for 1 + 255 = 256 entries. The copy below takes the whole source array, not just
  // its first palNumEntries, so that array must not outgrow this storage.
  auto* log = reinterpret_cast<LOGPALETTE*>(storage);
  log->palVersion = palette.palVersion;
  log->palNumEntries = palette.palNumEntries;
  std::memcpy(log->palPalEntry, palette.palPalEntry, sizeof palette.palPalEntry);
  return reinterpret_cast<GdiObject>(::CreatePalette(log));
}

GdiObject Win32System::SelectPalette(Dc dc, GdiObject palette, bool background) {
  return reinterpret_cast<GdiObject>(
      ::SelectPalette(to_dc(dc), reinterpret_cast<HPALETTE>(palette), background ? TRUE : FALSE));
}

unsigned Win32System::RealizePalette(Dc dc) { return ::RealizePalette(to_dc(dc)); }

GlContext Win32System::wglCreateContext(Dc dc) { return reinterpret_cast<GlContext>(::wglCreateContext(to_dc(dc))); }

bool Win32System::wglMakeCurrent(Dc dc, GlContext context) {
  return ::wglMakeCurrent(to_dc(dc), reinterpret_cast<HGLRC>(context)) != FALSE;
}

bool Win32System::SwapBuffers(Dc dc) { return ::SwapBuffers(to_dc(dc)) != FALSE; }

Hwnd Win32System::FindWindowA(const std::string& title) {
  // The null class name lets a window of any class match: the title alone decides.
  return from_hwnd(::FindWindowA(nullptr, to_ansi(title).c_str()));
}

bool Win32System::SetWindowPos(Hwnd hwnd, Hwnd insert_after, int x, int y, int cx, int cy, unsigned flags) {
  return ::SetWindowPos(to_hwnd(hwnd), to_hwnd(insert_after), x, y, cx, cy, flags) != FALSE;
}

Hwnd Win32System::GetActiveWindow() { return from_hwnd(::GetActiveWindow()); }

// The result is the system's display counter, not a yes or no: each call moves it by one, and the
// cursor shows while it is 0 or more.
int Win32System::ShowCursor(bool show) { return ::ShowCursor(show ? TRUE : FALSE); }

bool Win32System::GetCursorPos(Point* point) {
  POINT p{point->x, point->y};
  const bool ok = ::GetCursorPos(&p) != FALSE;
  // The caller's point changes only when the call succeeds.
  if (ok) *point = {p.x, p.y};
  return ok;
}

bool Win32System::SetCursorPos(int x, int y) { return ::SetCursorPos(x, y) != FALSE; }

Hwnd Win32System::SetParent(Hwnd child, Hwnd parent) { return from_hwnd(::SetParent(to_hwnd(child), to_hwnd(parent))); }

bool Win32System::GetClientRect(Hwnd hwnd, Rect* rect) {
  RECT r{rect->left, rect->top, rect->right, rect->bottom};
  const bool ok = ::GetClientRect(to_hwnd(hwnd), &r) != FALSE;
  if (ok) *rect = {r.left, r.top, r.right, r.bottom};
  return ok;
}

bool Win32System::IsWindow(Hwnd hwnd) { return ::IsWindow(to_hwnd(hwnd)) != FALSE; }

namespace {
constexpr const wchar_t* kHookProperty = L"KestrovaWindowProc";

// Why: the program's replacement procedures take plain integers; this one
// Win32 procedure stands on every hooked window and hands each message on.
LRESULT CALLBACK hook_thunk(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  // Looked up on the window for each message, so that one thunk can serve several windows with
  // different procedures.
  auto proc = reinterpret_cast<WindowProc>(GetPropW(hwnd, kHookProperty));
  // Why: put on with SetWindowLongPtrA, the thunk gets each message in its ANSI form.
  if (proc == nullptr) return DefWindowProcA(hwnd, msg, wparam, lparam);
  return guard_event<LRESULT>(0, [&] { return proc(from_hwnd(hwnd), msg, wparam, lparam); });
}
}  // namespace

std::intptr_t Win32System::HookWindowProc(Hwnd hwnd, WindowProc proc) {
  // Set before the thunk goes on, since a message that found no property would go to
  // DefWindowProcA, past the window's own procedure. The property holds one value, so a window
  // carries one procedure at a time.
  SetPropW(to_hwnd(hwnd), kHookProperty, reinterpret_cast<HANDLE>(proc));
  // Why: the pointer-sized form; a 64-bit procedure address does not fit SetWindowLongA's LONG.
  return SetWindowLongPtrA(to_hwnd(hwnd), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook_thunk));
}

std::intptr_t Win32System::UnhookWindowProc(Hwnd hwnd, std::intptr_t old_proc) {
  // The reverse order of hooking: the old procedure goes back first, so that the thunk is not left
  // on the window without its property.
  const LONG_PTR replaced = SetWindowLongPtrA(to_hwnd(hwnd), GWLP_WNDPROC, old_proc);
  RemovePropW(to_hwnd(hwnd), kHookProperty);
  return replaced;
}

std::intptr_t Win32System::CallWindowProcA(std::intptr_t proc, Hwnd hwnd, std::uint32_t msg, std::uintptr_t wparam,
                                          std::intptr_t lparam) {
  // What SetWindowLongPtrA returned may be a special handle instead of a real address, so it must
  // be called through this function and not directly.
  return ::CallWindowProcA(reinterpret_cast<WNDPROC>(proc), to_hwnd(hwnd), msg, wparam, lparam);
}

namespace {
// Why: predefined roots widen with their sign (HKEY_CURRENT_USER is 0xFFFFFFFF80000001).
HKEY to_key(RegistryKey key) { return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(key))); }
}  // namespace

long Win32System::RegOpenKeyExA(RegistryKey root, const std::string& path, std::uint32_t options, std::uint32_t access,
                               RegistryKey* opened) {
  HKEY key = nullptr;
  const LONG result = ::RegOpenKeyExA(to_key(root), to_ansi(path).c_str(), options, access, &key);
  // to_key later takes the low 32 bits and widens them again, which is enough because Windows
  // handles have 32 significant bits. On failure opened keeps its old value.
  if (result == ERROR_SUCCESS) *opened = static_cast<RegistryKey>(reinterpret_cast<ULONG_PTR>(key));
  return result;
}

long Win32System::RegQueryValueExA(RegistryKey key, const std::string& name, std::uint32_t* type, unsigned char* data,
                                  std::uint32_t* size) {
  // Both are read before the call, so neither pointer may be null. They are written back whatever
  // the result, so that with ERROR_MORE_DATA the caller learns the size it needs.
  DWORD t = *type, s = *size;
  const LONG result = ::RegQueryValueExA(to_key(key), to_ansi(name).c_str(), nullptr, &t, data, &s);
  *type = t;
  *size = s;
  return result;
}

long Win32System::RegCloseKey(RegistryKey key) { return ::RegCloseKey(to_key(key)); }

unsigned Win32System::GetSystemDirectoryA(char* buffer, unsigned size) {
  std::string ansi(size, '\0');
  const unsigned length = ::GetSystemDirectoryA(ansi.data(), size);
  // 0 is a failure, and a length of size or more is the room needed; buffer is left untouched in
  // both cases.
  if (length == 0 || length >= size) return length;
  // The program's texts are UTF-8: the ANSI path is turned back into text.
  wchar_t wide[MAX_PATH * 2];
  const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(length), wide, MAX_PATH * 2);
  const std::string text = narrow(std::wstring(wide, static_cast<std::size_t>(n > 0 ? n : 0)));
  // UTF-8 can be longer than the ANSI form: 20 ANSI bytes with one letter that takes two bytes in
  // UTF-8 make 21, and with a size of 21 the answer is 22, the room with the terminator.
  if (text.size() >= size) return static_cast<unsigned>(text.size() + 1);
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return static_cast<unsigned>(text.size());
}

namespace {
// Calls a routine of a library loaded at run time; false when the library or
// the routine is missing. Why: the screen-saver password routines exist only
// on the Windows 9x family.
template <typename Routine, typename Call>
bool with_routine(const wchar_t* library_name, const char* routine_name, Call&& call) {
  HMODULE library = LoadLibraryW(library_name);
  if (library == nullptr) return false;
  auto routine = reinterpret_cast<Routine>(reinterpret_cast<void*>(GetProcAddress(library, routine_name)));
  // The address is valid only until FreeLibrary, so call must use the routine at once and keep no
  // copy of it.
  if (routine != nullptr) call(routine);
  FreeLibrary(library);
  // Says that the routine was found and called, not that it succeeded.
  return routine != nullptr;
}
}  // namespace

bool Win32System::VerifyScreenSavePwd(Hwnd owner, std::int32_t* result) {
  using Verify = BOOL(WINAPI*)(HWND);
  // When the library or the routine is missing, result keeps its old value.
  return with_routine<Verify>(L"password.cpl", "VerifyScreenSavePwd",
                              [&](Verify verify) { *result = verify(to_hwnd(owner)); });
}

bool Win32System::PwdChangePasswordA(const std::string& provider, Hwnd owner) {
  using Change = DWORD(WINAPI*)(LPCSTR, HWND, UINT, UINT);
  return with_routine<Change>(L"mpr.dll", "PwdChangePasswordA",
                              [&](Change change) { change(to_ansi(provider).c_str(), to_hwnd(owner), 0, 0); });
}

}  // namespace kestrova
