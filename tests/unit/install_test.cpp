/*
 * Runs ekran_koruyucu_yap on the fake file store and checks which bytes end up in the system
 * directory, and that nothing is copied when that directory cannot be had.
 */
#include "viewer_fixture.h"

namespace kestrova::testing {
namespace {

class Install : public ViewerTest {
 protected:
  void SetUp() override {
    files.folders = {"C:\\Programs", "C:\\Windows\\system32"};
    // The third byte marks the version: the second install changes it to 2 to prove that the old
    // copy was overwritten.
    files.files["C:\\Programs\\Kestrova.exe"] = {'M', 'Z', 1};
  }
};

TEST_F(Install, CopiesTheExeBesideTheProgramAsAScreenSaver) {
  form.ekran_koruyucu_yap();
  EXPECT_EQ(log.Named("GetSystemDirectoryA").at(0).args[0], 145);
  EXPECT_EQ(log.Named("FileCopy").at(0).text, "C:\\Programs\\Kestrova.exe>C:\\Windows\\system32\\Kestrova.scr");
  EXPECT_EQ(files.files["C:\\Windows\\system32\\Kestrova.scr"], (std::vector<unsigned char>{'M', 'Z', 1}));
  // Installing again replaces the copy.
  files.files["C:\\Programs\\Kestrova.exe"] = {'M', 'Z', 2};
  form.ekran_koruyucu_yap();
  EXPECT_EQ(files.files["C:\\Windows\\system32\\Kestrova.scr"], (std::vector<unsigned char>{'M', 'Z', 2}));
}

TEST_F(Install, NoExeBesideTheProgramRaisesToTheCaller) {
  files.files.clear();
  EXPECT_THROW(form.ekran_koruyucu_yap(), PlatformFailure);
}

TEST_F(Install, NoSystemDirectoryCopiesNothing) {
  // An empty name makes the fake return 0. One of 150 characters does not fit the 145-byte buffer,
  // so the fake returns 151, a size and not a length.
  for (const std::string& directory : {std::string(), std::string(150, 'D')}) {
    system.system_directory = directory;
    log.Clear();
    EXPECT_NO_THROW(form.ekran_koruyucu_yap());
    EXPECT_EQ(log.Count("FileCopy"), 0u) << directory.size();
  }
}

}  // namespace
}  // namespace kestrova::testing
