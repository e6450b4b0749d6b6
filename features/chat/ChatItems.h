#pragma once

// The widgets of the chat window: the message list and its rows (system line, speech bubble), the
// private conversation list with its rows, and the input row.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/chat/ChatLink.h"
#include "features/chat/ChatRecords.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/kit/RichTextItem.h"
#include "ui/framework/kit/WukText.h"

namespace KyvGame {

class XUISpriteSwitchLoop;

// The record button of the input row: it delivers press, release and drags.
class ChatVoicePresser : public UIEventItem<ChatVoicePresser> {};

class ChatSystemItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    float UpdateInfo(const ChatData& data);
    Engine::Ref<WukGame::WukImage> m_dimgChannel;
    Engine::Ref<Engine::Text> m_textChannel;
    Engine::Ref<WukGame::RichTextItem> m_richTextContent;
};

class ChatPlayerItem : public UIWindowWidget {
public:
    static constexpr float MIN_HEIGHT = 50;
    static constexpr float VOICE_WIDTH = 260;
    static constexpr float VOICE_HEIGHT = 50;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    float UpdateInfo(const ChatData& data);
    void UpdateContent();
    // The row height the bubble needs as it is shown now.
    float CurrentHeight() const;
    void OnClickHeadBtn();
    void OnClickPlayVoiceBtn();
    void OnClickTranslateBtn();
    void OnClickExtraBtn();
    void HandlePlayFinish(bool success);
    // The text as shown (markup of other players removed).
    static std::string ShownText(const ChatData& data);

    Engine::Ref<Engine::Transform> m_tfHead, m_tfExtra, m_rectContent, m_goVoice, m_goRed;
    Engine::Ref<Engine::Text> m_textName, m_textOfficer, m_textVoiceTime, m_textLv;
    Engine::Ref<Engine::Button> m_btnHead, m_btnExtra, m_btnPlayVoice, m_btnTranslate;
    Engine::Ref<WukGame::WukImage> m_dimgContent;
    Engine::Ref<Engine::Image> m_imgSex;
    Engine::Ref<WukGame::RichTextItem> m_richTextContent;
    XUISpriteSwitchLoop* m_spriteLoop = nullptr;
    bool m_needShowTranslate = false;
    bool m_voicePlaying = false;

private:
    ChatData m_chatData;
    // The template's bubble and text colour, for a reused bubble without a chat frame.
    Engine::Ref<Engine::Sprite> m_defaultBubble;
    Engine::Color m_defaultTextColor = Engine::Color::white();
};

// The base of the rows of a message list: a shown message leaves the unread list.
class ChatWidgetItem : public UILoopItemWidget {
public:
    void SetData(const ChatData& data) { m_chatData = data; }
    const ChatData& Data() const { return m_chatData; }
    // Takes the shown message off the unread list.
    virtual void UpdateInfo();

protected:
    ChatData m_chatData;
};

// One row of a message list.
class ChatItem : public ChatWidgetItem {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    // Takes the shown message off the unread list, then lays the row out.
    void UpdateInfo() override;
    void OnTranslate(const ChatData& data);
    // The height again from what the bubble shows now (after a translation switch).
    void Relayout();
    float Height() const { return m_height; }

    ChatSystemItem* m_sys = nullptr;
    ChatPlayerItem* m_playerSelf = nullptr;
    ChatPlayerItem* m_playerOther = nullptr;

private:
    float m_height = 0;
};

// A scrolling message list of chat rows that follows the stored messages; the kinds differ only in
// which messages they show.
class ChatWidget : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    // The messages shown; none when there is nothing to show from.
    virtual std::optional<std::vector<ChatData>> GetChatDataList() const { return std::nullopt; }
    void UpdateChatMsg(bool isInitial);
    // The shown rows laid out again as they are.
    void HandleRepositionChatDetail();
    void MoveToIndexItem(uint64_t roleId);
    // The view reset and moved to the last row of the given list, or of the widget's own.
    void MovePanelToBottom(const std::vector<ChatData>* list = nullptr);
    int GetItemCount() const;
    Engine::LoopListView* List() const { return m_view.get(); }
    std::vector<ChatItem*> ShownItems() const;
    // The last scroll position the list moved to.
    Engine::Vector2 LastNormalizedPosition() const { return m_lastNormalizedPosition; }

private:
    Engine::LoopListViewItem* CreateChatItem(int index);
    void EnsureList();
    Engine::Ref<Engine::LoopListView> m_view;
    // One row widget per pooled list object, reused whenever the list hands the object out again.
    std::map<int, ChatItem*> m_items;
    Engine::Ref<Engine::SceneObject> m_itemTemplate;
    std::vector<ChatData> m_rows;
    Engine::Vector2 m_lastNormalizedPosition{};
    bool m_ready = false;
};

// A channel, or on the private channel one conversation without its empty placeholder.
class ChannelChatWidget : public ChatWidget {
public:
    void SetChannel(uint32_t channel, uint64_t roleId);
    std::optional<std::vector<ChatData>> GetChatDataList() const override;

private:
    uint32_t m_curChannel = kChatWorld;
    uint64_t m_roleId = 0;
};

// One conversation as stored, its placeholder included.
class PrivateChatWidget : public ChatWidget {
public:
    void SetPrivateChatRoleId(uint64_t roleId) { m_roleId = roleId; }
    std::optional<std::vector<ChatData>> GetChatDataList() const override;

private:
    uint64_t m_roleId = 0;
};

// Every recent message, as the main screen's ticker reads them.
class HomePageChatWidget : public ChatWidget {
public:
    std::optional<std::vector<ChatData>> GetChatDataList() const override;
};

class ChatPrivateItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void Refresh(const ChatData& data);
    void RefreshSelect(uint64_t roleId);
    void RefreshRed();
    void CurItemOnClick();
    uint64_t RoleId() const { return m_roleID; }
    // The partner's name as the row shows it: cut to 4 characters and "..." beyond 6.
    static std::string CutName(const std::string& name);

    Engine::Ref<Engine::Transform> m_goSelect, m_goNoSelect, m_goRed, m_tfHead;
    Engine::Ref<Engine::Text> m_textName, m_textRedNum, m_textLv;

private:
    ChatData m_chatData;
    uint64_t m_roleID = 0;
    std::string m_showChannalName;
};

// The private conversations: a recycling list on the group's own scroll view.
class ChatPrivateGroup : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void RefreshData();
    // The list's count from the rows, and the shown rows drawn again.
    void RefreshAllPrivateItem();
    void RefreshSelect(const std::string& name, uint64_t roleId);
    void RefreshDelectBtn();
    int GetItemCount() const { return static_cast<int>(m_chatPrivateDatas.size()); }
    void OnClickPrivateDeletBtn();
    // The rows the list shows now, in item order.
    std::vector<ChatPrivateItem*> Items() const;
    UIRecycleListViewWidget<ChatPrivateItem>* List() const { return m_loopScrollWidget; }
    // The selected conversation's newest entry; none without a selection or conversation.
    const std::optional<ChatData>& CurChatData() const { return m_curChatData; }

    Engine::Ref<Engine::Transform> m_tfPrivateContent, m_tfPrivateDelet;
    Engine::Ref<Engine::SceneObject> m_itemPrivate;
    Engine::Ref<Engine::Button> m_btnPrivateDelet;
    Engine::Ref<Engine::Text> m_textPrivateHint;

private:
    Engine::LoopListViewItem* CreateItem(int index);
    uint64_t m_roleID = 0;
    std::optional<ChatData> m_curChatData;
    std::vector<ChatData> m_chatPrivateDatas;
    UIRecycleListViewWidget<ChatPrivateItem>* m_loopScrollWidget = nullptr;
};

// The input row: the field with its overlay, the send button with the world cool-down, the link
// button and the voice record button.
class ChatInputWidget : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void SetChannel(uint32_t channel, uint64_t roleId);
    void UpdateChatInfo(bool show);
    void SetDefaultInputInfo();
    void SetSendIntervalTime(int32_t seconds);
    void OnClickSendBtn();
    void OnClickLinkBtn();
    ChatInputMgr* InputMgr() const { return m_chatInputMgr.get(); }
    // The record button; none while the voice service is disabled.
    ChatVoicePresser* VoicePresser() const { return m_voicePresser; }

    Engine::Ref<Engine::SceneObject> m_itemVoicePress;
    Engine::Ref<Engine::InputField> m_inputChat;
    Engine::Ref<WukGame::RichTextItem> m_richTextInput;
    Engine::Ref<Engine::Button> m_btnSend, m_btnLink;
    Engine::Ref<Engine::Text> m_textSend, m_textNoSend;

private:
    uint64_t m_roleId = 0;
    uint32_t m_curChannel = kChatWorld;
    bool m_sendLocked = false;
    ChatVoicePresser* m_voicePresser = nullptr;
    std::unique_ptr<ChatInputMgr> m_chatInputMgr;
    Engine::Vector3 m_offset{};
};

}  // namespace KyvGame
