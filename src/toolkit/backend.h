// The toolkit's port: the few window operations its forms and controls need.
// The Win32 backend makes real windows; the unit tests record the calls.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace kestrova::toolkit {

// An embedded picture: a resource of the program and its size in pixels.
struct EmbeddedPicture {
  const char* resource = nullptr;  // resource name; nullptr: no picture
  int width = 0;
  int height = 0;
};

enum class WindowKind { kForm, kPictureBox, kLabel };
enum class Border { kNone, kFixedSingle };
enum class ShowCommand { kHide, kShow, kShowMaximized };

// Colours: 0x00BBGGRR, or a system colour as 0x80000000 | index.
constexpr std::uint32_t kSystemWindowColor = 0x80000005;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;

struct TextFont {
  std::string name;
  double points = 0;  // fractional sizes such as 14.25 are common
  bool bold = false;
  bool italic = false;
  int charset = 0;  // 162: Turkish
};

struct WindowRequest {
  WindowKind kind = WindowKind::kPictureBox;
  Hwnd parent = 0;
  std::string caption;             // forms and labels, UTF-8
  Border border = Border::kNone;
  bool in_taskbar = true;          // forms
  bool clip = false;               // WS_CLIPCHILDREN | WS_CLIPSIBLINGS
  bool hide_cursor = false;        // a custom pointer without a pointer picture
  std::uint32_t back_color = kSystemWindowColor;
  std::uint32_t fore_color = kBlack;
  EmbeddedPicture picture;                 // shown unscaled from the top-left corner
  const char* icon = nullptr;      // forms
  TextFont font;                       // labels
  bool transparent = false;        // labels: only the text, over what the parent paints
  int x = 0, y = 0, width = 0, height = 0;  // pixels; forms: the outer rectangle
};

// What the platform tells a window's owner.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void OnResize() {}
  // another_of_ours: the window that takes the activation away belongs to this program.
  virtual void OnActivate() {}
  virtual void OnDeactivate(bool another_of_ours) { (void)another_of_ours; }
  virtual void OnClose() {}
  virtual void OnKeyDown(int key_code) { (void)key_code; }
  virtual void OnMouseMove(int x, int y) { (void)x, (void)y; }
  virtual void OnPaint() {}
  virtual void OnTimer(unsigned id) { (void)id; }
};

struct ScreenMetrics {
  int width = 0, height = 0;              // pixels
  double twips_per_pixel_x = 15, twips_per_pixel_y = 15;
};

struct Size {
  int width = 0, height = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual Hwnd MakeWindow(const WindowRequest& request, EventSink* sink) = 0;
  virtual void DestroyWindow(Hwnd hwnd) = 0;
  // Forms: the outer rectangle on the screen; children: in the parent's client area.
  virtual void MoveWindow(Hwnd hwnd, int x, int y, int width, int height) = 0;
  // Outer size of a form whose client area has the given size.
  virtual Size FrameSizeFor(const WindowRequest& request, int client_width, int client_height) = 0;
  virtual void ShowWindow(Hwnd hwnd, ShowCommand command) = 0;
  // Size in pixels of a one-line caption in the font.
  virtual Size MeasureText(const TextFont& font, const std::string& text) = 0;
  virtual Size ClientSize(Hwnd hwnd) = 0;
  virtual void SetFocus(Hwnd hwnd) = 0;
  virtual Dc GetDc(Hwnd hwnd) = 0;
  virtual void SetTimer(Hwnd hwnd, unsigned id, unsigned milliseconds) = 0;
  virtual void KillTimer(Hwnd hwnd, unsigned id) = 0;
  virtual void SetTaskVisible(bool visible) = 0;

  virtual ScreenMetrics Screen() = 0;
  virtual std::string CommandLine() = 0;  // the argument text, UTF-8
  virtual std::string AppPath() = 0;      // folder of the running program
  virtual std::string ExeName() = 0;      // its file name without extension

  // Writes the picture to path as a 24-bit uncompressed bottom-up Windows
  // bitmap with no colour table, its pixel rows at offset 54. The file must
  // not exist yet, and no link is followed.
  virtual void SavePicture(const EmbeddedPicture& picture, const std::string& path) = 0;

  // A modal box; style as MessageBox takes it. Returns the button pressed.
  virtual int ShowMessageBox(const std::string& text, const std::string& title, unsigned style) = 0;
  // Ends the process at once: no further event of any form runs.
  [[noreturn]] virtual void EndProgram() = 0;
  // The last form has gone: leave the message loop.
  virtual void Quit() = 0;
};

}  // namespace kestrova::toolkit
