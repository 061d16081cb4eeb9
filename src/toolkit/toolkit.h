// A small forms toolkit: forms, picture boxes, labels and timers with the
// events and the life cycle the program relies on. It knows nothing of
// Windows; a Backend makes the windows.
//
// Life cycle of a form: Show() loads it first (its windows are created,
// hidden, and its Load event runs), then displays it; Resize and then
// Activate follow. Activate and Deactivate follow the program's active form:
// a form is deactivated only when another form of the program becomes active.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/backend.h"

namespace kestrova::toolkit {

class Form;
class Timer;

// The running program: its title, path, command line and screen, message
// boxes, and the end.
class App {
 public:
  App(Backend& backend, std::string title);

  Backend& backend() { return backend_; }
  const std::string& Title() const { return title_; }
  std::string Path() { return backend_.AppPath(); }
  std::string EXEName() { return backend_.ExeName(); }
  std::string Command() { return backend_.CommandLine(); }
  ScreenMetrics Screen() { return backend_.Screen(); }
  // A box without a title of its own is titled with the application title.
  int MsgBox(const std::string& text, unsigned style = 0, const std::string& title = "");
  [[noreturn]] void End();
  void SetTaskVisible(bool visible) { backend_.SetTaskVisible(visible); }

  bool AnyFormLoaded() const { return !loaded_.empty(); }
  Form* ActiveForm() const { return active_; }

 private:
  friend class Form;
  void FormLoaded(Form* form);
  void FormUnloaded(Form* form);
  void Activated(Form* form);
  void Deactivated(Form* form);

  Backend& backend_;
  std::string title_;
  std::vector<Form*> loaded_;
  Form* active_ = nullptr;
};

// Anything with a window on a form: picture boxes, labels and the form itself.
// Left, Top, Width and Height are in the scale of the container (pixels or
// twips), a form's own in twips of the screen; a fractional pixel is rounded
// half to even.
class Control : public EventSink {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Hwnd hWnd() const { return hwnd_; }
  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  bool Visible() const { return visible_; }
  void SetLeft(float value);
  void SetTop(float value);
  void SetWidth(float value);
  void SetHeight(float value);
  void SetVisible(bool visible);

  // The client area in the control's own scale: pixels, or twips for a
  // twip-scaled form or box.
  float ScaleWidth() const;
  float ScaleHeight() const;

  // Pixel geometry as last handed to the window.
  int PixelLeft() const;
  int PixelTop() const;
  int PixelWidth() const;
  int PixelHeight() const;

 protected:
  Control(Form* form, Control* container, WindowKind kind);
  ~Control() override = default;

  friend class Form;
  virtual void CreateWindowNow();
  virtual WindowRequest Request() const;
  void ApplyGeometry();
  bool InTwips() const;
  double PixelsPerUnitX() const;
  double PixelsPerUnitY() const;
  // Units of this control's own scale in one pixel of its client area.
  double InnerUnitsPerPixelX() const;
  double InnerUnitsPerPixelY() const;
  // Scale of this control's own client area for the controls inside it.
  bool scale_pixels_ = true;

  Form* form_;
  Control* container_;
  WindowKind kind_;
  Hwnd hwnd_ = 0;
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;

 public:
  // Design-time properties, set before the form is loaded.
  std::uint32_t BackColor = kSystemWindowColor;
  bool ClipSiblingsAndChildren = false;
};

class PictureBox : public Control {
 public:
  PictureBox(Form& form, Control* container = nullptr);

  // Controls inside the box are placed in twips (set before the form loads).
  void UseTwipScale() { scale_pixels_ = false; }
  Dc hDC();  // read anew on every use
  void SavePicture(const std::string& path);
  void SetFocus();

  EmbeddedPicture Picture;
  bool HideCursor = false;  // a custom pointer with no pointer picture

  std::function<void(std::int16_t& key_code)> KeyDown;
  std::function<void()> MouseMove;
  std::function<void()> Paint;

  void OnKeyDown(int key_code) override;
  void OnMouseMove(int x, int y) override;
  void OnPaint() override;

 protected:
  WindowRequest Request() const override;
};

class Label : public Control {
 public:
  Label(Form& form, Control* container = nullptr);

  std::string Caption;
  TextFont Font;
  std::uint32_t ForeColor = kBlack;
  bool AutoSize = false;
  // Back style transparent: BackColor is not painted and the container shows
  // through; the container must not clip its children (ClipSiblingsAndChildren).
  bool BackStyleTransparent = false;

 protected:
  WindowRequest Request() const override;
  void CreateWindowNow() override;
};

class Timer {
 public:
  explicit Timer(Form& form);
  void SetInterval(unsigned milliseconds);
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  unsigned Interval() const { return interval_; }
  unsigned Id() const { return id_; }

  std::function<void()> Tick;  // the Timer event

 private:
  friend class Form;
  void Start();
  void Stop();

  Form& form_;
  unsigned id_;
  unsigned interval_ = 0;
  bool enabled_ = true;
  bool running_ = false;
};

class Form : public Control {
 public:
  Form(App& app, std::string caption);

  App& app() { return app_; }
  bool Loaded() const { return loaded_; }

  // Load without showing: create the windows hidden and run Load.
  void LoadForm();
  // Load when needed, then display in WindowState; Resize and Activate follow.
  void Show();
  void Unload();

  // The form's own geometry is in twips.
  void Move(float left, float top, float width, float height);

  // Design-time properties.
  std::string Caption;
  Border BorderStyle = Border::kFixedSingle;
  bool Maximized = false;
  bool ShowInTaskbar = true;
  bool CentreOnScreen = false;
  const char* Icon = nullptr;
  // Twip-scaled forms are sized by their client area at design time.
  void SetClientSizeTwips(float width, float height);

  void OnResize() override;
  void OnActivate() override;
  void OnDeactivate(bool another_of_ours) override;
  void OnClose() override;
  void OnTimer(unsigned id) override;

 protected:
  virtual void Form_Load() {}
  virtual void Form_Resize() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Unload(int& cancel) { (void)cancel; }
  virtual void Form_Terminate() {}

  void UseTwipScale() { scale_pixels_ = false; }
  WindowRequest Request() const override;
  void CreateWindowNow() override;

 private:
  friend class Control;
  friend class Timer;
  friend class App;
  double TwipsX() const;
  double TwipsY() const;

  App& app_;
  std::vector<Control*> controls_;
  std::vector<Timer*> timers_;
  bool loaded_ = false;
  bool resized_ = false;
  bool showing_ = false;           // inside the call that displays the form
  bool activate_pending_ = false;  // activated while showing_: Activate follows Resize
  Size client_;
  float client_twips_w_ = 0, client_twips_h_ = 0;
};

}  // namespace kestrova::toolkit
