#include "screens/activities/contest/CrossHof.h"

#include "app/Notify.h"
#include "app/config/NetConfig.h"
#include "data/player/CharacterRoster.h"
#include "features/battle/BattleController.h"
#include "features/battle/ContestRules.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"

namespace game {

using protocol::SCrossHofInfo;
using namespace ContestRules;

namespace {

constexpr Size kCell{200, 70}, kRow{200, 65};
constexpr Size kPage{535, 385}, kCard{260, 190};
constexpr Color kYellow{253, 254, 5}, kServerGreen{173, 236, 117};

const std::vector<SCrossHofInfo>& hall() {
    return battleController().contest.hallOfFame;
}

/// A row of the card, on its plate beside the portrait.
void addRow(Node& card, Vec2 at, std::optional<std::string> words, Color color) {
    const auto plate = card.place(ui::anchored(ui::sprite("ui_cross_hof_text_bg.png"), anchor::kLeft), at);
    if (words)
        plate->place(ui::anchored(ui::shrunkToWidth(ui::caption(*words, 20, color), plate->contentSize().width - 12),
                                  anchor::kLeft),
                     {8, plate->contentSize().height / 2});
}

} // namespace

CrossHof::CrossHof() {
    takeTouches(TouchPriority::kContestPanels);
    initBackground();
    initLeft();
    initRight();
    listen(notify::kCrossUpdateHof, [this] { initRight(); });
}

void CrossHof::initBackground() {
    addChild(ImageResource::createDefaultBGNode());
    const auto title = place(ui::sprite("main_button_5_selected.png"), {80, 450});
    ui::shrunkToWidth(ui::addCaption(*title, text("crossHof"_key), 24), title->contentSize().width - 10);
    const float x0 = (kDesignSize.width - 778) / 2;
    m_leftPanel = Rect(x0 + 5, 16, 215, 400);
    m_rightPanel = Rect(x0 + 778 - 5 - 548, 16, 548, 400);
    place(ui::anchored(ui::background(11, m_leftPanel.size()), anchor::kBottomLeft), m_leftPanel.origin(), {}, 1);
    place(ui::anchored(ui::background(11, m_rightPanel.size()), anchor::kBottomLeft), m_rightPanel.origin(), {}, 2);
    const auto close = ui::closeButton([this] { end(); });
    addChild(ui::menuOf(close, TouchPriority::kContestMenus), 1);
    close->setPosition(Vec2(kDesignSize.width, kDesignSize.height) - close->contentSize().centre());
}

void CrossHof::initLeft() {
    TableView::Source source{
        .cellSize = kCell,
        .count = [] { return kStageCount; },
        .cellAt = [this](TableView& table, int stage) { return stageCell(table, stage); },
        .touched = [this](TableCell& cell) { selectStage(cell.index()); },
    };
    m_stages =
        place(make<TableView>(Size(kCell.width, m_leftPanel.height - 4), ScrollView::Flow::TopDown, std::move(source)),
              {m_leftPanel.x + std::trunc((m_leftPanel.width - kCell.width) / 2), m_leftPanel.y + 2}, {}, 3);
    m_stages->takeTouches(TouchPriority::kContestTables);
}

Ptr<TableCell> CrossHof::stageCell(TableView& table, int stage) const {
    auto cell = table.emptyCell();
    const auto row = cell->place(ui::anchored(ui::background(23, kRow), anchor::kBottomLeft), {}, {}, 6);
    row->place(ui::background(24, kRow), kRow.centre(), {}, 7)->setVisible(stage == m_selectedStage);
    cell->place(ui::caption(format("%d%s", stageLevel(stage), text("crossHofLevel"_key)), 20, ui::kGold), {100, 35}, {},
                5);
    return cell;
}

void CrossHof::selectStage(int stage) {
    if (stage == m_selectedStage)
        return;
    m_selectedStage = stage;
    for (int shown = 0; shown < kStageCount; ++shown)
        if (const TableCell* cell = m_stages->cellAt(shown))
            if (Node* row = cell->childByTag(6); row && row->childByTag(7))
                row->childByTag(7)->setVisible(shown == stage);
    battleController().contest.sendGetHofInfo(stage);
}

void CrossHof::initRight() {
    if (m_pages)
        m_pages->removeFromParent();
    SingleDisplayViewDataSource source{[] { return hallPageCount(hall().size()); }, page};
    m_pages = place(make<SingleDisplayView>(TouchPriority::kContestTables - 1, std::move(source), kPage),
                    Vec2(std::trunc(m_rightPanel.centre().x), std::trunc(m_rightPanel.centre().y)), {}, 4);
}

Ptr<TableCell> CrossHof::page(TableView& table, int index) {
    auto cell = table.emptyCell();
    for (int k = 0; k < kHallCardsPerPage; ++k)
        cell->place(ui::anchored(card(index * kHallCardsPerPage + k), anchor::kTopLeft),
                    {(kCard.width + 5) * static_cast<float>(k % 2) + 5,
                     kPage.height - static_cast<float>(k / 2) * (kCard.height + 5)});
    return cell;
}

Ptr<Node> CrossHof::card(int entry) {
    auto card = ui::background(22, kCard);
    const Vec2 middle = kCard.centre();
    if (entry >= std::ssize(hall())) {
        card->place(ui::anchored(ui::caption(text("crossNull"_key), 25, ui::kGold), anchor::kBottom),
                    middle + Vec2(0, 2));
        card->place(
            ui::anchored(ui::paragraph(text("crossHofDesc"_key), 15, ui::kCream, kCard.width - 20, 3), anchor::kTop),
            middle - Vec2(0, 2));
        return card;
    }
    const SCrossHofInfo& player = hall()[static_cast<size_t>(entry)];
    const auto slot =
        card->place(ui::anchored(ImageResource::createNormalSlotIcon(), anchor::kRight), middle - Vec2(25, 0));
    const Vec2 slotCentre = slot->boundingBox().centre();
    card->place(ui::sprite("ui_cross_hof_head_wen.png"), slotCentre);
    auto portrait =
        Icons::create_character_icon_sprite(CharacterRoster::getPlyaerIconByOCCAndSex(player.occupation, player.sex));
    if (!portrait)
        portrait = Icons::create_character_icon_sprite("icon_role_1.jpg");
    if (portrait)
        card->place(portrait, slotCentre);
    const ServerConfig* server = NetConfig::getInstance().getServerConfig(player.serverId);
    const Vec2 rows{slot->position().x + 5, slot->position().y};
    addRow(*card, rows + Vec2(0, 30), server ? std::optional(server->name) : std::nullopt, kServerGreen);
    addRow(*card, rows, player.name, kYellow);
    addRow(*card, rows - Vec2(0, 30), format("LV.%d", player.level), ui::kGold);
    const auto count = card->place(ui::sprite("ui_cross_hof_count_backround.png"), middle - Vec2(0, 75));
    ui::addCaption(*count, formatText("crossChampionKeepCount"_key, player.keepCount), 20, kYellow);
    return card;
}

void CrossHof::end() {
    removeFromParent();
    post(notify::kCrossUnlockAll);
}

} // namespace game
