// A Form1 wired to the recording fakes.
#pragma once

#include <gtest/gtest.h>

#include "fakes.h"
#include "shell/ekran_koru_yordam.h"
#include "viewer/form1.h"
#include "viewer/modules.h"

namespace kestrova::testing {

// The fakes and a viewer on a screen of the given size; the picture save
// writes a real bitmap of the picture's size into the fake files.
struct ViewerRig {
  explicit ViewerRig(int width = 1024, int height = 768) {
    GLdeklarace::FirstActiveWindow = 0;
    backend.screen = {width, height, 15, 15};
    backend.save_picture = [this](const toolkit::EmbeddedPicture& picture, const std::string& path) {
      files.CreateNew(path, MakeBitmap(picture.width, picture.height));
    };
  }

  CallLog log;
  FakeBackend backend{log};
  FakeSystem system{log};
  FakeGl gl{log};
  FakeFiles files{log};
  toolkit::App app{backend, kApplicationTitle};
  Form1 form{ViewerPorts{app, gl, system, files}};
};

// Runs an action that is expected to end the program.
template <typename F>
bool Ends(F&& action) {
  try {
    action();
  } catch (const ProgramEnded&) {
    return true;
  }
  return false;
}

class ViewerTest : public ::testing::Test, public ViewerRig {
 public:
  // Shows Form1 as Main does; false when the run ended inside.
  bool ShowForm() { return !Ends([this] { form.Show(); }); }
  const FakeBackend::Window& WindowOf(const toolkit::Control& control) { return backend.Get(control.hWnd()); }
};

}  // namespace kestrova::testing
