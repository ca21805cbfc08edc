/*
 * Builds one node with the formation screen's texts, drawn from the given formation, the player's
 * state and the embattle controller. Nothing is updated afterwards: new numbers need a new call of
 * createFormationFacts(). addLine() gives back a height, by which the longer blocks put one line
 * under another.
 */
#include "screens/battle/formation/FormationFacts.h"

#include "app/text/Words.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/Combinations.h"
#include "features/battle/EmbattleController.h"
#include "features/battle/Formation.h"
#include "ui/Builders.h"

namespace game {

namespace {

constexpr int kFontSize = 18;

// Must stay in rising order of level, since addPower() finds its entry by binary search.
constexpr std::pair<int, TextKey> kNextUnlocks[] = {
    {30, "embattlePrompt30"_key}, {45, "embattlePrompt45"_key}, {50, "embattlePrompt50"_key},
    {60, "embattlePrompt60"_key}, {70, "embattlePrompt70"_key}, {80, "embattlePrompt80"_key},
    {90, "embattlePrompt90"_key},
};

Ptr<TextViewFT> ink(std::string_view words) {
    return ui::label(words, kFontSize, ui::kInk);
}

/// Gives the line's height.
float addLine(Node& facts, Ptr<TextViewFT> line, Vec2 left) {
    return facts.place(ui::anchored(std::move(line), anchor::kLeft), left)->contentSize().height;
}

void addPower(Node& facts) {
    const std::string power = format("%s%d", text("embattleAttackValue"_key), playerState().getAddLineupAttackNum());
    const float height = addLine(facts, ui::caption(power, kFontSize, kGreen), {286, 394});
    // The first entry above the player's level: level 45 finds the one for 50, not its own. From
    // level 90 on there is none, and the line is left out.
    const auto next =
        std::ranges::upper_bound(kNextUnlocks, playerState().getMainPlayerLevel(), {}, &std::pair<int, TextKey>::first);
    if (next != std::end(kNextUnlocks))
        addLine(facts, ui::caption(text(next->second), kFontSize, {255, 127, 0}), {286, 394 - height});
}

void addCombination(Node& facts) {
    // The heading is placed first, as its height decides where the name goes: directly below it,
    // with a gap of 2.
    Vec2 left(625, 394 - facts.place(ink(text("embattleCombination"_key)), {695, 394})->contentSize().height - 2);
    const SPetCombinationData* combination = combinationOfLineup();
    const std::string name = combination ? combination->name : text("embattleNoCombination"_key);
    const float step = addLine(facts, ui::caption(name, kFontSize, ui::kCream), left) + 2;
    if (!combination)
        return;
    left.x += 5;
    // The position is lowered before the line is placed, so the first bonus already lies under the
    // name and not on it.
    for (const std::string& bonus : bonusLinesOf(*combination))
        addLine(facts, ui::caption(bonus, kFontSize, ui::kGold), left -= {0, step});
}

} // namespace

Ptr<Node> createFormationFacts(const Formation& formation) {
    auto facts = make<Node>();
    addLine(*facts, ink(format("%s %d/8", text("embattleList"_key), formation.list.size())), {40, 406});
    addLine(*facts, ink(labelled(text("battleArenaRrestige"_key), playerState().baseInfo.prestige)), {40, 30});
    addPower(*facts);
    addCombination(*facts);

    facts->place(ui::paragraph(text("embattleResetDesc"_key), kFontSize, ui::kInk, 150, 10), {625, 240})
        ->setAnchorPoint(anchor::kTopLeft);
    const int toOpen = EmbattleController::getInstance().getCanOpenCount();
    facts->place(ui::caption(format("%s %d", text("embattleSurplus"_key), toOpen), kFontSize, kGreen), {695, 118});
    facts->place(ui::caption(text("embattleTwenty"_key), kFontSize, ui::kGold), {695, 40});
    return facts;
}

} // namespace game
