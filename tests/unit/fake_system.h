// A recording window system: windows, procedures, cursor, registry and the
// password services as plain records, with failures to inject.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "call_log.h"
#include "platform/system_port.h"

namespace kestrova::testing {

// Answers the port from public fields that a test fills before the run and reads after it.
// Arguments go into the log as doubles, so a test compares plain number lists, and strings go into
// the entry's text. The log is held by reference and must outlive the fake.
class FakeSystem : public SystemPort {
 public:
  explicit FakeSystem(CallLog& log) : log_(log) {}

  // Returned by both ChoosePixelFormat and GetPixelFormat, so the two agree. Setting 0 makes the
  // choice fail, as with the real routine.
  int chosen_format = 7;
  bool pixel_routines_missing = false;
  PixelFormatDescriptor described;   // what DescribePixelFormat reports
  // A whole copy of the descriptor, kept so that its bytes can be compared after the run.
  PixelFormatDescriptor last_request;
  LogPalette last_palette;
  // CreatePalette hands this out; 0 makes the creation fail while the call is still logged.
  GdiObject palette_handle = 0x500;
  std::map<std::string, Hwnd> top_level_windows;  // title -> handle
  Hwnd active_window = 0;
  bool password_service = false;

  int ChoosePixelFormat(Dc dc, const PixelFormatDescriptor& pfd) override {
    // Thrown before anything is logged or stored, so a run with this fault shows no
    // ChoosePixelFormat entry.
    if (pixel_routines_missing) throw PlatformFailure("ChoosePixelFormat cannot be reached");
    last_request = pfd;
    log_.Add("ChoosePixelFormat", {double(dc)});
    return chosen_format;
  }
  bool SetPixelFormat(Dc dc, int format, const PixelFormatDescriptor&) override {
    log_.Add("SetPixelFormat", {double(dc), double(format)});
    return true;
  }
  int GetPixelFormat(Dc dc) override {
    log_.Add("GetPixelFormat", {double(dc)});
    return chosen_format;
  }
  int DescribePixelFormat(Dc dc, int format, unsigned size, PixelFormatDescriptor* pfd) override {
    log_.Add("DescribePixelFormat", {double(dc), double(format), double(size)});
    *pfd = described;
    // Nonzero means success to the caller; the descriptor above is copied whole, whatever size was
    // passed.
    return 1;
  }
  GdiObject CreatePalette(const LogPalette& palette) override {
    last_palette = palette;
    log_.Add("CreatePalette", {double(palette.palVersion), double(palette.palNumEntries)});
    return palette_handle;
  }
  GdiObject SelectPalette(Dc dc, GdiObject palette, bool background) override {
    // The flag is logged as 0 or 1, so a test can tell a foreground palette from a background one.
    log_.Add("SelectPalette", {double(dc), double(palette), double(background)});
    return 0;
  }
  unsigned RealizePalette(Dc dc) override {
    log_.Add("RealizePalette", {double(dc)});
    return 0;
  }
  GlContext wglCreateContext(Dc dc) override {
    log_.Add("wglCreateContext", {double(dc)});
    // A fixed nonzero context, so a test can recognise it again in the arguments of
    // wglMakeCurrent.
    return 0x700;
  }
  bool wglMakeCurrent(Dc dc, GlContext context) override {
    log_.Add("wglMakeCurrent", {double(dc), double(context)});
    return true;
  }
  bool SwapBuffers(Dc dc) override {
    log_.Add("SwapBuffers", {double(dc)});
    return true;
  }
  Hwnd FindWindowA(const std::string& title) override {
    log_.Add("FindWindowA", {}, title);
    auto it = top_level_windows.find(title);
    // A title not in the map gives 0, the system's own answer when no window is found.
    return it == top_level_windows.end() ? 0 : it->second;
  }
  bool SetWindowPos(Hwnd hwnd, Hwnd after, int x, int y, int cx, int cy, unsigned flags) override {
    log_.Add("SetWindowPos", {double(hwnd), double(after), double(x), double(y), double(cx), double(cy), double(flags)});
    return true;
  }
  Hwnd GetActiveWindow() override {
    log_.Add("GetActiveWindow");
    return active_window;
  }
  int ShowCursor(bool show) override {
    log_.Add("ShowCursor", {double(show)});
    // No display count is kept; the logged argument tells which way the cursor was switched.
    return 0;
  }
  bool PwdChangePasswordA(const std::string& provider, Hwnd owner) override {
    log_.Add("PwdChangePasswordA", {double(owner)}, provider);
    return password_service;
  }

  // Cursor, parents and client rectangles of a pretend desktop.
  Point cursor;
  // Only IsWindow consults this set. The other calls accept a handle that is not in it.
  std::set<Hwnd> windows;
  std::map<Hwnd, Hwnd> parents;
  std::map<Hwnd, Rect> client_rects;
  bool GetCursorPos(Point* point) override {
    log_.Add("GetCursorPos");
    *point = cursor;
    return true;
  }
  bool SetCursorPos(int x, int y) override {
    log_.Add("SetCursorPos", {double(x), double(y)});
    // Storing the position lets the next GetCursorPos see the move, which code that recentres the
    // cursor and then reads it back depends on.
    cursor = {x, y};
    return true;
  }
  Hwnd SetParent(Hwnd child, Hwnd parent) override {
    log_.Add("SetParent", {double(child), double(parent)});
    // A child seen for the first time gets an entry of 0 here, so its first SetParent returns 0 as
    // the old parent.
    const Hwnd old = parents[child];
    parents[child] = parent;
    return old;
  }
  bool GetClientRect(Hwnd hwnd, Rect* rect) override {
    log_.Add("GetClientRect", {double(hwnd)});
    auto it = client_rects.find(hwnd);
    // A window without a listed rectangle fails the call and leaves the caller's rectangle as it
    // was.
    if (it == client_rects.end()) return false;
    *rect = it->second;
    return true;
  }
  bool IsWindow(Hwnd hwnd) override {
    log_.Add("IsWindow", {double(hwnd)});
    return windows.count(hwnd) != 0;
  }

  // Window procedures: a window starts with procedure 0x1000 + its handle;
  // the kept one answers every message with 0x5000 + the message number.
  std::map<Hwnd, std::intptr_t> procs;
  // Holds the procedure object itself, so a test can send messages to it; the entry lasts until
  // UnhookWindowProc erases it.
  std::map<Hwnd, WindowProc> hooks;
  // Looks up without inserting, so asking leaves procs unchanged. Handle 5 with no entry gives
  // 0x1005.
  std::intptr_t Proc(Hwnd hwnd) {
    auto it = procs.find(hwnd);
    return it == procs.end() ? 0x1000 + hwnd : it->second;
  }
  std::intptr_t HookWindowProc(Hwnd hwnd, WindowProc proc) override {
    // Logged under the system routine's name, with -4 as the index of the window procedure. The
    // text "hook" and the missing third number tell it from the unhooking entry.
    log_.Add("SetWindowLongPtrA", {double(hwnd), -4}, "hook");
    // Read before the entry is overwritten: the caller needs the old value to pass messages on and
    // to hand back when unhooking.
    const std::intptr_t old = Proc(hwnd);
    hooks[hwnd] = proc;
    procs[hwnd] = kHookValue;
    return old;
  }
  // The hooks map stands for the window property the real hook sets.
  std::intptr_t UnhookWindowProc(Hwnd hwnd, std::intptr_t old_proc) override {
    log_.Add("SetWindowLongPtrA", {double(hwnd), -4, double(old_proc)});
    // Gives kHookValue when the hook was still in place. Another value tells the caller that the
    // procedure had been changed since.
    const std::intptr_t replaced = Proc(hwnd);
    procs[hwnd] = old_proc;
    hooks.erase(hwnd);
    return replaced;
  }
  std::intptr_t CallWindowProcA(std::intptr_t proc, Hwnd hwnd, std::uint32_t msg, std::uintptr_t wparam,
                                std::intptr_t lparam) override {
    log_.Add("CallWindowProcA", {double(proc), double(hwnd), double(msg), double(wparam), double(lparam)});
    return 0x5000 + msg;
  }
  static constexpr std::intptr_t kHookValue = 0x7777;

  // The registry: values by root, key path and name.
  struct Value {
    std::uint32_t type;
    std::vector<unsigned char> data;
  };
  // A key exists once it has an entry here, even an empty one: opening then succeeds and a query
  // for a name fails.
  std::map<std::pair<RegistryKey, std::string>, std::map<std::string, Value>> registry;
  // Leads from a handle that was given out back to the root and path it was opened with.
  std::map<RegistryKey, std::pair<RegistryKey, std::string>> open_keys;
  long RegOpenKeyExA(RegistryKey root, const std::string& path, std::uint32_t options, std::uint32_t access,
                     RegistryKey* opened) override {
    log_.Add("RegOpenKeyExA", {double(root), double(options), double(access)}, path);
    // Uses count because operator[] would create the missing key and make the next open succeed.
    if (!registry.count({root, path})) return 2;  // ERROR_FILE_NOT_FOUND
    *opened = 0x9000 + static_cast<RegistryKey>(open_keys.size());
    // Entries are never removed, so the map's size gives a new handle each time: 0x9000, then
    // 0x9001.
    open_keys[*opened] = {root, path};
    return 0;
  }
  std::vector<unsigned char> query_buffer;  // the data buffer as the last query received it
  long RegQueryValueExA(RegistryKey key, const std::string& name, std::uint32_t* type, unsigned char* data,
                        std::uint32_t* size) override {
    log_.Add("RegQueryValueExA", {double(key), double(*size)}, name);
    // Taken before any answer is written, so it shows how the caller filled the buffer. The data
    // pointer must have *size readable bytes.
    query_buffer.assign(data, data + *size);
    // A handle that RegOpenKeyExA did not give out makes at() throw, so a wrong key cannot pass as
    // an empty one.
    const auto& values = registry[open_keys.at(key)];
    auto it = values.find(name);
    if (it == values.end()) return 2;
    // Data that does not fit is not copied in part; only the needed size is reported. 256 bytes
    // against a buffer of 255 take this way.
    if (it->second.data.size() > *size) {
      *size = static_cast<std::uint32_t>(it->second.data.size());
      return 234;  // ERROR_MORE_DATA
    }
    *type = it->second.type;
    // Bytes are copied as stored: a closing zero arrives only if the test put one in the data.
    std::copy(it->second.data.begin(), it->second.data.end(), data);
    *size = static_cast<std::uint32_t>(it->second.data.size());
    return 0;
  }
  long RegCloseKey(RegistryKey key) override {
    // The handle stays in open_keys, so a close shows only in the log.
    log_.Add("RegCloseKey", {double(key)});
    return 0;
  }

  std::string system_directory = "C:\\Windows\\system32";
  unsigned GetSystemDirectoryA(char* buffer, unsigned size) override {
    log_.Add("GetSystemDirectoryA", {double(size)});
    const unsigned n = static_cast<unsigned>(system_directory.size());
    // Equality fails too, because the closing zero needs a place: with a size of 145, 144
    // characters fit and 145 return 146.
    if (n >= size) return n + 1;  // too small: the size it would need
    std::copy(system_directory.begin(), system_directory.end(), buffer);
    buffer[n] = 0;
    return n;
  }

  bool verify_service = false;
  std::int32_t verify_result = 1;
  bool VerifyScreenSavePwd(Hwnd owner, std::int32_t* result) override {
    log_.Add("VerifyScreenSavePwd", {double(owner)});
    // Without the service the caller's result is left untouched, so verify_result plays no part.
    if (!verify_service) return false;
    *result = verify_result;
    return true;
  }

 private:
  CallLog& log_;
};

}  // namespace kestrova::testing
