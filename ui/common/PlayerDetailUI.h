#pragma once

// Another player's card: head, name, official rank, server, level, power, the heroes of the shown
// line-up, and the social actions on that player (friend, block list, report, private chat). Opened from
// a name through IChatUI.ShowPlayerDetail, whose listener (the chat's UI controller) asks the server for
// the profile (2029) and opens the window with the answer.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/common/HeroItemIcon.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSRoleBaseShowData;
}

class OtherPlayerData;

namespace KyvGame {

class ChatBaseData;

// A friend's look as the friend records carry it: head 0 is an uploaded photo.
struct ContactHead {
    uint32_t head = 0;
    uint32_t headSex = 0;
    int32_t frame = 0;
    std::string url;
    int32_t bodyType = 0;
};

// What the profile displays need of the social, profile and hero features; each does nothing (or
// answers no) until its feature fills it from app/.
struct ProfileHooks {
    // Friends (the friend lists and their requests 13009, 13005, 13039, 13041).
    static inline std::function<bool(uint64_t roleId)> isFriend;
    static inline std::function<bool(uint64_t roleId)> isBlack;
    static inline std::function<void(uint64_t roleId)> friendAddReq;
    static inline std::function<void(uint64_t roleId)> friendDelReq;
    static inline std::function<void(uint64_t roleId)> setFriendBlackReq;
    static inline std::function<void(uint64_t roleId)> friendDelBlackReq;
    // Chat and reports.
    static inline std::function<bool(uint64_t roleId)> hasUnreadPrivateChat;
    static inline std::function<void(uint64_t roleId)> openReport;
    // The head widget of a player under `parent` (made on first use by the profile feature).
    static inline std::function<void(UIWindowBase& owner, Engine::Transform* parent, const OtherPlayerData& player)>
        showHead;
    // The same widget from a head's four values (head id, head sex, frame, photo address).
    static inline std::function<void(UIWindowBase& owner, Engine::Transform* parent, uint32_t head, uint32_t headSex, int32_t frame,
                                     const std::string& url)>
        showHeadValues;
    // The same widget showing the empty head. This hook and showRoleHead answer the widget they made or
    // reused (owned by `owner`; null without one), so that a row can keep it.
    static inline std::function<UIWindowWidget*(UIWindowBase& owner, Engine::Transform* parent)> showNullHead;
    // The same widget from a chat message's sender, a friend record and a role's show record, each with
    // its own fall-backs down to the default head, so that a reused row never keeps the portrait of the
    // player it showed before.
    static inline std::function<void(UIWindowBase& owner, Engine::Transform* parent, const ChatBaseData& sender)> showChatHead;
    static inline std::function<void(UIWindowBase& owner, Engine::Transform* parent, const ContactHead& contact)> showContactHead;
    static inline std::function<UIWindowWidget*(UIWindowBase& owner, Engine::Transform* parent, const net::CSRoleBaseShowData& role)>
        showRoleHead;
    // The same widget (made on first use) calls `onClick` when tapped.
    static inline std::function<void(UIWindowBase& owner, Engine::Transform* parent, std::function<void()> onClick)> bindHeadClick;
    // "【name】" of the official rank in the rank's colours; false, with the text untouched, without a row.
    static inline std::function<bool(Engine::Text* text, uint32_t guanZhiId)> showOfficerTitle;
    // The number of emoji configs (the profile feature's table).
    static inline std::function<size_t()> emojiConfigCount;
    // The read-only detail of one hero of the player's line-up.
    static inline std::function<void(const OtherPlayerData& player, size_t heroIndex)> openHeroDetail;
    static void ResetAll();
};

class PlayerDetailUI : public UIWindow {
public:
    static constexpr int32_t kFuncFriend = 304;
    static constexpr int32_t kFuncRankZhanQu = 716;
    static constexpr uint32_t kChatDotEffect = 4;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void Init(std::shared_ptr<OtherPlayerData> playerData);
    void RefreshButtons();
    void RefreshChatRedNode();

    void OnClickReportBtn();
    void OnClickAddFriendBtn();
    void OnClickDelFriendBtn();
    void OnClickAddBlackBtn();
    void OnClickDelBlackBtn();
    void OnClickRemoveBlackBtn();
    void OnClickChatBtn();

    const OtherPlayerData* PlayerData() const { return m_playerData.get(); }
    const std::vector<std::unique_ptr<IHeroItemIcon>>& HeroItems() const { return m_heroItemList; }

    Engine::Transform* m_tfHeadIcon = nullptr;
    Engine::Text* m_textplayerName = nullptr;
    Engine::Text* m_textOfficer = nullptr;
    Engine::Text* m_textServerId = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Transform* m_tfHeroItemContent = nullptr;
    Engine::Text* m_textLv = nullptr;
    Engine::Text* m_textFight = nullptr;
    Engine::Text* m_textMainLevelInfo = nullptr;
    Engine::Text* m_textBossLevelInfo = nullptr;
    Engine::Button* m_btnReport = nullptr;
    Engine::Button* m_btnAddBlack = nullptr;
    Engine::Button* m_btnDelBlack = nullptr;
    Engine::Button* m_btnAddFriend = nullptr;
    Engine::Button* m_btnDelFriend = nullptr;
    Engine::Button* m_btnChat = nullptr;
    Engine::SceneObject* m_goChatRedNode = nullptr;

private:
    void RefreshPlayerInfo();
    void RefreshHeroes();
    bool FriendFuncOpen() const;

    uint64_t m_roleID = 0;
    std::string m_roleName;
    uint32_t m_level = 0;
    int32_t m_bodyType = 1;
    std::shared_ptr<OtherPlayerData> m_playerData;
    std::vector<std::unique_ptr<IHeroItemIcon>> m_heroItemList;
};

}  // namespace KyvGame
