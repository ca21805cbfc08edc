/*
 * Shows sample prizes of the egg draw in a grid, each with its slot, picture, count, name and
 * description. The constructor first draws the samples into m_samples and then builds the cells
 * from them, so the order of those two calls matters. Each slot carries the index of its sample,
 * which is how a touch finds the prize again and passes it to PrizeDetails. Slots, words and
 * details sit in three separate nodes, so details can be cleared without touching the grid.
 */
#include "screens/shop/eggs/SmashEggsHelpLayer.h"

#include "app/util/MathUtil.h"
#include "data/DataTools.h"
#include "data/adapters/PropsKinds.h"
#include "data/rules/QualityColors.h"
#include "engine/base/Random.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "screens/shop/eggs/PrizeDetails.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"

namespace game {
namespace {

using namespace EggPrizes;

constexpr Size kPanel{650, 320};
constexpr float kMargin = 18;
constexpr int kColumns = 3, kFontSize = 18, kDescriptionFontSize = 16, kDescriptionRows = 4, kShownCombinations = 2;
constexpr Size kHighlightInsets{15, 15}, kHighlightSize{90, 90};
constexpr float kNameWidth = 96, kDescriptionLeft = 85;
constexpr std::array<uint32_t, 3> kMoneyCounts{100000, 500000, 1000000};

// The upper bound of the draw is included, hence the -1; `count` must be at least 1.
int pick(int count) {
    return Random::between(0, count - 1);
}

// An empty list gives kNoId, which addSample shows as a cell without name, description or picture.
int pickFrom(const std::vector<int>& ids) {
    return ids.empty() ? kNoId : ids[static_cast<size_t>(pick(static_cast<int>(ids.size())))];
}

// Ids without combination data are skipped. At most two names are listed: with three, the text is
// the heading, two names and "...", four lines in all, which just fills kDescriptionRows.
std::string petCombinations(int petId) {
    const DataTools& data = DataTools::getInstance();
    std::vector<std::string> names;
    if (const auto* lineup = data.getLineupById(petId))
        for (const int id : lineup->combinationIds)
            if (const auto* combination = data.getCombinationDataById(id))
                names.push_back(combination->name);
    if (names.empty())
        return text("embattleNoCombination"_key, "No Combination");
    std::string words = text("embattleCombination"_key, "Combination") + ":";
    for (size_t i = 0; i < names.size() && i < kShownCombinations; ++i)
        words += "\n" + names[i];
    return names.size() > kShownCombinations ? words + "\n..." : words;
}

} // namespace

SmashEggsHelpLayer::SmashEggsHelpLayer() {
    setContentSize(kPanel);
    takeTouches(TouchPriority::kSmashEggsHelp, Claims::Every);
    GenerateRandomReward();
    initContent();
}

void SmashEggsHelpLayer::GenerateRandomReward() {
    const DesignTables& tables = DataTools::getInstance().tables();
    std::vector<int> rare;
    for (const int id : prizePets(tables)) {
        const int quality = tables.actors.GetActorAttrib(id).quality;
        // Only pets of quality 6 to 8 can be the first sample; the second is drawn without this
        // limit.
        if (quality >= 6 && quality <= 8)
            rare.push_back(id);
    }
    const int first = pickFrom(rare);
    // The order here is the order in the grid, three to a row: pets and gold on top, money, the
    // elixir and the first drop in the middle, the other drops below.
    m_samples = {{
        {PrizeType::Pet, first, 1},
        {PrizeType::Pet, pickFrom(prizePets(tables, first)), 1},
        {PrizeType::Currency, kGold, 60},
        {PrizeType::Currency, kMoney, kMoneyCounts[static_cast<size_t>(pick(std::ssize(kMoneyCounts)))]},
        {PrizeType::Item, kElixir, 1},
        {PrizeType::Item, pickFrom(dropItems(tables, 154)), 1},
        {PrizeType::Item, pickFrom(dropItems(tables, 155)), 1},
        {PrizeType::Item, pickFrom(dropItems(tables, 156)), 10},
        {PrizeType::Item, pickFrom(dropItems(tables, 157)), 10},
    }};
}

void SmashEggsHelpLayer::initContent() {
    const Vec2 centre = kDesignSize.centre() - Vec2(0, 45);
    // If no tips background can be made, a half-transparent grey layer of the same size and tag
    // takes its place.
    if (auto tips = ImageResource::createTipsBG()) {
        tips->setContentSize(kPanel);
        place(tips, centre, 0, kTipsBackground);
    } else {
        place(ui::anchored(make<ColorLayer>(Rgba{128, 128, 128, 128}, kPanel), anchor::kCentre), centre, 0,
              kTipsBackground);
    }
    // Each node's tag doubles as its z-order. addSample and the touch handlers look the nodes up
    // by tag, so they must exist before the first sample is added.
    addChild(make<Node>(), kSlots, kSlots);
    addChild(make<Node>(), kWords, kWords);
    addChild(make<Node>(), kDetails, kDetails);
    const Size inner{kPanel.width - 2 * kMargin, kPanel.height - 2 * kMargin};
    // The inner area is 614 by 284, so a cell is about 204.7 by 94.7. Dividing the height by
    // kColumns works because nine samples in three columns also make three rows.
    const Size cell{inner.width / kColumns, inner.height / kColumns};
    for (int i = 0; i < kSamples; ++i) {
        // Sample 5 has column 5 % 3 = 2 and row 5 / 3 = 1: two cell widths from the left edge and
        // one cell height down, as y grows upwards.
        const Vec2 topLeft(centre.x - inner.width / 2 + static_cast<float>(i % kColumns) * cell.width,
                           centre.y + inner.height / 2 - static_cast<float>(i / kColumns) * cell.height);
        addSample(i, topLeft, cell.width);
    }
}

void SmashEggsHelpLayer::addSample(int index, Vec2 cellTopLeft, float cellWidth) {
    const Prize& prize = m_samples[static_cast<size_t>(index)];
    const Vec2 at = cellTopLeft + Vec2(40, -40);
    auto slot = childByTag(kSlots)->place(make<SlotNode>(), at, {}, index);
    slot->SetSlotIconNode(ImageResource::createNormalSlotIcon());
    slot->SetHighLightNode(ui::nineSlice("smash_eggs_slot_highlight.png", kHighlightInsets, kHighlightSize));
    slot->SwitchHighLight(false);
    slot->SetSlotNodeListener(this);
    slot->SetTouchPrioritySwallow(TouchPriority::kSmashEggsHelp - 3, true);
    slot->SetSlotType(0);
    // Must match the position in m_samples, since the touch handlers use it as an index there
    // without a check.
    slot->SetSlotIndex(index);

    Node& words = *childByTag(kWords);
    std::string name, description;
    Color nameColor = ui::kGold;
    // Currencies are matched by id first, so they never reach the pet and item lookups.
    if (prize.id == kMoney || prize.id == kGold) {
        name = prize.id == kMoney ? text("Cmn_Money"_key, "Money") : text("Cmn_Gold"_key, "Gold");
        description = name + "\n" + PrizeDetails::countText(prize);
    } else if (prize.type == PrizeType::Pet && prize.id != kNoId) {
        const SActorData& pet = DataTools::getInstance().getActorDataById(prize.id);
        name = pet.name;
        nameColor = QualityColors::pet(pet.quality);
        description = petCombinations(prize.id);
    } else if (prize.type == PrizeType::Item && prize.id != kNoId) {
        auto adapter = PropsAdapterFactory::createPropsAdapterById(prize.id);
        adapter->setDataID(prize.id);
        name = adapter->getName();
        nameColor = adapter->getQualityLevelColor();
        const SItemData* item = adapter->getBaseData();
        // A gem with an available first property is described by that property and its value, with
        // any fraction cut off; other items use their own description.
        if (item && item->IsGemStone_Mosaic() && adapter->isPropertyItemAvailable(0, 0))
            description = adapter->getPropertyItemName(0, 0) +
                          format("\n+%d", static_cast<int>(item->properties[0][0].values[0]));
        else
            description = adapter->getDescription();
        auto node = PropsDataNodeFactory::createPropsDataNode(adapter);
        // The binding is what makes PrizeDetails::show open the item's popup for this slot. The
        // node itself is hidden, because the picture is drawn in the words node below.
        slot->BindDataNode(node);
        slot->SetDataNodeVisible(false);
    }
    if (auto icon = PrizeDetails::icon(prize))
        words.place(icon, at);
    words.place(ui::caption(PrizeDetails::countText(prize), kFontSize, ui::kCream), cellTopLeft + Vec2(40, -65));
    // A long name may reach under the description, but not out of its cell on the left.
    words.place(ui::shrunkToWidth(ui::caption(name, kFontSize, nameColor), kNameWidth), cellTopLeft + Vec2(40, -85));
    // It may reach into the panel's margin, so that "Combination:" keeps its colon.
    auto paragraph = ui::paragraph(description, kDescriptionFontSize, ui::kCream,
                                   cellWidth - kDescriptionLeft + kMargin / 2, kDescriptionRows);
    paragraph->Prepare_Stroke(1, ui::kOutline);
    paragraph->Make();
    words.place(ui::anchored(paragraph, anchor::kTopLeft), cellTopLeft + Vec2(kDescriptionLeft, -5));
}

void SmashEggsHelpLayer::SlotNode_TouchBegin(SlotNode& slot, const Touch&) {
    PrizeDetails::show(slot, m_samples[static_cast<size_t>(slot.GetSlotIndex())], *childByTag(kDetails));
}

// Looks up the same sample as the touch's start did, so that hide undoes what show did for it.
void SmashEggsHelpLayer::SlotNode_TouchEnded(SlotNode& slot, const Touch&) {
    PrizeDetails::hide(slot, m_samples[static_cast<size_t>(slot.GetSlotIndex())], *childByTag(kDetails));
}

// A cancelled touch has to close the details too, or they would stay on the screen.
void SmashEggsHelpLayer::SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) {
    SlotNode_TouchEnded(slot, touch);
}

} // namespace game
