/*
 * Fills a popup with one character's attributes, copied when it opens. create finds the record, a
 * public constructor stores it, and the private constructor it delegates to has by then laid out
 * the background. initCharacterInformation then looks up the display record, which supplies the
 * name, occupation and portrait details, and hangs each line below the one before it. Exactly one
 * of m_player and m_pet is set, and the choices between player and pet test m_player.
 */
#include "screens/character/panel/CharactorPropertyTips.h"

#include "app/text/Words.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "features/character/FightPower.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {

constexpr int kFontSize = 18;
constexpr float kLeft = 15, kRightColumn = 185, kRowStep = 30;

/// A line below the last, at the gap that separates them.
float below(const Node& previous, float gap) {
    // Lines are anchored at the middle of their left edge, so half the height leads to the bottom
    // edge and the gap runs from there to the next line's middle. A line at 330, 20 high, with a
    // gap of 20 puts the next at 300.
    return previous.position().y - previous.contentSize().height / 2 - gap;
}

} // namespace

// The library id is ignored for the player. A player without a record gives null too, so callers
// must check in both cases.
Ptr<CharactorPropertyTips> CharactorPropertyTips::create(int libId, bool isPlayer) {
    if (isPlayer) {
        const GameCharacterPlayer* player = playerState().getCharacterPlayer();
        return player ? make<CharactorPropertyTips>(player->attrib) : nullptr;
    }
    const GameCharacterPet* pet = playerState().getPetByLibId(libId);
    return pet ? make<CharactorPropertyTips>(pet->attrib) : nullptr;
}

CharactorPropertyTips::CharactorPropertyTips() {
    // Drawn among the toasts, over the resting box, and so asked before it.
    takeTouches(TouchPriority::kAttributeDetails, Claims::Every);
    m_information = place(make<Node>(), {230, 60});
    m_information->setContentSize(sizeInfoLayer);
    if (auto background = ImageResource::createTipsBG()) {
        background->setContentSize(sizeInfoLayer);
        m_information->place(background, sizeInfoLayer.centre());
    }
}

CharactorPropertyTips::CharactorPropertyTips(const SPlayerAttrib& player) : CharactorPropertyTips() {
    // The record must be stored before the build, because the helpers read m_pet unchecked
    // whenever m_player is empty.
    m_player = player;
    initCharacterInformation();
}

CharactorPropertyTips::CharactorPropertyTips(const SDBCommunityAttr& pet) : CharactorPropertyTips() {
    m_pet = pet;
    initCharacterInformation();
}

const SCharacterAttrib* CharactorPropertyTips::getCharacterBasicInfo() const {
    if (m_player)
        return &playerState().characterAttrib(kPlayerSlot);
    // A pet's display record must match in both ids. The pointer leads into the player state, so
    // it is used during the build and not kept.
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        const SCharacterAttrib& shown = playerState().characterAttrib(slot);
        if (shown.libId == m_pet->libId && shown.dbId == m_pet->dbId)
            return &shown;
    }
    return nullptr;
}

uint32_t CharactorPropertyTips::caculateFightVim() const {
    return FightPower::shown(m_player ? FightPower::caculateFightVim(*m_player) : FightPower::caculateFightVim(*m_pet));
}

Ptr<Node> CharactorPropertyTips::createHeadIcon(const SCharacterAttrib& shown) const {
    Ptr<Node> icon = ImageResource::createNormalSlotIcon();
    const std::string file = m_player ? CharacterRoster::getPlyaerIconByOCCAndSex(shown.occupation, shown.sex)
                                      : CharacterRoster::getPetIconByLibid(m_pet->libId);
    if (auto portrait = Icons::create_character_icon_sprite(file))
        icon->place(portrait, icon->contentSize().centre());
    return icon;
}

void CharactorPropertyTips::initCharacterInformation() {
    const SCharacterAttrib* shown = getCharacterBasicInfo();
    if (!shown)
        return;
    Node& information = *m_information;
    const auto portrait = createHeadIcon(*shown);
    // Keeps the portrait's right edge 25 from the panel's: one 80 wide starts at 235 and ends at
    // 315 of 340.
    information.place(ui::anchored(portrait, anchor::kTopLeft),
                      {sizeInfoLayer.width - portrait->contentSize().width - 25, 345});

    Ptr<TextViewFT> name;
    if (m_player) {
        name = ui::label(shown->name, kFontSize, ui::kGold);
    } else if (const SActorData& actor = DataTools::getInstance().getActorDataById(m_pet->libId); actor.exists()) {
        name = ui::label(shown->name, kFontSize, GameCharacterPet::get_quality_color_by_quality_level(actor.quality));
    } else {
        // A pet without an actor record still gets an empty label, since the occupation line is
        // placed from it.
        name = ui::label("", kFontSize);
    }
    information.place(ui::anchored(name, anchor::kLeft), {kLeft, 330});

    // Each row is placed from the one above, so a missing word ends the build here, and the fight
    // power and the values are left out as well.
    const std::string occupationWord = text("recruitOcc"_key);
    if (occupationWord.empty())
        return;
    const auto occupation = information.place(
        ui::anchored(ui::label(labelled(occupationWord, shown->occupationName), kFontSize, ui::kCream), anchor::kLeft),
        {kLeft, below(*name, 20)});

    const std::string fightPowerWord = text("Cmn_FightVim"_key);
    if (fightPowerWord.empty())
        return;
    const auto fightPower = information.place(
        ui::anchored(ui::label(labelled(fightPowerWord, caculateFightVim()), kFontSize, kGreen), anchor::kLeft),
        {kLeft, below(*occupation, 20)});

    // The first attack comes from the display record, the other inputs from the stored attributes.
    const auto values = m_player ? FightPower::attributeDetails(*m_player, FightPower::caculateFirstAttack(*shown))
                                 : FightPower::attributeDetails(*m_pet, FightPower::caculateFirstAttack(*shown));
    const float firstRow = below(*fightPower, 30);
    for (size_t index = 0; index < values.size(); ++index) {
        // Two values share a row, and index / 2 is a whole-number division made before the cast.
        // Index 5 lands in the right column, 60 below the first row.
        const Vec2 at{index % 2 == 0 ? kLeft : kRightColumn, firstRow - kRowStep * static_cast<float>(index / 2)};
        // The text keys count from 1, so index 0 reads Character_Detial1. The order of the values
        // has to match that numbering.
        const auto caption = information.place(
            ui::anchored(ui::label(text(TextKey(format("Character_Detial%d", index + 1))), kFontSize, ui::kCream),
                         anchor::kLeft),
            at);
        // A caption's children are placed from its anchor, the middle of its left edge.
        const Size captionSize = caption->contentSize();
        caption->place(ui::anchored(ui::label(format("%u", values[index]), kFontSize, ui::kOrange), anchor::kLeft),
                       {captionSize.width + 5, captionSize.height / 2 - 10});
    }
}

} // namespace game
