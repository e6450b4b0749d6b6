/*
 * Declares the chat widgets, which keep little more than the channel, role or item they show and
 * are refreshed by calls from outside. The chat window is opened first and then told its role and
 * channel through Init; those two values steer the message list, input row, tabs and private group
 * it points to. The link picker is likewise told its channel after opening. The voice overlay
 * moves from recording to transforming, and the ticker's blinking is read straight off its timer
 * handle. Child widgets are plain pointers here, with nullptr meaning that none has been made.
 */
#pragma once

// The chat window with its tabs, the voice overlay, the link picker, the chat's UI controller and the
// main screen's chat ticker.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/chat/ChatItems.h"
#include "features/chat/ChatVoiceMgr.h"
#include "session/player/GoodsInfo.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// A tab is identified by the channel number it holds, not by its place in the row, so callers look
// it up through Channel(). The red mark is a node of its own, because it is hidden as a whole when
// nothing is unread.
class ChatUITab : public SwitchTabItem {
public:
    void BindMemberProperty() override;
    void Rrefresh(uint32_t channel);
    void SetChanelStats(uint32_t channel);
    void RefreshRedData();
    void OnClick();
    uint32_t Channel() const { return m_chatType; }

    Engine::Ref<Engine::Transform> m_goRed;
    Engine::Ref<Engine::Text> m_textRedNum;

private:
    uint32_t m_chatType = 0;
};

class ChatUITabWidget : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    // One tab per channel of the chat's channel list.
    void CreateTabs();
    void UpdateInfo();
    void SetChannal(uint32_t channel);
    void OnDelChannal(uint64_t roleId);
    const std::vector<ChatUITab*>& Tabs() const { return m_chatTabs; }

private:
    Engine::Ref<Engine::Transform> m_tfTabNode;
    Engine::Ref<Engine::SceneObject> m_itemChatTab;
    std::vector<ChatUITab*> m_chatTabs;
};

class ChatUI : public UIWindow {
public:
    static constexpr float kPrivateBgX = 721.2f;
    static constexpr float kPlainBgX = 448.1792f;

    ModalType GetModalType() const override { return ModalType::NoneType; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    // Call this once the window is open. Role 0 names no partner, and channel 0 ends up as the
    // world channel: Init(0, {}, 0) leaves CurChannel() at kChatWorld. The role matters for the
    // private channel, where it picks the conversation.
    void Init(uint64_t roleId, const std::string& name, uint32_t channel);
    uint32_t CurChannel() const { return m_curChannel; }
    void CurChannel(uint32_t channel);
    void SetInputWidgetSendIntervalTime(int32_t seconds);
    void UpdateChatInfo();
    void UpdateReadCount();
    void ShowChatSystem();
    void ShowChatPrivate();
    void ChangeChatChannel(const std::shared_ptr<ChatShowData>& data);
    void RefreshSelect();
    // Opens the message menu for one message. The item given here is the one that a later press on
    // the report button concerns.
    void SetExtratPos(Engine::Vector3 worldPos, const net::CSChatItemData* item);
    void ShowChatChannelPage(bool) {}
    void UpdateNullNode();
    void OnClickgounreadBtn();
    void OnClickDownUnreadBtn();
    void OnClickCloseBtn();
    void OnClickCloseExtraBtn();
    void OnClickChatReportBtn();
    uint64_t RoleId() const { return m_roleID; }

    ChannelChatWidget* m_chatWidget = nullptr;
    ChatInputWidget* m_chatInputWidget = nullptr;
    ChatUITabWidget* m_chatTabWidget = nullptr;
    ChatPrivateGroup* m_chatPrivateGroup = nullptr;
    Engine::Ref<Engine::Transform> m_rectChatbg, m_itemPrivate, m_goNull, m_goNoInput, m_goExtra, m_tfBtns;
    Engine::Ref<Engine::Button> m_btngounread, m_btnDownUnread, m_btnClose, m_btnCloseExtra, m_btnChatReport;
    Engine::Ref<Engine::Text> m_textUnreadCnt, m_textUnread;

private:
    void OnDelePrivateChannal(uint64_t roleId);

    // Starts on the world channel, so CurChannel() gives a real channel even before Init has run.
    uint32_t m_curChannel = kChatWorld;
    // 0 means that no conversation partner is selected.
    uint64_t m_roleID = 0;
    uint32_t m_worldID = 0;
    // Owned by the window and released with it; null at first.
    std::unique_ptr<net::CSChatItemData> m_extraChatData;
};

class ChatVoiceUI : public UIWindow {
public:
    // Seconds that the transform state may last before the overlay gives up, measured in frame
    // time and not in ticks.
    static constexpr float MAX_TRANSFORM_TIME = 15;
    // Counted in OnTick calls: the thirtieth one ends in a tip. The label runs one behind the
    // calls, so after three of them it reads 2.
    static constexpr int32_t kMaxRecordTicks = 30;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTick();
    ChatVoiceState State() const { return m_curState; }

    Engine::Ref<Engine::Image> m_imgBg;
    Engine::Ref<Engine::Transform> m_goVoice, m_goSend, m_goCancel;
    Engine::Ref<Engine::Text> m_textVoiceTime;
    Engine::Ref<Engine::Transform> m_itemVoice;
    // Cycles the voice icon's frames while the overlay is up.
    XUISpriteSwitchLoop* m_spriteLoop = nullptr;

private:
    GameTimerHandle m_timerTick;
    // Decides which limit applies: ticks while recording, seconds of frame time while
    // transforming.
    ChatVoiceState m_curState = ChatVoiceState::Record;
    int32_t m_voiceTime = 0;
    float m_transformTime = 0;
};

// The values start at 1, so a plain 0 is not a tab type.
enum class EChatLinkTabType : int32_t { Emoji = 1, Goods = 2 };

// Keeps the selected and the plain look side by side, each with its own text. A name has to reach
// both texts, or the label would change when the tab is selected.
class ChatLinkSwitchTabItem : public UIEventItem<ChatLinkSwitchTabItem> {
public:
    void ScriptGenerator() override;
    void InitName(const std::string& text);
    void SetState(bool selected);
    Engine::Ref<Engine::Transform> m_goNoSelect, m_goSelect;
    Engine::Ref<Engine::Text> m_textNoSelect, m_textSelect;
};

class ChatLinkEmojiItem : public UIEventItem<ChatLinkEmojiItem> {
public:
    void ScriptGenerator() override;
    void UpdateInfo(const std::string& code);
    const std::string& Code() const { return m_code; }
    Engine::Ref<WukGame::RichTextItem> m_richTextEmoji;

private:
    // The token, such as [e01], that a click on this item types into the chat input.
    std::string m_code;
};

class ChatLinkEmojiPage : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnClickEmojiItem(ChatLinkEmojiItem* item);
    const std::vector<ChatLinkEmojiItem*>& Items() const { return m_listEmojiItem; }

private:
    Engine::Ref<Engine::Transform> m_tfEmojiRoot;
    Engine::Ref<Engine::SceneObject> m_itemEmoji;
    std::vector<ChatLinkEmojiItem*> m_listEmojiItem;
};

// One item of the goods page: its icon root and equipped mark; a drag on it scrolls the page.
class ChatLinkGoodsItem : public UIWindowWidget {
public:
    // A press that lasts longer ends by itself: updates add up frame time while the item is
    // pressed, and the flag drops once the sum passes this limit. The sum stays readable until the
    // release sets it back to 0.
    static constexpr float kLongPressSeconds = 1.0f;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnUpdate() override;
    void UpdateInfo() {}
    void OnClickGoodsItem() {}
    void OnPressGoodsItem(bool pressed);
    void OnBeginDragGoodsItem(Engine::PointerEventData& data);
    void OnDragGoodsItem(Engine::PointerEventData& data);
    void OnEndDragGoodsItem(Engine::PointerEventData& data);
    bool IsPressed() const { return m_isPress; }
    float PressTime() const { return m_pressTime; }

    Engine::Ref<Engine::Transform> m_tfRichIconRoot, m_goEquiped;
    std::shared_ptr<GoodsInfo> m_goodsInfo;
    // Belongs to the page and is shared by its items. The drag handlers need it because an item
    // that takes the drag events itself would otherwise keep them from the scroll view.
    Engine::Ref<Engine::ScrollRect> m_parentScroll;

private:
    bool m_isPress = false;
    float m_pressTime = 0;
};

// A row of the goods page: five items made from its template.
class ChatLinkGoodsLoopItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    const std::vector<ChatLinkGoodsItem*>& Items() const { return m_listGoodsItem; }

    // Template that the row makes its items from. It is hidden itself, so that it does not show up
    // as a sixth item.
    Engine::Ref<Engine::SceneObject> m_itemGoods;

private:
    std::vector<ChatLinkGoodsItem*> m_listGoodsItem;
};

// The goods page: items cannot be linked yet, so it has no rows.
class ChatLinkGoodsPage : public UIWindowWidget {
public:
    static constexpr int ROW_GOODS_COUNT = 5;
    void ScriptGenerator() override;
    void UpdateInfo() {}

    Engine::Ref<Engine::ScrollRect> m_scrollGoods;
    Engine::Ref<Engine::SceneObject> m_itemGoodsLoop;

private:
    std::vector<std::shared_ptr<GoodsInfo>> m_listGoodsData;
};

class ChatLinkUI : public UIWindow {
public:
    // The x position of the picker's background when the picker is opened from a private view.
    static constexpr float kPrivateShift = 273;
    ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void Init(uint32_t channel);
    void UpdateInfo();
    void OnClickTabItem(ChatLinkSwitchTabItem* tab);
    static std::string GetTabTypeName(EChatLinkTabType type);
    static std::string GetTabIconName(EChatLinkTabType type);
    ChatLinkEmojiPage* EmojiPage() const { return m_pageEmoji; }
    const std::vector<ChatLinkSwitchTabItem*>& TabItems() const { return m_listType; }

    Engine::Ref<Engine::Transform> m_rectBG, m_tfTabContent, m_itemEmoji, m_itemGoods;
    Engine::Ref<Engine::SceneObject> m_itemTab;

private:
    EChatLinkTabType m_curTabType = EChatLinkTabType::Emoji;
    std::vector<ChatLinkSwitchTabItem*> m_listType;
    ChatLinkEmojiPage* m_pageEmoji = nullptr;
    ChatLinkGoodsPage* m_pageGoods = nullptr;
};

// Call RegUIMessage before anything raises the chat's UI events, since that call is what connects
// them to this object.
class ChatUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
};

// The main screen's chat ticker.
class HomeChatInfoBlock : public UIWindowWidget {
public:
    static constexpr const char* kTimerName = "home chat info";
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override { UpdateInfo(); }
    // Refreshes again on showing, because messages may have come in while the block was hidden.
    void OnVisible() override { UpdateInfo(); }
    // Ends the timer together with the widget, so that no tick reaches it after it is gone.
    void OnDestroy() override { DestroyChatTick(); }
    void UpdateInfo();
    void ShowChatUI();
    void OnPrivateChat();
    void DestroyChatTick();
    // There is no separate flag: a live handle means blinking, so whatever stops the timer must
    // also set the handle back to null.
    bool Blinking() const { return !GameTimer::IsNull(m_priateChatTick); }
    uint64_t SendRoleId() const { return m_sendroleID; }
    uint32_t ChatType() const { return m_chatType; }

    Engine::Ref<Engine::Image> m_imgType;
    Engine::Ref<Engine::Transform> m_goContent, m_goRedNote;
    Engine::Ref<Engine::Text> m_textChannlType, m_textRedNum;
    Engine::Ref<WukGame::RichTextItem> m_richTextContent;
    Engine::Ref<Engine::Button> m_btnSelf;

private:
    void StopBlink();
    GameTimerHandle m_priateChatTick;
    Engine::Color m_color{1, 1, 1, 1};
    // The partner whose conversation a press on the ticker opens; 0 until a message has set it.
    uint64_t m_sendroleID = 0;
    uint32_t m_chatType = 0;
};

}  // namespace KyvGame
