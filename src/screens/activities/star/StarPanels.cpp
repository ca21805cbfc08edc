// The star challenge's buff and revive offers, its results, its five-star award and its rank board.
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/QualityColors.h"
#include "data/rules/StarChallengeRules.h"
#include "features/battle/BattleController.h"
#include "screens/activities/star/Fulong.h"
#include "screens/battle/results/StagePanels.h"
#include "ui/GlobalUIController.h"
#include "ui/ReplyWait.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/ImageResource.h"

namespace game {
namespace {

namespace rules = StarChallengeRules;

constexpr float kWidth = kDesignSize.width, kHeight = kDesignSize.height, kMiddle = kWidth / 2;
constexpr int kAwardButton = 20;
constexpr Color kAwardGold = ui::kGold, kPurple{127, 0, 255};
constexpr float kMemberBoardHeight = 178, kTrophyScale = 0.65f;
constexpr int kWinOk = 14;

StarChallengeState& challenge() {
    return battleController().starChallenge;
}

Ptr<TextViewFT> caption(std::string_view words, Color color = kWhite, int size = 18) {
    return ui::caption(words, size, color);
}

// The wording of one buff card; first and second go with the offer's firstPercent and
// secondPercent.
struct BuffLines {
    TextKey first, second;
    const char* picture;
};

/// Hp has only the one line.
std::optional<BuffLines> linesOf(protocol::BuffOfferKind kind) {
    using enum protocol::BuffOfferKind;
    // There is no default: a kind outside the enum drops through to nullopt, and addBuffOffer()
    // then makes no card.
    switch (kind) {
    // The second key only fills the field; addBuffOffer() does not read it for hp.
    case Hp: return BuffLines{"battleZonghp"_key, "battleZonghp"_key, "ui_function_fulongsi_buff_3.png"};
    case Attack: return BuffLines{"battleWugong"_key, "battleFagong"_key, "ui_function_fulongsi_buff_2.png"};
    case Defence: return BuffLines{"battleWufang"_key, "battleFafang"_key, "ui_function_fulongsi_buff_1.png"};
    case Divine: return BuffLines{"battleShengong"_key, "battleShenfang"_key, "ui_function_fulongsi_buff_4.png"};
    }
    return std::nullopt;
}

// Puts the result into the form that addTrophies() takes. Negative amounts become 0 first, as a
// plain cast would turn -5 into 4294967291.
protocol::StageResult asStageResult(const protocol::StarChallengeResult& result) {
    protocol::StageResult stage{.header = result.header,
                                .experience = static_cast<uint32_t>(std::max(result.experience, 0)),
                                .money = static_cast<uint32_t>(std::max(result.money, 0)),
                                .bagFull = static_cast<int32_t>(result.bagFull)};
    // Item id 0 stands for no trophy; any other id is entered as a single piece in the first slot.
    if (result.trophyItemId != 0) {
        stage.dropIds[0] = result.trophyItemId;
        stage.dropCounts[0] = 1;
    }
    return stage;
}

} // namespace

// The buff offer.

void Fulong::initProperty() {
    const protocol::SChooseBuffResult& offer = challenge().buffOffer;
    newPanel();
    m_content->place(ui::anchored(ui::sprite("ui_function_fulongsi_logo.png"), anchor::kTop), {kMiddle, kHeight - 5});
    const auto held = m_content->addChild(make<Node>());
    ui::placeInRow(*held, {160, 345}, 0,
                   {caption(text("battlePropertySheng"_key), kWhite, 20),
                    ui::sprite("ui_function_fulongsi_staricon.png"), caption(format("%d", offer.stars))});
    m_content->place(caption(text("battlePropertyDesc"_key), kYellow), {0.55f * kWidth, 345});
    addBonuses(offer.attributeBonus, 392);

    // This sprite is made only to be measured, since the first card's place depends on the width.
    const float width = std::trunc(ui::sprite("ui_function_fulongsi_buffbackground.png")->contentSize().width);
    for (size_t i = 0; i < offer.offers.size(); ++i) {
        // The cards stand 30 apart. With a width of 200 the first three centres lie at 245 left of
        // the middle, 15 left and 215 right.
        const float x = kMiddle - width - 45 + static_cast<float>(i) * (width + 30);
        // An offer of an unknown kind ends the row, so those after it are not shown either.
        if (!addBuffOffer(static_cast<int>(i), offer.offers[i], x))
            break;
    }
}

Ptr<MenuItem> Fulong::addBuffOffer(int index, const protocol::BuffOffer& buff, float x) {
    // Looked up before the button is made, so an unknown kind leaves nothing in the menu.
    const auto lines = linesOf(buff.kind);
    if (!lines)
        return nullptr;
    const auto button =
        m_panelMenu->place(ui::button("ui_function_fulongsi_buffbackground.png", [this, index] { chooseBuff(index); }),
                           {x, 0.37f * kHeight}, {}, 21 + index);
    const Size size = button->contentSize();
    const float middle = size.width / 2;
    button->place(ui::sprite(lines->picture), {middle, 0.8f * size.height});
    const auto addLine = [&](const std::string& words, float y) {
        // Dark and unoutlined: a pale outlined line would hardly stand out from the card's cream paper.
        button->place(ui::shrunkToWidth(ui::label(words, 18, ui::kInk), size.width - 12), {middle, y});
    };
    // Hp has one value and spreads it over both lines, the name above and the percentage below.
    // The other kinds put a name and its percentage on each line.
    if (buff.kind == protocol::BuffOfferKind::Hp) {
        addLine(text(lines->first), size.height / 2 + 24);
        addLine(format("+%d%%", buff.firstPercent), size.height / 2);
    } else {
        addLine(format("%s+%d%%", text(lines->first), buff.firstPercent), size.height / 2 + 24);
        addLine(format("%s+%d%%", text(lines->second), buff.secondPercent), size.height / 2);
    }
    const auto cost = button->addChild(make<Node>());
    // The price goes by the card's place in the row, not by the kind of buff; chooseBuff() reads
    // the same table with the same index.
    const int price = rules::kBuffCosts[static_cast<size_t>(index)];
    const auto use = caption(text("battlePropertyUse"_key), kBlack, 20);
    const auto star = ui::sprite("ui_function_fulongsi_staricon.png");
    const auto amount = caption(format("%d", price), kBlack);
    ui::placeInRowAround(*cost, {middle, size.height / 2 - 25}, 0, {use, star, amount});
    button->place(ui::sprite("ui_function_fulongsi_buffselect.png"), {middle, 0.225f * size.height});
    return button;
}

void Fulong::chooseBuff(int offer) {
    press(true);
    // Stars equal to the price are enough. With too few no request goes out, so the buttons must
    // be given back here rather than by a reply.
    if (challenge().buffOffer.stars >= static_cast<uint32_t>(rules::kBuffCosts[static_cast<size_t>(offer)])) {
        challenge().fulongSendChooseBuff(offer);
        holdForReply();
    } else {
        globalUi().showSimpleTextToastByConfigTxt("commonMessageFulongStartIsNotEnough"_key, kRed);
        unlockButton();
    }
    afterPress();
}

// The revive offer, after a floor was lost and the challenge entered again.

void Fulong::initRevive() {
    // Needed before addResetButton(), which shows the free entries or the price from this count.
    updateDailyEntries();
    newPanel();
    m_content->place(DialogUtil::CreateDefaultBG({460, 225}), kDesignSize.centre());
    m_content->place(caption(text("battleResetDesc"_key)), {kMiddle, 270});
    addResetButton({kMiddle - 110, 180});
    addReviveButton({kMiddle + 110, 180});
}

// The results, on the campaign's scrolls, with every button in the panel menu, which the presses lock.

void Fulong::initWin() {
    // A win without a trophy would otherwise leave an older note for goOn() to show.
    m_pendingToast.reset();
    Menu& menu = newPanel();
    const protocol::StarChallengeResult& result = challenge().result;
    const auto panel = m_content->addChild(make<ActivityResultScroll>(365, "ui_battle_win.png"));
    const float boardTop = panel->addMembers(static_cast<uint32_t>(std::max(result.experience, 0)));
    // The trophies start 178 + 10 = 188 units below the top of the members' board.
    panel->addTrophies(asStageResult(result), boardTop - kMemberBoardHeight - 10, kTrophyScale);
    // Only noted here; goOn() shows it when OK is pressed. An id that the item table does not know
    // leaves no note.
    if (result.trophyItemId != 0)
        if (const SItemData* item = DataTools::getInstance().getItemDataById(result.trophyItemId))
            m_pendingToast = {item->name + "X1", QualityColors::item(item->quality)};
    if (result.bagFull == 1)
        panel->place(ui::anchored(caption(text("battleBagFull"_key), kRed), anchor::kBottom), {kMiddle, 10});
    m_winOk = menu.place(ui::anchored(ui::standardButton(text("Cmn_OK"_key), [this] { goOn(); }), anchor::kBottom),
                         {kMiddle, panel->contentTop() - 310}, {}, kWinOk);
    // Comes after m_winOk is set, because newPanel() cleared it and the pointer needs it as a
    // target.
    guideStep(2, true);
}

void Fulong::initLose() {
    updateDailyEntries();
    // The last difficulty offer is still stored. Were this left true after a loss on floor 1,
    // reset() would answer that no reset is needed.
    m_choiceShown = false;
    Menu& menu = newPanel();
    const auto panel = m_content->addChild(make<ActivityResultScroll>(345, "ui_battle_lose.png"));
    constexpr LoseWords kWords{.descriptionSize = 18, .outlined = true};
    // The returned height is the base for the rest: the suggestions are placed 150 below it and
    // the two buttons 260 below.
    const float top = panel->addLoseLines(LosePanel::kNoGains, kWords);
    // A suggestion leaves the challenge altogether: end() pops this scene and has the chosen
    // screen opened.
    panel->addSuggestions(
        menu, [this](int screenId) { end(screenId); }, std::floor(top - 150), kWords);
    addResetButton({kMiddle - 110, top - 260});
    addReviveButton({kMiddle + 110, top - 260});
    // Must follow addResetButton(), which sets the button that this step points at.
    guideStep(2);
}

// The five-star award.

void Fulong::showFiveStarAward(int gold) {
    // At z 2 the popup lies above the panel's menu and its labels, which are at z 1.
    const auto popup = m_content->addChild(make<Node>(), 2, static_cast<int>(kAwardPopup));
    popup->place(DialogUtil::CreateDefaultBG({360, 205}), kDesignSize.centre());
    popup->place(ui::sprite("ui_function_fulongsi_reward.png"), {kMiddle, 325});
    popup->place(caption(text("battleAwardDesc"_key), kAwardGold, 23), {kMiddle, 260});
    // The icon ends at the middle and the amount starts there, so the two meet whatever the
    // number's length.
    popup->place(ui::anchored(ui::sprite("main_gold_icon.png"), anchor::kRight), {kMiddle, 220});
    popup->place(ui::anchored(caption(format("%d", gold), kAwardGold, 20), anchor::kLeft), {kMiddle, 220});
    // A menu of its own, because lockButton() below disables the panel's menu and this button must
    // still answer.
    const auto menu = popup->addChild(make<Menu>());
    menu->place(ui::standardButton(text("bossGetAward"_key),
                                   [this] {
                                       // No lock is asked for, as the panel's menu is already
                                       // locked. The press sends no request; it shows a toast and
                                       // closes the popup.
                                       press(false);
                                       globalUi().showSimpleTextToastByConfigTxt("battleAwardPrompt"_key, kPurple);
                                       hideFiveStarAward();
                                       afterPress();
                                   }),
                {kMiddle, 175}, {}, kAwardButton);
    lockButton();
}

void Fulong::hideFiveStarAward() {
    if (m_content)
        m_content->removeChildByTag(kAwardPopup);
    // Gives back the panel's menu that showFiveStarAward() locked.
    unlockButton();
}

// The rank board, from the arena server.

void Fulong::showRankBoard() {
    press(false);
    // press() locks the panel's menu at most. The side menu has to be locked too, as the rank
    // button itself is in it.
    lockROButton();
    challenge().sendGetRank();
    holdForReply();
    afterPress();
}

void Fulong::initRank() {
    // Ends the wait without unlocking: both menus stay locked under the board until
    // closeRankBoard().
    ui::replyCame(*this);
    // A further reply while the board is open must not add a second one.
    if (childByTag(kRankBoard))
        return;
    // Hidden and not emptied, so that closing the board brings back the same panel.
    if (m_content)
        m_content->setVisible(false);
    const auto board = addChild(make<Layer>(), 1, static_cast<int>(kRankBoard));
    const Rect paper = Rect::centredOn(kDesignSize.centre(), {620, 380});
    board->addChild(ui::scroll(paper));
    const auto logo = board->place(ui::sprite("ui_function_fulongsi_logo.png"), {kMiddle, paper.top()});
    const auto list =
        board->place(ui::anchored(ui::sprite("gamemap/battle/ui_function_rank_background.png"), anchor::kTop),
                     {kMiddle, logo->boundingBox().y - 15});
    // The board has its own menu, since the screen's side and panel menus are locked while it is
    // open.
    const auto menu = board->addChild(make<Menu>(), 1, 0);
    menu->place(ui::closeButton([this] { closeRankBoard(); }), {paper.right() - 20, paper.top() - 20}, {},
                static_cast<int>(kCloseRank));

    const Size size = list->contentSize();
    // Shares of the list's width, used for the headers and the cells alike: 90, 240, 420 and 552
    // on a list 600 wide.
    constexpr std::array<float, 4> kColumns{0.15f, 0.4f, 0.7f, 0.92f};
    const std::array headers{"battleRank"_key, "battleArenaName"_key, "battleArenaLevel"_key, "battleFightCount"_key};
    for (size_t i = 0; i < headers.size(); ++i)
        list->place(caption(text(headers[i]), ui::kInk), {size.width * kColumns[i], size.height - 22});

    const auto& ranking = challenge().ranking;
    const int ownId = playerState().getMainPlayerDBID();
    constexpr int kShownRows = 11;
    for (int i = 0; i < kShownRows; ++i) {
        // The ranking is an array of arrays, walked here as one list: with 5 entries to an inner
        // array, i = 7 is entry 2 of array 1. The rows shown must not outnumber the places it
        // holds.
        const protocol::StarChallengeRankInfo& entry =
            ranking[static_cast<size_t>(i) / ranking[0].size()][static_cast<size_t>(i) % ranking[0].size()];
        // The server sends empty places when fewer have climbed.
        if (entry.playerId == 0)
            continue;
        // The height comes from i, so a skipped place leaves its row blank. Row 0 lies 54 below
        // the list's top and row 10 lies 324 below.
        const float y = size.height - 54 - 27.f * static_cast<float>(i);
        // The player's own row gets a strip, added before the texts so that they are drawn over
        // it.
        if (entry.playerId == ownId)
            list->place(ui::sprite("gamemap/battle/ui_function_rank_sp.png"), {size.width / 2, y});
        const std::array cells{
            entry.rank == protocol::StarChallengeRankInfo::kUnranked ? std::string("--") : format("%d", entry.rank),
            entry.name, format("%d%s", entry.level, text("Cmn_Level_OneWord"_key)), format("%d", entry.highestFloor)};
        // A cell's index is also its column's, so the cells must keep the order of the headers.
        // Long names are shrunk to 150 to stay within their column.
        for (size_t column = 0; column < cells.size(); ++column)
            list->place(ui::shrunkToWidth(caption(cells[column], kBlack, 20), 150), {size.width * kColumns[column], y});
    }
}

void Fulong::closeRankBoard() {
    press(false);
    removeChildByTag(kRankBoard);
    if (m_content)
        m_content->setVisible(true);
    // Frees both the side menu and the panel's menu, which showRankBoard() locked.
    unlockButton();
    afterPress();
}

} // namespace game
