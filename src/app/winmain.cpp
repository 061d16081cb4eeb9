// The program's entry: the Win32 ports, the start-up procedure, then the
// message loop for as long as a form is loaded.
#include <windows.h>

#include <memory>

#include "app/win32_program.h"
#include "shell/frm_ayarlar.h"
#include "shell/frm_onizleme.h"

namespace {

using namespace kestrova;

// Owns the forms that the start-up procedure asks for. Each stays in its member after the call
// that made it returns, so it lives on through the message loop.
class ProgramForms : public ShellForms {
 public:
  explicit ProgramForms(const ViewerPorts& ports) : ports_(ports) {}

  void ShowForm1() override {
    // A second call builds the new form before the assignment destroys the old one.
    form1_ = std::make_unique<Form1>(ports_);
    form1_->Show();
  }
  void ShowFrmAyarlar() override {
    settings_ = std::make_unique<FrmAyarlar>(ports_.app);
    settings_->Show();
  }
  void LoadFrmOnizleme() override {
    preview_ = std::make_unique<FrmOnizleme>(ports_.app, ports_.system);
    preview_->LoadForm();
  }
  Hwnd Form1Window() override {
    if (!form1_) form1_ = std::make_unique<Form1>(ports_);
    // Runs on a new and on an existing form alike, so that loading comes before the handle is
    // read.
    form1_->LoadForm();
    return form1_->hWnd();
  }

 private:
  ViewerPorts ports_;
  std::unique_ptr<Form1> form1_;
  std::unique_ptr<FrmAyarlar> settings_;
  std::unique_ptr<FrmOnizleme> preview_;
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  Win32Program program;
  // Declared after program, so the forms are destroyed before the ports they use.
  ProgramForms forms(program.ports());
  EkranKoruYordam::Main(program.app, program.system, forms);
  if (program.app.AnyFormLoaded()) program.backend.RunMessageLoop();
  return 0;
}
