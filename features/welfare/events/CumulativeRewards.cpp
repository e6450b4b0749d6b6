// The cumulative-charge tiers (taken by amount) and the cumulative-consumption levels (per currency),
// of WelfareDataMgr.
#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetUtil.h"

namespace KyvGame {

void WelfareDataMgr::UpdataCumuChargeActEntry(const net::CSGetCumuChargeConfRes& res) {
    // Copies, not the answer's objects: the net layer reuses its packages.
    m_cumuChargeActEntrys.clear();
    for (int32_t i = 0; i < res.EntryNum; ++i) m_cumuChargeActEntrys.push_back(WelfareNet::CopyOf(res.CumuChargeActEntries[static_cast<size_t>(i)]));
    // The check needs the tiers from this answer and the total and taken tiers from the other one,
    // so both answers recompute the note and either may come first.
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedTotalRecharge, CheckIsCanGetChargeEntry());
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdataTotalChargeData();
}

void WelfareDataMgr::UpdataCumuChargeActData(const net::CSGetCumuChargeDataRes& res) {
    m_cumuChargeInfos.clear();
    // Only the amount is kept from each record: a taken tier is recognised by its money, not by
    // its position.
    for (int32_t i = 0; i < res.RecordNum; ++i) m_cumuChargeInfos.push_back(res.CumuChargeActAwardRecord[static_cast<size_t>(i)].CumuMoney);
    CurCumuMoneyNum = res.CumuMoneyNum;
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedTotalRecharge, CheckIsCanGetChargeEntry());
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdataTotalChargeData();
}

// The argument must be a tier's exact CumuMoneyNum; the player's running total would not match.
bool WelfareDataMgr::GetGiftIsRwardByDangwei(int32_t money) const {
    return std::find(m_cumuChargeInfos.begin(), m_cumuChargeInfos.end(), money) != m_cumuChargeInfos.end();
}

bool WelfareDataMgr::CheckIsCanGetChargeEntry() const {
    // While the activity is closed the note stays off, even if stored tiers are still reached and
    // untaken.
    if (!ActivityDataMgr::Instance().IsActivtyOpen(kCumuChargeActivity)) return false;
    // With tiers 100, 300 and 500, a total of 320 and tier 100 taken, tier 300 makes this true.
    // Once 300 is taken as well it is false, since 500 is not reached. A total equal to the tier
    // is enough.
    return std::any_of(m_cumuChargeActEntrys.begin(), m_cumuChargeActEntrys.end(),
                       [&](const auto& e) { return !GetGiftIsRwardByDangwei(e->CumuMoneyNum) && CurCumuMoneyNum >= e->CumuMoneyNum; });
}

// m_consumeCfgList holds plain pointers into the copy owned by m_consumeGiftCfg. Replacing the
// copy frees the entries they point to, so the list has to be rebuilt in the same step and never
// outlive it.
void WelfareDataMgr::UpdateConsumeGiftCfg(const net::CSGetCumuConsumeConfRes& res) {
    m_consumeGiftCfg = WelfareNet::CopyOf(res);
    m_consumeCfgList.clear();
    for (int32_t i = 0; i < m_consumeGiftCfg->EntryNum; ++i) m_consumeCfgList.push_back(&m_consumeGiftCfg->CumuConsumeActEntries[static_cast<size_t>(i)]);
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedConsumeGift, CheckConsumeGiftRedNode());
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnConsumeGiftConfigUpdate();
}

// Rebuilds two lookups from one answer: award records by level and spending by currency type. Both
// are cleared first, so a level or currency missing from the answer counts as having no record. If
// a key occurs twice, the later record replaces the earlier.
void WelfareDataMgr::UpdateConsumeGiftData(const net::CSGetCumuConsumeDataRes& res) {
    m_consumeDataDic.clear();
    m_consumeMoneyDataDic.clear();
    for (int32_t i = 0; i < res.AwardRecordNum; ++i) {
        const net::CSCumuConsumeActAwardRecord& r = res.CumuConsumeActAwardRecord[static_cast<size_t>(i)];
        m_consumeDataDic[r.CumuMoneyLevel] = WelfareNet::CopyOf(r);
    }
    for (int32_t i = 0; i < res.CumuRecordNum; ++i) {
        const net::CSCumuConsumeMoneyRecord& r = res.CumuConsumeMoneyRecord[static_cast<size_t>(i)];
        m_consumeMoneyDataDic[r.CumuMoneyType] = WelfareNet::CopyOf(r);
    }
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedConsumeGift, CheckConsumeGiftRedNode());
    // The same event as for a new configuration, so listeners cannot tell from it which of the two
    // changed.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnConsumeGiftConfigUpdate();
}

// Null means that no award record exists for the level, which CheckConsumeGiftRedNode reads as not
// taken. The pointer is valid until the next UpdateConsumeGiftData.
const net::CSCumuConsumeActAwardRecord* WelfareDataMgr::GetConsumeDataByCumuMoneyLv(int32_t level) const {
    auto it = m_consumeDataDic.find(level);
    return it == m_consumeDataDic.end() ? nullptr : it->second.get();
}

// Null means no spending is recorded in this currency; the red-note check then treats its levels
// as not reached.
const net::CSCumuConsumeMoneyRecord* WelfareDataMgr::GetConsumeMoneyDataByType(uint8_t type) const {
    auto it = m_consumeMoneyDataDic.find(type);
    return it == m_consumeMoneyDataDic.end() ? nullptr : it->second.get();
}

bool WelfareDataMgr::CheckConsumeGiftRedNode() const {
    // The data answer may come before the configuration; without levels there is nothing to light.
    if (!m_consumeGiftCfg) return false;
    return std::any_of(m_consumeCfgList.begin(), m_consumeCfgList.end(), [&](const net::CSCumuConsumeActEntry* level) {
        const net::CSCumuConsumeMoneyRecord* spent = GetConsumeMoneyDataByType(level->CumuMoneyType);
        const net::CSCumuConsumeActAwardRecord* award = GetConsumeDataByCumuMoneyLv(level->CumuMoneyLevel);
        // A level is compared only with spending in its own currency. If it needs 1000 and 1200 is
        // spent, it lights the note while its award record is missing or has an award time below
        // 1.
        return spent != nullptr && (award == nullptr || award->AwardTime < 1) && spent->CumuMoney >= level->CumuMoneyNum;
    });
}

}  // namespace KyvGame
