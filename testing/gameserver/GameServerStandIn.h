#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"

namespace net {
class CSPkg;
class CSMiniPkg;
}  // namespace net

namespace StandIn {

class StandInTables;

// A loopback game server for tests: listens on 127.0.0.1 at a port the system picks, over TCP or
// WebSocket, and speaks the transport packet itself (security head, XXTEA and XOR, CRC-32) without the
// client's framing code. Nothing runs on a thread: the test polls it between client frames.
//
// Every request goes to the handler registered for its command (ServerHandlers.h; each feature area
// registers its own in a source file of its own). By default it answers the account login 2001 with a
// 2002 mini package (under the XOR key it holds, zero until then) that carries the new 4-byte key,
// which it uses from then on, on later connections too (the client keeps its keys across connects),
// and it echoes every heartbeat 2009 with a 2010 under the request's echo. Every packet it receives is
// recorded; one that breaks the framing is recorded as an error and closes that connection. Of the
// packets, log lines and errors only the most recent are kept (kPacketsKept, kLinesKept), so a long
// run stays flat. A packet whose head gives a length from kMaxPacketBytes up closes its connection
// before the rest is read; a connection whose peer leaves more than kUnsentBytesKept unread is closed.
// A connection that has sent no whole packet within Options::packetTimeout of being accepted, or has
// left a packet unfinished that long, is closed (a client sends its login at once); a failed accept
// is logged and tried again shortly, the listener staying.
//
// With `answerRoles` it plays the game server: the login road (the 2002 of a fresh login framed
// under the zero key, whether the account has a role, the random name 2014, the role creation 2003,
// the role login 2005 with the role's data and then the server time, currencies and heroes, the
// rename 2033 and the logout 2007), every other registered handler, and for a request no handler
// takes the not-supported result (kNotSupported) in its answer and a log line. Roles are PlayerModels
// kept per uin in the roles file when one is given, so that a later run finds them; new roles start
// from the sample tables.
//
// Test controls: per command a scripted answer, an error result, a delay, silence or a kick
// (Script); the server clock (SetServerTime).
class GameServerStandIn {
public:
    using Transport = ServerTransport;
    using Options = ServerOptions;

    // A role as the login road shows it; the rest of its model stays as it is.
    struct Role {
        uint64_t roleId = 0;
        std::string name;
        uint32_t createTime = 0;
        // 0 until the role has logged in once and left.
        uint32_t lastLogoutTime = 0;
        uint16_t level = 1;
    };
    // Result codes of refused role creations.
    static constexpr int32_t kNameEmpty = StandIn::kNameEmpty;
    static constexpr int32_t kNameTaken = StandIn::kNameTaken;

    struct Received {
        bool mini = false;
        uint16_t seq = 0;
        uint16_t cmd = 0;
        uint32_t echo = 0;  // 0 for mini packages
        std::vector<uint8_t> package;  // the plain package bytes
    };

    // What the server does with a request of one command instead of (or besides) its handler.
    struct Scripted {
        enum class Action {
            Handle,   // the handler answers (with `delay`)
            Answer,   // `fill` answers, in `answerCmd` (0: the request's own answer)
            Error,    // the request's own answer with the result `result`
            Silence,  // nothing is sent
            Kick,     // an unasked 2008 with `result` as the reason
        };
        Action action = Action::Handle;
        BodyFill fill;
        uint16_t answerCmd = 0;
        int32_t result = 0;
        std::string kickText;
        // Everything the request sends waits this long (packets of later requests may pass it).
        std::chrono::milliseconds delay{0};
        // How many requests it takes before the handler answers again; negative for all.
        int times = -1;

        static Scripted AnswerWith(BodyFill fill, uint16_t answerCmd = 0);
        static Scripted Error(int32_t result);
        static Scripted Silence();
        static Scripted Delay(std::chrono::milliseconds delay);
        static Scripted KickWith(int32_t reason, std::string text = {});
    };

    explicit GameServerStandIn(Options options);
    ~GameServerStandIn();
    GameServerStandIn(const GameServerStandIn&) = delete;
    GameServerStandIn& operator=(const GameServerStandIn&) = delete;

    uint16_t Port() const;
    // Runs the server's ready work (accepts, reads, writes, delayed answers now due) without blocking.
    void Poll();

    // The length a packet's head may give, and what may wait unsent on one connection.
    static constexpr size_t kMaxPacketBytes = 512000;
    static constexpr size_t kUnsentBytesKept = size_t{64} << 20;
    // What Packets(), LogLines() and Errors() keep: the most recent, within a count and a byte bound
    // (the newest always).
    static constexpr size_t kPacketsKept = 10000;
    static constexpr size_t kPacketBytesKept = size_t{32} << 20;
    static constexpr size_t kLinesKept = 10000;
    static constexpr size_t kLineBytesKept = size_t{4} << 20;

    // Connections accepted so far, the ended ones among them.
    size_t AcceptedCount() const;
    size_t OpenConnectionCount() const;
    // The packets received, oldest first.
    const std::deque<Received>& Packets() const;
    // Packets received so far, those no longer kept among them.
    size_t ReceivedCount() const;
    // Packets of one command.
    std::vector<Received> PacketsOf(uint16_t cmd) const;
    const std::deque<std::string>& Errors() const;
    // Everything the server logged (unhandled requests, scripted actions, notes on new roles, errors).
    const std::deque<std::string>& LogLines() const;
    // The key the server uses for mini packages now.
    uint32_t CurrentSimpleKey() const;

    void SetAnswerHeartbeat(bool answer);
    // Called for every packet, after the built-in answers.
    void SetOnPacket(std::function<void(const Received&)> handler);

    // The handlers; a test may add its own for a command nobody handles.
    HandlerRegistry& Handlers();
    const StandInTables& Tables() const;

    // Replaces what a command's requests get until cleared (or `times` requests have had it).
    void Script(uint16_t cmd, Scripted script);
    void ClearScript(uint16_t cmd);

    // To the connection accepted last; false when there is none.
    bool SendPkg(net::CSPkg& pkg);
    bool SendMiniPkg(net::CSMiniPkg& pkg);
    bool SendRaw(std::vector<uint8_t> bytes);
    // The role of an account; none when it has none.
    std::optional<Role> RoleOf(uint32_t uin) const;
    // Makes the account's role (from the tables when it has none) and sets these fields.
    void SetRole(uint32_t uin, Role role);
    // Gives the account the role written as the roles file keeps one (a sample account's developed
    // role), unless it has a role already, which the log says. False, with the reason naming the
    // field, when the role does not read or its role id or name is another account's.
    bool SeedRole(uint32_t uin, const nlohmann::json& role, std::string& error);
    // A sample account file's roles: its own ("uin" and "role") and those of "others", each with
    // its "uin" and "role" (the friends a developed role has), seeded as SeedRole does. Every role is
    // read before any is seeded; a uin, role id or name twice in the file is refused.
    bool SeedAccount(const nlohmann::json& account, std::string& error);
    // The roles file the roles are kept in; empty when none was given or the one given was refused
    // (not a regular file: the server then touches nothing there and keeps its roles while it runs).
    const std::string& RolesFile() const;
    // The whole model of an account's role; null when it has none.
    const PlayerModel* PlayerOf(uint32_t uin) const;
    // Changes the account's role and saves it; when the role is logged in, the parts' data pushes and
    // the features' pushes that follow from the change go to its connection. False when the account
    // has no role.
    bool UpdatePlayer(uint32_t uin, const std::function<void(PlayerModel&)>& change, uint32_t pushParts = 0);
    // Runs server-side work for a logged-in role as a handler would (its pushes and saves go to that
    // role's connection; it has no request to answer). False when the role is not logged in.
    bool RunForRole(uint64_t roleId, const Handler& work);
    // Ends the session of the connection accepted last with an unasked 2008.
    bool Kick(int32_t reason, const std::string& reasonText = {});
    // The latest second of the server clock: the protocol's times are signed 32-bit, and a time a year
    // after the clock (an activity's end) still fits.
    static constexpr uint32_t kLatestServerTime = 0x7FFFFFFFu - 366u * 86400u;
    // The server clock the answers carry (seconds since 1970); 0 goes back to the real clock, which
    // stops at kLatestServerTime. False, and the clock as it was, for a second past kLatestServerTime.
    // Either way the clock stands no earlier than the latest second the roles file's roles were kept
    // at (a role's clock never runs backwards between runs): it waits there for a real clock behind it.
    bool SetServerTime(uint32_t seconds);
    // The real clock's pace from that second on (a run's day then ends when the check expects); false for
    // a second past kLatestServerTime.
    bool SetServerClockFrom(uint32_t seconds);
    uint32_t ServerTime() const;
    // Sends the server time 2028 to the connection accepted last.
    bool PushServerTime();

    // Closes the connection accepted last from the server's side.
    void CloseConnection();
    // The same once everything sent so far has gone out, as a server that ends a session does.
    void CloseConnectionAfterSends();

    // Packets as the server frames them, for tests that change a byte on purpose.
    std::vector<uint8_t> FrameFull(const std::vector<uint8_t>& package, uint16_t seq) const;
    std::vector<uint8_t> FrameMini(const std::vector<uint8_t>& package, uint16_t seq) const;
    static std::vector<uint8_t> Pack(net::CSPkg& pkg);
    static std::vector<uint8_t> Pack(net::CSMiniPkg& pkg);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace StandIn
