// One step of a procedure that goes on past its failing steps.
#pragma once

#include <exception>
#include <utility>

namespace kestrova {

// Runs the step; a step that fails is abandoned and the procedure's next step
// runs. A failure is any exception of the standard kind: a platform call that
// cannot act, or running out of memory.
template <typename Step>
void run_step(Step&& step) {
  try {
    std::forward<Step>(step)();
  } catch (const std::exception&) {
  }
}

// The same for a step with a result: fallback when the step fails.
template <typename Result, typename Step>
Result run_step(Result fallback, Step&& step) {
  try {
    return std::forward<Step>(step)();
  } catch (const std::exception&) {
    return fallback;
  }
}

}  // namespace kestrova
