/*
 * Checks the registry reader, the on or off decision built on it, and the password verification,
 * all against the fake system. Put fills the fake registry, Read goes through the real reader, and
 * the log proves which system calls were made and in what order. The decision takes the text the
 * reader returns and asks whether its leading number, sign included, differs from 0. Verification
 * needs a second fake that supplies the owner window.
 */
#include <gtest/gtest.h>

#include <optional>

#include "fakes.h"
#include "platform/windows_values.h"
#include "shell/password.h"

namespace kestrova {
namespace {

using testing::Call;
using testing::CallLog;
using testing::FakeSystem;
namespace ekr = EkranKoruYordam;

constexpr const char* kDesktop = "Control Panel\\Desktop";
constexpr const char* kName = "ScreenSaveUsePassword";

// Adds the closing zero, which counts in the stored size: 254 characters make 255 bytes and just
// fit the reader's buffer, 255 make 256 and do not.
std::vector<unsigned char> Text(const std::string& text) {
  std::vector<unsigned char> bytes(text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

// Lowest byte first, as Windows stores a DWORD: 1234 is 0x4D2 and becomes D2 04 00 00.
std::vector<unsigned char> Dword(std::uint32_t value) {
  return {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
          static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
}

class Password : public ::testing::Test {
 protected:
  void Put(RegistryKey root, const std::string& path, std::uint32_t type, std::vector<unsigned char> data) {
    // Creates the key and the value as needed, or replaces the value of an earlier case.
    system.registry[{root, path}][kName] = {type, std::move(data)};
  }
  std::string Read(RegistryKey root = win::kHkeyCurrentUser, const std::string& path = kDesktop) {
    return ekr::ReadRegistryValue(system, root, path, kName);
  }

  CallLog log;
  FakeSystem system{log};
};

TEST_F(Password, ReadsEachKindOfValueAndTellsWhetherProtectionIsOn) {
  // The reader drops the last byte of text or binary data, normally the closing zero, so four
  // binary bytes give three characters. A DWORD is written with at least three digits and cut to
  // the first three: 1 gives "001" and 1234 gives "123".
  const struct {
    const char* what;
    std::optional<std::pair<std::uint32_t, std::vector<unsigned char>>> value;
    std::string text;
    bool on;
  } cases[] = {
      {"missing", std::nullopt, "", false},
      {"text 1", {{win::kRegSz, Text("1")}}, "1", true},
      {"text 0", {{win::kRegSz, Text("0")}}, "0", false},
      {"text after blanks", {{win::kRegSz, Text(" 2 on")}}, " 2 on", true},
      {"text that is no number", {{win::kRegSz, Text("yes")}}, "yes", false},
      // A sign is read: -1 is a number other than 0.
      {"text -1", {{win::kRegSz, Text("-1")}}, "-1", true},
      {"text -0", {{win::kRegSz, Text("-0")}}, "-0", false},
      {"text +2", {{win::kRegSz, Text("+2")}}, "+2", true},
      {"text - 1", {{win::kRegSz, Text("- 1")}}, "- 1", false},
      {"dword 1", {{win::kRegDword, Dword(1)}}, "001", true},
      {"dword 0", {{win::kRegDword, Dword(0)}}, "000", false},
      {"dword 1234", {{win::kRegDword, Dword(1234)}}, "123", true},
      // Held in single precision first: 99999999 becomes 100000000.
      {"dword 99999999", {{win::kRegDword, Dword(99999999)}}, "100", true},
      // Characters, not a number: as a DWORD the same bytes would give "001".
      {"four binary bytes", {{win::kRegBinary, {1, 0, 0, 0}}}, std::string("\x01\0\0", 3), false},
      {"254 characters", {{win::kRegSz, Text(std::string(254, '7'))}}, std::string(254, '7'), true},
      {"255 characters", {{win::kRegSz, Text(std::string(255, '7'))}}, "", false},
      {"no data", {{win::kRegSz, {}}}, "", false},
      {"no binary data", {{win::kRegBinary, {}}}, "", false},
  };
  for (const auto& c : cases) {
    // Empties the key but leaves it in place, so the "missing" case still opens it and fails at
    // the query, not at the open.
    system.registry[{win::kHkeyCurrentUser, kDesktop}].clear();
    if (c.value) Put(win::kHkeyCurrentUser, kDesktop, c.value->first, c.value->second);
    log.Clear();
    EXPECT_EQ(Read(), c.text) << c.what;
    // Opened for reading, asked with a 255-byte buffer of spaces, then closed
    // whether the query succeeded or not.
    EXPECT_EQ(log.Names("Reg"), (std::vector<std::string>{"RegOpenKeyExA", "RegQueryValueExA", "RegCloseKey"}))
        << c.what;
    const Call open = log.Named("RegOpenKeyExA").at(0);
    EXPECT_EQ(open.args, (std::vector<double>{double(win::kHkeyCurrentUser), 0, double(win::kKeyRead)})) << c.what;
    EXPECT_EQ(open.text, kDesktop);
    EXPECT_EQ(log.Named("RegQueryValueExA").at(0).args[1], 255) << c.what;
    EXPECT_EQ(log.Named("RegQueryValueExA").at(0).text, kName);
    EXPECT_EQ(system.query_buffer, std::vector<unsigned char>(255, ' ')) << c.what;
    // The handle that is closed must be the one that was queried.
    EXPECT_EQ(log.Named("RegCloseKey").at(0).args[0], log.Named("RegQueryValueExA").at(0).args[0]);

    // Reads the registry a second time by itself, which is why the log checks for the first read
    // come before it.
    EXPECT_EQ(ekr::PasswordProtectionOn(system), c.on) << c.what;
  }
}

TEST_F(Password, OnlyThePredefinedRootsReachTheRegistry) {
  // The accepted roots run from 0x80000000 to 0x80000006; the values just outside, 0x7FFFFFFF and
  // 0x80000007, test both ends.
  const struct {
    RegistryKey root;
    bool read;
  } cases[] = {
      {0x80000000, true},   // HKEY_CLASSES_ROOT
      {0x80000006, true},   // HKEY_DYN_DATA
      {0, false},
      {0x1234, false},      // a key opened elsewhere
      {0x7FFFFFFF, false},
      {0x80000007, false},
      {0xFFFFFFFF, false},
  };
  for (const auto& c : cases) {
    // The value is stored under refused roots too, so an empty result can only come from the check
    // on the root and not from a missing key.
    Put(c.root, "Software", win::kRegSz, Text("x"));
    log.Clear();
    EXPECT_EQ(Read(c.root, "Software"), c.read ? "x" : "") << std::hex << c.root;
    EXPECT_EQ(log.calls.empty(), !c.read) << std::hex << c.root;
  }
}

TEST_F(Password, AKeyThatCannotBeOpenedIsNotClosed) {
  EXPECT_EQ(Read(win::kHkeyCurrentUser, "No\\Such\\Key"), "");
  // A failed open gives no handle, so neither a query nor a close may follow.
  EXPECT_EQ(log.Names("Reg"), (std::vector<std::string>{"RegOpenKeyExA"}));
  // Nothing was put under the desktop key either, and a key that cannot be opened counts as
  // protection off.
  EXPECT_FALSE(ekr::PasswordProtectionOn(system));
}

// Form1 as the shell hands it out: its window, loading it first when needed.
class Form1Owner : public ShellForms {
 public:
  explicit Form1Owner(CallLog& log) : log_(log) {}
  void ShowForm1() override {}
  void ShowFrmAyarlar() override {}
  void LoadFrmOnizleme() override {}
  Hwnd Form1Window() override {
    // Written to the same log as the system calls, so a test can see that the window was asked for
    // before the service was called.
    log_.Add("Form1Window");
    return 0x4321;
  }

 private:
  CallLog& log_;
};

TEST_F(Password, VerificationGivesTheServicesAnswerInSixteenBits) {
  Form1Owner forms(log);
  system.verify_service = true;
  // The low 16 bits are kept and read as signed: 0x12345 gives 0x2345, and 0x1FFFF leaves 0xFFFF,
  // which is -1.
  const struct {
    std::int32_t answer;
    std::int16_t result;
  } cases[] = {{1, 1}, {0, 0}, {0x12345, 0x2345}, {0x1FFFF, -1}, {-1, -1}};
  for (const auto& c : cases) {
    log.Clear();
    system.verify_result = c.answer;
    EXPECT_EQ(ekr::CheckScreenSaverPassword(system, forms), c.result) << c.answer;
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"Form1Window", "VerifyScreenSavePwd"}));
    // The handle from Form1Window must arrive as the owner of the password dialog.
    EXPECT_EQ(log.Named("VerifyScreenSavePwd").at(0).args[0], 0x4321);
  }
}

TEST_F(Password, WithoutTheServiceThePasswordCountsAsVerified) {
  Form1Owner forms(log);
  system.verify_service = false;
  // Set to 0 so that an answer of 1 can only come from the missing service and not from this
  // field.
  system.verify_result = 0;
  EXPECT_EQ(ekr::CheckScreenSaverPassword(system, forms), 1);
  // The window is still asked for first, because the service's absence shows only when it is
  // called.
  EXPECT_EQ(log.Names(), (std::vector<std::string>{"Form1Window", "VerifyScreenSavePwd"}));
}

}  // namespace
}  // namespace kestrova
