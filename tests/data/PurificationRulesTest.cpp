/*
 * Checks which lines of a piece can be locked before purifying and whether a purse covers the
 * price. Each lock case fits a fresh Locks to a drawn piece, toggles lines in order, then compares
 * the answers, the entries to send and the gold. The fit comes first, so that the lines the piece
 * lacks are already marked when toggling starts. The price cases sit on either side of the limits
 * for quality 3.
 */
#include "data/rules/PurificationRules.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace PurificationRules;
using Toggle = Locks::Toggle;

/// A piece drawn as its five lines: 'x' for a property it has, '.' for none.
Lines piece(std::string_view drawn) {
    // drawn needs a character for each line, as the loop is bounded by Lines and not by the
    // string.
    Lines has{};
    for (size_t line = 0; line < has.size(); ++line)
        has[line] = drawn[line] == 'x';
    return has;
}

/// The five entries of the request: the line, or -1 when it stays as it is.
std::vector<int> entries(const Locks& locks) {
    // A set word covers both a line the player locked and one the piece lacks; only the gold tells
    // the two apart.
    std::vector<int> sent;
    for (int line = 0; line < kLines; ++line)
        sent.push_back(locks.words()[line] ? -1 : line);
    return sent;
}

struct LockCase {
    std::string_view piece;
    std::vector<int> touched;
    std::vector<Toggle> answers;
    std::vector<int> sent;
    int gold;
};

TEST(PurificationLocks, TheLastFreeLineStaysFreeAndMissingLinesCostNothing) {
    using enum Toggle;
    const LockCase cases[] = {
        {"x....", {0}, {LastFreeLine}, {0, -1, -1, -1, -1}, 0},
        {"xx...", {0, 1, 0, 1}, {Locked, LastFreeLine, Freed, Locked}, {0, -1, -1, -1, -1}, 10},
        {"x.x..", {0, 2, 1, 3}, {Locked, LastFreeLine, NotShown, NotShown}, {-1, -1, 2, -1, -1}, 10},
        {"xxx..", {1}, {Locked}, {0, -1, 2, -1, -1}, 10},
        {"xxx..", {0, 1, 2}, {Locked, Locked, LastFreeLine}, {-1, -1, 2, -1, -1}, 20},
        {"xxxxx", {0, 1, 2, 3, 4}, {Locked, Locked, Locked, LastFreeLine, NotShown}, {-1, -1, -1, 3, 4}, 30},
        {"xxxx.", {-1, 5}, {NotShown, NotShown}, {0, 1, 2, 3, -1}, 0},
    };
    for (const LockCase& each : cases) {
        Locks locks;
        const Lines has = piece(each.piece);
        locks.fit(has);
        std::vector<Toggle> answers;
        for (const int line : each.touched)
            answers.push_back(locks.toggle(line, has));
        EXPECT_EQ(answers, each.answers) << each.piece;
        EXPECT_EQ(entries(locks), each.sent) << each.piece;
        EXPECT_EQ(locks.gold(has), each.gold) << each.piece;
    }
}

TEST(PurificationLocks, FittingLocksTheMissingLinesAndTheFifthFollowsThePiece) {
    Locks locks;
    locks.fit(piece("xxxxx"));
    locks.toggle(1, piece("xxxxx"));
    locks.fit(piece("xx..."));
    EXPECT_THAT(entries(locks), testing::ElementsAre(0, -1, -1, -1, -1)) << "the fifth follows the piece";
    EXPECT_EQ(locks.gold(piece("xx...")), 10);
    locks.clear();
    EXPECT_THAT(entries(locks), testing::ElementsAre(0, 1, 2, 3, 4));
}

TEST(PurificationPrices, EachPaymentChecksItsOwnPurseAndTheLocksTakeGold) {
    using enum Answer;
    const EquipRules::PurificationPrice quality3 = EquipRules::purificationPrice(3);
    ASSERT_EQ(quality3.money, 2000);
    ASSERT_EQ(quality3.gold, 10);
    ASSERT_EQ(quality3.stoneCount, 5);
    struct Case {
        Payment payment;
        int lockGold;
        Purse purse;
        Answer answer;
    };
    // Paying with gold adds the locks to the price, 10 + 20 = 30, and ignores money and stones.
    // Paying with money needs gold for the locks alone, so 20 is enough and 19 is not.
    const Case cases[] = {
        {Payment::Money, 0, {2000, 0, 5}, Send},      {Payment::Money, 0, {1999, 99, 99}, NoMoney},
        {Payment::Money, 0, {2000, 99, 4}, NoStones}, {Payment::Money, 20, {2000, 19, 5}, NoGold},
        {Payment::Money, 20, {2000, 20, 5}, Send},    {Payment::Gold, 20, {0, 29, 0}, NoGold},
        {Payment::Gold, 20, {0, 30, 0}, Send},
    };
    for (const Case& each : cases)
        EXPECT_EQ(answerPurify(each.payment, quality3, each.lockGold, each.purse), each.answer)
            << each.purse.money << ' ' << each.purse.gold << ' ' << each.purse.stones;

    const EquipRules::PurificationPrice none = EquipRules::purificationPrice(11);
    // These amounts exceed the largest signed 32-bit number, so a signed comparison would take
    // them for negative.
    const Purse rich{4'000'000'000u, 4'000'000'000u, 4'000'000'000u};
    EXPECT_EQ(answerPurify(Payment::Gold, none, 0, rich), NoGoldPrice);
    EXPECT_EQ(answerPurify(Payment::Money, none, 0, rich), NoMoney) << "no price is never affordable";
}

} // namespace
} // namespace game
