// The preview: a hidden form that lends its panel to the little window that
// the screen-saver dialog passes on the command line, for as long as that
// window exists and the panel has not been sent WM_CLOSE.
#pragma once

#include <cstdint>

#include "platform/system_port.h"
#include "toolkit/toolkit.h"

namespace kestrova {

// The red line under the title. Why this one: example.com is reserved for
// documentation (RFC 2606), so the preview sends nobody to a third party's
// site; in 14.25-point Times New Roman bold it is about 106 pixels wide and
// fits the dialog's 152-pixel preview window ("www." would not).
inline constexpr const char* kPreviewWebAddress = "example.com";

class FrmOnizleme : public toolkit::Form {
 public:
  FrmOnizleme(toolkit::App& app, SystemPort& system);
  ~FrmOnizleme() override;

  // Controls, in the order their windows are made: the panel before the
  // labels that lie on it.
  toolkit::PictureBox Picture1;
  toolkit::Label Label1[6];
  toolkit::Timer Timer1;

 protected:
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  void Timer1_Timer();

  SystemPort& system_;
};

// The module's preview state and the routines behind the form's events.
namespace EkranKoruYordam {
extern std::int16_t PreviewEmbedded;  // -1 while the panel is the host's child, else 0
extern std::intptr_t PreviewOldProc;  // the panel's own window procedure; 0: none kept
extern Rect PreviewRect;              // the host's client rectangle, pixels
void HookPreviewPicture(FrmOnizleme& form, SystemPort& system, Hwnd hwnd);
void UnhookPreviewPicture(Hwnd hwnd);
// The procedure that stands on the panel while the preview runs.
std::intptr_t PreviewWindowProc(Hwnd hwnd, std::uint32_t msg, std::uintptr_t wparam, std::intptr_t lparam);
}  // namespace EkranKoruYordam

}  // namespace kestrova
