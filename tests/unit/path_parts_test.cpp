/*
 * Checks that parts_below_root turns a path into its successive prefixes, from the outermost
 * folder below the root down to the full path.
 */
#include <gtest/gtest.h>

#include "platform/path_parts.h"

namespace kestrova {
namespace {

TEST(PathParts, EachPartBelowTheRoot) {
  using Parts = std::vector<std::wstring>;
  const struct {
    const wchar_t* path;
    Parts parts;
  } cases[] = {
      {L"C:\\tarnelo\\velmarin.com", {L"C:\\tarnelo", L"C:\\tarnelo\\velmarin.com"}},
      {L"C:\\tarnelo", {L"C:\\tarnelo"}},
      {L"C:\\tarnelo\\", {L"C:\\tarnelo"}},
      {L"C:\\", {}},
      {L"c:/tarnelo/velmarin.com", {L"c:/tarnelo", L"c:/tarnelo/velmarin.com"}},
      {L"\\\\server\\share\\tarnelo\\velmarin.com",
       {L"\\\\server\\share\\tarnelo", L"\\\\server\\share\\tarnelo\\velmarin.com"}},
      {L"\\\\server\\share\\", {}},
      {L"\\\\server\\share", {}},
      {L"tarnelo\\velmarin.com", {L"tarnelo", L"tarnelo\\velmarin.com"}},
  };
  for (const auto& c : cases) EXPECT_EQ(parts_below_root(c.path), c.parts) << ::testing::PrintToString(std::wstring(c.path));
}

}  // namespace
}  // namespace kestrova
