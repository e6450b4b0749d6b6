#pragma once

// Team invitations kept by role id (sent and received, each with its expiry), five client switches,
// the invitation list window, and the team messages of the chapter choice and the chapter boxes.
// No invitation is exchanged with the server: nothing records one unless a caller does.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "core/app/ILogicSys.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/social/friends/FriendMgr.h"
#include "features/social/SocialUi.h"
#include "session/datacenter/DataCenterModule.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSPkg;
class CSRoleBaseShowData;
}  // namespace net

namespace KyvGame {

enum class ChapterType : int32_t;

class TeamInviteData {
public:
    void GenData(const ContactsPtr& svrData, int32_t battleType);

    uint64_t RoleId = 0;
    int32_t battleType = 0;
    GameTimerHandle m_timer;
    std::shared_ptr<net::CSRoleBaseShowData> BaseShowData;
    int32_t m_time = 0;
    ContactsPtr FriendData;
};
using TeamInvitePtr = std::shared_ptr<TeamInviteData>;

class TeamSys : public BaseLogicSys<TeamSys> {
public:
    static constexpr int32_t kChapterTypeNormal = 1;
    static constexpr int32_t kTipExpired = 20190018;

    void OnRoleLogout() override { ClearData(); }

    void HanldInviteFriendBattleRes(const ContactsPtr& svrData, int32_t battleType);
    // An invitation received from that player (tests: no message of the server records one yet).
    void AddReceivedInviteForTests(const ContactsPtr& svrData, int32_t battleType);
    void InviteFriendOnTimeOut(uint64_t roleId);
    void OnTimeOut(uint64_t roleId);
    void RemoveInviteFriendBattle(uint64_t roleId);
    void RemoveInviteData(uint64_t roleId);
    void CheckCloseTip();
    const std::map<uint64_t, TeamInvitePtr>& GetAllInviteDatas() const { return m_inviteDatas; }
    std::vector<TeamInvitePtr> GetAllInviteList() const;
    std::vector<TeamInvitePtr> GetAllInviteFriendList() const;
    bool IsInTeam() const { return !m_inviteFriendDatas.empty(); }
    bool IsShouDaoYaoQing() const { return !m_inviteDatas.empty(); }
    bool IsWaitingJoin() const;
    // Empties both maps (their timers destroyed) and the invitation shock switch.
    void ClearData();

    bool CloseInviteShock = false;
    bool NotAcceptInvite = false;
    bool CloseInviteVibrate = false;
    bool CloseHurtVibrate = false;
    bool CloseBattleHeroComposeLvShow = false;

private:
    void Remove(std::map<uint64_t, TeamInvitePtr>& map, uint64_t roleId);
    std::map<uint64_t, TeamInvitePtr> m_inviteDatas;
    std::map<uint64_t, TeamInvitePtr> m_inviteFriendDatas;
};

class TeamNetMsgMgr : public DataCenterModule<TeamNetMsgMgr> {
public:
    void Init() override;
    // The chosen chapter is remembered at once, whatever the answer says.
    void TeamChangeSelectChapterReq(int32_t chapterId, int32_t difficult);
    void GetChapterBox(uint32_t levelId, int32_t levelTime, int32_t bossCnt, bool isAll);
    void OnNotifyChapterBoxData(CSMsgResult result, const net::CSPkg* pkg);
    // The chapter-box award: its reward popup, then the climb tower refreshed.
    static void GetChapterBoxRes(CSMsgResult result, const net::CSPkg* pkg);
    // The invitation exchange is not with the server: these do nothing.
    void InviteFriendBattleReq(const ContactsPtr&, int32_t) {}
    void KickBattleTeamPlayerReq(uint64_t, int32_t) {}
    void AccpetInviteBattleReq(uint64_t, int32_t) {}
    void InviteFriendBattleRes(CSMsgResult, const net::CSPkg*, const ContactsPtr&, int32_t) {}
    void KickBattleTeamPlayerRes(CSMsgResult, const net::CSPkg*, uint64_t) {}
    void AccpetInviteBattleRes(CSMsgResult, const net::CSPkg*, uint64_t) {}
    // Nothing registers these: a received invitation is never recorded.
    void NotifyOtherPlayerInviteBattle(CSMsgResult, const net::CSPkg*) {}
    void NotifyCancelInviteBattle(CSMsgResult, const net::CSPkg*) {}

private:
    bool m_registered = false;
};

class InviteFriendUIItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    void Init(bool isInvite, const TeamInvitePtr& data);
    // The head under m_tfIcon, made on the first fill, shows the invitation's other player.
    void CreateHead();
    void OnHeadClick();
    // The countdown of a sent invitation: its seconds left, counted down once a second.
    void CreateTimer();
    void LoopTime();

    Engine::Ref<Engine::Transform> m_goPvp, m_goPve, m_tfIcon;
    // Name, level and rank marks are bound but not filled: an invitation carries no such data yet.
    Engine::Ref<Engine::Text> m_textName, m_textLv, m_textTime, m_textDuanWei;
    Engine::Ref<Engine::Image> m_imgDuanWei, m_imgStar;
    Engine::Ref<Engine::Button> m_btnCancel, m_btnYes, m_btnNo;

private:
    TeamInvitePtr m_curdata;
    bool m_isInvite = false;
    bool m_headCreated = false;
    GameTimerHandle m_waitTimer;
    int32_t m_waitTime = 0;
};

class InviteFriendUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void Init(bool isInvite);
    void UpdateInfo();
    Engine::LoopListViewItem* CreateItem(Engine::LoopListView* view, int index);
    std::vector<InviteFriendUIItem*> Rows() const { return SocialUi::ShownRows(m_loopScrollWidget); }

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Transform> m_rectScrollView;
    Engine::Ref<Engine::SceneObject> m_itemNolmalTemp;

private:
    std::vector<TeamInvitePtr> m_itemList;
    bool m_isInvite = false;
    UIRecycleListViewWidget<InviteFriendUIItem>* m_loopScrollWidget = nullptr;
};

class TeamUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
    // The main screen's invite tip, outside battles, for a team or a received invitation; a received
    // one vibrates unless the player switched that off. False when nothing opened.
    static bool ShowInviteTip();
};

}  // namespace KyvGame
