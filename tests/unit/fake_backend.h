// The toolkit's windows as plain records.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "call_log.h"
#include "toolkit/backend.h"

namespace kestrova::testing {

// Windows as plain records. A form's client area is its outer size (the fake
// draws no frame); moving a form reports a new size as the system would.
class FakeBackend : public toolkit::Backend {
 public:
  // The log is kept by reference and must outlive the backend.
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
  // Off by default, so showing a form activates it only in tests that ask for it.
  bool activate_on_show = false;
  // Runs inside the call that displays a window, after its activation.
  std::function<void(Hwnd)> while_showing;
  // FrameSizeFor adds these and ClientSize takes them off again: a 100 by 100 client area means an
  // outer size of 106 by 125.
  int frame_extra_width = 6, frame_extra_height = 25;  // a fixed-single frame
  std::map<Hwnd, Window> windows;
  Hwnd focus = 0;

  // Throws std::out_of_range for a handle that MakeWindow never gave out.
  Window& Get(Hwnd hwnd) { return windows.at(hwnd); }
  // Derived from the handle, so a test can work out which window a device context belongs to:
  // window 0x100 has 0x1000.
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
    // Recorded before the call is logged: when the log is set to fail CreateWindow, the record is
    // already there although the caller gets no handle.
    windows[hwnd] = w;
    log_.Add("CreateWindow", {double(hwnd), double(request.kind), double(request.parent)}, request.caption);
    return hwnd;
  }
  void DestroyWindow(Hwnd hwnd) override {
    log_.Add("DestroyWindow", {double(hwnd)});
    // The record stays in the map, so a test can still look at a window after its destruction. A
    // failure set for DestroyWindow throws in the line above and leaves it alive.
    windows[hwnd].alive = false;
  }
  void MoveWindow(Hwnd hwnd, int x, int y, int width, int height) override {
    log_.Add("MoveWindow", {double(hwnd), double(x), double(y), double(width), double(height)});
    Place(hwnd, x, y, width, height);
  }
  toolkit::Size FrameSizeFor(const toolkit::WindowRequest& request, int cw, int ch) override {
    if (request.border == toolkit::Border::kNone) return {cw, ch};
    return {cw + frame_extra_width, ch + frame_extra_height};
  }
  void ShowWindow(Hwnd hwnd, toolkit::ShowCommand command) override {
    log_.Add("ShowWindow", {double(hwnd), double(command)});
    // Activation may create more windows; inserting into a std::map leaves this reference valid.
    Window& w = Get(hwnd);
    // Worked out before visible is overwritten, so showing a window that is already visible
    // activates nothing.
    const bool appears = !w.visible && command != toolkit::ShowCommand::kHide;
    w.visible = command != toolkit::ShowCommand::kHide;
    // As the system does: a form that appears is activated inside the call,
    // before it is sized to its maximised state.
    if (activate_on_show && appears && w.request.kind == toolkit::WindowKind::kForm) w.sink->OnActivate();
    if (while_showing && appears) while_showing(hwnd);
    if (command == toolkit::ShowCommand::kShowMaximized) {
      // The handlers above still saw the old size; OnResize follows from here if the screen size
      // differs from it.
      Place(hwnd, 0, 0, screen.width, screen.height);
    }
  }
  toolkit::Size MeasureText(const toolkit::TextFont& font, const std::string& text) override {
    // A plain formula keeps layouts predictable: ten characters at 8 points measure 80 by 16.
    return {static_cast<int>(text.size() * font.points), static_cast<int>(font.points * 2)};
  }
  toolkit::Size ClientSize(Hwnd hwnd) override {
    const Window& w = Get(hwnd);
    // Only forms with a border carry a frame; for other windows the client area is the whole size.
    if (w.request.kind == toolkit::WindowKind::kForm && w.request.border != toolkit::Border::kNone)
      return {w.width - frame_extra_width, w.height - frame_extra_height};
    return {w.width, w.height};
  }
  void SetFocus(Hwnd hwnd) override {
    log_.Add("SetFocus", {double(hwnd)});
    focus = hwnd;
  }
  Dc GetDc(Hwnd hwnd) override {
    // Not logged, unlike most calls here, so dc_fails is the switch for this failure, not the
    // log's failing set.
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
    // Always the same answer, so a test never waits for a user; text and title are logged as one
    // string, joined by a bar.
    return 1;
  }
  // The picture save writes into these files, when set.
  std::function<void(const toolkit::EmbeddedPicture&, const std::string&)> save_picture;
  void SavePicture(const toolkit::EmbeddedPicture& picture, const std::string& path) override {
    log_.Add("SavePicture", {double(picture.width)}, path);
    if (!save_picture) throw PlatformFailure("no picture service");
    save_picture(picture, path);
  }
  [[noreturn]] void EndProgram() override {
    log_.Add("EndProgram");
    // Thrown because the function may not return; code after the call stays unreached, as when the
    // program really ends.
    throw ProgramEnded{};
  }
  void Quit() override { log_.Add("Quit"); }

 private:
  // A form that changes size is told so, as WM_SIZE tells the real one.
  void Place(Hwnd hwnd, int x, int y, int width, int height) {
    Window& w = Get(hwnd);
    // Compared before the new values go in. A move that keeps the size raises no event, so a
    // resize handler that sets the same size again does not recurse.
    const bool resized = w.width != width || w.height != height;
    w.x = x;
    w.y = y;
    w.width = width;
    w.height = height;
    // Sent last, so a handler that asks for ClientSize gets the new size.
    if (resized && w.request.kind == toolkit::WindowKind::kForm) w.sink->OnResize();
  }

  CallLog& log_;
  Hwnd next_ = 0x100;
};

}  // namespace kestrova::testing
