#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/util/CSMsgResult.h"
#include "net/game/CSMsgDelegate.h"

namespace net {
class CSPkg;
class CSMiniPkg;
}

namespace KyvGame {

class IGameClientHooks;

// Hands every received package to the code that waits for it: first to the push handlers of its
// command id (any number, in registration order), then to the answer handler parked in one of 256
// pending slots under the request's echo sequence number (slot = echo mod 256) when the echo and the
// expected answer command both match. Pending slots are closed by their answer, by a time-out (scanned
// 10 slots per frame) or by a newer request landing on the same slot; both of the latter give
// MsgTimeOut. The waiting overlay of an echo is closed with its slot. Main thread only.
//
// Each delivery walks a snapshot of the push handlers: one removed during a delivery is not called
// from then on (its owner may be gone), and is taken out of the list after the delivery with an error
// line; one added during a delivery is called from the next package.
class MsgDispatcher {
public:
    static constexpr int32_t CHECK_TIMEOUT_PERFRAME = 10;
    static constexpr int32_t MAX_MSG_HANDLE = 256;

    using CSMsgStatDelegate = std::function<void(int32_t cmdId, int32_t pkgSize)>;

    // The hooks close waiting overlays; null uses the installed ones.
    explicit MsgDispatcher(IGameClientHooks* hooks = nullptr);
    ~MsgDispatcher();
    MsgDispatcher(const MsgDispatcher&) = delete;
    MsgDispatcher& operator=(const MsgDispatcher&) = delete;

    void RegSeqHandle(uint32_t seq, int32_t resCmd, CSMsgDelegate handler);
    void Update();
    void NotifyMsg(const net::CSPkg& pkg);
    // A mini package goes to the push handlers of its command only, shown as a full package.
    void NotifyMiniMsg(net::CSMiniPkg& pkg);
    bool NotifyCmdHandle(int32_t cmdId, CSMsgResult result, const net::CSPkg* pkg);
    // The push handlers get a full package with the mini head's Magic, Cmd and PkgLen (Ver, Echo and
    // SvrTime 0) over the mini package's own body.
    bool NotifyMiniCmdHandle(int32_t cmdId, CSMsgResult result, net::CSMiniPkg& miniPkg);
    bool NotifyCmdError(int32_t cmdId, CSMsgResult result) { return NotifyCmdHandle(cmdId, result, nullptr); }
    void NotifySeqError(uint32_t seq, CSMsgResult result);
    static void NotifyTimeout(const CSMsgDelegate& handler) { handler(CSMsgResult::MsgTimeOut, nullptr); }

    // A handler equal to one already registered for the command is refused with an error line.
    void RegCmdHandle(int32_t cmdId, CSMsgDelegate handler);
    void RmvCmdHandle(int32_t cmdId, const CSMsgDelegate& handler);
    void CleanAllNetMsg();
    void SetTimeout(float seconds) { m_timeout = seconds; }
    float Timeout() const { return m_timeout; }

    void RegCmdStatHandle(CSMsgStatDelegate handler) { m_listStatHandle.push_back(std::move(handler)); }
    void DispatchCmdStat(int32_t cmdId, int32_t pkgSize);
    static bool IsCmdFilterNoLog(int32_t cmdId);
    static float NowTime();

    // For inspection.
    bool IsSlotFilled(uint32_t seq) const;
    size_t CmdHandleCount(int32_t cmdId) const;

private:
    struct Entry {
        CSMsgDelegate handle;
        bool removed = false;
    };
    struct MsgHandleDataToRmv {
        int32_t m_msgCmd = 0;
        CSMsgDelegate m_handle;
    };

    IGameClientHooks& Hooks() const;
    void ClearSlot(uint32_t index);
    void FinishHandleLoop();

    IGameClientHooks* m_hooks = nullptr;
    std::array<CSMsgDelegate, MAX_MSG_HANDLE> m_aMsgHandles;
    std::array<float, MAX_MSG_HANDLE> m_fMsgRegTime{};
    std::array<uint32_t, MAX_MSG_HANDLE> m_adwMsgRegSeq{};
    std::array<int32_t, MAX_MSG_HANDLE> m_aiMsgRegResCmdID{};
    uint32_t m_dwLastCheckIndex = 0;
    std::map<int32_t, std::vector<std::shared_ptr<Entry>>> m_mapCmdHandle;
    std::vector<CSMsgStatDelegate> m_listStatHandle;
    std::vector<MsgHandleDataToRmv> m_rmvList;
    // Deliveries under way; a delivery may start inside another (a send that fails at once).
    int32_t m_handleLoopDepth = 0;
    float m_timeout = 5;
};

}  // namespace KyvGame
