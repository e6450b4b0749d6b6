/*
 * Builds one card per type from configuration, state and goods messages, and derives from them the
 * current activate-all round and the red dot. The network manager at the end checks incoming
 * packages and passes their bodies to the data manager, which updates its maps, and raises a UI
 * event. A state push also recomputes the red dot, after the new values are stored. Claim replies
 * show the reward but leave cards and rounds as they are until the next state push.
 */
#include "features/shop/PrivilegeCardDataMgr.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

using net::netMacros;

namespace {
constexpr uint32_t kCardDaySeconds = 86400;

void RaiseCardUpdate() {
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdatePrivilegeCard();
}
}  // namespace

// Finds or creates the card, which is what lets the messages arrive in any order. A type enters
// m_order exactly when its map entry is created, so both containers hold the same types, without
// duplicates. The reference is valid until OnRoleLogout clears the map.
PrivilegeCard& PrivilegeCardDataMgr::CardOf(uint32_t type) {
    auto [it, added] = m_privilegeCards.try_emplace(type);
    if (added) {
        it->second = std::make_unique<PrivilegeCard>();
        it->second->m_type = type;
        m_order.push_back(type);
    }
    return *it->second;
}

void PrivilegeCardDataMgr::HandPrivilegeCardCfg(const net::CSNotifyMonthCardActCfg& notify) {
    // A negative count becomes 0 before the cast to an unsigned type, and a count beyond the list
    // is cut to its size.
    const size_t n = std::min<size_t>(static_cast<size_t>(std::max(notify.CfgCnt, 0)), notify.CfgList.size());
    for (size_t i = 0; i < n; ++i) {
        const net::CSMonthCardActCfgEntry& cfg = notify.CfgList[i];
        PrivilegeCard& card = CardOf(cfg.MonthCardType);
        card.Day = cfg.Days;
        cfg.DailyBootyList.CopyTo(card.m_dailyAwardList);
        cfg.DirectBootyList.CopyTo(card.m_getAwardList);
        // The entries below are appended, so without this clear a second configuration push would
        // double the privileges.
        card.m_privleges.clear();
        for (const net::CSPrivilegeEntry& p : cfg.PrivilegeList) card.m_privleges.emplace_back(p.PrivilegeType, p.Val);
    }
    const size_t rounds = std::min<size_t>(static_cast<size_t>(std::max(notify.ActivateCfgCnt, 0)), notify.ActivateCfgList.size());
    for (size_t i = 0; i < rounds; ++i) {
        auto copy = std::make_unique<net::CSMonthCardActivateBootyCfgEntry>();
        notify.ActivateCfgList[i].CopyTo(*copy);
        // Reading the key from copy is fine in the same statement: std::move is only a cast, and
        // the pointer changes hands in the assignment itself. A repeated Cnt replaces the earlier
        // entry, while rounds absent from this push stay.
        m_monthCardActivateBootyCfg[copy->Cnt] = std::move(copy);
    }
    RaiseCardUpdate();
}

// Updates only the cards listed; the others keep their days and daily flag. The round count and
// the last claim time are overwritten even when the list is empty.
void PrivilegeCardDataMgr::HandPrivilegeCardData(const net::CSNotifyMonthCardActData& notify) {
    const size_t n = std::min<size_t>(static_cast<size_t>(std::max(notify.DataCnt, 0)), notify.DataList.size());
    for (size_t i = 0; i < n; ++i) {
        const net::CSMonthCardActDataEntry& data = notify.DataList[i];
        PrivilegeCard& card = CardOf(data.MonthCardType);
        card.m_LeftDays = data.LeftDays;
        card.m_isGetDaily = data.IsAwardDaily == 1;
    }
    m_nowRound = notify.GetActivateAllBootyCnt;
    m_lastGainPrizeTime = notify.LastActivateAllBootyTime;
    // Has to follow the assignments above, since IsNeedRed reads the cards, m_nowRound and
    // m_lastGainPrizeTime.
    CheckYueKaRed();
    RaiseCardUpdate();
}

void PrivilegeCardDataMgr::HandPrivilegeCardShopData(const net::CSGoodsInfoEntry& goods) {
    // Param1 carries the card type. Zero is turned away here because CardOf would otherwise create
    // a card of type 0 and add it to the list.
    if (goods.Param1 == 0) return;
    PrivilegeCard& card = CardOf(static_cast<uint32_t>(goods.Param1));
    card.m_yuekaEntry = std::make_unique<net::CSGoodsInfoEntry>();
    goods.CopyTo(*card.m_yuekaEntry);
    RaiseCardUpdate();
}

// The map and m_order must be emptied together: a type left in m_order alone would make at() throw
// in GetPrivilegeCardList.
void PrivilegeCardDataMgr::OnRoleLogout() {
    m_privilegeCards.clear();
    m_order.clear();
    IsShowRed = true;
    m_nowRound = 0;
    m_lastGainPrizeTime = 0;
}

std::vector<PrivilegeCard*> PrivilegeCardDataMgr::GetPrivilegeCardList() const {
    std::vector<PrivilegeCard*> out;
    for (uint32_t type : m_order) out.push_back(m_privilegeCards.at(type).get());
    return out;
}

bool PrivilegeCardDataMgr::HaveTeQuanCard(uint32_t type) const {
    auto it = m_privilegeCards.find(type);
    return it != m_privilegeCards.end() && it->second->m_LeftDays > 0;
}

// m_nowRound counts the prizes already claimed, so the current round is one higher. With rounds 1
// to 3 configured, one claim gives round 2, while three claims look for round 4, miss, and fall
// back to round 1. The result is null when round 1 is missing as well.
const net::CSMonthCardActivateBootyCfgEntry* PrivilegeCardDataMgr::GetCurrentRoundPrizeCfg() const {
    auto it = m_monthCardActivateBootyCfg.find(m_nowRound + 1);
    if (it == m_monthCardActivateBootyCfg.end()) it = m_monthCardActivateBootyCfg.find(1);
    return it == m_monthCardActivateBootyCfg.end() ? nullptr : it->second.get();
}

bool PrivilegeCardDataMgr::IsCanGainNowRoundPrize() const {
    const net::CSMonthCardActivateBootyCfgEntry* cfg = GetCurrentRoundPrizeCfg();
    // Without a round configuration, or before the first claim, there is no waiting time to
    // measure, so the answer is yes.
    if (cfg == nullptr || m_lastGainPrizeTime == 0) return true;
    // Unsigned arithmetic, as the server's times are.
    const uint32_t now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
    // The wait belongs to the round about to be claimed. With DiffDay 2, a claim 86400 seconds ago
    // is too recent, because 172800 are needed; exactly 172800 is enough.
    return now - m_lastGainPrizeTime >= cfg->DiffDay * kCardDaySeconds;
}

// Tries the reasons in turn: an active card with its daily reward unclaimed, then the activate-all
// prize when no card has run out, then the login-day rule. With no cards at all, the prize test
// alone decides before the login-day rule.
bool PrivilegeCardDataMgr::IsNeedRed() const {
    if (!m_privilegeCards.empty()) {
        bool allActive = true;
        for (const auto& [type, card] : m_privilegeCards) {
            if (card->m_LeftDays > 0 && !card->m_isGetDaily) return true;
            if (card->m_LeftDays == 0) allActive = false;
        }
        if (allActive && IsCanGainNowRoundPrize()) return true;
    } else if (IsCanGainNowRoundPrize()) {
        return true;
    }
    const DateTime today = TimeUtil::GetSvrDateTime(false);
    const int32_t lastLogout = ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_lastLoginTime;
    // A negative saved time is raised to 0, since the cast would otherwise turn it into a far
    // future date.
    const DateTime last = TimeUtil::UTCToClientLocalDateTime(static_cast<uint32_t>(std::max(lastLogout, 0)));
    // Days are compared only within one year and month, so a saved time on the 10th lights the dot
    // on the 15th, but one from the previous month does not.
    return today.Year() == last.Year() && today.Month() == last.Month() && last.Day() < today.Day() && IsShowRed;
}

void PrivilegeCardDataMgr::CheckYueKaRed() const {
    if (auto node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedYueKa)) node->SelfNote(IsNeedRed());
}

// ---- requests

void PrivilegeCardNetMgr::Init() {
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_MONTH_CARD_ACT_CFG, CSMsgDelegate::Method(this, &PrivilegeCardNetMgr::NotifyTeQuanCardActCfg));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_MONTH_CARD_ACT_DATA, CSMsgDelegate::Method(this, &PrivilegeCardNetMgr::NotifyTeQuanCardActData));
}

void PrivilegeCardNetMgr::NotifyTeQuanCardActCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyMonthCardActCfg")) return;
    if (const auto* msg = pkg->Body ? pkg->Body->NotifyMonthCardActCfg() : nullptr) PrivilegeCardDataMgr::Instance().HandPrivilegeCardCfg(*msg);
}

void PrivilegeCardNetMgr::NotifyTeQuanCardActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyMonthCardActData")) return;
    if (const auto* msg = pkg->Body ? pkg->Body->NotifyMonthCardActData() : nullptr) PrivilegeCardDataMgr::Instance().HandPrivilegeCardData(*msg);
}

// The reply does not set m_isGetDaily; that flag follows the next state push, which also
// recomputes the red dot.
void PrivilegeCardNetMgr::TeQuanActAwardReq(uint32_t type) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_MONTH_CARD_ACT_AWARD_REQ);
    if (!pkg) return;
    pkg->Body->MonthCardActAwardReq()->MonthCardType = type;
    ShopNet::Send(*pkg, netMacros::CS_CMD_MONTH_CARD_ACT_AWARD_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        if (WukUtil::CheckHaveError(result, res, "CSMonthCardActAwardRes")) return;
        const auto* body = res->Body ? res->Body->MonthCardActAwardRes() : nullptr;
        if (body != nullptr && !ShowResultTip(body->Result)) ShopUi::ShowReward(body->BootyList);
    });
}

// Sends no round number, and the reply leaves m_nowRound alone; the new count arrives with a state
// push.
void PrivilegeCardNetMgr::GainActiveAllReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_MONTH_CARD_ACTIVATE_ALL_BOOTY_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CMD_MONTH_CARD_ACTIVATE_ALL_BOOTY_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        if (WukUtil::CheckHaveError(result, res, "CSMonthCardActivateAllBootyRes")) return;
        const auto* body = res->Body ? res->Body->MonthCardActivateAllBootyRes() : nullptr;
        if (body != nullptr && !ShowResultTip(body->Result)) ShopUi::ShowReward(body->BootyList);
    });
}

}  // namespace KyvGame
