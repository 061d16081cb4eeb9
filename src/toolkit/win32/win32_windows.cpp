// The backend's windows and their messages.
#include "toolkit/win32/win32_window.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "core/event_guard.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "platform/windows_values.h"

namespace kestrova::toolkit {

namespace {

constexpr const wchar_t* kFormClass = L"KestrovaForm";
constexpr const wchar_t* kPictureClass = L"KestrovaPicture";
constexpr const wchar_t* kLabelClass = L"KestrovaLabel";

// The colours, the charset and the key codes that pass through here.
static_assert(kSystemWindowColor == (0x80000000u | COLOR_WINDOW) && kWhite == RGB(255, 255, 255) &&
              kBlack == RGB(0, 0, 0));
static_assert(win::kTurkishCharset == TURKISH_CHARSET);
static_assert(win::kVkEscape == VK_ESCAPE && win::kVkPrior == VK_PRIOR && win::kVkNext == VK_NEXT &&
              win::kVkEnd == VK_END && win::kVkHome == VK_HOME && win::kVkLeft == VK_LEFT &&
              win::kVkUp == VK_UP && win::kVkRight == VK_RIGHT && win::kVkDown == VK_DOWN);
static_assert(win::kVkF1 == VK_F1 && win::kVkF2 == VK_F2 && win::kVkF3 == VK_F3 && win::kVkF4 == VK_F4 &&
              win::kVkF8 == VK_F8 && win::kVkF9 == VK_F9 && win::kVkF10 == VK_F10);

COLORREF color(std::uint32_t value) {
  if (value & 0x80000000u) return GetSysColor(static_cast<int>(value & 0xFF));
  return static_cast<COLORREF>(value & 0x00FFFFFF);
}

HFONT make_font(const TextFont& font) {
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

}  // namespace

// The backend lets go of a window's record once the window is gone, or when
// the program ends, so nothing draws with these any more.
Win32Backend::Window::~Window() {
  if (brush) DeleteObject(brush);
  if (font) DeleteObject(font);
  if (big_icon) DestroyIcon(big_icon);
  if (small_icon) DestroyIcon(small_icon);
}

void Win32Backend::Window::PaintPicture(HDC dc, const RECT& client) {
  if (request.picture.resource == nullptr) return;
  if (!picture_decoded) {
    picture = DecodeEmbeddedPicture(request.picture.resource);
    picture_decoded = true;
    picture_info.bmiHeader = DescribeRows(picture, false);
  }
  if (picture.width == 0) return;
  // Unscaled from the top-left corner; whatever lies beyond the box is cut off.
  const int w = std::min<int>(picture.width, client.right);
  const int h = std::min<int>(picture.height, client.bottom);
  if (w <= 0 || h <= 0) return;
  // Why: the source's y counts from the picture's lower-left corner, top-down rows or not.
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(w), static_cast<DWORD>(h), 0,
                    static_cast<int>(picture.height - h), 0, static_cast<UINT>(picture.height),
                    picture.bgr.data(), &picture_info, DIB_RGB_COLORS);
}

void Win32Backend::Window::EraseBackground(HDC dc) {
  // Why: a transparent label leaves its area alone. Its container does not
  // clip its children, so the container's own painting lies beneath, and
  // overlapping transparent labels do not wipe out each other's text.
  if (request.transparent) return;
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, brush);
}

void Win32Backend::Window::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  if (request.kind == WindowKind::kLabel) {
    EraseBackground(dc);
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color(request.fore_color));
    DrawTextW(dc, caption.c_str(), -1, &client, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_SINGLELINE);
    if (old) SelectObject(dc, old);
  } else {
    PaintPicture(dc, client);
  }
  EndPaint(hwnd, &ps);
}

LRESULT Win32Backend::Window::Handle(UINT msg, WPARAM wparam, LPARAM lparam) {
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

Win32Backend::Win32Backend() { register_classes(); }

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
  window->brush = CreateSolidBrush(color(request.back_color));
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
    // Why not shared: a shared load hands back the first size loaded, whatever
    // size is asked for; these two are the window's own, destroyed with it.
    const std::wstring icon = widen(request.icon);
    window->big_icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), icon.c_str(), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    window->small_icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), icon.c_str(), IMAGE_ICON,
                                                       GetSystemMetrics(SM_CXSMICON),
                                                       GetSystemMetrics(SM_CYSMICON), 0));
    if (window->big_icon) SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(window->big_icon));
    if (window->small_icon)
      SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(window->small_icon));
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

Size Win32Backend::MeasureText(const TextFont& font, const std::string& text) {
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

void Win32Backend::RunMessageLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace kestrova::toolkit
