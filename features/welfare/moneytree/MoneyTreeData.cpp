/*
 * Holds the tiers and the player's tree, which arrive in separate notifications, and joins them
 * only when asked, by activity and tier. A tree push is compared with the values it replaces to
 * choose between announcing a rise and a whole refresh. The red dot also depends on the saved
 * record that the window stamps when it opens.
 */
#include "features/welfare/moneytree/MoneyTreeData.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "net/game/GameClient.h"
#include "net/game/GameClientHooks.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

namespace {

// Leaves the year out, so it only serves to compare moments known to be close together. 1 March
// gives 59 + 1 = 60, or 61 in a leap year.
int DayOfYear(const DateTime& d) {
    static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int y = d.Year();
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return kBefore[d.Month() - 1] + d.Day() + (leap && d.Month() > 2 ? 1 : 0);
}

}  // namespace

void MoneyTreeData::UpdateMoneyTreeCfgs(const net::CSMoneyTreeConfigNotify& notifyData) {
    // This ends every pointer GetCurMoneyTreeCfg has handed out, so a caller that needs a tier for
    // longer must copy it.
    m_cfgList.clear();
    const size_t n = std::min<size_t>(notifyData.CfgCnt, notifyData.EntryList.size());
    for (size_t i = 0; i < n; ++i) {
        std::unique_ptr<net::CSMoneyTreeConfigEntry> copy;
        notifyData.EntryList[i].CopyTo(copy);
        m_cfgList.push_back(std::move(copy));
    }
}

void MoneyTreeData::UpdateMoneyTreeData(const net::CSMoneyTreeDataNotify& notifyData) {
    const uint32_t oldDangWei = m_curDangWei;
    const uint32_t oldProgress = m_curProgress;
    m_curActID = notifyData.ActID;
    m_isBuy = notifyData.IsBuy != 0;
    m_isMax = notifyData.IsMax != 0;
    m_addNum = notifyData.AddProgress;
    // An old tier of 0 means nothing was known yet, so the first push never counts as a new tier.
    // The flag is set before the events below because the window reads it while handling them.
    m_isNewDangWei = oldDangWei != 0 && notifyData.DangWei > oldDangWei;
    m_curDangWei = notifyData.DangWei;
    m_curProgress = notifyData.CurProgress;
    auto* ui = GameEvent::Get<IWelfareUI>();
    if (oldDangWei == m_curDangWei && oldProgress != 0 && m_curProgress > oldProgress) {
        // A rise during a battle is not announced; whoever reads later sees it.
        if (!GameClient::Instance().Hooks().IsInBattle() && ui) ui->UpdateMoneyTreeDiamondNum();
        return;
    }
    if (ui) ui->UpdateMoneyTreeUI();
}

const net::CSMoneyTreeConfigEntry* MoneyTreeData::GetCurMoneyTreeCfg() const {
    for (const auto& e : m_cfgList)
        if (e->ActID == m_curActID && static_cast<uint32_t>(e->DangWei) == m_curDangWei) return e.get();
    return nullptr;
}

bool MoneyTreeData::NeedShowRedDot() const {
    const net::CSMoneyTreeConfigEntry* cfg = GetCurMoneyTreeCfg();
    if (cfg == nullptr || m_curProgress < cfg->EndProgress) return false;
    const MoneyTreeSaveData& save = ClientSaveData::Instance().GetSaveData<MoneyTreeSaveData>();
    const int64_t now = TimeUtil::GetServerSeconds();
    // Must come before the day comparison: a record from the same date a year ago would otherwise
    // pass for today's.
    if (now - save.LastSaveTime > 86400) return true;
    if (DayOfYear(TimeUtil::UtcToLocalDateTime(static_cast<uint32_t>(now))) !=
        DayOfYear(TimeUtil::UtcToLocalDateTime(static_cast<uint32_t>(save.LastSaveTime))))
        return true;
    return static_cast<int64_t>(m_curDangWei) != save.LastDangWei;
}

void MoneyTreeData::Clear() {
    m_cfgList.clear();
    m_curActID = m_curDangWei = m_curProgress = m_addNum = 0;
    m_isBuy = m_isMax = false;
}

}  // namespace KyvGame
