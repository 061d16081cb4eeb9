// What the Win32 backend keeps for each window it made: attached to the HWND
// right after creation, it turns the window's messages into its sink's events.
#pragma once

#include <windows.h>

#include <string>

#include "toolkit/win32/win32_backend.h"

namespace kestrova::toolkit {

// The header of a decoded picture as a 24-bit uncompressed bitmap: its rows
// top-down as they lie in memory, or bottom-up as a bitmap file holds them.
BITMAPINFOHEADER DescribeRows(const DecodedPicture& picture, bool bottom_up);

struct Win32Backend::Window {
  Win32Backend* backend = nullptr;
  EventSink* sink = nullptr;
  WindowRequest request;
  HWND hwnd = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HICON big_icon = nullptr;  // a form's, in the title bar and the task switcher
  HICON small_icon = nullptr;
  std::wstring caption;
  bool picture_decoded = false;
  DecodedPicture picture;
  BITMAPINFO picture_info{};

  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void PaintPicture(HDC dc, const RECT& client);
  void EraseBackground(HDC dc);
  void Paint();
  LRESULT Handle(UINT msg, WPARAM wparam, LPARAM lparam);
};

}  // namespace kestrova::toolkit
