/*
 * Lays out the chapter's pets above a line that names a passed dungeon and its award, with a
 * button to claim it. The constructor leaves the dungeon open: its owner calls offer() afterwards,
 * as Sandtable::updateAward does, and again whenever the claimable dungeon changes.
 */
#include "screens/battle/campaign/PassAwardPanel.h"

#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/QualityColors.h"
#include "features/battle/BattleController.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"

namespace game {
namespace {

constexpr Rect kWindow = Rect::centredOn(kDesignSize.centre(), {480, 320});
constexpr float kLeft = kWindow.x + 30;
constexpr int kFirstPet = 2, kLastPet = 48;
constexpr float kPetPitch = 80;
constexpr int kAwardItem = 676;

} // namespace

PassAwardPanel::PassAwardPanel(int chapter, std::function<void()> onClosed) : m_chapter(chapter) {
    addChild(ImageResource::createDefaultBGWithSize(kWindow.size()));
    place(ui::background(12, {444, 206}), {400, 249});
    place(ui::anchored(ui::caption(text("battleSandtableDesc"_key), 20, ui::kInk), anchor::kLeft), {kLeft, 334});
    buildPets();
    buildAward();

    const auto menu = addChild(make<Menu>());
    const auto close = [this, onClosed = std::move(onClosed)] {
        removeFromParent();
        onClosed();
    };
    menu->place(ui::closeButton(close), {kWindow.right() - 12, kWindow.top() - 14});
    m_claim = ui::button("main_button_2_normal.png",
                         [this] { battleController().campaign.sendPassedAward(m_chapter, m_map); });
    m_claim->setDisabledPicture(ui::greyedOut("main_button_2_normal.png"));
    ui::addCaption(*m_claim, text("battleSandtableAward"_key), 18, ui::kCream);
    menu->place(m_claim, {400, 117});
}

// A map of 0 disables the button, and the name may then be empty. Needs the finished panel, since
// the constructor creates both the label and the button.
void PassAwardPanel::offer(int map, std::string_view name) {
    m_map = map;
    m_mapName->ChangeText(name);
    m_claim->setEnabled(map > 0);
}

void PassAwardPanel::buildPets() {
    float x = kLeft + 32;
    // Tries each id from 2 to 48, both included. x moves on only for a pet of this chapter, so
    // skipped ids leave no gap: the first stands at kLeft + 32, the second at kLeft + 112.
    for (int id = kFirstPet; id <= kLastPet; ++id) {
        const SActorData& pet = DataTools::getInstance().getActorDataById(id);
        if (!pet.exists() || pet.chapter != m_chapter)
            continue;
        // A pet without a portrait still gets its name and its column.
        if (const auto portrait = place(Icons::portraitOrDefault(playerState().getPetIconByLibid(id)), {x, 287}))
            ui::shrunkToWidth(portrait, 64);
        // A width of at most 76 in a pitch of 80 keeps neighbouring names apart.
        place(ui::shrunkToWidth(ui::caption(pet.name, 18, QualityColors::pet(pet.quality)), kPetPitch - 4), {x, 242});
        x += kPetPitch;
    }
}

void PassAwardPanel::buildAward() {
    const auto passed = ui::caption(text("battleSandtablePassed"_key), 20, ui::kInk);
    m_mapName = ui::caption("", 20, ui::kGold);
    ui::placeInRow(*this, {kLeft, 203}, 6, {passed, m_mapName});

    const auto item = Icons::createPropsIconSpriteByID(kAwardItem);
    ui::placeInRow(*this, {kLeft, 170}, 6,
                   {ui::caption(text("battleArenaCurrAward"_key), 20, ui::kInk),
                    item ? ui::shrunkToWidth(item, 34) : nullptr,
                    ui::caption(format("%sX1", GamePlayNetController::getItemNameByID(kAwardItem)), 18, ui::kInk),
                    ui::sprite("main_gold_icon.png"), ui::caption(format("%sX2", text("Cmn_Gold"_key)), 18, ui::kInk)});
}

} // namespace game
