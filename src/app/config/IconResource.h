// Which file holds the icon of an item or a talisman.
#pragma once

#include <map>
#include <string>

namespace game {

class IconResource {
public:
    /// A file name below follows its folder after a "/".
    static constexpr char kIconFolder[] = "itemIcon";
    static constexpr char kTalismanFolder[] = "texture/talisman_icon";

    static IconResource& getInstance();
    static void destroyInstance();

    /// 0, 1 when already loaded, -2 when the file cannot be read.
    int loadPropsIconConfig();

    std::string getPropsIconFileName(int itemId) const;
    /// For an item whose own file is missing; empty when the table names none.
    std::string getPropsIconDefaultFileName() const;

    static std::string getTalismanIconFileName(int id, bool big);
    static std::string getTalismanDefaultFileName() { return "/talisman_icon_default.png"; }

private:
    std::map<std::string, std::string> m_names;
};

} // namespace game
