/*
 * Draws the chat: system lines, speech bubbles, message lists, private conversations and the input
 * row. ChatSys holds the messages; a list copies them into m_rows, makes or reuses a ChatItem for
 * an index the view asks for, and sizes the row by the height it reports. IChatUI events make
 * lists reload from ChatSys or only lay out again, while clicks go to ChatSys, ChatVoiceMgr or the
 * IChatUI service. ScriptGenerator looks the parts up, so it must run before BindMemberProperty
 * and OnCreate use them.
 */
#include "features/chat/ChatItems.h"

#include <algorithm>
#include <array>

#include "config/mgr/HeadConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Head.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/services/DEngineUtil.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/Utf16.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "features/chat/ChatSys.h"
#include "features/chat/ChatVoiceMgr.h"
#include "features/chat/ChatWindows.h"
#include "platform/VoiceIm.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/SwitchWidgets.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

constexpr int32_t kTextVoiceSeconds = 20010047;
constexpr int32_t kTipOwnHead = 20070019;
constexpr int32_t kTipPlayFailed = 20070014;
constexpr int32_t kTextDeleteTitle = 20070017;
constexpr int32_t kTextDeleteContent = 20070018;
constexpr int32_t kTextCancel = 20010002;
constexpr int32_t kTextConfirm = 20010001;
constexpr int32_t kTextSend = 20070029;
constexpr int32_t kTextSendWait = 20070030;
constexpr int32_t kTipTooLong = 20070025;
// Inclusive limit: OnClickSendBtn sends a message of length 255 and refuses one of 256.
constexpr size_t kMaxSendBytes = 255;
// The conversation list: rows made 300 past each end of the view and kept to 400.
constexpr Engine::LoopListViewInitParam kListParams{.createDistanceStart = 300, .createDistanceEnd = 300, .recycleDistanceStart = 400,
                                                    .recycleDistanceEnd = 400, .itemDefaultWithPaddingSize = 20, .smoothDumpRate = 0.3f,
                                                    .snapFinishThreshold = 0.01f, .snapVecThreshold = 145};

std::string T(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

// Accepts null, so a template without the label just shows no text.
void SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Listeners add up: binding the same button twice would run both callbacks on one click.
void Bind(Engine::Button* b, std::function<void()> fn) {
    if (b) b->onClick.AddListener(std::move(fn));
}

// Null in gives null out, so callers can chain the lookup and test only the result.
Engine::RectTransform* RectOf(Engine::Transform* t) { return t ? Engine::RectTransform::Of(t) : nullptr; }

// 99 gives "99", 100 and above give "99+".
std::string RedCount(int32_t n) { return n >= 100 ? std::string("99+") : std::to_string(n); }

// The partner of a conversation entry: the receiver of a placeholder or of an own message.
const ChatBaseData& PartnerOf(const ChatData& d) { return d.chatText.empty() || d.isSelfSend ? d.receiverData : d.senderData; }

}  // namespace

// ---- system line

void ChatSystemItem::ScriptGenerator() {
    m_dimgChannel = FindChildComponent<WukGame::WukImage>("m_dimgChannel");
    m_textChannel = FindChildComponent<Engine::Text>("m_dimgChannel/m_textChannel");
    m_richTextContent = FindChildComponent<WukGame::RichTextItem>("m_richTextContent");
}

// Returns the height of the filled text, which ChatItem turns into the row height. The height is
// read after UpdateLabel because it belongs to the new text; without a rich text it is 0.
float ChatSystemItem::UpdateInfo(const ChatData& data) {
    SetText(m_textChannel.get(), ChatConfigMgr::GetChannelName(kChatSystem));
    if (!m_richTextContent) return 0;
    m_richTextContent->UpdateLabel(data.chatText);
    return m_richTextContent->Height();
}

// ---- speech bubble

void ChatPlayerItem::ScriptGenerator() {
    m_tfHead = FindChild("m_tfHead");
    // Same path as m_tfHead: the button sits on the head node itself, not on a child of it.
    m_btnHead = FindChildComponent<Engine::Button>("m_tfHead");
    m_imgSex = FindChildComponent<Engine::Image>("info/m_imgSex");
    m_textName = FindChildComponent<Engine::Text>("info/m_textName");
    m_textOfficer = FindChildComponent<Engine::Text>("info/m_textOfficer");
    m_btnExtra = FindChildComponent<Engine::Button>("info/m_btnExtra");
    m_tfExtra = FindChild("info/m_tfExtra");
    m_rectContent = FindChild("m_rectContent");
    m_dimgContent = FindChildComponent<WukGame::WukImage>("m_rectContent/m_dimgContent");
    m_richTextContent = FindChildComponent<WukGame::RichTextItem>("m_rectContent/m_richTextContent");
    m_goVoice = FindChild("m_rectContent/m_goVoice");
    m_btnPlayVoice = FindChildComponent<Engine::Button>("m_rectContent/m_goVoice/m_btnPlayVoice");
    m_goRed = FindChild("m_rectContent/m_goVoice/m_btnPlayVoice/m_goRed");
    m_textVoiceTime = FindChildComponent<Engine::Text>("m_rectContent/m_goVoice/m_btnPlayVoice/m_textVoiceTime");
    m_btnTranslate = FindChildComponent<Engine::Button>("m_rectContent/m_btnTranslate");
    m_textLv = FindChildComponent<Engine::Text>("m_imgLvBG/m_textLv");
}

// Runs once the parts are found, and saves the template's look before a message can change it.
void ChatPlayerItem::BindMemberProperty() {
    Bind(m_btnHead.get(), [this] { OnClickHeadBtn(); });
    Bind(m_btnPlayVoice.get(), [this] { OnClickPlayVoiceBtn(); });
    Bind(m_btnTranslate.get(), [this] { OnClickTranslateBtn(); });
    Bind(m_btnExtra.get(), [this] { OnClickExtraBtn(); });
    // The playing animation exists only if the template has this node, so later uses of
    // m_spriteLoop check it for null.
    if (Engine::Transform* voice = FindChild("m_rectContent/m_goVoice/m_itemVoice"))
        m_spriteLoop = CreateWidget<XUISpriteSwitchLoop>(voice->sceneObject(), true);
    // UpdateContent puts this sprite and the colour below back on each fill. Without them a reused
    // bubble would keep the chat frame of the sender it showed before.
    if (m_dimgContent) m_defaultBubble = m_dimgContent->sprite();
    if (m_richTextContent) m_defaultTextColor = m_richTextContent->m_fontColor;
    // Decided once for the widget: outside the US area the button is hidden here and UpdateInfo
    // never shows it again.
    m_needShowTranslate = WukGame::BaseConfigInfo::LocalAreaType == WukGame::LocalAreaType::US;
    WidgetUtil::SetActive(m_btnTranslate.get(), m_needShowTranslate);
}

// Picks the translation or the original. Text from other players has its markup stripped in both
// cases, because the result goes into a rich text label that would act on it; the player's own
// text is kept as it is.
std::string ChatPlayerItem::ShownText(const ChatData& data) {
    const std::string& text = data.IsTranslated ? data.translateText : data.chatText;
    return data.isSelfSend ? text : StripPlayerMarkup(text);
}

// Fills the whole bubble and returns its height. The order matters: UpdateContent sets line width
// and colour, then UpdateLabel builds the text, and only then are width and height read to size
// the bubble.
float ChatPlayerItem::UpdateInfo(const ChatData& data) {
    // When called from OnClickTranslateBtn, `data` is m_chatData itself, so a change made to
    // m_chatData further down would also change `data`.
    m_chatData = data;
    // There is nothing to translate in own messages, in empty ones, or in type 1, which is treated
    // as an emoji package below.
    if (m_needShowTranslate)
        WidgetUtil::SetActive(m_btnTranslate.get(), !data.chatText.empty() && data.chatTextType != 1 && !data.isSelfSend);
    // The label gets its own shared copy, so its data does not change when this row is reused for
    // another message.
    if (m_richTextContent) m_richTextContent->UpdateExData(std::make_shared<ChatData>(data));
    // Until the hook is set the head node stays as the template has it. The loop runs after the
    // hook so that it also centres what the hook has just added.
    if (ProfileHooks::showChatHead && m_tfHead) {
        ProfileHooks::showChatHead(*this, m_tfHead.get(), data.senderData);
        for (int i = 0; i < m_tfHead->childCount(); ++i) m_tfHead->GetChild(i)->SetLocalPosition({0, 0, 0});
    }
    // Names are plain text: a label, never the rich text.
    if (m_textName) m_textName->SetPlainText(data.senderData.roleName);
    // The label is shown only if the hook is set and reports a title for this id; otherwise it is
    // hidden, which also clears a title left from an earlier sender.
    const bool officer = ProfileHooks::showOfficerTitle && ProfileHooks::showOfficerTitle(m_textOfficer.get(), data.senderData.guanZhiID);
    WidgetUtil::SetActive(m_textOfficer.get(), officer);
    UpdateContent();
    const std::string text = ShownText(data);
    float width = 0;
    float height = 0;
    // A voice length below 1 marks a text message, and the voice bar left from an earlier use of
    // the bubble has to be hidden.
    if (data.voiceTime < 1) {
        WidgetUtil::SetActive(m_goVoice.get(), false);
        if (m_richTextContent) {
            const bool package = data.chatTextType == 1;
            // Emoji packages are drawn at 100 instead of 30, and the speed below is chosen by the
            // same flag. Both are set before UpdateLabel, which builds the icons.
            m_richTextContent->m_iconSize = package ? 100 : 30;
            m_richTextContent->SetEmojiSpeed(ParamConfigMgr::Instance().GetFloatParam(package ? ResDef::FuncIdDef::EmojiBagSpeed : ResDef::FuncIdDef::CommEmojiSpeed));
            m_richTextContent->UpdateLabel(text);
            // Padding around the text: a label of 200 by 40 gives a bubble of 250 by 65.
            width = m_richTextContent->Width() + 50;
            height = m_richTextContent->Height() + 25;
        }
    } else {
        WidgetUtil::SetActive(m_goVoice.get(), true);
        SetText(m_textVoiceTime.get(), std::to_string(data.voiceTime) + T(kTextVoiceSeconds));
        if (m_richTextContent) {
            // The two line breaks move the text below the voice bar. Empty text stays empty, so a
            // voice message without text adds no blank lines.
            m_richTextContent->UpdateLabel(text.empty() ? std::string() : "\n\n" + text);
            // The bubble never gets smaller than the voice bar: text 200 wide asks for 260, and
            // VOICE_WIDTH wins if it is larger.
            width = std::max(m_richTextContent->Width() + 60, VOICE_WIDTH);
            height = std::max(m_richTextContent->Height() + 25, VOICE_HEIGHT);
        }
    }
    // Without a rich text both values are still 0, so the bubble collapses.
    if (Engine::RectTransform* r = RectOf(m_rectContent.get())) r->SetSizeDelta({width, height});
    SetText(m_textLv.get(), std::to_string(data.senderData.level));
    return CurrentHeight();
}

// Measures the label as it stands without refilling it, which lets ChatItem::Relayout use it after
// a translation switch. A text height of 60 gives 100, or MIN_HEIGHT if that is larger.
float ChatPlayerItem::CurrentHeight() const {
    const float textHeight = m_richTextContent ? m_richTextContent->Height() : 0;
    return std::max(textHeight + 40, MIN_HEIGHT);
}

// Has three outcomes. Without a frame the template's look stays; an inactive frame is replaced by
// the default one for own or other messages, in the template's position; an active frame also gets
// its own offset and shorter lines.
void ChatPlayerItem::UpdateContent() {
    const bool own = m_chatData.isSelfSend;
    Engine::RectTransform* rect = RectOf(m_rectContent.get());
    // A reused bubble starts from the template's look; a chat frame then replaces it.
    if (m_dimgContent) {
        m_dimgContent->SetSprite(m_defaultBubble.get());
        // The template bubble is mirrored for own messages. Frame sprites are not, so the scale
        // goes back to 1 once a frame is applied.
        m_dimgContent->transform()->SetLocalScale({own ? -1.0f : 1.0f, 1, 1});
    }
    if (rect) rect->SetAnchoredPosition({own ? -101.2f : 101.2f, -40.5f});
    if (m_richTextContent) {
        m_richTextContent->m_oneLineWidth = 320;
        m_richTextContent->m_fontColor = m_defaultTextColor;
    }
    // Id 0 means the sender has no frame, so no lookup is made and the template's look remains.
    const int32_t frameId = m_chatData.senderData.ChatFrameId;
    const ResDef::ChatFrameConfig* frame = frameId != 0 ? HeadConfigMgr::Instance().GetChatFrameCfg(frameId) : nullptr;
    if (frame == nullptr) return;
    const bool active = frame->ActiveType != 0;
    // The default frame can be missing as well, hence the second null check.
    if (!active) frame = HeadConfigMgr::Instance().GetChatSelfDefaultFrameCfg(own);
    if (frame == nullptr) return;
    if (m_dimgContent) {
        WukGame::RichTextCfgHelper::SetSprite(m_dimgContent.get(), frame->Icon);
        m_dimgContent->transform()->SetLocalScale({1, 1, 1});
    }
    // The empty check must come first, since front() on an empty string is undefined. A leading
    // '#' selects mode 1 of ParseColor, anything else mode 0.
    if (m_richTextContent && !frame->TextColor.empty())
        m_richTextContent->m_fontColor = UICommonCfg::ParseColor(frame->TextColor, frame->TextColor.front() == '#' ? 1 : 0);
    // A default frame stops here and keeps the 101.2 offset and the line width of 320; an active
    // frame moves out to 115.6 and wraps at 290.
    if (!active) return;
    if (rect) rect->SetAnchoredPosition({own ? -115.6f : 115.6f, -48.0f});
    if (m_richTextContent) m_richTextContent->m_oneLineWidth = 290;
}

// Another player's head opens the detail view; the own head only shows a tip. Before the local
// player's data exists the two cannot be told apart, so the click is dropped.
void ChatPlayerItem::OnClickHeadBtn() {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (player == nullptr) return;
    const ChatBaseData& sender = m_chatData.senderData;
    if (sender.roleId == player->roleid) {
        CoreHooks::ShowTip(T(kTipOwnHead));
        return;
    }
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->ShowPlayerDetail(sender.roleId, sender.roleName);
}

// The playing state is set before the request, so a callback that runs at once can still switch it
// off again.
void ChatPlayerItem::OnClickPlayVoiceBtn() {
    m_voicePlaying = true;
    if (m_spriteLoop) m_spriteLoop->state = true;
    // Playback can end after the row is gone. The callback holds only a weak token and tests it
    // before touching `this`.
    std::weak_ptr<const void> alive = LivenessToken();
    ChatVoiceMgr::Instance().PlayChatVoice(m_chatData, true, [this, alive](bool ok) {
        if (!alive.expired()) HandlePlayFinish(ok);
    });
}

// Ends the playing state either way. The red mark goes away after a successful playback and is
// shown after a failed one, together with a tip.
void ChatPlayerItem::HandlePlayFinish(bool success) {
    if (!success) CoreHooks::ShowTip(T(kTipPlayFailed));
    WidgetUtil::SetActive(m_goRed.get(), !success);
    m_voicePlaying = false;
    if (m_spriteLoop) m_spriteLoop->state = false;
}

// Switches between original and translation. If the message is already translated it goes back; if
// a translation is stored it is shown; otherwise one is requested.
void ChatPlayerItem::OnClickTranslateBtn() {
    if (m_chatData.IsTranslated) {
        m_chatData.IsTranslated = false;
    } else if (m_chatData.translateText.empty()) {
        // Returns with the bubble unchanged. A translation reaches the row later through the
        // OnChatTranslate event, which ChatItem handles.
        m_chatData.RequestTranslate();
        return;
    } else {
        m_chatData.IsTranslated = true;
    }
    // The other text can have another height, so the bubble is filled first and the lists are then
    // asked to lay out their rows again.
    UpdateInfo(m_chatData);
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->RepositionChatDetail();
}

// Hands the message and the position of m_tfExtra to the chat window. The click is ignored unless
// that window is created and visible.
void ChatPlayerItem::OnClickExtraBtn() {
    UIManager* mgr = UISys::Mgr();
    ChatUI* window = mgr ? mgr->GetWindow<ChatUI>() : nullptr;
    if (window == nullptr || !window->IsCreated() || !window->Visible() || m_tfExtra == nullptr) return;
    window->SetExtratPos(m_tfExtra->position(), m_chatData.ChatItemData.get());
}

// ---- message row

void ChatItem::ScriptGenerator() {
    // Three alternative bodies of one row. UpdateInfo shows exactly one and hides the others, as a
    // reused row may have shown a different kind before.
    m_sys = CreateWidget<ChatSystemItem>("m_itemSystem");
    m_playerSelf = CreateWidget<ChatPlayerItem>("m_itemPlayerSelf");
    m_playerOther = CreateWidget<ChatPlayerItem>("m_itemPlayerOther");
}

void ChatItem::RegisterEvent() { AddUIEvent(IChatUI_Event::OnChatTranslate(), this, &ChatItem::OnTranslate); }

// Showing a message is what marks it as read, so this runs on each fill of a row. World messages
// are filed under role 0, the others under the role of their conversation.
void ChatWidgetItem::UpdateInfo() {
    ChatSys::Instance().RemoveUnRead(m_chatData.chatType == kChatWorld ? 0 : m_chatData.roleID, m_chatData.chatId);
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->FreshUnRrad();
}

// The base call comes first so that system lines, which return early, are marked as read too.
void ChatItem::UpdateInfo() {
    ChatWidgetItem::UpdateInfo();
    if (m_chatData.showAsSys) {
        if (m_sys) m_sys->Show(true);
        if (m_playerSelf) m_playerSelf->Show(false);
        if (m_playerOther) m_playerOther->Show(false);
        m_height = (m_sys ? m_sys->UpdateInfo(m_chatData) : 0) + 30;
        return;
    }
    if (m_sys) m_sys->Show(false);
    const bool own = m_chatData.isSelfSend;
    if (m_playerSelf) m_playerSelf->Show(own);
    if (m_playerOther) m_playerOther->Show(!own);
    ChatPlayerItem* item = own ? m_playerSelf : m_playerOther;
    m_height = (item ? item->UpdateInfo(m_chatData) : 0) + 50;
}

// The event reaches every registered row, so the message id decides which one takes it. The copy
// replaces the row's own data, so the translation is there for later switches.
void ChatItem::OnTranslate(const ChatData& data) {
    if (data.chatId != m_chatData.chatId) return;
    m_chatData = data;
    UpdateInfo();
}

// Updates only the stored height, from the text already shown. System rows have no translation to
// switch and keep their height.
void ChatItem::Relayout() {
    ChatPlayerItem* item = m_chatData.isSelfSend ? m_playerSelf : m_playerOther;
    if (!m_chatData.showAsSys && item != nullptr) m_height = item->CurrentHeight() + 50;
}

// ---- message lists

void ChatWidget::ScriptGenerator() {
    // The first child of the list's content serves as the template for rows; without one
    // CreateChatItem makes none.
    m_view = OwnComponent<Engine::LoopListView>();
    Engine::LoopListView* view = List();
    if (view && view->content() && view->content()->transform()->childCount() > 0)
        m_itemTemplate = view->content()->transform()->GetChild(0)->sceneObject();
}

void ChatWidget::RegisterEvent() {
    // Passing false means a new message scrolls the list only under the condition in
    // UpdateChatMsg.
    AddUIEvent(IChatUI_Event::AddChatDetailMsg(), [this] { UpdateChatMsg(false); });
    // The shown rows are laid out again as they are: filling them again from the stored messages would
    // drop the translation a row has just switched to.
    AddUIEvent(IChatUI_Event::RepositionChatDetail(), [this] { HandleRepositionChatDetail(); });
}

// Gives each shown row its new height and keeps its width. The view is updated once, after the
// loop, so that it places the rows with all heights already final.
void ChatWidget::HandleRepositionChatDetail() {
    for (ChatItem* item : ShownItems()) {
        item->Relayout();
        if (Engine::RectTransform* r = RectOf(item->transform())) r->SetSizeDelta({r->sizeDelta().x, item->Height()});
    }
    if (Engine::LoopListView* view = List()) view->UpdateListView();
}

// Only stores the choice; the rows change with the next UpdateChatMsg or MovePanelToBottom.
void ChannelChatWidget::SetChannel(uint32_t channel, uint64_t roleId) {
    m_curChannel = channel;
    m_roleId = roleId;
}

// For a private chat, entries with neither text nor voice are placeholders and are left out. A
// missing conversation gives an empty list here, not nullopt, so the rows of the previous partner
// are cleared.
std::optional<std::vector<ChatData>> ChannelChatWidget::GetChatDataList() const {
    ChatSys& chat = ChatSys::Instance();
    if (m_curChannel != kChatPrivate) return chat.GetChatData(m_curChannel);
    std::vector<ChatData> out;
    if (const auto* list = chat.GetPrivateChatData(m_roleId))
        for (const ChatData& d : *list)
            if (!d.chatText.empty() || !d.voiceUrl.empty()) out.push_back(d);
    return out;
}

// A missing conversation gives nullopt, on which UpdateChatMsg and MovePanelToBottom return early
// and leave the old rows in place.
std::optional<std::vector<ChatData>> PrivateChatWidget::GetChatDataList() const {
    const auto* list = ChatSys::Instance().GetPrivateChatData(m_roleId);
    if (list == nullptr) return std::nullopt;
    return std::vector<ChatData>(list->begin(), list->end());
}

std::optional<std::vector<ChatData>> HomePageChatWidget::GetChatDataList() const {
    const auto& list = ChatSys::Instance().GetHomePageChatData();
    return std::vector<ChatData>(list.begin(), list.end());
}

// Sets the view up once. m_ready is set only when a view exists, so an early call without one can
// be followed by a later try.
void ChatWidget::EnsureList() {
    Engine::LoopListView* view = List();
    if (m_ready || view == nullptr) return;
    m_ready = true;
    // Starts with no rows; callers set the count afterwards, when m_rows is filled.
    view->InitListView(0, [this](Engine::LoopListView*, int index) { return CreateChatItem(index); });
    if (Engine::ScrollRect* scroll = view->scrollRect())
        scroll->onValueChanged.AddListener([this, alive = LivenessToken()](Engine::Vector2 at) {
            if (alive.expired()) return;
            // Compares squared distances, so 1e-10 stands for a move of 0.00001; smaller jitter
            // does not change the remembered position.
            const float dx = at.x - m_lastNormalizedPosition.x, dy = at.y - m_lastNormalizedPosition.y;
            if (dx * dx + dy * dy > 1e-10f) m_lastNormalizedPosition = at;
        });
}

// The view calls this for an index it wants to show. Null is returned for an index outside m_rows,
// which makes the check the guard for the subscript below.
Engine::LoopListViewItem* ChatWidget::CreateChatItem(int index) {
    Engine::LoopListView* view = List();
    if (index < 0 || index >= static_cast<int>(m_rows.size()) || view == nullptr || !m_itemTemplate) return nullptr;
    Engine::LoopListViewItem* pooled = view->NewListViewItem(m_itemTemplate.get());
    if (pooled == nullptr) return nullptr;
    // One ChatItem belongs to each pooled list item and is refilled for different messages. A new
    // id inserts a null entry that the next line fills; if that fails the null stays, and
    // ShownItems skips it.
    ChatItem*& item = m_items[pooled->ItemId()];
    if (item == nullptr) item = CreateWidget<ChatItem>(pooled->sceneObject(), true);
    if (item == nullptr) return nullptr;
    item->SetLoopItem(pooled);
    item->SetData(m_rows[static_cast<size_t>(index)]);
    // Needs the data set above and computes the height that the size below is taken from.
    item->UpdateInfo();
    item->UpdateItem(index);
    if (Engine::RectTransform* r = RectOf(item->transform())) r->SetSizeDelta({r->sizeDelta().x, item->Height()});
    return item->LoopItem();
}

// Reloads the rows from ChatSys. m_rows has to be replaced before the view hears of the new count,
// because CreateChatItem reads it by index.
void ChatWidget::UpdateChatMsg(bool isInitial) {
    Engine::LoopListView* view = List();
    if (view == nullptr) return;
    std::optional<std::vector<ChatData>> rows = GetChatDataList();
    if (!rows) return;
    m_rows = std::move(*rows);
    EnsureList();
    view->SetListItemCount(static_cast<int>(m_rows.size()), false);
    // Nothing to scroll to, and back() on an empty vector is undefined.
    if (m_rows.empty()) return;
    view->RefreshAllShownItem();
    const ChatData& last = m_rows.back();
    // Jumps to the end on the first fill or after an own message that is not yet read, so a
    // message from someone else does not pull a reader away from older ones. With 30 rows the
    // target is index 29.
    if (isInitial || (last.isSelfSend && !last.isPrivateRead)) view->MovePanelToItemIndex(static_cast<int>(m_rows.size()) - 1);
}

// Scrolls to the unread message ChatSys names for the role; id 0 means there is none. It searches
// the loaded rows, so fill the list first; if the id is not among them the view stays put.
void ChatWidget::MoveToIndexItem(uint64_t roleId) {
    const uint32_t chatId = ChatSys::Instance().GetUnReadChatData(roleId);
    Engine::LoopListView* view = List();
    if (chatId == 0 || view == nullptr) return;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].chatId != chatId) continue;
        view->MovePanelToItemIndex(static_cast<int>(i));
        return;
    }
}

// A given list replaces the rows as it is; null loads them from the widget's own source. The count
// is then set with true, unlike in UpdateChatMsg.
void ChatWidget::MovePanelToBottom(const std::vector<ChatData>* list) {
    Engine::LoopListView* view = List();
    if (view == nullptr) return;
    if (list == nullptr) {
        std::optional<std::vector<ChatData>> own = GetChatDataList();
        if (!own) return;
        m_rows = std::move(*own);
    } else {
        m_rows = *list;
    }
    EnsureList();
    view->SetListItemCount(static_cast<int>(m_rows.size()), true);
    if (!m_rows.empty()) view->MovePanelToItemIndex(static_cast<int>(m_rows.size()) - 1);
}

int ChatWidget::GetItemCount() const {
    Engine::LoopListView* view = List();
    return view ? view->ItemTotalCount() : 0;
}

// Goes from shown index to pooled item to ChatItem, since m_items is keyed by item id and also
// holds rows that are out of view.
std::vector<ChatItem*> ChatWidget::ShownItems() const {
    std::vector<ChatItem*> out;
    Engine::LoopListView* view = List();
    if (view == nullptr) return out;
    for (int index : view->ShownItemIndexes()) {
        Engine::LoopListViewItem* shown = view->GetShownItemByItemIndex(index);
        auto it = shown ? m_items.find(shown->ItemId()) : m_items.end();
        if (it != m_items.end() && it->second) out.push_back(it->second);
    }
    return out;
}

// ---- conversations

std::string ChatPrivateItem::CutName(const std::string& name) {
    // Length is counted in UTF-16 units: "ABCDEF" has 6 and stays whole, "ABCDEFG" has 7 and
    // becomes "ABCD...".
    const std::u16string units = Utf8ToUtf16(name);
    if (units.size() <= 6) return name;
    // An emoji is two units: it goes whole or not at all.
    return Utf16ToUtf8(Utf16Head(units, 4)) + "...";
}

void ChatPrivateItem::ScriptGenerator() {
    m_goSelect = FindChild("m_goSelect");
    m_goNoSelect = FindChild("m_goNoSelect");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_goRed = FindChild("m_goRed");
    m_textRedNum = FindChildComponent<Engine::Text>("m_goRed/m_textRedNum");
    m_textLv = FindChildComponent<Engine::Text>("Image/m_textLv");
    m_tfHead = FindChild("m_tfHead");
}

// The head gets a button of its own if the template has none, so a click there selects the
// conversation just like a click on the row.
void ChatPrivateItem::BindMemberProperty() {
    BindClickEvent([this](UILoopItemWidget*) { CurItemOnClick(); });
    if (m_tfHead) {
        Engine::Button* head = m_tfHead->sceneObject()->GetComponent<Engine::Button>();
        if (head == nullptr) head = m_tfHead->sceneObject()->AddComponent<Engine::Button>();
        Bind(head, [this] { CurItemOnClick(); });
    }
}

void ChatPrivateItem::RegisterEvent() {
    AddUIEvent(IChatUI_Event::PrivateChatRefreshSelect(), this, &ChatPrivateItem::RefreshSelect);
    AddUIEvent(IChatUI_Event::AddChatDetailMsg(), this, &ChatPrivateItem::RefreshRed);
}

// Sets m_roleID first because RefreshRed counts unread messages by it. The label shows the
// shortened name, while m_showChannalName keeps the full one for the click.
void ChatPrivateItem::Refresh(const ChatData& data) {
    m_chatData = data;
    const ChatBaseData& partner = PartnerOf(data);
    // A placeholder has no message text yet, so its id comes from the receiver; otherwise the
    // entry's own conversation id is used.
    m_roleID = data.chatText.empty() ? partner.roleId : data.roleID;
    RefreshRed();
    if (m_textName) m_textName->SetPlainText(CutName(partner.roleName));
    SetText(m_textLv.get(), std::to_string(partner.level));
    m_showChannalName = partner.roleName;
    if (ProfileHooks::showChatHead && m_tfHead) ProfileHooks::showChatHead(*this, m_tfHead.get(), partner);
}

// Role 0 means no selection, so even a row whose own id is 0 is not highlighted by it.
void ChatPrivateItem::RefreshSelect(uint64_t roleId) {
    const bool selected = roleId != 0 && roleId == m_roleID;
    WidgetUtil::SetActive(m_goSelect.get(), selected);
    WidgetUtil::SetActive(m_goNoSelect.get(), !selected);
}

// The selected conversation shows no red mark. Selection is read from whether m_goSelect is shown,
// not from a stored flag.
void ChatPrivateItem::RefreshRed() {
    const int32_t n = ChatSys::Instance().UnReadCount(m_roleID);
    WidgetUtil::SetActive(m_goRed.get(), n >= 1 && !WidgetUtil::Shown(m_goSelect.get()));
    SetText(m_textRedNum.get(), RedCount(n));
}

void ChatPrivateItem::CurItemOnClick() {
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->SeletChatTbale(std::make_shared<ChatShowData>(kChatPrivate, m_roleID, 0, m_showChannalName));
}

void ChatPrivateGroup::ScriptGenerator() {
    m_tfPrivateContent = FindChild("Viewport/m_tfPrivateContent");
    if (Engine::Transform* t = FindChild("Viewport/m_tfPrivateContent/m_itemPrivate")) m_itemPrivate = t->sceneObject();
    m_tfPrivateDelet = FindChild("m_tfPrivateDelet");
    m_btnPrivateDelet = FindChildComponent<Engine::Button>("m_tfPrivateDelet/m_btnPrivateDelet");
    m_textPrivateHint = FindChildComponent<Engine::Text>("m_tfPrivateDelet/m_textPrivateHint");
}

void ChatPrivateGroup::BindMemberProperty() {
    // The template row stays hidden; visible rows are created from it in CreateItem.
    if (m_itemPrivate) m_itemPrivate->SetActive(false);
    Bind(m_btnPrivateDelet.get(), [this] { OnClickPrivateDeletBtn(); });
    if (gameObject() == nullptr) return;
    m_loopScrollWidget = CreateWidget<UIRecycleListViewWidget<ChatPrivateItem>>(gameObject());
    if (m_loopScrollWidget && m_loopScrollWidget->LoopRectView())
        m_loopScrollWidget->LoopRectView()->InitListView(0, [this](Engine::LoopListView*, int index) { return CreateItem(index); }, kListParams);
}

void ChatPrivateGroup::RegisterEvent() { AddUIEvent(IChatUI_Event::OnPrivateDataChange(), [this] { RefreshDelectBtn(); }); }

// Takes the conversations from ChatSys before the view is told to redraw, as CreateItem reads
// m_chatPrivateDatas by index.
void ChatPrivateGroup::RefreshData() {
    m_chatPrivateDatas = ChatSys::Instance().GetPrivateChannalListData();
    RefreshAllPrivateItem();
}

void ChatPrivateGroup::RefreshAllPrivateItem() {
    Engine::LoopListView* view = m_loopScrollWidget ? m_loopScrollWidget->LoopRectView() : nullptr;
    if (view == nullptr) return;
    // A new conversation list starts again from its newest entry.
    view->SetListItemCount(GetItemCount(), true);
    view->RefreshAllShownItem();
}

// Refresh must run before RefreshSelect, which compares the selection with the role id that
// Refresh stores.
Engine::LoopListViewItem* ChatPrivateGroup::CreateItem(int index) {
    if (index < 0 || index >= GetItemCount() || m_loopScrollWidget == nullptr || !m_itemPrivate) return nullptr;
    ChatPrivateItem* row = m_loopScrollWidget->CreateItem(m_itemPrivate.get());
    if (row == nullptr) return nullptr;
    row->UpdateItem(index);
    row->Refresh(m_chatPrivateDatas[static_cast<size_t>(index)]);
    // A recycled row shows the selection of its own partner.
    row->RefreshSelect(m_roleID);
    return row->LoopItem();
}

std::vector<ChatPrivateItem*> ChatPrivateGroup::Items() const {
    std::vector<ChatPrivateItem*> rows;
    Engine::LoopListView* view = m_loopScrollWidget ? m_loopScrollWidget->LoopRectView() : nullptr;
    if (view == nullptr) return rows;
    for (int index : view->ShownItemIndexes())
        if (ChatPrivateItem* row = m_loopScrollWidget->CreateItem(view->GetShownItemByItemIndex(index))) rows.push_back(row);
    return rows;
}

// Stores the selection for rows created later. The hint is shown only while a conversation is
// selected, and the delete area follows its own rule below.
void ChatPrivateGroup::RefreshSelect(const std::string&, uint64_t roleId) {
    m_roleID = roleId;
    RefreshDelectBtn();
    WidgetUtil::SetActive(m_textPrivateHint.get(), roleId != 0);
}

// The delete area needs a selected conversation whose entry has text, so a placeholder offers
// nothing to delete. In the other cases m_curChatData is reset, so no earlier conversation lingers
// in it.
void ChatPrivateGroup::RefreshDelectBtn() {
    ChatData last;
    if (m_roleID != 0 && ChatSys::Instance().GetPrivateChatByRloeID(m_roleID, last)) m_curChatData = std::move(last);
    else m_curChatData.reset();
    WidgetUtil::SetActive(m_tfPrivateDelet.get(), m_curChatData && !m_curChatData->chatText.empty());
}

void ChatPrivateGroup::OnClickPrivateDeletBtn() {
    if (m_roleID == 0) return;
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    param->m_title = T(kTextDeleteTitle);
    param->m_content = T(kTextDeleteContent);
    param->m_pivotType = WukGame::TextPivotType::Left;
    // The role is copied when the dialog opens, so confirming removes the conversation that was
    // selected then, even if the selection has changed. The callback does not capture `this` and
    // can outlive the widget.
    const uint64_t role = m_roleID;
    param->SetButtonInfo(0, T(kTextCancel), "", nullptr);
    param->SetButtonInfo(1, T(kTextConfirm), "", [role] {
        // Removed from ChatSys first, so that whoever reacts to the notice on the next line finds
        // it already gone.
        ChatSys::Instance().RemovePrivateChatChannal(role);
        if (auto* ui = GameEvent::Get<IChatUI>()) ui->DelePrivateChannal(role);
    });
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
}

// ---- input row

void ChatInputWidget::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_itemVoicePress")) m_itemVoicePress = t->sceneObject();
    m_inputChat = FindChildComponent<Engine::InputField>("m_inputChat");
    m_richTextInput = FindChildComponent<WukGame::RichTextItem>("m_inputChat/m_richTextInput");
    m_btnSend = FindChildComponent<Engine::Button>("m_btnSend");
    m_textSend = FindChildComponent<Engine::Text>("m_btnSend/m_textSend");
    m_textNoSend = FindChildComponent<Engine::Text>("m_btnSend/m_textNoSend");
    m_btnLink = FindChildComponent<Engine::Button>("m_btnLink");
}

void ChatInputWidget::BindMemberProperty() {
    Bind(m_btnSend.get(), [this] { OnClickSendBtn(); });
    Bind(m_btnLink.get(), [this] { OnClickLinkBtn(); });
}

void ChatInputWidget::RegisterEvent() {
    // m_chatInputMgr is created in OnCreate, so both handlers check for it.
    AddUIEvent(IChatUI_Event::AddInput(), [this](const std::string& link, const std::string& shown) {
        if (m_chatInputMgr) m_chatInputMgr->AddInput(link, shown);
    });
    // The input is cleared only here, after a successful send, so a message that was refused stays
    // in the field for another try.
    AddUIEvent(IChatUI_Event::OnSendMsgSuccess(), [this] {
        if (m_chatInputMgr) m_chatInputMgr->ClearData(m_curChannel);
    });
}

// Builds the input manager first, as text input is needed with or without voice. If voice is
// disabled the press button is hidden and no presser is created.
void ChatInputWidget::OnCreate() {
    m_chatInputMgr = std::make_unique<ChatInputMgr>(m_inputChat.get(), m_richTextInput.get());
    SetText(m_textSend.get(), T(kTextSend));
    if (WukGame::DVoiceIm::IsDisableVoiceIm()) {
        WidgetUtil::SetActive(m_itemVoicePress.get(), false);
        return;
    }
    m_voicePresser = m_itemVoicePress ? CreateWidget<ChatVoicePresser>(m_itemVoicePress.get(), true) : nullptr;
    ChatVoicePresser* presser = m_voicePresser;
    if (presser == nullptr) return;
    // Channel and role are read at press time, so a later SetChannel applies without binding
    // again.
    presser->BindPressEvent([this](ChatVoicePresser*, bool pressed) {
        ChatVoiceMgr::Instance().PressVoice(pressed, m_curChannel == kChatPrivate ? VoiceRecordPlace::PrivateChat : VoiceRecordPlace::DetialChat, m_roleId);
    });
    // Remembers how far the button's position is from the touched point, so dragging does not make
    // it jump under the finger. A button at x 5 touched at x 3 gives an offset of 2. If the point
    // cannot be converted, m_offset keeps its last value.
    presser->BindBeginDragEvent([this](ChatVoicePresser* p, Engine::PointerEventData& e) {
        Engine::Vector3 point;
        Engine::RectTransform* rect = RectOf(p->transform());
        if (rect && Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, e.position, nullptr, point)) {
            const Engine::Vector3 at = p->transform()->position();
            m_offset = {at.x - point.x, at.y - point.y, at.z - point.z};
        }
    });
    presser->BindDragEvent([this](ChatVoicePresser* p, Engine::PointerEventData& e) {
        ChatVoiceMgr::Instance().DragVoice(e, m_offset, RectOf(p->transform()));
    });
}

// Only stores the values; call it before UpdateChatInfo, which loads the input of the stored
// channel.
void ChatInputWidget::SetChannel(uint32_t channel, uint64_t roleId) {
    m_curChannel = channel;
    m_roleId = roleId;
}

void ChatInputWidget::UpdateChatInfo(bool show) {
    Show(show);
    if (show && m_chatInputMgr) m_chatInputMgr->InitInput(m_curChannel);
}

// Fills in the default only when the field is empty, so typed text is not overwritten.
void ChatInputWidget::SetDefaultInputInfo() {
    if (m_chatInputMgr && m_chatInputMgr->GetInputInfo().empty()) m_chatInputMgr->SetDefualtInputInfo(m_curChannel);
}

// Locks sending for the wait: 3 greys the button and shows the waiting text with 3, while 0
// restores the normal label. No time is counted here, so the caller has to pass each new value,
// including the final 0.
void ChatInputWidget::SetSendIntervalTime(int32_t seconds) {
    if (m_btnSend) WukGame::UISpriteHelper::SetGray(m_btnSend.get(), seconds > 0);
    m_sendLocked = seconds >= 1;
    WidgetUtil::SetActive(m_textNoSend.get(), m_sendLocked);
    WidgetUtil::SetActive(m_textSend.get(), !m_sendLocked);
    if (m_sendLocked) {
        const std::array<FormatArg, 1> args{FormatArg(seconds)};
        SetText(m_textNoSend.get(), TextConfigMgr::Instance().GetText(kTextSendWait, args));
    }
}

// Checks before sending, in order: the waiting time, a private chat without a partner, empty input
// and the length limit. Only the last one shows a tip; the others drop the click silently.
void ChatInputWidget::OnClickSendBtn() {
    if (m_sendLocked || m_chatInputMgr == nullptr) return;
    if (m_curChannel == kChatPrivate && m_roleId == 0) return;
    const std::string message = m_chatInputMgr->GetInputInfo();
    if (message.empty()) return;
    if (static_cast<size_t>(WukGame::DEngineUtil::GetUtf8Len(message)) > kMaxSendBytes) {
        CoreHooks::ShowTip(T(kTipTooLong));
        return;
    }
    ChatMsgParam param(m_curChannel, message);
    param.toRoleId = m_roleId;
    param.inputType = ChatInputType::Chat;
    // The field is not cleared here; that waits for OnSendMsgSuccess.
    ChatSys::Instance().SendChatMsgReq(param, nullptr);
}

void ChatInputWidget::OnClickLinkBtn() {
    // The window opens asynchronously and may come back null. The callback asks ChatSys for the
    // channel at that moment and does not use this widget, which may be gone by then.
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<ChatLinkUI>([](ChatLinkUI* ui) {
        if (ui) ui->Init(ChatSys::Instance().curChatChannel());
    }, false, false);
}

}  // namespace KyvGame
