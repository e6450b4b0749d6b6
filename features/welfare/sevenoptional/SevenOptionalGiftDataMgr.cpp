/*
 * Turns the server's optional gift notifications into a per-offer model and tells the UI when it
 * changed. The handlers registered in Init unwrap a packet through SevenBody and pass the payload
 * to the data manager, which merges it by activity id and gift id. Configs and day data come in
 * separate packets and either may be first, so both paths obtain the offer through the same
 * create-on-demand lookup. What a push does not mention stays as it was.
 */
#include "features/welfare/sevenoptional/SevenOptionalGiftDataMgr.h"

#include <algorithm>
#include <string_view>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame {

using net::netMacros;

namespace {

void RaiseSevenOptionalChange() {
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateSevenOptionalGiftData();
}

// Yields the payload picked by the body getter, or null when the error check rejects the packet or
// it has no body; callers test the result before using it. The error check runs first, so Body is
// read only on a packet that passed it.
template <class R>
const R* SevenBody(CSMsgResult result, const net::CSPkg* pkg, std::string_view typeName, R* (net::CSPkgBody::*member)() const) {
    if (WukUtil::CheckHaveError(result, pkg, typeName) || !pkg->Body) return nullptr;
    return (pkg->Body.get()->*member)();
}

}  // namespace

bool SevenOptionalGiftData::IsAllBuy() const {
    // Configs decide which days count: a configured day without a day entry is not bought, and an
    // offer with no configs passes the loop and yields true.
    for (const auto& [giftId, cfg] : m_giftIdDataConfigDic.Items()) {
        const net::CSOptionalGiftDayEntry* day = GetGiftDataEntry(giftId);
        if (day == nullptr || day->BuyTime == 0) return false;
    }
    return true;
}

std::string SevenOptionalGiftData::GetSelectIconName() const {
    // The first config received speaks for the whole offer. The fixed name covers the time before
    // configs arrive, when front() would have no element to return.
    return m_giftIdDataConfigDic.Empty() ? "qrlb_img_09" : m_giftIdDataConfigDic.Items().front().second->SelectIcon;
}

std::string SevenOptionalGiftData::GetUnSelectIconName() const {
    return m_giftIdDataConfigDic.Empty() ? "qrlb_img_12" : m_giftIdDataConfigDic.Items().front().second->UnselectIcon;
}

SevenOptionalGiftData& SevenOptionalGiftDataMgr::Offer(uint32_t actId) {
    SevenOptionalGiftData& offer = m_allGiftDataDic.GetOrAdd(actId);
    offer.ActivityId = actId;
    return offer;
}

void SevenOptionalGiftDataMgr::UpdateData(const net::CSNotifyOptionalGiftData& giftData) {
    // The count is cut to the array's size, so a count of 9 over 7 slots would read 7.
    for (size_t i = 0; i < std::min<size_t>(giftData.OptionalGiftCnt, giftData.OptionalGiftList.size()); ++i) {
        const net::CSOptionalGiftEntry& e = giftData.OptionalGiftList[i];
        SevenOptionalGiftData& offer = Offer(e.ActID);
        offer.CurDay = e.CurDay;
        for (size_t j = 0; j < std::min<size_t>(e.DayGiftCnt, e.DayGiftList.size()); ++j) offer.AddGiftIdDataEntry(e.DayGiftList[j].GiftID, e.DayGiftList[j]);
    }
    // Raised once after the whole list is merged, so listeners do not read a half-applied push.
    RaiseSevenOptionalChange();
}

void SevenOptionalGiftDataMgr::UpdateConfig(const net::CSNotifyOptionalGiftCfg& giftConfig) {
    for (size_t i = 0; i < std::min<size_t>(giftConfig.GiftCfgCnt, giftConfig.GiftCfgList.size()); ++i) {
        const net::CSOptionalGiftCfgEntry& c = giftConfig.GiftCfgList[i];
        Offer(c.ActID).AddGiftIdDataConfig(c.GiftID, c);
    }
    RaiseSevenOptionalChange();
}

bool SevenOptionalGiftDataMgr::IsAllBuy() const {
    // all_of over an empty range is true, so having no offers must be ruled out first.
    if (m_allGiftDataDic.Empty()) return false;
    return std::all_of(m_allGiftDataDic.Items().begin(), m_allGiftDataDic.Items().end(), [](const auto& p) { return p.second->IsAllBuy(); });
}

void SevenOptionalGiftNetMgr::Init() {
    GameClient& c = GameClient::Instance();
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_OPTIONAL_GIFT_DATA, CSMsgDelegate::Function(&SevenOptionalGiftNetMgr::OnNotifyOptionalGiftData));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_OPTIONAL_GIFT_CFG_CFG, CSMsgDelegate::Function(&SevenOptionalGiftNetMgr::OnNotifyOptionalGiftCfgData));
    c.RegCmdHandle(netMacros::CS_CMD_NOTIFY_OPTIONAL_GIFT_BUY_DATA, CSMsgDelegate::Function(&SevenOptionalGiftNetMgr::OnNotifyOptionalGiftBuyData));
}

void SevenOptionalGiftNetMgr::OnNotifyOptionalGiftData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = SevenBody(result, pkg, "CSNotifyOptionalGiftData", &net::CSPkgBody::NotifyOptionalGiftData))
        SevenOptionalGiftDataMgr::Instance().UpdateData(*b);
}

void SevenOptionalGiftNetMgr::OnNotifyOptionalGiftCfgData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = SevenBody(result, pkg, "CSNotifyOptionalGiftCfg", &net::CSPkgBody::NotifyOptionalGiftCfg))
        SevenOptionalGiftDataMgr::Instance().UpdateConfig(*b);
}

// The model is not touched: the bought day arrives with the next data push.
void SevenOptionalGiftNetMgr::OnNotifyOptionalGiftBuyData(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* b = SevenBody(result, pkg, "CSNotifyOptionalGiftBuyData", &net::CSPkgBody::NotifyOptionalGiftBuyData)) ShopUi::ShowReward(b->BootyList);
}

}  // namespace KyvGame
