// The design records of items and of equipment suits.
#pragma once

#include "data/tables/Table.h"

#include <array>
#include <string>

namespace game {

/// Any other value is a plain item.
enum class ItemKind : int32_t { None = -1, Medicine = 0, Equipment = 1, Material = 4, Gift = 20 };

/// Also the number of the player's equipment slot that takes it.
enum class EquipType : int32_t {
    None = -1,
    Hat = 3,
    Clothes = 4,
    Shoes = 10,
    Weapon = 12,
    Treasure = 15,
    Amulet = 16,
    Soul = 17,
};

/// One base property of an item or a suit.
struct SBufferData {
    int type = kNoId;
    /// The property shows no value at any strengthen level.
    bool hidesValue = false;
    /// The first is the amount shown.
    std::array<float, 3> values{};
};

struct SItemData {
    static constexpr int kPropertyGroups = 3, kPropertiesPerGroup = 10, kOccupationFlags = 10;

    /// Where a material is found.
    struct Source {
        int city = 0, map = 0, stage = 0;
    };

    int id = kNoId;
    std::string name, description;
    ItemKind kind = ItemKind::None;
    int levelNeeded = 0;
    uint32_t stackLimit = 1;
    std::array<std::array<SBufferData, kPropertiesPerGroup>, kPropertyGroups> properties;
    EquipType equipType = EquipType::None;
    /// The item that an upgrade makes of this one.
    int composeDestId = 0;
    int price = 0;
    /// What a piece of equipment sells for before its gems and its strengthening count.
    int baseSalePrice = 0;
    int quality = 0;
    Source source;
    bool canSell = true;
    /// 1 for each occupation that may use the item.
    std::array<int, kOccupationFlags> occupationFlags{};

    bool IsEquip() const { return kind == ItemKind::Equipment; }
    bool IsMedic() const { return kind == ItemKind::Medicine; }
    bool IsGift() const { return kind == ItemKind::Gift; }
    bool IsStuff() const { return kind == ItemKind::Material; }
    bool IsGemStone_Melting() const { return IsStuff() && id >= 529 && id <= 533; }
    bool IsGemStone_Mosaic() const { return IsStuff() && id >= 546 && id <= 597; }
    bool IsInOcc(int occupation) const {
        return occupation >= 0 && occupation < kOccupationFlags && occupationFlags[occupation] == 1;
    }
    bool IsInLevel(int level) const { return level >= levelNeeded; }
    bool IsSameEquipType(EquipType type) const { return type == equipType; }
};

class CItemDataLib : public Table<SItemData> {
public:
    void Load(TableReader& in);
    const SItemData* GetItemByID(int id) const { return find(id); }
};

struct SEquipSuitData {
    int id = kNoId;
    std::string name;
    std::array<std::array<SBufferData, 4>, 4> properties;
};

class CEquipSuitDataMng : public Table<SEquipSuitData> {
public:
    void Load(TableReader& in);
    const SEquipSuitData* GetData(int id) const { return find(id); }
};

} // namespace game
