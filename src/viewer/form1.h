// The full-screen viewer window: its controls, pictures and view state, and
// the life cycle of a run.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/files_port.h"
#include "platform/gl_port.h"
#include "platform/system_port.h"
#include "resources.h"
#include "toolkit/toolkit.h"

namespace kestrova {

// What the viewer reaches outside itself.
struct ViewerPorts {
  toolkit::App& app;
  GlPort& gl;
  SystemPort& system;
  FilesPort& files;
};

class Form1 : public toolkit::Form {
 public:
  explicit Form1(const ViewerPorts& ports);

  // View state.
  std::int32_t FieldOfView = 0;
  float ViewScale = 0;
  float RotX = 0, RotY = 0, RotZ = 0;
  float EyeX = 0, EyeY = 0, EyeZ = 0;
  float CenterX = 0, CenterY = 0, CenterZ = 0;
  std::int16_t TourTick = 0;  // starts empty, which counts as 0
  float LastMouseX = 0, LastMouseY = 0;
  std::vector<std::int32_t> TextureIds;

  // Controls, in the order their windows are made.
  toolkit::PictureBox Picture1;
  toolkit::PictureBox Picture2;
  toolkit::PictureBox Foto_Orta_Mesaj;
  toolkit::PictureBox Foto_Dusuk_Mesaj;
  toolkit::PictureBox Foto_Kucuk;
  toolkit::PictureBox Foto_Buyuk;
  toolkit::Timer Timer1;
  toolkit::Timer Timer2;

  // OpenGL set-up.
  void opengl_ayarlar1();
  // Camera and redraw.
  void otoc();
  void Pohled();
  void kamera();
  void Picture1_Paint();
  void QuickRedraw();
  void Objekt();
  // Texture.
  void LoadGLTextures();
  // Input.
  void key_isle(std::int16_t& KeyCode);
  void opengl_hareket(std::int32_t& X, std::int32_t& Y);
  void scroll_move(std::int32_t wParam);
  // Copies the program into the system directory as a screen saver.
  void ekran_koruyucu_yap();
  // The common end of a run: the wheel hook and the cursor are put back.
  [[noreturn]] void EndRun();

  // Events of the controls.
  void Picture_MouseMove();
  void Timer1_Timer();
  void Timer2_Timer();

  const ViewerPorts& ports() const { return ports_; }

 protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_Unload(int& cancel) override;
  void Form_Terminate() override;

 private:
  // The model-view matrix from the turns and the scale; otoc and QuickRedraw
  // both start with it.
  void LoadViewTransform();
  void FullRedraw();
  void ShowHelpPanel();
  void LightingPreset(std::int16_t key);
  void Recentre(std::int32_t& X, std::int32_t& Y);

  ViewerPorts ports_;
};

}  // namespace kestrova
