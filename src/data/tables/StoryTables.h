// The numbered design texts, and the story scenes that are made of them.
#pragma once

#include "data/tables/Table.h"

#include <string>
#include <vector>

namespace game {

struct SStringData {
    int id = kNoId;
    /// The text's block in the text file is three times as many bytes.
    uint32_t length = 0;
    std::string text;
};

class CStringTableMng : public Table<SStringData> {
public:
    void LoadHeader(TableReader& in);
    /// The text file has no ids: its blocks follow the index in id order.
    void LoadAllString(TableReader& in);
    const SStringData* GetData(int id) const { return find(id); }
};

enum class DialogueKind : int32_t { None = 0, AtAccept = 1, AtHandIn = 2, Continuation = 3 };

struct DialogueLine {
    static constexpr int kNarrator = 0, kPlayer = 1;

    /// The narrator, the player or an actor id.
    int speaker = kNarrator;
    int textId = kNoId;
};

struct SDialogueScenesData {
    int id = kNoId;
    std::string title;
    DialogueKind kind = DialogueKind::None;
    /// 0 for none.
    int nextSceneId = 0;
    std::vector<DialogueLine> lines;
};

class CDialogueScenesLib : public Table<SDialogueScenesData> {
public:
    void Load(TableReader& in);
    const SDialogueScenesData* GetDialogueScenesData(int id) const { return find(id); }
};

} // namespace game
