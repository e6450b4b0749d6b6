/*
 * Answers questions about pills from three tables: one record per pill for its attributes, and
 * lists of records per pill for level bands and use bonuses. Look-ups in the first table report a
 * miss, while those in the lists stay silent and answer null, an empty optional or 0. The copying
 * methods return fresh vectors of pointers to rows that the tables still own.
 */
#include "config/mgr/DanYaoConfigMgr.h"

#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

using namespace ResDef;

DanYaoConfigMgr::DanYaoConfigMgr() {
    m_danyaoCfgDic.Init([](const DanYaoConfig& r) { return r.DanYaoItemID; });
    m_maxUseCntCfgDicList.Init([](const DanYaoMaxUseCntConfig& r) { return r.DanYaoItemID; });
    m_sameDanYaoAttrAddDicList.Init([](const SameDanYaoAttrAddConfig& r) { return r.DanYaoItemID; });
}

const DanYaoConfig* DanYaoConfigMgr::GetDanYaoCfg(uint32_t danYaoItemId) {
    return ConfigMgrUtil::Get(m_danyaoCfgDic, danYaoItemId);
}

const ResRowList<DanYaoConfig>& DanYaoConfigMgr::GetDanYaoCfgList() {
    return m_danyaoCfgDic.RawList();
}

std::vector<const DanYaoConfig*> DanYaoConfigMgr::GetDanYaoCfgListByType(int32_t nType) {
    std::vector<const DanYaoConfig*> list;
    for (const auto& row : GetDanYaoCfgList()) {
        // In 64 bits a negative nType stays negative and cannot wrap round to equal a large
        // unsigned type.
        if (static_cast<int64_t>(row->Type) == nType) list.push_back(row.get());
    }
    return list;
}

std::optional<std::vector<const DanYaoMaxUseCntConfig*>> DanYaoConfigMgr::GetDanYaoMaxItemCntCfgs(
    uint32_t danyaoItemId) {
    const ResRowList<DanYaoMaxUseCntConfig>* rows = ConfigMgrUtil::FindList(m_maxUseCntCfgDicList, danyaoItemId);
    // A pill without records gives an empty optional, not an empty vector.
    if (!rows) return std::nullopt;
    return ConfigMgrUtil::Pointers(*rows);
}

std::optional<std::vector<const SameDanYaoAttrAddConfig*>> DanYaoConfigMgr::GetSameDanYaoAttrAddCfgs(
    uint32_t danyaoItemId) {
    const ResRowList<SameDanYaoAttrAddConfig>* rows = ConfigMgrUtil::FindList(m_sameDanYaoAttrAddDicList, danyaoItemId);
    if (!rows) return std::nullopt;
    return ConfigMgrUtil::Pointers(*rows);
}

// A result of 0 does not say why: the pill may have no bands, the level may fall outside them, or
// the band itself may hold 0.
uint32_t DanYaoConfigMgr::GetDanYaoItemLimitCnt(uint32_t danyaoItemId, int32_t Level) {
    const ResRowList<DanYaoMaxUseCntConfig>* rows = ConfigMgrUtil::FindList(m_maxUseCntCfgDicList, danyaoItemId);
    if (!rows) return 0;
    for (const auto& row : *rows) {
        // Both ends belong to the band, and where bands overlap the earlier record wins. The
        // 64-bit comparison keeps a negative level below a MinLv of 0.
        if (static_cast<int64_t>(row->MinLv) <= Level && Level <= static_cast<int64_t>(row->MaxLv))
            return row->MaxUseCnt;
    }
    return 0;
}

const SameDanYaoAttrAddConfig* DanYaoConfigMgr::GetSameDanYaoAttrAddCfg(uint32_t danyaoItemId, uint32_t useCnt) {
    const ResRowList<SameDanYaoAttrAddConfig>* rows = ConfigMgrUtil::FindList(m_sameDanYaoAttrAddDicList, danyaoItemId);
    // Has to come before `*rows` and `r[0]`, which need a list with at least one record.
    if (useCnt == 0 || !rows || rows->empty()) return nullptr;
    const ResRowList<SameDanYaoAttrAddConfig>& r = *rows;
    // A pill's only record holds for every count, whatever its own threshold.
    if (r.size() == 1) return r[0].get();
    // The walk relies on ascending UseCnt. With thresholds 10, 20, 30, a count of 9 returns null
    // at once, 25 stops at i = 1 with the record of 20, and 1000 reaches the last record. The loop
    // needs no condition, because the last index always returns.
    for (size_t i = 0;; ++i) {
        if (useCnt < r[i]->UseCnt) return i == 0 ? nullptr : r[i - 1].get();
        // Must stand before the next line, which reads `r[i + 1]`.
        if (i + 1 == r.size()) return r[i].get();
        if (useCnt < r[i + 1]->UseCnt) return r[i].get();
    }
}

}  // namespace KyvGame
