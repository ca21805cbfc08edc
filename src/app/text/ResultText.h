// Finds the text that a result code stands for.
#pragma once

#include "app/text/Text.h"

#include <initializer_list>

namespace game {

struct ResultKey {
    int result;
    TextKey key;
    std::string_view fallback = {}; ///< For a dictionary that lacks the key.
};

using ResultKeys = std::initializer_list<ResultKey>;

/// Null for a result without a row.
constexpr const ResultKey* resultRow(int result, ResultKeys rows) {
    for (const ResultKey& row : rows)
        if (row.result == result)
            return &row;
    return nullptr;
}

/// Both are empty for a result without a row, unless there is a key for all others.
constexpr TextKey resultKey(int result, ResultKeys rows, TextKey otherwise = {}) {
    const ResultKey* row = resultRow(result, rows);
    return row ? row->key : otherwise;
}

inline std::string resultText(int result, ResultKeys rows, TextKey otherwise = {}) {
    const TextKey key = resultKey(result, rows, otherwise);
    return key.empty() ? std::string() : text(key);
}

} // namespace game
