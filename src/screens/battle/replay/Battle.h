// The screen that replays the battle which the controller holds, in any mode, and leads on to its result.
#pragma once

#include "engine/scene/Layer.h"
#include "protocol/records/BattleResults.h"
#include "screens/battle/replay/Battlefield.h"
#include "screens/battle/replay/Playback.h"

namespace game {

class Battle : public Layer {
public:
    /// Of its scene; in the intro, of the layer itself.
    static constexpr int kSceneTag = 10005;

    enum class Mode { Stage, WorldBoss, StarChallenge, Arena, CrossServer, Intro };

    struct Setup {
        Mode mode = Mode::Stage;
        /// A resource path, or empty for none.
        std::string background = {};
        /// The other player, in the arena and the cross-server contest.
        std::string opponentName = {};
        int opponentLevel = 0;
    };

    /// `background` is the name of a picture in the current chapter's folder.
    static Ptr<Battle> create(bool heroStage, std::string_view background);
    static Ptr<Battle> createBoss();
    static Ptr<Battle> createFulong();
    static Ptr<Battle> createArena(std::string name, int level);
    static Ptr<Battle> createCross(std::string name, int level);
    /// To be added to the new-character scene. The stories' ends drive it, and the last one removes it.
    static Ptr<Battle> createShowTime();

    /// Pushes it as a scene of its own. False while another scene change is under way.
    static bool push(Ptr<Battle> battle);

    explicit Battle(Setup setup);
    ~Battle() override;

    const Battlefield& field() const { return *m_field; }
    const Playback& playback() const { return m_playback; }
    /// Of a stage or the world boss, as it was when the battle arrived.
    const protocol::StageResult& result() const { return m_result; }

    // What the buttons of a result panel do, once the battle is over.
    /// Removes the panel and plays the battle again.
    void replay();
    /// Back to the stage map, or to the world boss's city.
    void close();
    /// Leaves the dungeon too, and has the city open the screen of that function id.
    void leaveForScreen(int screenId);

protected:
    void onExit() override;

private:
    Ptr<Battlefield> initRole();
    Ptr<Role> createRole(const protocol::SBatlleRole& record, bool enemySide) const;
    void initBackground();
    void initButton();
    void showName();
    void startLogic();
    void logic(float dt);
    void showResult();
    /// The panel of a stage or the world boss.
    Ptr<Node> createResultPanel();

    // The intro.
    void initShowTime();
    void storyEnd(int storyId);
    void showRole(std::initializer_list<int> seats);
    void storyHideAllRole();

    SheetHandle m_sheet{"gamemap/battle/battle_public.plist"};
    Setup m_setup;
    protocol::StageResult m_result;
    Ptr<Battlefield> m_field;
    Playback m_playback;
    Ptr<Node> m_resultPanel;
    bool m_storyPause = false;
};

} // namespace game
