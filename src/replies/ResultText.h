// Finds the text that a result code stands for.
#pragma once

#include "app/text/Text.h"

#include <initializer_list>

namespace game {

struct ResultKey {
    int result;
    TextKey key;
};

/// Empty for a result without a row, unless there is a key for all others.
inline std::string resultText(int result, std::initializer_list<ResultKey> rows, TextKey otherwise = {}) {
    for (const ResultKey& row : rows)
        if (row.result == result)
            return text(row.key);
    return otherwise.empty() ? std::string() : text(otherwise);
}

} // namespace game
