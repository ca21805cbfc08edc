/*
 * Keeps the player and the pets in the order they were added, and beside them one display record
 * per slot. Characters are found by searching the list for a slot or an id. The records are
 * copies: a changed character shows only after flushCharacterAttrib, which refreshes its record
 * and then notifies the screens. The names and icons for the screens are worked out here too.
 */
#include "data/player/CharacterRoster.h"

#include "app/Notify.h"
#include "app/text/Text.h"
#include "data/DataTools.h"
#include "data/rules/PlayerRules.h"
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"

namespace game {
namespace {

// Keeps the earlier text when the new one is empty, so an occupation without a name leaves the
// last known name standing.
void replaceUnlessEmpty(std::string& shown, std::string text) {
    if (!text.empty())
        shown = std::move(text);
}

/// The player's and a pet's records differ in type but name these fields alike.
void show(SCharacterAttrib& shown, const auto& character, int libId, int skillId) {
    const auto& attrib = character.attrib;
    replaceUnlessEmpty(shown.name, character.name());
    replaceUnlessEmpty(shown.occupationName, CharacterRoster::getOccName(attrib.occupation));
    replaceUnlessEmpty(shown.skillName, CharacterRoster::getSkillName(skillId));
    shown.dbId = attrib.dbId;
    shown.libId = libId;
    shown.occupation = attrib.occupation;
    shown.sex = attrib.sex;
    shown.level = character.level();
    // At logon the hero's experience comes one message before the level.
    shown.expProgress = shown.level == 0 ? 0 : PlayerRules::getCharacterExpProgress(shown.level, attrib.experience);
    shown.hp = static_cast<float>(attrib.hp);
    shown.physical = attrib.physical;
    shown.magic = attrib.magic;
    shown.supernatural = attrib.supernatural;
}

} // namespace

// The slot alone decides the kind: kPlayerSlot makes the player, any other a pet. The display
// record stays as it was until the first flush.
void CharacterRoster::addCharacter(int slot, int dbId) {
    if (!hasIndex(m_attribs, slot) || hasCharacter(slot))
        logLine("addCharacter: slot %d is taken or out of range", slot);
    else if (slot == kPlayerSlot)
        m_characters.push_back(make<GameCharacterPlayer>(dbId));
    else
        m_characters.push_back(make<GameCharacterPet>(slot, dbId));
}

// Leaves the slot's display record as it is; removeCharacterByLibId clears that too.
void CharacterRoster::removeCharacter(int slot) {
    std::erase_if(m_characters, [slot](const auto& character) { return character->characterSlot() == slot; });
}

void CharacterRoster::removeCharacterByLibId(int libId) {
    if (libId <= 0) // The player's record has library id 0.
        return;
    // The record is sought by its own library id, so it is cleared even if the character has
    // already gone.
    if (const auto shown = std::ranges::find(m_attribs, libId, &SCharacterAttrib::libId); shown != m_attribs.end())
        *shown = {};
    if (const GameCharacterPet* pet = getPetByLibId(libId))
        removeCharacter(pet->characterSlot());
}

void CharacterRoster::clearCharacters() {
    m_characters.clear();
    m_attribs.fill({});
}

// Counts the records before the first empty one: database ids 11, 12, 0, 14 give 2. Without a gap
// the player's record is among the filled ones, so the characters are counted instead, less the
// player.
int CharacterRoster::getCharacterPetCount() const {
    const auto gap = std::ranges::find(m_attribs, 0, &SCharacterAttrib::dbId);
    if (gap == m_attribs.end())
        return getCharacterCount() - hasCharacter(kPlayerSlot);
    return static_cast<int>(gap - m_attribs.begin());
}

// Turns a place in the order of adding into a slot; the two need not agree.
int CharacterRoster::getCharacterIndexByArrayIndex(int position) const {
    return hasIndex(m_characters, position) ? m_characters[position]->characterSlot() : -1;
}

GameCharacter* CharacterRoster::getCharacter(int slot) const {
    const auto found = std::ranges::find(m_characters, slot, &GameCharacter::characterSlot);
    return found == m_characters.end() ? nullptr : found->get();
}

GameCharacterPlayer* CharacterRoster::getCharacterPlayer() const {
    return dynamic_cast<GameCharacterPlayer*>(getCharacter(kPlayerSlot));
}

// Null for the player's slot as well as for an empty one, because the cast fails on the player.
GameCharacterPet* CharacterRoster::getCharacterPet(int slot) const {
    return dynamic_cast<GameCharacterPet*>(getCharacter(slot));
}

// The member pointer chooses between database id and library id, so one search serves both. 7 and
// kLineupPetOffset + 7 find the same pet.
GameCharacterPet* CharacterRoster::findPet(int32_t SDBCommunityAttr::*field, int id) const {
    if (id <= 0)
        return nullptr;
    const int plainId = id > kLineupPetOffset ? id - kLineupPetOffset : id;
    // The cast passes over the player, whose own id might otherwise match.
    for (const auto& character : m_characters)
        if (auto* pet = dynamic_cast<GameCharacterPet*>(character.get()); pet && pet->attrib.*field == plainId)
            return pet;
    return nullptr;
}

// Ids up to the offset can only mean the player, so a pet's plain id gives -1. The test for more
// than 0 matters because getMainPlayerDBID gives 0 without a player, and an id of 0 would then
// match.
int CharacterRoster::getCharacterIndexByDBID(int lineupId) const {
    if (lineupId <= kLineupPetOffset)
        return lineupId > 0 && lineupId == getMainPlayerDBID() ? kPlayerSlot : -1;
    const GameCharacterPet* pet = getCharacterPetByDBID(lineupId);
    return pet ? pet->characterSlot() : -1;
}

std::string CharacterRoster::getCharacterName(int slot) const {
    const GameCharacter* character = getCharacter(slot);
    return character ? character->name() : "";
}

// The character translates the position itself, because the player's and a pet's grids are
// numbered differently.
ItemGridRef CharacterRoster::getItemGridInfoByEquipPos(int position, int slot) const {
    const GameCharacter* character = getCharacter(slot);
    return character ? character->GetEquipItemGridInfoByIndex(character->equipSlotAt(position)) : nullptr;
}

int CharacterRoster::getMainPlayerDBID() const {
    const GameCharacterPlayer* player = getCharacterPlayer();
    return player ? player->getDBID() : 0;
}

int CharacterRoster::getMainPlayerLevel() const {
    const GameCharacterPlayer* player = getCharacterPlayer();
    return player ? player->level() : 0;
}

int CharacterRoster::getMainPlayerOcc() const {
    const GameCharacterPlayer* player = getCharacterPlayer();
    return player ? player->attrib.occupation : 0;
}

// A slot out of range gets a shared empty record, so the reference can always be read.
const SCharacterAttrib& CharacterRoster::characterAttrib(int slot) const {
    static const SCharacterAttrib cleared;
    return hasIndex(m_attribs, slot) ? m_attribs[slot] : cleared;
}

void CharacterRoster::flushCharacterAttrib(int slot) {
    if (!hasCharacter(slot))
        return logLine("flushCharacterAttrib: no character in slot %d", slot);
    // addCharacter puts the player in kPlayerSlot and pets elsewhere, so a character that is not a
    // pet is the player and getCharacterPlayer is not null below.
    if (const GameCharacterPet* pet = getCharacterPet(slot))
        show(m_attribs[slot], *pet, pet->attrib.libId, pet->attrib.skillId);
    else
        show(m_attribs[slot], *getCharacterPlayer(), 0, playerSkillId);
    // Posted after the copy, so that screens read the new values.
    post(notify::kCharacterAttributeFlush);
}

// Read from the display record, and so 0 until the player is first flushed.
float CharacterRoster::getExpPercentByCharacterIndex() const {
    return std::clamp(m_attribs[kPlayerSlot].expProgress, 0.f, 1.f);
}

std::string CharacterRoster::getOccName(int occupation) {
    // The order is the occupation's number: 0 is occWusheng, 4 is occFangshi. Moving an entry
    // renames occupations.
    constexpr std::array kNames{"occWusheng"_key, "occYaoling"_key, "occJianxian"_key, "occZhangjiang"_key,
                                "occFangshi"_key};
    return hasIndex(kNames, occupation) ? text(kNames[occupation]) : "";
}

// kNoId gives an empty text even if the tables have an entry for it.
std::string CharacterRoster::getSkillName(int skillId) {
    const SQTESkillData* skill = DataTools::getInstance().getSkillDataById(skillId);
    return skill && skillId != kNoId ? skill->name : "";
}

std::string CharacterRoster::getPlyaerIconByOCCAndSex(int occupation, int sex) {
    // Rows go by sex, columns by occupation: sex 1 with occupation 2 is icon_role_6.jpg. A sex out
    // of range gives icon_role_1.jpg.
    constexpr std::array<std::array<const char*, 3>, 2> kPortraits{{
        {"icon_role_1.jpg", "icon_role_3.jpg", "icon_role_5.jpg"},
        {"icon_role_2.jpg", "icon_role_4.jpg", "icon_role_6.jpg"},
    }};
    const char* fallback = kPortraits[0][0];
    return hasIndex(kPortraits, sex) ? valueAt(kPortraits[sex], occupation, fallback) : fallback;
}

std::string CharacterRoster::getPetIconByLibid(int libId) {
    // Library ids 3 to 48 and the activity pets have a picture of their own; any other id shows
    // that of pet 2.
    const bool hasPortrait = (libId >= 3 && libId <= 48) || PlayerRules::is_pet_from_activity(libId);
    return hasPortrait ? format("icon_pet_%d.jpg", libId) : "icon_pet_2.jpg";
}

std::string CharacterRoster::getCharacterIconFileNameByIndex(int slot) const {
    const SCharacterAttrib& shown = characterAttrib(slot);
    // An empty record has database id 0, so a character that was never flushed has no icon yet.
    if (shown.dbId < 1)
        return {};
    return slot == kPlayerSlot ? getPlyaerIconByOCCAndSex(shown.occupation, shown.sex) : getPetIconByLibid(shown.libId);
}

std::string CharacterRoster::getCharacterIconFileNameByLineUpDBID(int lineupId) const {
    // An unknown id becomes slot -1, whose empty record gives an empty text.
    return hasCharacter(kPlayerSlot) ? getCharacterIconFileNameByIndex(getCharacterIndexByDBID(lineupId)) : "";
}

} // namespace game
