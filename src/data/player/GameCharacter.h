// The hero and the recruited pets: each has the server's attribute record and its equipment.
#pragma once

#include "data/items/CharmGrids.h"

#include <string>
#include <vector>

namespace game {

/// Character slots 0 to 29 hold pets.
inline constexpr int kPlayerSlot = 30;
inline constexpr int kCharacterSlots = kPlayerSlot + 1;
/// The first three are the schools that a player can choose.
inline constexpr int kOccupations = 5;

struct EquipNode {
    int slot = -1;
    SCommunityEquipGridInfo grid;

    /// A grid whose count is 0 empties the node.
    void setEquipData(const SCommunityEquipGridInfo& data) { grid = data.count > 0 ? data : SCommunityEquipGridInfo{}; }
};

/// An equipment slot exists from the first SetEquip for it. Ids and slots that are not found give -1.
class GameCharacter : public Object {
public:
    int characterSlot() const { return m_characterSlot; }
    virtual int getDBID() const = 0;
    virtual const std::string& name() const = 0;
    virtual int level() const = 0;

    virtual bool IsValidEquipIndex(int slot) const = 0;
    /// The equipment slot behind a position of the character screen.
    virtual int equipSlotAt(int position) const = 0;

    bool SetEquip(int slot, const SCommunityEquipGridInfo& grid);
    ItemGridRef GetEquipItemGridInfoByIndex(int slot) const;
    int GetEquipItemIDByIndex(int slot) const;
    /// The id and the slot of the worn piece of the same equipment type as this item.
    int GetEquipItemID(int itemId) const;
    int GetEquipIndex(int itemId) const;
    int GetCurWeapon() const;

    // These move grids between the bag and a slot once the server has agreed. The last two need a worn piece.
    bool EquipOn(int bagIndex, int slot);
    bool EquipSwitch(int bagIndex, int slot);
    bool EquipOff(int slot, int bagIndex) { return EquipSwitch(bagIndex, slot); }

protected:
    explicit GameCharacter(int characterSlot) : m_characterSlot(characterSlot) {}

private:
    std::shared_ptr<EquipNode> nodeAt(int slot) const;

    int m_characterSlot;
    std::vector<std::shared_ptr<EquipNode>> m_equipment;
};

class GameCharacterPlayer final : public GameCharacter {
public:
    explicit GameCharacterPlayer(int dbId) : GameCharacter(kPlayerSlot) { attrib.dbId = dbId; }

    int getDBID() const override { return attrib.dbId; }
    const std::string& name() const override { return attrib.nickname; }
    int level() const override { return static_cast<int>(attrib.level); }
    bool IsValidEquipIndex(int slot) const override { return slot >= 0 && slot < protocol::kPlayerEquipSlots; }
    int equipSlotAt(int position) const override;

    const std::string& getNickName() const { return name(); }
    void setAttribInfo(const SPlayerAttrib& record) { attrib = record; }

    SPlayerAttrib attrib;
};

class GameCharacterPet final : public GameCharacter {
public:
    GameCharacterPet(int characterSlot, int dbId) : GameCharacter(characterSlot) { attrib.dbId = dbId; }

    int getDBID() const override { return attrib.dbId; }
    const std::string& name() const override { return attrib.name; }
    int level() const override { return static_cast<int>(attrib.level); }
    bool IsValidEquipIndex(int slot) const override { return slot >= 0 && slot < protocol::kPetEquipSlots; }
    int equipSlotAt(int position) const override;

    /// Takes the name, the occupation and the skill from the actor table when it knows the pet.
    void setAttribInfo(const SDBCommunityAttr& record);

    static Color get_quality_color_by_quality_level(int quality);
    static Color get_quality_color(int libId);
    Color getQualityColor() const { return get_quality_color(attrib.libId); }

    SDBCommunityAttr attrib;
    EquippedHoroscopes horoscopes{2};
};

} // namespace game
