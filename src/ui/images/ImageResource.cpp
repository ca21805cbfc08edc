/*
 * Assembles the shared slots, buttons, badges, window frames and the pet panel from named
 * pictures. The plain makers return one configured widget, and the larger ones build on them: a
 * slot takes its well and highlight from the icon makers, and the pet panel lays out text lines on
 * the tips background. Windows and the pet panel place their children around their own origin, so
 * offsets there are measured from the middle.
 */
#include "ui/images/ImageResource.h"

#include "app/files/Texture2DUtil.h"
#include "data/DataTools.h"
#include "data/rules/QualityColors.h"
#include "ui/Builders.h"
#include "ui/widgets/SlotNode.h"

#include <map>

namespace game::ImageResource {

namespace {

// An id without an entry gives null, which is how callers learn that there is no picture.
Ptr<Sprite> pictureFor(int id, const std::map<int, std::string_view>& pictures) {
    const auto found = pictures.find(id);
    return found != pictures.end() ? ui::sprite(found->second) : nullptr;
}

Ptr<MenuItem> usualButton(std::string_view normal, std::string_view disabled, MenuItem::Callback callback) {
    auto item = ui::button(normal, normal, std::move(callback));
    // The pressed state reuses the normal picture, tinted, so a button needs only two files.
    item->selectedPicture()->setColor(ui::kGreyedOut);
    item->setDisabledPicture(ui::sprite(disabled));
    return item;
}

std::vector<Ptr<TextViewFT>> petDetailLines(const SActorData& pet, float width, bool outlined) {
    constexpr int kFontSize = 18;
    // The two builders of a pair must keep one signature. A function pointer carries no default
    // arguments, so the calls through it spell them all out.
    const auto line = outlined ? ui::caption : ui::label;
    const auto paragraph = outlined ? ui::outlinedParagraph : ui::paragraph;
    const DataTools& data = DataTools::getInstance();
    std::vector lines{ui::caption(pet.name, kFontSize, QualityColors::pet(pet.quality))};
    // A pet without a lineup, or with combination ids that have no data, adds no lines here and
    // gets the fallback text below.
    if (const auto* lineup = data.getLineupById(pet.id)) {
        for (const int id : lineup->combinationIds) {
            if (const auto* combination = data.getCombinationDataById(id)) {
                lines.push_back(line(combination->name, kFontSize, ui::kCream));
                lines.push_back(paragraph(combination->description, kFontSize, kWhite, width, 0, 2));
            }
        }
    }
    if (lines.size() == 1)
        lines.push_back(line(text("embattleNoCombination"_key, "No Combination"), kFontSize, kWhite));
    return lines;
}

} // namespace

Ptr<Sprite> createSprite(std::string_view file, const Rect& part) {
    return Sprite::create(SpriteFrame::of(Texture2DUtil::createTexture2DInResource(file), part));
}

Ptr<NineSlice> createNormalSlotIcon() {
    return ui::nineSlice("main_slot_0_icon.png", {9, 9}, {78, 78});
}

Ptr<NineSlice> createNormalSlotHighlightIcon() {
    return ui::nineSlice("main_slot_0_highlight.png", {9, 9}, {78, 78});
}

Ptr<SlotNode> createNormalSlot(float side) {
    auto slot = make<SlotNode>();
    auto icon = createNormalSlotIcon();
    // Sized before the move, which gives the local pointer up to the slot.
    icon->setContentSize({side, side});
    slot->SetSlotIconNode(std::move(icon));
    auto highlight = createNormalSlotHighlightIcon();
    highlight->setContentSize({side, side});
    slot->SetHighLightNode(std::move(highlight));
    slot->SwitchHighLight(false);
    return slot;
}

Ptr<SlotNode> createNormalSlot(SlotNodeListener& listener, int touchPriority) {
    auto slot = make<SlotNode>();
    slot->SetSlotIconNode(createNormalSlotIcon());
    slot->SetHighLightNode(createNormalSlotHighlightIcon());
    slot->SwitchHighLight(false);
    // The slot gets a plain pointer, so the listener has to live for as long as the slot can
    // report touches to it.
    slot->SetSlotNodeListener(&listener);
    slot->SetTouchPrioritySwallow(touchPriority, true);
    return slot;
}

Ptr<NineSlice> createTipsBG() {
    return ui::nineSlice("main_tips_bg.png", {20, 20});
}

Ptr<NineSlice> createServerSelectItemBG() {
    auto background = ui::nineSlice("base_bg_small_2.png", {10, 10}, {203, 40});
    background->place(ui::sprite("base_cloud.png"), {15, 20});
    return background;
}

Ptr<Sprite> createSpriteForServerState(int state) {
    return pictureFor(state, {{0, "base_text_server_new.png"}, {1, "base_text_server_full.png"}});
}

// The numbers in the file names do not follow the ids, so a name cannot be worked out from an id
// and needs its entry here.
Ptr<Sprite> createFunctionName(int id) {
    return pictureFor(id, {{4, "guide/ui_enabled_word_3.png"},
                           {5, "guide/ui_enabled_word_2.png"},
                           {9, "guide/ui_enabled_word_5.png"},
                           {10, "guide/ui_enabled_word_6.png"},
                           {18, "guide/ui_enabled_word_4.png"},
                           {19, "guide/ui_enabled_word_1.png"},
                           {22, "guide/ui_enabled_word_7.png"},
                           {23, "guide/ui_enabled_word_8.png"}});
}

Ptr<Sprite> create2ndFunctionName(int id) {
    return pictureFor(id, {{1, "guide/ui_enabled_word_9.png"}});
}

Ptr<MenuItem> createDefaultMenuItem(MenuItem::Callback callback) {
    return usualButton("main_button_0_normal.png", "main_button_0_disable.png", std::move(callback));
}

Ptr<MenuItem> createDefaultMenuItemInBaseTexture(MenuItem::Callback callback) {
    return usualButton("base_button_0_normal.png", "base_button_0_selected.png", std::move(callback));
}

Ptr<Node> createDefaultBGWithSize(Size size) {
    // Each axis scales by itself. A window of half the design size gets a centre panel of 390 by
    // 206, its bottom 5 points above the lower edge. The corner frame takes the size directly, so
    // its corners are not stretched.
    const Vec2 scale(size.width / kDesignSize.width, size.height / kDesignSize.height);
    auto window = make<Node>();
    window->setContentSize(size);
    window->setPosition(kDesignSize.centre());
    window->addChild(ui::nineSlice("base_splice_bg_0_corner.png", {31, 31}, size));
    window->place(ui::anchored(ui::sprite("base_splice_bg_0_title.png"), anchor::kTop), {0, size.height / 2})
        ->setScale(scale);
    window
        ->place(ui::nineSlice("base_splice_bg_0_center_bg.png", {5, 5}, {780 * scale.x, 412 * scale.y}),
                {0, 10 * scale.y - size.height / 2})
        ->setAnchorPoint(anchor::kBottom);
    return window;
}

Ptr<Node> createDefaultBGNode() {
    return createDefaultBGWithSize(kDesignSize);
}

Ptr<Node> createPetDetailNode(int actorId, float width, float sideMargin, bool outlined) {
    constexpr float kMargin = 18, kGap = 5;
    const SActorData& pet = DataTools::getInstance().getActorDataById(actorId);
    if (!pet.exists())
        return nullptr;

    const auto lines = petDetailLines(pet, width - 2 * sideMargin, outlined);
    // Each line adds its height and a gap, which is one gap too many, so one is taken off first.
    // Lines of 20 and 40 points give 31 + 25 + 45 = 101.
    float height = 2 * kMargin - kGap;
    for (const auto& line : lines)
        height += line->contentSize().height + kGap;

    auto panel = make<Node>();
    panel->setContentSize({width, height});
    // A panel taller than the screen shrinks as a whole to fit: one of twice the design height is
    // drawn at half size. A smaller one is not enlarged.
    panel->setScale(std::min(1.f, kDesignSize.height / height));
    Ptr<Node> background = createTipsBG();
    if (!background)
        background = make<ColorLayer>(Rgba{128, 128, 128, 200});
    // Placed by its anchor, so that it surrounds the panel's origin as the text does.
    background->setAnchorIgnored(false);
    panel->addChild(background)->setContentSize({width, height});

    Vec2 pen(sideMargin - width / 2, height / 2 - kMargin);
    for (const auto& line : lines) {
        panel->place(ui::anchored(line, anchor::kTopLeft), pen);
        // The same step as in the height above; if the two differ, the text no longer fits the
        // background.
        pen.y -= line->contentSize().height + kGap;
    }
    return panel;
}

} // namespace game::ImageResource
