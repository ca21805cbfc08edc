// The two scrolls that tell how a stage battle ended.
#pragma once

#include "screens/battle/results/ResultPanels.h"
#include "ui/Builders.h"

#include <span>

namespace game {

/// How a lose panel writes its words: the campaign's and the activities' with the captions' outline, the star
/// challenge's line under the gains at its captions' size.
struct LoseWords {
    int descriptionSize = 20;
    bool outlined = false;
};

class ResultScroll : public Layer {
public:
    struct Gain {
        const char* icon;
        uint32_t amount;
        /// Of the icon's right edge, from the middle.
        float x;
    };

protected:
    /// Centred on the screen unless the top of the paper is given.
    ResultScroll(float height, std::string_view title, std::optional<float> top = std::nullopt);

    /// The top of the room inside the scroll.
    float contentTop() const { return m_contentTop; }
    float paperBottom() const { return m_paperBottom; }
    Menu& menu() const { return *m_menu; }
    /// The replay button, when there is a replay, stands 150 right of OK, by its anchor.
    void addButtons(const ResultPanels::Actions& actions, float bottom, Vec2 replayAnchor);
    /// The line-up on a board under the title, each with the experience gained. Gives the board's top. A pet's name
    /// shows its quality; one of no known quality, or without its record, takes `unknownPet` where that is given.
    float addMembers(uint32_t experience, std::optional<Color> unknownPet = std::nullopt);
    /// The strip of what was won, under the member board: the money, then each drop in a slot of that scale.
    void addTrophies(const protocol::StageResult& result, float top, float dropScale);
    /// What a lost battle brought and the words under it. Gives the top that the lose panel's rows count from.
    float addLoseLines(std::span<const Gain> gains, const LoseWords& words = {});
    /// The shortcuts to what makes the team stronger, as many as the player's level opens, in a row in `buttons`.
    void addSuggestions(Menu& buttons, const std::function<void(int screenId)>& follow, float y,
                        const LoseWords& words = {});

private:
    void addMember(int lineupId, Vec2 corner, uint32_t experience, std::optional<Color> unknownPet);

    Ptr<Menu> m_menu;
    float m_contentTop, m_paperBottom;
};

/// A scroll that an activity's screen fills itself, with the buttons in a menu that the screen locks.
class ActivityResultScroll final : public ResultScroll {
public:
    ActivityResultScroll(float height, std::string_view title) : ResultScroll(height, title) {}
    using ResultScroll::addLoseLines;
    using ResultScroll::addMembers;
    using ResultScroll::addSuggestions;
    using ResultScroll::addTrophies;
    using ResultScroll::contentTop;
    using ResultScroll::menu;
};

class WinPanel : public ResultScroll {
public:
    WinPanel(const protocol::StageResult& result, const ResultPanels::Actions& actions);
};

struct LosePlacing {
    /// Of the paper; centred on the screen without it.
    std::optional<float> top;
    /// OK stands on the paper's lower edge rather than under the suggestions.
    bool okOnTheEdge = false;
    LoseWords words;
};

class LosePanel : public ResultScroll {
public:
    using Placing = LosePlacing;
    /// The campaign's gains are none, of money and experience.
    explicit LosePanel(const ResultPanels::Actions& actions, std::span<const Gain> gains = kNoGains,
                       const Placing& placing = {});

    static constexpr Gain kNoGains[] = {{"main_money_icon.png", 0, -80}, {"main_exp_icon.png", 0, 80}};
};

} // namespace game
