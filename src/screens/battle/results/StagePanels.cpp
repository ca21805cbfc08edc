/*
 * Builds the scrolls that close a stage. ResultScroll lays out the paper first and keeps its
 * content top and bottom, from which the other parts measure downwards. WinPanel stacks the
 * lineup, the trophies and the buttons; LosePanel stacks the gains, a line of text, the
 * suggestions and the buttons. Each of them passes the top of its first block on to place the
 * next, so a shift there moves what hangs below it.
 */
#include "screens/battle/results/StagePanels.h"

#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/QualityColors.h"
#include "features/city/FunctionHelper.h"
#include "protocol/records/BattleResults.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kMiddle = kDesignSize.width / 2;
constexpr float kScrollWidth = 630;
// WinPanel also uses this height to find where the trophies begin.
constexpr Size kMemberBoard{580, 178};
constexpr float kDropPitch = 110, kDropScale = 0.7f;

Ptr<TextViewFT> loseWord(std::string_view words, int fontSize, const LoseWords& style) {
    return style.outlined ? ui::caption(words, fontSize, kBlack) : ui::label(words, fontSize, kBlack);
}
/// Pets come in the qualities 0 to 8.
constexpr int kTopPetQuality = 8;

struct Suggestion {
    FunctionId screen;
    const char* picture;
    TextKey caption;
    int level;
};

// The rows have to stay in rising order of level, because addSuggestions counts those that are
// open and takes that many from the front. At level 10 three pass, which are the first three.
constexpr Suggestion kSuggestions[] = {
    {FunctionId::Character, "main_function_character.png", "battleLoseRole"_key, 0},
    {FunctionId::Workshop, "main_function_equip.png", "battleLoseEquip"_key, 0},
    {FunctionId::Formation, "main_function_battle_formation.png", "battleLoseEmbattle"_key, 5},
    {FunctionId::Horoscope, "main_function_horoscope.png", "battleLoseHoroscope"_key, 25},
};

// The icon becomes a child of the slot, so scaling or moving the slot takes it along.
Ptr<Node> slotWith(Ptr<Sprite> icon, Vec2 anchor) {
    auto slot = ui::anchored(ImageResource::createNormalSlotIcon(), anchor);
    slot->place(std::move(icon), slot->contentSize().centre());
    return slot;
}

/// A name too long for its room is set small, on two lines.
Ptr<TextViewFT> dropName(const SItemData& item, float room) {
    const Color color = QualityColors::item(item.quality);
    auto label = ui::caption(item.name, 18, color);
    // Only the last space becomes a line break, so a name of three words keeps two on the first
    // line. A name without a space stays on one line and is only shrunk. The break goes into a
    // copy, as the item belongs to the shared data.
    if (const size_t space = item.name.rfind(' '); label->contentSize().width > room && space != std::string::npos)
        label = ui::outlinedParagraph(std::string(item.name).replace(space, 1, "\n"), 11, color, kDropPitch, 2, -2);
    return ui::shrunkToWidth(label, room);
}

void addDrop(Node& strip, Vec2 position, float room, int itemId, uint32_t count, float scale) {
    const auto slot = strip.place(slotWith(Icons::createPropsIconSpriteByID(itemId), anchor::kLeft), position);
    // Scaled before it is measured, so that the name and the count start beside the slot as it is
    // seen.
    slot->setScale(scale);
    const float slotWidth = slot->boundingBox().width + 1;
    const Vec2 beside = position + Vec2(slotWidth, 0);
    // An item without data still gets its slot and count, but no name. The name stands on the
    // slot's middle line and the count hangs below it.
    if (const SItemData* item = DataTools::getInstance().getItemDataById(itemId))
        strip.place(ui::anchored(dropName(*item, room - slotWidth), anchor::kBottomLeft), beside);
    strip.place(ui::anchored(ui::caption(format("+%d", count), 18), anchor::kTopLeft), beside);
}

} // namespace

ResultScroll::ResultScroll(float height, std::string_view title, std::optional<float> top)
    : m_menu(addChild(make<Menu>(), 1)) {
    // With a top given, the paper hangs down from it: 500 and a height of 345 put the bottom at
    // 155. Without one it is centred on the screen.
    const Rect paper = top ? Rect(kMiddle - kScrollWidth / 2, *top - height, kScrollWidth, height)
                           : Rect::centredOn(kDesignSize.centre(), {kScrollWidth, height});
    m_paperBottom = paper.y;
    addChild(ui::scroll(paper));
    place(ui::sprite(title), {kMiddle - 20, paper.top()});
    // The picture is made only to be measured; its height is what the content keeps clear of the
    // paper's upper edge.
    m_contentTop = paper.top() - ui::sprite("main_scroll_center.png")->contentSize().height;
}

// An empty action leaves its button out. The anchor decides which side of the replay button stands
// 150 points right of the middle.
void ResultScroll::addButtons(const ResultPanels::Actions& actions, float bottom, Vec2 replayAnchor) {
    if (actions.close)
        m_menu->place(ui::anchored(ui::greyingButton(text("Cmn_OK"_key), actions.close), anchor::kBottom),
                      {kMiddle, bottom});
    if (actions.replay)
        m_menu->place(ui::anchored(ui::button("ui_battle_replaybutton_normal.png", actions.replay), replayAnchor),
                      {kMiddle + 150, bottom});
}

WinPanel::WinPanel(const protocol::StageResult& result, const ResultPanels::Actions& actions)
    : ResultScroll(365, "ui_battle_win.png") {
    const float boardTop = addMembers(result.experience, QualityColors::kCommon);
    // The trophies begin 10 points below the members' board, which is 203 points below the
    // content's top.
    addTrophies(result, boardTop - kMemberBoard.height - 10, kDropScale);
    if (result.bagFull == 1)
        place(ui::anchored(ui::caption(text("battleBagFull"_key), 18, kRed), anchor::kBottom), {kMiddle, 10});
    addButtons(actions, contentTop() - 310, anchor::kBottomRight);
}

// Gives the top of the board, so that the caller can go on below it.
float ResultScroll::addMembers(uint32_t experience, std::optional<Color> unknownPet) {
    const float boardTop = contentTop() - 15;
    place(ui::anchored(ui::background(11, kMemberBoard), anchor::kTop), {kMiddle, boardTop});
    const Vec2 first{kMiddle - 280, std::floor(contentTop() - 20)};
    int pets = 0;
    for (const int id : playerState().lineup) {
        if (id <= kOpenSeat)
            continue;
        // Cell 0 is kept for the member who is no pet, wherever the lineup has it, and pets fill
        // the cells from 1 in their order. The fourth pet gets cell 4, which is 190 points to the
        // right and 90 down.
        const int cell = id > protocol::kLineupPetOffset ? ++pets : 0;
        addMember(id, first + Vec2(cell % 3 * 190, -(cell / 3) * 90), experience, unknownPet);
    }
    return boardTop;
}

// A pet that the player's data does not have is still shown, with a cream name or, if a colour for
// unknown pets is given, with that.
void ResultScroll::addMember(int lineupId, Vec2 corner, uint32_t experience, std::optional<Color> unknownPet) {
    const GamePlayNetController& player = playerState();
    const bool isPet = lineupId > protocol::kLineupPetOffset;
    const GameCharacterPet* pet = isPet ? player.getCharacterPetByDBID(lineupId) : nullptr;
    Color nameColor = pet ? pet->getQualityColor() : ui::kCream;
    if (isPet && unknownPet) {
        // With such a colour given, the quality is read from the actor data instead of the pet. A
        // missing pet counts as -1, which falls outside 0 to 8 and so takes the given colour.
        const int quality = pet ? DataTools::getInstance().getActorDataById(pet->attrib.libId).quality : -1;
        nameColor = quality >= 0 && quality <= kTopPetQuality ? QualityColors::pet(quality) : *unknownPet;
    }
    const auto portrait = Icons::portraitOrDefault(player.getCharacterIconFileNameByLineUpDBID(lineupId));
    // The lines below are placed from this box, 4 points right of the slot and measured up from
    // its bottom.
    const Rect slot = place(slotWith(portrait, anchor::kTopLeft), corner)->boundingBox();

    const auto addLine = [&](const std::string& words, Color color, float y) {
        place(ui::anchored(ui::shrunkToWidth(ui::caption(words, 18, color), 104), anchor::kBottomLeft),
              {slot.right() + 4, slot.y + y});
    };
    addLine(player.getCharacterName(player.getCharacterIndexByDBID(lineupId)), nameColor, 35);
    addLine(format("%s%d", text("commonMessageExpAdd"_key), experience), kGreen, 10);
}

void ResultScroll::addTrophies(const protocol::StageResult& result, float top, float dropScale) {
    const auto strip = place(ui::anchored(ui::sprite("ui_battle_trophybg.png"), anchor::kTop), {kMiddle, top});
    const Size size = strip->contentSize();
    // Moves right by one pitch for the money and for each drop, so a stage without money has its
    // first drop at 125 and one with money at 235.
    Vec2 next{125, size.height / 2};
    strip->place(ui::anchored(ui::sprite("ui_battle_booty.png"), anchor::kRight), next);

    // Counted ahead so that the loop can tell which drop is the last. Empty entries may lie
    // between the others and take up no room.
    auto dropsLeft = std::ranges::count_if(result.dropIds, [](int id) { return id != protocol::kNoItem; });
    if (result.money != 0) {
        ui::placeInRow(*strip, next, 0,
                       {ui::sprite("main_money_icon.png"), ui::caption(std::to_string(result.money), 18, ui::kGold)});
        next.x += kDropPitch;
    } else if (dropsLeft == 0) {
        strip->place(ui::anchored(ui::sprite("ui_battle_notrophy.png"), anchor::kLeft), next);
    }
    for (size_t i = 0; i < result.dropIds.size(); ++i) {
        if (result.dropIds[i] == protocol::kNoItem)
            continue;
        // The last drop may use what is left of the strip for its name: at x 345 on a strip 560
        // wide it gets 215 points instead of 110.
        const float room = --dropsLeft > 0 ? kDropPitch : std::max(kDropPitch, size.width - next.x);
        // Ids and counts are matched by index, so both lists need the same order and length.
        addDrop(*strip, next, room, result.dropIds[i], result.dropCounts[i], dropScale);
        next.x += kDropPitch;
    }
}

LosePanel::LosePanel(const ResultPanels::Actions& actions, std::span<const Gain> gains, const Placing& placing)
    : ResultScroll(345, "ui_battle_lose.png", placing.top) {
    const float top = addLoseLines(gains, placing.words);
    addSuggestions(menu(), actions.leaveForScreen, std::floor(top - 150), placing.words);
    // The buttons stand either on the paper's lower edge or at a fixed distance below the lines,
    // lowered by half the height of a button.
    addButtons(actions,
               placing.okOnTheEdge ? paperBottom()
                                   : top - 260 - ui::sprite("main_button_0_normal.png")->contentSize().height / 2,
               anchor::kBottomLeft);
}

float ResultScroll::addLoseLines(std::span<const Gain> gains, const LoseWords& words) {
    const float top = contentTop() - 5;
    place(ui::background(12, {580, 60}), {kMiddle, top - 50});
    for (const Gain& gain : gains) {
        // Each gain brings its own distance from the middle; the icon ends at that point and the
        // amount begins there.
        const Vec2 at{kMiddle + gain.x, top - 50};
        place(ui::anchored(ui::sprite(gain.icon), anchor::kRight), at);
        place(ui::anchored(ui::caption(std::to_string(gain.amount), 18, ui::kGold), anchor::kLeft), at);
    }
    place(loseWord(text("battleLoseDesc"_key), words.descriptionSize, words), {kMiddle, top - 100});
    return top;
}

void ResultScroll::addSuggestions(Menu& buttons, const std::function<void(int screenId)>& follow, float y,
                                  const LoseWords& words) {
    const int level = playerState().getMainPlayerLevel();
    const auto count = std::ranges::count_if(kSuggestions, [level](const Suggestion& s) { return level >= s.level; });
    constexpr float kPitch = 120;
    // Three suggestions start 120 points left of the middle and four start 180 left, which centres
    // the row.
    float x = count > 2 ? kMiddle - kPitch * (count - 1) / 2 : kMiddle;
    for (const Suggestion& suggestion : std::span(kSuggestions).first(count)) {
        // The button gets its own copy of the action with the screen's id bound to it, so the
        // caller's may go away after this.
        buttons.place(ui::button(suggestion.picture, std::bind_front(follow, static_cast<int>(suggestion.screen))),
                      {x, y});
        place(loseWord(text(suggestion.caption), 18, words), {x, y - 45});
        x += kPitch;
    }
}

} // namespace game
