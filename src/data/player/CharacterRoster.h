// The player's characters, and the record of each that the screens show.
#pragma once

#include "data/player/GameCharacter.h"

namespace game {

struct SCharacterAttrib {
    std::string name, occupationName, skillName;
    /// 0 in an empty slot.
    int dbId = 0;
    /// 0 for the player.
    int libId = 0;
    int occupation = -1;
    int sex = 0;
    int level = 0;
    float expProgress = 0;
    float hp = 0;
    uint32_t physical = 0, magic = 0, supernatural = 0;
};

/// What is absent reads as null, an empty text, or -1 for a slot. A caller that keeps a character takes a Ptr to it.
class CharacterRoster {
public:
    /// Does nothing for a slot that is taken or out of range.
    void addCharacter(int slot, int dbId);
    void removeCharacter(int slot);
    /// Also clears the pet's display record.
    void removeCharacterByLibId(int libId);

    /// In the order they were added.
    std::span<const Ptr<GameCharacter>> characters() const { return m_characters; }
    int getCharacterCount() const { return static_cast<int>(m_characters.size()); }
    /// The pets shown without a gap from slot 0 on.
    int getCharacterPetCount() const;
    int getCharacterIndexByArrayIndex(int position) const;

    GameCharacter* getCharacter(int slot) const;
    bool hasCharacter(int slot) const { return getCharacter(slot) != nullptr; }
    GameCharacterPlayer* getCharacterPlayer() const;
    GameCharacterPet* getCharacterPet(int slot) const;
    // These two also take an id with kLineupPetOffset added.
    GameCharacterPet* getCharacterPetByDBID(int dbId) const { return findPet(&SDBCommunityAttr::dbId, dbId); }
    GameCharacterPet* getPetByLibId(int libId) const { return findPet(&SDBCommunityAttr::libId, libId); }
    /// A pet is named as in the line-up, with kLineupPetOffset added.
    int getCharacterIndexByDBID(int lineupId) const;
    std::string getCharacterName(int slot) const;
    ItemGridRef getItemGridInfoByEquipPos(int position, int slot) const;

    // 0 or empty without a player.
    int getMainPlayerDBID() const;
    std::string getMainPlayerNickName() const { return getCharacterName(kPlayerSlot); }
    int getMainPlayerLevel() const;
    int getMainPlayerOcc() const;

    /// A cleared record for a slot out of range.
    const SCharacterAttrib& characterAttrib(int slot) const;
    /// Refreshes a slot's display record from its character and tells the screens.
    void flushCharacterAttrib(int slot);
    /// The player's experience progress, 0 to 1.
    float getExpPercentByCharacterIndex() const;

    static std::string getOccName(int occupation);
    static std::string getSkillName(int skillId);

    static std::string getPlyaerIconByOCCAndSex(int occupation, int sex);
    static std::string getPetIconByLibid(int libId);
    std::string getCharacterIconFileNameByIndex(int slot) const;
    std::string getCharacterIconFileNameByLineUpDBID(int lineupId) const;

    int playerSkillId = kNoId;

protected:
    void clearCharacters();

private:
    GameCharacterPet* findPet(int32_t SDBCommunityAttr::*field, int id) const;

    std::vector<Ptr<GameCharacter>> m_characters;
    std::array<SCharacterAttrib, kCharacterSlots> m_attribs;
};

} // namespace game
