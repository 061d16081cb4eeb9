// The toolkit's windows on Win32.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/backend.h"

namespace kestrova::toolkit {

// A picture decoded from its embedded JPEG: rows top-down, three bytes a pixel
// in the order blue, green, red, each row padded to four bytes.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  int stride = 0;
  std::vector<unsigned char> bgr;
};

// Decodes an embedded picture with the platform's picture service (WIC).
// Returns an empty picture when the resource or the decoder is missing.
// Needs COM on the calling thread (a ComApartment).
DecodedPicture DecodeEmbeddedPicture(const char* resource);

// COM on this thread, for the picture service, for as long as this lives.
class ComApartment {
 public:
  ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment();

 private:
  bool joined_;  // only a successful join is left again
};

class Win32Backend : public Backend {
 public:
  Win32Backend();
  ~Win32Backend() override;

  Hwnd MakeWindow(const WindowRequest& request, EventSink* sink) override;
  void DestroyWindow(Hwnd hwnd) override;
  void MoveWindow(Hwnd hwnd, int x, int y, int width, int height) override;
  Size FrameSizeFor(const WindowRequest& request, int client_width, int client_height) override;
  void ShowWindow(Hwnd hwnd, ShowCommand command) override;
  Size MeasureText(const TextFont& font, const std::string& text) override;
  Size ClientSize(Hwnd hwnd) override;
  void SetFocus(Hwnd hwnd) override;
  Dc GetDc(Hwnd hwnd) override;
  void SetTimer(Hwnd hwnd, unsigned id, unsigned milliseconds) override;
  void KillTimer(Hwnd hwnd, unsigned id) override;
  void SetTaskVisible(bool visible) override;
  ScreenMetrics Screen() override;
  std::string CommandLine() override;
  std::string AppPath() override;
  std::string ExeName() override;
  void SavePicture(const EmbeddedPicture& picture, const std::string& path) override;
  int ShowMessageBox(const std::string& text, const std::string& title, unsigned style) override;
  [[noreturn]] void EndProgram() override;
  void Quit() override;

  // Runs the message loop until Quit.
  void RunMessageLoop();

  struct Window;  // one per window made here, attached to its HWND
  // The window is one of this program's forms.
  bool IsOurForm(void* hwnd) const;

 private:
  ComApartment com_;  // the pictures' decoder is a COM object
  std::vector<std::unique_ptr<Window>> windows_;
};

}  // namespace kestrova::toolkit
