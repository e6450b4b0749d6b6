/*
 * Turns link tokens into clickable rich-text links and lets the input row show a short name where
 * the sent message carries the whole token. For a received token, InitParam fills the link from
 * the parsed pieces, GetText draws it and a click asks the server for the item. While the player
 * types, the field holds display text and m_showInfoToSenderDic pairs it with tokens; a field
 * change expands the text for the overlay and drops pairs whose text is gone. A pair must
 * therefore be stored before the field is set.
 */
#include "features/chat/ChatLink.h"

#include <charconv>
#include <limits>

#include "core/events/GameEvent.h"
#include "core/services/DStringUtil.h"
#include "core/text/LocalizationManager.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RegexUtil.h"
#include "core/util/StringFormat.h"
#include "core/util/Utf16.h"
#include "core/util/WukUtil.h"
#include "engine/SceneObject.h"
#include "features/chat/ChatSys.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

namespace {

// Anchored at both ends, so only a text that is one whole token matches. The numbers are digits
// only, which leaves out negative parameters that ParseChatLinkToken itself accepts.
constexpr std::string_view kTokenPattern = R"(^\[\d+\|.+\|\d+\|\d+\|\d+\|\d+]$)";
constexpr int32_t kTextPlaceholder = 20070010;
constexpr int32_t kInputLimit = 50;
constexpr int32_t kInputLimitEnglish = 240;

// Length in UTF-16 units, so a three-byte UTF-8 character counts as 1 rather than 3.
size_t Units(const std::string& text) { return Utf8ToUtf16(text).size(); }

// Empty pieces are dropped, not kept as blanks: "[1||5|3|0|7]" yields five pieces, which the
// caller's count of six then refuses.
std::vector<std::string> SplitToken(const std::string& token) {
    std::vector<std::string> pieces;
    std::string cur;
    for (char c : token) {
        if (c == '[' || c == '|' || c == ']') {
            if (!cur.empty()) pieces.push_back(std::move(cur));
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty()) pieces.push_back(std::move(cur));
    return pieces;
}

// Succeeds only when the whole string is one number that fits N; trailing characters or an
// overflow fail.
template <class N>
bool ParseNumber(const std::string& s, N& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

std::optional<ChatLinkToken> ParseChatLinkToken(const std::string& token) {
    const std::vector<std::string> pieces = SplitToken(token);
    if (pieces.size() != 6) return std::nullopt;
    ChatLinkToken t;
    uint32_t type = 0;
    // Read as 32 bits first so that 256 is refused here instead of wrapping to 0 in the one-byte
    // type.
    if (!ParseNumber(pieces[0], type) || type > std::numeric_limits<uint8_t>::max()) return std::nullopt;
    t.type = static_cast<uint8_t>(type);
    t.desc = StripPlayerMarkup(pieces[1]);
    for (size_t i = 0; i < 4; ++i)
        if (!ParseNumber(pieces[i + 2], t.params[i])) return std::nullopt;
    return t;
}

// ---- the link

void ChatLinkParam::InitParam(const std::string& formatString, const std::any& exData) {
    m_exData = exData;
    std::optional<ChatLinkToken> t = ParseChatLinkToken(formatString);
    // A malformed token leaves the link type at None, for which GetText returns nothing and a
    // click does nothing.
    if (!t) return;
    m_linkType = static_cast<LinkType>(t->type);
    m_desc = t->desc;
    m_param1 = t->params[0];
    m_param2 = t->params[1];
    m_param3 = t->params[2];
    m_param4 = t->params[3];
}

std::string ChatLinkParam::GetText() {
    if (m_linkType != LinkType::Goods) return {};
    std::string text = "[" + m_desc + "]";
    // param2 is the item's quality: 0 and 1 stay plain, 2 and up are coloured. The comparison is
    // unsigned, so a negative value also takes the coloured branch.
    if (static_cast<uint64_t>(m_param2) >= 2) return UICommonCfg::GetQualityColorDesc(text, static_cast<int>(m_param2));
    return text;
}

void ChatLinkParam::LinkOnClick() {
    if (m_linkType != LinkType::Goods) return;
    LinkItemDetialReq();
}

void ChatLinkParam::LinkItemDetialReq() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_ITEM_DETAIL_REQ);
    if (!pkg) return;
    net::CSItemDetailReq& req = *pkg->Body->ItemDetailReq();
    req.RoleID = OwnerRoleId();
    req.ItemGID = static_cast<uint32_t>(m_param1);
    GameClient::Instance().SendCSMsg(*pkg, net::netMacros::CS_CMD_ITEM_DETAIL_RES,
                                     CSMsgDelegate::Callable(nullptr, [](CSMsgResult r, const net::CSPkg* res) {
                                         if (WukUtil::CheckHaveError(r, res, "CSItemDetailRes") || res->Body == nullptr) return;
                                         if (const auto* body = res->Body->ItemDetailRes()) ShowResultTip(body->Result);
                                     }),
                                     true);
}

uint64_t ChatLinkParam::OwnerRoleId() const {
    // Only the low halves: a sender's negative number must not set the high half of the role id.
    return (static_cast<uint64_t>(static_cast<uint32_t>(m_param3)) << 32) | static_cast<uint32_t>(m_param4);
}

// The inverse of ParseChatLinkToken, as long as desc is not empty and has no separator between its
// characters; "a|b" would split into a seventh piece.
std::string ChatLinkParam::BuildLinkChatInfo(uint8_t type, const std::string& desc, int64_t p1, int64_t p2, int64_t p3, int64_t p4) {
    return StringFormat::Format("[{0}|{1}|{2}|{3}|{4}|{5}]", static_cast<int32_t>(type), desc, p1, p2, p3, p4);
}

// ---- the input

ChatInputMgr::ChatInputMgr(Engine::InputField* input, WukGame::RichTextItem* overlay) : m_chatInput(input), m_inputRichText(overlay) {
    if (LocalizationManager::Instance().CurrentLanguageType() == LocalizationManager::ResLanguageType::RES_LANGUAGE_TYPE_EN)
        m_inputChatLength = kInputLimitEnglish;
    else
        m_inputChatLength = kInputLimit;
    if (input != nullptr) {
        m_changeListener = input->onValueChanged.AddListener([this](const std::string& text) { OnInputChange(text); });
        input->SetCharacterLimit(m_inputChatLength);
    }
    // The overlay's resting x, from which OnInputChange works out every shift; reading it later
    // could pick up an already shifted position.
    if (overlay != nullptr) m_inputTextStartX = overlay->transform()->localPosition().x;
}

ChatInputMgr::~ChatInputMgr() {
    // The listener captures this, so it must not stay on a field that outlives the manager.
    if (m_chatInput) m_chatInput->onValueChanged.RemoveListener(m_changeListener);
}

std::string ChatInputMgr::Field() const { return m_chatInput ? m_chatInput->text() : std::string(); }

void ChatInputMgr::SetField(const std::string& text) {
    if (m_chatInput) m_chatInput->SetText(text);
}

std::string* ChatInputMgr::Find(const std::string& desc) {
    for (auto& [shown, token] : m_showInfoToSenderDic)
        if (shown == desc) return &token;
    return nullptr;
}

void ChatInputMgr::InitInput(uint32_t channel) {
    SetField({});
    const std::string unsent = ChatSys::Instance().GetUnSendText(m_curChatInputType);
    if (unsent.empty())
        SetDefualtInputInfo(channel);
    else
        SetInpute(unsent);
}

void ChatInputMgr::SetDefualtInputInfo(uint32_t) {
    if (!m_inputRichText) return;
    m_inputRichText->UpdateLabel(UICommonCfg::GetColorDesc("838b81", TextConfigMgr::Instance().GetText(kTextPlaceholder)));
}

void ChatInputMgr::SetInpute(const std::string& text) {
    std::string result = text;
    if (std::optional<std::vector<std::string>> groups = RegexUtil::FirstMatchGroups(kTokenPattern, text)) {
        for (const std::string& group : *groups) {
            std::optional<ChatLinkToken> t = ParseChatLinkToken(group);
            // The pattern's text part also matches "|", so a token with seven pieces gets this far
            // and stays in the field as raw text.
            if (!t) continue;
            const size_t at = result.find(group);
            if (at != std::string::npos) result.replace(at, group.size(), t->desc);
            // One token per display text: a restored token replaces the one already stored,
            // whereas AddInput refuses the newcomer.
            if (std::string* token = Find(t->desc))
                *token = group;
            else
                m_showInfoToSenderDic.emplace_back(t->desc, group);
        }
    }
    SetField(result);
}

// Replaces the first occurrence of each display text with its token, in the order the links were
// added, each search running on the text as expanded so far. It also changes state: a pair whose
// text is no longer found is forgotten, so typing the same word again later gives plain text.
std::string ChatInputMgr::EncodeShowInfoToSender(const std::string& text) {
    std::string out = text;
    m_timeoutKeys.clear();
    for (const auto& [shown, token] : m_showInfoToSenderDic) {
        const size_t at = out.find(shown);
        if (at == std::string::npos) {
            m_timeoutKeys.push_back(shown);
            continue;
        }
        out.replace(at, shown.size(), token);
    }
    // Erased only after the loop above, which is still iterating over the same vector.
    for (const std::string& stale : m_timeoutKeys)
        std::erase_if(m_showInfoToSenderDic, [&](const auto& e) { return e.first == stale; });
    return out;
}

void ChatInputMgr::AddInput(const std::string& link, const std::string& showText) {
    // The limit counts the display text, not the longer token. An addition that doesn't fit is
    // dropped whole: 48 units plus "[e01]" make 53, over 50.
    if (Units(Field()) + Units(showText) > static_cast<size_t>(m_inputChatLength)) return;
    // Emoji pass the same string twice and need no pair, so they can repeat. A link whose display
    // text is already paired is refused, since one text can't stand for two tokens.
    if (link != showText) {
        if (Find(showText) != nullptr) return;
        m_showInfoToSenderDic.emplace_back(showText, link);
    }
    SetField(Field() + showText);
}

void ChatInputMgr::ClearData(uint32_t channel) {
    SetField({});
    m_showInfoToSenderDic.clear();
    // Comes last because emptying the field runs OnInputChange, which would overwrite the
    // placeholder label.
    SetDefualtInputInfo(channel);
}

void ChatInputMgr::OnInputChange(const std::string& text) {
    std::string clean = text;
    if (WukGame::DStringUtil::RemoveSurrogate(clean)) {
        SetField(clean);
        return;  // setting the field again runs this once more with the clean text
    }
    if (!m_inputRichText) return;
    m_inputRichText->UpdateLabel(EncodeShowInfoToSender(clean));
    Engine::Transform* t = m_inputRichText->transform();
    Engine::Vector3 p = t->localPosition();
    const float width = m_inputRichText->Width();
    // Shifts an overlong line left by its excess so that its end stays in view: a width of 400
    // against 350 moves it 50 left of the start.
    p.x = OnlyOneLine && width > LineWidth ? m_inputTextStartX - (width - LineWidth) : m_inputTextStartX;
    t->SetLocalPosition(p);
}

// The draft is saved with its tokens expanded, because the pairs die with this object and
// InitInput rebuilds them from the token.
void ChatInputMgr::OnDestroy() { ChatSys::Instance().AddUnSendText(m_curChatInputType, GetInputInfo()); }

}  // namespace KyvGame
