// The reply fixture with battle screens that only note what is asked of them.
#pragma once

#include "features/Screens.h"
#include "features/battle/BattleController.h"
#include "replies/ReplyFixture.h"

namespace game {

// Stands in for four views at once, so that calls made through different interfaces land in one
// list and keep their order. Tests compare that list literally, so a changed text here breaks
// their expectations.
struct NotingScreen final : Object, ChapterMapView, StageMapView, ArenaView, StarChallengeView {
    std::vector<std::string> calls;

    void replaceWithStageMap(int chapter, int map, int current) override {
        calls.push_back(game::format("stage map %d %d %d", chapter, map, current));
    }
    void startReplay(bool heroStage) override { calls.emplace_back(heroStage ? "hero replay" : "stage replay"); }
    void startReplay() override { calls.emplace_back("replay"); }
    // Notes the key's name instead of the translated words, so expectations don't depend on the
    // text files.
    void showWarning(TextKey key) override { calls.emplace_back(key.name()); }
    void close() override { calls.emplace_back("close"); }
    void unlockButton() override { calls.emplace_back("unlock"); }
    void unlockAll() override { calls.emplace_back("unlock all"); }
    void refresh() override { calls.emplace_back("refresh"); }
    void clearTime() override { calls.emplace_back("clear time"); }
    void initRank() override { calls.emplace_back("rank"); }
    // Functions with an empty body leave no trace in `calls`. `unLockButton` is one of them and
    // differs from the noted `unlockButton` by a capital letter alone.
    void showResult() override {}
    void showStory() override {}
    void showButton(bool) override {}
    void unLockButton() override {}
};

// Acts as the game's `Screens` itself: a request to open a battle screen ends in the private
// overrides below, which note it.
class BattleFixture : public ReplyFixture, private Screens {
protected:
    BattleFixture() { Screens::install(this); }
    // Runs before the base destructor, whose reset could otherwise ask a partly destroyed fixture
    // for a screen.
    ~BattleFixture() override { Screens::install(nullptr); }

    std::vector<std::string> takeCalls() { return std::exchange(screen->calls, {}); }

    /// Sends a script of four orders, two attacks and a skill; the skill twice.
    template <class Orders, class Attacks, class Skill>
    static void receiveScript(ServerConnection& server, protocol::BattleMode mode = {}) {
        receive(server, Orders{{.page = 1, .orders = std::vector<protocol::SOnceOrderBattleInfo>(4)}});
        receive(server, Attacks{{mode, {{.key = 1}, {.key = 2}}}});
        Skill skill{{mode, {}}};
        skill.skill.key = 4;
        receive(server, skill);
        // The repeat checks that a finished script starts its battle once.
        receive(server, skill);
    }
    static constexpr protocol::BattleHeader kWon{protocol::BattleOutcome::Won, 2, 1};

    BattleController& battle = battleController();
    Ptr<NotingScreen> screen = make<NotingScreen>();

private:
    bool openArena() override {
        // Attached on opening, so replies after this one find the screen open.
        battle.arena.screen.attach(*screen);
        screen->calls.emplace_back("open arena");
        return true;
    }
    bool openStarChallenge(StarChallengePanel panel) override {
        battle.starChallenge.screen.attach(*screen);
        screen->calls.push_back(game::format("open panel %d", static_cast<int>(panel)));
        return true;
    }
    bool openCrossServerContest() override {
        screen->calls.emplace_back("open contest");
        return true;
    }
};

/// A message with one field set, where the others do not matter.
template <class Message, class Field>
Message with(Field Message::*field, std::type_identity_t<Field> value, Message message = {}) {
    // The value's type follows from the field alone, so a plain literal converts to it. Taking the
    // message by value lets calls nest to set several fields.
    message.*field = std::move(value);
    return message;
}

} // namespace game
