#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResList.h"
#include "config/schema/Attribute.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// Names, icons and display order of attributes; the rows with a small icon are the profession tabs.
class AttrDataConfigMgr : public Singleton<AttrDataConfigMgr> {
public:
    AttrDataConfigMgr();

    // The attribute's row; a miss logs "get config {0} fail id {1}!" and gives null.
    const ResDef::AttrDataConfig* GetAttrDataConfigByAttrID(ResDef::ActorAttrDataType attrDataType) {
        return GetAttrDataConfigByAttrID(static_cast<int32_t>(attrDataType));
    }
    const ResDef::AttrDataConfig* GetAttrDataConfigByAttrID(int32_t attrId);
    // The attribute's name; empty (after the miss line) without a row.
    std::string GetAttributeNameByAttrId(int32_t attrid);
    // A new list of the profession tabs (rows with a small icon), in file order.
    std::vector<const ResDef::AttrDataConfig*> GetShowAttrCfg();
    // A new list of the rows listed in attribute panels, by ascending AttrID.
    std::vector<const ResDef::AttrDataConfig*> GetAllShowAttrCfg();
    // Null after the table's miss line.
    const ResDef::AttrShowChangeConfig* GetAttrShowChangeCfg(int32_t attrID);
    // The table's own list, sorted by CombineID.
    const ResRowList<ResDef::AttrCombineShowCfg>& GetAttrCombineShowCfgLst();

private:
    ResDictionary<int32_t, ResDef::AttrDataConfig> m_attrDataConfigDic;
    ResDictionary<int32_t, ResDef::AttrShowChangeConfig> m_attrShowChangeCfgDic;
    ResList<ResDef::AttrCombineShowCfg> m_attrCombineShowCfgLst;
};

}  // namespace KyvGame
