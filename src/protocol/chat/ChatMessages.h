// The chat server: channel, private and friend lines.
#pragma once

#include "protocol/Codec.h"

#include <algorithm>

namespace protocol {

/// The other numbers up to Mission are valid too, and carry plain text.
enum class ChatChannel : uint32_t { Faction = 3, Private = 4, World = 8, Notice = 9, Friend = 10, Mission = 11 };

struct ChatConnectRequest {
    static constexpr MessageId kId = 600002;

    int32_t playerId = 0;
    std::string nickname;
    std::string tag = "Msg_CTOS_AddConnectChatServer";

    // The order of the calls is the layout of the message, so a new value can't be slipped in
    // between without moving those after it. The two constants take up places ahead of playerId
    // and have no member here.
    void fields(auto& io) {
        io.constant(0);
        io.constant(-1);
        io(playerId);
        // The tag has a fixed width of 32 units. The default text is 29 characters long, so a
        // longer tag has little room.
        io.text(tag, 32);
        io.name(nickname);
    }
};

struct ChatConnectReply {
    static constexpr MessageId kId = 600003;

    int32_t result = 0;

    void fields(auto& io) { io(result); }
};

struct ChatPingRequest {
    static constexpr MessageId kId = 600004;

    uint32_t seconds = 0; ///< Since the last one.

    void fields(auto& io) { io(seconds); }
};

struct ChatPingReply {
    static constexpr MessageId kId = 600005;
};

struct ChannelChatRequest {
    static constexpr MessageId kId = 600006;

    int32_t playerId = 0;
    ChatChannel channel = ChatChannel::World;
    std::string line;

    void fields(auto& io) {
        io.skip(4);
        io(playerId, channel);
        io.skip(4);
        // The argument io.count(line) is evaluated before bytes runs, so the length comes ahead of
        // the text it measures.
        io.bytes(line, io.count(line));
    }
};

struct ChatLineNotice {
    static constexpr MessageId kId = 600007;
    // This limit and ChatChannel::Mission are what isValid tests. Both values are unsigned, so one
    // comparison each is enough, and a channel without an enumerator, such as 5, still passes.
    // fields doesn't call isValid, so the receiver has to ask.
    static constexpr uint32_t kLastKind = 9;
    static constexpr size_t kMaxNameUnits = 46, kMaxNameBytes = 95, kMaxLineBytes = 254;

    uint32_t kind = 0;
    int32_t senderId = 0;
    ChatChannel channel = ChatChannel::World;
    std::string senderName;
    std::string line;

    /// The client ignores any other line.
    bool isValid() const { return kind <= kLastKind && channel <= ChatChannel::Mission; }

    void fields(auto& io) {
        io(kind);
        io.skip(4);
        io(senderId, channel);
        io.skip(4);
        // Both lengths stand ahead of both texts, so they are taken here before either text is
        // touched. Each kept length is the smaller of the announced length and the limit, so the
        // subtractions below can't go under zero.
        const size_t nameUnits = io.count(senderName), keptUnits = std::min(nameUnits, kMaxNameUnits);
        const size_t lineBytes = io.count(line), keptBytes = std::min(lineBytes, kMaxLineBytes);
        io.text(senderName, keptUnits, kMaxNameBytes);
        // What was cut from the name must still be passed over, or the line would start in the
        // wrong place. A name of 50 units keeps 46 and skips 4 * 2 = 8 bytes.
        io.skip((nameUnits - keptUnits) * sizeof(char16_t));
        io.narrowText(line, keptBytes);
        // The same for the line, counted in bytes: of 300 bytes, 254 are kept and 46 skipped.
        io.skip(lineBytes - keptBytes);
    }
};

struct PrivateChatRequest {
    static constexpr MessageId kId = 600008;

    int32_t playerId = 0;
    std::string addressee;
    std::string line;

    void fields(auto& io) {
        io.skip(4);
        io(playerId);
        io.skip(4);
        // The length of the line comes before the addressee and its text after, so the length is
        // held in a local across the name.
        const size_t lineBytes = io.count(line);
        io.name(addressee);
        io.bytes(line, lineBytes);
    }
};

struct PrivateChatFailedNotice {
    static constexpr MessageId kId = 600009;
};

struct FriendChatRequest {
    static constexpr MessageId kId = 600010;

    int32_t playerId = 0;
    int32_t friendId = 0;
    std::string line;

    void fields(auto& io) {
        io.skip(4);
        io(playerId, friendId);
        // The friend's id goes in twice, the second time as a constant that follows the member.
        io.constant(friendId);
        const size_t lineBytes = io.count(line);
        // This layout has a name between the length and the line, as in PrivateChatRequest. Here
        // the friend is given by id, so a single space fills the place, and the local is dropped
        // afterwards.
        std::string blankName = " ";
        io.name(blankName);
        io.bytes(line, lineBytes);
    }
};

} // namespace protocol
