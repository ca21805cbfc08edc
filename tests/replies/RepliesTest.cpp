/*
 * Holds the reply decoders to two promises, with the tables that `replyTables()` returns as the
 * source for both. The first test compares the ids registered for each server with the lists
 * written here, so a decoder that is added or dropped fails until its list follows. The second
 * takes the ids from the tables themselves and dispatches random bodies to them, so a new decoder
 * is covered there without further work.
 */
#include "engine/base/Log.h"
#include "replies/ReplyFixture.h"
#include "replies/ReplyTable.h"

#include <random>

namespace game {
namespace {

using protocol::MessageId;
using testing::UnorderedElementsAreArray;
using AllReplies = ReplyFixture;

// The matcher ignores the order but not the number: an id missing here, listed twice or no longer
// registered fails the test.
constexpr MessageId kCommunityIds[] = {
    910005, 910007, 910008, 910012, 910013, 910026, 910027, 910028, 910029, 910030, 910031, 910032, 910033, 910035,
    910036, 910037, 910038, 910044, 910049, 910051, 910053, 910055, 910057, 910059, 910063, 910067, 910069, 910071,
    910073, 910075, 910077, 910078, 910083, 910084, 910087, 910096, 910102, 910103, 910105, 910121, 910123, 910128,
    910140, 910141, 910142, 910145, 910147, 910149, 910150, 910151, 910152, 910154, 910157, 910159, 910160, 910161,
    910163, 910165, 910170, 910185, 910187, 910196, 910197, 910199, 910209, 910211, 910212, 910214, 910218, 910219,
    910223, 910226, 910230, 910231, 910232, 910233, 910234, 910237, 910242, 910243, 910256, 910258, 910259, 910260,
    910275, 910282, 910285, 910298, 910300, 910303, 910305, 910307, 910309, 910310, 910312, 910313, 910314, 910316,
    910318, 910320, 910321, 910323, 910325, 910326, 910327, 910328, 910330, 910331, 910333, 910335, 910337, 910338,
    910340, 910341, 910342, 910344, 910345, 910347, 910348, 910349, 910350, 910352, 910353, 910355, 910357, 910359,
    910360, 910361, 910362, 910363, 910364, 910367, 910368, 910370, 910371, 910372, 910374, 910376, 910378, 910379,
    910381, 910383, 910384, 910385, 910386, 910387, 910388, 910390, 910391, 910393, 910395, 910398, 910399, 910401,
    910403, 910405, 910407, 910409, 910410, 910412, 910414, 910415, 910416, 910418, 910420};

TEST(ReplyTables, EveryReplyOfAllSixServersHasItsDecoder) {
    const ReplyTables& tables = replyTables();
    EXPECT_THAT(tables.community.ids(), UnorderedElementsAreArray(kCommunityIds));
    EXPECT_THAT(tables.chatCenter.ids(), UnorderedElementsAreArray({620003, 620005}));
    EXPECT_THAT(tables.chat.ids(), UnorderedElementsAreArray({600003, 600005, 600007, 600009}));
    EXPECT_THAT(tables.lobby.ids(), UnorderedElementsAreArray({970003, 970007, 970011, 970015}));
    EXPECT_THAT(tables.instance.ids(),
                UnorderedElementsAreArray({80003, 80018, 80019, 80023, 80026, 80135, 80136, 80139, 80141, 80294, 80475,
                                           80510, 80511, 80512, 80513, 80515}));
    EXPECT_THAT(tables.arena.ids(), UnorderedElementsAreArray({82024, 82026}));
}

/// Mostly small numbers, since random words would be refused at the result code.
protocol::Body nonsense(MessageId id, std::mt19937& random) {
    // Repeats weight the draw: 1 fills four of the sixteen places, so a quarter of the words are
    // 1. The last three are the edges of 32 bits: the largest and the smallest signed value, and
    // -1 or the largest unsigned one.
    constexpr uint32_t kWords[] = {0, 0, 1, 1, 1, 1, 2, 3, 4, 7, 30, 100, 900, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    protocol::Body body;
    protocol::append(body, id);
    // Gives 0 to 79 words, so bodies also end early, down to the bare id.
    for (auto words = random() % 80; words > 0; --words)
        protocol::append(body, kWords[random() % std::size(kWords)]);
    return body;
}

// It has most to say under the sanitizers.
TEST_F(AllReplies, NoDecoderTripsOverNonsense) {
    setLogSink([](std::string_view) {});
    const ReplyTables& all = replyTables();
    // The fixed seed gives the same numbers on each run, so a failure can be repeated while the
    // tables and the words stay as they are.
    std::mt19937 random(1);
    // All rounds share one fixture, so later replies also meet the state that earlier nonsense
    // left behind.
    for (int round = 0; round < 40; ++round) {
        for (const ReplyTable* table :
             {&all.community, &all.chatCenter, &all.chat, &all.lobby, &all.instance, &all.arena})
            for (MessageId id : table->ids())
                ASSERT_NO_THROW(table->dispatch(id, nonsense(id, random))) << id;
        globalUi().cleanGlobalRootNode();
    }
}

} // namespace
} // namespace game
