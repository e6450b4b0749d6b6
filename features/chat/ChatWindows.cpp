/*
 * Drives the chat window with its channel tabs, the voice overlay, the emoji and goods picker, and
 * the chat line on the main screen. Messages, unread counts and the current channel live in
 * ChatSys, and the widgets redraw from it when an IChatUI event arrives. A tab click is raised as
 * SeletChatTbale and reaches ChatUI::ChangeChatChannel, which runs Init, the one place that sets
 * the window to a role and channel. Private chats are keyed by the partner's role id, while world
 * unread messages are kept under id 0. The controller at the end turns events from elsewhere into
 * opened and closed windows.
 */
#include "features/chat/ChatWindows.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/chat/ChatHooks.h"
#include "features/chat/ChatSys.h"
#include "session/player/OtherPlayerData.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/SwitchWidgets.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

constexpr int32_t kTextTabSystem = 20070008;
constexpr int32_t kTextTabWorld = 20070011;
constexpr int32_t kTextTabPrivate = 20070012;
constexpr int32_t kTextUnread = 20070015;
constexpr int32_t kTipRecordLimit = 20070005;
constexpr int32_t kTipTransformTimeout = 20070004;
// GetTabTypeName adds the numeric tab type to this id, so a type with value 1 reads text 20070006.
// Renumbering the enum changes the names shown.
constexpr int32_t kTextTabTypeBase = 20070005;
constexpr int32_t kTextEmojiTab = 20070006;
constexpr int32_t kTextGoodsTab = 20070007;
constexpr int32_t kTextTickerPrivate = 20070028;
constexpr int32_t kTextTickerSystem = 20070031;
constexpr int32_t kTextTickerWorld = 20070027;
constexpr const char* kSpriteVoiceBg = "lt_yy_htbg01";
constexpr const char* kSpriteCancelBg = "lt_yy_htbg02";

std::string T(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

std::string TWith(int32_t id, int32_t n) {
    const std::array<FormatArg, 1> args{FormatArg(n)};
    return TextConfigMgr::Instance().GetText(id, args);
}

// A label missing from the layout is skipped, so callers need not check their nodes first.
void SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Listeners add up instead of replacing each other, so binding a button twice would run its
// handler twice per click.
void Bind(Engine::Button* b, std::function<void()> fn) {
    if (b) b->onClick.AddListener(std::move(fn));
}

// The badge has room for two digits: 99 gives "99" and 100 gives "99+".
std::string RedCount(int32_t n) { return n >= 100 ? std::string("99+") : std::to_string(n); }

// A sender's name inside the ticker's rich text: another player's markup does not render.
std::string Name(const ChatData& d) { return d.isSelfSend ? d.senderData.roleName : StripPlayerMarkup(d.senderData.roleName); }

// The other party of a message: the receiver of the player's own message, else the sender.
const ChatBaseData& OtherParty(const ChatData& d) { return d.isSelfSend ? d.receiverData : d.senderData; }

// The window loads asynchronously, so the ids are captured by value and Init runs only once the
// window exists. Without a UI manager nothing happens. The name argument of Init is passed empty.
template <class W>
void OpenChatUI(uint64_t roleId, uint32_t channel) {
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<W>([roleId, channel](W* ui) {
            if (ui) ui->Init(roleId, {}, channel);
        }, false, false);
}

}  // namespace

// ---- tabs

void ChatUITab::BindMemberProperty() {
    SwitchTabItem::BindMemberProperty();
    m_goRed = FindChild("m_goRed");
    m_textRedNum = FindChildComponent<Engine::Text>("m_goRed/m_textRedNum");
}

// Runs again for each tab on every new message, so it has to stay repeatable. A channel that is
// neither system nor world gets the private name.
void ChatUITab::Rrefresh(uint32_t channel) {
    m_chatType = channel;
    const int32_t name = channel == kChatSystem ? kTextTabSystem : channel == kChatWorld ? kTextTabWorld : kTextTabPrivate;
    UpdateTabName(T(name), false);
    RefreshRedData();
    BindClickEvent([this](SwitchTabItem*) { OnClick(); });
}

void ChatUITab::RefreshRedData() {
    ChatSys& chat = ChatSys::Instance();
    // Private adds up the unread messages of all partners, world reads the list under id 0, and
    // any other channel counts as 0 and so never shows a badge.
    const int32_t n = m_chatType == kChatPrivate ? chat.UnAllPrivateReadCount() : m_chatType == kChatWorld ? chat.UnReadCount(0) : 0;
    WidgetUtil::SetActive(m_goRed.get(), n > 0);
    SetText(m_textRedNum.get(), RedCount(n));
}

// Relies on Rrefresh having set m_chatType. Opening the world tab marks its messages as read
// before the badge is redrawn, so the badge goes out at once. Private unread counts are left alone
// here, since opening one partner's chat does not read the others; ChatUI::Init clears them per
// role.
void ChatUITab::SetChanelStats(uint32_t channel) {
    const bool selected = channel == m_chatType;
    SetState(selected);
    if (selected && m_chatType == kChatWorld) ChatSys::Instance().RemoveUnRead(0, 0);
    RefreshRedData();
}

void ChatUITab::OnClick() {
    // A click on the tab already open is ignored, so it does not reload the window or drop an
    // unsent text.
    if (IsSelect()) return;
    ChatData last;
    uint64_t role = 0;
    std::string name;
    // The partner of the current private chat goes along with the request, so the private tab
    // opens on that conversation. With no such chat the role stays 0 and the name empty.
    if (ChatSys::Instance().GetCurrPrivateShowData(last)) {
        role = OtherParty(last).roleId;
        name = OtherParty(last).roleName;
    }
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->SeletChatTbale(std::make_shared<ChatShowData>(m_chatType, role, 0, name));
}

void ChatUITabWidget::ScriptGenerator() {
    m_tfTabNode = FindChild("m_tfTabNode");
    if (Engine::Transform* t = FindChild("m_tfTabNode/m_itemChatTab")) m_itemChatTab = t->sceneObject();
}

void ChatUITabWidget::RegisterEvent() {
    AddUIEvent(IChatUI_Event::AddChatDetailMsg(), [this] { UpdateInfo(); });
    AddUIEvent(IChatUI_Event::DelePrivateChannal(), this, &ChatUITabWidget::OnDelChannal);
    AddUIEvent(IHolidayActUI_Event::OnRedBagDataChange(), [this] { UpdateInfo(); });
}

void ChatUITabWidget::OnCreate() { CreateTabs(); }

void ChatUITabWidget::CreateTabs() {
    // The template node is only there to be copied, so it is hidden before the tabs are made.
    if (m_itemChatTab) m_itemChatTab->SetActive(false);
    const auto& channels = ChatSys::Instance().GetChatTypeList();
    AdjustIconNum(&m_chatTabs, static_cast<int>(channels.size()), m_tfTabNode.get(), m_itemChatTab.get());
    UpdateInfo();
}

void ChatUITabWidget::UpdateInfo() {
    const auto& channels = ChatSys::Instance().GetChatTypeList();
    // Tabs are made once, in CreateTabs, while the channel list is read anew each time. Checking
    // both sizes keeps the loop in range should the two differ.
    for (size_t i = 0; i < m_chatTabs.size() && i < channels.size(); ++i) m_chatTabs[i]->Rrefresh(channels[i]);
}

void ChatUITabWidget::SetChannal(uint32_t channel) {
    for (ChatUITab* tab : m_chatTabs) tab->SetChanelStats(channel);
}

// The role id does not matter here: the private badge is a sum over all partners, so it is counted
// again whichever one was removed.
void ChatUITabWidget::OnDelChannal(uint64_t) { UpdateInfo(); }

// ---- window

void ChatUI::ScriptGenerator() {
    // The paths must match the node names in the layout. A node that is not found stays null, and
    // the checks in the methods below then skip it silently, so a renamed node shows up as a
    // missing element and not as a crash.
    m_rectChatbg = FindChild("m_rectContainer/m_rectChatbg");
    m_btngounread = FindChildComponent<Engine::Button>("m_rectContainer/m_rectChatbg/m_btngounread");
    m_textUnreadCnt = FindChildComponent<Engine::Text>("m_rectContainer/m_rectChatbg/m_btngounread/m_textUnreadCnt");
    m_btnDownUnread = FindChildComponent<Engine::Button>("m_rectContainer/m_rectChatbg/m_btnDownUnread");
    m_textUnread = FindChildComponent<Engine::Text>("m_rectContainer/m_rectChatbg/m_btnDownUnread/m_textUnread");
    m_itemPrivate = FindChild("m_rectContainer/m_itemPrivate");
    m_goNull = FindChild("m_rectContainer/m_goNull");
    m_goNoInput = FindChild("m_rectContainer/m_goNoInput");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContainer/m_btnClose");
    m_goExtra = FindChild("m_rectContainer/m_goExtra");
    m_btnCloseExtra = FindChildComponent<Engine::Button>("m_rectContainer/m_goExtra/m_btnCloseExtra");
    m_tfBtns = FindChild("m_rectContainer/m_goExtra/m_tfBtns");
    m_btnChatReport = FindChildComponent<Engine::Button>("m_rectContainer/m_goExtra/m_tfBtns/m_btnChatReport");
}

void ChatUI::BindMemberProperty() {
    Bind(m_btngounread.get(), [this] { OnClickgounreadBtn(); });
    Bind(m_btnDownUnread.get(), [this] { OnClickDownUnreadBtn(); });
    Bind(m_btnClose.get(), [this] { OnClickCloseBtn(); });
    Bind(m_btnCloseExtra.get(), [this] { OnClickCloseExtraBtn(); });
    Bind(m_btnChatReport.get(), [this] { OnClickChatReportBtn(); });
}

void ChatUI::RegisterEvent() {
    AddUIEvent(IChatUI_Event::DelePrivateChannal(), this, &ChatUI::OnDelePrivateChannal);
    AddUIEvent(IChatUI_Event::ShowChatChannelPage(), this, &ChatUI::ShowChatChannelPage);
    AddUIEvent(IChatUI_Event::AddChatDetailMsg(), [this] { UpdateReadCount(); });
    AddUIEvent(IChatUI_Event::FreshUnRrad(), [this] { UpdateReadCount(); });
    AddUIEvent(IChatUI_Event::SeletChatTbale(), this, &ChatUI::ChangeChatChannel);
    AddUIEvent(IChatUI_Event::OnPrivateDataChange(), [this] { UpdateChatInfo(); });
}

void ChatUI::OnCreate() {
    m_chatWidget = CreateWidget<ChannelChatWidget>("m_rectContainer/m_rectChatbg/m_itemChatWidget");
    m_chatInputWidget = CreateWidget<ChatInputWidget>("m_rectContainer/m_rectChatbg/Bottom/m_itemInput");
    m_chatTabWidget = CreateWidget<ChatUITabWidget>("m_rectContainer/m_itemChatTab");
    m_chatPrivateGroup = CreateWidget<ChatPrivateGroup>("m_rectContainer/m_itemPrivate");
    // The popup with the report button stays hidden until SetExtratPos places it next to a
    // message.
    WidgetUtil::SetActive(m_goExtra.get(), false);
}

// Hands m_roleID to both child widgets, so the role has to be set before this is called.
void ChatUI::CurChannel(uint32_t channel) {
    m_curChannel = channel;
    if (m_chatWidget) m_chatWidget->SetChannel(channel, m_roleID);
    if (m_chatInputWidget) m_chatInputWidget->SetChannel(channel, m_roleID);
    const int32_t left = ChatSys::Instance().ShowLocalWorldSendResidueIntervalTime();
    // The waiting time applies to world chat alone. With 7 seconds left, the world channel shows
    // 7, and a switch to a private chat sets it to 0 so the player can write there at once.
    SetInputWidgetSendIntervalTime(left > 0 && channel == kChatWorld ? left : 0);
}

void ChatUI::SetInputWidgetSendIntervalTime(int32_t seconds) {
    if (m_chatInputWidget) m_chatInputWidget->SetSendIntervalTime(seconds);
}

// Runs for the first opening and for every later switch, so it must overwrite whatever the
// previous channel left behind. Channel 0 means no choice was made and becomes world. The name is
// not used.
void ChatUI::Init(uint64_t roleId, const std::string&, uint32_t channel) {
    m_roleID = roleId;
    CurChannel(channel == 0 ? kChatWorld : channel);
    ChatSys& chat = ChatSys::Instance();
    // Messages of an opened conversation are marked as read twice over: by a request through
    // ChatSys and in the local unread count, so the badges need not wait for a reply.
    if (roleId != 0) {
        chat.RequestSetReadChat(roleId);
        chat.RemoveUnRead(roleId, 0);
    }
    // ChatSys has to know the new channel and role before the redraws below.
    // CurChatChannelIsPrivate is asked further down, and ChatLinkUI::OnCreate asks it too.
    chat.curChatChannel(m_curChannel);
    chat.curChatRoleId = roleId;
    UpdateChatInfo();
    if (m_chatTabWidget) m_chatTabWidget->SetChannal(m_curChannel);
    // The input is shown first because ShowChatPrivate may hide it again. In the other order, a
    // private page without partners would keep an input box.
    if (m_chatInputWidget) m_chatInputWidget->Show(true);
    ShowChatSystem();
    ShowChatPrivate();
    if (chat.CurChatChannelIsPrivate()) {
        if (m_chatPrivateGroup) m_chatPrivateGroup->RefreshSelect({}, roleId);
        if (auto* ui = GameEvent::Get<IChatUI>()) ui->PrivateChatRefreshSelect(roleId);
    }
}

void ChatUI::UpdateChatInfo() {
    if (m_chatInputWidget) m_chatInputWidget->UpdateChatInfo(true);
    if (m_chatWidget) m_chatWidget->UpdateChatMsg(true);
    UpdateReadCount();
}

void ChatUI::ShowChatSystem() {
    const bool system = m_curChannel == kChatSystem;
    WidgetUtil::SetActive(m_goNoInput.get(), system);
    // The system channel cannot be written to, so the input is switched off and m_goNoInput takes
    // its place.
    if (m_chatInputWidget) m_chatInputWidget->UpdateChatInfo(!system);
}

// Chooses between two layouts. Private chat with at least one partner moves the background and the
// close area to make room for the partner list. Everything else uses the plain layout, and private
// chat without partners adds the empty notice and hides the input.
void ChatUI::ShowChatPrivate() {
    const bool isPrivate = m_curChannel == kChatPrivate;
    Engine::RectTransform* bg = m_rectChatbg ? Engine::RectTransform::Of(m_rectChatbg.get()) : nullptr;
    Engine::RectTransform* close = m_btnClose ? Engine::RectTransform::Of(m_btnClose->transform()) : nullptr;
    const bool any = !ChatSys::Instance().GetPrivateChannalListData().empty();
    if (isPrivate && any) {
        // Only x moves. The current y is written back, so a vertical position set elsewhere is
        // kept.
        if (bg) bg->SetAnchoredPosition({kPrivateBgX, bg->anchoredPosition().y});
        if (close) close->SetOffsetMin({988, 0});
        if (m_chatWidget) m_chatWidget->MovePanelToBottom();
        WidgetUtil::SetActive(m_itemPrivate.get(), true);
        if (m_chatPrivateGroup) m_chatPrivateGroup->RefreshData();
        WidgetUtil::SetActive(m_goNull.get(), false);
        // The input is not touched on this path; Init has already shown it.
        return;
    }
    if (bg) bg->SetAnchoredPosition({kPlainBgX, bg->anchoredPosition().y});
    if (m_chatWidget) m_chatWidget->MovePanelToBottom();
    WidgetUtil::SetActive(m_itemPrivate.get(), false);
    if (close) close->SetOffsetMin({715, 0});
    WidgetUtil::SetActive(m_goNull.get(), isPrivate);
    // Also shows the input again for world and system, in case an empty private page had hidden
    // it.
    if (m_chatInputWidget) m_chatInputWidget->Show(!isPrivate);
}

void ChatUI::UpdateReadCount() {
    // Counts only the open conversation, under its partner's id or 0 for world. Both buttons show
    // the same number and disappear together at 0.
    const int32_t n = ChatSys::Instance().UnReadCount(m_roleID);
    WidgetUtil::SetActive(m_btngounread.get(), n > 0);
    WidgetUtil::SetActive(m_btnDownUnread.get(), n > 0);
    SetText(m_textUnreadCnt.get(), TWith(kTextUnread, n));
    SetText(m_textUnread.get(), TWith(kTextUnread, n));
}

void ChatUI::OnClickgounreadBtn() {
    ChatSys::Instance().RemoveUnRead(m_roleID, 0);
    WidgetUtil::SetActive(m_btngounread.get(), false);
}

// Unlike the upper button, this one also redraws the message list after clearing the count.
void ChatUI::OnClickDownUnreadBtn() {
    ChatSys::Instance().RemoveUnRead(m_roleID, 0);
    WidgetUtil::SetActive(m_btnDownUnread.get(), false);
    if (m_chatWidget) m_chatWidget->UpdateChatMsg(true);
}

void ChatUI::ChangeChatChannel(const std::shared_ptr<ChatShowData>& data) {
    if (!data) return;
    // Overwrites the stored unsent text with an empty one, so a draft for one channel does not
    // turn up in the next. The input is reset after Init, when it already has the new channel and
    // role.
    ChatSys::Instance().AddUnSendText(ChatInputType::Chat, {});
    Init(data->roleID, data->roleNmae, data->chatType);
    if (m_chatInputWidget) m_chatInputWidget->SetDefaultInputInfo();
}

void ChatUI::RefreshSelect() {
    ChatData last;
    // Without a current private conversation the window stays as it is.
    if (ChatSys::Instance().GetCurrPrivateShowData(last)) Init(OtherParty(last).roleId, {}, last.chatType);
}

// If the open conversation is the one removed, the window first lets go of its role id, so nothing
// is redrawn for a partner who is gone. RefreshSelect then moves to the private conversation
// ChatSys still holds, if there is one.
void ChatUI::OnDelePrivateChannal(uint64_t roleId) {
    if (roleId == m_roleID)
        Init(0, {}, m_curChannel);
    else
        UpdateChatInfo();
    RefreshSelect();
}

void ChatUI::OnClickCloseBtn() {
    // Under role 0 new messages may have come in while the window was open, so they are marked as
    // read on leaving and listeners are told to update. A private conversation was already marked
    // in Init.
    if (m_roleID == 0) {
        ChatSys::Instance().RemoveUnRead(0, 0);
        if (auto* ui = GameEvent::Get<IChatUI>()) ui->OnWorldChatUpdate();
    }
    Close();
}

void ChatUI::SetExtratPos(Engine::Vector3 worldPos, const net::CSChatItemData* item) {
    if (item == nullptr) return;
    if (m_tfBtns) m_tfBtns->SetPosition(worldPos);
    WidgetUtil::SetActive(m_goExtra.get(), true);
    // The popup keeps its own copy, because the message row it was opened from may change or go
    // away before the player presses report. A null item leaves an open popup and its data as they
    // were.
    m_extraChatData = std::make_unique<net::CSChatItemData>();
    item->CopyTo(*m_extraChatData);
}

void ChatUI::OnClickCloseExtraBtn() { WidgetUtil::SetActive(m_goExtra.get(), false); }

void ChatUI::OnClickChatReportBtn() {
    // While reports are still on cooldown the popup stays open, so the player can try again. Once
    // the check passes it closes, even if no report hook is set.
    if (!ChatSys::Instance().CheckReportCD()) return;
    // The hook gets a plain pointer to the window's copy. It is valid until SetExtratPos replaces
    // the copy or the window goes, so a hook that needs the data longer must copy it.
    if (ChatHooks::openReport) ChatHooks::openReport(m_roleID, m_extraChatData.get());
    WidgetUtil::SetActive(m_goExtra.get(), false);
}

// Stricter than the check in ShowChatPrivate: the notice also appears when partners exist but the
// open conversation has no messages.
void ChatUI::UpdateNullNode() {
    const bool isPrivate = m_curChannel == kChatPrivate;
    const bool empty = ChatSys::Instance().GetPrivateChannalListData().empty() || (m_chatWidget && m_chatWidget->GetItemCount() == 0);
    WidgetUtil::SetActive(m_goNull.get(), isPrivate && empty);
}

// ---- voice overlay

void ChatVoiceUI::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_goVoice = FindChild("m_imgBg/m_goVoice");
    m_itemVoice = FindChild("m_imgBg/m_goVoice/m_itemVoice");
    m_textVoiceTime = FindChildComponent<Engine::Text>("m_imgBg/m_goVoice/m_textVoiceTime");
    m_goSend = FindChild("m_imgBg/m_goSend");
    m_goCancel = FindChild("m_imgBg/m_goCancel");
}

void ChatVoiceUI::RegisterEvent() {
    // Recording is over and the service is working on the result. Entering Transform is what
    // starts the timeout in OnUpdate.
    AddUIEvent(IChatUI_Event::TransformVoice(), [this] {
        m_curState = ChatVoiceState::Transform;
        WidgetUtil::SetActive(m_goVoice.get(), false);
        WidgetUtil::SetActive(m_goSend.get(), true);
        WidgetUtil::SetActive(m_goCancel.get(), false);
        WukGame::RichTextCfgHelper::SetSprite(m_imgBg.get(), kSpriteVoiceBg);
    });
    AddUIEvent(IChatUI_Event::CancelVoice(), [this] {
        // Close only stops the timeout from counting. The window stays up with the cancel picture
        // until CloseChatVoiceUI arrives.
        m_curState = ChatVoiceState::Close;
        WidgetUtil::SetActive(m_goVoice.get(), false);
        WidgetUtil::SetActive(m_goSend.get(), false);
        WidgetUtil::SetActive(m_goCancel.get(), true);
        WukGame::RichTextCfgHelper::SetSprite(m_imgBg.get(), kSpriteCancelBg);
    });
}

void ChatVoiceUI::OnCreate() {
    WidgetUtil::SetActive(m_goVoice.get(), true);
    WidgetUtil::SetActive(m_goSend.get(), false);
    WidgetUtil::SetActive(m_goCancel.get(), false);
    WukGame::RichTextCfgHelper::SetSprite(m_imgBg.get(), kSpriteVoiceBg);
    SetText(m_textVoiceTime.get(), {});
    if (m_itemVoice && m_spriteLoop == nullptr) m_spriteLoop = CreateWidget<XUISpriteSwitchLoop>(m_itemVoice->sceneObject(), true);
    if (m_spriteLoop) m_spriteLoop->state = true;
    // The callback holds a plain this, so the timer must not outlive the window; OnDestroy removes
    // it.
    m_timerTick = GameTimerMgr::Instance().CreateLoopTimer("chat voice ui", 1.0f, [this] { OnTick(); });
}

// The label is written before the counter goes up: with the counter at 4 it reads 4, and the
// counter then becomes 5. The last tick therefore shows one less than kMaxRecordTicks.
void ChatVoiceUI::OnTick() {
    SetText(m_textVoiceTime.get(), std::to_string(m_voiceTime) + " ''");
    if (++m_voiceTime < kMaxRecordTicks) return;
    CoreHooks::ShowTip(T(kTipRecordLimit));
    // Starting again from 0 keeps the limit from firing on each following tick, since the overlay
    // can stay open while the recording is being processed.
    m_voiceTime = 0;
    ChatVoiceMgr::Instance().StopRecordAtLimit();
}

// Gives up waiting for the service after MAX_TRANSFORM_TIME. The state is changed before
// SetCloseState, so the tip appears once even if the window lives for some more frames. Only the
// overlay gives up: a good answer that arrives later is still sent by ChatVoiceMgr.
void ChatVoiceUI::OnUpdate() {
    if (m_curState != ChatVoiceState::Transform) return;
    m_transformTime += GameTime::deltaTime;
    if (m_transformTime < MAX_TRANSFORM_TIME) return;
    CoreHooks::ShowTip(T(kTipTransformTimeout));
    m_curState = ChatVoiceState::Close;
    ChatVoiceMgr::Instance().SetCloseState();
}

void ChatVoiceUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_timerTick); }

// ---- link picker

void ChatLinkSwitchTabItem::ScriptGenerator() {
    m_goNoSelect = FindChild("m_goNoSelect");
    m_textNoSelect = FindChildComponent<Engine::Text>("m_goNoSelect/m_textNoSelect");
    m_goSelect = FindChild("m_goSelect");
    m_textSelect = FindChildComponent<Engine::Text>("m_goSelect/m_textSelect");
}

void ChatLinkSwitchTabItem::InitName(const std::string& text) {
    // Both variants carry the text, because SetState shows one of them at a time and never
    // rewrites the label.
    SetText(m_textNoSelect.get(), text);
    SetText(m_textSelect.get(), text);
}

void ChatLinkSwitchTabItem::SetState(bool selected) {
    WidgetUtil::SetActive(m_goSelect.get(), selected);
    WidgetUtil::SetActive(m_goNoSelect.get(), !selected);
}

void ChatLinkEmojiItem::ScriptGenerator() { m_richTextEmoji = FindChildComponent<WukGame::RichTextItem>("m_richTextEmoji"); }

void ChatLinkEmojiItem::UpdateInfo(const std::string& code) {
    // The code is kept for the click handler, while the rich text item draws it.
    m_code = code;
    if (m_richTextEmoji) m_richTextEmoji->UpdateLabel(code);
}

void ChatLinkEmojiPage::ScriptGenerator() {
    m_tfEmojiRoot = FindChild("Scroll View/Viewport/m_tfEmojiRoot");
    if (Engine::Transform* t = FindChild("Scroll View/Viewport/m_tfEmojiRoot/m_itemEmoji")) m_itemEmoji = t->sceneObject();
}

void ChatLinkEmojiPage::OnCreate() {
    if (m_itemEmoji) m_itemEmoji->SetActive(false);
    const std::vector<std::string>& codes = ChatConfigMgr::Instance().GetChatFaceFormats();
    AdjustIconNum(&m_listEmojiItem, static_cast<int>(codes.size()), m_tfEmojiRoot.get(), m_itemEmoji.get());
    // Item and code share the index, and both sizes are checked so that neither list is read past
    // its end.
    for (size_t i = 0; i < m_listEmojiItem.size() && i < codes.size(); ++i) {
        m_listEmojiItem[i]->BindClickEvent([this](ChatLinkEmojiItem* item) { OnClickEmojiItem(item); }, codes[i]);
        m_listEmojiItem[i]->UpdateInfo(codes[i]);
    }
}

void ChatLinkEmojiPage::OnClickEmojiItem(ChatLinkEmojiItem* item) {
    if (item == nullptr) return;
    // The picker does not know the input box. It raises an event with the code for both arguments,
    // and whoever listens inserts it.
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->AddInput(item->Code(), item->Code());
}

void ChatLinkGoodsItem::ScriptGenerator() {
    m_tfRichIconRoot = FindChild("m_tfRichIconRoot");
    m_goEquiped = FindChild("m_goEquiped");
}

// Builds the touch handling by hand on an EventTrigger, because the item needs press, release,
// click and drag separately. An existing trigger is reused, so handlers it already has stay in
// place.
void ChatLinkGoodsItem::BindMemberProperty() {
    Engine::SceneObject* self = gameObject();
    if (self == nullptr) return;
    auto* trigger = self->GetComponent<Engine::EventTrigger>();
    if (trigger == nullptr) trigger = self->AddComponent<Engine::EventTrigger>();
    // The handlers are stored in the trigger component, which may outlive this object. Each
    // handler checks the token before touching this, and that check must come first in any handler
    // added here.
    std::weak_ptr<const void> alive = LivenessToken();
    const auto add = [trigger](Engine::EventTriggerType kind, std::function<void(Engine::BaseEventData&)> fn) {
        Engine::EventTrigger::Entry entry;
        entry.eventID = kind;
        entry.callback.AddListener(std::move(fn));
        trigger->triggers.push_back(std::move(entry));
    };
    // Turns a member function into a trigger callback. The trigger passes the base event type, so
    // the cast picks out pointer events and silently drops any other kind.
    const auto pointer = [this, alive](void (ChatLinkGoodsItem::*handler)(Engine::PointerEventData&)) {
        return [this, alive, handler](Engine::BaseEventData& data) {
            if (alive.expired()) return;
            if (auto* p = dynamic_cast<Engine::PointerEventData*>(&data)) (this->*handler)(*p);
        };
    };
    add(Engine::EventTriggerType::PointerDown, [this, alive](Engine::BaseEventData&) {
        if (!alive.expired()) OnPressGoodsItem(true);
    });
    add(Engine::EventTriggerType::PointerUp, [this, alive](Engine::BaseEventData&) {
        if (!alive.expired()) OnPressGoodsItem(false);
    });
    add(Engine::EventTriggerType::PointerClick, [this, alive](Engine::BaseEventData&) {
        if (!alive.expired()) OnClickGoodsItem();
    });
    add(Engine::EventTriggerType::BeginDrag, pointer(&ChatLinkGoodsItem::OnBeginDragGoodsItem));
    add(Engine::EventTriggerType::Drag, pointer(&ChatLinkGoodsItem::OnDragGoodsItem));
    add(Engine::EventTriggerType::EndDrag, pointer(&ChatLinkGoodsItem::OnEndDragGoodsItem));
}

void ChatLinkGoodsItem::OnUpdate() {
    // Time counts only while the item is held and has goods to show, so an empty slot never
    // becomes a long press.
    if (!m_isPress || !m_goodsInfo) return;
    m_pressTime += GameTime::deltaTime;
    // Ending the press here makes the limit count once per hold. The elapsed time is cleared on
    // release, in OnPressGoodsItem.
    if (m_pressTime > kLongPressSeconds) m_isPress = false;
}

void ChatLinkGoodsItem::OnPressGoodsItem(bool pressed) {
    m_isPress = pressed;
    if (!pressed) m_pressTime = 0;
}

// A drag that starts on an item still scrolls the page.
void ChatLinkGoodsItem::OnBeginDragGoodsItem(Engine::PointerEventData& data) {
    if (m_parentScroll) m_parentScroll->OnBeginDrag(data);
}

void ChatLinkGoodsItem::OnDragGoodsItem(Engine::PointerEventData& data) {
    if (m_parentScroll) m_parentScroll->OnDrag(data);
}

void ChatLinkGoodsItem::OnEndDragGoodsItem(Engine::PointerEventData& data) {
    if (m_parentScroll) m_parentScroll->OnEndDrag(data);
}

void ChatLinkGoodsLoopItem::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_itemGoods")) m_itemGoods = t->sceneObject();
}

void ChatLinkGoodsLoopItem::BindMemberProperty() {
    if (m_itemGoods) m_itemGoods->SetActive(false);
    AdjustIconNum(&m_listGoodsItem, ChatLinkGoodsPage::ROW_GOODS_COUNT, transform(), m_itemGoods.get());
    // The scroll view is looked up once per row and shared by its items, which pass their drags on
    // to it. If none is found they hold null and the drag handlers do nothing.
    Engine::ScrollRect* scroll = gameObject() ? gameObject()->GetComponentInParent<Engine::ScrollRect>(true) : nullptr;
    for (ChatLinkGoodsItem* item : m_listGoodsItem)
        if (item) item->m_parentScroll = scroll;
}

void ChatLinkGoodsPage::ScriptGenerator() {
    m_scrollGoods = FindChildComponent<Engine::ScrollRect>("m_scrollGoods");
    if (Engine::Transform* t = FindChild("m_scrollGoods/Viewport/m_tfGoodsRoot/m_itemGoodsLoop")) m_itemGoodsLoop = t->sceneObject();
    if (m_itemGoodsLoop) m_itemGoodsLoop->SetActive(false);
}

void ChatLinkUI::ScriptGenerator() {
    m_rectBG = FindChild("m_rectBG");
    m_tfTabContent = FindChild("m_rectBG/Left/m_scrollTab/Viewport/m_tfTabContent");
    if (Engine::Transform* t = FindChild("m_rectBG/Left/m_scrollTab/Viewport/m_tfTabContent/m_itemTab")) m_itemTab = t->sceneObject();
    m_itemEmoji = FindChild("m_rectBG/Right/m_itemEmoji");
    m_itemGoods = FindChild("m_rectBG/Right/m_itemGoods");
}

void ChatLinkUI::OnCreate() {
    if (m_itemTab) m_itemTab->SetActive(false);
    Engine::RectTransform* bg = m_rectBG ? Engine::RectTransform::Of(m_rectBG.get()) : nullptr;
    // ChatUI moves its background in private chat, so the picker shifts along with it. The shift
    // is added to the current x and would build up if repeated, which is why it belongs in
    // OnCreate and not in Init. It also depends on ChatSys already having the current channel.
    if (ChatSys::Instance().CurChatChannelIsPrivate() && bg) {
        const Engine::Vector2 p = bg->anchoredPosition();
        bg->SetAnchoredPosition({p.x + kPrivateShift, p.y});
    }
}

void ChatLinkUI::Init(uint32_t) {
    // Items cannot be linked yet: only the emoji tab is offered.
    const std::array<EChatLinkTabType, 1> offered{EChatLinkTabType::Emoji};
    AdjustIconNum(&m_listType, static_cast<int>(offered.size()), m_tfTabContent.get(), m_itemTab.get());
    // Each tab reads offered at its own index, so the tab list and the array must have the same
    // length. Adding a tab means extending the array, and GetTabIconName needs a name for the new
    // type.
    for (size_t i = 0; i < m_listType.size(); ++i) {
        m_listType[i]->InitName(GetTabIconName(offered[i]));
        m_listType[i]->BindClickEvent([this](ChatLinkSwitchTabItem* tab) { OnClickTabItem(tab); }, offered[i]);
    }
    UpdateInfo();
}

void ChatLinkUI::UpdateInfo() {
    for (ChatLinkSwitchTabItem* tab : m_listType) {
        // The type travels as the tab's click parameter. The pointer form of any_cast gives null
        // instead of throwing, so a tab without a type simply shows as unselected.
        const auto* type = std::any_cast<EChatLinkTabType>(&tab->EventParam1());
        tab->SetState(type != nullptr && *type == m_curTabType);
    }
    WidgetUtil::SetActive(m_itemEmoji.get(), m_curTabType == EChatLinkTabType::Emoji);
    WidgetUtil::SetActive(m_itemGoods.get(), m_curTabType == EChatLinkTabType::Goods);
    // Pages are built when their tab is first shown and then kept, so switching back does not fill
    // the emoji grid again.
    if (m_curTabType == EChatLinkTabType::Emoji && m_pageEmoji == nullptr && m_itemEmoji)
        m_pageEmoji = CreateWidget<ChatLinkEmojiPage>(m_itemEmoji->sceneObject(), true);
    if (m_curTabType == EChatLinkTabType::Goods && m_pageGoods == nullptr && m_itemGoods)
        m_pageGoods = CreateWidget<ChatLinkGoodsPage>(m_itemGoods->sceneObject(), true);
}

void ChatLinkUI::OnClickTabItem(ChatLinkSwitchTabItem* tab) {
    if (tab == nullptr) return;
    // A tab without a type leaves the selection unchanged.
    if (const auto* type = std::any_cast<EChatLinkTabType>(&tab->EventParam1())) m_curTabType = *type;
    UpdateInfo();
}

std::string ChatLinkUI::GetTabTypeName(EChatLinkTabType type) { return T(kTextTabTypeBase + static_cast<int32_t>(type)); }

std::string ChatLinkUI::GetTabIconName(EChatLinkTabType type) {
    if (type == EChatLinkTabType::Emoji) return T(kTextEmojiTab);
    if (type == EChatLinkTabType::Goods) return T(kTextGoodsTab);
    // A type without a name gives an empty label.
    return {};
}

// ---- controller

void ChatUIController::RegUIMessage() {
    GameEvent::AddListener(IChatUI_Event::ShowChatVoiceUI(), EventListener::Callable(this, [] {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<ChatVoiceUI>(nullptr, false, true);
    }));
    GameEvent::AddListener(IChatUI_Event::CloseChatVoiceUI(), EventListener::Callable(this, [] {
        if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<ChatVoiceUI>();
    }));
    GameEvent::AddListener(IChatUI_Event::CreatePrivateChatChannal(), EventListener::Callable(this, [](const ChatBaseData& party) {
        // The conversation is created before the window opens. Otherwise ChatUI::Init could find
        // no partners and show the empty private page.
        ChatSys::Instance().CreatePrivateChatChannal(party, kChatPrivate);
        OpenChatUI<ChatUI>(party.roleId, kChatPrivate);
    }));
    GameEvent::AddListener(IChatUI_Event::ShowPlayerDetail(), EventListener::Callable(this, [](uint64_t roleId, const std::string&) {
        // Two waits follow each other: the role data, then the window. The manager is fetched only
        // after the first, as it may have changed meanwhile, and the captured shared pointer keeps
        // the data alive through the second. An empty answer opens nothing.
        ChatSys::Instance().RequestRoleDetail(roleId, [](std::shared_ptr<OtherPlayerData> other) {
            UIManager* mgr = UISys::Mgr();
            if (mgr == nullptr || !other) return;
            mgr->ShowFullWindowAsync<PlayerDetailUI>([other](PlayerDetailUI* ui) {
                if (ui) ui->Init(other);
            });
        });
    }));
    GameEvent::AddListener(IChatUI_Event::OnClosePlayerDetail(), EventListener::Callable(this, [] {
        // Both places that hold the viewed player are cleared, so the next detail window cannot
        // start from the previous player's data.
        ChatSys::Instance().OtherPlayer.reset();
        RoleDetailNet::ClearCurrent();
    }));
}

// ---- main-screen ticker

void HomeChatInfoBlock::ScriptGenerator() {
    m_imgType = FindChildComponent<Engine::Image>("m_imgType");
    m_goContent = FindChild("m_goContent");
    m_textChannlType = FindChildComponent<Engine::Text>("m_goContent/m_textChannlType");
    m_richTextContent = FindChildComponent<WukGame::RichTextItem>("m_goContent/m_richTextContent");
    m_goRedNote = FindChild("m_goRedNote");
    m_textRedNum = FindChildComponent<Engine::Text>("m_goRedNote/m_textRedNum");
}

void HomeChatInfoBlock::BindMemberProperty() {
    m_btnSelf = OwnComponent<Engine::Button>();
    Bind(m_btnSelf.get(), [this] { ShowChatUI(); });
}

void HomeChatInfoBlock::RegisterEvent() {
    AddUIEvent(IChatUI_Event::AddChatDetailMsg(), [this] { UpdateInfo(); });
    AddUIEvent(IChatUI_Event::OnRemoveUnReadChatData(), [this] { UpdateInfo(); });
}

// Blinking can stop while the icon is faint, so the color is set back to opaque white as well as
// removing the timer.
void HomeChatInfoBlock::StopBlink() {
    DestroyChatTick();
    m_color = Engine::Color{1, 1, 1, 1};
    if (m_imgType) m_imgType->SetColor(m_color);
}

// Shows one line, the newest entry of the chosen list. Unread private messages go before
// everything else, and the home page messages are used only when there are none. It also stores
// the role and channel that a click will open.
void HomeChatInfoBlock::UpdateInfo() {
    ChatSys& chat = ChatSys::Instance();
    std::vector<ChatData> source;
    if (chat.HasUnReadPrivateChatData()) {
        source = chat.GetUnReadLastPrivateChatData();
        WidgetUtil::SetActive(m_goRedNote.get(), true);
        SetText(m_textRedNum.get(), std::to_string(chat.UnAllPrivateReadCount()));
    } else {
        source = chat.GetHomePageChatData();
        WidgetUtil::SetActive(m_goRedNote.get(), false);
    }
    if (source.empty()) {
        WidgetUtil::SetActive(m_goContent.get(), false);
        m_sendroleID = 0;
        StopBlink();
        return;
    }
    WidgetUtil::SetActive(m_goContent.get(), true);
    // Refers into the local source vector, so it is valid only within this call.
    const ChatData& shown = source.back();
    m_sendroleID = shown.roleID;
    std::string line;
    // The line is drawn as rich text, so markup typed by other players is stripped. The player's
    // own text and system lines keep theirs.
    const std::string text = shown.isSelfSend || shown.showAsSys ? shown.chatText : StripPlayerMarkup(shown.chatText);
    if (shown.chatType == kChatPrivate) {
        SetText(m_textChannlType.get(), T(kTextTickerPrivate));
        // Only a private message from someone else that is still unread blinks. The player's own
        // reply, or reading the message, ends it.
        if (shown.isSelfSend || shown.isPrivateRead) {
            StopBlink();
        } else if (GameTimer::IsNull(m_priateChatTick)) {
            // Every push of unread lines comes here: the blinking is started once and runs on.
            GameTimerMgr::Instance().CreateLoopTimer(m_priateChatTick, kTimerName, 0.5f, [this] { OnPrivateChat(); });
        }
        m_chatType = kChatPrivate;
        line = Name(shown) + "：" + text;
    } else if (shown.chatType == kChatSystem) {
        // Clears the sender stored above, so a click opens the channel itself and not a
        // conversation with the sender.
        m_sendroleID = 0;
        StopBlink();
        SetText(m_textChannlType.get(), T(kTextTickerSystem));
        m_chatType = kChatSystem;
        line = text;
    } else {
        m_sendroleID = 0;
        StopBlink();
        SetText(m_textChannlType.get(), T(kTextTickerWorld));
        // Takes in every remaining channel. They share the world label, but the real channel is
        // stored, so a click opens the right one.
        m_chatType = shown.chatType;
        line = Name(shown) + "：" + text;
    }
    if (m_richTextContent) m_richTextContent->UpdateLabel(line);
    // Text of a new length changes the size of the block. Rebuilding now lays it out in this frame
    // instead of showing the old size first.
    if (m_goContent) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(m_goContent.get()));
}

void HomeChatInfoBlock::OnPrivateChat() {
    if (!m_imgType) return;
    Engine::Color c = m_imgType->color();
    // Switches between 1 and 0.2 on each half-second tick, so a full blink takes one second. An
    // alpha in between, such as 0.5, goes to 0.2 first.
    c.a = c.a <= 0.2f ? 1.0f : 0.2f;
    m_imgType->SetColor(c);
}

void HomeChatInfoBlock::ShowChatUI() {
    // For a private line this opens the sender's conversation, where Init marks it as read. For
    // other lines the role is 0.
    OpenChatUI<ChatUI>(m_sendroleID, m_chatType);
    StopBlink();
}

void HomeChatInfoBlock::DestroyChatTick() {
    GameTimerMgr::Instance().DestroyTimer(m_priateChatTick);
    // UpdateInfo starts a timer only when the handle is null, so without this reset the next
    // unread message would not blink.
    m_priateChatTick = {};
}

}  // namespace KyvGame
