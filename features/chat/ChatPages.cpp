/*
 * Fills two chat pages from the records that ChatSys holds: an overview with one row per channel
 * or conversation, and a message list with an unread button. The overview copies the channel list
 * and lets a recycling list ask for rows by index; each row turns one record into a name, short
 * preview, time and red note, and hands a click back through the page to the caller's callback.
 * The pages meet through IChatUI events: new messages, deletions and read changes make them query
 * ChatSys again. Role id 0 stands for the world channel throughout. Widgets are bound before Init
 * fills them.
 */
#include "features/chat/ChatPages.h"

#include <algorithm>
#include <array>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "core/util/Utf16.h"
#include "engine/SceneObject.h"
#include "engine/ui/LoopListView.h"
#include "features/chat/ChatSys.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

constexpr int32_t kPageTextWorld = 20070013;
constexpr int32_t kPageDeleteTitle = 20070017;
constexpr int32_t kPageDeleteContent = 20070018;
constexpr int32_t kPageConfirm = 20010001;
constexpr int32_t kPageCancel = 20010002;
// This text takes one argument, the number of unread messages.
constexpr int32_t kPageUnread = 20070015;

std::string PageText(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

// A missing label is tolerated, so a layout without that child loses the text and nothing else.
void PageSetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Listeners are added, not replaced, so bind a button once per widget; binding again in Init would
// make one click run the handler several times.
void PageBind(Engine::Button* b, std::function<void()> fn) {
    if (b) b->onClick.AddListener(std::move(fn));
}

// The partner of a conversation entry: the receiver of a placeholder or of an own message.
const ChatBaseData& PagePartnerOf(const ChatData& d) { return d.chatText.empty() || d.isSelfSend ? d.receiverData : d.senderData; }

// Pads to two digits for clock times: 7 gives "07", 12 stays "12".
std::string PageTwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

// ---- channel row

void ChatChannlItem::ScriptGenerator() {
    const std::string base = "m_scrollView/Viewport/Content/";
    m_scrollView = FindChildComponent<Engine::ScrollRect>("m_scrollView");
    m_tfIcon = FindChild(base + "m_tfIcon");
    m_goChatChannel = FindChild(base + "m_goChatChannel");
    m_imgChatChannelIcon = FindChildComponent<Engine::Image>(base + "m_goChatChannel/m_imgChatChannelIcon");
    m_gocntTips = FindChild(base + "m_gocntTips");
    m_textCnt = FindChildComponent<Engine::Text>(base + "m_gocntTips/m_textCnt");
    m_textName = FindChildComponent<Engine::Text>(base + "m_textName");
    m_richTextContent = FindChildComponent<WukGame::RichTextItem>(base + "m_richTextContent");
    m_textTime = FindChildComponent<Engine::Text>(base + "m_textTime");
    m_btnDelete = FindChildComponent<Engine::Button>(base + "m_btnDelete");
    m_goRedNote = FindChild(base + "m_goRedNote");
    m_btnSelf = OwnComponent<Engine::Button>();
}

// Runs once per row widget, while Init may run again for another entry, so only what does not
// depend on the entry belongs here.
void ChatChannlItem::BindMemberProperty() {
    PageBind(m_btnSelf.get(), [this] { CurItemOnClick(); });
    if (m_tfIcon) {
        Engine::Button* head = m_tfIcon->sceneObject()->GetComponent<Engine::Button>();
        // The head reuses a button it already carries and gets one only if it has none; it then
        // acts like a click on the row itself.
        if (head == nullptr) head = m_tfIcon->sceneObject()->AddComponent<Engine::Button>();
        PageBind(head, [this] { CurItemOnClick(); });
    }
    PageBind(m_btnDelete.get(), [this] { OnClickDeleteBtn(); });
    // The effect is created once under the note and from then on shown or hidden with its parent.
    if (m_goRedNote) CreateUIEffect(kRedEffect, m_goRedNote.get(), nullptr);
    WidgetUtil::SetActive(m_goRedNote.get(), false);
    WidgetUtil::SetActive(m_gocntTips.get(), false);
}

// Each row listens for itself and looks up its own conversation, so the event needs no role id.
void ChatChannlItem::RegisterEvent() { AddUIEvent(IChatUI_Event::OnPrivateChatUpdate(), [this] { OnPrivateChatUpdate(); }); }

bool ChatChannlItem::StringStartWith(const std::u16string& text, size_t position, std::u16string_view value) {
    // The position is checked first because the sizes are unsigned: past the end, the subtraction
    // would wrap to a huge number and the loop would read outside the text.
    if (position > text.size() || text.size() - position < value.size()) return false;
    for (size_t i = 0; i < value.size(); ++i)
        if (text[position + i] != value[i]) return false;
    return true;
}

// Returns -1 when the character does not occur, which is why the result is signed and callers
// compare it as a signed number with their position.
int64_t ChatChannlItem::GetStringIndexOf(const std::u16string& text, size_t position, char16_t character) {
    for (size_t i = position; i < text.size(); ++i)
        if (text[i] == character) return static_cast<int64_t>(i);
    return -1;
}

// Walks the text once, consuming a whole tag, a whole bracket or one UTF-16 unit per step. An
// opening colour tag adds nothing and a closing one adds one, so "<color=red>hi</color>" counts 3.
int32_t ChatChannlItem::ParseText(const std::string& text, size_t& cut) {
    std::u16string units;
    // Tabs are widened before counting, so `cut` is an index into the widened text: "a", a tab and
    // "b" make 6 units. PreviewOf must widen in the same way before it uses the index.
    for (char16_t c : Utf8ToUtf16(text)) {
        if (c == u'\t') units.append(u"    ");
        else units.push_back(c);
    }
    int32_t count = 0;
    cut = 0;
    size_t i = 0;
    while (i < units.size()) {
        const int64_t close = GetStringIndexOf(units, i, u'>');
        const int64_t bracket = GetStringIndexOf(units, i, u']');
        // A colour tag without its closing '>' fails this test and is counted character by
        // character as plain text.
        if (StringStartWith(units, i, u"<color=") && close > static_cast<int64_t>(i)) {
            i = static_cast<size_t>(close) + 1;
        } else if (StringStartWith(units, i, u"</color>")) {
            i += 8;
            // A '[' with no ']' after it also lands in the plain branch below, so the loop moves
            // forward at every step and ends on malformed input too.
            ++count;
        } else if (units[i] == u'[' && bracket > static_cast<int64_t>(i)) {
            const size_t end = static_cast<size_t>(bracket) + 1;
            const std::string segment = Utf16ToUtf8(units.substr(i, end - i));
            const std::string& prefix = WukGame::RichTextCfgHelper::IconPrefix();
            const bool icon = !prefix.empty() && segment.find(prefix) != std::string::npos;
            // An icon or known expression counts as one however long its token is; other bracketed
            // text counts nothing but is still skipped whole, so a cut cannot split it.
            if (icon || WukGame::RichTextCfgHelper::GetExpressionData(segment)) ++count;
            i = end;
        } else {
            ++i;
            ++count;
        }
        // The cut never falls between the two units of an emoji.
        if (count <= kPreviewUnits - 1) cut = Utf16Head(units, i).size();
    }
    return count;
}

// Texts of up to 12 units return unchanged, tabs included. Beyond that the first 11 are kept: the
// 13 letters "abcdefghijklm" become "abcdefghijk.....", while the 12 letters "abcdefghijkl" stay
// whole.
std::string ChatChannlItem::PreviewOf(const std::string& text) {
    if (text.empty()) return {};
    size_t cut = 0;
    if (ParseText(text, cut) <= kPreviewUnits) return text;
    std::u16string units;
    for (char16_t c : Utf8ToUtf16(text)) {
        if (c == u'\t') units.append(u"    ");
        else units.push_back(c);
    }
    return Utf16ToUtf8(units.substr(0, cut)) + ".....";
}

// A row may be filled again for a different kind of entry, so both branches set the icon, channel
// mark and delete button explicitly rather than rely on their earlier state.
void ChatChannlItem::Init(const ChatData& data, ChatChannelClick callback, uint64_t roleId, Engine::ScrollRect*) {
    m_callback = std::move(callback);
    m_channelType = data.chatType;
    m_worldID = 0;
    const bool world = data.chatType == kChatWorld;
    if (m_scrollView) {
        // Scrolls back to the start, since the row may have been left slid aside by its previous
        // entry. Only conversation rows can slide; the world row stays fixed.
        m_scrollView->SetHorizontalNormalizedPosition(0);
        m_scrollView->horizontal = !world;
    }
    if (world) {
        WidgetUtil::SetActive(m_tfIcon.get(), false);
        WidgetUtil::SetActive(m_goChatChannel.get(), true);
        UICommonCfg::SetSprite(m_imgChatChannelIcon.get(), UICommonCfg::GetChatChannelIconByType(static_cast<int32_t>(kChatWorld)));
        WidgetUtil::SetActive(m_btnDelete.get(), false);
        m_showChannalName = PageText(kPageTextWorld);
        PageSetText(m_textName.get(), m_showChannalName);
        // Zero marks the world row; the delete handler and the red note update both return early
        // on it.
        m_roleID = 0;
    } else {
        const ChatBaseData& partner = PagePartnerOf(data);
        // A placeholder without text takes the id from its partner's data, a real message from the
        // record's own role id.
        m_roleID = data.chatText.empty() ? partner.roleId : data.roleID;
        // Another player's name is plain text.
        if (m_textName) m_textName->SetPlainText(UITextFormatHelper::SetChatPlayerNameFormat(partner.roleName, 0, static_cast<int32_t>(data.chatType)));
        // The unformatted name is what the click callback receives; only the label shows the
        // formatted one.
        m_showChannalName = partner.roleName;
        WidgetUtil::SetActive(m_tfIcon.get(), true);
        if (ProfileHooks::showChatHead && m_tfIcon) ProfileHooks::showChatHead(*this, m_tfIcon.get(), partner);
        WidgetUtil::SetActive(m_goChatChannel.get(), false);
        WidgetUtil::SetActive(m_btnDelete.get(), true);
    }
    (void)roleId;
    // Another player's text shows without its markup.
    const std::string text = data.isSelfSend ? data.chatText : StripPlayerMarkup(data.chatText);
    // Markup is stripped before the preview is measured, so removed tags use up none of the 12
    // units.
    if (m_richTextContent) m_richTextContent->UpdateLabel(PreviewOf(text));
    // A record with time 0 shows an empty time label instead of a clock time for the epoch.
    if (data.time == 0) {
        PageSetText(m_textTime.get(), {});
    } else {
        const DateTime at = TimeUtil::UTCToClientLocalDateTime(data.time);
        PageSetText(m_textTime.get(), PageTwoDigits(at.Hour()) + ":" + PageTwoDigits(at.Minute()) + ":" + PageTwoDigits(at.Second()));
    }
    // The world row hides the note here because OnPrivateChatUpdate returns early for it and would
    // leave a note from the row's previous entry showing.
    if (world) WidgetUtil::SetActive(m_goRedNote.get(), false);
    else OnPrivateChatUpdate();
}

void ChatChannlItem::OnPrivateChatUpdate() {
    if (m_channelType == kChatWorld || m_roleID == 0) return;
    WidgetUtil::SetActive(m_goRedNote.get(), ChatSys::Instance().HasUnReadPrivateChatData(m_roleID));
}

// Only opens a confirmation dialog; the conversation is removed when the first button is pressed.
void ChatChannlItem::OnClickDeleteBtn() {
    if (m_roleID == 0) return;
    // The id is copied and the action captures no row, because by the time of the answer the row
    // may show another conversation or be gone.
    const uint64_t role = m_roleID;
    auto param = std::make_shared<CommonButtonTipUIParam>();
    param->Title = PageText(kPageDeleteTitle);
    param->Content = PageText(kPageDeleteContent);
    param->BtnName = {PageText(kPageConfirm), PageText(kPageCancel)};
    param->BtnColor = {CommonButtonColor::ORANGE, CommonButtonColor::BLUE};
    // Action 0 belongs to the first name and colour, the confirm button. The removal comes before
    // the event, since the overview reloads its list from ChatSys on that event.
    param->BtnAction[0] = [role] {
        ChatSys::Instance().RemovePrivateChatChannal(role);
        if (auto* ui = GameEvent::Get<IChatUI>()) ui->DelePrivateChannal(role);
    };
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommonButtonTipUI(param);
}

void ChatChannlItem::CurItemOnClick() {
    if (m_callback) m_callback(m_roleID, m_showChannalName, m_channelType, m_worldID);
}

// ---- channel overview

void ChatChannalPage::ScriptGenerator() {
    m_rectScrollView = FindChild("m_rectScrollView");
    if (Engine::Transform* t = FindChild("m_rectScrollView/Viewport/Content/m_itemTemp")) m_itemTemp = t->sceneObject();
}

void ChatChannalPage::BindMemberProperty() {
    // The template only serves as the source for rows, so it stays hidden itself.
    if (m_itemTemp) m_itemTemp->SetActive(false);
    if (m_rectScrollView) m_list = CreateWidget<UIRecycleListViewWidget<ChatChannlItem>>(m_rectScrollView->sceneObject());
    // The list starts with no items; UpdateInfo sets the real count once there are records for
    // CreateItem to read.
    if (m_list && m_list->LoopRectView())
        m_list->LoopRectView()->InitListView(0, [this](Engine::LoopListView*, int index) { return CreateItem(index); });
}

void ChatChannalPage::RegisterEvent() {
    AddUIEvent(IChatUI_Event::AddChatDetailMsg(), [this] { UpdateInfo(); });
    AddUIEvent(IChatUI_Event::DelePrivateChannal(), this, &ChatChannalPage::OnDelChannal);
}

void ChatChannalPage::Init(ChatChannelClick callback, uint64_t roleId, uint32_t worldId) {
    m_callback = std::move(callback);
    m_roleID = roleId;
    m_worldID = worldId;
    UpdateInfo();
}

void ChatChannalPage::UpdateInfo() {
    // The copy is refreshed before the list learns the new count, because the list then calls
    // CreateItem, which indexes into this copy. It is also refreshed when there is no list view,
    // so ItemCount stays current.
    m_chatDatas = ChatSys::Instance().GetChannalListData();
    Engine::LoopListView* view = m_list ? m_list->LoopRectView() : nullptr;
    if (view == nullptr) return;
    // Newest first: the overview starts again from the top.
    view->SetListItemCount(static_cast<int>(m_chatDatas.size()), true);
    view->RefreshAllShownItem();
}

// Forgets the page's role if its conversation was the one deleted, then reloads whichever
// conversation it was.
void ChatChannalPage::OnDelChannal(uint64_t roleId) {
    if (roleId == m_roleID) m_roleID = 0;
    UpdateInfo();
}

void ChatChannalPage::OnItemClick(uint64_t roleId, const std::string& name, uint32_t channel, uint32_t worldId) {
    if (m_callback) m_callback(roleId, name, channel, worldId);
}

// Called by the list for each row it needs. An index outside the current copy gives no row instead
// of reading past the records.
Engine::LoopListViewItem* ChatChannalPage::CreateItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_chatDatas.size()) || m_list == nullptr || !m_itemTemp) return nullptr;
    ChatChannlItem* item = m_list->CreateItem(m_itemTemp.get());
    if (item == nullptr) return nullptr;
    Engine::ScrollRect* scroll = ComponentOf<Engine::ScrollRect>(m_rectScrollView);
    // The click handler captures the page, so rows must not outlive it.
    item->Init(m_chatDatas[static_cast<size_t>(index)],
               [this](uint64_t role, const std::string& name, uint32_t channel, uint32_t world) { OnItemClick(role, name, channel, world); },
               m_roleID, scroll);
    item->UpdateItem(index);
    return item->LoopItem();
}

// Goes from visible index to list item to row widget by item id, leaving out indexes for which
// either lookup finds nothing.
std::vector<ChatChannlItem*> ChatChannalPage::ShownItems() const {
    std::vector<ChatChannlItem*> out;
    Engine::LoopListView* view = m_list ? m_list->LoopRectView() : nullptr;
    if (view == nullptr) return out;
    for (int index : view->ShownItemIndexes()) {
        Engine::LoopListViewItem* shown = view->GetShownItemByItemIndex(index);
        if (ChatChannlItem* item = shown ? m_list->GetItem(shown->ItemId()) : nullptr) out.push_back(item);
    }
    return out;
}

// ---- list page

void ChatUIListPage::ScriptGenerator() {
    m_btnDownUnread = FindChildComponent<Engine::Button>("m_btnDownUnread");
    m_textUnread = FindChildComponent<Engine::Text>("m_btnDownUnread/m_textUnread");
    m_btnSelf = OwnComponent<Engine::Button>();
}

void ChatUIListPage::BindMemberProperty() {
    m_chatWidget = CreateWidget<ChannelChatWidget>("m_itemChatWidget");
    WidgetUtil::SetActive(m_btnDownUnread.get(), false);
    PageBind(m_btnDownUnread.get(), [this] { OnClickDownUnreadBtn(); });
    // The page's own background hides the link picker and the channel page.
    PageBind(m_btnSelf.get(), [] {
        if (auto* ui = GameEvent::Get<IChatUI>()) {
            ui->ShowChatLinkUI(false);
            ui->ShowChatChannelPage(false);
        }
    });
}

void ChatUIListPage::RegisterEvent() {
    AddUIEvent(IChatUI_Event::AddChatDetailMsg(), [this] { UpdateReadCount(); });
    AddUIEvent(IChatUI_Event::FreshUnRrad(), [this] { UpdateReadCount(); });
    // Sending a message acts like pressing the unread button: the count is cleared and the list
    // jumps to the bottom.
    AddUIEvent(IChatUI_Event::SendChatInfo(), [this] { OnClickDownUnreadBtn(); });
}

// The channel and role must reach the chat widget before UpdateChatInfo, which refreshes the
// messages and scrolls by them.
void ChatUIListPage::Init(uint32_t channel, uint64_t roleId, const std::string&) {
    m_roleID = roleId;
    m_channel = channel;
    if (m_chatWidget) m_chatWidget->SetChannel(channel, roleId);
    UpdateChatInfo();
}

void ChatUIListPage::InitView() {
    if (m_chatWidget) m_chatWidget->MovePanelToBottom();
}

void ChatUIListPage::UpdateChatInfo() {
    if (m_chatWidget) {
        m_chatWidget->UpdateChatMsg(true);
        m_chatWidget->MovePanelToBottom();
    }
    UpdateReadCount();
    // The list moves to the conversation's last message, or the world list's with no role.
    if (m_chatWidget) {
        const ChatSys& chat = ChatSys::Instance();
        const auto* conversation = m_roleID != 0 ? chat.GetPrivateChatData(m_roleID) : nullptr;
        const size_t count = m_roleID != 0 ? (conversation ? conversation->size() : 0) : chat.GetChatData(kChatWorld).size();
        // The target is limited to the rows the list really has: with 50 stored messages but 30
        // rows it moves to index 29. An empty conversation or list is skipped, as the index would
        // be -1.
        if (Engine::LoopListView* view = m_chatWidget->List(); view && count > 0 && m_chatWidget->GetItemCount() > 0)
            view->MovePanelToItemIndex(std::min(static_cast<int>(count), m_chatWidget->GetItemCount()) - 1);
    }
}

// Shows the button only for a positive count; at zero the old text stays in the hidden button and
// is replaced before it shows again.
void ChatUIListPage::UpdateReadCount() {
    const int32_t n = ChatSys::Instance().UnReadCount(m_roleID);
    WidgetUtil::SetActive(m_btnDownUnread.get(), n > 0);
    if (n > 0) {
        const std::array<FormatArg, 1> args{FormatArg(n)};
        PageSetText(m_textUnread.get(), TextConfigMgr::Instance().GetText(kPageUnread, args));
    }
}

void ChatUIListPage::OnClickDownUnreadBtn() {
    // Unread state is cleared before anything is redrawn or announced, so that listeners which ask
    // ChatSys again see the state after the clearing.
    ChatSys::Instance().RemoveUnRead(m_roleID, 0);
    WidgetUtil::SetActive(m_btnDownUnread.get(), false);
    if (m_chatWidget) {
        m_chatWidget->UpdateChatMsg(true);
        m_chatWidget->MovePanelToBottom();
    }
    if (auto* ui = GameEvent::Get<IChatUI>()) {
        ui->ShowChatLinkUI(false);
        ui->ShowChatChannelPage(false);
        // Lets the overview rows update their red notes; the world has none, so role 0 sends no
        // event.
        if (m_roleID != 0) ui->OnPrivateChatUpdate();
    }
}

void ChatUIListPage::OnClickLinkBtn() {
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->ShowChatLinkUI(true);
}

}  // namespace KyvGame
