#include "toolkit/win32/win32_backend.h"

#include <windows.h>
#include <wincodec.h>

#include <algorithm>
#include <cmath>

#include "core/event_guard.h"
#include "platform/win32/text.h"
#include "platform/win32/win32_files.h"

namespace kestrova::toolkit {

namespace {

constexpr const wchar_t* kFormClass = L"KestrovaForm";
constexpr const wchar_t* kPictureClass = L"KestrovaPicture";
constexpr const wchar_t* kLabelClass = L"KestrovaLabel";

HWND to_hwnd(Hwnd hwnd) { return reinterpret_cast<HWND>(static_cast<LONG_PTR>(hwnd)); }
Hwnd from_hwnd(HWND hwnd) { return static_cast<Hwnd>(reinterpret_cast<LONG_PTR>(hwnd)); }

COLORREF colour(std::uint32_t value) {
  if (value & 0x80000000u) return GetSysColor(static_cast<int>(value & 0xFF));
  return static_cast<COLORREF>(value & 0x00FFFFFF);
}

HFONT make_font(const Font& font) {
  if (font.name.empty()) return nullptr;
  HDC screen = GetDC(nullptr);
  // A negative height asks for the character height, which is what a point size means.
  const int height = -static_cast<int>(std::lround(font.points * GetDeviceCaps(screen, LOGPIXELSY) / 72.0));
  ReleaseDC(nullptr, screen);
  return CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic ? TRUE : FALSE, FALSE, FALSE,
                     static_cast<DWORD>(font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, widen(font.name).c_str());
}

DWORD form_style(const WindowRequest& r) {
  const DWORD clip = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  if (r.border == Border::kNone) return WS_POPUP | clip;
  // A fixed single border: caption and close button, no sizing, no min/max.
  return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | clip;
}

DWORD form_ex_style(const WindowRequest& r) { return r.in_taskbar ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW; }

// A COM interface pointer, released when its owner goes.
template <typename Interface>
class ComRef {
 public:
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  // Where a creating call puts the pointer it hands over.
  Interface** put() { return &pointer_; }
  Interface* get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }

 private:
  Interface* pointer_ = nullptr;
};

}  // namespace

struct Win32Backend::Window {
  Win32Backend* backend = nullptr;
  EventSink* sink = nullptr;
  WindowRequest request;
  HWND hwnd = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  std::wstring caption;
  bool picture_decoded = false;
  DecodedPicture picture;
  BITMAPINFO picture_info{};

  ~Window() {
    if (brush) DeleteObject(brush);
    if (font) DeleteObject(font);
  }

  void PaintPicture(HDC dc, const RECT& client) {
    if (request.picture.resource == nullptr) return;
    if (!picture_decoded) {
      picture = DecodeEmbeddedPicture(request.picture.resource);
      picture_decoded = true;
      picture_info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
      picture_info.bmiHeader.biWidth = picture.width;
      picture_info.bmiHeader.biHeight = -picture.height;  // top-down rows
      picture_info.bmiHeader.biPlanes = 1;
      picture_info.bmiHeader.biBitCount = 24;
      picture_info.bmiHeader.biCompression = BI_RGB;
    }
    if (picture.width == 0) return;
    // Unscaled from the top-left corner; whatever lies beyond the box is cut off.
    const int w = std::min<int>(picture.width, client.right);
    const int h = std::min<int>(picture.height, client.bottom);
    if (w <= 0 || h <= 0) return;
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(w), static_cast<DWORD>(h), 0,
                      static_cast<int>(picture.height - h), 0, static_cast<UINT>(picture.height),
                      picture.bgr.data(), &picture_info, DIB_RGB_COLORS);
  }

  void EraseBackground(HDC dc) {
    // Why: a transparent label leaves its area alone. Its container does not
    // clip its children, so the container's own painting lies beneath, and
    // overlapping transparent labels do not wipe out each other's text.
    if (request.transparent) return;
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, brush);
  }

  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    if (request.kind == WindowKind::kLabel) {
      EraseBackground(dc);
      HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, colour(request.fore_colour));
      DrawTextW(dc, caption.c_str(), -1, &client, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
      if (old) SelectObject(dc, old);
    } else {
      PaintPicture(dc, client);
    }
    EndPaint(hwnd, &ps);
  }

  LRESULT Handle(UINT msg, WPARAM wparam, LPARAM lparam) {
    switch (msg) {
      case WM_ERASEBKGND:
        EraseBackground(reinterpret_cast<HDC>(wparam));
        return 1;
      case WM_PAINT:
        Paint();
        sink->OnPaint();
        return 0;
      case WM_SIZE:
        sink->OnResize();
        return 0;
      case WM_ACTIVATE:
        if (LOWORD(wparam) == WA_INACTIVE) {
          sink->OnDeactivate(backend->IsOurForm(reinterpret_cast<HWND>(lparam)));
        } else {
          sink->OnActivate();
        }
        return 0;
      case WM_CLOSE:
        sink->OnClose();
        return 0;
      case WM_TIMER:
        sink->OnTimer(static_cast<unsigned>(wparam));
        return 0;
      case WM_KEYDOWN:
        sink->OnKeyDown(static_cast<int>(wparam));
        return 0;
      case WM_SYSKEYDOWN:
        // Why: F10 and Alt chords reach the key handler like any key; only
        // Alt+F4 goes on to the system, which closes the form.
        sink->OnKeyDown(static_cast<int>(wparam));
        if (wparam == VK_F4) break;
        return 0;
      case WM_SYSKEYUP:
      case WM_SYSCHAR:
        // Why: left to the system, F10 or Alt alone enters menu mode and an
        // Alt chord beeps.
        if (request.kind != WindowKind::kForm) return 0;
        break;
      case WM_MOUSEMOVE:
        sink->OnMouseMove(static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)));
        return 0;
      case WM_SETCURSOR:
        if (request.hide_cursor && LOWORD(lparam) == HTCLIENT) {
          SetCursor(nullptr);
          return TRUE;
        }
        break;
      case WM_GETMINMAXINFO:
        if (request.kind == WindowKind::kForm && request.border == Border::kNone) {
          // Why: a borderless form maximises over the whole screen, taskbar included.
          auto* info = reinterpret_cast<MINMAXINFO*>(lparam);
          info->ptMaxPosition = {0, 0};
          info->ptMaxSize = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
          return 0;
        }
        break;
      default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wparam, lparam);
  }
};

namespace {

LRESULT CALLBACK window_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    auto* window = static_cast<Win32Backend::Window*>(create->lpCreateParams);
    window->hwnd = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  }
  // Why: a few messages (WM_GETMINMAXINFO first) come before WM_NCCREATE.
  auto* window = reinterpret_cast<Win32Backend::Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (window == nullptr || window->sink == nullptr) return DefWindowProcW(hwnd, msg, wparam, lparam);
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    window->hwnd = nullptr;
    return DefWindowProcW(hwnd, msg, wparam, lparam);
  }
  return guard_event<LRESULT>(0, [&] { return window->Handle(msg, wparam, lparam); });
}

void register_classes() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = window_proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kFormClass;
  RegisterClassExW(&wc);
  // Why: a picture box keeps one device context for its lifetime, so every
  // read of it (pixel format, context, each swap) concerns the same DC.
  wc.style = CS_OWNDC;
  wc.lpszClassName = kPictureClass;
  RegisterClassExW(&wc);
  wc.style = 0;
  wc.lpszClassName = kLabelClass;
  RegisterClassExW(&wc);
}

}  // namespace

Win32Backend::Win32Backend() {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  register_classes();
}

Win32Backend::~Win32Backend() = default;

bool Win32Backend::IsOurForm(void* hwnd) const {
  if (hwnd == nullptr) return false;
  return std::any_of(windows_.begin(), windows_.end(), [hwnd](const std::unique_ptr<Window>& w) {
    return w->hwnd == static_cast<HWND>(hwnd) && w->request.kind == WindowKind::kForm;
  });
}

Hwnd Win32Backend::MakeWindow(const WindowRequest& request, EventSink* sink) {
  auto window = std::make_unique<Window>();
  window->backend = this;
  window->sink = sink;
  window->request = request;
  window->brush = CreateSolidBrush(colour(request.back_colour));
  window->font = make_font(request.font);
  window->caption = widen(request.caption);

  const wchar_t* window_class = kPictureClass;
  DWORD style = WS_CHILD;
  DWORD ex_style = 0;
  HWND parent = to_hwnd(request.parent);
  if (request.kind == WindowKind::kForm) {
    window_class = kFormClass;
    style = form_style(request);
    ex_style = form_ex_style(request);
    parent = nullptr;
  } else {
    if (request.kind == WindowKind::kLabel) window_class = kLabelClass;
    if (request.clip) style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  }
  HWND hwnd = CreateWindowExW(ex_style, window_class, window->caption.c_str(), style, request.x, request.y,
                              request.width, request.height, parent, nullptr, GetModuleHandleW(nullptr),
                              window.get());
  if (hwnd == nullptr) return 0;
  if (request.kind == WindowKind::kForm && request.icon != nullptr) {
    HANDLE big = LoadImageW(GetModuleHandleW(nullptr), widen(request.icon).c_str(), IMAGE_ICON, 0, 0,
                            LR_DEFAULTSIZE);
    HANDLE small = LoadImageW(GetModuleHandleW(nullptr), widen(request.icon).c_str(), IMAGE_ICON,
                              GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0);
    if (big) SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (small) SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  }
  if (request.kind != WindowKind::kForm) {
    // Controls made later lie above those made before them.
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  windows_.push_back(std::move(window));
  return from_hwnd(hwnd);
}

void Win32Backend::DestroyWindow(Hwnd hwnd) {
  ::DestroyWindow(to_hwnd(hwnd));
  windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                [](const std::unique_ptr<Window>& w) { return w->hwnd == nullptr; }),
                 windows_.end());
}

void Win32Backend::MoveWindow(Hwnd hwnd, int x, int y, int width, int height) {
  ::MoveWindow(to_hwnd(hwnd), x, y, width, height, TRUE);
}

Size Win32Backend::FrameSizeFor(const WindowRequest& request, int client_width, int client_height) {
  RECT rect{0, 0, client_width, client_height};
  AdjustWindowRectEx(&rect, form_style(request), FALSE, form_ex_style(request));
  return {rect.right - rect.left, rect.bottom - rect.top};
}

void Win32Backend::ShowWindow(Hwnd hwnd, ShowCommand command) {
  int show = SW_HIDE;
  if (command == ShowCommand::kShow) show = SW_SHOW;
  if (command == ShowCommand::kShowMaximized) show = SW_SHOWMAXIMIZED;
  ::ShowWindow(to_hwnd(hwnd), show);
}

Size Win32Backend::MeasureText(const Font& font, const std::string& text) {
  HDC dc = GetDC(nullptr);
  HFONT hfont = make_font(font);
  HGDIOBJ old = hfont ? SelectObject(dc, hfont) : nullptr;
  const std::wstring wide = widen(text);
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  if (old) SelectObject(dc, old);
  if (hfont) DeleteObject(hfont);
  ReleaseDC(nullptr, dc);
  return {size.cx, size.cy};
}

Size Win32Backend::ClientSize(Hwnd hwnd) {
  RECT rect{};
  GetClientRect(to_hwnd(hwnd), &rect);
  return {rect.right, rect.bottom};
}

void Win32Backend::SetFocus(Hwnd hwnd) {
  // Why: SetFocus activates the control's form when it is not active, which
  // would take the activation back from another program's window. A focus
  // change moves the focus within the active form only.
  HWND control = to_hwnd(hwnd);
  if (::GetActiveWindow() != GetAncestor(control, GA_ROOT)) return;
  ::SetFocus(control);
}

Dc Win32Backend::GetDc(Hwnd hwnd) {
  HDC dc = ::GetDC(to_hwnd(hwnd));
  if (dc == nullptr) throw PlatformFailure("the window has no device context");
  return reinterpret_cast<Dc>(dc);
}

void Win32Backend::SetTimer(Hwnd hwnd, unsigned id, unsigned milliseconds) {
  ::SetTimer(to_hwnd(hwnd), id, milliseconds, nullptr);
}

void Win32Backend::KillTimer(Hwnd hwnd, unsigned id) { ::KillTimer(to_hwnd(hwnd), id); }

void Win32Backend::SetTaskVisible(bool visible) {
  // Tool windows are left out of the taskbar and the Alt+Tab list.
  for (const auto& window : windows_) {
    if (window->request.kind != WindowKind::kForm || window->hwnd == nullptr) continue;
    LONG_PTR ex = GetWindowLongPtrW(window->hwnd, GWL_EXSTYLE);
    if (visible && window->request.in_taskbar) {
      ex = (ex & ~WS_EX_TOOLWINDOW) | WS_EX_APPWINDOW;
    } else if (!visible) {
      ex = (ex & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW;
    }
    SetWindowLongPtrW(window->hwnd, GWL_EXSTYLE, ex);
  }
}

ScreenMetrics Win32Backend::Screen() {
  ScreenMetrics m;
  m.width = GetSystemMetrics(SM_CXSCREEN);
  m.height = GetSystemMetrics(SM_CYSCREEN);
  HDC dc = GetDC(nullptr);
  const int dpi_x = GetDeviceCaps(dc, LOGPIXELSX), dpi_y = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  if (dpi_x > 0) m.twips_per_pixel_x = 1440.0 / dpi_x;
  if (dpi_y > 0) m.twips_per_pixel_y = 1440.0 / dpi_y;
  return m;
}

std::string Win32Backend::CommandLine() {
  // The text after the program's own path and the blanks that follow it.
  const wchar_t* p = GetCommandLineW();
  if (*p == L'"') {
    ++p;
    while (*p && *p != L'"') ++p;
    if (*p == L'"') ++p;
  } else {
    while (*p && *p != L' ' && *p != L'\t') ++p;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  return narrow(p);
}

namespace {
std::wstring module_path() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}
}  // namespace

std::string Win32Backend::AppPath() {
  const std::wstring path = module_path();
  return narrow(path.substr(0, path.find_last_of(L"\\/")));
}

std::string Win32Backend::ExeName() {
  std::wstring name = module_path();
  name = name.substr(name.find_last_of(L"\\/") + 1);
  return narrow(name.substr(0, name.find_last_of(L'.')));
}

void Win32Backend::SavePicture(const Picture& picture, const std::string& path) {
  const DecodedPicture decoded = DecodeEmbeddedPicture(picture.resource);
  if (decoded.width == 0) throw PlatformFailure("no picture to save");
  const std::uint32_t row = static_cast<std::uint32_t>(decoded.width) * 3;
  const std::uint32_t padded = (row + 3) & ~3u;
  const std::uint32_t image = padded * static_cast<std::uint32_t>(decoded.height);
  unsigned char header[54] = {'B', 'M'};
  auto put32 = [&header](int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) header[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  put32(2, 54 + image);  // bfSize
  put32(10, 54);         // bfOffBits
  put32(14, 40);         // biSize
  put32(18, static_cast<std::uint32_t>(decoded.width));
  put32(22, static_cast<std::uint32_t>(decoded.height));  // positive: rows bottom-up
  header[26] = 1;                                         // biPlanes
  header[28] = 24;                                        // biBitCount
  put32(34, image);                                       // biSizeImage
  put32(38, 2835);                                        // 72 dots per inch
  put32(42, 2835);
  NewFile file(path);
  file.Write(header, sizeof header);
  const unsigned char fill[4] = {};
  for (int y = decoded.height - 1; y >= 0; --y) {
    file.Write(decoded.bgr.data() + static_cast<std::size_t>(y) * decoded.stride, row);
    if (padded > row) file.Write(fill, padded - row);
  }
}

int Win32Backend::ShowMessageBox(const std::string& text, const std::string& title, unsigned style) {
  return MessageBoxW(nullptr, widen(text).c_str(), widen(title).c_str(), style);
}

void Win32Backend::EndProgram() { ExitProcess(0); }

void Win32Backend::Quit() { PostQuitMessage(0); }

void Win32Backend::RunMessageLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// ---------------------------------------------------------------- pictures

DecodedPicture DecodeEmbeddedPicture(const char* resource) {
  DecodedPicture out;
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, widen(resource).c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  if (found == nullptr) return out;
  HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  const DWORD size = SizeofResource(module, found);
  if (bytes == nullptr || size == 0) return out;

  // Released in the reverse order of their making.
  ComRef<IWICImagingFactory> factory;
  ComRef<IWICStream> stream;
  ComRef<IWICBitmapDecoder> decoder;
  ComRef<IWICBitmapFrameDecode> frame;
  ComRef<IWICFormatConverter> converter;
  UINT width = 0, height = 0;
  // Why: InitializeFromMemory takes a writable pointer but only reads the resource.
  BYTE* jpeg = static_cast<BYTE*>(const_cast<void*>(bytes));
  bool ok = SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_PPV_ARGS(factory.put()))) &&
            SUCCEEDED(factory->CreateStream(stream.put())) && SUCCEEDED(stream->InitializeFromMemory(jpeg, size)) &&
            SUCCEEDED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                       decoder.put())) &&
            SUCCEEDED(decoder->GetFrame(0, frame.put())) &&
            SUCCEEDED(factory->CreateFormatConverter(converter.put())) &&
            SUCCEEDED(converter->Initialize(frame.get(), GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone,
                                            nullptr, 0.0, WICBitmapPaletteTypeCustom)) &&
            SUCCEEDED(converter->GetSize(&width, &height)) && width > 0 && height > 0 && width <= 16384 &&
            height <= 16384;
  if (ok) {
    const UINT stride = (width * 3 + 3) & ~3u;
    out.bgr.resize(static_cast<std::size_t>(stride) * height);
    ok = SUCCEEDED(converter->CopyPixels(nullptr, stride, static_cast<UINT>(out.bgr.size()), out.bgr.data()));
    if (ok) {
      out.width = static_cast<int>(width);
      out.height = static_cast<int>(height);
      out.stride = static_cast<int>(stride);
    } else {
      out.bgr.clear();
    }
  }
  return out;
}

}  // namespace kestrova::toolkit
