// A Form1 wired to the recording fakes.
#pragma once

#include <gtest/gtest.h>

#include "fakes.h"
#include "shell/ekran_koru_yordam.h"
#include "viewer/form1.h"
#include "viewer/modules.h"

namespace kestrova::testing {

class ViewerTest : public ::testing::Test {
 public:
  ViewerTest() {
    GLdeklarace::FirstActiveWindow = 0;
    backend.save_picture = [this](const toolkit::Picture& picture, const std::string& path) {
      files.CreateNew(path, MakeBitmap(picture.width, picture.height));
    };
  }

  // Shows Form1 as Main does; false when the run ended inside.
  bool ShowForm() {
    try {
      form.Show();
      return true;
    } catch (const ProgramEnded&) {
      return false;
    }
  }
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
  const FakeBackend::Window& WindowOf(const toolkit::Control& control) { return backend.Get(control.hWnd()); }

  CallLog log;
  FakeBackend backend{log};
  FakeSystem system{log};
  FakeGl gl{log};
  FakeFiles files{log};
  toolkit::App app{backend, kApplicationTitle};
  Form1 form{ViewerPorts{app, gl, system, files}};
};

}  // namespace kestrova::testing
