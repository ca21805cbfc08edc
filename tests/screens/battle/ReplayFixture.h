// A logged-in client with the whole sample pack, for watching hand-made battles.
#pragma once

#include "engine/base/Missing.h"
#include "features/battle/BattleController.h"
#include "screens/ScreenFixture.h"
#include "screens/battle/effects/Buff.h"
#include "screens/battle/replay/Battle.h"
#include "support/ScriptWriter.h"
#include "ui/text/Font.h"

namespace game {

// Seats fighters on both sides of a hand-made battle, then steps frames until a condition holds.
// Fill the script through seat(), seatEveryone() or write first, and call open() before role(),
// hp() or playThrough(), since these go through the battle pointer that open() sets.
class ReplayFixture : public ScreenFixture {
protected:
    static constexpr int kHp = 1000;

    ReplayFixture() {
        state.getCharacterPlayer()->attrib.occupation = 0;
        state.flushCharacterAttrib(kPlayerSlot);
        controller.campaign.chapterId = 4;
        scene();
    }

    /// A pet on the own side, a monster on the other.
    void seat(uint16_t place, uint16_t actorId, uint16_t anger = 25) {
        // The seat number alone settles the side, and with it both the list that grows and the
        // kind of role.
        const bool enemy = isEnemySeat(place);
        (enemy ? script.enemy : script.own)
            .fighters.push_back({.kind = enemy ? protocol::RoleKind::Monster : protocol::RoleKind::Pet,
                                 .seat = place,
                                 .occupation = uint16_t(DataTools::getInstance().getActorDataById(actorId).occupation),
                                 .hp = kHp,
                                 .anger = anger,
                                 .actorId = actorId});
    }

    /// The hero is at seat 1.
    void seatEveryone() {
        script.own.fighters.push_back({.seat = 1, .hp = kHp, .anger = kFullAnger});
        // The index is the seat, 0 to 17. Entry 1 is a filler that the loop skips, because the
        // hero already sits there.
        const uint16_t actors[] = {3, 0, 4, 9, 10, 12, 6, 8, 7, 2004, 2008, 2005, 2009, 2001, 2010, 2007, 2011, 2006};
        for (uint16_t place = 0; place < std::size(actors); ++place)
            if (place != 1)
                seat(place, actors[place], place == 6 ? kFullAnger : 25);
    }

    void open(Ptr<Battle> opened = nullptr) {
        battle = opened ? opened : Battle::create(false, "battlemap_4_1.jpg");
        ASSERT_TRUE(Battle::push(battle));
    }

    /// Gives the frames that it took.
    int runUntil(const std::function<bool()>& condition) {
        // The condition is tested before each step, so one that already holds gives 0. After 7200
        // frames the wait fails and returns 7200.
        int frames = 0;
        for (; frames < 60 * 120 && !condition(); ++frames)
            step();
        EXPECT_TRUE(condition());
        return frames;
    }
    int playThrough() {
        return runUntil([this] { return battle->playback().isOver(); });
    }
    void tapSkip() { tap({400, 20}); }

    const Role& role(int place) const { return battle->field().role(place); }
    int hp(int place) const { return role(place).state().hp; }

    SheetHandle mainSheet{"texture/package/main.plist"}, groundsSheet{"base/texture/base_splice_bg.plist"};
    // Keep this order of members: script is taken from controller, and write is built on script.
    BattleController& controller = battleController();
    BattleScript& script = controller.script;
    support::ScriptWriter write{script};
    Ptr<Battle> battle;
};

} // namespace game
