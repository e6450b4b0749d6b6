#pragma once

// Two chat pages the chat window itself does not create: the channel overview (the world entry and one
// row per conversation, with a preview of its newest message) and the smaller message list page.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/chat/ChatItems.h"
#include "features/chat/ChatRecords.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/kit/RichTextItem.h"

namespace KyvGame {

// role id, name, channel, world id
using ChatChannelClick = std::function<void(uint64_t roleId, const std::string& name, uint32_t channel, uint32_t worldId)>;

class ChatChannlItem : public UILoopItemWidget {
public:
    static constexpr uint32_t kRedEffect = 4;
    // A preview longer than this many units is cut.
    static constexpr int32_t kPreviewUnits = 12;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;

    void Init(const ChatData& data, ChatChannelClick callback, uint64_t roleId, Engine::ScrollRect* scrollRect);
    // The text's units (tags and unknown brackets count none, emoji and icons one) and, through `cut`,
    // the position after the last unit that keeps the count at 11 or less. Tabs count as four spaces.
    static int32_t ParseText(const std::string& text, size_t& cut);
    static bool StringStartWith(const std::u16string& text, size_t position, std::u16string_view value);
    static int64_t GetStringIndexOf(const std::u16string& text, size_t position, char16_t character);
    // The preview as the row shows it.
    static std::string PreviewOf(const std::string& text);
    void OnClickDeleteBtn();
    void CurItemOnClick();
    void OnPrivateChatUpdate();
    uint64_t RoleId() const { return m_roleID; }
    const std::string& ShowName() const { return m_showChannalName; }

    Engine::Ref<Engine::ScrollRect> m_scrollView;
    Engine::Ref<Engine::Transform> m_tfIcon, m_goChatChannel, m_gocntTips, m_goRedNote;
    Engine::Ref<Engine::Image> m_imgChatChannelIcon;
    Engine::Ref<Engine::Text> m_textCnt, m_textName, m_textTime;
    Engine::Ref<WukGame::RichTextItem> m_richTextContent;
    Engine::Ref<Engine::Button> m_btnDelete, m_btnSelf;

private:
    uint64_t m_roleID = 0;
    uint32_t m_worldID = 0;
    std::string m_showChannalName;
    uint32_t m_channelType = 0;
    ChatChannelClick m_callback;
};

class ChatChannalPage : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;

    void Init(ChatChannelClick callback, uint64_t roleId, uint32_t worldId);
    void UpdateInfo();
    void OnDelChannal(uint64_t roleId);
    void OnItemClick(uint64_t roleId, const std::string& name, uint32_t channel, uint32_t worldId);
    std::vector<ChatChannlItem*> ShownItems() const;
    int ItemCount() const { return static_cast<int>(m_chatDatas.size()); }
    uint64_t RoleId() const { return m_roleID; }

    Engine::Ref<Engine::Transform> m_rectScrollView;
    Engine::Ref<Engine::SceneObject> m_itemTemp;

private:
    Engine::LoopListViewItem* CreateItem(int index);
    std::vector<ChatData> m_chatDatas;
    UIRecycleListViewWidget<ChatChannlItem>* m_list = nullptr;
    ChatChannelClick m_callback;
    uint64_t m_roleID = 0;
    uint32_t m_worldID = 0;
};

// A message list with its own unread button, for a channel or one conversation.
class ChatUIListPage : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;

    void Init(uint32_t channel, uint64_t roleId, const std::string& name);
    void InitView();
    void UpdateChatInfo();
    void UpdateReadCount();
    void OnClickDownUnreadBtn();
    void OnClickLinkBtn();
    ChannelChatWidget* ChatList() const { return m_chatWidget; }

    Engine::Ref<Engine::Button> m_btnDownUnread, m_btnSelf;
    Engine::Ref<Engine::Text> m_textUnread;

private:
    uint64_t m_roleID = 0;
    uint32_t m_channel = kChatWorld;
    ChannelChatWidget* m_chatWidget = nullptr;
};

}  // namespace KyvGame
