/*
 * Keeps sent and received team invitations, shows them in a list window and a tip, and exchanges
 * the level-box messages. TeamSys holds two maps keyed by role id, one per direction, and
 * announces changes through GameEvent. TeamUIController turns the ITeamUI events into opening or
 * closing windows, while an open InviteFriendUI listens to the ITeamLogic events and rebuilds its
 * rows from a fresh copy of one map's values. Two timers serve a sent invitation: the one stored
 * with its data removes it at the deadline, the one in the row only moves the displayed countdown.
 */
#include "features/social/team/TeamSys.h"

#include <algorithm>

#include "battle_client/session/BattleSys.h"
#include "battle_client/session/SelectChapterDataMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukUtil.h"
#include "core/services/DPlatform.h"
#include "features/main/ChapterStartRequests.h"
#include "features/main/MainLevelPage.h"
#include "features/social/SocialUi.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/LevelExtras.h"
#include "protocol/schema/Role.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

using namespace SocialUi;
using net::netMacros;

namespace {

constexpr int32_t kTextSentTitle = 20190020;
constexpr int32_t kTextReceivedTitle = 20190021;

// Clearing the handle matters as much as destroying the timer: later IsNull checks then see no
// timer, so a second call does nothing and InviteFriendUIItem::CreateTimer may start a new one.
void KillTimer(GameTimerHandle& timer) {
    if (!GameTimer::IsNull(timer)) GameTimerMgr::Instance().DestroyTimer(timer);
    timer = {};
}

// The map orders the result by ascending role id, not by arrival. The list shares the invitation
// objects with the map, so a row can still use its data after the entry has been erased.
std::vector<TeamInvitePtr> Values(const std::map<uint64_t, TeamInvitePtr>& map) {
    std::vector<TeamInvitePtr> out;
    for (const auto& [role, data] : map) out.push_back(data);
    return out;
}

}  // namespace

// A null contact gives role id 0, and the map entry is then filed under that key.
void TeamInviteData::GenData(const ContactsPtr& svrData, int32_t type) {
    FriendData = svrData;
    battleType = type;
    RoleId = svrData ? svrData->roleId : 0;
}

// Records a sent invitation, with one entry per role. The deadline is absolute server time: with a
// wait of 30 and a server clock of 1000, m_time is 1030 and the once timer runs for 30 seconds.
void TeamSys::HanldInviteFriendBattleRes(const ContactsPtr& svrData, int32_t battleType) {
    auto data = std::make_shared<TeamInviteData>();
    data->BaseShowData = std::make_shared<net::CSRoleBaseShowData>();
    data->GenData(svrData, battleType);
    const int32_t t = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::TeamInviteRespondTime);
    data->m_time = t + TimeUtil::GetServerSeconds();
    const uint64_t role = data->RoleId;
    // The callback holds the role id, not the data, so on firing it removes whatever entry that
    // role has by then.
    data->m_timer = GameTimerMgr::Instance().CreateOnceTimer(std::to_string(role) + " invite", static_cast<float>(t),
                                                             [this, role] { InviteFriendOnTimeOut(role); });
    // A replaced invitation's timer must not remove the new one.
    if (auto it = m_inviteFriendDatas.find(role); it != m_inviteFriendDatas.end()) KillTimer(it->second->m_timer);
    // The entry must be in the map before the events go out, because the list window reads the map
    // again while handling OnInviteTimeChange.
    m_inviteFriendDatas[role] = std::move(data);
    if (auto* e = GameEvent::Get<ITeamLogic>()) e->OnInviteTimeChange();
    if (auto* e = GameEvent::Get<ITeamUI>()) e->ShowInviteTeammateUI();
}

// Stores a received invitation with no deadline, no timer and no event, so it stays until it is
// removed or cleared.
void TeamSys::AddReceivedInviteForTests(const ContactsPtr& svrData, int32_t battleType) {
    auto data = std::make_shared<TeamInviteData>();
    data->BaseShowData = std::make_shared<net::CSRoleBaseShowData>();
    data->GenData(svrData, battleType);
    m_inviteDatas[data->RoleId] = std::move(data);
}

// During a battle only the tip is held back; the invitation is removed either way.
void TeamSys::InviteFriendOnTimeOut(uint64_t roleId) {
    if (!BattleSys::Instance().IsInBattle()) CoreHooks::ShowTip(T(kTipExpired));
    RemoveInviteFriendBattle(roleId);
}

void TeamSys::OnTimeOut(uint64_t roleId) {
    if (!BattleSys::Instance().IsInBattle()) CoreHooks::ShowTip(T(kTipExpired));
    RemoveInviteData(roleId);
}

// Common removal for both maps. The timer is stopped before the erase, since afterwards its handle
// can no longer be reached through the map. The event follows the erase, so a list rebuilt by it
// no longer contains the entry. An unknown role raises no change event, but the tip check still
// runs.
void TeamSys::Remove(std::map<uint64_t, TeamInvitePtr>& map, uint64_t roleId) {
    if (auto it = map.find(roleId); it != map.end()) {
        KillTimer(it->second->m_timer);
        map.erase(it);
        if (auto* e = GameEvent::Get<ITeamLogic>()) e->OnInviteInfoChange();
    }
    CheckCloseTip();
}

void TeamSys::RemoveInviteFriendBattle(uint64_t roleId) { Remove(m_inviteFriendDatas, roleId); }
void TeamSys::RemoveInviteData(uint64_t roleId) { Remove(m_inviteDatas, roleId); }

// The tip serves both directions, so it closes only when neither map has an entry left.
void TeamSys::CheckCloseTip() {
    if (m_inviteDatas.empty() && m_inviteFriendDatas.empty())
        if (auto* e = GameEvent::Get<ITeamUI>()) e->CloseInviteTeammateUI();
}

std::vector<TeamInvitePtr> TeamSys::GetAllInviteList() const { return Values(m_inviteDatas); }
std::vector<TeamInvitePtr> TeamSys::GetAllInviteFriendList() const { return Values(m_inviteFriendDatas); }

// True while at least one sent invitation is before its deadline. The comparison is strict: with
// m_time 1030 the answer is true at 1029 and false at 1030, even if the entry has not been removed
// yet.
bool TeamSys::IsWaitingJoin() const {
    const int32_t now = TimeUtil::GetServerSeconds();
    return std::any_of(m_inviteFriendDatas.begin(), m_inviteFriendDatas.end(), [now](const auto& e) { return now < e.second->m_time; });
}

// Timers go first, because a surviving one would later remove a new invitation for the same role.
// No event is raised here, unlike in Remove.
void TeamSys::ClearData() {
    for (auto* map : {&m_inviteDatas, &m_inviteFriendDatas}) {
        for (auto& [role, data] : *map) KillTimer(data->m_timer);
        map->clear();
    }
    CloseInviteShock = false;
}

void TeamNetMsgMgr::GetChapterBoxRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSAwardLevelBoxRes")) return;
    const net::CSAwardLevelBoxRes* res = pkg->Body ? pkg->Body->AwardLevelBoxRes() : nullptr;
    if (res == nullptr || ShowResultTip(res->Result)) return;
    // The awards are copied into a shared object of their own, so what the reward window receives
    // does not depend on the packet's lifetime.
    auto awards = std::make_shared<net::CSBootyAwardList>();
    res->BootyAwardList.CopyTo(*awards);
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowGetRewardUI(awards, false, true, true);
    if (auto* e = GameEvent::Get<IClimbTowerUI>()) e->RefreshClimbTowerUI();
}

// The flag makes repeated calls harmless: the notify handler is registered once.
void TeamNetMsgMgr::Init() {
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_LEVEL_BOX_DATA, CSMsgDelegate::Method(this, &TeamNetMsgMgr::OnNotifyChapterBoxData));
}

// The local selection changes right after the request call, without waiting for an answer.
void TeamNetMsgMgr::TeamChangeSelectChapterReq(int32_t chapterId, int32_t difficult) {
    MainChapterRequests::TeamChangeSelectChapterReq(chapterId, difficult);
    SelectChapterDataMgr::Instance().ChangeSelectChpater(chapterId);
}

// Asks for the reward of one level box, or sets IsAll to 1 when isAll is true. The answer goes to
// GetChapterBoxRes; if no message can be built, nothing is sent.
void TeamNetMsgMgr::GetChapterBox(uint32_t levelId, int32_t levelTime, int32_t bossCnt, bool isAll) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_AWARD_LEVEL_BOX_REQ);
    if (!pkg) return;
    net::CSAwardLevelBoxReq& req = *pkg->Body->AwardLevelBoxReq();
    req.LevelID = static_cast<int32_t>(levelId);
    req.LevelTime = levelTime;
    req.BossCnt = bossCnt;
    req.IsAll = isAll ? 1 : 0;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_AWARD_LEVEL_BOX_RES, CSMsgDelegate::Function(&TeamNetMsgMgr::GetChapterBoxRes), true);
}

void TeamNetMsgMgr::OnNotifyChapterBoxData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyLevelBoxData")) return;
    const net::CSNotifyLevelBoxData* in = pkg->Body ? pkg->Body->NotifyLevelBoxData() : nullptr;
    if (in == nullptr) return;
    auto copy = std::make_unique<net::CSNotifyLevelBoxData>();
    in->CopyTo(*copy);
    // The count comes from the message, so it is limited to the entries present: a count of 5 with
    // 3 entries reads 3, and a count of -1 reads none.
    const size_t n = std::min<size_t>(std::max(copy->LevelBoxCount, 0), copy->LevelBoxList.size());
    for (size_t i = 0; i < n; ++i) {
        const net::CSLevelBoxDataEntry& e = copy->LevelBoxList[i];
        SelectChapterDataMgr::Instance().UpdateChapterBoxGetTime(e.LevelID, e.LevelTime, e.BossCnt, e.AwardTime);
    }
    // One refresh after the loop, so the window sees all the new times together.
    if (auto* e = GameEvent::Get<IClimbTowerUI>()) e->RefreshClimbTowerUI();
}

// ---- the invitation list

void InviteFriendUIItem::ScriptGenerator() {
    m_goPvp = FindChild("m_goPvp");
    m_goPve = FindChild("m_goPve");
    m_tfIcon = FindChild("m_tfIcon");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textLv = FindChildComponent<Engine::Text>("m_textName/m_textLv");
    m_textTime = FindChildComponent<Engine::Text>("m_textTime");
    m_btnCancel = FindChildComponent<Engine::Button>("m_btnCancel");
    m_btnYes = FindChildComponent<Engine::Button>("m_btnYes");
    m_btnNo = FindChildComponent<Engine::Button>("m_btnNo");
    m_imgDuanWei = FindChildComponent<Engine::Image>("Image/m_imgDuanWei");
    m_textDuanWei = FindChildComponent<Engine::Text>("Image/m_textDuanWei");
    m_imgStar = FindChildComponent<Engine::Image>("Image/m_imgStar");
}

// The handlers read m_curdata at the moment of the click, so one binding stays right when the row
// is recycled for another player. Cancel sends a request and leaves the entry in TeamSys; No
// removes it there, and the resulting event rebuilds the list.
void InviteFriendUIItem::BindMemberProperty() {
    SocialUi::Bind(m_btnCancel.get(), [this] {
        if (m_curdata) TeamNetMsgMgr::Instance().KickBattleTeamPlayerReq(m_curdata->RoleId, m_curdata->battleType);
    });
    SocialUi::Bind(m_btnNo.get(), [this] {
        if (m_curdata) TeamSys::Instance().RemoveInviteData(m_curdata->RoleId);
    });
}

// Opens the player's details, except for the own role. The name comes from the contact for a sent
// invitation and from the role data for a received one; it stays empty if that source is missing.
void InviteFriendUIItem::OnHeadClick() {
    const PlayerData* self = DataCenterSys::Instance().CurPlayerData();
    if (!m_curdata || self == nullptr || m_curdata->RoleId == self->roleid) return;
    std::string name;
    if (m_isInvite && m_curdata->FriendData) name = m_curdata->FriendData->roleName;
    if (!m_isInvite && m_curdata->BaseShowData) name = m_curdata->BaseShowData->RoleName;
    if (auto* e = GameEvent::Get<IChatUI>()) e->ShowPlayerDetail(m_curdata->RoleId, name);
}

void InviteFriendUIItem::CreateHead() {
    if (!m_tfIcon || !m_curdata) return;
    // The click is bound once per row, whatever player it shows later. While the hook is not set
    // the flag stays false, so the next fill tries again.
    if (!m_headCreated && ProfileHooks::bindHeadClick) {
        ProfileHooks::bindHeadClick(*this, m_tfIcon.get(), [this] { OnHeadClick(); });
        m_headCreated = true;
    }
    // Every fill shows its own player: a recycled row must not keep the head of the one before.
    if (m_isInvite) {
        const ContactsPtr& c = m_curdata->FriendData;
        if (c && ProfileHooks::showContactHead)
            ProfileHooks::showContactHead(*this, m_tfIcon.get(), {c->head, c->HeadSex, c->HeadFrame, c->HeadURL, c->BodyType});
    } else if (m_curdata->BaseShowData && ProfileHooks::showRoleHead) {
        ProfileHooks::showRoleHead(*this, m_tfIcon.get(), *m_curdata->BaseShowData);
    }
}

// The loop timer's callback holds this row, so it must not outlive it.
void InviteFriendUIItem::OnDestroy() { KillTimer(m_waitTimer); }

void InviteFriendUIItem::Init(bool isInvite, const TeamInvitePtr& data) {
    m_isInvite = isInvite;
    m_curdata = data;
    if (!data) return;
    const bool normal = data->battleType == TeamSys::kChapterTypeNormal;
    SetShown(m_goPvp.get(), normal);
    SetShown(m_goPve.get(), normal);
    SetShown(m_textTime.get(), isInvite);
    SetShown(m_btnCancel.get(), isInvite);
    SetShown(m_btnYes.get(), !isInvite);
    SetShown(m_btnNo.get(), !isInvite);
    CreateHead();
    // Only sent invitations show a countdown.
    if (isInvite) CreateTimer();
}

// Takes the remaining seconds from the deadline, so a row filled late is still right: deadline
// 1030 at 1012 gives 18. A running timer is kept and simply continues from the new value; a second
// one would make the count drop twice per second.
void InviteFriendUIItem::CreateTimer() {
    if (!m_curdata) return;
    m_waitTime = m_curdata->m_time - TimeUtil::GetServerSeconds();
    SetText(m_textTime.get(), TimeUtil::GetFormatTimeAuto(static_cast<float>(m_waitTime)));
    if (GameTimer::IsNull(m_waitTimer))
        m_waitTimer = GameTimerMgr::Instance().CreateUnscaleLoopTimer(std::to_string(m_curdata->RoleId) + " time", 1.0f, [this] { LoopTime(); });
}

// Counts locally, without asking the server clock again. From 3 the row shows 2, then 1, and there
// the timer stops. Removing the invitation is left to the timer in TeamSys.
void InviteFriendUIItem::LoopTime() {
    --m_waitTime;
    SetText(m_textTime.get(), TimeUtil::GetFormatTimeAuto(static_cast<float>(m_waitTime)));
    if (m_waitTime <= 1) KillTimer(m_waitTimer);
}

void InviteFriendUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose");
    m_textTitle = FindChildComponent<Engine::Text>("bg/m_textTitle");
    m_rectScrollView = FindChild("bottomNode/m_rectScrollView");
    if (Engine::Transform* t = FindChild("bottomNode/m_rectScrollView/Viewport/Content/m_itemNolmalTemp")) m_itemNolmalTemp = t->sceneObject();
    // The template is hidden because it only serves as the model for the pooled rows.
    SetShown(m_itemNolmalTemp.get(), false);
}

void InviteFriendUI::BindMemberProperty() { SocialUi::Bind(m_btnClose.get(), [this] { Close(); }); }

// OnInviteInfoChange reports a removal and OnInviteTimeChange a new or renewed sent invitation;
// both need the full rebuild.
void InviteFriendUI::RegisterEvent() {
    AddUIEvent(ITeamLogic_Event::OnInviteInfoChange(), this, &InviteFriendUI::UpdateInfo);
    AddUIEvent(ITeamLogic_Event::OnInviteTimeChange(), this, &InviteFriendUI::UpdateInfo);
}

void InviteFriendUI::OnCreate() {
    m_loopScrollWidget = SocialUi::CreateRecycleList<InviteFriendUIItem>(*this, m_rectScrollView.get(),
                                                                         [this](Engine::LoopListView* view, int index) { return CreateItem(view, index); });
}

Engine::LoopListViewItem* InviteFriendUI::CreateItem(Engine::LoopListView*, int index) {
    // An index outside the current list yields no row.
    if (index < 0 || index >= static_cast<int>(m_itemList.size())) return nullptr;
    InviteFriendUIItem* row = SocialUi::PooledRow(m_loopScrollWidget, m_itemNolmalTemp.get(), index);
    if (row == nullptr) return nullptr;
    row->Init(m_isInvite, m_itemList[static_cast<size_t>(index)]);
    return row->LoopItem();
}

void InviteFriendUI::Init(bool isInvite) {
    SetText(m_textTitle.get(), T(isInvite ? kTextSentTitle : kTextReceivedTitle));
    // The direction must be set before UpdateInfo, which picks the map by it.
    m_isInvite = isInvite;
    UpdateInfo();
}

void InviteFriendUI::UpdateInfo() {
    // The list is replaced before the widget gets the new count, since CreateItem looks up its
    // data in m_itemList by index.
    m_itemList = m_isInvite ? TeamSys::Instance().GetAllInviteFriendList() : TeamSys::Instance().GetAllInviteList();
    SocialUi::ResetRecycleList(m_loopScrollWidget, static_cast<int>(m_itemList.size()));
}

void TeamUIController::RegUIMessage() {
    GameEvent::AddListener(ITeamUI_Event::ShowTeamInviteInfoUI(), EventListener::Callable(this, [](bool isInvite) {
                               UIManager* mgr = UISys::Mgr();
                               if (mgr == nullptr) return;
                               mgr->ShowWindowAsync<InviteFriendUI>([isInvite](InviteFriendUI* ui) {
                                   if (ui) ui->Init(isInvite);
                               }, false, true);
                           }));
    // Only stores the flag; ShowInviteTip reads it to decide on the vibration.
    GameEvent::AddListener(ITeamUI_Event::CloseInviteShock(),
                           EventListener::Callable(this, [](bool isClose) { TeamSys::Instance().CloseInviteShock = isClose; }));
    GameEvent::AddListener(ITeamUI_Event::ShowInviteTeammateUI(), EventListener::Callable(this, [] { ShowInviteTip(); }));
    GameEvent::AddListener(ITeamUI_Event::CloseInviteTeammateUI(), EventListener::Callable(this, [] {
                               if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<MainInviteTipUI>();
                           }));
    GameEvent::AddListener(ITeamUI_Event::CloseTeamInviteInfoUI(), EventListener::Callable(this, [] {
                               if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<InviteFriendUI>();
                           }));
}

// Returns true once the tip has been requested, which may be before the window exists, and false
// when a condition stops it.
bool TeamUIController::ShowInviteTip() {
    // Never over a running battle.
    if (BattleSys::Instance().IsInBattle()) return false;
    const TeamSys& team = TeamSys::Instance();
    if (!team.IsInTeam() && !team.IsShouDaoYaoQing()) return false;
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return false;
    mgr->ShowWindowAsync<MainInviteTipUI>([](MainInviteTipUI* tip) {
        if (tip) tip->Init();
    }, false, true);
    // Being in a team is enough for the tip, but not for the vibration, which also needs the flag
    // to be unset.
    if (team.IsShouDaoYaoQing() && !team.CloseInviteShock) WukGame::DPlatform::Vibrate();
    return true;
}

}  // namespace KyvGame
