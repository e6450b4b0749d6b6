#pragma once

// The chat's link token "[type|text|p1|p2|p3|p4]", the link the rich text makes of it, and the input
// manager that shows links by their display text while the player types and expands them on send.

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/InputField.h"
#include "features/chat/ChatRecords.h"
#include "ui/framework/kit/RichTextItem.h"
#include "ui/framework/kit/WukText.h"

namespace KyvGame {

enum class LinkType : uint8_t { None = 0, Goods = 1 };

struct ChatLinkToken {
    uint8_t type = 0;
    std::string desc;
    std::array<int64_t, 4> params{};
};

// The six pieces of a token; none when it splits otherwise, its type passes one byte or a number
// passes 64 bits.
std::optional<ChatLinkToken> ParseChatLinkToken(const std::string& token);

class ChatLinkParam : public WukGame::IWukLinkParam {
public:
    void InitParam(const std::string& formatString, const std::any& exData) override;
    void InitParam(const std::string&) {}
    std::string GetText() override;
    void LinkOnClick() override;
    // Asks the server for the linked item's details (4031); only a refusal shows (a tip).
    void LinkItemDetialReq();
    // The item owner's role id of a goods link, from the low halves of param3 and param4.
    uint64_t OwnerRoleId() const;
    static std::string BuildLinkChatInfo(uint8_t type, const std::string& desc, int64_t p1, int64_t p2, int64_t p3, int64_t p4);

    LinkType m_linkType = LinkType::None;
    std::string m_desc;
    int64_t m_param1 = 0, m_param2 = 0, m_param3 = 0, m_param4 = 0;
    std::any m_exData;
};

class ChatLinkParamCreator : public WukGame::IWukLinkParamCreator {
public:
    std::shared_ptr<WukGame::IWukLinkParam> CreateParam() override { return std::make_shared<ChatLinkParam>(); }
};

// One input field with its rich-text overlay.
class ChatInputMgr {
public:
    static constexpr float kLineWidth = 350;
    ChatInputMgr(Engine::InputField* input, WukGame::RichTextItem* overlay);
    ~ChatInputMgr();
    ChatInputMgr(const ChatInputMgr&) = delete;
    ChatInputMgr& operator=(const ChatInputMgr&) = delete;

    void InitInput(uint32_t channel);
    void SetDefualtInputInfo(uint32_t channel);
    void SetInpute(const std::string& text);
    std::string GetInputInfo() { return EncodeShowInfoToSender(Field()); }
    void AddInput(const std::string& link, const std::string& showText);
    void ClearData(uint32_t channel);
    void OnInputChange(const std::string& text);
    void OnDestroy();
    std::string EncodeShowInfoToSender(const std::string& text);

    int32_t InputChatLength() const { return m_inputChatLength; }
    const std::vector<std::pair<std::string, std::string>>& ShowInfoToSender() const { return m_showInfoToSenderDic; }
    bool OnlyOneLine = true;
    float LineWidth = kLineWidth;

private:
    std::string Field() const;
    void SetField(const std::string& text);
    std::string* Find(const std::string& desc);

    Engine::Ref<Engine::InputField> m_chatInput;
    Engine::Ref<WukGame::RichTextItem> m_inputRichText;
    ChatInputType m_curChatInputType = ChatInputType::Chat;
    // Display text to token, in the order added.
    std::vector<std::pair<std::string, std::string>> m_showInfoToSenderDic;
    float m_inputTextStartX = 0;
    std::vector<std::string> m_timeoutKeys;
    int32_t m_inputChatLength = 50;
    uint64_t m_changeListener = 0;
};

}  // namespace KyvGame
