/*
 * Turns the server's friend answers into lists of shared contacts and keeps the interface in step
 * with them. FriendNetMsgMgr hands decoded answers to the Update methods; these replace or merge a
 * list and raise events, after which listeners can read the new state through the getters. The red
 * dots are worked out from the application and gift lists, today's collected amount and the
 * configured limits. OnInit registers the handlers before OnLoginData sends the first requests,
 * and logout empties the lists and counters for the next role.
 */
#include "features/social/friends/FriendMgr.h"

#include <algorithm>
#include <cstdint>

#include "config/mgr/ConfigMgrUtil.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "features/social/friends/FriendNetMsgMgr.h"
#include "protocol/schema/Friend.h"
#include "protocol/schema/Role.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

using ResDef::FriendFuncIdDef;

namespace {

// Copies the part both server records share. Presence and gift counters are not in it, so each
// constructor sets what its record has and leaves the rest at the defaults.
void FillContactBase(ContactsData& c, const net::CSRoleBaseShowData& b) {
    c.roleId = b.RoleID;
    c.roleName = b.RoleName;
    c.BodyType = b.Sex;
    c.level = b.Level;
    c.head = b.Head;
    c.fightVal = b.FightVal;
    c.HeadSex = b.HeadSex;
    c.HeadURL = b.HeadURL;
    c.HeadFrame = b.HeadFrame;
    c.LastLogoutTime = b.LastLogoutTime;
    c.HaveBuyYueKa = b.IsBuyYueKa == 1;
    c.GuanZhiID = b.GuanZhiID;
    c.ClimbTowerUnlockBestLevelID = b.ClimbTowerUnlockBestLevelID;
}

void EraseRole(ContactsList& list, uint64_t roleId) {
    std::erase_if(list, [roleId](const ContactsPtr& c) { return c && c->roleId == roleId; });
}

bool HasRole(const ContactsList& list, uint64_t roleId) {
    return std::any_of(list.begin(), list.end(), [roleId](const ContactsPtr& c) { return c && c->roleId == roleId; });
}

// Zero stands for no loaded player.
uint64_t SelfRoleId() {
    const PlayerData* self = DataCenterSys::Instance().CurPlayerData();
    return self ? self->roleid : 0;
}

// May be null, so callers test the pointer before raising an event.
IFriendUI* FriendEvents() { return GameEvent::Get<IFriendUI>(); }

}  // namespace

ContactsData::ContactsData(const net::CSOneFriendData& data) {
    FillContactBase(*this, data.RoleBaseData);
    isOnline = data.IsOnline == 1;
    IsInBattle = data.IsBattle == 1;
    sendCnt = data.SendCnt;
}

// IsInBattle and sendCnt keep their defaults, false and 0; the friend-list record is the one that
// carries them.
ContactsData::ContactsData(const net::CSFriendTiLiData& data) {
    FillContactBase(*this, data.RoleBaseData);
    isOnline = data.IsOnline == 1;
    RecvCnt = data.RecvCnt;
    GetCnt = data.GetCnt;
}

void ContactsData::CopyData(const ContactsData& o) {
    // The whole-object assignment below overwrites every field, so these two are saved first and
    // put back after it.
    const uint32_t guanZhi = GuanZhiID;
    const int32_t tower = ClimbTowerUnlockBestLevelID;
    *this = o;
    GuanZhiID = guanZhi;
    ClimbTowerUnlockBestLevelID = tower;
}

void FriendSearchResultData::UpdateResultData(const net::CSFriendSearchRes& res) {
    m_dataList.clear();
    m_dataList.push_back(std::make_shared<ContactsData>(res.SearchRoleData));
}

FriendCfgMgr::FriendCfgMgr() {
    m_friendConfigs.Init([](const ResDef::FriendParamConfig& r) { return static_cast<FriendFuncIdDef>(r.FuncID); });
    m_reportConfigs.Init([](const ResDef::ReportConfig& r) { return r.ReportID; });
}

const ResDef::FriendParamConfig* FriendCfgMgr::GetFriendConfig(FriendFuncIdDef id) { return ConfigMgrUtil::Get(m_friendConfigs, id); }

// A missing row gives 0 as well, so an unconfigured limit permits nothing. The conversion cuts the
// fraction: 2.5 becomes 2.
uint32_t FriendCfgMgr::Value(FriendFuncIdDef id) {
    const ResDef::FriendParamConfig* row = GetFriendConfig(id);
    // Negative or not-a-number values allow nothing.
    return row && row->FuncVal > 0 ? static_cast<uint32_t>(row->FuncVal) : 0;
}

uint32_t FriendCfgMgr::GetFriendMaxLimitCnt() { return Value(FriendFuncIdDef::FriendCntLimit); }
uint32_t FriendCfgMgr::GetBlackMaxLimitCnt() { return Value(FriendFuncIdDef::BlackCntLimit); }
uint32_t FriendCfgMgr::GetMaxSendTiLiCnt() { return Value(FriendFuncIdDef::SendOnePlayerTiLiLimit); }
uint32_t FriendCfgMgr::GetMaxGetTiLi() { return Value(FriendFuncIdDef::DailyTiLiMaxCnt); }
uint32_t FriendCfgMgr::GetSendTiLiVal() { return Value(FriendFuncIdDef::RecvFriendValOnce); }
uint32_t FriendCfgMgr::GetSendMaxCnt() { return Value(FriendFuncIdDef::DailyTiLiCntLimit); }

const ResRowList<ResDef::ReportConfig>& FriendCfgMgr::GetReportConfigs() {
    return m_reportConfigs.SortRawList([](const ResDef::ReportConfig& a, const ResDef::ReportConfig& b) { return a.ReportSort < b.ReportSort; });
}

bool FriendMgr::OnInit() {
    FriendNetMsgMgr::Instance().Init();
    return true;
}

// Each list is filled later, when its answer reaches the matching Update method. Recommended
// players are not asked for here.
void FriendMgr::OnLoginData() {
    FriendNetMsgMgr& net = FriendNetMsgMgr::Instance();
    net.FriendDataReq();
    net.FriendApplyListReq();
    net.FriendBlackListReq();
    net.FriendTiLiListReq();
    m_todayThisGetLitiVal = ClientSaveData::Instance().GetSaveData<ActorSaveData>().ToDayThisGetTiLiVal;
}

void FriendMgr::OnRoleLogout() {
    // Clearing drops only the manager's share of a contact; a holder of a ContactsPtr keeps a
    // valid object.
    for (ContactsList* list : {&m_friendDataList, &m_friendTiLiList, &m_friendApplyDataList, &m_blackFriendList,
                               &m_recommendFriendList, &m_onlinePlayerList})
        list->clear();
    m_todayThisGetLitiVal = 0;
    // The next role's buttons and dots must not follow this role's counters.
    m_todaySendCount = 0;
    m_todayGetLitiVal = 0;
}

void FriendMgr::RaiseFriendData() {
    if (IFriendUI* e = FriendEvents()) e->UpdateFriendData();
}

// Dereferences both pointers, so the friend list must hold no null. Two offline friends of power
// 500 fall through to the level, and level 20 goes before level 9.
bool FriendMgr::FriendDataCompare(const ContactsPtr& a, const ContactsPtr& b) {
    if (a->isOnline != b->isOnline) return a->isOnline;
    if (a->fightVal != b->fightVal) return a->fightVal > b->fightVal;
    return a->level > b->level;
}

// A stable sort keeps rows that compare equal where they were.
void FriendMgr::SortFriends() { std::stable_sort(m_friendDataList.begin(), m_friendDataList.end(), &FriendDataCompare); }

void FriendMgr::UpdateFriendData(const net::CSFriendDataRes& res) {
    // The server's count is capped by the size of the array, so a count that is too large cannot
    // index past the end.
    const size_t n = std::min<size_t>(res.FriendCnt, res.FriendData.size());
    const uint32_t dailyMax = FriendCfgMgr::Instance().GetMaxGetTiLi();
    // IsAll of 1 replaces the held list; otherwise the rows are merged into it.
    if (res.IsAll == 1) {
        m_friendDataList.clear();
        for (size_t i = 0; i < n; ++i) m_friendDataList.push_back(std::make_shared<ContactsData>(res.FriendData[i]));
        m_todayThisGetLitiVal = static_cast<int32_t>(dailyMax) - m_todayThisGetLitiVal;
    } else {
        for (size_t i = 0; i < n; ++i) {
            auto contact = std::make_shared<ContactsData>(res.FriendData[i]);
            auto it = std::find_if(m_friendDataList.begin(), m_friendDataList.end(),
                                   [&](const ContactsPtr& c) { return c->roleId == contact->roleId; });
            // A known friend gets a new object in his old slot. Holders of the previous pointer
            // keep the old values, and the sort after the loop settles his place.
            if (it != m_friendDataList.end()) {
                *it = std::move(contact);
                continue;
            }
            CheckAllRedNote(true);
            m_friendDataList.push_back(std::move(contact));
            SortFriends();
        }
        m_todayThisGetLitiVal = static_cast<int32_t>(res.GetTiLiVal) - m_todayThisGetLitiVal;
    }
    // The counters are stored before the final dot check, because the stamina dot reads
    // m_todayGetLitiVal to see whether anything can still be collected.
    m_todaySendCount = res.SendTotalCnt;
    m_todayGetLitiVal = res.GetTiLiVal;
    SortFriends();
    CheckAllRedNote(true);
    RaiseFriendData();
}

void FriendMgr::UpdateFriendReCommend(const net::CSFriendRecommendRes& res) {
    m_recommendFriendList.clear();
    const uint64_t self = SelfRoleId();
    const size_t n = std::min<size_t>(res.PlayerCnt, res.RecommendFriendList.size());
    for (size_t i = 0; i < n; ++i)
        if (res.RecommendFriendList[i].RoleBaseData.RoleID != self)
            m_recommendFriendList.push_back(std::make_shared<ContactsData>(res.RecommendFriendList[i]));
    if (IFriendUI* e = FriendEvents()) e->UpdateRecommonFriend();
}

void FriendMgr::UpdateFriendApplyList(const net::CSFriendApplyListRes& res) {
    if (res.IsAll == 1) m_friendApplyDataList.clear();
    const size_t n = std::min<size_t>(res.ApplyCnt, res.ApplyList.size());
    for (size_t i = 0; i < n; ++i) {
        auto contact = std::make_shared<ContactsData>(res.ApplyList[i]);
        // Erasing first avoids duplicates and moves a repeated application to the end: 1, 2, 3
        // followed by 1 gives 2, 3, 1.
        EraseRole(m_friendApplyDataList, contact->roleId);
        m_friendApplyDataList.push_back(std::move(contact));
    }
    CheckAllRedNote(true);
    RaiseFriendData();
}

// Role id 0 drops all applications. The events go out even when nothing was removed.
void FriendMgr::DelFriendApplyList(uint64_t roleID) {
    if (roleID != 0)
        EraseRole(m_friendApplyDataList, roleID);
    else
        m_friendApplyDataList.clear();
    RaiseFriendData();
    CheckAllRedNote(true);
}

void FriendMgr::UpdateFriendBlackList(const net::CSQueryBlackListDataRes& res) {
    m_blackFriendList.clear();
    const size_t n = std::min<size_t>(res.BlackListCnt, res.BlackList.size());
    for (size_t i = 0; i < n; ++i) {
        m_blackFriendList.push_back(std::make_shared<ContactsData>(res.BlackList[i]));
        // A blocked player stops being a friend here. DelFriendData raises its own event for a
        // friend it removes, so listeners may be called several times during one answer.
        DelFriendData(res.BlackList[i].RoleBaseData.RoleID);
    }
    CheckAllRedNote(true);
    RaiseFriendData();
}

std::string FriendMgr::DelFriendData(uint64_t roleID) {
    std::string name;
    auto it = std::find_if(m_friendDataList.begin(), m_friendDataList.end(), [roleID](const ContactsPtr& c) { return c->roleId == roleID; });
    if (it != m_friendDataList.end()) {
        // The name is copied before the erase, which may destroy the contact that owns it.
        name = (*it)->roleName;
        m_friendDataList.erase(it);
        SortFriends();
        RaiseFriendData();
    }
    CheckAllRedNote(true);
    return name;
}

void FriendMgr::UpdateFriendTiLiList(const net::CSFriendTiLiListRes& res) {
    if (res.IsAll == 1) m_friendTiLiList.clear();
    const size_t n = std::min<size_t>(res.PlayerCnt, res.FriendList.size());
    for (size_t i = 0; i < n; ++i) {
        ContactsData contact(res.FriendList[i]);
        // A held contact is updated in place, so whoever shares the pointer sees the new counts.
        if (ContactsPtr held = GetFriendTiLiDataByRoleId(contact.roleId))
            held->CopyData(contact);
        else
            m_friendTiLiList.push_back(std::make_shared<ContactsData>(std::move(contact)));
    }
    std::stable_sort(m_friendTiLiList.begin(), m_friendTiLiList.end(),
                     [](const ContactsPtr& a, const ContactsPtr& b) { return a->sendCnt < b->sendCnt; });
    CheckAllRedNote(true);
    RaiseFriendData();
    if (IFriendUI* e = FriendEvents()) e->UpdateFriendTiLIData();
}

void FriendMgr::UpdateSearchData(const net::CSFriendSearchRes& res) {
    // A fresh result goes to the listener and is not kept by the manager, so a later search cannot
    // change one already handed out.
    auto result = std::make_shared<FriendSearchResultData>();
    result->UpdateResultData(res);
    if (IFriendUI* e = FriendEvents()) e->UpdateSearchData(result);
}

bool FriendMgr::IsFriend(uint64_t roleID) const { return HasRole(m_friendDataList, roleID); }
bool FriendMgr::IsBlack(uint64_t roleID) const { return HasRole(m_blackFriendList, roleID); }

ContactsPtr FriendMgr::GetFriendTiLiDataByRoleId(uint64_t roleId) const {
    for (const ContactsPtr& c : m_friendTiLiList)
        if (c->roleId == roleId) return c;
    return nullptr;
}

// Counts friends, not gifts: with a limit of 2, a friend with sendCnt 1 counts once and one with 2
// not at all.
uint32_t FriendMgr::CanSendTiLiCnt() const {
    const uint32_t limit = FriendCfgMgr::Instance().GetMaxSendTiLiCnt();
    return static_cast<uint32_t>(std::count_if(m_friendDataList.begin(), m_friendDataList.end(),
                                               [limit](const ContactsPtr& c) { return c->sendCnt < limit; }));
}

uint32_t FriendMgr::CanReceiveTiLiCnt() const {
    FriendCfgMgr& cfg = FriendCfgMgr::Instance();
    const uint32_t once = cfg.GetSendTiLiVal();
    const uint32_t dailyMax = cfg.GetMaxGetTiLi();
    // A count past the limit leaves nothing, rather than wrapping round to a huge allowance.
    if (once == 0 || m_todayGetLitiVal >= dailyMax) return 0;
    // With a limit of 20, 19 collected and 5 per gift, this is (1 * 5) / 5 = 1. The check above
    // also rules out a division by zero.
    return ((dailyMax - m_todayGetLitiVal) * once) / once;
}

bool FriendMgr::CheckTiLiRedNode() const {
    // A gift waits when it was received and not yet collected. At the day's limit waiting gifts
    // show no dot.
    const bool waiting = std::any_of(m_friendTiLiList.begin(), m_friendTiLiList.end(),
                                     [](const ContactsPtr& c) { return c->RecvCnt != 0 && c->GetCnt == 0; });
    return waiting && CanReceiveTiLiCnt() != 0;
}

// Unlike CheckApplyRedNode, this also tells the interface, with false as well as true, so a shown
// dot can be taken down.
bool FriendMgr::CheckApplyRedNote() {
    const bool show = !m_friendApplyDataList.empty();
    if (IFriendUI* e = FriendEvents()) e->UpdateApplyRedNote(show);
    return show;
}

bool FriendMgr::CheckAllRedNote(bool bSendMsg) {
    // The application check has to stay on the left: it raises an event, and || would skip it if a
    // true stamina check came first.
    const bool show = CheckApplyRedNote() || CheckTiLiRedNode();
    if (bSendMsg)
        if (IFriendUI* e = FriendEvents()) e->UpdateHomeRedNote(show);
    return show;
}

bool FriendMgr::CheckGetTiLiRedNote() {
    FriendCfgMgr& cfg = FriendCfgMgr::Instance();
    const uint32_t once = cfg.GetSendTiLiVal();
    // With 5 per gift and a limit of 20, 19 collected gives 95 < 100 and shows the dot, while 20
    // gives 100 < 100 and does not. The gift list must also have a row.
    const bool show = m_todayGetLitiVal * once < cfg.GetMaxGetTiLi() * once && !m_friendTiLiList.empty();
    if (IFriendUI* e = FriendEvents()) e->UpdateGetTiLiRedNote(show);
    return show;
}

std::string FriendMgr::DisplayOffLineTime(uint32_t lastLoginOutTime) {
    const int64_t now = TimeUtil::GetServerSeconds();
    // The difference is signed, so a logout time ahead of the server clock comes out negative and
    // takes the first branch instead of wrapping to a huge number.
    const int64_t d = now - static_cast<int64_t>(lastLoginOutTime);
    TextConfigMgr& texts = TextConfigMgr::Instance();
    if (d < 0) return texts.GetText(20010049);
    if (d <= 600) return texts.GetText(20060001);
    // Upper bounds are inclusive and the division cuts down: 3600 seconds gives 60 minutes, 3601
    // gives 1 hour, 86400 gives 24 hours and 864000 gives 10 days.
    if (d <= 3600) return texts.GetText(20060002, d / 60);
    if (d <= 86400) return texts.GetText(20060005, d / 3600);
    if (d <= 864000) return texts.GetText(20060004, d / 86400);
    return texts.GetText(20190023);
}

void FriendMgr::ShowPlayerDetail(const ContactsData* contact) {
    const PlayerData* self = DataCenterSys::Instance().CurPlayerData();
    if (contact == nullptr || self == nullptr || contact->roleId == self->roleid) return;
    if (auto* e = GameEvent::Get<IChatUI>()) e->ShowPlayerDetail(contact->roleId, contact->roleName);
}

void FriendMgr::SaveLastLastGetTiLiTime() {
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    // Both fields are set before Save so that they are stored together; OnLoginData reads the
    // counter back.
    save.LastGetTiLiTime = TimeUtil::GetServerSeconds();
    save.ToDayThisGetTiLiVal = m_todayThisGetLitiVal;
    save.Save();
}

}  // namespace KyvGame
