#pragma once

// The emoji notices and requests; the emoji table and one player's emoji data sit in the session.

#include <cstdint>
#include <vector>

#include "core/util/CSMsgResult.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "session/datacenter/DataCenterModule.h"
#include "session/player/EmojiData.h"

namespace net {
class CSPkg;
}  // namespace net

namespace KyvGame {

// The notices and requests; the logged-in role's emoji data lives and dies with its player data.
class EmojiNetMgr : public DataCenterModule<EmojiNetMgr> {
public:
    static constexpr size_t kMaxUsingList = 16;

    void Init() override;

    // The logged-in player's emoji; null without player data.
    static EmojiDataMgr* MainPlayerData();

    void ReqActiveEmoji(uint32_t emojiID);
    void ReqSetUsingEmoji(const std::vector<uint32_t>& usingList);
    void NotifyEmojiData(CSMsgResult result, const net::CSPkg* pkg);
    void NotifyUsingEmojiData(CSMsgResult result, const net::CSPkg* pkg);
    static void HandActiveEmojiRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandSetUsingEmojiRes(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
