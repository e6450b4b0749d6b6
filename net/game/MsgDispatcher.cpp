/*
 * Routes results through two separate stores: shared handler entries listed per command, and four
 * parallel arrays that together form one pending slot per index. RegSeqHandle fills the arrays
 * together and ClearSlot resets them together; a slot is in use while its delegate tests true.
 * Answer, error and time-out paths keep one order: move the delegate out, clear the slot, close
 * the overlay, then call, so a handler may park a new request from inside its own call. Push
 * deliveries count their nesting depth, and removals asked for by RmvCmdHandle meanwhile leave the
 * lists when the outermost delivery ends.
 */
#include "net/game/MsgDispatcher.h"

#include <algorithm>

#include "core/app/DLogger.h"
#include "core/app/GameTime.h"
#include "net/game/GameClientHooks.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"

namespace KyvGame {

MsgDispatcher::MsgDispatcher(IGameClientHooks* hooks) : m_hooks(hooks) {}

MsgDispatcher::~MsgDispatcher() = default;

// Resolved on each call, so a dispatcher built with null follows whatever GameClientHooks::Get
// returns at that moment.
IGameClientHooks& MsgDispatcher::Hooks() const {
    return m_hooks != nullptr ? *m_hooks : GameClientHooks::Get();
}

float MsgDispatcher::NowTime() {
    return GameTime::unscaledTime;
}

bool MsgDispatcher::IsCmdFilterNoLog(int32_t cmdId) {
    return cmdId == net::netMacros::CS_CMD_HEATBEAT_RES;
}

// The stored sequence must match too: with 261 parked in slot 5, asking for 5 gives false.
bool MsgDispatcher::IsSlotFilled(uint32_t seq) const {
    const uint32_t i = seq % MAX_MSG_HANDLE;
    return static_cast<bool>(m_aMsgHandles[i]) && m_adwMsgRegSeq[i] == seq;
}

size_t MsgDispatcher::CmdHandleCount(int32_t cmdId) const {
    auto it = m_mapCmdHandle.find(cmdId);
    if (it == m_mapCmdHandle.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(), [](const auto& e) {
        return !e->removed && e->handle.IsAlive();
    }));
}

// A cleared slot holds sequence 0, which is also a valid echo, so emptiness is told by the
// delegate and not by the sequence.
void MsgDispatcher::ClearSlot(uint32_t index) {
    m_aMsgHandles[index] = CSMsgDelegate();
    m_fMsgRegTime[index] = 0;
    m_adwMsgRegSeq[index] = 0;
    m_aiMsgRegResCmdID[index] = 0;
}

void MsgDispatcher::RegSeqHandle(uint32_t seq, int32_t resCmd, CSMsgDelegate handler) {
    const uint32_t i = seq % MAX_MSG_HANDLE;
    CSMsgDelegate old;
    uint32_t oldSeq = 0;
    const bool hadOld = static_cast<bool>(m_aMsgHandles[i]);
    if (hadOld) {
        old = std::move(m_aMsgHandles[i]);
        oldSeq = m_adwMsgRegSeq[i];
        ClearSlot(i);
    }
    m_aMsgHandles[i] = std::move(handler);
    m_fMsgRegTime[i] = NowTime();
    m_adwMsgRegSeq[i] = seq;
    m_aiMsgRegResCmdID[i] = resCmd;
    // The older request is given up; the slot already belongs to the new one, so whatever its
    // handler does cannot disturb it.
    if (hadOld) {
        // Echo 0 closes no overlay; the other closing paths make the same exception.
        if (oldSeq != 0) Hooks().FinWaitUI(oldSeq);
        NotifyTimeout(old);
    }
}

void MsgDispatcher::Update() {
    // Time and limit are read once, so a handler that calls SetTimeout affects the next pass and
    // not the rest of this one.
    const float now = NowTime();
    const float timeout = m_timeout;
    for (int32_t n = 0; n < CHECK_TIMEOUT_PERFRAME; ++n) {
        // The cursor moves before the check and persists between calls, so a full round of 256
        // slots takes 26 calls and an expired request can wait that long to be noticed.
        m_dwLastCheckIndex = (m_dwLastCheckIndex + 1) % MAX_MSG_HANDLE;
        const uint32_t i = m_dwLastCheckIndex;
        if (!m_aMsgHandles[i] || !(now > m_fMsgRegTime[i] + timeout)) continue;
        const uint32_t seq = m_adwMsgRegSeq[i];
        DLogger::Error("msg timeout, resCmdID[{0}], reqSeq[{1}]", m_aiMsgRegResCmdID[i], seq);
        CSMsgDelegate handler = std::move(m_aMsgHandles[i]);
        ClearSlot(i);
        if (seq != 0) Hooks().FinWaitUI(seq);
        NotifyTimeout(handler);
    }
}

void MsgDispatcher::NotifyMsg(const net::CSPkg& pkg) {
    const uint32_t s = pkg.Head.Echo;
    const int32_t cmd = pkg.Head.Cmd;
    NotifyCmdHandle(cmd, CSMsgResult::NoError, &pkg);
    // The slot is examined after the push handlers have run, so a request they parked or closed is
    // already taken into account.
    const uint32_t i = s % MAX_MSG_HANDLE;
    if (!m_aMsgHandles[i] || m_adwMsgRegSeq[i] != s || m_aiMsgRegResCmdID[i] != cmd) return;
    CSMsgDelegate handler = std::move(m_aMsgHandles[i]);
    ClearSlot(i);
    if (s != 0) Hooks().FinWaitUI(s);
    handler(CSMsgResult::NoError, &pkg);
}

void MsgDispatcher::NotifyMiniMsg(net::CSMiniPkg& pkg) {
    NotifyMiniCmdHandle(pkg.Head.Cmd, CSMsgResult::NoError, pkg);
}

bool MsgDispatcher::NotifyMiniCmdHandle(int32_t cmdId, CSMsgResult result, net::CSMiniPkg& miniPkg) {
    // The view owns the package the handlers see, so their pointer is good only during this call.
    net::CSMiniPkgView view(miniPkg);
    return NotifyCmdHandle(cmdId, result, &view.Pkg());
}

// There is no package and so no command to compare; the sequence alone selects the request.
void MsgDispatcher::NotifySeqError(uint32_t seq, CSMsgResult result) {
    const uint32_t i = seq % MAX_MSG_HANDLE;
    if (!m_aMsgHandles[i] || m_adwMsgRegSeq[i] != seq) return;
    CSMsgDelegate handler = std::move(m_aMsgHandles[i]);
    ClearSlot(i);
    if (seq != 0) Hooks().FinWaitUI(seq);
    handler(result, nullptr);
}

// Returns true only if at least one live handler was called.
bool MsgDispatcher::NotifyCmdHandle(int32_t cmdId, CSMsgResult result, const net::CSPkg* pkg) {
    auto it = m_mapCmdHandle.find(cmdId);
    if (it == m_mapCmdHandle.end()) return false;
    // Copying the shared pointers keeps the entries valid when a handler registers, removes or
    // cleans while the loop runs.
    const std::vector<std::shared_ptr<Entry>> snapshot = it->second;
    if (m_handleLoopDepth++ == 0) m_rmvList.clear();
    // The destructor restores the depth on every way out, exceptions included; a depth stuck above
    // 0 would keep removed entries in their lists.
    struct LoopEnd {
        MsgDispatcher& self;
        ~LoopEnd() {
            if (--self.m_handleLoopDepth == 0) self.FinishHandleLoop();
        }
    } loopEnd{*this};
    bool called = false;
    for (const std::shared_ptr<Entry>& entry : snapshot) {
        // Tested right before each call, because an earlier handler may have removed this entry or
        // destroyed its owner.
        if (entry->removed || !entry->handle.IsAlive()) continue;
        called = true;
        entry->handle(result, pkg);
    }
    return called;
}

void MsgDispatcher::FinishHandleLoop() {
    std::vector<MsgHandleDataToRmv> queued;
    queued.swap(m_rmvList);
    for (const MsgHandleDataToRmv& rmv : queued) {
        DLogger::Error("-------------remove cmd handle on loop:{0}-----------", rmv.m_msgCmd);
    }
    // Removed entries and those whose owner has gone leave their lists.
    for (auto& [cmd, list] : m_mapCmdHandle) {
        // Every command is swept, since handlers may have removed entries of commands other than
        // the one delivered.
        std::erase_if(list, [](const std::shared_ptr<Entry>& e) { return e->removed || !e->handle.IsAlive(); });
    }
}

void MsgDispatcher::RegCmdHandle(int32_t cmdId, CSMsgDelegate handler) {
    if (!handler) return;
    std::vector<std::shared_ptr<Entry>>& list = m_mapCmdHandle[cmdId];
    for (const auto& e : list) {
        // Removed or ownerless entries do not count as repeats, so a handler taken out during a
        // delivery can be registered again within it.
        if (!e->removed && e->handle.IsAlive() && e->handle == handler) {
            DLogger::Error("-------------repeat RegCmdHandle:{0}-----------", cmdId);
            return;
        }
    }
    auto entry = std::make_shared<Entry>();
    entry->handle = std::move(handler);
    list.push_back(std::move(entry));
}

void MsgDispatcher::RmvCmdHandle(int32_t cmdId, const CSMsgDelegate& handler) {
    auto it = m_mapCmdHandle.find(cmdId);
    if (it == m_mapCmdHandle.end()) return;
    std::vector<std::shared_ptr<Entry>>& list = it->second;
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const std::shared_ptr<Entry>& e) { return !e->removed && e->handle == handler; });
    if (found == list.end()) return;
    // The flag is seen through every snapshot that shares the entry, so an outer delivery skips it
    // as well.
    if (m_handleLoopDepth > 0) {
        (*found)->removed = true;
        m_rmvList.push_back({cmdId, handler});
        return;
    }
    list.erase(found);
}

void MsgDispatcher::CleanAllNetMsg() {
    for (auto& [cmd, list] : m_mapCmdHandle) {
        // Clearing the map alone would not stop a delivery under way, which walks its own
        // snapshot.
        for (auto& e : list) e->removed = true;
    }
    m_mapCmdHandle.clear();
}

void MsgDispatcher::DispatchCmdStat(int32_t cmdId, int32_t pkgSize) {
    for (const CSMsgStatDelegate& handler : m_listStatHandle) {
        // Calling an empty std::function would throw, so empty ones are skipped.
        if (handler) handler(cmdId, pkgSize);
    }
}

}  // namespace KyvGame
