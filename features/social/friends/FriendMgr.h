#pragma once

// The client's copy of the player's social lists (friends, stamina gifts, applications, block list,
// recommended players) and today's stamina counters, filled only from the friend answers and
// notifications; the friend parameters and report reasons of the config tables.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ResDictionary.h"
#include "config/schema/Misc.h"
#include "config/schema/Param.h"
#include "core/app/ILogicSys.h"
#include "core/app/Singleton.h"

namespace net {
class CSOneFriendData;
class CSFriendTiLiData;
class CSFriendDataRes;
class CSFriendRecommendRes;
class CSFriendApplyListRes;
class CSQueryBlackListDataRes;
class CSFriendTiLiListRes;
class CSFriendSearchRes;
}  // namespace net

namespace KyvGame {

enum class FriendUITabType : int32_t { Friend = 0, Apply = 1, Add = 2, Black = 3 };

// Another player as the friend lists know him; shared between the lists and the rows showing him.
class ContactsData {
public:
    ContactsData() = default;
    explicit ContactsData(const net::CSOneFriendData& data);
    explicit ContactsData(const net::CSFriendTiLiData& data);
    // Everything but the official rank and the tower level.
    void CopyData(const ContactsData& other);

    uint64_t roleId = 0;
    std::string roleName;
    int32_t BodyType = 0;
    uint32_t level = 0;
    uint16_t head = 0;
    uint32_t fightVal = 0;
    bool isOnline = false;
    bool IsInBattle = false;
    uint8_t HeadSex = 0;
    std::string HeadURL;
    int32_t HeadFrame = 0;
    uint32_t LastLogoutTime = 0;
    bool HaveBuyYueKa = false;
    uint16_t sendCnt = 0;
    uint16_t RecvCnt = 0;
    uint16_t GetCnt = 0;
    uint32_t GuanZhiID = 0;
    int32_t ClimbTowerUnlockBestLevelID = 0;
};
using ContactsPtr = std::shared_ptr<ContactsData>;
using ContactsList = std::vector<ContactsPtr>;

class FriendSearchResultData {
public:
    void UpdateResultData(const net::CSFriendSearchRes& res);
    const ContactsList& GetDataList() const { return m_dataList; }

private:
    ContactsList m_dataList;
};

class FriendCfgMgr : public Singleton<FriendCfgMgr> {
public:
    FriendCfgMgr();

    const ResDef::FriendParamConfig* GetFriendConfig(ResDef::FriendFuncIdDef id);
    uint32_t GetFriendMaxLimitCnt();
    uint32_t GetBlackMaxLimitCnt();
    uint32_t GetMaxSendTiLiCnt();
    uint32_t GetMaxGetTiLi();
    uint32_t GetSendTiLiVal();
    uint32_t GetSendMaxCnt();
    // The table's own row list, sorted in place by ReportSort on each call; equal sorts keep their order.
    const ResRowList<ResDef::ReportConfig>& GetReportConfigs();

private:
    uint32_t Value(ResDef::FriendFuncIdDef id);

    ResDictionary<ResDef::FriendFuncIdDef, ResDef::FriendParamConfig> m_friendConfigs;
    ResDictionary<uint32_t, ResDef::ReportConfig> m_reportConfigs;
};

class FriendMgr : public BaseLogicSys<FriendMgr> {
public:
    bool OnInit() override;
    void OnRoleLogout() override;
    // The role has logged in: the four list requests and the saved stamina counter.
    void OnLoginData();

    void UpdateFriendData(const net::CSFriendDataRes& res);
    void UpdateFriendReCommend(const net::CSFriendRecommendRes& res);
    void UpdateFriendApplyList(const net::CSFriendApplyListRes& res);
    void DelFriendApplyList(uint64_t roleID);
    void UpdateFriendBlackList(const net::CSQueryBlackListDataRes& res);
    void UpdateFriendTiLiList(const net::CSFriendTiLiListRes& res);
    void UpdateSearchData(const net::CSFriendSearchRes& res);
    // The removed friend's name; empty when he was none.
    std::string DelFriendData(uint64_t roleID);

    bool IsFriend(uint64_t roleID) const;
    bool IsBlack(uint64_t roleID) const;
    bool IsInBlackList(uint64_t roleID) const { return IsBlack(roleID); }
    size_t GetFriendCnt() const { return m_friendDataList.size(); }
    size_t GetBlackFriendCnt() const { return m_blackFriendList.size(); }
    const ContactsList& GetFriendListData() const { return m_friendDataList; }
    const ContactsList& GetFriendData(int tabType) const {
        (void)tabType;
        return m_friendDataList;
    }
    const ContactsList& GetFriendApplyData() const { return m_friendApplyDataList; }
    const ContactsList& GetFriendBlackData() const { return m_blackFriendList; }
    const ContactsList& GetFriendTiLiData() const { return m_friendTiLiList; }
    const ContactsList& GetFindData() const { return m_recommendFriendList; }
    ContactsPtr GetFriendTiLiDataByRoleId(uint64_t roleId) const;
    uint32_t CanSendTiLiCnt() const;
    uint32_t CanReceiveTiLiCnt() const;

    bool CheckApplyRedNode() const { return !m_friendApplyDataList.empty(); }
    bool CheckTiLiRedNode() const;
    bool CheckFriendRedNode() const { return CheckTiLiRedNode(); }
    bool CheckApplyRedNote();
    bool CheckAllRedNote(bool bSendMsg);
    bool CheckGetTiLiRedNote();

    static std::string DisplayOffLineTime(uint32_t lastLoginOutTime);
    static void ShowPlayerDetail(const ContactsData* contact);
    void SaveLastLastGetTiLiTime();

    uint32_t todaySendCount() const { return m_todaySendCount; }
    uint32_t todayGetLitiVal() const { return m_todayGetLitiVal; }
    int32_t todayThisGetLitiVal() const { return m_todayThisGetLitiVal; }

private:
    // Online first, then the stronger, then the higher level.
    static bool FriendDataCompare(const ContactsPtr& a, const ContactsPtr& b);
    void SortFriends();
    static void RaiseFriendData();

    ContactsList m_friendDataList;
    ContactsList m_friendTiLiList;
    ContactsList m_friendApplyDataList;
    ContactsList m_blackFriendList;
    ContactsList m_recommendFriendList;
    ContactsList m_onlinePlayerList;
    uint32_t m_todaySendCount = 0;
    uint32_t m_todayGetLitiVal = 0;
    int32_t m_todayThisGetLitiVal = 0;
};

}  // namespace KyvGame
