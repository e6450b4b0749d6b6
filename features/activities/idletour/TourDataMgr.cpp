/*
 * Holds the role's last tour notification and answers the questions of the tour window and the red
 * dots from it. TourNetMgr hands each pushed notification to TourDataMgr::RefreshTourData, which
 * replaces the whole stored state, raises OnRefreshTourInfo and then sets the red note. The two
 * draw requests report their booty through a reward window and leave the stored booty and counts
 * as they are; those change with a notification or a logout. A quick draw also writes a per-role
 * time record to the client save, which IsShowFastTourRedDot reads later. TourNetMgr::Init has to
 * run before a pushed notification can reach this code.
 */
#include "features/activities/idletour/TourDataMgr.h"

#include <algorithm>
#include <charconv>

#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/Tour.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

using net::netMacros;

namespace {

// The count comes from the message, so it is clamped to the array behind it: -1 gives 0 and a
// count above the array's size gives that size. Callers may index every entry below the result,
// and a null list simply has none.
int32_t ItemCount(const net::CSBootyAwardList* list) {
    return list ? std::clamp<int32_t>(list->AwardItemCnt, 0, static_cast<int32_t>(list->AwardItem.size())) : 0;
}

// Accepts a string only when all of it is one decimal number that fits: "12" reads as 12, while
// "", "12a", "-1" and an overflowing value give nullopt.
std::optional<uint64_t> ParseU64(std::string_view s) {
    uint64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// The list belongs to the response package, so the event gets a shared copy that can outlive the
// response handler.
void ShowTourReward(const net::CSBootyAwardList& list) {
    auto copy = std::make_shared<net::CSBootyAwardList>();
    list.CopyTo(*copy);
    if (auto* ev = GameEvent::Get<ICommUI>()) ev->ShowGetRewardUI(copy, true, true, true);
}

}  // namespace

// Defined here because the header only forward-declares CSBootyAwardList, and destroying the
// unique_ptr members needs the complete type.
TourDataMgr::TourDataMgr() = default;
TourDataMgr::~TourDataMgr() = default;

void TourDataMgr::OnRoleLogout() {
    m_awardItemData.reset();
    m_baseTourBooty.reset();
    m_tourStarTimestamp = 0;
    m_quickTourCnt = 0;
    m_externQuickTourCnt = 0;
}

// Tests the same five fields that OnRoleLogout resets; a new per-role field has to be added to
// both.
bool TourDataMgr::HoldsRoleData() const {
    return m_awardItemData || m_baseTourBooty || m_tourStarTimestamp != 0 || m_quickTourCnt != 0 || m_externQuickTourCnt != 0;
}

// The first entry of the type wins and duplicates are not summed. An absent type, or no
// notification yet, gives 0.
int32_t TourDataMgr::GetBaseTourBootyValueByAwardItemType(int32_t type) const {
    const int32_t count = ItemCount(m_baseTourBooty.get());
    for (int32_t i = 0; i < count; ++i) {
        const auto& item = m_baseTourBooty->AwardItem[static_cast<size_t>(i)];
        if (item.AwardItemType == type) return item.AwardItemCnt;
    }
    return 0;
}

bool TourDataMgr::HasHangTourAward() const { return ItemCount(m_awardItemData.get()) > 0; }

bool TourDataMgr::IsEnoughFastTourTili() const {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (player == nullptr) return false;
    return player->Stma >= static_cast<uint32_t>(GetFastTourTiliCount());
}

bool TourDataMgr::IsToday(uint64_t time) {
    // Clamped before the cast, since a negative time would turn into a huge unsigned day.
    const auto now = static_cast<uint64_t>(std::max(0, TimeUtil::GetServerSeconds()));
    return time / 86400 == now / 86400;
}

// The record reads "roleid_seconds". A record of this role from today keeps the dot dark; one from
// an earlier day leaves the answer to the stamina check.
bool TourDataMgr::IsShowFastTourRedDot() {
    FastTourSaveData& save = ClientSaveData::Instance().GetSaveData<FastTourSaveData>();
    const std::string record = save.m_lastFastTourTimeStr.value_or("");
    if (!record.empty()) {
        const size_t cut = record.find('_');
        const std::optional<uint64_t> roleId = cut == std::string::npos ? std::nullopt : ParseU64(std::string_view(record).substr(0, cut));
        const std::string_view rest = cut == std::string::npos ? std::string_view() : std::string_view(record).substr(cut + 1);
        // A second underscore ends the time, so "1001_500_7" gives 500; without one, find returns
        // npos and the whole rest is parsed.
        const std::optional<uint64_t> time = ParseU64(rest.substr(0, rest.find('_')));
        const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        if (roleId && time && player && *roleId == player->roleid) return IsToday(*time) ? false : IsEnoughFastTourTili();
        // Another role's record, or one that does not read as numbers.
        save.m_lastFastTourTimeStr = std::string();
        save.Save();
    }
    return IsEnoughFastTourTili();
}

void TourDataMgr::RefreshTourData(const net::CSNotifyTourData& notify) {
    auto copy = std::make_unique<net::CSNotifyTourData>();
    notify.CopyTo(*copy);
    m_awardItemData = std::make_unique<net::CSBootyAwardList>();
    copy->HangTourBooty.CopyTo(*m_awardItemData);
    m_baseTourBooty = std::make_unique<net::CSBootyAwardList>();
    copy->BaseTourBooty.CopyTo(*m_baseTourBooty);
    m_tourStarTimestamp = copy->StartTime;
    m_quickTourCnt = copy->QuickTourCnt;
    m_externQuickTourCnt = copy->ExternQuickTourCnt;
    // Raised after all five fields are set, so a listener reading this module sees one consistent
    // notification.
    if (auto* ev = GameEvent::Get<ITourUI>()) ev->OnRefreshTourInfo();
    RefreshRedNode();
}

void TourDataMgr::RefreshRedNode() {
    // Without an installed hook the tour counts as open.
    const bool open = !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(kFuncTour, false);
    if (auto item = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedYouLi)) item->SelfNote(open && HasHangTourAward());
}

// ---- requests

void TourNetMgr::Init() {
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_TOUR_DATA, CSMsgDelegate::Method(this, &TourNetMgr::NotifyTourData));
}

void TourNetMgr::NotifyTourData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyTourData")) return;
    if (const auto* body = pkg->Body ? pkg->Body->NotifyTourData() : nullptr) TourDataMgr::Instance().RefreshTourData(*body);
}

void TourNetMgr::DrawHangTourBootyReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_DRAW_HANG_TOUR_BOOTY_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CMD_DRAW_HANG_TOUR_BOOTY_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        if (WukUtil::CheckHaveError(result, res, "CSDrawHangTourBootyRes")) return;
        const auto* body = res->Body ? res->Body->DrawHangTourBootyRes() : nullptr;
        if (body == nullptr || ShowResultTip(body->Result)) return;
        ShowTourReward(body->BootyList);
    });
}

void TourNetMgr::DrawQuickTourBootyReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_DRAW_QUICK_TOUR_BOOTY_REQ);
    if (!pkg) return;
    ShopNet::Send(*pkg, netMacros::CS_CMD_DRAW_QUICK_TOUR_BOOTY_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        if (WukUtil::CheckHaveError(result, res, "CSDrawQuickTourBootyRes")) return;
        const auto* body = res->Body ? res->Body->DrawQuickTourBootyRes() : nullptr;
        if (body == nullptr || ShowResultTip(body->Result)) return;
        // Written before the event below, so a listener that asks for the quick-tour dot already
        // finds today's record.
        if (const PlayerData* player = DataCenterSys::Instance().CurPlayerData()) {
            FastTourSaveData& save = ClientSaveData::Instance().GetSaveData<FastTourSaveData>();
            save.m_lastFastTourTimeStr = std::to_string(player->roleid) + "_" + std::to_string(TimeUtil::GetServerSeconds());
            save.Save();
        }
        if (auto* ev = GameEvent::Get<ITourUI>()) ev->OnRefreshTourInfo();
        ShowTourReward(body->BootyList);
    });
}

}  // namespace KyvGame
