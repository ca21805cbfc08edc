/*
 * Decodes hand-written bodies into chat messages and checks that fixed-width, counted and
 * conditional fields come out where they belong. decodeExactly also encodes the result and
 * compares it with the input; bodies that are cut or incomplete go through plain decode, since
 * they would not be written back unchanged.
 */
#include "protocol/chat/ChatMessages.h"

#include "Bytes.h"
#include "protocol/chat/ChatCenterMessages.h"

namespace protocol {
namespace {

TEST(ChatMessages, TheCentreNamesTheChatServerOnlyOnSuccess) {
    const auto reply =
        decodeExactly<ChatCenterConnectReply>(Bytes(620003).words({1, 0}).wide("10.0.0.7", 32).words({9001}));
    EXPECT_EQ(reply.chatServer, (NextServer{"10.0.0.7", 9001}));
    EXPECT_EQ(decodeExactly<ChatCenterConnectReply>(Bytes(620003).words({0})).chatServer.port, -1);

    // All 32 units are filled, leaving no closing zero. The last one is dropped, which gives 31
    // characters, yet the whole field is passed over, so the port still reads 9001.
    const Bytes unterminated = Bytes(620003).words({1, 0}).wide(std::string(32, 'h'), 32).words({9001});
    EXPECT_EQ(decode<ChatCenterConnectReply>(unterminated.body()).chatServer, (NextServer{std::string(31, 'h'), 9001}));
}

TEST(ChatMessages, ALineHasAWideNameAndARawText) {
    const auto notice =
        decodeExactly<ChatLineNotice>(Bytes(600007).words({9, 0, 7, 10, 0, 2, 4}).hex("41 00 6C 00  E4 B8 AD 21"));
    EXPECT_EQ(notice.senderId, 7);
    EXPECT_EQ(notice.channel, ChatChannel::Friend);
    EXPECT_EQ(notice.senderName, "Al");
    EXPECT_EQ(notice.line, "\xE4\xB8\xAD!");
    EXPECT_TRUE(notice.isValid());

    EXPECT_TRUE(decode<ChatLineNotice>(Bytes(600007).words({0, 0, 7, 11}).body()).isValid());
    EXPECT_FALSE(decode<ChatLineNotice>(Bytes(600007).words({0, 0, 7, 12}).body()).isValid());
    EXPECT_FALSE(decode<ChatLineNotice>(Bytes(600007).words({10, 0, 7, 8}).body()).isValid());
}

TEST(ChatMessages, AnOverlongNameAndTextAreCutWithoutMixingThem) {
    // The 50 units and 300 bytes are consumed in full though only 46 and 254 are kept; otherwise
    // the tail of the name would become the start of the text.
    const std::string name(50, 'n'), line(300, 't');
    const auto notice =
        decode<ChatLineNotice>(Bytes(600007).words({0, 0, 7, 8, 0, 50, 300}).wide(name, 50).narrow(line, 300).body());
    EXPECT_EQ(notice.senderName, name.substr(0, 46));
    EXPECT_EQ(notice.line, line.substr(0, 254));

    const auto lying =
        decode<ChatLineNotice>(Bytes(600007).words({0, 0, 7, 8, 0, INT32_MAX, INT32_MAX}).wide("Al", 2).body());
    EXPECT_EQ(lying.senderName, "Al");
    EXPECT_EQ(lying.line, "");
}

} // namespace
} // namespace protocol
