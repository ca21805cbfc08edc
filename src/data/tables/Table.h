// What the design tables share: records in id order, of which the first of an id wins.
#pragma once

#include <cstdint>
#include <map>

namespace game {

class TableReader;

/// Stands where an item, actor, mission or other id is absent.
inline constexpr int kNoId = -1;

/// Iterates as (id, record) pairs. A record stays where it is for as long as its table lives.
template <class Record>
class Table {
public:
    const Record* find(int id) const {
        const auto found = m_records.find(id);
        return found == m_records.end() ? nullptr : &found->second;
    }
    /// The record with the lowest id that passes the test.
    const Record* findIf(auto test) const {
        for (const auto& [id, record] : m_records)
            if (test(record))
                return &record;
        return nullptr;
    }
    void add(Record record) {
        const int id = record.id;
        m_records.try_emplace(id, std::move(record));
    }

    size_t size() const { return m_records.size(); }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

protected:
    /// Reads a count and that many records.
    void addAll(auto& in, auto read) {
        in.records(read, [this](Record record) { add(std::move(record)); });
    }

    std::map<int, Record> m_records;
};

} // namespace game
