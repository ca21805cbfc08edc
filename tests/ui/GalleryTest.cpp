/*
 * Puts samples of the text, widget, picture, figure, dialog and toast builders on one page and
 * takes a screenshot of it. Game data and the icon configuration are loaded first, then the
 * helpers fill their parts of the page, and the dialog and the toast come last. Apart from the
 * screenshot, the check lies in the fixture, which turns any missing resource into a failure.
 */
#include "app/config/IconResource.h"
#include "data/DataTools.h"
#include "ui/GlobalUIController.h"
#include "ui/Kit.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/figure/SkeletalFigure.h"
#include "ui/images/Effects.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"
#include "ui/images/Pictures.h"
#include "ui/text/EditTextFT.h"
#include "ui/text/Markup.h"
#include "ui/toasts/Toast.h"
#include "ui/widgets/SlotNode.h"

namespace game {
namespace {

void addTexts(Node& page) {
    using namespace CommonMethods;
    page.place(ui::caption("The interface kit", 24, ui::kCream), {400, 452});
    // The sample mixes plain Latin, an accented letter, Chinese characters and a forced line end,
    // in a column 280 wide.
    page.place(ui::paragraph("Dark ink on parchment, café\nand 山中的湖 alike.", 18, ui::kInk, 280), {28, 408})
        ->setAnchorPoint(anchor::kTopLeft);
    // A bar separates the coloured pieces, and the code before each bracket picks the colour.
    page.place(createDiffColorWordAtOneWord(formatWordAndColor("Y]LV.12 |W]Ann |G]+250 |PU]rare"), 20), {28, 342})
        ->setAnchorPoint(anchor::kLeft);
    const auto field = page.place(make<EditTextFT>(), {150, 300});
    field->SetBGNode(ui::background(13, {245, 38}));
    field->SetPadding({10, 0});
    field->GetInputNode().Prepare_TextColor(ui::kInk);
    field->SetInputText("Typed words");
    // Gives the field the keyboard, so it is drawn as it looks while being edited.
    field->attach();
}

void addControls(Node& page) {
    const auto menu = page.addChild(make<Menu>());
    menu->place(ui::closeButton(nullptr), {770, 452});
    const auto button = menu->place(ui::standardButton("Accept"), {88, 250});
    button->addChild(ImageResource::createEffectForFunctionButtonByRect(*button, 0.7f));
    menu->place(ui::standardButton("Locked"), {218, 250})->setEnabled(false);
    page.place(ImageResource::createGuidePointer(GuidePointer::TouchLeft), {355, 250});

    // Three slots 84 apart, at x = 68, 152 and 236, with the props 1001, 1011 and 1021. The first
    // is highlighted and the last is greyed, so the usual states stand side by side.
    for (const int index : {0, 1, 2}) {
        const auto slot = page.place(make<SlotNode>(), {68 + index * 84, 178});
        slot->SetSlotIconNode(ImageResource::createNormalSlotIcon());
        const auto icon = Icons::createPropsIconSpriteByID(1001 + index * 10);
        slot->SetSlotShadingNode(index == 2 ? CommonMethods::setSpriteGray(*icon, false) : icon);
        slot->SetHighLightNode(ImageResource::createNormalSlotHighlightIcon());
        slot->SwitchHighLight(index == 0);
    }
}

void addCast(Node& page) {
    float x = 70;
    for (const char* name : {"ember_fox", "goblin", "bamboo_panda"}) {
        // The figures are started at once, so the frames run before the screenshot show them in
        // motion.
        page.place(ImageResource::createSpriteX(std::string("role/battle/") + name), {x, 24})->start();
        x += 105;
    }
    page.place(ImageResource::createPetDetailNode(4), {630, 318});
    page.place(ui::sprite("main_function_jing_ji_chang.png"), {375, 370});
}

// Kit fails on any picture or text that the pack lacks.
TEST_F(Kit, TheWholeKitIsDrawnFromThePack) {
    // The loading has to come before addControls(), which looks up props icons by their numbers.
    DataTools::getInstance().loadAllData();
    IconResource::getInstance().loadPropsIconConfig();
    Node& page = scene();
    page.addChild(ImageResource::createDefaultBGNode());
    addTexts(page);
    addControls(page);
    addCast(page);
    DialogUtil::ShowDialogOKCancelCB(1, {"Spend 20 gold?"}, page, nullptr, "Do not ask again")
        ->setPosition({182, -124});
    ToastUtil::createDefault_SimpleText("Saved!", kGreen, page, {375, 275});
    // Half a second gives the particles and the other animations time to appear in the picture.
    run(0.5f);
    screenshot("ui-kit");
}

} // namespace
} // namespace game
