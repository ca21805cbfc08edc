// Finds the text that a result code stands for.
#pragma once

#include "app/text/Text.h"

#include <initializer_list>

namespace game {

struct ResultKey {
    int result;
    TextKey key;
};

using ResultKeys = std::initializer_list<ResultKey>;

/// Both are empty for a result without a row, unless there is a key for all others.
constexpr TextKey resultKey(int result, ResultKeys rows, TextKey otherwise = {}) {
    for (const ResultKey& row : rows)
        if (row.result == result)
            return row.key;
    return otherwise;
}

inline std::string resultText(int result, ResultKeys rows, TextKey otherwise = {}) {
    const TextKey key = resultKey(result, rows, otherwise);
    return key.empty() ? std::string() : text(key);
}

} // namespace game
