// The one log that every fake writes into, in order, with the arguments
// of each call; and the fake end of the program.
#pragma once

#include <new>
#include <set>
#include <string>
#include <vector>

#include "platform/types.h"

namespace kestrova::testing {

// Thrown by the fake end of the program, so a test sees where the run ended.
struct ProgramEnded {};

struct Call {
  std::string name;
  std::vector<double> args;
  std::string text;  // string arguments, where a call has one
};

class CallLog {
 public:
  void Add(std::string name, std::vector<double> args = {}, std::string text = {}) {
    const bool fails = failing.count(name) != 0, exhausts = exhausting.count(name) != 0;
    calls.push_back({std::move(name), std::move(args), std::move(text)});
    if (fails) throw PlatformFailure(calls.back().name + " fails");
    if (exhausts) throw std::bad_alloc();
  }
  // Calls by these names fail, or run out of memory, once they are logged,
  // whichever fake makes them.
  std::set<std::string> failing;
  std::set<std::string> exhausting;
  // Names of the calls in order, optionally only those starting with a prefix.
  std::vector<std::string> Names(const std::string& prefix = "") const {
    std::vector<std::string> out;
    for (const Call& c : calls)
      if (c.name.rfind(prefix, 0) == 0) out.push_back(c.name);
    return out;
  }
  std::vector<Call> Named(const std::string& name) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.name == name) out.push_back(c);
    return out;
  }
  std::size_t Count(const std::string& name) const { return Named(name).size(); }
  // Index of the first call with that name, or -1.
  int IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].name == name) return static_cast<int>(i);
    return -1;
  }
  void Clear() { calls.clear(); }

  std::vector<Call> calls;
};

}  // namespace kestrova::testing
