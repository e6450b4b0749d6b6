/*
 * Looks up attribute rows by id and builds filtered lists of them for display. The name look-up
 * goes through the row look-up and so shares its miss line. The two filtered lists are built anew
 * on each call and hold plain pointers to rows that the table owns, whereas the combine list is
 * sorted by the comparer given in the constructor and handed out by reference.
 */
#include "config/mgr/AttrDataConfigMgr.h"

#include <algorithm>

#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

using namespace ResDef;

AttrDataConfigMgr::AttrDataConfigMgr() {
    m_attrDataConfigDic.Init([](const AttrDataConfig& r) { return r.AttrID; });
    m_attrShowChangeCfgDic.Init([](const AttrShowChangeConfig& r) { return r.AttrID; });
    m_attrCombineShowCfgLst.Init([](const AttrCombineShowCfg& a, const AttrCombineShowCfg& b) {
        // Comparing gives the right sign even for ids whose difference would overflow.
        return a.CombineID < b.CombineID ? -1 : (a.CombineID > b.CombineID ? 1 : 0);
    });
}

const AttrDataConfig* AttrDataConfigMgr::GetAttrDataConfigByAttrID(int32_t attrId) {
    // Find logs nothing, so the line below is the only one for a miss; Get would add the table's
    // own.
    const AttrDataConfig* row = ConfigMgrUtil::Find(m_attrDataConfigDic, attrId);
    if (!row) ConfigMgrUtil::LogFailId<AttrDataConfig>(attrId);
    return row;
}

std::string AttrDataConfigMgr::GetAttributeNameByAttrId(int32_t attrid) {
    const AttrDataConfig* row = GetAttrDataConfigByAttrID(attrid);
    return row ? row->AttrName : std::string();
}

std::vector<const AttrDataConfig*> AttrDataConfigMgr::GetShowAttrCfg() {
    std::vector<const AttrDataConfig*> list;
    for (const auto& [key, row] : m_attrDataConfigDic.Data()) {
        if (!row->smallIcon.empty()) list.push_back(row.get());
    }
    return list;
}

std::vector<const AttrDataConfig*> AttrDataConfigMgr::GetAllShowAttrCfg() {
    std::vector<const AttrDataConfig*> list;
    for (const auto& row : m_attrDataConfigDic.RawList()) {
        // Any nonzero type passes, so types 1 and 3 are listed alike.
        if (row->AttrPanelShowType != 0) list.push_back(row.get());
    }
    // Ids are unique in the table, so the order is fully ascending.
    std::stable_sort(list.begin(), list.end(),
                     [](const AttrDataConfig* a, const AttrDataConfig* b) { return a->AttrID < b->AttrID; });
    return list;
}

const AttrShowChangeConfig* AttrDataConfigMgr::GetAttrShowChangeCfg(int32_t attrID) {
    return ConfigMgrUtil::Get(m_attrShowChangeCfgDic, attrID);
}

const ResRowList<AttrCombineShowCfg>& AttrDataConfigMgr::GetAttrCombineShowCfgLst() {
    return m_attrCombineShowCfgLst.Data();
}

}  // namespace KyvGame
