// Another player as the friend list shows them, and a broadcast for the banner.
#pragma once

#include <cstdint>
#include <string>

namespace protocol {

struct FriendInfo {
    int32_t dbId = -1;
    bool online = false;
    uint32_t level = 0;
    int32_t occupation = 0;
    int32_t sex = 0;
    uint32_t fightPower = 0;
    std::string name;

    void fields(auto& io) {
        io(dbId);
        io.flag(online);
        io(level, occupation, sex, fightPower);
        io.name(name);
    }
    bool operator==(const FriendInfo&) const = default;
};

struct SAfficheNode {
    int32_t repeatCount = 1;
    std::string firstText;
    std::string secondText;
    int32_t type = 0; ///< With the sub-type, selects the text.
    int32_t subType = 0;
    int32_t value = 0;

    void fields(auto& io) {
        io.name(firstText);
        io.name(secondText);
        io(value);
        // Three small numbers travel as the characters of a text, so none after a zero arrives.
        std::string style{static_cast<char>(repeatCount), static_cast<char>(type), static_cast<char>(subType)};
        io.text(style, 4);
        style.resize(3);
        repeatCount = static_cast<uint8_t>(style[0]);
        type = static_cast<uint8_t>(style[1]);
        subType = static_cast<uint8_t>(style[2]);
    }

    bool operator==(const SAfficheNode&) const = default;
};

} // namespace protocol
