#include "viewer/form1.h"

#include "platform/windows_values.h"
#include "viewer/modules.h"

namespace kestrova {

namespace {
void hidden_picture(toolkit::PictureBox& box, const toolkit::EmbeddedPicture& picture) {
  box.Picture = picture;
  box.SetVisible(false);
  box.ClipSiblingsAndChildren = true;
}
}  // namespace

Form1::Form1(const ViewerPorts& ports)
    : toolkit::Form(ports.app, kWindowTitle),
      Picture1(*this),
      Picture2(*this),
      Foto_Orta_Mesaj(*this, &Picture1),
      Foto_Dusuk_Mesaj(*this, &Picture1),
      Foto_Kucuk(*this, &Picture1),
      Foto_Buyuk(*this, &Picture1),
      Timer1(*this),
      Timer2(*this),
      ports_(ports) {
  BorderStyle = toolkit::Border::kNone;
  Maximized = true;
  ShowInTaskbar = false;
  CentreOnScreen = true;
  Icon = pictures::kIcon;

  // The drawing surface; GL needs it and the windows over it clipped.
  Picture1.ClipSiblingsAndChildren = true;
  Picture1.HideCursor = true;
  hidden_picture(Picture2, pictures::kHelp);
  hidden_picture(Foto_Orta_Mesaj, pictures::kBannerMedium);
  hidden_picture(Foto_Dusuk_Mesaj, pictures::kBannerLow);
  hidden_picture(Foto_Kucuk, pictures::kPanorama1024);
  hidden_picture(Foto_Buyuk, pictures::kPanorama2048);

  for (toolkit::PictureBox* box :
       {&Picture1, &Picture2, &Foto_Orta_Mesaj, &Foto_Dusuk_Mesaj, &Foto_Kucuk, &Foto_Buyuk}) {
    box->KeyDown = [this](std::int16_t& key_code) { key_isle(key_code); };
    box->MouseMove = [this] { Picture_MouseMove(); };
  }
  Picture1.Paint = [this] { Picture1_Paint(); };

  Timer1.SetInterval(1);
  Timer1.Tick = [this] { Timer1_Timer(); };
  Timer2.SetInterval(5000);
  Timer2.Tick = [this] { Timer2_Timer(); };
}

void Form1::Form_Load() {
  // Why: the form is shrunk to nothing while Load sets it up, so no half-made
  // window shows; it is moved over the whole screen at the end.
  SetHeight(0);
  SetWidth(0);
  EyeX = 0;
  EyeY = 0;
  EyeZ = 18;
  FieldOfView = 100;
  opengl_ayarlar1();
  GLinicializace::HookWheel(*this, Picture1.hWnd());
  app().SetTaskVisible(false);
  ports_.system.ShowCursor(false);
  const toolkit::ScreenMetrics screen = app().Screen();
  Move(0, 0, static_cast<float>(screen.width * screen.twips_per_pixel_x),
       static_cast<float>(screen.height * screen.twips_per_pixel_y));
}

void Form1::Form_Resize() {
  Picture1.SetWidth(ScaleWidth());
  Picture1.SetHeight(ScaleHeight());
  FullRedraw();
  // The halves are taken in double precision; an odd size gives half a pixel.
  const double w = ScaleWidth(), h = ScaleHeight();
  for (toolkit::PictureBox* banner : {&Foto_Dusuk_Mesaj, &Foto_Orta_Mesaj}) {
    const toolkit::EmbeddedPicture& size = banner->Picture;
    banner->SetLeft(static_cast<float>(w / 2 - size.width / 2));
    banner->SetTop(static_cast<float>(h / 2 - size.height / 2));
    banner->SetWidth(static_cast<float>(size.width));
    banner->SetHeight(static_cast<float>(size.height));
  }
}

void Form1::Form_Activate() {
  ports_.system.SetWindowPos(hWnd(), win::kHwndTopmost, 0, 0, 0, 0,
                             win::kSwpNoSize | win::kSwpNoMove | win::kSwpNoActivate | win::kSwpShowWindow);
  Picture1.SetFocus();
}

void Form1::Form_Deactivate() { EndRun(); }
void Form1::Form_Unload(int&) { EndRun(); }
void Form1::Form_Terminate() { EndRun(); }

void Form1::EndRun() {
  GLinicializace::UnhookWheel(Picture1.hWnd());
  ports_.system.ShowCursor(true);
  app().End();
}

}  // namespace kestrova
