// Keys of a full-screen run.
#include "viewer/form1.h"

namespace kestrova {

namespace {
constexpr std::int16_t kKeyF10 = 121;
}

void Form1::key_isle(std::int16_t& KeyCode) {
  const std::int16_t key = KeyCode;
  TourTick = 0;
  switch (key) {
    case kKeyF10:
      EndRun();
    default:
      break;
  }
}

}  // namespace kestrova
