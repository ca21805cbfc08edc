/*
 * Builds the panel that closes a duel's replay. create() asks the result's header whether the duel
 * was won and makes a WinPanel, or for any other outcome a LosePanel. The WinPanel is laid out
 * from the top down, since the gains' strip takes its place from the members' board above it. The
 * LosePanel gets its gains ready-made, and leaves for another screen by posting a notification
 * that openerOf() picks.
 */
#include "screens/activities/contest/CrossResults.h"

#include "app/Notify.h"
#include "features/city/FunctionHelper.h"
#include "protocol/records/BattleResults.h"
#include "screens/battle/results/StagePanels.h"

namespace game::CrossResults {
namespace {

constexpr float kMiddle = kDesignSize.width / 2;
constexpr Size kMemberBoard{580, 178};
constexpr float kGainPitch = 110;
constexpr float kWinHeight = 365, kLoseHeight = 345;

/// The contest's scrolls stand a little below the middle of the screen.
constexpr float paperTop(float height) {
    // Of the height that the paper leaves free, 60 percent goes above it: with 100 units to spare,
    // 60 lie above and 40 below.
    return kDesignSize.height - (kDesignSize.height - height) * 0.6f;
}

class WinPanel final : public ResultScroll {
public:
    WinPanel(const protocol::DuelResult& result, std::function<void()> close)
        : ResultScroll(kWinHeight, "ui_battle_win.png", paperTop(kWinHeight)) {
        // The strip hangs 178 + 10 = 188 units below the board's top, which addMembers() returns.
        const float boardTop = addMembers(result.experience, kGreen);
        addGains(result, boardTop - kMemberBoard.height - 10);
        addButtons({.close = std::move(close)}, paperBottom(), anchor::kBottomRight);
    }

private:
    void addGains(const protocol::DuelResult& result, float top) {
        const auto strip = place(ui::anchored(ui::sprite("ui_battle_trophybg.png"), anchor::kTop), {kMiddle, top});
        Vec2 next{125, strip->contentSize().height / 2};
        strip->place(ui::anchored(ui::sprite("ui_battle_booty.png"), anchor::kRight), next);
        const std::pair<const char*, uint32_t> gains[] = {{"main_money_icon.png", result.money},
                                                          {"main_exp_icon.png", result.experience},
                                                          {"main_prestige_icon.png", result.prestige}};
        bool any = false;
        for (const auto& [icon, amount] : gains) {
            // A zero gain takes no slot, so the others close up: with no money, experience stands
            // at x 125 and prestige at 235.
            if (amount == 0)
                continue;
            ui::placeInRow(*strip, next, 0, {ui::sprite(icon), ui::caption(std::to_string(amount), 18, ui::kGold)});
            next.x += kGainPitch;
            any = true;
        }
        // Here next has not moved, so the picture takes the first gain's place.
        if (!any)
            strip->place(ui::anchored(ui::sprite("ui_battle_notrophy.png"), anchor::kLeft), next);
    }
};

// An id without a case of its own opens the horoscope.
notify::Name openerOf(int screenId) {
    switch (static_cast<FunctionId>(screenId)) {
    case FunctionId::Character: return notify::kOpenCharacter;
    case FunctionId::Workshop: return notify::kOpenEquip;
    case FunctionId::Formation: return notify::kOpenEmbattle;
    default: return notify::kOpenHoroscope;
    }
}

} // namespace

Ptr<Node> create(const protocol::DuelResult& result, std::function<void()> close) {
    if (result.header.isWon())
        return make<WinPanel>(result, std::move(close));
    const LosePanel::Gain gains[] = {{"main_money_icon.png", result.money, -120},
                                     {"main_exp_icon.png", result.experience, 0},
                                     {"main_prestige_icon.png", result.prestige, 120}};
    // The lambda captures nothing, so it doesn't depend on anything local to create().
    const ResultPanels::Actions actions{.close = std::move(close),
                                        .leaveForScreen = [](int screenId) { post(openerOf(screenId)); }};
    return make<LosePanel>(
        actions, gains,
        LosePanel::Placing{.top = paperTop(kLoseHeight), .okOnTheEdge = true, .words = {.outlined = true}});
}

} // namespace game::CrossResults
