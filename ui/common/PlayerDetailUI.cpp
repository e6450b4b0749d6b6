/*
 * Shows another player's profile and runs the social actions on that player. Init takes the
 * profile, copies the identity fields the buttons need and then refreshes the texts, buttons, chat
 * dot and heroes. Later friend and chat events repeat only the button or dot refresh. Social state
 * and requests go through the static ProfileHooks, where an unset hook means "no" or no action.
 * Deleting a friend and blocking first ask in a dialog; the other actions start directly from the
 * click.
 */
#include "ui/common/PlayerDetailUI.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "config/schema/Chapter.h"
#include "config/schema/Item.h"
#include "config/schema/Param.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/OtherPlayerData.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/ChatBaseData.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

// The hooks are static and thus shared by all their users. A hook added to the struct needs its
// line here too, or it survives a reset along with whatever its function captured.
void ProfileHooks::ResetAll() {
    isFriend = nullptr;
    isBlack = nullptr;
    friendAddReq = nullptr;
    friendDelReq = nullptr;
    setFriendBlackReq = nullptr;
    friendDelBlackReq = nullptr;
    hasUnreadPrivateChat = nullptr;
    openReport = nullptr;
    showHead = nullptr;
    showHeadValues = nullptr;
    showNullHead = nullptr;
    showChatHead = nullptr;
    showContactHead = nullptr;
    showRoleHead = nullptr;
    bindHeadClick = nullptr;
    showOfficerTitle = nullptr;
    emojiConfigCount = nullptr;
    openHeroDetail = nullptr;
}

namespace {

// Calling an empty std::function throws, hence the test. An unset hook answers false, so without
// isFriend the player is treated as no friend.
bool Ask(const std::function<bool(uint64_t)>& hook, uint64_t roleId) { return hook && hook(roleId); }

void Run(const std::function<void(uint64_t)>& hook, uint64_t roleId) {
    if (hook) hook(roleId);
}

// The chapter number of the viewed player's unlocked level of a chapter kind; 0 when unknown.
int32_t ViewedChapterNum(const OtherPlayerData& player, int32_t type) {
    const int32_t levelId =
        player.GetCurUnlockLevelID(static_cast<int32_t>(ResDef::LevelDifficultType::DifficultNormal), type, true);
    // The number is found in two steps, level row to ChapterID and chapter row to ChapterNum. A
    // gap at either step gives 0, which the caller raises to 1.
    if (levelId == 0 || !PlayerDataHooks::GetLevelCfg || !PlayerDataHooks::GetChapterCfg) return 0;
    const ResDef::LevelBaseConfig* level = PlayerDataHooks::GetLevelCfg(static_cast<uint32_t>(levelId));
    const ResDef::ChapterConfig* chapter = level ? PlayerDataHooks::GetChapterCfg(level->ChapterID) : nullptr;
    return chapter ? chapter->ChapterNum : 0;
}

}  // namespace

void PlayerDetailUI::ScriptGenerator() {
    m_tfHeadIcon = FindChild("Bg/m_tfHeadIcon");
    m_textplayerName = FindChildComponent<Engine::Text>("Bg/m_textplayerName");
    m_textOfficer = FindChildComponent<Engine::Text>("Bg/m_textplayerName/m_textOfficer");
    m_textServerId = FindChildComponent<Engine::Text>("Bg/m_textplayerName/m_textServerId");
    m_btnClose = FindChildComponent<Engine::Button>("Bg/m_btnClose");
    m_tfHeroItemContent = FindChild("Bg/HeroFightPlanBg/m_tfHeroItemContent");
    m_textLv = FindChildComponent<Engine::Text>("Bg/LvBG/m_textLv");
    m_textFight = FindChildComponent<Engine::Text>("Bg/Fight/m_textFight");
    m_textMainLevelInfo = FindChildComponent<Engine::Text>("Bg/LevelInfo/MainLevel/m_textMainLevelInfo");
    m_textBossLevelInfo = FindChildComponent<Engine::Text>("Bg/LevelInfo/BossLevel/m_textBossLevelInfo");
    m_btnReport = FindChildComponent<Engine::Button>("Bg/Bottom/m_btnReport");
    m_btnAddBlack = FindChildComponent<Engine::Button>("Bg/Bottom/m_btnAddBlack");
    m_btnDelBlack = FindChildComponent<Engine::Button>("Bg/Bottom/m_btnDelBlack");
    m_btnAddFriend = FindChildComponent<Engine::Button>("Bg/Bottom/m_btnAddFriend");
    m_btnDelFriend = FindChildComponent<Engine::Button>("Bg/Bottom/m_btnDelFriend");
    m_btnChat = FindChildComponent<Engine::Button>("Bg/Bottom/m_btnChat");
    m_goChatRedNode = WidgetUtil::ObjectAt(*this, "Bg/Bottom/m_btnChat/m_goChatRedNode");
}

void PlayerDetailUI::BindMemberProperty() {
    // The inner lambda copies the member pointer, since the parameter is gone when the click
    // comes. Missing buttons are skipped.
    auto bind = [this](Engine::Button* b, void (PlayerDetailUI::*action)()) {
        if (b) b->onClick.AddListener([this, action] { (this->*action)(); });
    };
    bind(m_btnReport, &PlayerDetailUI::OnClickReportBtn);
    bind(m_btnAddFriend, &PlayerDetailUI::OnClickAddFriendBtn);
    bind(m_btnDelFriend, &PlayerDetailUI::OnClickDelFriendBtn);
    bind(m_btnAddBlack, &PlayerDetailUI::OnClickAddBlackBtn);
    bind(m_btnDelBlack, &PlayerDetailUI::OnClickDelBlackBtn);
    bind(m_btnChat, &PlayerDetailUI::OnClickChatBtn);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void PlayerDetailUI::RegisterEvent() {
    // These events may come before Init; both refreshes then return at once because m_roleID is
    // still 0.
    AddUIEvent(IFriendUI_Event::UpdateFriendData(), this, &PlayerDetailUI::RefreshButtons);
    AddUIEvent(IChatUI_Event::OnPrivateChatUpdate(), this, &PlayerDetailUI::RefreshChatRedNode);
    // The window closes on the reported success, not on the confirming click, so a deletion that
    // is not reported as done leaves the card open.
    AddUIEvent(IFriendUI_Event::FriendDelSuccess(), [this] { Close(); });
}

void PlayerDetailUI::OnCreate() {
    if (m_goChatRedNode) {
        // The effect is attached under the dot's node, which is then hidden. RefreshChatRedNode
        // later switches the node, and the effect with it.
        CreateUIEffect(kChatDotEffect, m_goChatRedNode->transform(), nullptr);
        m_goChatRedNode->SetActive(false);
    }
    if (auto* chat = GameEvent::Get<IChatUI>()) chat->OnShowPlayerDetail();
}

void PlayerDetailUI::OnDestroy() {
    if (auto* chat = GameEvent::Get<IChatUI>()) chat->OnClosePlayerDetail();
}

void PlayerDetailUI::Init(std::shared_ptr<OtherPlayerData> playerData) {
    m_playerData = std::move(playerData);
    // A null profile changes nothing but m_playerData. On a fresh window m_roleID stays 0, which
    // turns the refreshes and most of the actions into no-ops.
    if (!m_playerData) return;
    // These copies must be made before the refreshes, as RefreshButtons and RefreshChatRedNode
    // read m_roleID and not the profile.
    m_roleID = m_playerData->roleid;
    m_roleName = m_playerData->roleName;
    m_bodyType = m_playerData->BodyType;
    m_level = m_playerData->Level();
    RefreshPlayerInfo();
    RefreshButtons();
    RefreshChatRedNode();
    RefreshHeroes();
}

// Needs a profile: m_playerData is dereferenced unchecked, so call it only after Init's null test.
void PlayerDetailUI::RefreshPlayerInfo() {
    const OtherPlayerData& p = *m_playerData;
    if (ProfileHooks::showHead && m_tfHeadIcon) ProfileHooks::showHead(*this, m_tfHeadIcon, p);
    if (m_textplayerName) m_textplayerName->SetPlainText(p.roleName);
    // "【name】" in the rank's colours; without a rank row the text stays as it was.
    if (m_textOfficer && ProfileHooks::showOfficerTitle) ProfileHooks::showOfficerTitle(m_textOfficer, p.GuanZhiID);
    if (m_textFight) m_textFight->SetText(CommonWidgetHooks::Num(p.FightVal));
    if (m_textLv) m_textLv->SetText(std::to_string(p.Level()));
    if (m_textServerId) {
        // An unset check counts as open. World 12 then reads "12服"; with the function closed the
        // text is emptied, so no earlier server stays visible.
        const bool zones = !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(kFuncRankZhanQu, false);
        m_textServerId->SetText(zones ? std::to_string(p.WorldID) + "服" : std::string());
    }
    // The viewed player's own progress; a player who has not reached a chapter of a kind yet stands at
    // its first.
    if (m_textMainLevelInfo) {
        m_textMainLevelInfo->SetText(CommonWidgetHooks::Text(
            21042711, std::max(1, ViewedChapterNum(p, static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_NORMAL)))));
    }
    if (m_textBossLevelInfo) {
        m_textBossLevelInfo->SetText(CommonWidgetHooks::Text(
            20400022, std::max(1, ViewedChapterNum(p, static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_WORLDBOSS)))));
    }
}

void PlayerDetailUI::RefreshButtons() {
    if (m_roleID == 0) return;
    // Friendship and blocking are asked separately, so a blocked friend gets both the delete and
    // the unblock button. Chat is offered to friends only.
    const bool isFriend = Ask(ProfileHooks::isFriend, m_roleID);
    const bool blocked = Ask(ProfileHooks::isBlack, m_roleID);
    WidgetUtil::SetActive(m_btnAddFriend, !isFriend);
    WidgetUtil::SetActive(m_btnDelFriend, isFriend);
    WidgetUtil::SetActive(m_btnAddBlack, !blocked);
    WidgetUtil::SetActive(m_btnDelBlack, blocked);
    WidgetUtil::SetActive(m_btnChat, isFriend);
}

void PlayerDetailUI::RefreshChatRedNode() {
    if (m_roleID == 0) return;
    // The dot lies under the chat button, so it can be seen only while that button is shown, which
    // means for friends.
    WidgetUtil::SetActive(m_goChatRedNode, Ask(ProfileHooks::hasUnreadPrivateChat, m_roleID));
}

void PlayerDetailUI::RefreshHeroes() {
    // A hero the tables lack is logged and left out.
    std::vector<size_t> shown;
    const std::vector<OtherPlayerHero>& heroes = m_playerData->Heroes();
    for (size_t i = 0; i < heroes.size(); ++i) {
        // Only indexes are kept, because the detail view needs the position in the full list. With
        // three heroes and the middle one unknown, `shown` is {0, 2}. Without the config hook no
        // hero is shown and each one is logged.
        if (CommonUiHooks::heroBaseConfig && CommonUiHooks::heroBaseConfig(heroes[i].HeroID)) {
            shown.push_back(i);
        } else {
            DLogger::Warning("PlayerDetailUI: hero {0} has no config row; not shown", heroes[i].HeroID);
        }
    }
    // One shared hero icon per shown hero.
    AdjustFeatureWidgets(m_heroItemList, shown.size(), [this] { return HeroItemIcon::Create(*this, m_tfHeroItemContent); });
    // Bounded by both sizes, in case the number of widgets differs from the number asked for.
    for (size_t k = 0; k < m_heroItemList.size() && k < shown.size(); ++k) {
        IHeroItemIcon& icon = *m_heroItemList[k];
        const size_t i = shown[k];
        icon.RefreshData(heroes[i]);
        // The callback does not keep the profile alive; once the profile is released, a tap does
        // nothing. The captured i is the index in Heroes(), not the icon's place k: in the example
        // above the second icon opens hero 2.
        std::weak_ptr<OtherPlayerData> player = m_playerData;
        icon.SetCallBack([player, i] {
            std::shared_ptr<OtherPlayerData> p = player.lock();
            if (p && ProfileHooks::openHeroDetail) ProfileHooks::openHeroDetail(*p, i);
        });
    }
}

bool PlayerDetailUI::FriendFuncOpen() const {
    // As with the server text, an unset check counts as open.
    return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(kFuncFriend, true);
}

void PlayerDetailUI::OnClickReportBtn() { Run(ProfileHooks::openReport, m_roleID); }

void PlayerDetailUI::OnClickAddFriendBtn() {
    if (!FriendFuncOpen() || m_roleID == 0) return;
    Run(ProfileHooks::friendAddReq, m_roleID);
}

void PlayerDetailUI::OnClickDelFriendBtn() {
    if (!FriendFuncOpen() || m_roleID == 0) return;
    // The dialog may outlast this window, so its action takes the id by value and never touches
    // `this`. It also stays with the player the question was about if Init is called again
    // meanwhile.
    const uint64_t roleId = m_roleID;
    auto p = std::make_shared<CommonButtonTipUIParam>();
    p->Title = CommonWidgetHooks::Text(20190008);
    p->Content = CommonWidgetHooks::Text(20190010);
    p->BtnName = {CommonWidgetHooks::Text(20010001), CommonWidgetHooks::Text(20010002)};
    p->BtnColor = {CommonButtonColor::ORANGE, CommonButtonColor::BLUE};
    // Slot 0 belongs to the first button name, and the request leaves only from there. The second
    // button is given no action.
    p->BtnAction[0] = [roleId] { Run(ProfileHooks::friendDelReq, roleId); };
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowCommonButtonTipUI(p);
}

void PlayerDetailUI::OnClickAddBlackBtn() {
    if (!FriendFuncOpen() || m_roleID == 0) return;
    const uint64_t roleId = m_roleID;
    auto p = std::make_shared<CommonButtonTipUIParam>();
    p->Title = CommonWidgetHooks::Text(20190015);
    p->Content = CommonWidgetHooks::Text(20190014);
    p->BtnName = {CommonWidgetHooks::Text(20010001), CommonWidgetHooks::Text(20010002)};
    p->BtnColor = {CommonButtonColor::ORANGE, CommonButtonColor::BLUE};
    // Same pattern as deleting a friend: the id is copied and the request waits for the first
    // button.
    p->BtnAction[0] = [roleId] { Run(ProfileHooks::setFriendBlackReq, roleId); };
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowCommonButtonTipUI(p);
}

void PlayerDetailUI::OnClickDelBlackBtn() {
    if (!FriendFuncOpen()) return;
    Run(ProfileHooks::friendDelBlackReq, m_roleID);
}

void PlayerDetailUI::OnClickRemoveBlackBtn() {
    if (!FriendFuncOpen() || m_roleID == 0) return;
    Run(ProfileHooks::friendDelBlackReq, m_roleID);
}

void PlayerDetailUI::OnClickChatBtn() {
    if (m_roleID == 0 || m_roleName.empty()) return;
    // The type is written with its namespace because this class has a method PlayerData(), which
    // hides the type's name in here.
    const KyvGame::PlayerData* me = DataCenterSys::HasInstance() ? DataCenterSys::Instance().CurPlayerData() : nullptr;
    // No private chat with oneself. Without a logged-in player there is nothing to compare and the
    // request goes on.
    if (me && me->roleid == m_roleID) return;
    ChatBaseData chat;
    // Built from the fields copied in Init, so the chat gets the name, body type and level the
    // profile had at that moment.
    chat.roleId = m_roleID;
    chat.roleName = m_roleName;
    chat.bodyType = m_bodyType;
    chat.level = m_level;
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->CreatePrivateChatChannal(chat);
}

}  // namespace KyvGame
