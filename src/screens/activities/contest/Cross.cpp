/*
 * Runs the contest screen: a row of stages with their champions, the player's notes and a
 * countdown. Touching a stage takes two steps, as the table notes the stage and the end of the
 * touch acts on it. An empty stage is fought at once, while a held one first asks for its
 * champion's details, from which the player may challenge. Buttons mostly send requests, and
 * panels open when notices come back. An open panel locks the stages and the buttons, and closing
 * it has to unlock them. The stages, notes and stakes are read from the shared `ContestState`.
 */
#include "screens/activities/contest/Cross.h"

#include "app/Notify.h"
#include "app/config/NetConfig.h"
#include "app/text/Words.h"
#include "app/util/MathUtil.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Director.h"
#include "features/battle/ActivitySupport.h"
#include "features/battle/BattleController.h"
#include "features/battle/ContestRules.h"
#include "screens/activities/contest/CrossGuess.h"
#include "screens/activities/contest/CrossHof.h"
#include "screens/activities/contest/CrossResults.h"
#include "screens/battle/replay/Battle.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/figure/SkeletalFigure.h"
#include "ui/images/ImageResource.h"
#include "ui/images/Pictures.h"

namespace game {

using protocol::SCrossBattleLog;
using protocol::SCrossServerInfo;
using namespace ContestRules;

namespace {

constexpr int kTableTag = 4, kResultTag = 11, kChampionInfoTag = 12, kNotesTag = 16;
constexpr int kPanelZ = 10;
constexpr int kNoteFontSize = 17;
constexpr Size kCell{kStageWidth, 480};
constexpr Rect kTable{{25, 65}, {750, 340}};
/// A tap on a stage counts only between these heights.
constexpr float kTapBottom = 65, kTapTop = 380;
constexpr float kFigureBase = 95;
constexpr Color kNoteName{106, 106, 255};

ContestState& contest() {
    return battleController().contest;
}

struct Figure {
    const char* path;
    float nameHeight;
};

/// By school and gender.
Figure figureOf(int occupation, int sex) {
    constexpr Figure kFigures[3][2] = {
        {{"role/city/role_school3_incity", 160}, {"role/city/role_school4_incity", 150}},
        {{"role/city/role_school5_incity", 130}, {"role/city/role_school6_incity", 130}},
        {{"role/city/role_school1_incity", 150}, {"role/city/role_school2_incity", 150}}};
    // Checked before the table is indexed. Values outside it get a default figure, and with a
    // height of 0 the name falls level with the plate. Within it, occupation 1 and sex 0 give the
    // school 5 figure with its name at 130.
    if (occupation < 0 || occupation > 2 || sex < 0 || sex > 1)
        return {"role/city/role_school2_incity", 0};
    return kFigures[occupation][sex];
}

// Empty for a server that isn't configured, so that callers leave its name out.
std::optional<std::string> serverName(int32_t serverId) {
    const ServerConfig* server = NetConfig::getInstance().getServerConfig(serverId);
    return server ? std::optional(server->name) : std::nullopt;
}

std::string levelText(int stage, TextKey suffix) {
    return format("%d%s", stageLevel(stage), text(suffix));
}

/// A plate with its words centred on it.
Ptr<Sprite> plate(std::string_view picture, std::string_view words, int fontSize, Color color) {
    auto sprite = ui::sprite(picture);
    // Words that are too long shrink to leave 3 free on either side.
    ui::shrunkToWidth(ui::addCaption(*sprite, words, fontSize, color), sprite->contentSize().width - 6);
    return sprite;
}

/// The parts of a note's line, in order; none for a note that takes no line.
std::vector<Ptr<TextViewFT>> noteParts(const SCrossBattleLog& note) {
    using Type = SCrossBattleLog::Type;
    const int level = stageLevel(note.stage);
    const auto plain = [](std::string words) { return ui::label(words, kNoteFontSize); };
    /// `then` parts the title from a name that follows it.
    const auto leveled = [&](TextKey key, std::string_view then = {}) {
        return plain(format("%s%d%s%s", text(key), level, text("crossChampionLevel"_key), then));
    };
    const bool named = !note.name.empty();
    if (note.type == Type::GoodLuck)
        return {leveled("crossNoteGoodLuck"_key)};
    if (note.type == Type::HallOfFame)
        return {plain(formatText("crossNoteHof"_key, level))};
    // The empty list tells `updateNote` to skip the note without using up a line.
    if (note.type != Type::Challenged && note.type != Type::WasChallenged)
        return {};

    const bool challenged = note.type == Type::Challenged;
    // The space is added only when a name follows. A challenge with a name, a known server and a
    // result of 0 makes four parts: title, name, server and ending.
    std::vector<Ptr<TextViewFT>> parts{challenged ? leveled("crossNoteChallenge"_key, named ? " " : "")
                                                  : plain(text("crossNoteByChallenge"_key))};
    if (named)
        parts.push_back(ui::label(note.name, 18, kNoteName));
    // Both an id of -1 and a server missing from the configuration leave this part out.
    if (const auto server = note.serverId != -1 ? serverName(note.serverId) : std::nullopt)
        parts.push_back(ui::caption(format("(%s)", *server), kNoteFontSize, kRed));
    // The wording depends on who challenged whom as well as on the result. A result other than 0
    // or 1 gets no ending.
    if (note.result == 0)
        parts.push_back(challenged ? plain(text("crossNoteChallengeWin"_key)) : leveled("crossNoteByChallengeWin"_key));
    else if (note.result == 1)
        parts.push_back(challenged ? plain(text("crossNoteChallengeLose"_key))
                                   : leveled("crossNoteByChallengeLose"_key));
    return parts;
}

Ptr<TextViewFT> infoCaption(std::string_view words, int fontSize = 18) {
    return ui::anchored(ui::caption(words, fontSize), anchor::kRight);
}

} // namespace

// The player counts as in battle for as long as this screen exists, and the destructor takes that
// back. The countdown label is made in `initBackGround`, so `updateTime` may only be scheduled
// after it.
Cross::Cross() {
    playerState().idle.inBattle = true;
    takeTouches(TouchPriority::kContest, Claims::Every);
    contest().screen.attach(*this);
    listen(notify::kCrossUnlockAll, [this] { unlockButtonEx(); });
    listen(notify::kCrossUpdateChampion, [this] { updateChampion(); });
    listen(notify::kCrossCreateGuess, [this] { createGuess(); });
    listen(notify::kCrossCreateHof, [this] { createHof(); });
    listen(notify::kCrossShowChampionInfo, [this](const IntPayload& stage) { showChampionInfo(stage.value); });
    listen(notify::kCrossCloseChampionInfo, [this] { closeChampionInfo(); });
    initBackGround();
    initChampion();
    schedule("updateTime", 0, [this](float) { updateTime(); });
}

Cross::~Cross() {
    playerState().idle.inBattle = false;
}

void Cross::initBackGround() {
    place(ui::sprite("gamemap/battle/crossserver/ui_cross_background.jpg"), kDesignSize.centre());
    m_buttons = addChild(make<Menu>(TouchPriority::kContestMenus), 1, 1);
    m_buttons->place(ui::anchored(ui::button("main_back_0.png", [this] { end(); }), anchor::kTopRight),
                     kDesignSize.at(anchor::kTopRight));
    // Only asks for the data; the panel opens when `kCrossCreateHof` arrives. The guess button
    // works in the same way.
    const auto hall = m_buttons->place(
        ui::anchored(ui::button("ui_cross_hof_button.png", [] { contest().sendGetHofInfo(0); }), anchor::kLeft),
        {10, 0});
    // The height is known only once the button exists, so it is placed first and then moved to
    // touch the top of the screen. The guess button next to it takes its position from this one.
    hall->setY(kDesignSize.height - hall->contentSize().height / 2);
    m_buttons->place(
        ui::anchored(ui::button("ui_cross_guess_button.png", [] { contest().sendEnterGuess(); }), anchor::kLeft),
        hall->position() + Vec2(hall->contentSize().width, 0));
    m_countDown = place(ui::anchored(ui::caption("", 20, kRed), anchor::kTop), {kDesignSize.width / 2, 470}, {}, 15);
    // Fills the label at once, so that it isn't blank until the first scheduled update.
    updateTime();
}

void Cross::initChampion() {
    TableView::Source source{
        .cellSize = kCell,
        .count = [] { return kStageCount; },
        .cellAt = [this](TableView& table, int stage) { return stageCell(table, stage); },
        .touched =
            [this](TableCell& cell) {
                // Disabling the table may not be enough to stop a touch, so the flag is checked
                // here too. Without a noted cell, `onTouchEnded` does nothing.
                if (m_locked)
                    return;
                m_cellTouched = true;
                m_touchedStage = cell.index();
            },
    };
    m_stages = place(make<TableView>(kTable.size(), ScrollView::Flow::LeftToRight, std::move(source)), kTable.origin(),
                     {}, kTableTag);
    m_stages->takeTouches(TouchPriority::kContestTables, Claims::Own);
    // The row opens at an offset chosen by the player's level, not always at the first stage.
    m_stages->setContentOffset({firstScrollOffset(playerState().getMainPlayerLevel()), 0});
    updateNote();
}

// Draws one stage from the bottom up. Without a champion it gets just its level and a plate saying
// so; otherwise the figure, names, badge and count are added.
Ptr<TableCell> Cross::stageCell(TableView& table, int stage) const {
    auto cell = table.emptyCell();
    // Odd stages stand 50 higher than even ones, which makes the row zigzag. Everything else in
    // the cell is set from `base` and moves with it.
    const float cx = kCell.width / 2, base = stage % 2 == 1 ? 50 : 0;
    cell->place(ui::anchored(ui::sprite("ui_cross_stage.png"), anchor::kBottom), {cx, base}, {}, 5);
    const SCrossServerInfo champion = contest().championOf(stage);
    const Vec2 platePlace{cx, base + kFigureBase};
    if (!ContestState::hasChampion(champion)) {
        const auto level = cell->place(
            plate("ui_cross_level_backround.png", levelText(stage, "crossGuessLevel"_key), 18, kWhite), platePlace);
        const auto count = plate("ui_cross_count_backround.png", text("crossNull"_key), 20, ui::kCream);
        // Half of each plate's height and 2 more between the centres leave a gap of 2, whatever
        // the pictures' sizes.
        cell->place(count, platePlace - Vec2(0, level->contentSize().height / 2 + 2 + count->contentSize().height / 2));
        return cell;
    }

    const Figure look = figureOf(champion.occupation, champion.sex);
    auto figure = ImageResource::createSpriteX(look.path);
    // If the figure can't be made, a default one is tried. If that fails as well, the cell is
    // still completed without a figure.
    if (!figure)
        figure = ImageResource::createSpriteX("role/city/role_school2_incity");
    if (figure) {
        cell->place(figure, platePlace);
        figure->start();
    }
    // The height depends on the figure: for occupation 0 and sex 0 on an odd stage it is 50 + 160
    // + 95 = 305.
    const auto name =
        cell->place(ui::caption(champion.name, 16, ui::kGold), {cx, base + look.nameHeight + kFigureBase});
    if (champion.vipLevel != 0) {
        // A level of two digits needs more room between badge and name, so 9 keeps a gap of 10 and
        // 10 gets 20.
        const float gap = champion.vipLevel > 9 ? 20 : 10;
        const auto badge = cell->place(ui::anchored(ui::sprite("vip_player_head_label.png"), anchor::kRight),
                                       name->position() - Vec2(name->contentSize().width / 2 + gap, 0));
        badge->place(
            ui::anchored(CommonMethods::consistSpicifiedNumber("vip_level_%d.png", champion.vipLevel), anchor::kLeft),
            {badge->contentSize().width + 2, badge->contentSize().height / 2});
    }
    if (const auto server = serverName(champion.serverId))
        cell->place(ui::caption(*server, 16, kRed), name->position() + Vec2(0, 20));
    const auto level = cell->place(
        plate("ui_cross_level_backround.png", levelText(stage, "crossChampionLevel"_key), 18, kWhite), platePlace);
    const auto count = plate("ui_cross_count_backround.png",
                             formatText("crossChampionKeepCount"_key, champion.keepCount), 20, ui::kCream);
    cell->place(count, platePlace - Vec2(0, level->contentSize().height / 2 + 2 + count->contentSize().height / 2));
    return cell;
}

void Cross::updateNote() {
    // The background is made on the first call and kept; later calls only replace the lines on it.
    if (!m_notes)
        m_notes = place(ui::anchored(ui::sprite("gamemap/battle/ui_function_arena_background_2.png"), anchor::kBottom),
                        {kDesignSize.width / 2, 0}, kPanelZ, kNotesTag);
    m_notes->removeAllChildren();
    float top = m_notes->contentSize().height - 5;
    for (const SCrossBattleLog& note : contest().notes) {
        const std::vector<Ptr<TextViewFT>> parts = noteParts(note);
        if (parts.empty())
            continue;
        // Parts are laid end to end by their measured widths: after parts 60 and 40 wide, the
        // third starts at 105. A skipped note leaves no gap, because `top` moves only after a line
        // is drawn.
        float x = 5;
        for (const Ptr<TextViewFT>& part : parts) {
            m_notes->place(ui::anchored(part, anchor::kTopLeft), {x, top});
            x += part->contentSize().width;
        }
        top -= 25;
    }
}

// Caption and time both depend on the phase, which is read anew on each call, so a change of phase
// shows without a notice of its own.
void Cross::updateTime() {
    const ContestState& state = contest();
    const TextKey caption = state.battlePhase ? "crossGuessBattleTime"_key : "crossGuessTime"_key;
    m_countDown->ChangeText(
        labelled(text(caption), MathUtil::getStringTime(shownSeconds(state.secondsLeftNow(), state.battlePhase))));
}

void Cross::updateChampion() {
    // Kept over the reload, so that an update doesn't move the row away from where the player has
    // scrolled.
    const Vec2 offset = m_stages->contentOffset();
    m_stages->reload();
    m_stages->setContentOffset(offset);
    updateNote();
}

bool Cross::onTouchBegan(const Touch&) {
    // Forgets any cell left from an earlier touch. Returning true claims the touch, so that its
    // end is reported here.
    m_cellTouched = false;
    return true;
}

void Cross::onTouchEnded(const Touch& touch) {
    // The exchange reads and clears the mark in one step, so one touch can't act twice. The limits
    // themselves are excluded: a touch at exactly 65 or 380 does nothing.
    if (!std::exchange(m_cellTouched, false) || touch.location.y <= kTapBottom || touch.location.y >= kTapTop)
        return;
    // Outside the battle phase a touch only brings a warning, and nothing is sent.
    if (!contest().battlePhase) {
        globalUi().showSimpleTextToastByConfigTxt("crossGuessTimeWarning"_key, kRed);
        return;
    }
    ContestState& state = contest();
    // A held stage isn't fought yet. The reply opens `showChampionInfo`, and the fight starts from
    // its button.
    if (ContestState::hasChampion(state.championOf(m_touchedStage)))
        return state.sendChampionInfo(m_touchedStage);
    // So that the replay names no one rather than the last champion challenged.
    state.opponent = {};
    state.sendCrossBattle(m_touchedStage);
}

// The flag keeps a repeated notice from stacking a second panel. It is cleared in
// `unlockButtonEx`, when `kCrossUnlockAll` arrives.
void Cross::createGuess() {
    if (m_guessOpen)
        return;
    lockButton();
    addChild(make<CrossGuess>(), kPanelZ);
    m_guessOpen = true;
}

void Cross::createHof() {
    // An open hall is told to refresh itself, so new data doesn't build a second one.
    if (m_hofOpen)
        return post(notify::kCrossUpdateHof);
    lockButton();
    addChild(make<CrossHof>(), kPanelZ);
    m_hofOpen = true;
}

void Cross::showChampionInfo(int stage) {
    const SCrossServerInfo champion = contest().championOf(stage);
    lockButton();
    // A repeated notice replaces the panel, so there is never more than one under this tag.
    removeChildByTag(kChampionInfoTag);
    const auto panel = addChild(make<Node>(), kPanelZ, kChampionInfoTag);
    constexpr Size kSize{325, 205};
    const Rect frame = Rect::centredOn(kDesignSize.centre(), kSize);
    panel->addChild(ImageResource::createDefaultBGWithSize(kSize));
    panel->place(ui::anchored(ui::caption(levelText(stage, "crossChampionLevel"_key), 18), anchor::kTopLeft),
                 Vec2(frame.x + 3, frame.top() - 3));

    const ContestState& state = contest();
    // Half of the stakes is shown as the total and three tenths as the winner's award, each cut to
    // a whole number: stakes of 1001 show 500 and 300.
    const auto stakes = static_cast<float>(state.stakeTotal);
    const std::pair<TextKey, std::string> rows[] = {
        {"crossGuessChampion"_key, champion.name},
        {"crossGuessChampionLevel"_key, std::to_string(state.championLevel)},
        {"crossGuessTotalMoney"_key, std::to_string(static_cast<uint32_t>(stakes * 0.5f))},
        {"crossGuessApplyMoney"_key, std::to_string(challengeCost(m_touchedStage))},
        {"crossGuessWinAward"_key, std::to_string(static_cast<uint32_t>(stakes * 0.3f))},
    };
    const float middle = kDesignSize.width / 2;
    // A whole starting height and steps of 22 keep the rows on whole coordinates.
    float y = std::trunc(frame.top() - 40);
    for (const auto& [caption, value] : rows) {
        panel->place(infoCaption(text(caption)), {middle - 1, y});
        // The champion's name is set smaller than the figures in the other rows.
        const int size = caption == "crossGuessChampion"_key ? 16 : 18;
        panel->place(ui::anchored(ui::caption(value, size, ui::kGold), anchor::kLeft), {middle + 1, y});
        y -= 22;
    }
    const auto menu = panel->addChild(make<Menu>(TouchPriority::kContestMenus), 1);
    const float buttonsY = kDesignSize.height / 2 - 60;
    menu->place(
        ui::anchored(ui::standardButton(text("crossChallenge"_key, "bet"), [this] { challenge(); }), anchor::kRight),
        {middle - 10, buttonsY});
    // `closeChampionInfo` only removes the panel, so cancelling must also lift the lock that
    // `showChampionInfo` set.
    menu->place(ui::anchored(ui::standardButton(text("Cmn_CANCEL"_key, "cancel"),
                                                [this] {
                                                    closeChampionInfo();
                                                    unlockButton();
                                                }),
                             anchor::kLeft),
                {middle + 10, buttonsY});
}

void Cross::closeChampionInfo() {
    removeChildByTag(kChampionInfoTag);
}

void Cross::challenge() {
    ContestState& state = contest();
    // Looked up again at the press, since the stage may have changed hands while the panel was
    // open. The opponent is stored before the request goes out, because `startReplay` takes the
    // name and level from there.
    const SCrossServerInfo champion = state.championOf(m_touchedStage);
    // A stage that has lost its champion meanwhile is fought as an empty one, against no remembered name.
    state.opponent = ContestState::hasChampion(champion) ? champion : SCrossServerInfo{};
    state.sendCrossBattle(m_touchedStage);
}

// Relies on `opponent` having been set when the fight was requested; for an empty stage it was
// reset, so the replay gets a blank entry.
void Cross::startReplay() {
    const SCrossServerInfo& opponent = contest().opponent;
    Battle::push(Battle::createCross(opponent.name, static_cast<int>(opponent.level)));
}

void Cross::showResult() {
    playerState().idle.inBattle = true;
    lockButton();
    // An earlier result still on show gives way to the new one. The callback passed below is what
    // removes the panel and lifts the lock.
    removeChildByTag(kResultTag);
    addChild(CrossResults::create(contest().result, [this] { closeResult(); }), kPanelZ, kResultTag);
}

void Cross::closeResult() {
    removeChildByTag(kResultTag);
    unlockButton();
}

// Stops new choices in the table as well as the buttons. It is a plain switch, not a count: one
// `unlockButton` undoes any number of locks.
void Cross::lockButton() {
    m_locked = true;
    m_buttons->setEnabled(false);
    m_stages->setTouchEnabled(false);
}

void Cross::unlockButton() {
    m_locked = false;
    m_buttons->setEnabled(true);
    m_stages->setTouchEnabled(true);
}

// Used when the guess panel or the hall is done. If the flags stayed set, `createGuess` would
// return at once and `createHof` would only post a refresh, so neither panel could be opened
// again.
void Cross::unlockButtonEx() {
    m_guessOpen = m_hofOpen = false;
    unlockButton();
}

// The update is stopped first, so that it can't run on a screen that is leaving. No member is used
// after `removeFromParent`, since that may destroy this object; the remaining steps go through
// shared objects.
void Cross::end() {
    unschedule("updateTime");
    removeFromParent();
    contest().crossRelease();
    activity::uncoverCity();
    Director::instance().SafePopScene();
}

} // namespace game
