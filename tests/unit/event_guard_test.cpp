/*
 * Pins down what guard_event promises: the handler's result comes back unchanged, and whatever the
 * handler throws turns into the fallback value. The cases cover the platform's own exception, a
 * standard one and types outside std::exception, and a compile-time check holds the guard to
 * noexcept.
 */
#include "core/event_guard.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

#include "platform/types.h"

namespace kestrova {
namespace {

struct NotAnException {
  int code;
};

TEST(EventGuard, AnythingThrownGivesTheFallbackAndAResultPassesThrough) {
  const struct {
    const char* name;
    std::function<long()> handler;
    long expected;
  } cases[] = {
      {"returns", [] { return 42L; }, 42},
      {"returns zero", [] { return 0L; }, 0},
      {"PlatformFailure", []() -> long { throw PlatformFailure("no device context"); }, -1},
      {"std::bad_alloc", []() -> long { throw std::bad_alloc(); }, -1},
      {"a non-std type", []() -> long { throw NotAnException{7}; }, -1},
      {"an int", []() -> long { throw 3; }, -1},
  };
  // The fallback -1 differs from both normal results, so a handler's own 0 cannot pass for a
  // failure.
  for (const auto& c : cases) EXPECT_EQ(guard_event(-1L, c.handler), c.expected) << c.name;
}

TEST(EventGuard, RunsTheHandlerOnceAndKeepsWhatItDidBeforeThrowing) {
  int runs = 0;
  std::string done;
  EXPECT_EQ(guard_event(0, [&]() -> int {
              ++runs;
              done = "first half";
              throw std::bad_alloc();
            }),
            0);
  // A guard that retried after the throw would give 2 here.
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(done, "first half");
}

// A guard that could throw would let the exception into the system's frames.
static_assert(noexcept(guard_event(0, []() -> int { throw 1; })));

}  // namespace
}  // namespace kestrova
