/*
 * Builds steps as byte strings and changes rows of them by whole words. Words taught through
 * learn() join a pool, from which mutate() draws along with small numbers and extremes, either to
 * overwrite fields in place or to append new steps. The generator is seeded anew for each change,
 * so the same input, seed and pool give the same result.
 */
#include "fuzz/Steps.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace fuzz {
namespace {

constexpr size_t kWordSize = sizeof(int32_t);
constexpr size_t kFieldsOffset = kMark.size() + 2;
constexpr size_t kMostWords = 125, kMostNewSteps = 12, kMostReplacedWords = 6;
constexpr int32_t kNotANumber = 0x7FC0'0000, kHugeFloat = std::bit_cast<int32_t>(1e30f);
constexpr int32_t kExtremes[] = {-1, -2, INT32_MAX, INT32_MAX - 1, INT32_MIN, 255, 65'535, kNotANumber, kHugeFloat};

} // namespace

std::string stepOf(char letter) {
    return std::string(kMark) + letter;
}

std::string stepOf(char letter, size_t messageIndex, protocol::BodyView fields) {
    return stepOf(letter) + static_cast<char>(messageIndex) + std::string(fields.begin(), fields.end());
}

void StepMutator::learn(protocol::BodyView fields) {
    auto io = protocol::Codec::reading(fields);
    for (size_t left = fields.size() / kWordSize; left > 0; --left) {
        int32_t word = 0;
        io(word);
        learn(word);
    }
}

void StepMutator::learn(int32_t word) {
    if (std::ranges::find(m_known, word) == m_known.end())
        m_known.push_back(word);
}

void StepMutator::mutate(std::string& input, unsigned seed) {
    m_random.seed(seed);
    // 0 replaces words in place, 1 starts from nothing and 2 extends the input.
    const size_t choice = below(3);
    if (choice == 0) {
        for (size_t left = below(kMostReplacedWords) + 1; left > 0; --left)
            replaceWord(input);
        return;
    }
    if (choice == 1)
        input.clear();
    for (size_t left = below(kMostNewSteps) + 1; left > 0; --left)
        input += someStep();
    input += stepOf(kOneFrame);
}

int32_t StepMutator::someWord() {
    switch (below(5)) {
    case 0: return protocol::kSuccess;
    case 1: return static_cast<int32_t>(below(10));
    case 2: return kExtremes[below(std::size(kExtremes))];
    // The inner draw bounds the outer one, which favours the front: of two words, the first comes
    // up three times in four. The pool starts with a 0, so the limit is never zero.
    default:
        // Those learnt first are the player's own, and count for more.
        return m_known[below(below(m_known.size()) + 1)];
    }
}

std::string StepMutator::someStep() {
    if (below(100) == 0)
        return stepOf(kTap) + static_cast<char>(m_random()) + static_cast<char>(m_random());
    protocol::Body fields;
    if (below(2) == 0)
        protocol::append(fields, protocol::kSuccess);
    for (size_t left = below(below(2) == 0 ? kMostWords : 16); left > 0; --left)
        protocol::append(fields, someWord());
    return stepOf(kNoFrame, m_random(), fields);
}

void StepMutator::replaceWord(std::string& input) {
    const size_t near = below(input.size() + 1), step = input.rfind(kMark, near);
    if (step == input.npos || near < step + kFieldsOffset)
        return;
    // Moves back to the start of the word: with a step at 0, fields begin at 6, so `near` 12 gives
    // 10. A word cut short by the input's end is left alone.
    const size_t at = near - (near - step - kFieldsOffset) % kWordSize;
    const int32_t word = someWord();
    if (at + kWordSize <= input.size())
        std::memcpy(&input[at], &word, kWordSize);
}

} // namespace fuzz
