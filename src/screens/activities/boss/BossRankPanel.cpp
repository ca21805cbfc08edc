/*
 * Lists the boss's top attackers on a board that slides in from the right edge of the screen. The
 * board is itself the button that sends it away, and the arrow is the one that fetches it back.
 * The labels are made once, and `show` rewrites them whenever the ranking or the hit points
 * change, whether the board is in sight or not.
 */
#include "screens/activities/boss/BossRankPanel.h"

namespace game {

namespace {

constexpr float kWidth = 196, kBottom = 145, kMargin = 10, kNameWidth = 110;
constexpr float kFirstRowY = 182.5f, kRowPitch = 25;
// Taken by row index, so `kMaxEntries` must not exceed the number of colours here.
constexpr Color kRowColors[] = {{255, 127, 0}, {255, 0, 255}, {10, 238, 255}, kGreen, kWhite};

} // namespace

BossRankPanel::BossRankPanel(int menuPriority) : m_menu(addChild(make<Menu>(menuPriority))) {
    m_board = ui::button("ui_shijieboss_rank.png", [this] { slide(true); });
    m_menu->place(ui::anchored(m_board, anchor::kBottomRight), {kDesignSize.width, kBottom});
    m_arrow = ui::button("ui_shijieboss_tanchusanjiao.png", [this] { slide(false); });
    m_menu->place(ui::anchored(m_arrow, anchor::kRight),
                  {kDesignSize.width, kBottom + m_board->contentSize().height / 2});
    buildLabels();
    // It starts slid away, since it would stand in front of the boss; the arrow brings it out.
    m_board->setPosition(m_board->position() + Vec2(kWidth, 0));
}

void BossRankPanel::buildLabels() {
    m_board->place(ui::label(text("bossHurtRank"_key), 20), {kWidth / 2, 215}, 1);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const float y = kFirstRowY - kRowPitch * static_cast<float>(i);
        m_rows[i] = {
            m_board->place(ui::anchored(ui::label("", 18, kRowColors[i]), anchor::kLeft), {kMargin, y}, 1),
            m_board->place(ui::anchored(ui::label("", 18, kRowColors[i]), anchor::kRight), {kWidth - kMargin, y}, 1)};
    }
    m_ownRank = m_board->place(ui::label("", 20, kGreen), {kWidth / 2, 52.5f}, 1);
    m_board->place(ui::label(text("bossTouchHide"_key), 18), {kWidth / 2, 27.5f}, 1);
}

void BossRankPanel::show(const protocol::SWorldBossRank& ranking, int fullHp) {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const auto entry = i < ranking.entries.size() ? ranking.entries[i] : protocol::BossRankEntry{};
        // A share of the boss's full hit points: 250 damage to a boss of 1000 gives 25.00%.
        // Without full hit points it is zero, which avoids the division.
        const double percent = fullHp > 0 ? 100.0 * entry.damage / fullHp : 0;
        const auto& [name, share] = m_rows[i];
        name->ChangeText(entry.name.empty() ? "---" : format("%d:%s", static_cast<int>(i + 1), entry.name));
        // The label is reused, so it must return to full size before it is measured; otherwise a
        // short name would stay as small as the long one before it.
        name->setScale(1);
        ui::shrunkToWidth(name, kNameWidth);
        share->ChangeText(entry.name.empty() ? "---" : format("%.2f%%", percent));
    }
    m_ownRank->ChangeText(text("bossMyRank"_key) + (ranking.myRank > 0 ? std::to_string(ranking.myRank) : "--"));
}

void BossRankPanel::slide(bool away) {
    // The move is relative to where the board is, so a second touch on the way would carry it
    // another 196 too far. The menu works again only on arrival, and the arrow returns only if the
    // board has gone.
    m_menu->setEnabled(false);
    m_arrow->setVisible(false);
    const auto arrive = [this, away] {
        m_arrow->setVisible(away);
        m_menu->setEnabled(true);
    };
    m_board->runAction(action::sequence({action::moveBy(0.5f, {away ? kWidth : -kWidth, 0}), action::call(arrive)}));
}

} // namespace game
