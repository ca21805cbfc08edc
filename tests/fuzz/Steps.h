// What the fuzzer feeds a server's dispatch: a row of steps, and changes to it that know about its words.
#pragma once

#include "protocol/Codec.h"

#include <random>
#include <string_view>

namespace fuzz {

/// It begins each step, so that inputs can be cut and joined at will. After it come a letter, a byte that picks one of
/// the server's messages, and that message's fields. The letter tells how much time follows the message.
inline constexpr std::string_view kMark = "STEP";
inline constexpr char kNoFrame = '0', kOneFrame = '1', kOneSecond = 's', kTenSeconds = 'L';
/// With this letter the step is no message, and its next two bytes are a point.
inline constexpr char kTap = 'T';

std::string stepOf(char letter);
std::string stepOf(char letter, size_t messageIndex, protocol::BodyView fields);

/// The client runs few inputs a second, too few to come upon ids and limits a byte at a time.
class StepMutator {
public:
    /// Notes the words of a sound message, such as the ids of players and items.
    void learn(protocol::BodyView fields);
    void learn(int32_t word);
    void mutate(std::string& input, unsigned seed);

private:
    size_t below(size_t limit) { return m_random() % limit; }
    int32_t someWord();
    std::string someStep();
    void replaceWord(std::string& input);

    std::vector<int32_t> m_known{0};
    std::mt19937 m_random;
};

} // namespace fuzz
