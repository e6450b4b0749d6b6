#pragma once

// The friend requests (13001 to 13041) and the friend pushes: lists go to FriendMgr, answers show
// their tips. Only the application answer changes a list itself; every other change arrives with the
// next friend, block or stamina list.

#include <cstdint>
#include <string>

#include "core/app/Singleton.h"
#include "core/util/CSMsgResult.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class FriendNetMsgMgr : public Singleton<FriendNetMsgMgr> {
public:
    static constexpr size_t kMaxSearchNameBytes = 63;

    // Registers the push handlers (once per process).
    void Init();

    void FriendDataReq();
    void FriendApplyListReq();
    void FriendBlackListReq();
    void FriendTiLiListReq();
    void FriendReCommendReq();
    void FriendDelReq(uint64_t roleId);
    // The name is cut to the field's 63 bytes at a character boundary.
    void FriendSearchReq(const std::string& serchName);
    void FriendAddReq(uint64_t roleId);
    // Answers applications: one (APPLY_PROC_REFUSE, APPLY_PROC_PASS) or all with role id 0.
    void HandleFriendAddReq(uint64_t roleId, int32_t proType);
    void SetFriendBlackReq(uint64_t roleID);
    void FriendDelBlackReq(uint64_t roleId);
    void FriendSendTiliReq(uint64_t roleID, bool yijian);
    void FriendGetTiliReq(uint64_t roleId, bool onekey);
    // The settings' switch for refusing team invitations: nothing goes to the server.
    void SetNotAcceptInviteReq(bool notAccept) { (void)notAccept; }

    static void HandleFriendDataRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandleFriendReCommendReq(CSMsgResult result, const net::CSPkg* pkg);
    static void HandleFriendApplyListReq(CSMsgResult result, const net::CSPkg* pkg);
    static void HandleFriendBlackListReq(CSMsgResult result, const net::CSPkg* pkg);
    static void HandleFriendDelReq(CSMsgResult result, const net::CSPkg* pkg);
    static void HandleFriendTiliListRes(CSMsgResult result, const net::CSPkg* pkg);
    // Notifications that only pass the answer check.
    static void HandleFriendAgreeNotify(CSMsgResult result, const net::CSPkg* pkg);
    static void HandleFriendDefuseNotify(CSMsgResult result, const net::CSPkg* pkg);
    static void HandleFriendSendTiLiNotifyRes(CSMsgResult result, const net::CSPkg* pkg);
    // Answers of the requests sent with the waiting overlay.
    static void HandleFriendSearchRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandleFriendAddReqRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandleFriendAddRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandleSetFriendBlackReq(CSMsgResult result, const net::CSPkg* pkg);
    static void HandleFriendDelBlackRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandleFriendSendTiliRes(CSMsgResult result, const net::CSPkg* pkg);
    static void HandleFriendGetTiliRes(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
};

}  // namespace KyvGame
