// Recording fakes of the ports: every call goes into one shared log, in
// order, with its arguments, and failures can be injected.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/files_port.h"
#include "platform/gl_port.h"
#include "platform/system_port.h"
#include "toolkit/backend.h"

namespace kestrova::testing {

// Thrown by the fake end of the program, so a test sees where the run ended.
struct ProgramEnded {};

struct Call {
  std::string name;
  std::vector<double> args;
  std::string text;  // string arguments, where a call has one
};

class CallLog {
 public:
  void Add(std::string name, std::vector<double> args = {}, std::string text = {}) {
    calls.push_back({std::move(name), std::move(args), std::move(text)});
  }
  // Names of the calls in order, optionally only those starting with a prefix.
  std::vector<std::string> Names(const std::string& prefix = "") const {
    std::vector<std::string> out;
    for (const Call& c : calls)
      if (c.name.rfind(prefix, 0) == 0) out.push_back(c.name);
    return out;
  }
  std::vector<Call> Named(const std::string& name) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.name == name) out.push_back(c);
    return out;
  }
  std::size_t Count(const std::string& name) const { return Named(name).size(); }
  // Index of the first call with that name, or -1.
  int IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].name == name) return static_cast<int>(i);
    return -1;
  }
  void Clear() { calls.clear(); }

  std::vector<Call> calls;
};

class FakeGl : public GlPort {
 public:
  explicit FakeGl(CallLog& log) : log_(log) {}

  std::int32_t max_texture_size = 2048;
  std::uint32_t next_texture = 1;

  void ClearColor(float r, float g, float b, float a) override { log_.Add("glClearColor", {r, g, b, a}); }
  void ClearDepth(double depth) override { log_.Add("glClearDepth", {depth}); }
  void ShadeModel(unsigned mode) override { log_.Add("glShadeModel", {double(mode)}); }
  void Enable(unsigned cap) override { log_.Add("glEnable", {double(cap)}); }
  void Disable(unsigned cap) override { log_.Add("glDisable", {double(cap)}); }
  void Hint(unsigned target, unsigned mode) override { log_.Add("glHint", {double(target), double(mode)}); }
  void BlendFunc(unsigned s, unsigned d) override { log_.Add("glBlendFunc", {double(s), double(d)}); }
  void LineWidth(float width) override { log_.Add("glLineWidth", {width}); }
  void PolygonMode(unsigned face, unsigned mode) override { log_.Add("glPolygonMode", {double(face), double(mode)}); }
  void Lightfv(unsigned light, unsigned pname, const float* p) override {
    log_.Add("glLightfv", {double(light), double(pname), p[0], p[1], p[2], p[3]});
  }
  void Materialfv(unsigned face, unsigned pname, const float* p) override {
    log_.Add("glMaterialfv", {double(face), double(pname), p[0], p[1], p[2], p[3]});
  }
  void ColorMaterial(unsigned face, unsigned mode) override {
    log_.Add("glColorMaterial", {double(face), double(mode)});
  }
  void MatrixMode(unsigned mode) override { log_.Add("glMatrixMode", {double(mode)}); }
  void LoadIdentity() override { log_.Add("glLoadIdentity"); }
  void Rotatef(float angle, float x, float y, float z) override { log_.Add("glRotatef", {angle, x, y, z}); }
  void Scalef(float x, float y, float z) override { log_.Add("glScalef", {x, y, z}); }
  void Viewport(int x, int y, int w, int h) override { log_.Add("glViewport", {double(x), double(y), double(w), double(h)}); }
  void Perspective(double fovy, double aspect, double n, double f) override {
    log_.Add("gluPerspective", {fovy, aspect, n, f});
  }
  void LookAt(double ex, double ey, double ez, double cx, double cy, double cz, double ux, double uy,
              double uz) override {
    log_.Add("gluLookAt", {ex, ey, ez, cx, cy, cz, ux, uy, uz});
  }
  void NewList(unsigned list, unsigned mode) override { log_.Add("glNewList", {double(list), double(mode)}); }
  void EndList() override { log_.Add("glEndList"); }
  void CallList(unsigned list) override { log_.Add("glCallList", {double(list)}); }
  void Clear(unsigned mask) override { log_.Add("glClear", {double(mask)}); }
  void Begin(unsigned mode) override { log_.Add("glBegin", {double(mode)}); }
  void End() override { log_.Add("glEnd"); }
  void Color3f(float r, float g, float b) override { log_.Add("glColor3f", {r, g, b}); }
  void TexCoord2f(float s, float t) override { log_.Add("glTexCoord2f", {s, t}); }
  void Vertex3f(float x, float y, float z) override { log_.Add("glVertex3f", {x, y, z}); }
  void GetIntegerv(unsigned pname, std::int32_t* params) override {
    log_.Add("glGetIntegerv", {double(pname)});
    if (pname == gl::kMaxTextureSize) *params = max_texture_size;
  }
  void GenTextures(int count, std::uint32_t* names) override {
    log_.Add("glGenTextures", {double(count)});
    for (int i = 0; i < count; ++i) names[i] = next_texture++;
  }
  void BindTexture(unsigned target, std::uint32_t name) override {
    log_.Add("glBindTexture", {double(target), double(name)});
  }
  void TexParameteri(unsigned target, unsigned pname, int param) override {
    log_.Add("glTexParameteri", {double(target), double(pname), double(param)});
  }
  void TexImage2D(unsigned target, int level, int internal, int w, int h, int border, unsigned format,
                  unsigned type, const void* pixels) override {
    log_.Add("glTexImage2D", {double(target), double(level), double(internal), double(w), double(h),
                              double(border), double(format), double(type)});
    last_pixels = pixels;
  }
  const void* last_pixels = nullptr;

 private:
  CallLog& log_;
};

class FakeSystem : public SystemPort {
 public:
  explicit FakeSystem(CallLog& log) : log_(log) {}

  int chosen_format = 7;
  bool pixel_routines_missing = false;
  PixelFormatDescriptor described;   // what DescribePixelFormat reports
  PixelFormatDescriptor last_request;
  LogPalette last_palette;
  GdiObject palette_handle = 0x500;
  std::map<std::string, Hwnd> top_level_windows;  // title -> handle
  Hwnd active_window = 0;
  bool password_service = false;

  int ChoosePixelFormat(Dc dc, const PixelFormatDescriptor& pfd) override {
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
    return 1;
  }
  GdiObject CreatePalette(const LogPalette& palette) override {
    last_palette = palette;
    log_.Add("CreatePalette", {double(palette.palVersion), double(palette.palNumEntries)});
    return palette_handle;
  }
  GdiObject SelectPalette(Dc dc, GdiObject palette, bool background) override {
    log_.Add("SelectPalette", {double(dc), double(palette), double(background)});
    return 0;
  }
  unsigned RealizePalette(Dc dc) override {
    log_.Add("RealizePalette", {double(dc)});
    return 0;
  }
  GlContext CreateContext(Dc dc) override {
    log_.Add("wglCreateContext", {double(dc)});
    return 0x700;
  }
  bool MakeCurrent(Dc dc, GlContext context) override {
    log_.Add("wglMakeCurrent", {double(dc), double(context)});
    return true;
  }
  bool SwapBuffers(Dc dc) override {
    log_.Add("SwapBuffers", {double(dc)});
    return true;
  }
  Hwnd FindWindowByTitle(const std::string& title) override {
    log_.Add("FindWindowA", {}, title);
    auto it = top_level_windows.find(title);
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
    return 0;
  }
  bool PwdChangePassword(const std::string& provider, Hwnd owner) override {
    log_.Add("PwdChangePasswordA", {double(owner)}, provider);
    return password_service;
  }

  // Cursor, parents and client rectangles of a pretend desktop.
  Point cursor;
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
    cursor = {x, y};
    return true;
  }
  Hwnd SetParent(Hwnd child, Hwnd parent) override {
    log_.Add("SetParent", {double(child), double(parent)});
    const Hwnd old = parents[child];
    parents[child] = parent;
    return old;
  }
  bool GetClientRect(Hwnd hwnd, Rect* rect) override {
    log_.Add("GetClientRect", {double(hwnd)});
    auto it = client_rects.find(hwnd);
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
  std::map<Hwnd, WindowProc> hooks;
  std::intptr_t Proc(Hwnd hwnd) {
    auto it = procs.find(hwnd);
    return it == procs.end() ? 0x1000 + hwnd : it->second;
  }
  std::intptr_t HookWindowProc(Hwnd hwnd, WindowProc proc) override {
    log_.Add("SetWindowLongPtrA", {double(hwnd), -4}, "hook");
    const std::intptr_t old = Proc(hwnd);
    hooks[hwnd] = proc;
    procs[hwnd] = kHookValue;
    return old;
  }
  std::intptr_t SetWindowProc(Hwnd hwnd, std::intptr_t proc) override {
    log_.Add("SetWindowLongPtrA", {double(hwnd), -4, double(proc)});
    const std::intptr_t old = Proc(hwnd);
    procs[hwnd] = proc;
    return old;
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
  std::map<std::pair<RegistryKey, std::string>, std::map<std::string, Value>> registry;
  std::map<RegistryKey, std::pair<RegistryKey, std::string>> open_keys;
  long RegOpenKeyExA(RegistryKey root, const std::string& path, std::uint32_t options, std::uint32_t access,
                     RegistryKey* opened) override {
    log_.Add("RegOpenKeyExA", {double(root), double(options), double(access)}, path);
    if (!registry.count({root, path})) return 2;  // ERROR_FILE_NOT_FOUND
    *opened = 0x9000 + static_cast<RegistryKey>(open_keys.size());
    open_keys[*opened] = {root, path};
    return 0;
  }
  std::vector<unsigned char> query_buffer;  // the data buffer as the last query received it
  long RegQueryValueExA(RegistryKey key, const std::string& name, std::uint32_t* type, unsigned char* data,
                        std::uint32_t* size) override {
    log_.Add("RegQueryValueExA", {double(key), double(*size)}, name);
    query_buffer.assign(data, data + *size);
    const auto& values = registry[open_keys.at(key)];
    auto it = values.find(name);
    if (it == values.end()) return 2;
    if (it->second.data.size() > *size) {
      *size = static_cast<std::uint32_t>(it->second.data.size());
      return 234;  // ERROR_MORE_DATA
    }
    *type = it->second.type;
    std::copy(it->second.data.begin(), it->second.data.end(), data);
    *size = static_cast<std::uint32_t>(it->second.data.size());
    return 0;
  }
  long RegCloseKey(RegistryKey key) override {
    log_.Add("RegCloseKey", {double(key)});
    return 0;
  }

  std::string system_directory = "C:\\Windows\\system32";
  unsigned GetSystemDirectoryA(char* buffer, unsigned size) override {
    log_.Add("GetSystemDirectoryA", {double(size)});
    const unsigned n = static_cast<unsigned>(system_directory.size());
    if (n >= size) return n + 1;  // too small: the size it would need
    std::copy(system_directory.begin(), system_directory.end(), buffer);
    buffer[n] = 0;
    return n;
  }

  bool verify_service = false;
  std::int32_t verify_result = 1;
  bool VerifyScreenSavePwd(Hwnd owner, std::int32_t* result) override {
    log_.Add("VerifyScreenSavePwd", {double(owner)});
    if (!verify_service) return false;
    *result = verify_result;
    return true;
  }

 private:
  CallLog& log_;
};

// Windows as plain records. A form's client area is its outer size (the fake
// draws no frame); moving a form reports a new size as the system would.
class FakeBackend : public toolkit::Backend {
 public:
  explicit FakeBackend(CallLog& log) : log_(log) {}

  struct Window {
    toolkit::WindowRequest request;
    toolkit::EventSink* sink = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    bool visible = false;
    bool alive = true;
  };

  toolkit::ScreenMetrics screen{1024, 768, 15, 15};
  std::string command_line;
  bool dc_fails = false;
  int frame_extra_width = 6, frame_extra_height = 25;  // a fixed-single frame
  std::map<Hwnd, Window> windows;
  Hwnd focus = 0;

  Window& Get(Hwnd hwnd) { return windows.at(hwnd); }
  Dc DcOf(Hwnd hwnd) const { return static_cast<Dc>(hwnd) * 16; }

  Hwnd MakeWindow(const toolkit::WindowRequest& request, toolkit::EventSink* sink) override {
    const Hwnd hwnd = next_++;
    Window w;
    w.request = request;
    w.sink = sink;
    w.x = request.x;
    w.y = request.y;
    w.width = request.width;
    w.height = request.height;
    windows[hwnd] = w;
    log_.Add("CreateWindow", {double(hwnd), double(request.kind), double(request.parent)}, request.caption);
    return hwnd;
  }
  void DestroyWindow(Hwnd hwnd) override {
    log_.Add("DestroyWindow", {double(hwnd)});
    windows[hwnd].alive = false;
  }
  void MoveWindow(Hwnd hwnd, int x, int y, int width, int height) override {
    log_.Add("MoveWindow", {double(hwnd), double(x), double(y), double(width), double(height)});
    Window& w = Get(hwnd);
    const bool resized = w.width != width || w.height != height;
    w.x = x;
    w.y = y;
    w.width = width;
    w.height = height;
    if (resized && w.request.kind == toolkit::WindowKind::kForm) w.sink->OnResize();
  }
  toolkit::Size FrameSizeFor(const toolkit::WindowRequest& request, int cw, int ch) override {
    if (request.border == toolkit::Border::kNone) return {cw, ch};
    return {cw + frame_extra_width, ch + frame_extra_height};
  }
  void ShowWindow(Hwnd hwnd, toolkit::ShowCommand command) override {
    log_.Add("ShowWindow", {double(hwnd), double(command)});
    Window& w = Get(hwnd);
    w.visible = command != toolkit::ShowCommand::kHide;
    if (command == toolkit::ShowCommand::kShowMaximized) {
      MoveWindowQuietly(hwnd, 0, 0, screen.width, screen.height);
    }
  }
  toolkit::Size MeasureText(const toolkit::Font& font, const std::string& text) override {
    return {static_cast<int>(text.size() * font.points), static_cast<int>(font.points * 2)};
  }
  toolkit::Size ClientSize(Hwnd hwnd) override {
    const Window& w = Get(hwnd);
    if (w.request.kind == toolkit::WindowKind::kForm && w.request.border != toolkit::Border::kNone)
      return {w.width - frame_extra_width, w.height - frame_extra_height};
    return {w.width, w.height};
  }
  void SetFocus(Hwnd hwnd) override {
    log_.Add("SetFocus", {double(hwnd)});
    focus = hwnd;
  }
  Dc GetDc(Hwnd hwnd) override {
    if (dc_fails) throw PlatformFailure("no device context");
    return DcOf(hwnd);
  }
  void SetTimer(Hwnd hwnd, unsigned id, unsigned ms) override {
    log_.Add("SetTimer", {double(hwnd), double(id), double(ms)});
  }
  void KillTimer(Hwnd hwnd, unsigned id) override { log_.Add("KillTimer", {double(hwnd), double(id)}); }
  void SetTaskVisible(bool visible) override { log_.Add("SetTaskVisible", {double(visible)}); }
  toolkit::ScreenMetrics Screen() override { return screen; }
  std::string CommandLine() override { return command_line; }
  std::string AppPath() override { return "C:\\Programs"; }
  std::string ExeName() override { return "Kestrova"; }
  int ShowMessageBox(const std::string& text, const std::string& title, unsigned style) override {
    log_.Add("MessageBox", {double(style)}, text + "|" + title);
    return 1;
  }
  // The picture save writes into these files, when set.
  std::function<void(const toolkit::Picture&, const std::string&)> save_picture;
  void SavePicture(const toolkit::Picture& picture, const std::string& path) override {
    log_.Add("SavePicture", {double(picture.width)}, path);
    if (!save_picture) throw PlatformFailure("no picture service");
    save_picture(picture, path);
  }
  [[noreturn]] void EndProgram() override {
    log_.Add("EndProgram");
    throw ProgramEnded{};
  }
  void Quit() override { log_.Add("Quit"); }

 private:
  void MoveWindowQuietly(Hwnd hwnd, int x, int y, int width, int height) {
    Window& w = Get(hwnd);
    const bool resized = w.width != width || w.height != height;
    w.x = x;
    w.y = y;
    w.width = width;
    w.height = height;
    if (resized) w.sink->OnResize();
  }

  CallLog& log_;
  Hwnd next_ = 0x100;
};

}  // namespace kestrova::testing

namespace kestrova::testing {

// Files and folders in memory, with the failures of a real disk.
class FakeFiles : public FilesPort {
 public:
  explicit FakeFiles(CallLog& log) : log_(log) {}

  std::map<std::string, std::vector<unsigned char>> files;
  std::set<std::string> folders;
  std::set<std::string> links;    // paths that are links: refused
  std::set<std::string> failing;  // names of calls that fail
  bool writable = true;
  std::size_t largest_read = 0;

  static std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('\\')); }

  // What the picture save does: a new file in an existing folder.
  void CreateNew(const std::string& path, std::vector<unsigned char> bytes) {
    Fail("SavePicture");
    if (!writable || !folders.count(FolderOf(path)) || files.count(path) || links.count(path))
      throw PlatformFailure("cannot create");
    files[path] = std::move(bytes);
  }

  std::int16_t FreeFile() override {
    log_.Add("FreeFile");
    Fail("FreeFile");
    return 1;
  }
  void OpenForRead(std::int16_t number, const std::string& path) override {
    log_.Add("Open", {double(number)}, path);
    Fail("Open");
    if (number == 0 || !files.count(path)) throw PlatformFailure("cannot open");
    open_[number] = {path, 0};
  }
  std::size_t Get(std::int16_t number, void* buffer, std::size_t size) override {
    log_.Add("Get", {double(number), double(size)});
    Fail("Get");
    auto it = open_.find(number);
    if (it == open_.end()) throw PlatformFailure("not open");
    largest_read = std::max(largest_read, size);
    const auto& bytes = files[it->second.first];
    std::size_t& at = it->second.second;
    const std::size_t n = at >= bytes.size() ? 0 : std::min(size, bytes.size() - at);
    if (n) std::memcpy(buffer, bytes.data() + at, n);
    at += n;
    return n;
  }
  void Close(std::int16_t number) override {
    log_.Add("Close", {double(number)});
    Fail("Close");
    if (!open_.erase(number)) throw PlatformFailure("not open");
  }
  void Kill(const std::string& path) override {
    log_.Add("Kill", {}, path);
    Fail("Kill");
    if (links.count(path) || !files.erase(path)) throw PlatformFailure("cannot delete");
  }
  void MkDir(const std::string& path) override {
    log_.Add("MkDir", {}, path);
    Fail("MkDir");
    if (!writable || folders.count(path) || links.count(path)) throw PlatformFailure("cannot make");
    folders.insert(path);
  }
  void FileCopy(const std::string& source, const std::string& target) override {
    log_.Add("FileCopy", {}, source + ">" + target);
    Fail("FileCopy");
    if (!files.count(source) || !folders.count(FolderOf(target))) throw PlatformFailure("cannot copy");
    files[target] = files[source];
  }
  void RmDir(const std::string& path) override {
    log_.Add("RmDir", {}, path);
    Fail("RmDir");
    if (links.count(path) || !folders.count(path)) throw PlatformFailure("cannot remove");
    for (const auto& [name, bytes] : files)
      if (FolderOf(name) == path) throw PlatformFailure("not empty");
    folders.erase(path);
  }

 private:
  void Fail(const std::string& name) {
    if (failing.count(name)) throw PlatformFailure(name + " fails");
  }
  CallLog& log_;
  std::map<std::int16_t, std::pair<std::string, std::size_t>> open_;
};

// The bitmap the picture save writes: 24 bits, bottom-up, rows at 54.
inline std::vector<unsigned char> MakeBitmap(int width, int height) {
  const std::size_t image = static_cast<std::size_t>(width) * height * 3;
  std::vector<unsigned char> bytes(54 + image, 0);
  auto put32 = [&bytes](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<std::uint32_t>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = 24;
  for (std::size_t i = 0; i < image; ++i) bytes[54 + i] = static_cast<unsigned char>(1 + i % 251);
  return bytes;
}

}  // namespace kestrova::testing
