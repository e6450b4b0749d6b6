#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace net {
class CSPkg;
class CSMiniPkg;
}  // namespace net

namespace StandIn {

// A loopback game server for tests: listens on 127.0.0.1 at a port the system picks, over TCP or
// WebSocket, and speaks the transport packet itself (security head, XXTEA and XOR, CRC-32) without the
// client's framing code. Nothing runs on a thread: the test polls it between client frames.
//
// By default it answers the account login 2001 with a 2002 mini package (under the XOR key it holds,
// zero until then) that carries the new 4-byte key, which it uses from then on, on later connections
// too (the client keeps its keys across connects), and it echoes every
// heartbeat 2009 with a 2010 under the request's echo. Every packet it receives is recorded; one that
// breaks the framing is recorded as an error and closes that connection.
//
// With `answerRoles` it also plays the login service: the 2002 of a fresh login (not a reconnect) is
// framed under the zero key, as the client starts every game login with it; the 2002 says whether the account (the uin of the
// 2001) has a role on this server, and it answers the random name 2014 with 2015, the role creation
// 2003 with 2004 (an empty or taken name is refused), the role login 2005 with 2006 carrying the role's
// data and then the server time 2028, the rename 2033 with 2034, and the logout 2007 with 2008.
// Roles are kept per uin, and in a
// JSON file when one is given, so that a later run finds the role created before.
class GameServerStandIn {
public:
    enum class Transport { Tcp, WebSocket };

    struct Options {
        Transport transport = Transport::Tcp;
        // The key text of full packages.
        std::string encKey;
        // The 4-byte key the login answer hands out.
        uint32_t simpleEncKey = 0x5A17C3E1u;
        bool answerLogin = true;
        bool answerHeartbeat = true;
        bool answerRoles = false;
        // Where the roles are kept between runs; none when empty.
        std::string rolesFile;
    };

    struct Role {
        uint64_t roleId = 0;
        std::string name;
        uint32_t createTime = 0;
        // 0 until the role has logged in once and left.
        uint32_t lastLogoutTime = 0;
        uint16_t level = 1;
    };
    // Result codes of refused role creations.
    static constexpr int32_t kNameEmpty = 20020011;
    static constexpr int32_t kNameTaken = 20020013;

    struct Received {
        bool mini = false;
        uint16_t seq = 0;
        uint16_t cmd = 0;
        uint32_t echo = 0;  // 0 for mini packages
        std::vector<uint8_t> package;  // the plain package bytes
    };

    explicit GameServerStandIn(Options options);
    ~GameServerStandIn();
    GameServerStandIn(const GameServerStandIn&) = delete;
    GameServerStandIn& operator=(const GameServerStandIn&) = delete;

    uint16_t Port() const;
    // Runs the server's ready work (accepts, reads, writes) without blocking.
    void Poll();

    size_t AcceptedCount() const;
    size_t OpenConnectionCount() const;
    const std::vector<Received>& Packets() const;
    // Packets of one command.
    std::vector<Received> PacketsOf(uint16_t cmd) const;
    const std::vector<std::string>& Errors() const;
    // The key the server uses for mini packages now.
    uint32_t CurrentSimpleKey() const;

    void SetAnswerHeartbeat(bool answer);
    // Called for every packet, after the built-in answers.
    void SetOnPacket(std::function<void(const Received&)> handler);

    // To the connection accepted last; false when there is none.
    bool SendPkg(net::CSPkg& pkg);
    bool SendMiniPkg(net::CSMiniPkg& pkg);
    bool SendRaw(std::vector<uint8_t> bytes);
    // The role of an account; none when it has none.
    std::optional<Role> RoleOf(uint32_t uin) const;
    void SetRole(uint32_t uin, Role role);
    // Ends the session of the connection accepted last with an unasked 2008.
    bool Kick(int32_t reason, const std::string& reasonText = {});
    // The server clock the answers carry (seconds since 1970).
    void SetServerTime(uint32_t seconds);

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
