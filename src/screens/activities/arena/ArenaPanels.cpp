// The arena's win and lose panels and its rank board, each built in the place of the main view.
#include "data/player/GamePlayNetController.h"
#include "features/battle/ArenaRules.h"
#include "features/battle/BattleController.h"
#include "features/city/FunctionHelper.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "screens/activities/arena/Arena.h"
#include "screens/battle/results/StagePanels.h"

namespace game {
namespace {

// The panels centre their parts on half of this width.
constexpr float W = kDesignSize.width;
constexpr Size kBoardPanel{620, 380};

// The row is a bare node whose origin is the middle of the icon's left edge, so the caller's
// position is where the icon starts. The number follows two units after the icon's own width, so
// icons of different widths need no offsets of their own.
Ptr<Node> amountInRow(std::string_view icon, uint32_t amount, Color color) {
    auto row = make<Node>();
    const auto picture = row->place(ui::anchored(ui::sprite(icon), anchor::kLeft), {});
    row->place(ui::anchored(ui::caption(std::to_string(amount), 18, color), anchor::kLeft),
               {picture->contentSize().width + 2, 0});
    return row;
}

} // namespace

// Both result panels get their OK button here and differ only in place and anchor. The press goes
// through `buttonCallBack` as `Control::ResultOk`, and the button is kept in `m_resultOk`.
void Arena::addResultOk(Menu& menu, Vec2 position, Vec2 anchor) {
    auto ok = ui::button("main_button_0_normal.png", [this] { buttonCallBack(int(Control::ResultOk)); });
    ui::addCaption(*ok, text("Cmn_OK"_key), 18, ui::kCream);
    m_resultOk = menu.place(ui::anchored(ok, anchor), position);
}

// Builds the win panel from the stored duel result, so that result must be in place before the
// call. `addMembers` is given the experience and returns the height from which the trophy strip is
// hung.
void Arena::showWin() {
    const protocol::DuelResult& result = battleController().arena.result;
    const auto panel = emptyContent().addChild(make<ActivityResultScroll>(365, "ui_battle_win.png"));
    m_mainMenu = &panel->menu();
    const float boardTop = panel->addMembers(result.experience);

    const auto strip =
        panel->place(ui::anchored(ui::sprite("ui_battle_trophybg.png"), anchor::kTop), {W / 2, boardTop - 178 - 10});
    const float middle = strip->contentSize().height / 2;
    strip->place(ui::anchored(ui::sprite("ui_battle_booty.png"), anchor::kRight), {125, middle});
    // `x` is where the next item of the strip starts. With money and prestige, money stands at 125
    // and prestige at 235. With prestige alone it takes 125 and moves `x` on to 235, where the
    // no-trophy picture follows. With neither, that picture stands at 125.
    float x = 125;
    if (result.money != 0) {
        strip->place(amountInRow("main_money_icon.png", result.money, ui::kGold), {x, middle});
        x = 235;
    }
    if (result.prestige != 0) {
        strip->place(amountInRow("main_prestige_icon.png", result.prestige, kGreen), {x, middle});
        x += 110;
    }
    // Only the money decides this: a win that brings prestige but no money still shows the
    // picture, after the prestige.
    if (result.money == 0)
        strip->place(ui::anchored(ui::sprite("ui_battle_notrophy.png"), anchor::kLeft), {x, middle});
    addResultOk(panel->menu(), {W / 2, panel->contentTop() - 310}, anchor::kBottom);
}

// Unlike the win panel, this one shows its three amounts even when they are zero, so their columns
// are fixed.
void Arena::showLose() {
    const protocol::DuelResult& result = battleController().arena.result;
    const auto panel = emptyContent().addChild(make<ActivityResultScroll>(345, "ui_battle_lose.png"));
    m_mainMenu = &panel->menu();
    const float top = panel->contentTop() - 5;
    // Each `x` is the seam of a pair: the icon ends there and its number begins there, so a longer
    // number grows to the right and leaves the icon where it is.
    for (const auto& [icon, amount, x] : {std::tuple{"main_money_icon.png", result.money, W / 2 - 120},
                                          {"main_exp_icon.png", result.experience, W / 2},
                                          {"main_prestige_icon.png", result.prestige, W / 2 + 120}}) {
        panel->place(ui::anchored(ui::sprite(icon), anchor::kRight), {x, top - 50});
        panel->place(ui::anchored(ui::caption(format("%d", amount), 18, ui::kGold), anchor::kLeft), {x, top - 50});
    }
    panel->place(ui::caption(text("battleLoseDesc"_key), 20, kBlack), {W / 2, top - 100});
    panel->addSuggestions(panel->menu(),
                          [this](int screenId) {
                              // Turns the suggested function into the arena's own control, so that
                              // a suggestion runs through the same handler as the arena's buttons.
                              // An id without a case of its own leads to the horoscope.
                              switch (FunctionId(screenId)) {
                              case FunctionId::Character: return buttonCallBack(int(Control::Character));
                              case FunctionId::Workshop: return buttonCallBack(int(Control::Equip));
                              case FunctionId::Formation: return buttonCallBack(int(Control::Formation));
                              default: return buttonCallBack(int(Control::Horoscope));
                              }
                          },
                          std::floor(top - 150), {.outlined = true});
    addResultOk(panel->menu(), {W / 2, top - 260}, anchor::kCentre);
}

// Fills the emptied content from the ranking already held by the battle controller. It requests
// nothing, so the ranking has to be there first.
void Arena::initRank() {
    Node& content = emptyContent();
    m_opponentMenu = nullptr;
    const Rect paper = Rect::centredOn(kDesignSize.centre(), kBoardPanel);
    content.addChild(ui::scroll(paper));
    const auto title = content.place(ui::sprite("ui_function_arena_toptitle.png"), {W / 2, paper.top()});
    // Heights grow upwards, so the box's `y` is the title's lower edge and the board hangs 15
    // below it.
    const float boardTop = title->boundingBox().y - 15;
    const auto board = content.place(
        ui::anchored(ui::sprite("gamemap/battle/ui_function_rank_background.png"), anchor::kTop), {W / 2, boardTop});
    const Size size = board->contentSize();

    // Column centres as shares of the board's width: on a board 600 wide, the fourth column lies
    // at 468. Headers and cells use the same indices, so a new column needs an entry here and in
    // `headers`.
    constexpr float kColumns[] = {0.15f, 0.38f, 0.6f, 0.78f, 0.92f};
    const TextKey headers[] = {"battleArenaName"_key, "battleArenaLevel"_key, "battleArenaGang"_key,
                               "battleArenaRank"_key, "battleArenaLastRank"_key};
    for (size_t i = 0; i < std::size(headers); ++i)
        board->place(ui::caption(text(headers[i]), 18, ui::kInk), {size.width * kColumns[i], size.height - 22});

    const int own = playerState().getMainPlayerDBID();
    const auto& ranking = battleController().arena.ranking;
    // The bound is inclusive, because the constant is the index of the last row shown. The ranking
    // is indexed directly and must hold at least one entry more than that number.
    for (size_t i = 0; i <= protocol::RankReply::kLastShownArenaEntry; ++i) {
        const protocol::SArenaRankInfo& entry = ranking[i];
        // The first row lies 54 below the board's top and the others follow 27 apart, so the third
        // is 108 below it.
        const float y = size.height - 54 - 27 * float(i);
        // The test for zero keeps a player without an id from being matched with an entry whose id
        // is also zero.
        if (entry.playerId == own && own != 0)
            board->place(ui::sprite("gamemap/battle/ui_function_rank_sp.png"), {size.width / 2, y});
        const auto cell = [&](std::string words, size_t column) {
            return board->place(ui::shrunkToWidth(ui::caption(words, 20, kBlack), size.width * 0.2f),
                                {size.width * kColumns[column], y});
        };
        cell(entry.name, 0);
        cell(format("%d%s", entry.level, text("Cmn_Level_OneWord"_key)), 1);
        cell(entry.gangName, 2);
        const auto rank = cell(format("%d", entry.rank), 3);
        // The number now ends on the column's line, where the arrow placed next begins, so the two
        // never overlap.
        rank->setAnchorPoint(anchor::kRight);
        using ArenaRules::RankMove;
        if (const RankMove move = ArenaRules::rankMove(entry.previousRank, entry.rank); move != RankMove::Same)
            board->place(ui::anchored(ui::sprite(move == RankMove::Up ? "ui_function_arena_up.png"
                                                                      : "ui_function_arena_down.png"),
                                      anchor::kLeft),
                         {size.width * kColumns[3], y});
        // A previous rank of zero stands for none and is shown as a dash.
        cell(entry.previousRank == 0 ? std::string("-") : format("%d", entry.previousRank), 4);
    }

    const auto menu = content.addChild(make<Menu>(), 1);
    m_mainMenu = menu;
    menu->place(ui::anchored(ui::button("main_close_0_normal.png", [this] { buttonCallBack(int(Control::RankClose)); }),
                             anchor::kTopRight),
                {paper.right() - 4, paper.top() - 4});
    if (!GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::Arena))
        m_guides->removeAllChildren();
}

} // namespace game
