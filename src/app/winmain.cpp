// The program's entry: the Win32 ports, the start-up procedure, then the
// message loop for as long as a form is loaded.
#include <windows.h>

#include <memory>

#include "platform/gl/real_gl.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_system.h"
#include "shell/ekran_koru_yordam.h"
#include "shell/frm_ayarlar.h"
#include "toolkit/win32/win32_backend.h"
#include "viewer/form1.h"

namespace {

using namespace kestrova;

class ProgramForms : public ShellForms {
 public:
  explicit ProgramForms(const ViewerPorts& ports) : ports_(ports) {}

  void ShowForm1() override {
    form1_ = std::make_unique<Form1>(ports_);
    form1_->Show();
  }
  void ShowFrmAyarlar() override {
    settings_ = std::make_unique<FrmAyarlar>(ports_.app);
    settings_->Show();
  }
  // The preview panel is not there yet: nothing is loaded, so the program ends.
  void LoadFrmOnizleme() override {}

 private:
  ViewerPorts ports_;
  std::unique_ptr<Form1> form1_;
  std::unique_ptr<FrmAyarlar> settings_;
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  toolkit::Win32Backend backend;
  Win32System system;
  RealGl gl;
  Win32Files files;
  toolkit::App app(backend, kApplicationTitle);
  ProgramForms forms(ViewerPorts{app, gl, system, files});
  EkranKoruYordam::Main(app, system, forms);
  if (app.AnyFormLoaded()) backend.RunMessageLoop();
  return 0;
}
