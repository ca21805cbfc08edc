// The arena ladder: the player's rank and award, five opponents to challenge, the last battles, the results and the
// rank board. It keeps no arena data: the battle controller holds it, sends every request and calls back here.
#pragma once

#include "app/files/SheetHandle.h"
#include "engine/scene/Layer.h"
#include "features/battle/BattleViews.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "ui/dialogs/DialogLayer.h"

namespace engine {
class Menu;
class MenuItem;
} // namespace engine

namespace game {

class TextViewFT;

class Arena final : public Layer, public ArenaView {
public:
    static constexpr int kSceneTag = 10010;

    Arena();
    ~Arena() override;

    void refresh() override;
    /// Asks to fight opponent 0 to 4, and remembers who it is for the replay.
    void challenge(size_t index);

    // What the battle controller asks.
    void startReplay() override;
    void showResult() override;
    void clearTime() override;
    void unlockAll() override;
    void showWarning(TextKey key) override;
    void initRank() override;

    /// Every control of the screen and its panels; the opponents' cards are 0 to 4.
    enum class Control {
        Close = 7,
        Rank = 9,
        RankClose = 10,
        ResultOk = 12,
        ClearCooldown = 24,
        ClaimAward = 25,
        Character = 26,
        Equip = 27,
        Formation = 28,
        Horoscope = 29,
    };

private:
    /// What the count-downs rewrite in the main view; gone while a panel or the board is shown.
    struct Clocks {
        Weak<Node> countGroup, cooldownGroup;
        Weak<TextViewFT> cooldown, award;
        Weak<MenuItem> clearButton, claimButton;
    };

    Node& emptyContent();
    void initBackground();
    void initMainFrame();
    void addAwardStrip();
    void addPersonalStrip(float y);
    void addLogs();
    void initOpponent();
    void addCard(Menu& cards, size_t index, float cardWidth);
    void showWin();
    void showLose();
    void addResultOk(Menu& menu, Vec2 position, Vec2 anchor);

    void showCooling(bool cooling);
    void updateBattleTime();
    void updateAwardTime();
    void guide(const Payload* payload);

    void buttonCallBack(int tag);
    void challengeTapped(size_t index);
    void onControl(Control control);
    void confirmResult();
    void leave();
    void lockAll();
    DialogReply dialogReply(DialogLayer& dialog, DialogButton button);
    void ask(int dialogId, TextKey key, bool confirm, Size size);

    SheetHandle m_sheet{"gamemap/battle/arena/arena.plist"};
    /// The result panels' pictures, which outlive the replay's own hold on them.
    SheetHandle m_resultSheet{"gamemap/battle/battle_public.plist"};
    Ptr<Node> m_content;
    Ptr<Menu> m_closeMenu;
    Ptr<Node> m_guides;
    Weak<Menu> m_mainMenu, m_opponentMenu;
    Weak<MenuItem> m_resultOk;
    Clocks m_clocks;

    /// Whose confirmation dialog is open.
    std::optional<size_t> m_pendingChallenge;
    /// The one challenged, as the replay and the result toast need it.
    protocol::ArenaOpponent m_opponent;
    /// Their rank number was not below the player's, so a win moves the player nowhere.
    bool m_opponentAtOrBelow = false;
};

} // namespace game
