/*
 * Builds the friend window with its four tab pages, the separate stamina gift window and the
 * contact rows they show. The controller opens the window, FriendUI::OnCreate binds the pages, and
 * the pages draw their rows from the lists FriendMgr holds. Clicks run the other way: a row or
 * page sends a request through FriendNetMsgMgr, and the screen follows when a friend event
 * arrives, except for the add button's mark and the collect wait, which change at once. In each
 * class the nodes must be found by ScriptGenerator before BindMemberProperty attaches handlers to
 * them and OnCreate fills them.
 */
#include "features/social/friends/FriendWindows.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/util/TimeUtil.h"
#include "features/chat/ChatSys.h"
#include "features/social/SocialUi.h"
#include "features/social/friends/FriendNetMsgMgr.h"
#include "protocol/schema/Friend.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/ChatBaseData.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

using namespace SocialUi;

namespace {

// These are ids, not texts: each use resolves them through T, TF or TextConfigMgr::GetText, and
// the arguments given there belong to that one text.
constexpr int32_t kTextTabFriend = 20190001;
constexpr int32_t kTextTabApply = 20190002;
constexpr int32_t kTextTabAdd = 20190003;
constexpr int32_t kTextTabBlack = 20190004;
constexpr int32_t kTextFriendCount = 20190024;
constexpr int32_t kTextBlackCount = 20190025;
constexpr int32_t kTextCanReceive = 20190030;
constexpr int32_t kTipNothingToGive = 20190031;
constexpr int32_t kTipNoApplication = 20190032;
constexpr int32_t kTipCollectWait = 21041346;
constexpr int32_t kTextGiveCount = 21042709;
constexpr int32_t kTextReceiveCount = 21042708;
constexpr int32_t kTextFriendVal = 21042735;
constexpr int32_t kTextOnlineRow = 21042949;
constexpr int32_t kTextOfflineMinutes = 21042950;
constexpr int32_t kTextOfflineHours = 21042951;
constexpr int32_t kTextOfflineDays = 21042952;
constexpr int32_t kTextGive = 21042844;
constexpr int32_t kTextGiven = 21042845;
constexpr int32_t kTextGet = 21042842;
constexpr int32_t kTextGot = 21042843;
constexpr int32_t kTextOnline = 20010048;
// The one-key collect refuses for this many ticks of its timer after a collect.
constexpr float kCollectWaitTicks = 3;

// Returns nothing, so a void method can show a tip and leave in one statement, as OneKeyCollect
// and AnswerAll do.
void TipId(int32_t id) { CoreHooks::ShowTip(T(id)); }

FriendCfgMgr& Cfg() { return FriendCfgMgr::Instance(); }
FriendMgr& Friends() { return FriendMgr::Instance(); }
FriendNetMsgMgr& FriendNet() { return FriendNetMsgMgr::Instance(); }

// Adds a null check, so a row whose layout has no such image skips the step.
void SetSprite(Engine::Image* image, const char* sprite) {
    if (image) UICommonCfg::SetSprite(image, sprite);
}

// One collect wait step: counts up to the wait, then allows the next collect.
void StepCollectWait(float& waitTime, bool& canGet) {
    // The wait restarts from 0 at a collect: three ticks raise it to 1, 2 and 3, and the fourth
    // finds it no longer below 3 and sets canGet. Further ticks change nothing until the next
    // collect.
    if (waitTime < kCollectWaitTicks)
        waitTime += 1;
    else
        canGet = true;
}

// The one-key collect shared by the friend list page and the stamina window.
void OneKeyCollect(UIWindowBase& owner, GameTimerHandle& timer, float& waitTime, bool& canGet, std::function<void()> tick) {
    (void)owner;
    // A refused click sends nothing and leaves waitTime alone, so repeated clicking does not
    // lengthen the wait.
    if (!canGet) return TipId(kTipCollectWait);
    // Role id 0 together with the one-key flag asks for the gifts of all friends; a row's own
    // button passes its contact's id and false instead.
    FriendNet().FriendGetTiliReq(0, true);
    // The timer is created at the first collect and then keeps looping, so later collects only
    // reset the counter. Its first tick after such a collect can therefore come less than a second
    // later, which puts the end of the wait between three and four seconds.
    if (GameTimer::IsNull(timer)) timer = GameTimerMgr::Instance().CreateLoopTimer("m_waitTimer", 1.0f, std::move(tick));
    waitTime = 0;
    canGet = false;
}

// The tick captures the page's this pointer, so each page that collects must call this in
// OnDestroy, or the loop would go on calling a destroyed page. Clearing the handle makes a second
// call harmless and lets OneKeyCollect create a new timer.
void DestroyTimer(GameTimerHandle& timer) {
    if (!GameTimer::IsNull(timer)) GameTimerMgr::Instance().DestroyTimer(timer);
    timer = {};
}

// The item source of the friend and stamina lists: a pooled row filled with the contact at the index.
template <class Row>
Engine::LoopListViewItem* ContactRowAt(UIRecycleListViewWidget<Row>* rows, Engine::SceneObject* tmpl, const ContactsList& list, int index) {
    // The list view asks by index, and the contact list may have been replaced by a shorter one
    // since the view was last reset; an index outside the current list gets no row.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    Row* row = PooledRow(rows, tmpl, index);
    if (row == nullptr) return nullptr;
    // A pooled row may still show another contact, so it is filled again each time it is handed
    // out, before its view item is returned.
    row->RefreshData(list[static_cast<size_t>(index)]);
    return row->LoopItem();
}

}  // namespace

// ---- the shared contact row

void FriendContactRow::ScriptGenerator() {
    // The rows share these nodes but not the place where they sit, so each path starts with the
    // prefix from BasePath. The names are looked up as strings and must match the layout exactly;
    // a renamed node shows up only at run time.
    const std::string base = BasePath();
    m_tfIcon = FindChild(base + "m_tfIcon");
    m_tfHead = FindChild(base + "m_tfIcon/m_tfHead");
    m_btnHead = FindChildComponent<Engine::Button>(base + "m_tfIcon/m_tfHead");
    m_goRedNode = FindChild(base + "m_tfIcon/m_goRedNode");
    m_imgLvBG = FindChild(base + "m_tfIcon/m_imgLvBG");
    m_textLv = FindChildComponent<Engine::Text>(base + "m_tfIcon/m_imgLvBG/m_textLv");
    m_textName = FindChildComponent<Engine::Text>(base + "m_textName");
    m_textOfficer = FindChildComponent<Engine::Text>(base + "m_textName/m_textOfficer");
    m_textZhanLiNum = FindChildComponent<Engine::Text>(base + "zhanli/m_textZhanLiNum");
}

// Handlers are bound once per row, while the row itself is reused for many contacts. They
// therefore read m_data when clicked and must not capture a contact here.
void FriendContactRow::BindMemberProperty() {
    Bind(m_btnHead.get(), [this] { FriendMgr::ShowPlayerDetail(m_data.get()); });
}

void FriendContactRow::OnCreate() { SetShown(m_goRedNode.get(), false); }

// Stores the contact first, because the click handlers and the rows' own refresh methods read
// m_data. With null data the old texts stay on screen, but m_data is empty, so the handlers that
// check it send nothing. Derived rows must test for null again before they read the contact.
void FriendContactRow::RefreshContact(const ContactsPtr& data) {
    m_data = data;
    if (!data) return;
    SetText(m_textZhanLiNum.get(), TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(data->fightVal), "{0:0.00}", false));
    if (m_textName) m_textName->SetPlainText(data->roleName);
    SetText(m_textLv.get(), std::to_string(data->level));
    // The head is drawn by a hook installed elsewhere; while none is set, the step is skipped.
    if (ProfileHooks::showContactHead)
        ProfileHooks::showContactHead(*this, m_tfHead.get(), {data->head, data->HeadSex, data->HeadFrame, data->HeadURL, data->BodyType});
    // A reused row must not keep the previous player's rank.
    // Without a rank row the text is hidden, as the template starts, so a reused row shows no old rank.
    const bool officer = ProfileHooks::showOfficerTitle && ProfileHooks::showOfficerTitle(m_textOfficer.get(), data->GuanZhiID);
    // The text is shown only when the hook exists and reports that it found a title for this rank.
    SetShown(m_textOfficer.get(), officer);
}

// ---- friend list

void FriendListItem::ScriptGenerator() {
    FriendContactRow::ScriptGenerator();
    m_btnChat = FindChildComponent<Engine::Button>("BtnNode/m_btnChat");
    m_btnGet = FindChildComponent<Engine::Button>("BtnNode/m_btnGet");
    m_textGetText = FindChildComponent<Engine::Text>("BtnNode/m_btnGet/m_textGetText");
    m_goGetImage = FindChild("BtnNode/m_btnGet/m_goGetImage");
    m_btnTiLi = FindChildComponent<Engine::Button>("BtnNode/m_btnTiLi");
    m_textTiLiText = FindChildComponent<Engine::Text>("BtnNode/m_btnTiLi/m_textTiLiText");
    m_goTiLiImage = FindChild("BtnNode/m_btnTiLi/m_goTiLiImage");
    m_imgStateDesc = FindChildComponent<Engine::Image>("StateDesc/m_imgStateDesc");
    m_textStateDesc = FindChildComponent<Engine::Text>("StateDesc/m_textStateDesc");
}

void FriendListItem::BindMemberProperty() {
    FriendContactRow::BindMemberProperty();
    // The button and its background image sit on the same node, so both are looked up under one
    // path: the button for clicks, the image to swap its sprite.
    m_imgBtnTiLI = FindChildComponent<Engine::Image>("BtnNode/m_btnTiLi");
    m_imgBtnGet = FindChildComponent<Engine::Image>("BtnNode/m_btnGet");
    Bind(m_btnTiLi.get(), [this] {
        // The false flag marks a gift to this one friend. The button does not change here; it is
        // redrawn when new friend or stamina data arrives.
        if (m_data) FriendNet().FriendSendTiliReq(m_data->roleId, false);
    });
    Bind(m_btnGet.get(), [this] {
        if (m_data) FriendNet().FriendGetTiliReq(m_data->roleId, false);
    });
    Bind(m_btnChat.get(), [this] {
        const PlayerData* self = DataCenterSys::Instance().CurPlayerData();
        // No private chat is opened with an empty row, a contact without id or name, or the player
        // himself. While no current player is loaded, the last test is skipped.
        if (!m_data || m_data->roleId == 0 || m_data->roleName.empty() || (self && self->roleid == m_data->roleId)) return;
        ChatBaseData party;
        party.roleId = m_data->roleId;
        party.roleName = m_data->roleName;
        party.bodyType = m_data->BodyType;
        party.level = m_data->level;
        // The chat is reached only through its event interface, so nothing happens while no one
        // provides it.
        if (auto* e = GameEvent::Get<IChatUI>()) e->CreatePrivateChatChannal(party);
    });
}

// The row listens for chat updates itself, so its unread dot changes without the page refreshing
// the list.
void FriendListItem::RegisterEvent() { AddUIEvent(IChatUI_Event::OnPrivateChatUpdate(), this, &FriendListItem::RefreshRedNode); }

void FriendListItem::OnCreate() {
    // The effect is attached to the dot's node, so showing or hiding that node is enough to switch
    // it; the base OnCreate then hides it until RefreshRedNode decides.
    if (m_goRedNode) m_effRedPoint = CreateUIEffect(kEffectRedPoint, m_goRedNode.get(), nullptr);
    FriendContactRow::OnCreate();
}

// Gives the time since logout in the largest unit that fits, rounded down: 3599 seconds give 59
// minutes, 7200 give 2 hours, and 90000 give 1 day.
std::string FriendListItem::OfflineText(uint32_t lastLogoutTime) {
    // Both times are widened to signed 64 bits before subtracting. A logout time slightly ahead of
    // the server clock then gives a small negative number instead of a huge unsigned one.
    const int64_t d = static_cast<int64_t>(TimeUtil::GetServerSeconds()) - static_cast<int64_t>(lastLogoutTime);
    // A negative difference also lands here and is raised to 0, so the text reads 0 minutes.
    if (d < 3600) return TextConfigMgr::Instance().GetText(kTextOfflineMinutes, std::max<int64_t>(d, 0) / 60);
    if (d < 86400) return TextConfigMgr::Instance().GetText(kTextOfflineHours, d / 3600);
    return TextConfigMgr::Instance().GetText(kTextOfflineDays, d / 86400);
}

void FriendListItem::RefreshData(const ContactsPtr& data) {
    RefreshContact(data);
    if (!data) return;
    SetSprite(m_imgStateDesc.get(), data->isOnline ? m_onlineImg : m_notOnlineImg);
    SetText(m_textStateDesc.get(), data->isOnline ? T(kTextOnlineRow) : OfflineText(data->LastLogoutTime));
    // The two button states and the unread dot depend on the contact too, so they must be redone
    // for each reuse of the row and not just when their events arrive.
    RefreshTiLiBtnState();
    RefreshRedNode();
}

// Also called by the page on its own when only stamina data changed, so it must work from m_data
// alone and cope with a row that has no contact yet.
void FriendListItem::RefreshTiLiBtnState() {
    if (!m_data) return;
    if (m_imgBtnTiLI) {
        // The daily limit takes precedence over the limit per friend. With the day used up the
        // button is dark but keeps the give label; with only this friend's limit reached it is
        // dark, says given and shows the mark; otherwise it is bright.
        const bool dayDone = Friends().todaySendCount() == Cfg().GetSendMaxCnt();
        const bool canSend = !dayDone && m_data->sendCnt < Cfg().GetMaxSendTiLiCnt();
        SetSprite(m_imgBtnTiLI.get(), dayDone || !canSend ? m_tiliDarkImg : m_tiliBrightImg);
        SetText(m_textTiLiText.get(), T(dayDone || canSend ? kTextGive : kTextGiven));
        SetShown(m_goTiLiImage.get(), !dayDone && !canSend);
    }
    if (m_imgBtnGet) {
        // Collect counts come from the stamina list, not from the friend entry the row holds, so
        // the contact is looked up there by role id. A friend missing from that list gives neither
        // state, which leaves a dark button with the plain get label.
        const ContactsPtr e = Friends().GetFriendTiLiDataByRoleId(m_data->roleId);
        const bool got = e && e->GetCnt > 0 && e->GetCnt < Cfg().GetMaxGetTiLi();
        // Only a received gift that does not already count as collected lights the button, so the
        // bright sprite and the collected mark never appear together.
        const bool waiting = e && !got && e->RecvCnt != 0;
        SetSprite(m_imgBtnGet.get(), waiting ? m_getBrightImg : m_getDarkImg);
        SetText(m_textGetText.get(), T(got ? kTextGot : kTextGet));
        SetShown(m_goGetImage.get(), got);
    }
}

void FriendListItem::RefreshRedNode() { SetShown(m_goRedNode.get(), m_data && ChatSys::Instance().HasUnReadPrivateChatData(m_data->roleId)); }

void FriendListPage::ScriptGenerator() {
    m_textFriendNum = FindChildComponent<Engine::Text>("BG/FriendNum/m_textFriendNum");
    m_textFriendValCnt = FindChildComponent<Engine::Text>("BG/m_textFriendValCnt");
    m_scrollFriendList = FindChild("BG/m_scrollFriendList");
    m_tfFriendContent = FindChild("BG/m_scrollFriendList/Viewport/m_tfFriendContent");
    // The row template is a child of the list content and is kept as a scene object, since the
    // pool makes its rows from it.
    if (Engine::Transform* t = FindChild("BG/m_scrollFriendList/Viewport/m_tfFriendContent/m_itemFriend")) m_itemFriend = t->sceneObject();
    m_goNoInfo = FindChild("BG/m_scrollFriendList/m_goNoInfo");
    m_btnReceiveTiLi = FindChildComponent<Engine::Button>("BG/Btn/m_btnReceiveTiLi");
    m_textCanReceiveNum = FindChildComponent<Engine::Text>("BG/Btn/m_btnReceiveTiLi/m_textCanReceiveNum");
    m_goReceiveTiLiRedPoint = FindChild("BG/Btn/m_btnReceiveTiLi/m_goReceiveTiLiRedPoint");
    m_btnOneKeyGive = FindChildComponent<Engine::Button>("BG/Btn/OneKey/m_btnOneKeyGive");
    m_textCanGiveTiLiCount = FindChildComponent<Engine::Text>("BG/Btn/OneKey/m_btnOneKeyGive/m_textCanGiveTiLiCount");
}

void FriendListPage::BindMemberProperty() {
    if (m_goReceiveTiLiRedPoint) m_effReceiveRedPoint = CreateUIEffect(FriendContactRow::kEffectRedPoint, m_goReceiveTiLiRedPoint.get(), nullptr);
    Bind(m_btnReceiveTiLi.get(), [this] { OnClickReceiveTiLiBtn(); });
    Bind(m_btnOneKeyGive.get(), [this] { OnClickOneKeyGiveBtn(); });
}

// New friend data rebuilds the page, stamina data only touches the buttons and the red dot, and a
// currency change only rewrites the friend value.
void FriendListPage::RegisterEvent() {
    AddUIEvent(IFriendUI_Event::UpdateFriendData(), this, &FriendListPage::RefreshPage);
    AddUIEvent(IFriendUI_Event::UpdateFriendTiLIData(), this, &FriendListPage::RefreshFriendTiLiData);
    AddUIEvent(IActorLogicEvent_Event::OnPlayerOtherCurrencyChange(), [this](ResDef::CurrencyType, uint32_t) { RefreshFriendVal(); });
}

void FriendListPage::OnCreate() {
    // The template is hidden so that it does not appear as an extra row among those made from it.
    SetShown(m_itemFriend.get(), false);
    SetShown(m_btnOneKeyGive.get(), true);
    m_loopScrollWidget = CreateRecycleList<FriendListItem>(*this, m_scrollFriendList.get(),
                                                           [this](Engine::LoopListView* view, int index) { return CreateItem(view, index); });
    // Must come after the list widget is created, because the refresh resets that widget to the
    // number of friends.
    RefreshPage();
}

// The friend list is read from FriendMgr at each call rather than kept in the page, so a row
// always gets the current entry for its index.
Engine::LoopListViewItem* FriendListPage::CreateItem(Engine::LoopListView*, int index) {
    return ContactRowAt(m_loopScrollWidget, m_itemFriend.get(), Friends().GetFriendListData(), index);
}

void FriendListPage::OnDestroy() { DestroyTimer(m_waitTimer); }

void FriendListPage::RefreshPage() {
    FriendMgr& friends = Friends();
    // The count given here must come from the same list that CreateItem reads, or the view would
    // ask for rows that do not exist.
    ResetRecycleList(m_loopScrollWidget, static_cast<int>(friends.GetFriendListData().size()));
    SetShown(m_goNoInfo.get(), friends.GetFriendListData().empty());
    const uint32_t sendLimit = Cfg().GetSendMaxCnt();
    const uint32_t dailyMax = Cfg().GetMaxGetTiLi();
    SetText(m_textCanGiveTiLiCount.get(), TF(kTextGiveCount, "ffffff", static_cast<float>(std::min(friends.todaySendCount(), sendLimit)), sendLimit));
    // FriendMgr reports how many gifts can still be collected, while the button shows how many
    // were. With a limit of 30 and 12 left, it shows 18 of 30.
    const uint32_t collected = dailyMax - friends.CanReceiveTiLiCnt();
    SetText(m_textCanReceiveNum.get(), TF(kTextReceiveCount, "ffffff", static_cast<float>(std::min(collected, dailyMax)), dailyMax));
    SetText(m_textFriendNum.get(), TF(kTextFriendCount, static_cast<uint32_t>(friends.GetFriendCnt()), Cfg().GetFriendMaxLimitCnt()));
    SetShown(m_goReceiveTiLiRedPoint.get(), friends.CheckTiLiRedNode());
    RefreshFriendVal();
}

void FriendListPage::RefreshFriendTiLiData() {
    // Only rows on screen need this. A row scrolled into view later goes through RefreshData,
    // which sets its buttons from the same data.
    for (FriendListItem* row : ShownRows(m_loopScrollWidget)) row->RefreshTiLiBtnState();
    SetShown(m_goReceiveTiLiRedPoint.get(), Friends().CheckTiLiRedNode());
}

// Shows 0 while there is no current player, so the page can be created before the player data
// exists.
void FriendListPage::RefreshFriendVal() {
    const PlayerData* self = DataCenterSys::Instance().CurPlayerData();
    SetText(m_textFriendValCnt.get(), TF(kTextFriendVal, self ? self->FriendVal : 0u));
}

void FriendListPage::OnClickReceiveTiLiBtn() { OneKeyCollect(*this, m_waitTimer, m_waitTime, m_canGet, [this] { RefreshTime(); }); }

void FriendListPage::RefreshTime() { StepCollectWait(m_waitTime, m_canGet); }

void FriendListPage::OnClickOneKeyGiveBtn() {
    // Asks first whether any gift can be sent, so that an empty one-key request never leaves the
    // client and the player gets a tip instead. Role id 0 with the true flag means all friends.
    if (Friends().CanSendTiLiCnt() > 0)
        FriendNet().FriendSendTiliReq(0, true);
    else
        TipId(kTipNothingToGive);
}

// ---- applications

void FriendApplyItem::ScriptGenerator() {
    FriendContactRow::ScriptGenerator();
    m_btnNo = FindChildComponent<Engine::Button>("BtnNode/m_btnNo");
    m_btnYes = FindChildComponent<Engine::Button>("BtnNode/m_btnYes");
}

void FriendApplyItem::BindMemberProperty() {
    FriendContactRow::BindMemberProperty();
    Bind(m_btnNo.get(), [this] {
        // The answer covers only this applicant. The row stays until UpdateFriendData makes the
        // page rebuild its list.
        if (m_data) FriendNet().HandleFriendAddReq(m_data->roleId, static_cast<int32_t>(net::ApplyProcEnum::APPLY_PROC_REFUSE));
    });
    Bind(m_btnYes.get(), [this] {
        if (m_data) FriendNet().HandleFriendAddReq(m_data->roleId, static_cast<int32_t>(net::ApplyProcEnum::APPLY_PROC_PASS));
    });
}

void FriendApplyPage::ScriptGenerator() {
    BindList("m_scrollFriendApplyList", "m_tfFriendApplyContent");
    m_btnRejectAll = FindChildComponent<Engine::Button>("BG/BottomBtnNode/m_btnRejectAll");
    m_btnAcceptAll = FindChildComponent<Engine::Button>("BG/BottomBtnNode/m_btnAcceptAll");
}

void FriendApplyPage::BindMemberProperty() {
    Bind(m_btnRejectAll.get(), [this] { AnswerAll(static_cast<int32_t>(net::ApplyProcEnum::APPLY_PROC_ALLREFUSE)); });
    Bind(m_btnAcceptAll.get(), [this] { AnswerAll(static_cast<int32_t>(net::ApplyProcEnum::APPLY_PROC_ALLPASS)); });
}

// Role id 0 addresses all applications at once, so proc must be one of the two ALL values; the
// single answers belong to a row's own role id. An empty list is caught here with a tip, before
// any request.
void FriendApplyPage::AnswerAll(int32_t proc) {
    if (Friends().GetFriendApplyData().empty()) return TipId(kTipNoApplication);
    FriendNet().HandleFriendAddReq(0, proc);
}

void FriendApplyPage::RegisterEvent() { AddUIEvent(IFriendUI_Event::UpdateFriendData(), this, &FriendApplyPage::UpdateApplyList); }

void FriendApplyPage::OnCreate() {
    // The list has to exist before UpdateApplyList fills it.
    CreateList();
    UpdateApplyList();
}

// The player's friends against the limit: whether he can still accept.
void FriendApplyPage::UpdateApplyList() {
    FillRows(TF(kTextFriendCount, static_cast<uint32_t>(Friends().GetFriendCnt()), Cfg().GetFriendMaxLimitCnt()));
}

// ---- add

void FriendAddItem::ScriptGenerator() {
    FriendContactRow::ScriptGenerator();
    m_btnAdd = FindChildComponent<Engine::Button>("BtnNode/m_btnAdd");
    m_goAdded = FindChild("BtnNode/m_goAdded");
}

void FriendAddItem::BindMemberProperty() {
    FriendContactRow::BindMemberProperty();
    // The row switches to its added mark at once, without waiting for the server's answer.
    // Recording the id in the page's set makes the mark last when the rows are filled again.
    Bind(m_btnAdd.get(), [this] {
        if (!m_data) return;
        FriendNet().FriendAddReq(m_data->roleId);
        if (m_applied) m_applied->insert(m_data->roleId);
        SetShown(m_goAdded.get(), true);
        SetShown(m_btnAdd.get(), false);
    });
}

void FriendAddItem::OnCreate() {
    FriendContactRow::OnCreate();
    // The mark and the button take the same place in turn: exactly one of them is shown, here and
    // in RefreshData.
    SetShown(m_goAdded.get(), false);
    SetShown(m_btnAdd.get(), true);
}

// The set belongs to the page, and the row only keeps a pointer to it, so the page's set must
// outlive any click on the row. Without a contact or a set, the row shows the add button.
void FriendAddItem::RefreshData(const ContactsPtr& data, std::set<uint64_t>* applied) {
    m_applied = applied;
    RefreshContact(data);
    const bool marked = data && applied && applied->contains(data->roleId);
    SetShown(m_goAdded.get(), marked);
    SetShown(m_btnAdd.get(), !marked);
}

void FriendAddPage::ScriptGenerator() {
    m_inputID = FindChildComponent<Engine::InputField>("BG/SearchFriend/m_inputID");
    m_textInputID = FindChildComponent<Engine::Text>("BG/SearchFriend/m_inputID/m_textInputID");
    m_btnSearch = FindChildComponent<Engine::Button>("BG/SearchFriend/m_btnSearch");
    m_tfSearchContent = FindChild("BG/m_scrollSearchList/Viewport/m_tfSearchContent");
    if (Engine::Transform* t = FindChild("BG/m_scrollSearchList/Viewport/m_tfSearchContent/m_itemFriend")) m_itemFriend = t->sceneObject();
    m_goNoInfo = FindChild("BG/m_scrollSearchList/m_goNoInfo");
    m_btnRefresh = FindChildComponent<Engine::Button>("BG/m_btnRefresh");
}

void FriendAddPage::BindMemberProperty() {
    Bind(m_btnSearch.get(), [this] { OnClickSearch(); });
    Bind(m_btnRefresh.get(), [] { FriendNet().FriendReCommendReq(); });
}

// Search results arrive as the event's argument, whereas recommendations are read back from
// FriendMgr; both end up in the same rows through Fill.
void FriendAddPage::RegisterEvent() {
    AddUIEvent(IFriendUI_Event::UpdateSearchData(), this, &FriendAddPage::UpdateSearchData);
    AddUIEvent(IFriendUI_Event::UpdateRecommonFriend(), this, &FriendAddPage::RefreshPage);
}

void FriendAddPage::OnCreate() {
    // The request is answered later, so the refresh below shows whatever FriendMgr already holds,
    // and UpdateRecommonFriend replaces it.
    FriendNet().FriendReCommendReq();
    SetShown(m_itemFriend.get(), false);
    RefreshPage();
}

void FriendAddPage::OnClickSearch() {
    // A missing input field counts as empty text, and empty text sends no search.
    const std::string text = m_inputID ? m_inputID->text() : std::string();
    if (!text.empty()) FriendNet().FriendSearchReq(text);
}

void FriendAddPage::Fill(const ContactsList& list) {
    SetShown(m_goNoInfo.get(), list.empty());
    // Brings the number of row widgets in line with the list before they are filled. This page
    // keeps one widget per contact instead of a recycling view.
    AdjustIconNum(&m_friendAddItems, static_cast<int>(list.size()), m_tfSearchContent.get(), m_itemFriend.get());
    // Both sizes are checked, so a difference between widgets and contacts cannot read past either
    // end. Passing the same set to each fill keeps the marks when search results and
    // recommendations take turns.
    for (size_t i = 0; i < m_friendAddItems.size() && i < list.size(); ++i)
        if (m_friendAddItems[i]) m_friendAddItems[i]->RefreshData(list[i], &m_applied);
}

void FriendAddPage::RefreshPage() { Fill(Friends().GetFindData()); }

void FriendAddPage::UpdateSearchData(const std::shared_ptr<FriendSearchResultData>& result) {
    // A null result leaves the current rows in place, while an empty result clears them and shows
    // the no-info node. The result is not stored, so the next RefreshPage goes back to the
    // recommendations.
    if (result) Fill(result->GetDataList());
}

// ---- block list

void FriendBlackItem::ScriptGenerator() {
    FriendContactRow::ScriptGenerator();
    m_btnDelete = FindChildComponent<Engine::Button>("BtnNode/m_btnDelete");
}

void FriendBlackItem::BindMemberProperty() {
    FriendContactRow::BindMemberProperty();
    Bind(m_btnDelete.get(), [this] {
        // Only sends the request; the contact leaves the page when the updated block list arrives
        // and RefreshBlackList runs.
        if (m_data) FriendNet().FriendDelBlackReq(m_data->roleId);
    });
}

void FriendBlackPage::ScriptGenerator() { BindList("m_scrollFriendBlack", "m_tfFrienBlackdContent"); }

// The block list has no event of its own and shares UpdateFriendData with the friend and
// application pages.
void FriendBlackPage::RegisterEvent() { AddUIEvent(IFriendUI_Event::UpdateFriendData(), this, &FriendBlackPage::RefreshBlackList); }

void FriendBlackPage::OnCreate() {
    CreateList();
    RefreshBlackList();
}

void FriendBlackPage::RefreshBlackList() {
    FillRows(TF(kTextBlackCount, static_cast<uint32_t>(Friends().GetBlackFriendCnt()), Cfg().GetBlackMaxLimitCnt()));
}

// ---- the window

void FriendUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("BG/m_btnClose");
    m_tfTabNode = FindChild("BG/scrollTab/Viewport/m_tfTabNode");
    if (Engine::Transform* t = FindChild("BG/scrollTab/Viewport/m_tfTabNode/m_itemTab")) m_itemTab = t->sceneObject();
    m_tfActivityNode = FindChild("m_tfActivityNode");
}

void FriendUI::BindMemberProperty() { Bind(m_btnClose.get(), [this] { Close(); }); }

void FriendUI::RegisterEvent() { AddUIEvent(IFriendUI_Event::UpdateFriendData(), this, &FriendUI::RefreshRed); }

void FriendUI::OnCreate() {
    SetShown(m_itemTab.get(), false);
    // Everything below works through this manager, so it is built first, and the pages are bound
    // before the tabs are created from them.
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_tfTabNode.get(), m_tfActivityNode.get(), this);
    m_switchPageMgr->BindChildPage<FriendListPage>(static_cast<int>(FriendUITabType::Friend), kTextTabFriend);
    m_switchPageMgr->BindChildPage<FriendApplyPage>(static_cast<int>(FriendUITabType::Apply), kTextTabApply);
    m_switchPageMgr->BindChildPage<FriendAddPage>(static_cast<int>(FriendUITabType::Add), kTextTabAdd);
    m_switchPageMgr->BindChildPage<FriendBlackPage>(static_cast<int>(FriendUITabType::Black), kTextTabBlack);
    m_switchPageMgr->CreatTab<SwitchTabItem>(static_cast<int>(FriendUITabType::Friend), m_itemTab.get(), true, true);
    // Clears all tabs first, because RefreshRed sets only the application and friend tabs. The
    // loop relies on the tab values running from 0 without gaps and on Black being the last.
    for (int tab = 0; tab <= static_cast<int>(FriendUITabType::Black); ++tab) m_switchPageMgr->SetTabRedNode(tab, false);
    RefreshRed();
    PlayTabSound();
}

// Does nothing until OnCreate has built the manager, so an early event cannot reach a null
// pointer.
void FriendUI::RefreshRed() {
    if (!m_switchPageMgr) return;
    m_switchPageMgr->SetTabRedNode(static_cast<int>(FriendUITabType::Apply), Friends().CheckApplyRedNode());
    m_switchPageMgr->SetTabRedNode(static_cast<int>(FriendUITabType::Friend), Friends().CheckFriendRedNode());
}

// ---- stamina gift window

void FriendTiLiItem::ScriptGenerator() {
    FriendContactRow::ScriptGenerator();
    m_imgSex = FindChildComponent<Engine::Image>("parent/FriendItemBaseInfo/m_imgSex");
    m_btnTiLi = FindChildComponent<Engine::Button>("parent/BtnNode/m_btnTiLi");
    m_imgBtnTiLI = FindChildComponent<Engine::Image>("parent/BtnNode/m_btnTiLi");
    m_textTiLi = FindChildComponent<Engine::Text>("parent/BtnNode/m_btnTiLi/m_textTiLi");
    if (m_textTiLi && m_textTiLi->sceneObject()) {
        // Outline derives from Shadow, so this query returns both kinds. The cast has to be tested
        // first, or an outline could be taken for the plain shadow. The first of each kind is
        // kept, and a second outline is ignored rather than falling through to the shadow.
        for (Engine::Shadow* effect : m_textTiLi->sceneObject()->GetComponents<Engine::Shadow>()) {
            if (auto* outline = dynamic_cast<Engine::Outline*>(effect)) {
                if (!m_textBtnTiLiOutline) m_textBtnTiLiOutline = outline;
            } else if (!m_textBtnTiLiShadow) {
                m_textBtnTiLiShadow = effect;
            }
        }
    }
    m_imgStateDesc = FindChildComponent<Engine::Image>("parent/StateDesc/m_imgStateDesc");
    m_textStateDesc = FindChildComponent<Engine::Text>("parent/StateDesc/m_textStateDesc");
}

void FriendTiLiItem::BindMemberProperty() {
    FriendContactRow::BindMemberProperty();
    Bind(m_btnTiLi.get(), [this] {
        if (m_data) FriendNet().FriendGetTiliReq(m_data->roleId, false);
    });
}

void FriendTiLiItem::RegisterEvent() { AddUIEvent(IChatUI_Event::OnPrivateChatUpdate(), this, &FriendTiLiItem::RefreshRedNode); }

void FriendTiLiItem::OnCreate() {
    if (m_goRedNode) m_effRedPoint = CreateUIEffect(kEffectRedPoint, m_goRedNode.get(), nullptr);
    FriendContactRow::OnCreate();
    // The stamina per gift comes from the configuration and is the same for all contacts, so it is
    // written once here and not at each refresh.
    SetText(m_textTiLi.get(), "x" + std::to_string(Cfg().GetSendTiLiVal()));
}

void FriendTiLiItem::RefreshData(const ContactsPtr& data) {
    // Must run before the lines below: it writes the shortened power and the bare level, which
    // this row then replaces with the full number and an "Lv." prefix.
    RefreshContact(data);
    if (!data) return;
    if (m_imgSex) UICommonCfg::SetSprite(m_imgSex.get(), UICommonCfg::GetSexIcon(data->BodyType));
    SetText(m_textZhanLiNum.get(), std::to_string(data->fightVal));
    if (data->HaveBuyYueKa) UICommonCfg::SetRoleNameTXZColor(m_textName.get(), true);
    SetText(m_textLv.get(), "Lv." + std::to_string(data->level));
    // The state image is for online contacts only; offline ones show just the grey text with the
    // time since logout.
    SetShown(m_imgStateDesc.get(), data->isOnline);
    SetText(m_textStateDesc.get(), data->isOnline ? "<color=#51742e>" + T(kTextOnline) + "</color>"
                                                  : "<color=#7c7c7c>" + FriendMgr::DisplayOffLineTime(data->LastLogoutTime) + "</color>");
    RefreshTiLiBtnState();
    RefreshRedNode();
}

void FriendTiLiItem::RefreshTiLiBtnState() {
    if (!m_data || !m_imgBtnTiLI) return;
    // One colour value chooses the sprite, the outline and the shadow, so the label always matches
    // its button. With a limit of 1, a sendCnt of 0 gives yellow and 1 gives grey.
    const CommonButtonColor colour = m_data->sendCnt >= Cfg().GetMaxSendTiLiCnt() ? CommonButtonColor::GREY : CommonButtonColor::YELLOW;
    UICommonCfg::SetSprite(m_imgBtnTiLI.get(), UICommonCfg::GetCommonButtonLargeIconName(colour));
    if (m_textBtnTiLiOutline) m_textBtnTiLiOutline->SetEffectColor(UICommonCfg::ParseColor(UICommonCfg::GetButtonOutlineColorText(colour)));
    if (m_textBtnTiLiShadow) m_textBtnTiLiShadow->SetEffectColor(UICommonCfg::ParseColor(UICommonCfg::GetButtonShadowColorText(colour)));
}

void FriendTiLiItem::RefreshRedNode() { SetShown(m_goRedNode.get(), m_data && ChatSys::Instance().HasUnReadPrivateChatData(m_data->roleId)); }

void FriendTiLiPage::ScriptGenerator() {
    m_scrollFriendList = FindChild("BG/m_scrollFriendList");
    if (Engine::Transform* t = FindChild("BG/m_scrollFriendList/Viewport/Content/m_itemFriend")) m_itemFriend = t->sceneObject();
    m_btnNotActiveOneKey = FindChildComponent<Engine::Button>("BG/m_btnNotActiveOneKey");
    m_btnOneKeyReceive = FindChildComponent<Engine::Button>("BG/m_btnOneKeyReceive");
    m_btnClose = FindChildComponent<Engine::Button>("BG/m_btnClose");
    m_textCanReceiveNum = FindChildComponent<Engine::Text>("m_textCanReceiveNum");
}

void FriendTiLiPage::BindMemberProperty() {
    Bind(m_btnClose.get(), [this] { Close(); });
    Bind(m_btnOneKeyReceive.get(), [this] { OnClickOneKeyReceive(); });
}

// Both events rebuild the whole list here, because the stamina list itself decides which rows
// exist; the friend page needs only new button states for the stamina event.
void FriendTiLiPage::RegisterEvent() {
    AddUIEvent(IFriendUI_Event::UpdateFriendTiLIData(), this, &FriendTiLiPage::RefreshPage);
    AddUIEvent(IFriendUI_Event::UpdateFriendData(), this, &FriendTiLiPage::RefreshPage);
}

void FriendTiLiPage::OnCreate() {
    SetShown(m_btnNotActiveOneKey.get(), true);
    // This button is only the inactive look of the one-key button: it has no handler and takes no
    // clicks.
    if (m_btnNotActiveOneKey) m_btnNotActiveOneKey->SetInteractable(false);
    SetShown(m_btnOneKeyReceive.get(), false);
    SetShown(m_itemFriend.get(), false);
    m_loopScrollWidget = CreateRecycleList<FriendTiLiItem>(*this, m_scrollFriendList.get(),
                                                           [this](Engine::LoopListView* view, int index) { return CreateItem(view, index); });
    RefreshPage();
}

Engine::LoopListViewItem* FriendTiLiPage::CreateItem(Engine::LoopListView*, int index) {
    return ContactRowAt(m_loopScrollWidget, m_itemFriend.get(), Friends().GetFriendTiLiData(), index);
}

void FriendTiLiPage::OnDestroy() { DestroyTimer(m_waitTimer); }

void FriendTiLiPage::RefreshPage() {
    FriendMgr& friends = Friends();
    ResetRecycleList(m_loopScrollWidget, static_cast<int>(friends.GetFriendTiLiData().size()));
    const uint32_t n = friends.CanReceiveTiLiCnt();
    // The number is coloured before it is put into the text: green when something can still be
    // collected, red for 0.
    const std::string count = n != 0 ? "<color=#46ad2a>" + std::to_string(n) + "</color>" : "<color=#c5543e>0</color>";
    SetText(m_textCanReceiveNum.get(), TF(kTextCanReceive, count));
    const bool b = friends.CheckTiLiRedNode();
    // The two buttons share one condition, so exactly one is visible. The active one appears only
    // while FriendMgr reports a gift to collect.
    SetShown(m_btnOneKeyReceive.get(), b);
    SetShown(m_btnNotActiveOneKey.get(), !b);
}

// Uses this page's own timer and counters, so its wait is separate from that of the friend list
// page.
void FriendTiLiPage::OnClickOneKeyReceive() { OneKeyCollect(*this, m_waitTimer, m_waitTime, m_canGet, [this] { RefreshTime(); }); }

void FriendTiLiPage::RefreshTime() { StepCollectWait(m_waitTime, m_canGet); }

// ---- controller

void FriendUIController::RegUIMessage() {
    GameEvent::AddListener(IFriendUI_Event::ShowFriendUI(), EventListener::Callable(this, [](FriendUITabType tab) { ShowFriendUI(tab); }));
}

void FriendUIController::ShowFriendUI(FriendUITabType) {
    // Without a UI manager the request is dropped. The window is opened asynchronously, so a
    // caller must not expect it to exist on return.
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FriendUI>(nullptr, false, true);
}

}  // namespace KyvGame
