/*
 * Resolves which host answers a call and takes in the query of a share link. The facade's
 * forwarders in the header go through Lib(), which picks the registered implementation or a shared
 * default object. OnShowShareResult feeds two static stores, the whole query and the separate
 * inviter fields, and ResetForTests empties both.
 */
#include "platform/minigame/MiniGameLib.h"

#include <stdexcept>

#include "core/app/BLogger.h"
#include "platform/PlatformJson.h"

namespace WebGLMiniGame {

IMiniGameLib& MiniGameLib::Lib() {
    // Built on the first call and kept until the program ends. The choice below is made anew each
    // time, so a host registered later serves the next call.
    static MiniGameNoHost noHost;
    return m_imp ? *m_imp : noHost;
}

void MiniGameLib::GetWXMenuButtonBoundingClientRect(int32_t& bottom) {
    int32_t width = 0, height = 0, left = 0, right = 0, top = 0;
    // Cleared first, so a host that leaves it unset yields 0.
    bottom = 0;
    Lib().GetWXMenuButtonBoundingClientRect(width, height, left, right, top, bottom);
}

void MiniGameLib::OnShowShareResult(const std::optional<TextMap>& queryDic) {
    // A missing query changes nothing: the query and inviter of an earlier link stay.
    if (!queryDic) return;
    s_queryDic = queryDic;
    const TextMap& q = *queryDic;
    if (auto it = q.find(std::string(m_shareSvrIDName)); it != q.end()) MiniGameShareInfo::m_inviter_svrid = it->second;
    if (auto it = q.find(std::string(m_shareRoleIDName)); it != q.end()) MiniGameShareInfo::m_inviter_roleid = it->second;
    if (auto it = q.find(std::string(m_shareTypeName)); it != q.end()) {
        // A type that is no decimal integer is skipped; the keys after it still count.
        if (std::optional<int32_t> type = WukGame::ParseInt32(it->second)) {
            MiniGameShareInfo::m_inviter_type = *type;
        } else {
            WukGame::BLogger::Warning("share query: inviter_type is not a decimal integer: {0}", it->second);
        }
    }
    if (auto it = q.find(std::string(m_groupBuyChapterId)); it != q.end()) MiniGameShareInfo::m_inviter_chapterId = it->second;
    if (auto it = q.find(std::string(m_shareInviteTime)); it != q.end()) MiniGameShareInfo::m_invite_time = it->second;
}

void MiniGameLib::ResetForTests() {
    s_queryDic.reset();
    m_miniGameOnshow.Clear();
    MiniGameShareInfo::m_inviter_svrid.clear();
    MiniGameShareInfo::m_inviter_roleid.clear();
    MiniGameShareInfo::m_inviter_type = 0;
    MiniGameShareInfo::m_invite_time.clear();
    MiniGameShareInfo::m_inviter_chapterId.clear();
}

void WXUdpSocket::Create(const std::string&, int32_t, int32_t) {
    throw std::runtime_error("not support");
}

void WXUdpSocket::Send(const uint8_t*, int32_t, int32_t) {
    throw std::runtime_error("not support");
}

void WXUdpSocket::Close() {
    throw std::runtime_error("not support");
}

}  // namespace WebGLMiniGame
