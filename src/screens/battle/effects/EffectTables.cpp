/*
 * Answers which effect a skill, a plain blow or a talisman shows, and gathers the sprite sheets
 * for a whole battle script. The single lookups and effectSheetsOf() read the same tables, so what
 * is shown and what gets loaded stay in step as long as a row names all its sheets. The tables
 * live as long as the program, so the pointers handed out stay valid.
 */
#include "screens/battle/effects/EffectTables.h"

#include "app/text/Format.h"
#include "features/battle/BattleScript.h"
#include "features/battle/playback/FighterState.h"

#include <algorithm>
#include <optional>

namespace game {

using protocol::OrderType;

namespace {

using enum SkillEffect::Flip;
using enum SkillEffect::Place;

// One row serves several skills. Its sheets must cover both `effect` and `playerEffect`, because
// they are collected without asking who casts.
struct SkillArt {
    std::vector<int> skillIds;
    std::vector<std::string> sheets;
    SkillEffect effect;
    /// Where a player's cast looks different.
    std::optional<SkillEffect> playerEffect = {};
};

// The table is built on the first call and then kept, so the returned pointer may be held. Null
// for a skill without a row.
const SkillArt* skillArtOf(int skillId) {
    static const SkillArt kSkills[] = {
        {{4, 42}, {"buff/wuskill.plist", "buff/dilei.plist"}, {1029}, {{1026, ForEnemyCaster}}},
        {{5},
         {"buff/jianskill.plist", "buff/feijian.plist"},
         {kNoEffect, ForEnemyCaster, FlyingSword},
         {{1027, ForEnemyCaster}}},
        {{6, 44, 47}, {"buff/yaoskill.plist", "buff/qingxing.plist"}, {1031}, {{1028}}},
        {{10}, {"buff/leiji.plist"}, {1040}},
        {{22}, {"buff/huoyu.plist"}, {1017}},
        {{23, 31, 54}, {"buff/lingdan.plist"}, {1019, ForOwnTarget}},
        {{24, 38, 52}, {"buff/nutao.plist"}, {1034, ForOwnTarget}},
        {{25, 56, 60}, {"buff/mitang.plist"}, {1020}},
        {{26, 34, 45, 51}, {"buff/luolei.plist"}, {1021}},
        {{27}, {"buff/sheshou.plist"}, {1022, ForOwnCaster, OnCaster}},
        {{28, 41, 59}, {"buff/wanghun.plist"}, {1023}},
        {{29}, {"buff/baota.plist"}, {1024}},
        {{30, 58}, {"buff/feilong.plist"}, {1036}},
        {{32, 43}, {"buff/lianhua.plist"}, {1037}},
        {{33}, {"buff/tianhuo.plist"}, {1033}},
        {{35}, {"buff/jingu.plist"}, {1032}},
        {{37, 49}, {"buff/longfeng.plist"}, {1025}},
        {{39, 40, 50}, {"buff/longjia.plist"}, {1035}},
        {{46}, {"buff/sanwei.plist"}, {1041}},
        {{53}, {"buff/anye.plist"}, {1038}},
        {{55}, {"buff/kaishan.plist"}, {1039}},
    };
    for (const SkillArt& art : kSkills)
        if (std::ranges::count(art.skillIds, skillId) > 0)
            return &art;
    return nullptr;
}

/// The one mark that is not in its talisman's own sheet.
constexpr int kWhirlwind = 1025;

/// From talisman 1 on.
constexpr TalismanArt kTalismans[] = {
    {"jingang", 7, 1043},
    {"yanzhiping", 11},
    {"bajiao", 12, kWhirlwind, "yangbajiao"},
    {"zihu", 15, 1042},
    {"ganlu", 11},
    {"jingu", 15},
    {"linglong", 8},
    {"renzhong", 8},
    {"qixing", 9},
    {"ziling", 8},
    {"huangjin", 15, 1045},
    {"jinrao", 8},
    {"yinbajiao", 12},
    {"yinyangping", 15},
    {"qianxiu", 15},
    {"dingpa", 15},
    {"dingfeng", 8},
    {"xiangyao", 15},
    {"huojian", 15},
    {"huntian", 11},
    {"fenghuo", 8},
    {"qianquan", 8},
    {"sandao", 15},
    {"huntie", 15},
    {"daoyao", 8},
    {"bihuo", 8},
    {"sheli", 11},
    {"jiuzhuan", 8, 1044},
    {"zibo", 7},
    {"jiasha", 12},
    {"zijian", 8},
    {"zhaoyao", 8},
    {"xiuhua", 8},
    {"zilan", 8},
};

// Adds the sheets for stun and poison, the marks that the script's buff entries can put on a
// fighter. Entries without a seat are passed over.
void addMarkSheets(std::set<std::string>& sheets, const protocol::SSkillInfo& skill) {
    for (const protocol::SSkillBuff& entry : skill.buffs) {
        if (entry.roleId == protocol::kNoSeat)
            continue;
        if (std::ranges::count(entry.addedBuffs, buff::kStun) > 0)
            sheets.insert("buff/xuanyun.plist");
        if (std::ranges::count(entry.addedBuffs, buff::kPoison) > 0)
            sheets.insert("buff/zhongdu.plist");
    }
}

} // namespace

SkillEffect skillEffectOf(int skillId, bool playerCaster) {
    const SkillArt* art = skillArtOf(skillId);
    if (!art)
        return {};
    // Skill 4 gives 1026 for a player's cast and 1029 otherwise. Skill 10 has no version for
    // players, so both get 1040.
    return playerCaster ? art->playerEffect.value_or(art->effect) : art->effect;
}

int hitEffectOf(int occupation) {
    constexpr int kFarHit = 1014, kNearHit = 1015;
    constexpr int kByOccupation[] = {kNearHit, kFarHit, kNearHit, kNearHit, kFarHit};
    // Occupations 1 and 4 give the far hit, and a number outside 0 to 4 gives no effect.
    // std::ssize is signed, which keeps the comparison with an int free of conversions.
    return occupation >= 0 && occupation < std::ssize(kByOccupation) ? kByOccupation[occupation] : kNoEffect;
}

const TalismanArt* talismanArtOf(int talismanId) {
    // The id is the position in the table counted from 1, so 4 finds "zihu". A row inserted in the
    // middle would renumber those after it.
    return talismanId >= 1 && talismanId <= std::ssize(kTalismans) ? &kTalismans[talismanId - 1] : nullptr;
}

std::set<std::string> effectSheetsOf(const BattleScript& script) {
    // These hold the pictures for hitEffectOf(). The loop below skips orders that are neither
    // skill nor talisman, so they go in beforehand.
    std::set<std::string> sheets{"buff/faract.plist", "buff/nearact.plist"};
    for (const auto& [number, skill] : script.skills) {
        // A skill whose number has no order counts as None and is skipped.
        const auto order = script.orders.find(number);
        const OrderType type = order != script.orders.end() ? order->second.type : OrderType::None;
        if (type != OrderType::Skill && type != OrderType::Talisman)
            continue;
        addMarkSheets(sheets, skill);
        // The order's type decides which table `skillId` indexes: 4 brings the sheets of skill 4
        // here, but that of "zihu" for a talisman.
        if (type == OrderType::Skill) {
            if (const SkillArt* art = skillArtOf(skill.skillId))
                sheets.insert(art->sheets.begin(), art->sheets.end());
        } else if (const TalismanArt* art = talismanArtOf(skill.skillId)) {
            sheets.insert(format("talisman/talisman_%s.plist", art->word));
            // Effect 1025 takes its frames from this sheet, so talisman 3 needs it besides its
            // own.
            if (art->markEffectId == kWhirlwind)
                sheets.insert("buff/longfeng.plist");
        }
    }
    return sheets;
}

} // namespace game
