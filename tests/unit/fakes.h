// Recording fakes of the ports: every call goes into one shared log, in
// order, with its arguments, and failures can be injected. One header a fake.
#pragma once

#include "call_log.h"
#include "fake_backend.h"
#include "fake_files.h"
#include "fake_gl.h"
#include "fake_system.h"
