/*
 * Checks the nodes that draw items, horoscopes and talismans in a slot, and the detail popups they
 * open. A test makes an adapter, and shown binds a node to the fixture's slot, hands it the
 * adapter and refreshes it; the parts are then looked up by tag. The Popups fixture adds opened,
 * which opens a node's popup on the scene, and outline turns the popup's lines into one string
 * that can be compared with computed positions. The bag, the warehouse and the player's state are
 * shared, so the fixture's destructor empties them.
 */
#include "app/config/IconResource.h"
#include "data/DataTools.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Sprite.h"
#include "screens/items/nodes/HoroscopeDataNode.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "screens/items/nodes/TalismanDataNode.h"
#include "support/Styles.h"
#include "ui/Kit.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"
#include "ui/widgets/SlotNode.h"

#include <typeindex>

namespace game {
namespace {

using Define = DataNodeUpdateDefine;

// The tests depend on the kind that the design tables give these ids, and on kFineGlaive being the
// piece that kGlaive is upgraded to.
constexpr int kGlaive = 1001, kFineGlaive = 1002, kReeds = 10, kHide = 11, kChest = 898, kBun = 676, kRuby = 546,
              kMossStone = 530;
// Levels have ids of their own: 3 is shown as Lv3 and 107 as Lv7, while 10 and 110 are shown as
// Maxed.
constexpr int kSpear = 1, kSpearAt3 = 3, kSpearAtTop = 10, kRingAt7 = 107, kRingAtTop = 110;

class ItemNodes : public Kit {
protected:
    ItemNodes() {
        DataTools::getInstance().loadAllData();
        TextResource::getInstance().loadBufferName();
        IconResource::getInstance().loadPropsIconConfig();
        slot->SetSlotIconNode(ImageResource::createNormalSlotIcon());
    }
    ~ItemNodes() override {
        // Clears the whole range because the tests fill different grids, such as 4 to 6 of the bag
        // and 9 of the warehouse. Anything left behind would change the owned counts of a later
        // test.
        for (int index = 0; index < kItemGridCount; ++index) {
            bag.updatePropsDataByIndex(index, {});
            warehouse.updateDataItemByIndex(index, {});
        }
        playerState().clear();
    }

    /// An item of the design tables in a grid of its own.
    static Ptr<PropsAdapter> item(int id, uint32_t count = 1, SCommunityEquipInfo equip = {}) {
        // An id that the tables lack, such as 99999, must still give an adapter, since the
        // snapshot is set on it without a check.
        auto adapter = PropsAdapterFactory::createPropsAdapterById(id);
        adapter->setSnapshot({.itemId = id, .count = count, .equip = equip});
        return adapter;
    }

    /// The item's node in the slot, refreshed once.
    template <class Adapter>
    Ptr<DataNode> shown(Ptr<DataNode> node, const Ptr<Adapter>& adapter, Define define) {
        // The order matters: the slot comes first because a horoscope node places its labels by
        // it, and the adapter must be set before the refresh that draws from it.
        slot->BindDataNode(node);
        node->SetDataObject(adapter);
        node->Update_UI(define);
        return node;
    }
    Ptr<DataNode> shown(const Ptr<PropsAdapter>& adapter, Define define) {
        return shown(PropsDataNodeFactory::createPropsDataNode(adapter), adapter, define);
    }

    // Keeps three states apart: "none" for a label that was not made, "hidden" for one that exists
    // but is invisible, and otherwise its text. Parts are made on demand and later hidden, so the
    // first two mean different things.
    static std::string words(const DataNode& node, int tag) {
        const auto* label = node.childByTag<TextViewFT>(tag);
        return !label ? "none" : !label->isVisible() ? "hidden" : label->GetText();
    }

    PropsBag& bag = PropsBag::sharedPropsBag();
    Warehouse& warehouse = Warehouse::sharedWarehouse();
    Ptr<SlotNode> slot = scene().place(make<SlotNode>(), {200, 240});
    SheetHandle horoscopes{"texture/package/horoscope.plist"};
};

TEST_F(ItemNodes, EachKindOfItemGetsItsOwnNodeAndAGemOfNeitherKindIsAMaterial) {
    // The gem made by create has no item behind it and so is neither a mosaic nor a melting stone;
    // it falls back to the material node. The unknown id and the null adapter get the plain base
    // node.
    const std::pair<Ptr<PropsAdapter>, std::type_index> props[] = {
        {item(kGlaive), typeid(PropsEquipDataNode)},
        {item(kChest), typeid(PropsGiftDataNode)},
        {item(kBun), typeid(PropsMedicDataNode)},
        {item(kRuby), typeid(PropsGemStoneMosaicDataNode)},
        {item(kMossStone), typeid(PropsGemStoneMeltingDataNode)},
        {item(kReeds), typeid(PropsStuffDataNode)},
        {PropsGemStoneAdapter::create(), typeid(PropsStuffDataNode)},
        {item(99999), typeid(PropsDataNode)},
        {nullptr, typeid(PropsDataNode)},
    };
    for (const auto& [adapter, kind] : props) {
        const auto node = PropsDataNodeFactory::createPropsDataNode(adapter);
        // typeid of the dereferenced pointer gives the node's real class, so a base or a derived
        // class in its place fails the test.
        EXPECT_EQ(std::type_index(typeid(*node)), kind) << (adapter ? adapter->getID() : -1);
    }

    const std::pair<Ptr<HoroscopeAdapter>, std::type_index> horoscopes[] = {
        {HoroscopeAdapterFactory::createHoroscopeAdapterById(kSpear), typeid(HoroscopeNormalDataNode)},
        {HoroscopeAdapterFactory::createHoroscopeAdapterById(SHoroscopeData::kExperienceId),
         typeid(HoroscopeExpDataNode)},
        {HoroscopeAdapterFactory::createHoroscopeAdapterById(SHoroscopeData::kPiecesId),
         typeid(HoroscopePiecesDataNode)},
        {HoroscopeAdapterFactory::createHoroscopeAdapterById(kNoId), typeid(HoroscopeDataNode)},
        {nullptr, typeid(HoroscopeDataNode)},
    };
    for (const auto& [adapter, kind] : horoscopes) {
        const auto node = HoroscopeDataNodeFactory::createHoroscopeDataNode(adapter);
        EXPECT_EQ(std::type_index(typeid(*node)), kind);
    }
}

TEST_F(ItemNodes, ANodeShowsOnlyItsOwnKindOfItemAndOnlyAKindOpensAPopup) {
    const Define define{.showFlags = Define::kIcon, .updateFlags = Define::kIcon};
    const auto equipment = make<PropsEquipDataNode>();
    // Reeds are no equipment, so the node hides itself, reports kNoData and does not even make an
    // icon.
    EXPECT_EQ(shown(equipment, item(kReeds), define)->isVisible(), false);
    EXPECT_EQ(equipment->Update_UI(define), DataNode::kNoData);
    EXPECT_EQ(equipment->childByTag(PropsDataNode::kIconTag), nullptr);

    const auto unknown = shown(item(99999), define);
    // The base node draws whatever it is given, an unknown item included, but it has no popup of
    // its own and ShowDetailInfor gives -2.
    EXPECT_EQ(unknown->Update_UI(define), DataNode::kRedrawn);
    unknown->SetDataDetailDefine(PropsDataNodeFactory::createPropsDefaultDetailDefine(&scene()));
    EXPECT_EQ(unknown->ShowDetailInfor(), -2);

    const auto reeds = shown(item(kReeds), define);
    reeds->SetDataDetailDefine(PropsDataNodeFactory::createPropsDefaultDetailDefine(&scene()));
    EXPECT_EQ(reeds->ShowDetailInfor(), 0);
}

TEST_F(ItemNodes, APartIsMadeAndRedrawnKeptOrHiddenByItsTwoBits) {
    // The show bit decides whether a part is visible, and the update bit whether it is made or
    // redrawn from the data. The icon has neither here and is not made.
    const auto node = shown(item(kReeds), {.showFlags = Define::kName, .updateFlags = Define::kName});
    EXPECT_EQ(words(*node, PropsDataNode::kNameTag), "Reed Bundle");
    EXPECT_EQ(node->childByTag(PropsDataNode::kIconTag), nullptr);

    node->SetDataObject(item(kHide));
    // No update bits: the name keeps the words of the previous item although the data has changed,
    // and the icon is not made although it is to be shown.
    EXPECT_EQ(node->Update_UI({.showFlags = Define::kName | Define::kIcon}), DataNode::kRedrawn);
    EXPECT_EQ(words(*node, PropsDataNode::kNameTag), "Reed Bundle");
    EXPECT_EQ(node->childByTag(PropsDataNode::kIconTag), nullptr);

    node->Update_UI({.showFlags = Define::kIcon, .updateFlags = Define::kName | Define::kIcon});
    EXPECT_EQ(words(*node, PropsDataNode::kNameTag), "hidden");
    // This raw pointer is read again after two more refreshes, one of which redraws the icon, so a
    // refresh has to reuse the icon's node and not replace it.
    const Node* icon = node->childByTag(PropsDataNode::kIconTag);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(node->contentSize(), icon->contentSize());

    // A refresh of the name gives it its words but leaves a hidden name hidden.
    node->Update_UI({.showFlags = Define::kName | Define::kIcon, .updateFlags = Define::kName | Define::kIcon});
    EXPECT_EQ(words(*node, PropsDataNode::kNameTag), "hidden");
    EXPECT_EQ(node->childByTag<TextViewFT>(PropsDataNode::kNameTag)->GetText(), "Boar Hide");
    EXPECT_TRUE(icon->isVisible());
    // A hidden name comes back only when made visible by hand; the next refresh then keeps it
    // visible and hides the icon, whose show bit is gone.
    node->childByTag(PropsDataNode::kNameTag)->setVisible(true);
    node->Update_UI({.showFlags = Define::kName, .updateFlags = Define::kName, .iconScale = 0.5f});
    EXPECT_EQ(words(*node, PropsDataNode::kNameTag), "Boar Hide");
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(ItemNodes, AStackShowsItsCountFromTwo) {
    // The largest 32-bit value means no count and is hidden, while the value one below it is a
    // real count. It must be printed as unsigned: read as signed it would come out as -2.
    const std::pair<uint32_t, std::string> counts[] = {
        {0, "hidden"}, {1, "hidden"}, {2, "2"}, {0xFFFFFFFE, "4294967294"}, {0xFFFFFFFF, "hidden"}};
    for (const auto& [count, expected] : counts) {
        const auto node = shown(item(kReeds, count), {.showFlags = Define::kCount, .updateFlags = Define::kCount});
        EXPECT_EQ(words(*node, PropsDataNode::kCountTag), expected) << count;
    }
}

TEST_F(ItemNodes, OwnedCountsTheBagAndTheWarehouseAndAPieceOfEquipmentIsItsOwnOne) {
    // Two reeds here and one in the warehouse make the 3 of the table below. The two glaives are
    // not added up, as a piece of equipment stands for itself, hence "1/2".
    bag.updatePropsDataByIndex(4, {.itemId = kReeds, .count = 2});
    warehouse.updateDataItemByIndex(9, {.itemId = kReeds, .count = 1});
    bag.updatePropsDataByIndex(5, {.itemId = kGlaive, .count = 1});
    bag.updatePropsDataByIndex(6, {.itemId = kGlaive, .count = 1});
    struct Case {
        int itemId;
        uint32_t needed;
        std::string shows;
        Color color, icon;
    };
    // Enough gives green words and a plain icon; too few gives white words and a grey icon. A need
    // of 0 is met and still shown as "3/0", whereas kNoNeedCount hides the label and leaves the
    // icon plain.
    const Case cases[] = {
        {kReeds, 5, "3/5", kWhite, ui::kGreyedOut}, {kReeds, 3, "3/3", kGreen, kWhite},
        {kReeds, 0, "3/0", kGreen, kWhite},         {kGlaive, 2, "1/2", kWhite, ui::kGreyedOut},
        {kGlaive, 1, "1/1", kGreen, kWhite},        {kReeds, Define::kNoNeedCount, "hidden", kWhite, kWhite},
    };
    const uint32_t parts = Define::kIcon | Define::kOwnedNeeded;
    for (const Case& test : cases) {
        const auto node =
            shown(item(test.itemId), {.showFlags = parts, .updateFlags = parts, .needCount = test.needed});
        EXPECT_EQ(words(*node, PropsDataNode::kOwnedNeededTag), test.shows) << test.itemId << " of " << test.needed;
        EXPECT_EQ(node->childByTag(PropsDataNode::kIconTag)->color(), test.icon) << test.itemId << " " << test.needed;
        if (test.needed != Define::kNoNeedCount) {
            EXPECT_EQ(node->childByTag<TextViewFT>(PropsDataNode::kOwnedNeededTag)->style().color, test.color);
        }
        // Shown and not redrawn, it keeps its look.
        node->Update_UI({.showFlags = parts, .needCount = 4});
        EXPECT_EQ(words(*node, PropsDataNode::kOwnedNeededTag), test.shows) << test.itemId << " of " << test.needed;
    }
}

TEST_F(ItemNodes, TheUpgradeMarkShowsWhileTheUpgradeCanBeMadeAndGoesWithItsShowBit) {
    const SComposeItemData* recipe = PropsAdapter::get_compose_data_by_dest_id(kFineGlaive);
    ASSERT_NE(recipe, nullptr);
    // This slot is an index into the recipe's materials and hides the fixture's member of the same
    // name. The bag gets exactly the counts that the recipe asks for, and the player exactly its
    // price, so the upgrade is just possible.
    for (int slot = 0; slot < SComposeItemData::kMaterials; ++slot)
        if (recipe->usesMaterial(slot))
            bag.updatePropsDataByIndex(slot, {.itemId = recipe->materialIds[slot],
                                              .count = static_cast<uint32_t>(recipe->materialCounts[slot])});
    playerState().baseInfo.money = recipe->moneyCost;

    const Define withMark{.showFlags = Define::kUpgradeMark, .updateFlags = Define::kUpgradeMark};
    const auto node = shown(item(kGlaive), withMark);
    // A mark that was not made and one that is hidden both count as not shown.
    const auto markShown = [&] {
        const Node* mark = node->childByTag(PropsDataNode::kUpgradeMarkTag);
        return mark && mark->isVisible();
    };
    EXPECT_TRUE(markShown());
    // The upgrade is still possible here, so it is the missing show bit alone that takes the mark
    // away.
    node->Update_UI({.showFlags = Define::kName, .updateFlags = Define::kUpgradeMark});
    EXPECT_FALSE(markShown());

    // One coin short, with the materials untouched, so money alone decides.
    playerState().baseInfo.money = recipe->moneyCost - 1;
    node->Update_UI(withMark);
    EXPECT_FALSE(markShown());
}

/// The popup's lines from the top down, each as its tag and how far its centre lies below the frame's top edge; a
/// divider is marked with a "-". `height` is the frame's.
std::string outline(const Node& popup, float* height = nullptr) {
    // The frame is the popup's first child and the content its last; the lines are children of the
    // content.
    const Node& content = *popup.children().back();
    const float top = popup.children().front()->contentSize().height / 2;
    if (height)
        *height = 2 * top;
    std::vector<std::pair<float, std::string>> lines;
    for (const Ptr<Node>& line : content.children()) {
        // Positions are measured from the frame's centre with y upwards. In a frame 100 high the
        // top edge is at 50, so a line at y = 23 lies 27 below it.
        const float below = top - line->position().y;
        // Lines have tags from 2 up. A text counts wherever it stands, while any other node counts
        // as a divider only if it is centred and 7 high, which leaves out pictures.
        if (line->tag() >= 2 && dynamic_cast<const TextViewFT*>(line.get()))
            lines.emplace_back(below, format("%d@%g ", line->tag(), below));
        else if (line->tag() >= 2 && line->position().x == 0 && line->contentSize().height == 7)
            lines.emplace_back(below, format("-%d@%g ", line->tag(), below));
    }
    // Sorting by distance makes the string independent of the order in which the lines were added.
    std::ranges::sort(lines);
    std::string drawn;
    for (const auto& line : lines)
        drawn += line.second;
    return drawn;
}

class Popups : public ItemNodes {
protected:
    /// Opens the item's popup on the scene, and gives its root.
    Node& opened(DataNode& node, DataDetailDefine define) {
        // The popup must be exactly one new child at the end of the scene, since the last child is
        // what the caller gets.
        const size_t before = scene().children().size();
        node.SetDataDetailDefine(std::move(define));
        EXPECT_EQ(node.ShowDetailInfor(), 0);
        EXPECT_EQ(scene().children().size(), before + 1);
        return *scene().children().back();
    }
    Node& opened(DataNode& node) {
        return opened(node, PropsDataNodeFactory::createPropsDefaultDetailDefine(&scene()));
    }

    /// The height of the description's rows.
    static float rows(const Node& popup, int tag = 3) {
        // Depends on the font and on how the text wraps, so the tests read it from the popup and
        // compute the other positions from it.
        return popup.children().back()->childByTag(tag)->contentSize().height;
    }
};

TEST_F(Popups, LinesStackFromTheTopByEachKindsHeightsAndGaps) {
    const Define icon{.showFlags = Define::kIcon, .updateFlags = Define::kIcon};
    // 18 from the top edge, then each line's gap above it and its own height: 18 for a name, 7 for a divider.
    Node& gift = opened(*shown(item(kChest), icon));
    float height = 0;
    // The name fills 18 to 36. After a gap of 10 the next line fills 46 to 64, and after a gap of
    // 30 the divider fills 94 to 101. The description starts 10 lower, at 111, and 18 is left
    // below it.
    EXPECT_EQ(outline(gift, &height), format("2@27 5@55 -15@97.5 3@%g ", 111 + rows(gift) / 2));
    EXPECT_EQ(height, 111 + rows(gift) + 18);

    Node& bun = opened(*shown(item(kBun), icon));
    const float d = rows(bun);
    // Below the description the divider's centre is 10 + 3.5 = 13.5 lower. The last line starts at
    // 10 + 7 + 10 = 27 and is 14 high, so its centre is at 34 and its end at 41.
    EXPECT_EQ(outline(bun, &height),
              format("2@27 5@55 -15@97.5 3@%g -16@%g 14@%g ", 111 + d / 2, 111 + d + 13.5, 111 + d + 34));
    EXPECT_EQ(height, 111 + d + 41 + 18);

    Node& reeds = opened(*shown(item(kReeds), icon));
    const float r = rows(reeds);
    EXPECT_EQ(outline(reeds), format("2@27 -15@99.5 3@%g -16@%g 14@%g ", 113 + r / 2, 113 + r + 13.5, 113 + r + 34));

    // The name's own height; the level line 18 below it; its divider 20 below that.
    const auto ring = TalismanAdapter::create();
    ring->setSnapshot({.itemId = kRingAt7});
    const auto talisman = make<TalismanDataNode>();
    shown(talisman, ring, icon);
    Node& popup = opened(*talisman, TalismanDataNodeFactory::createTalismanDefaultDetailDefine(&scene()));
    const float name = rows(popup, 2), level = rows(popup, 3), experience = rows(popup, 4);
    // The top edge of the first divider. The experience line starts 7 + 10 = 17 below it, and the
    // description another 10 + 7 + 10 = 27 below the end of that line, which gives the 44.
    const float below = 18 + name + 10 + level + 20;
    EXPECT_EQ(outline(popup), format("2@%g 3@%g -6@%g 4@%g -7@%g 5@%g ", 18 + name / 2, 18 + name + 10 + level / 2,
                                     below + 3.5, below + 17 + experience / 2, below + 17 + experience + 13.5,
                                     below + 44 + experience + rows(popup, 5) / 2));
}

TEST_F(Popups, AnEquipmentPopupTallerThanTheScreenIsShrunkToIt) {
    SCommunityEquipInfo full{.strengthenLevel = 9, .quality = 5, .holeCount = 4, .gemIds = {546, 550, 554, 558}};
    full.addedTypes = {1, 2, 3, 4, 5};
    full.addedValues = {10, 20, 30, 40, 50};
    // A piece with five properties, which no piece of the pack has.
    constexpr int kCrowdedPiece = 1200;
    // The piece is added to a copy of the tables, which is then installed as a whole.
    DesignTables tables = DataTools::getInstance().tables();
    SItemData crowded = *DataTools::getInstance().getItemDataById(1005);
    crowded.id = kCrowdedPiece;
    // Fills the three empty places by repeating the first two properties in turn: index 2 takes 0,
    // index 3 takes 1 and index 4 takes 0.
    for (int index = 2; index < 5; ++index)
        crowded.properties[0][index] = crowded.properties[0][index % 2];
    tables.items.add(crowded);
    DataTools::getInstance().install(std::move(tables));

    const auto node = shown(item(kCrowdedPiece, 1, full), {});
    Node& popup = opened(*node);
    float height = 0;
    const std::string lines = outline(popup, &height);
    EXPECT_THAT(lines, testing::StartsWith("2@27 4@51 5@75 "));
    EXPECT_THAT(lines, testing::HasSubstr(" -16@"));
    // A popup that fits the screen would not be shrunk and the checks below would mean nothing, so
    // the test stops here in that case.
    ASSERT_GT(height, kDesignSize.height) << lines;
    // Frame and content are siblings and are scaled separately, so both need the same factor or
    // the lines would leave the frame. A popup 1.25 times the screen's height gets 0.8.
    EXPECT_FLOAT_EQ(popup.children().back()->scale().y, kDesignSize.height / height);
    EXPECT_FLOAT_EQ(popup.children().front()->scale().y, kDesignSize.height / height);
}

// Fails on any picture or text that the pack lacks.
TEST_F(Popups, EveryKindIsDrawnFromThePack) {
    scene().addChild(ImageResource::createDefaultBGNode());
    const uint32_t parts = Define::kIcon | Define::kCount | Define::kName | Define::kOwnedNeeded;
    const auto place = [&](Vec2 at) {
        const auto holder = scene().place(make<SlotNode>(), at);
        holder->SetSlotIconNode(ImageResource::createNormalSlotIcon());
        return holder;
    };
    // Gives the reeds below "3/5", so the picture includes an item that falls short of its need.
    bag.updatePropsDataByIndex(0, {.itemId = kReeds, .count = 3});
    const std::pair<Ptr<PropsAdapter>, uint32_t> items[] = {{item(kGlaive), 2},
                                                            {item(kReeds, 3), 5},
                                                            {item(kChest), Define::kNoNeedCount},
                                                            {item(kBun, 12), Define::kNoNeedCount},
                                                            {item(kRuby), Define::kNoNeedCount}};
    float x = 60;
    for (const auto& [adapter, needed] : items) {
        const auto node = PropsDataNodeFactory::createPropsDataNode(adapter);
        place({x, 400})->BindDataNode(node);
        node->SetDataObject(adapter);
        node->Update_UI({.showFlags = parts, .updateFlags = parts, .needCount = needed});
        x += 150;
    }
    const auto horoscope = HoroscopeAdapterFactory::createHoroscopeAdapterById(kSpearAt3);
    horoscope->setSnapshot({.itemId = kSpearAt3});
    const auto sign = HoroscopeDataNodeFactory::createHoroscopeDataNode(horoscope);
    place({355, 270})->BindDataNode(sign);
    sign->SetDataObject(horoscope);
    sign->Update_UI({.showFlags = 0x4B, .updateFlags = 0x4B});
    const auto ring = TalismanAdapter::create();
    ring->setSnapshot({.itemId = kRingAt7});
    const auto talisman = TalismanDataNodeFactory::createTalismanDataNode(ring);
    place({445, 270})->BindDataNode(talisman);
    talisman->SetDataObject(ring);
    // The second argument picks the small picture; the refresh without it draws no icon for a
    // talisman.
    talisman->Update_UI({.showFlags = Define::kIcon | Define::kLevel, .updateFlags = 0x4A}, false);
    run(0.5f);
    screenshot("item-nodes");

    // Two holes with a gem in each; the other two entries are -1 for no gem.
    SCommunityEquipInfo gems{.strengthenLevel = 3, .quality = 2, .holeCount = 2, .gemIds = {546, 550, -1, -1}};
    gems.addedTypes = {1, 13};
    gems.addedValues = {12, 90};
    const auto piece = item(kFineGlaive, 1, gems);
    const auto node = shown(piece, {.showFlags = Define::kIcon, .updateFlags = Define::kIcon});
    slot->setPosition({300, 120});
    opened(*node);
    run(0.5f);
    screenshot("item-nodes-equipment");
    // Takes the equipment popup away before the next two open, so that it is not in the last
    // picture.
    node->CloseDetailInfor();
    opened(*sign, HoroscopeDataNodeFactory::createHoroscopeDefaultDetailDefine(&scene()));
    opened(*talisman, TalismanDataNodeFactory::createTalismanDefaultDetailDefine(&scene()));
    run(0.5f);
    screenshot("item-nodes-charms");
}

TEST_F(Popups, EveryWordOfAnItemAndOfItsPopupCarriesTheCaptionsOutline) {
    const uint32_t parts = Define::kIcon | Define::kCount | Define::kName | Define::kOwnedNeeded;
    SCommunityEquipInfo gems{.strengthenLevel = 3, .quality = 2, .holeCount = 2, .gemIds = {546, 550, -1, -1}};
    gems.addedTypes = {1, 13};
    gems.addedValues = {12, 90};
    for (const Ptr<PropsAdapter>& adapter :
         {item(kFineGlaive, 1, gems), item(kReeds, 3), item(kChest), item(kBun, 12), item(kRuby)}) {
        // A need of 5 brings up the owned label, and the stacks of 3 and 12 bring up the count
        // label, so these words are there to be checked too.
        const auto node = shown(adapter, {.showFlags = parts, .updateFlags = parts, .needCount = 5});
        EXPECT_THAT(support::outlinesAmiss(*node), testing::IsEmpty()) << adapter->getName();
        // The popup hangs on the scene and not on the node, so it needs a check of its own.
        EXPECT_THAT(support::outlinesAmiss(opened(*node)), testing::IsEmpty()) << adapter->getName();
        node->CloseDetailInfor();
    }
    const auto horoscope = HoroscopeAdapterFactory::createHoroscopeAdapterById(kSpearAt3);
    horoscope->setSnapshot({.itemId = kSpearAt3});
    const auto sign = HoroscopeDataNodeFactory::createHoroscopeDataNode(horoscope);
    shown(sign, horoscope, {.showFlags = 0x4B, .updateFlags = 0x4B});
    EXPECT_THAT(
        support::outlinesAmiss(opened(*sign, HoroscopeDataNodeFactory::createHoroscopeDefaultDetailDefine(&scene()))),
        testing::IsEmpty());
    sign->CloseDetailInfor();
    const auto ring = TalismanAdapter::create();
    ring->setSnapshot({.itemId = kRingAt7});
    const auto talisman = make<TalismanDataNode>();
    shown(talisman, ring, {.showFlags = Define::kIcon, .updateFlags = Define::kIcon});
    EXPECT_THAT(
        support::outlinesAmiss(opened(*talisman, TalismanDataNodeFactory::createTalismanDefaultDetailDefine(&scene()))),
        testing::IsEmpty());
}

TEST_F(ItemNodes, AHoroscopeShowsItsLevelOrMaxedAndPlacesItsLabelsByTheSlot) {
    const Define all{.showFlags = 0x4B, .updateFlags = 0x4B};
    for (const auto& [id, level] : {std::pair{kSpearAt3, "Lv3"}, {kSpearAtTop, "Maxed"}}) {
        const auto horoscope = HoroscopeAdapterFactory::createHoroscopeAdapterById(id);
        horoscope->setSnapshot({.itemId = id});
        const auto node = shown(HoroscopeDataNodeFactory::createHoroscopeDataNode(horoscope), horoscope, all);
        // For a horoscope kNoData does not mean that nothing was drawn: the node is visible and
        // its labels are filled.
        EXPECT_EQ(node->Update_UI(all), DataNode::kNoData);
        EXPECT_TRUE(node->isVisible());
        EXPECT_EQ(words(*node, HoroscopeDataNode::kNameTag), "The Spear");
        EXPECT_EQ(words(*node, HoroscopeDataNode::kLevelTag), level);
        EXPECT_TRUE(node->childByTag(HoroscopeDataNode::kQualityTag)->isVisible());
        // Half of the slot's 78 is 39, so the name sits at -39 + 15 = -24, just inside the lower
        // edge, and the level at -39 - 3 = -42, just below it.
        EXPECT_EQ(node->childByTag(HoroscopeDataNode::kNameTag)->position().y, -78 / 2 + 15);
        EXPECT_EQ(node->childByTag(HoroscopeDataNode::kLevelTag)->position().y, -78 / 2 - 3);
    }
}

TEST_F(Popups, AHoroscopesDescriptionRunsBesideItsPicture) {
    const auto horoscope = HoroscopeAdapterFactory::createHoroscopeAdapterById(kSpearAt3);
    horoscope->setSnapshot({.itemId = kSpearAt3});
    const auto node = shown(HoroscopeDataNodeFactory::createHoroscopeDataNode(horoscope), horoscope, {});
    Node& popup = opened(*node, HoroscopeDataNodeFactory::createHoroscopeDefaultDetailDefine(&scene()));
    // The first two centres are fixed: 18 + 22 / 2 = 29, then 18 + 22 + 10 + 18 / 2 = 59. The rest
    // depend on how the description wraps, so only their order is checked.
    EXPECT_THAT(outline(popup), testing::MatchesRegex("3@29 4@59 5@[0-9.]+ -10@[0-9.]+ 6@[0-9.]+ 7@[0-9.]+ "
                                                      "-11@[0-9.]+ 8@[0-9.]+ -11@[0-9.]+ 9@[0-9.]+ "));
    const auto* description = popup.children().back()->childByTag<TextViewFT>(5);
    // Leaves 177 for the text, as the picture takes 78 of the width.
    EXPECT_EQ(description->style().wrapWidth, 291 - 36 - 78);
}

TEST_F(ItemNodes, ATalismanShowsTheChosenPictureOnlyThroughItsOwnRefresh) {
    const Define all{.showFlags = 0x4A, .updateFlags = 0x4A};
    for (const auto& [id, level, big] : {std::tuple{kRingAt7, "Lv7", true}, {kRingAtTop, "Maxed", false}}) {
        const auto ring = TalismanAdapter::create();
        ring->setSnapshot({.itemId = id});
        const auto node = TalismanDataNodeFactory::createTalismanDataNode(ring);
        shown(node, ring, all);
        // The common refresh draws the labels but makes no icon, as it cannot know which size is
        // wanted.
        EXPECT_EQ(node->childByTag(TalismanDataNode::kIconTag), nullptr);
        EXPECT_EQ(node->Update_UI(all, big), DataNode::kNoData);
        EXPECT_EQ(words(*node, TalismanDataNode::kNameTag), "Iron Ring");
        EXPECT_EQ(words(*node, TalismanDataNode::kLevelTag), level);
        const auto expected = big ? Icons::createBigTalismanIconSpriteByID(ring->getTypeID())
                                  : Icons::createSmallTalismanIconSpriteByID(ring->getTypeID());
        // The two sprites are separate objects, so it is their textures that are compared.
        EXPECT_EQ(node->childByTag<Sprite>(TalismanDataNode::kIconTag)->frame().texture, expected->frame().texture);
    }
}

TEST_F(ItemNodes, PopupLinesTakeTheirHeightsAndGapsByTag) {
    const auto line = [](int tag, float height) {
        auto node = make<Node>();
        node->setTag(tag);
        node->setContentSize({10, height});
        return node;
    };
    struct Case {
        Ptr<DataNode> kind;
        std::vector<std::array<int, 3>> tagHeightGap;
    };
    // Each entry is a tag, the expected height and the expected gap above. The same tag can differ
    // by kind: the divider 15 has a gap of 10 in the base node, 30 for a gift and 60 for a melting
    // stone.
    const Case cases[] = {
        {make<PropsDataNode>(), {{2, 18, 0}, {3, 33, 10}, {5, 18, 10}, {4, 14, 10}, {14, 14, 10}, {15, 33, 10}}},
        {make<PropsEquipDataNode>(), {{2, 18, 0}, {4, 14, 8}, {6, 33, 8}, {7, 14, 6}, {16, 33, 6}}},
        {make<PropsGiftDataNode>(), {{15, 33, 30}, {3, 33, 10}}},
        {make<PropsGemStoneMosaicDataNode>(), {{15, 33, 30}, {8, 14, 10}}},
        {make<PropsGemStoneMeltingDataNode>(), {{15, 33, 60}, {16, 33, 10}}},
        {make<HoroscopeNormalDataNode>(), {{3, 22, 0}, {4, 18, 10}, {9, 18, 10}, {10, 33, 10}, {2, 33, 10}}},
        {make<TalismanDataNode>(), {{2, 33, 0}, {6, 33, 20}, {3, 33, 10}}},
    };
    for (const Case& test : cases)
        for (const auto& [tag, height, gap] : test.tagHeightGap) {
            // The odd height shows which lines keep their own: these give 33, so the fraction is
            // cut off and not rounded to 34. The others give a height fixed by their tag, whatever
            // the node measures.
            const auto probe = line(tag, 33.7f);
            EXPECT_EQ(test.kind->DatailInfor_ItemHeight(*probe), height) << typeid(*test.kind).name() << " " << tag;
            EXPECT_EQ(test.kind->DatailInfor_ItemMarginTop(*probe), gap) << typeid(*test.kind).name() << " " << tag;
        }
}

} // namespace
} // namespace game
