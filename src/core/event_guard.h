// The one place where an event handler called from the system's own frames
// (a window procedure, a hooked procedure) meets whatever it throws.
#pragma once

#include <utility>

namespace kestrova {

// The handler's result, or fallback when it throws anything at all.
// Why: an exception must not unwind through system frames; the event that met
// it just ends and the program goes on.
template <typename Result, typename Handler>
Result guard_event(Result fallback, Handler&& handler) noexcept {
  try {
    return std::forward<Handler>(handler)();
  } catch (...) {
    return fallback;
  }
}

}  // namespace kestrova
