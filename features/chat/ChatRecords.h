#pragma once

// The value records chat passes around (a stored message, a conversation to open, a message to send)
// and the chat config over the expression, channel and parameter tables.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResList.h"
#include "config/schema/ChatEmoji.h"
#include "protocol/schema/Chat.h"
#include "ui/common/ChatBaseData.h"

namespace KyvGame {

using net::CS_CHAT_TYPE;

enum class ChatInputType : int32_t { None = 0, Chat = 1, Speaker = 2, Friend = 3, Center = 4 };

inline constexpr uint32_t kChatSystem = static_cast<uint32_t>(CS_CHAT_TYPE::CS_CHAT_SYSTEM);
inline constexpr uint32_t kChatPrivate = static_cast<uint32_t>(CS_CHAT_TYPE::CS_CHAT_PRIATE);
inline constexpr uint32_t kChatWorld = static_cast<uint32_t>(CS_CHAT_TYPE::CS_CHAT_LOCAL_WORLD);

// One stored message; every list, event and widget holds its own copy.
class ChatData {
public:
    ChatData() = default;
    ChatData(const ChatData& other);
    ChatData& operator=(const ChatData& other);
    ChatData(ChatData&&) noexcept = default;
    ChatData& operator=(ChatData&&) noexcept = default;

    // Built from a received record and the chat id it was given.
    static ChatData FromItem(const net::CSChatItemData& item, uint32_t chatId);

    // Starts the online translation of the text; the answer goes to a copy taken now, raised with
    // IChatUI.OnChatTranslate. An empty answer changes nothing.
    void RequestTranslate() const;
    static void OnTranslate(ChatData copy, const std::string& translated);

    uint32_t chatType = 0;
    uint32_t time = 0;
    std::string chatText;
    uint32_t chatTextType = 0;
    std::string voiceId;
    std::string voiceUrl;
    int32_t voiceTime = 0;
    bool isSelfSend = false;
    bool isSender = false;
    bool showAsSys = false;
    uint32_t chatId = 0;
    ChatBaseData senderData;
    ChatBaseData receiverData;
    bool isPrivateRead = false;
    uint64_t roleID = 0;
    std::string translateText;
    bool IsTranslated = false;
    // The received record itself, kept for reports; null for local lines and placeholders.
    std::unique_ptr<net::CSChatItemData> ChatItemData;
};

// A conversation or channel to open.
class ChatShowData {
public:
    ChatShowData() = default;
    ChatShowData(uint32_t type, uint64_t role, uint32_t world, std::string name)
        : chatType(type), roleID(role), worldID(world), roleNmae(std::move(name)) {}
    uint32_t chatType = 0;
    uint64_t roleID = 0;
    uint32_t worldID = 0;
    std::string roleNmae;
};

// A message to send.
struct ChatMsgParam {
    ChatMsgParam(uint32_t channel, std::string message) : chatType(channel), text(std::move(message)) {}
    uint32_t chatType = 0;
    std::string text;
    uint64_t toRoleId = 0;
    std::string voiceId;
    std::string url;
    int32_t time = 0;
    bool useMoney = false;
    uint8_t textType = 0;
    ChatInputType inputType = ChatInputType::None;
};

// The chat config: emoji expressions (registered with the rich text on load), channels, parameters.
class ChatConfigMgr {
public:
    static ChatConfigMgr& Instance();

    // World-channel send interval in seconds.
    static constexpr int32_t kWorldSendInterval = 20;

    void LoadChatFaceConfig();
    const std::vector<std::string>& GetFaceFormats();
    const std::vector<std::string>& GetChatFaceFormats();
    bool InitCfg() const { return m_init; }
    std::vector<std::shared_ptr<const ResDef::ChatExpressionConfig>> GetChatExpressionConfigs(const std::string& code);
    const ResDef::ChatChannelConfig* GetChannelCfg(int32_t channel);
    static std::string GetChannelName(uint32_t channel);
    int32_t GetChatParam(int32_t id);
    // Back to nothing loaded (tests).
    void ResetForTests();

private:
    void EnsureLoaded();

    std::vector<std::string> m_listFacesAll;
    std::vector<std::string> m_chatFacesList;
    ResDictionary<int32_t, ResDef::ChatChannelConfig> m_chatChannelCfgDic;
    std::vector<std::pair<std::string, std::vector<std::shared_ptr<const ResDef::ChatExpressionConfig>>>> m_chatExpressionCfgDic;
    ResDictionary<int32_t, ResDef::ChatParamConfig> m_paramConfigs;
    bool m_init = false;
};

// Another player's text as it may be shown: colour and size markup removed, emoji codes, icons and
// link tokens kept (the rich text caps the laid-out length).
std::string StripPlayerMarkup(const std::string& text);

}  // namespace KyvGame
