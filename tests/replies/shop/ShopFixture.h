// A client whose game clock a test can set, for the replies that depend on the server's date.
#pragma once

#include "net/time/GameClock.h"
#include "replies/QueuedToasts.h"
#include "replies/ReplyFixture.h"

namespace game {

class ShopFixture : public ReplyFixture {
protected:
    static constexpr uint32_t kToday = 20240131;

    ShopFixture() { setTime(120000); }

    static void setTime(uint32_t hhmmss) {
        CGameClock::sharedGameClock().Clear();
        CGameClock::sharedGameClock().SetServerTime({kToday, hhmmss});
    }
};

} // namespace game
