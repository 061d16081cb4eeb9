/*
 * Keeps the state of forms, controls and timers and turns it into calls on the Backend, whose
 * events come back through EventSink. Geometry and visibility are stored in fields and forwarded
 * only once a window exists; until then they wait for Request and CreateWindowNow to read them.
 * Controls and timers enter their form's lists as plain pointers while they are constructed, and
 * loading walks the lists in that order. Form reports loading, unloading and activation to App,
 * which tracks the active form and ends the message loop when no loaded form is left.
 */
#include "toolkit/toolkit.h"

#include <algorithm>
#include <cstdlib>

#include "core/numbers.h"

namespace kestrova::toolkit {

namespace {
int pixels(double value) { return to_int32(value); }
// One counter serves the timers of all forms, so OnTimer can pick out a timer by its id alone.
unsigned next_timer_id = 1;
}  // namespace

// ---------------------------------------------------------------- App

App::App(Backend& backend, std::string title) : backend_(backend), title_(std::move(title)) {}

int App::MsgBox(const std::string& text, unsigned style, const std::string& title) {
  return backend_.ShowMessageBox(text, title.empty() ? title_ : title, style);
}

void App::End() {
  backend_.EndProgram();
  std::abort();  // EndProgram does not return
}

void App::FormLoaded(Form* form) { loaded_.push_back(form); }

void App::FormUnloaded(Form* form) {
  loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), form), loaded_.end());
  // Cleared without running Form_Deactivate. If it stayed set, the form, once loaded again, would
  // pass for the active one and Activated would return before Form_Activate.
  if (active_ == form) active_ = nullptr;
  if (loaded_.empty()) backend_.Quit();
}

void App::Activated(Form* form) {
  if (active_ == form) return;  // back from another program: still the active form
  active_ = form;
  // Why: the system activates a form inside the call that displays it, before
  // the size it is displayed at is known; Activate waits for Resize.
  if (form->showing_) {
    // The form already counts as active here; only its event is put off. Show runs it after
    // Form_Resize, unless Deactivated withdraws it first.
    form->activate_pending_ = true;
    return;
  }
  form->Form_Activate();
}

void App::Deactivated(Form* form) {
  if (active_ != form) return;
  active_ = nullptr;
  if (form->activate_pending_) {
    form->activate_pending_ = false;  // never activated, so not deactivated either
    return;
  }
  form->Form_Deactivate();
}

// ---------------------------------------------------------------- Control

Control::Control(Form* form, Control* container, WindowKind kind)
    : form_(form), container_(container), kind_(kind) {
  if (form_ != nullptr && container_ == nullptr) container_ = form_;
  // The form keeps the bare pointer and nothing removes it, so a control has to live as long as
  // its form, as a member of the form class does.
  if (form_ != nullptr) form_->controls_.push_back(this);
}

void Control::SetLeft(float value) {
  left_ = value;
  ApplyGeometry();
}
void Control::SetTop(float value) {
  top_ = value;
  ApplyGeometry();
}
void Control::SetWidth(float value) {
  width_ = value;
  ApplyGeometry();
}
void Control::SetHeight(float value) {
  height_ = value;
  ApplyGeometry();
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  if (hwnd_ != 0) form_->app().backend().ShowWindow(hwnd_, visible ? ShowCommand::kShow : ShowCommand::kHide);
}

// A form is its own container, but its Left, Top, Width and Height are twips
// of the screen whatever scale its client area uses.
bool Control::InTwips() const { return container_ == this || !container_->scale_pixels_; }
// Placement follows the container's scale, not the control's own. With 15 twips per pixel, a left
// of 480 in a twip-scaled box is 480 / 15 = 32 pixels; in a pixel-scaled box it stays 480.
double Control::PixelsPerUnitX() const { return InTwips() ? 1.0 / form_->TwipsX() : 1.0; }
double Control::PixelsPerUnitY() const { return InTwips() ? 1.0 / form_->TwipsY() : 1.0; }
// The opposite direction, and by this control's own scale: a twip-scaled box with a client area
// 152 pixels wide reports 152 * 15 = 2280.
double Control::InnerUnitsPerPixelX() const { return scale_pixels_ ? 1.0 : form_->TwipsX(); }
double Control::InnerUnitsPerPixelY() const { return scale_pixels_ ? 1.0 : form_->TwipsY(); }
int Control::PixelLeft() const { return pixels(left_ * PixelsPerUnitX()); }
int Control::PixelTop() const { return pixels(top_ * PixelsPerUnitY()); }
int Control::PixelWidth() const { return pixels(width_ * PixelsPerUnitX()); }
int Control::PixelHeight() const { return pixels(height_ * PixelsPerUnitY()); }

float Control::ScaleWidth() const {
  return hwnd_ ? static_cast<float>(form_->app().backend().ClientSize(hwnd_).width * InnerUnitsPerPixelX()) : 0.0f;
}
float Control::ScaleHeight() const {
  return hwnd_ ? static_cast<float>(form_->app().backend().ClientSize(hwnd_).height * InnerUnitsPerPixelY()) : 0.0f;
}

void Control::ApplyGeometry() {
  if (hwnd_ == 0) return;
  form_->app().backend().MoveWindow(hwnd_, PixelLeft(), PixelTop(), PixelWidth(), PixelHeight());
}

WindowRequest Control::Request() const {
  WindowRequest r;
  r.kind = kind_;
  // The container's window must exist by now, otherwise the parent would be 0. This is why a
  // container is declared before the controls on it.
  r.parent = container_->hWnd();
  r.clip = ClipSiblingsAndChildren;
  r.back_color = BackColor;
  r.x = PixelLeft();
  r.y = PixelTop();
  r.width = PixelWidth();
  r.height = PixelHeight();
  return r;
}

void Control::CreateWindowNow() {
  WindowRequest r = Request();
  // Messages sent while MakeWindow runs still find hwnd_ at 0, which the guards in ApplyGeometry
  // and Form::OnResize rely on.
  hwnd_ = form_->app().backend().MakeWindow(r, this);
  if (visible_) form_->app().backend().ShowWindow(hwnd_, ShowCommand::kShow);
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(Form& form, Control* container) : Control(&form, container, WindowKind::kPictureBox) {}

Dc PictureBox::hDC() { return form_->app().backend().GetDc(hwnd_); }
void PictureBox::SavePicture(const std::string& path) { form_->app().backend().SavePicture(Picture, path); }

void PictureBox::SetFocus() {
  if (hwnd_ != 0) form_->app().backend().SetFocus(hwnd_);
}

void PictureBox::OnKeyDown(int key_code) {
  if (!KeyDown) return;
  std::int16_t code = static_cast<std::int16_t>(key_code);
  KeyDown(code);
}
void PictureBox::OnMouseMove(int, int) {
  if (MouseMove) MouseMove();
}
void PictureBox::OnPaint() {
  if (Paint) Paint();
}

WindowRequest PictureBox::Request() const {
  WindowRequest r = Control::Request();
  r.picture = Picture;
  r.hide_cursor = HideCursor;
  return r;
}

// ---------------------------------------------------------------- Label

Label::Label(Form& form, Control* container) : Control(&form, container, WindowKind::kLabel) {}

WindowRequest Label::Request() const {
  WindowRequest r = Control::Request();
  r.caption = Caption;
  r.font = Font;
  r.fore_color = ForeColor;
  r.transparent = BackStyleTransparent;
  return r;
}

void Label::CreateWindowNow() {
  if (AutoSize) {
    // Measured once, before the base class reads the size for its request; a caption changed later
    // does not resize the label. The pixels become container units: in a twip-scaled container at
    // 15 twips per pixel, 89 pixels give a width of 1335, which PixelWidth turns back into 89.
    const Size s = form_->app().backend().MeasureText(Font, Caption);
    width_ = static_cast<float>(s.width / PixelsPerUnitX());
    height_ = static_cast<float>(s.height / PixelsPerUnitY());
  }
  Control::CreateWindowNow();
}

// ---------------------------------------------------------------- Timer

Timer::Timer(Form& form) : form_(form), id_(next_timer_id++) {
  form_.timers_.push_back(this);
}


void Timer::SetInterval(unsigned milliseconds) {
  interval_ = milliseconds;
  if (running_) Start();
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before loading only the flag is kept, and LoadForm starts the timer. Inside Form_Load the form
  // already counts as loaded, so a change takes effect at once.
  if (!form_.Loaded()) return;
  if (enabled) {
    Start();
  } else {
    Stop();
  }
}

void Timer::Start() {
  if (!enabled_ || interval_ == 0) return;
  // Every timer message goes to the form, which hands it to the timer by id.
  form_.app().backend().SetTimer(form_.hWnd(), id_, interval_);
  running_ = true;
}

void Timer::Stop() {
  if (!running_) return;
  form_.app().backend().KillTimer(form_.hWnd(), id_);
  running_ = false;
}

// ---------------------------------------------------------------- Form

Form::Form(App& app, std::string caption) : Control(nullptr, nullptr, WindowKind::kForm), app_(app) {
  // The base constructor is given null because controls_ does not exist yet while it runs. The
  // form therefore never enters its own control list, and LoadForm does not create its window
  // twice.
  form_ = this;
  container_ = this;
  Caption = std::move(caption);
}

double Form::TwipsX() const { return app_.Screen().twips_per_pixel_x; }
double Form::TwipsY() const { return app_.Screen().twips_per_pixel_y; }

void Form::SetClientSizeTwips(float width, float height) {
  client_twips_w_ = width;
  client_twips_h_ = height;
}

WindowRequest Form::Request() const {
  WindowRequest r = Control::Request();
  r.parent = 0;  // a top-level window
  r.caption = Caption;
  r.border = BorderStyle;
  r.in_taskbar = ShowInTaskbar;
  r.icon = Icon;
  r.clip = true;
  return r;
}

void Form::CreateWindowNow() {
  Backend& backend = app_.backend();
  // A client size set at design time replaces the outer width and height, frame included. This has
  // to precede the centring, which uses the outer size.
  if (client_twips_w_ > 0 || client_twips_h_ > 0) {
    WindowRequest probe = Request();
    const Size outer = backend.FrameSizeFor(probe, pixels(client_twips_w_ / TwipsX()),
                                            pixels(client_twips_h_ / TwipsY()));
    width_ = static_cast<float>(outer.width * TwipsX());
    height_ = static_cast<float>(outer.height * TwipsY());
  }
  if (CentreOnScreen) {
    const ScreenMetrics screen = app_.Screen();
    left_ = static_cast<float>((screen.width * TwipsX() - width_) / 2);
    top_ = static_cast<float>((screen.height * TwipsY() - height_) / 2);
  }
  hwnd_ = backend.MakeWindow(Request(), this);
  // The starting size against which OnResize compares, so that only a real change raises
  // Form_Resize.
  client_ = backend.ClientSize(hwnd_);
}

void Form::Move(float left, float top, float width, float height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyGeometry();
}


void Form::LoadForm() {
  if (loaded_) return;
  CreateWindowNow();
  // Controls come in the order they were declared, so a container is made
  // before the controls that lie on it.
  for (Control* control : controls_) control->CreateWindowNow();
  // Set before Form_Load so that the handler may call Unload, which does nothing on a form that is
  // not loaded, and so that a nested Show does not load the form again.
  loaded_ = true;
  app_.FormLoaded(this);
  for (Timer* timer : timers_) timer->Start();
  Form_Load();
}

void Form::Show() {
  LoadForm();
  if (!loaded_) return;  // Load may have unloaded the form again
  resized_ = false;
  // While this is set, App::Activated only marks the activation as pending. A size change during
  // the call goes through OnResize and sets resized_, so Form_Resize is not run a second time
  // below.
  showing_ = true;
  app_.backend().ShowWindow(hwnd_, Maximized ? ShowCommand::kShowMaximized : ShowCommand::kShow);
  showing_ = false;
  if (!resized_) Form_Resize();  // a form is always sized once when it is displayed
  if (activate_pending_) {
    activate_pending_ = false;
    Form_Activate();
  }
}

void Form::Unload() {
  if (!loaded_) return;
  int cancel = 0;
  // Runs while the windows, handles and timers still exist, so the handler can use them. A nonzero
  // cancel leaves the form loaded and untouched.
  Form_Unload(cancel);
  if (cancel != 0) return;
  // Timers are stopped first, since KillTimer needs the form's window handle.
  for (Timer* timer : timers_) timer->Stop();
  app_.backend().DestroyWindow(hwnd_);
  // Child windows go with the form's window. Zeroed handles make later setters store their values
  // only, ready for another LoadForm.
  for (Control* control : controls_) control->hwnd_ = 0;
  hwnd_ = 0;
  loaded_ = false;
  // The toolkit lets go of an unloaded form at once, so Terminate follows.
  Form_Terminate();
  // Still uses the form after Form_Terminate, so that handler must not destroy the object.
  app_.FormUnloaded(this);
}

void Form::OnResize() {
  if (hwnd_ == 0) return;  // sizing messages while the window is being made
  const Size now = app_.backend().ClientSize(hwnd_);
  if (now.width == client_.width && now.height == client_.height) return;
  client_ = now;
  resized_ = true;
  Form_Resize();
}

void Form::OnActivate() { app_.Activated(this); }

void Form::OnDeactivate(bool another_of_ours) {
  if (another_of_ours) app_.Deactivated(this);
}

void Form::OnClose() { Unload(); }

void Form::OnTimer(unsigned id) {
  for (Timer* timer : timers_) {
    // A tick already queued when the timer was stopped can still arrive; running_ filters it out.
    if (timer->Id() == id && timer->running_ && timer->Tick) {
      timer->Tick();
      // Leaves the loop at once, as Tick may have unloaded the form.
      return;
    }
  }
}

}  // namespace kestrova::toolkit
