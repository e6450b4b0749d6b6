/*
 * Keeps the badge recast event's configuration and the role's progress as private copies and turns
 * the two into red dots. A server push enters through a handler registered by
 * BadgeRecastActNetMgr::Init, is checked for errors and is then copied into BadgeRecastActDataMgr.
 * The configuration push only replaces the stored configuration, while the data push merges or
 * replaces records by id, repaints the dots and then tells the welfare UI. Buy and claim replies
 * write nothing to the stored state: they show a reward, and counts and claims change when a data
 * push brings them.
 */
#include "features/shop/BadgeRecastActDataMgr.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

// Turns a count from the wire into a loop bound that stays inside the fixed list. A negative count
// is raised to 0 before the unsigned cast, where it would otherwise become huge: -1 gives 0, and 7
// with a capacity of 5 gives 5.
size_t RecastBounded(int32_t n, size_t cap) { return std::min<size_t>(static_cast<size_t>(std::max(n, 0)), cap); }

// Sets one entry's own dot under the given node; a missing node or child is skipped without
// effect.
void SetRecastChild(RedNoteNotify notify, uint32_t id, bool on) {
    auto node = RedNoteMgr::Instance().GetRedNoteItem(notify);
    if (!node) return;
    if (auto child = node->GetDynamicChild(id, "RedNoteDynamicItem")) child->SelfNote(on);
}

}  // namespace

void BadgeRecastActDataMgr::OnRoleLogout() {
    m_baseCfg.reset();
    m_taskCfgList.clear();
    m_giftCfgList.clear();
    m_taskDataDic.clear();
    m_giftDataDic.clear();
    m_activityID = 0;
}

// Tests the same six fields that OnRoleLogout resets, so it is false right after a logout. A new
// role field has to be added to both.
bool BadgeRecastActDataMgr::HoldsRoleData() const {
    return m_baseCfg != nullptr || !m_taskCfgList.empty() || !m_giftCfgList.empty() || !m_taskDataDic.empty() || !m_giftDataDic.empty() ||
           m_activityID != 0;
}

// A null notify keeps the previous configuration. Otherwise the old entries are destroyed, so
// pointers taken earlier from the config getters must not be used after this call. The dots stay
// as they are until the next data push.
void BadgeRecastActDataMgr::UpdateBadgeRecastActCfg(const net::CSHuiZhangActCfgNotify* notify) {
    if (notify == nullptr) return;
    m_taskCfgList.clear();
    m_giftCfgList.clear();
    m_baseCfg = std::make_unique<net::CSHuiZhangActBaseConfig>();
    notify->BaseCfg.CopyTo(*m_baseCfg);
    for (size_t i = 0; i < RecastBounded(notify->TaskCfgCnt, notify->TaskCfgList.size()); ++i) {
        auto copy = std::make_unique<net::CSHuiZhangActTaskConfig>();
        notify->TaskCfgList[i].CopyTo(*copy);
        m_taskCfgList.push_back(std::move(copy));
    }
    for (size_t i = 0; i < RecastBounded(notify->GiftCfgCnt, notify->GiftCfgList.size()); ++i) {
        auto copy = std::make_unique<net::CSHuiZhangActGiftConfig>();
        notify->GiftCfgList[i].CopyTo(*copy);
        m_giftCfgList.push_back(std::move(copy));
    }
}

void BadgeRecastActDataMgr::UpdateBadgeRecastActData(const net::CSHuiZhangActDataNotify* notify) {
    if (notify == nullptr) return;
    m_activityID = notify->ActivityID;
    // A total push drops the old records first, so ids it doesn't list disappear. A partial push
    // leaves them in place and overwrites only the ids it carries.
    if (notify->IsTotal != 0) {
        m_taskDataDic.clear();
        m_giftDataDic.clear();
    }
    for (size_t i = 0; i < RecastBounded(notify->TaskCnt, notify->TaskList.size()); ++i) {
        auto copy = std::make_unique<net::CSHuiZhangActTaskEntry>();
        notify->TaskList[i].CopyTo(*copy);
        // std::move is only a cast here, so copy->TaskID still reads a live object; ownership
        // passes inside the assignment. A record already stored under this id is freed.
        m_taskDataDic[copy->TaskID] = std::move(copy);
    }
    for (size_t i = 0; i < RecastBounded(notify->GiftCnt, notify->GiftRecord.size()); ++i) {
        auto copy = std::make_unique<net::CSHuiZhangActGiftEntry>();
        notify->GiftRecord[i].CopyTo(*copy);
        m_giftDataDic[copy->GiftID] = std::move(copy);
    }
    // Has to come after both merges, because the dots are worked out from the stored records.
    RefreshBadgeRecastActRedNode();
}

void BadgeRecastActDataMgr::RefreshBadgeRecastActRedNode() const {
    // Walks the configuration and not the records, so a record whose id isn't configured gets no
    // dot.
    for (const auto& task : m_taskCfgList) {
        const net::CSHuiZhangActTaskEntry* data = GetBadgeRecastActTaskData(task->TaskID);
        // Red means completed and not yet claimed. A task without a record is passed over, which
        // leaves its dot untouched.
        if (data != nullptr) SetRecastChild(RedNoteNotify::BadgeRecastActTask, task->TaskID, data->CompleteTime != 0 && data->HaveDrawn == 0);
    }
    for (const auto& gift : m_giftCfgList) {
        // No record means nothing bought yet, which counts as room whatever the limit. With a
        // limit of 2, one purchase leaves room; with a limit of 1 it doesn't.
        const net::CSHuiZhangActGiftEntry* data = GetBadgeRecastActGiftData(gift->GiftID);
        // Compared in 64 bits: a negative limit never counts as room left.
        const bool room = data == nullptr || static_cast<int64_t>(data->BuyCnt) < static_cast<int64_t>(gift->LimitCnt);
        // Paid gifts are set to false explicitly, so their dot is switched off even when there is
        // room.
        SetRecastChild(RedNoteNotify::BadgeRecastActGift, gift->GiftID, static_cast<BadgeRecastGiftGoodType>(gift->GoodType) == BadgeRecastGiftGoodType::Free && room);
    }
}

const net::CSHuiZhangActTaskEntry* BadgeRecastActDataMgr::GetBadgeRecastActTaskData(uint32_t taskId) const {
    auto it = m_taskDataDic.find(taskId);
    return it == m_taskDataDic.end() ? nullptr : it->second.get();
}

const net::CSHuiZhangActGiftEntry* BadgeRecastActDataMgr::GetBadgeRecastActGiftData(uint32_t giftId) const {
    auto it = m_giftDataDic.find(giftId);
    return it == m_giftDataDic.end() ? nullptr : it->second.get();
}

// ---- requests

void BadgeRecastActNetMgr::Init() {
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_HUIZHANG_ACT_CFG_NOTIFY, CSMsgDelegate::Method(this, &BadgeRecastActNetMgr::NotifyBadgeRecastActCfgCfgs));
    client.RegCmdHandle(netMacros::CS_CMD_HUIZHANG_ACT_DATA_NOTIFY, CSMsgDelegate::Method(this, &BadgeRecastActNetMgr::NotifyBadgeRecastActCfgData));
}

void BadgeRecastActNetMgr::NotifyBadgeRecastActCfgCfgs(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSHuiZhangActCfgNotify")) return;
    // A package without a body is passed on as null, which the manager ignores.
    BadgeRecastActDataMgr::Instance().UpdateBadgeRecastActCfg(pkg->Body ? pkg->Body->HuiZhangActCfgNotify() : nullptr);
}

void BadgeRecastActNetMgr::NotifyBadgeRecastActCfgData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSHuiZhangActDataNotify")) return;
    BadgeRecastActDataMgr::Instance().UpdateBadgeRecastActData(pkg->Body ? pkg->Body->HuiZhangActDataNotify() : nullptr);
    // Sent after the manager has been updated, so listeners that read it back see the new records.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateBadgeRecastActData();
}

void BadgeRecastActNetMgr::BadgeRecastActBuyGiftReq(uint32_t giftId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HUIZHANG_ACT_BUY_GIFT_REQ);
    if (!pkg) return;
    pkg->Body->HuiZhangActBuyGiftReq()->GiftID = static_cast<int32_t>(giftId);
    ShopNet::Send(*pkg, netMacros::CS_CMD_HUIZHANG_ACT_BUY_GIFT_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        if (WukUtil::CheckHaveError(result, res, "CSHuiZhangActBuyGiftRes")) return;
        const auto* body = res->Body ? res->Body->HuiZhangActBuyGiftRes() : nullptr;
        // The reward appears only when ShowResultTip returns false for the result code. The
        // purchase count isn't raised here, so a free gift's dot goes out with the data push that
        // carries the new BuyCnt.
        if (body != nullptr && !ShowResultTip(body->Result)) ShopUi::ShowReward(body->BootyAwardList);
    });
}

void BadgeRecastActNetMgr::BadgeRecastActAwardTaskReq(uint32_t taskId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HUIZHANG_ACT_AWARD_TASK_REQ);
    if (!pkg) return;
    pkg->Body->HuiZhangActAwardTaskReq()->TaskID = static_cast<int32_t>(taskId);
    // Follows the same path as the gift request; the task's dot goes out once a data push brings a
    // nonzero HaveDrawn.
    ShopNet::Send(*pkg, netMacros::CS_CMD_HUIZHANG_ACT_AWARD_TASK_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        if (WukUtil::CheckHaveError(result, res, "CSHuiZhangActAwardTaskRes")) return;
        const auto* body = res->Body ? res->Body->HuiZhangActAwardTaskRes() : nullptr;
        if (body != nullptr && !ShowResultTip(body->Result)) ShopUi::ShowReward(body->BootyAwardList);
    });
}

}  // namespace KyvGame
