// The dictionaries of every visible text. Text.h has the short ways to read them.
#pragma once

#include "app/text/TextKey.h"

#include <map>
#include <string>

namespace game {

/// A lookup that finds nothing gives its fallback and reports the key as missing.
class TextResource {
public:
    static TextResource& getInstance();
    static void destroyInstance();

    /// 0, 1 when already loaded, -1 when the file cannot be read.
    int loadBaseText();
    int loadCommonText();
    int loadVipText();
    int loadBufferName();
    int loadLoadingHint();

    /// The base texts live with the first scene and the VIP texts with the VIP screen.
    void clearBaseTextDic() { m_base.clear(); }
    void clearVipTextDic() { m_vip.clear(); }

    /// The common texts, then the base texts.
    std::string getText(TextKey key, std::string_view fallback = {}) const;
    /// As getText(), for a key that need not exist: null, and no report, when it does not.
    const std::string* findText(TextKey key) const;

    std::string getTextInCommon(TextKey key, std::string_view fallback = {}) const;
    std::string getTextInVip(TextKey key, std::string_view fallback = {}) const;
    /// As findText(), in the VIP texts.
    const std::string* findTextInVip(TextKey key) const;
    std::string getLoadingHint(TextKey key, std::string_view fallback = {}) const;

    /// Empty for a buff without a name.
    std::string getBufferName(int id) const;
    std::string getImmortalName(int number) const;
    std::string getPetQualityColorByQualityLevel(int level) const;
    /// From the hints of the player's band of levels and of the bands below it.
    std::string getRandomLoadingHint(int playerLevel) const;

private:
    std::map<std::string, std::string, std::less<>> m_base, m_common, m_vip, m_hints;
    std::map<int, std::string> m_buffNames;
};

} // namespace game
