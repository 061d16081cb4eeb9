#include "shell/frm_onizleme.h"

#include "core/numbers.h"
#include "platform/window_hook.h"
#include "platform/windows_values.h"
#include "resources.h"
#include "shell/ekran_koru_yordam.h"

namespace kestrova {

namespace EkranKoruYordam {
std::int16_t PreviewEmbedded = 0;
std::intptr_t PreviewOldProc = 0;
Rect PreviewRect;
}  // namespace EkranKoruYordam

namespace {

constexpr std::uint32_t kRed = 0x000000FF;
constexpr const char* kLabelFont = "Times New Roman";

// The system calls PreviewWindowProc with nothing but the message, so the
// hook keeps what the procedure needs: the form and its port.
WindowHook<FrmOnizleme> preview_hook{EkranKoruYordam::PreviewOldProc};

struct LabelDesign {
  int index;
  const char* caption;
  std::uint32_t color;
  float left, top, width, height;  // twips from the container's corner; auto-size replaces the size
  double points;
  bool bold, italic;
};

constexpr LabelDesign kLabels[] = {
    {0, KESTROVA_NAME, toolkit::kWhite, 480, 0, 1335, 315, 14.25, false, false},
    {1, "", toolkit::kWhite, 480, 240, 1260, 315, 14.25, false, false},
    {3, "Ekran Koruyucu", toolkit::kWhite, 480, 720, 1305, 225, 9.75, false, false},
    {5, "( Ver." KESTROVA_VERSION_TEXT " )", toolkit::kWhite, 600, 960, 1020, 225, 9.75, false, false},
    {4, kPreviewWebAddress, kRed, 240, 1320, 1635, 330, 14.25, true, false},
    {2, "", toolkit::kWhite, 0, 0, 75, 330, 14.25, true, true},  // on the hidden form
};

// Pixels of the host's client area as twips of the form's scale: a 32-bit
// product, clamped where it would overflow.
float twips(std::int32_t pixels, std::int16_t twips_per_pixel) {
  return static_cast<float>(to_int32(static_cast<double>(pixels) * twips_per_pixel));
}

}  // namespace

FrmOnizleme::FrmOnizleme(toolkit::App& app, SystemPort& system)
    : toolkit::Form(app, kWindowTitle),
      Picture1(*this),
      // Label 2 lies on the form itself, the others on the panel.
      Label1{{*this, &Picture1}, {*this, &Picture1}, {*this}, {*this, &Picture1}, {*this, &Picture1},
             {*this, &Picture1}},
      Timer1(*this),
      system_(system) {
  UseTwipScale();
  BorderStyle = toolkit::Border::kNone;
  BackColor = toolkit::kBlack;
  Icon = pictures::kIcon;
  Move(1470, 4710, 2370, 2265);  // without a border the whole form is client area

  Picture1.UseTwipScale();
  Picture1.BackColor = toolkit::kBlack;
  Picture1.SetLeft(120);
  Picture1.SetTop(0);
  Picture1.SetWidth(2055);
  Picture1.SetHeight(1680);

  for (const LabelDesign& d : kLabels) {
    toolkit::Label& label = Label1[d.index];
    label.Caption = d.caption;
    label.ForeColor = d.color;
    label.BackStyleTransparent = true;
    label.AutoSize = true;
    label.Font = {kLabelFont, d.points, d.bold, d.italic, win::kTurkishCharset};
    label.SetLeft(d.left);
    label.SetTop(d.top);
    label.SetWidth(d.width);
    label.SetHeight(d.height);
  }

  Timer1.SetInterval(400);
  Timer1.Tick = [this] { Timer1_Timer(); };
}

FrmOnizleme::~FrmOnizleme() {
  if (preview_hook.owner() == this) preview_hook.Forget();
}

void FrmOnizleme::Form_Load() {
  using namespace EkranKoruYordam;
  HookPreviewPicture(*this, system_, Picture1.hWnd());
  system_.GetClientRect(PreviewParent, &PreviewRect);
  Picture1.SetLeft(0);
  Picture1.SetTop(0);
  Picture1.SetWidth(twips(PreviewRect.right - PreviewRect.left, EkranKoruYordam::TwipsX));
  Picture1.SetHeight(twips(PreviewRect.bottom - PreviewRect.top, EkranKoruYordam::TwipsY));
  system_.SetParent(Picture1.hWnd(), PreviewParent);
  PreviewEmbedded = -1;
}

void FrmOnizleme::Timer1_Timer() {
  using namespace EkranKoruYordam;
  const bool host_is_window = system_.IsWindow(PreviewParent);
  if (PreviewEmbedded == -1 && host_is_window) return;
  Unload();
}

void FrmOnizleme::Form_Unload(int& cancel) {
  (void)cancel;
  EkranKoruYordam::UnhookPreviewPicture(Picture1.hWnd());
}

void EkranKoruYordam::HookPreviewPicture(FrmOnizleme& form, SystemPort& system, Hwnd hwnd) {
  preview_hook.Hook(form, system, hwnd, PreviewWindowProc);
}

void EkranKoruYordam::UnhookPreviewPicture(Hwnd hwnd) {
  // When the host has taken the panel's window down with it, this finds no
  // window; the kept procedure is let go all the same.
  preview_hook.Unhook(hwnd);
  PreviewOldProc = 0;
}

std::intptr_t EkranKoruYordam::PreviewWindowProc(Hwnd hwnd, std::uint32_t msg, std::uintptr_t wparam,
                                                 std::intptr_t lparam) {
  FrmOnizleme* form = preview_hook.owner();
  if (PreviewOldProc == 0 || form == nullptr) return 0;
  SystemPort& system = *preview_hook.system();
  if (msg == win::kWmClose) {
    // Not passed on: the panel's window lives on inside the hidden form, and
    // the next tick unloads the form.
    system.SetParent(form->Picture1.hWnd(), form->hWnd());
    PreviewEmbedded = 0;
    return 0;
  }
  return system.CallWindowProcA(PreviewOldProc, hwnd, msg, wparam, lparam);
}

}  // namespace kestrova
