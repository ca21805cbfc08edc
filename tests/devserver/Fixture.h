// A stand-in server on free ports and a stepped clock.
#pragma once

#include "engine/base/Clock.h"
#include "support/Bot.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace devserver {

using namespace protocol;
using namespace std::chrono_literals;
using namespace testing;
using support::Bot;

struct StandIn : Test {
    engine::SteppedClock clock;
    DevServer server{Options::forTests(support::assetsDir())};
};

} // namespace devserver
