#pragma once

// The stand-in game server's handlers: one per request command, each feature area registering its
// own from one source file (see FeatureHandlers.cpp and docs/ARCHITECTURE.md, "Server connection").

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "testing/gameserver/PlayerModel.h"

namespace net {
class CSPkg;
class CSPkgBody;
class CSBootyAwardList;
class ProtoResult;
}  // namespace net

namespace StandIn {

class RoleStore;
class StandInTables;

enum class ServerTransport { Tcp, WebSocket };

struct ServerOptions {
    ServerTransport transport = ServerTransport::Tcp;
    // The key text of full packages.
    std::string encKey;
    // The 4-byte key the login answer hands out.
    uint32_t simpleEncKey = 0x5A17C3E1u;
    bool answerLogin = true;
    bool answerHeartbeat = true;
    // Plays the game server: the role road and every registered handler, and the not-supported
    // answer for the rest. Without it only the account login and the heartbeat are answered and the
    // test answers the rest itself.
    bool answerRoles = false;
    // Where the roles are kept between runs; none when empty.
    std::string rolesFile;
    // The sample tables the build writes; StandInTables::DefaultDir() when empty.
    std::string tablesDir;
    NewRoleStart newRole;
    // The roles of GM accounts: only their GM lines run; every other role's line is refused.
    std::vector<uint64_t> gmRoles;
    // Every log line of the server; none keeps them in LogLines() only.
    std::function<void(const std::string&)> logSink;
    // The world the roles play on, told in their base data (0: none told).
    uint16_t worldId = 0;
    // A connection that has sent no whole packet this long after it was accepted, or has left a
    // packet unfinished this long, is closed: a client sends its login as soon as it connects and
    // each packet whole, so only a peer that holds a connection without sending is cut, never one
    // that has logged in and then stays quiet. Zero: no time-out.
    std::chrono::milliseconds packetTimeout{30000};
};

// The parts of the model a change touched; each has its data push (see Request::Changed).
namespace ModelPart {
inline constexpr uint32_t kBase = 1u << 0;        // 2021: level, experience, gold, diamond, stamina
inline constexpr uint32_t kBag = 1u << 1;         // 2021: the whole bag
inline constexpr uint32_t kLevels = 1u << 2;      // 2021: the unlocked levels
inline constexpr uint32_t kStages = 1u << 3;      // 2021: the stage records and their stars
inline constexpr uint32_t kCurrencies = 1u << 4;  // 2039: the other currencies
inline constexpr uint32_t kHeroes = 1u << 5;      // 9002: the hero list
inline constexpr uint32_t kHeroPlan = 1u << 6;    // 9001: the fight plan
inline constexpr uint32_t kFashion = 1u << 7;    // 2021: the owned fashions
inline constexpr uint32_t kAll = (1u << 8) - 1;
}  // namespace ModelPart

// The result a request nobody handles is answered with: the "not open" tip.
inline constexpr int32_t kNotSupported = 20010051;
// Results of refused role creations, renames and role logins, each with a text of its own (a result
// is shown as the text of its number).
inline constexpr int32_t kNameEmpty = 20020011;
inline constexpr int32_t kNameTaken = 20029001;
inline constexpr int32_t kNoRole = 20029002;
// The result of a request whose handler failed on the role's state (a member of the wrong type in a
// hand-edited roles file); the role's other requests go on.
inline constexpr int32_t kRoleStateBroken = 20029003;
// Results of a use or purchase the role cannot afford: too few of the item, too little currency.
inline constexpr int32_t kItemShort = 20010080;
inline constexpr int32_t kCurrencyShort = 20010081;
// A purchase whose price ladder has no row.
inline constexpr int32_t kPriceMissing = 20010118;
// A level the role has not unlocked, at that difficulty or in its mode.
inline constexpr int32_t kLevelLocked = 21042770;

// Role events (Request::RaiseEvent).
inline constexpr const char* kEventStageWon = "StageWon";
// The role was told its open functions, as it asks for them among its login data.
inline constexpr const char* kEventFunctionsSent = "FunctionsSent";
// The role's experience raised its level (after its level-up award went out).
inline constexpr const char* kEventLevelUp = "LevelUp";

using BodyFill = std::function<void(net::CSPkgBody&)>;

// A chapter the battle handlers ended: the level its start named, its chapter kind's level and
// whether it was won. The rewards granted so far are in `awards`, and a watcher may add its own.
struct ChapterEnd {
    int32_t startedLevel = 0;
    int32_t difficult = 1;
    bool win = false;
    net::CSBootyAwardList* awards = nullptr;
    // The damage of the player's heroes in the replayed stage; a watcher that keeps a best sets the
    // end notice's new-record flag through `newRecord`.
    int64_t damage = 0;
    uint8_t* newRecord = nullptr;
};

// A chapter start the battle handlers are about to answer: the level it starts, its chapter and
// chapter kind (the game tables' ChapterType, 0 for a level they lack) and the difficulty asked.
struct ChapterStart {
    int32_t levelId = 0;
    int32_t chapterId = 0;
    int32_t kind = 0;
    int32_t difficult = 1;
};

// One request as its handler sees it, and all the server a handler may reach. Everything runs on the
// polling thread, one request at a time.
class Request {
public:
    virtual ~Request() = default;

    virtual const net::CSPkg& Pkg() const = 0;
    virtual uint16_t Cmd() const = 0;
    virtual uint32_t Echo() const = 0;

    // The account of the connection (the uin of its account login); 0 before it.
    virtual uint32_t Uin() const = 0;
    virtual void SetUin(uint32_t uin) = 0;
    // The role logged in on this connection; null before its role login.
    virtual PlayerModel* Player() = 0;
    // The role of the connection's account, logged in or not; null when the account has none.
    virtual PlayerModel* AccountRole() = 0;
    // The role login of the account's role on this connection, and its end (the logout time is kept).
    virtual void EnterRole(uint64_t roleId) = 0;
    virtual void LeaveRole() = 0;
    // A reconnect's account login: the role this account's lost connection was playing is in game
    // again on this one (its battle and all); false when the account lost none.
    virtual bool ResumeRole() = 0;

    virtual RoleStore& Roles() = 0;
    virtual const StandInTables& Tables() const = 0;
    virtual const ServerOptions& Options() const = 0;
    // State of a feature that belongs to the server rather than a role (counters, rankings), under the
    // feature's name; it lives as long as the server object.
    virtual nlohmann::json& ServerState(const std::string& feature) = 0;
    // The server clock (seconds since 1970): the test's clock when it set one.
    virtual uint32_t Now() const = 0;
    // The generator of the logged-in role; draws are counted in its model. Only with Player().
    RoleRandom& Random() { return Player()->Random(); }

    // The answer under the request's echo: by default the request's own answer command (its "_REQ"
    // made "_RES"). Pushes of changed parts go out first.
    virtual void Reply(const BodyFill& fill) = 0;
    virtual void Reply(int32_t cmd, const BodyFill& fill) = 0;
    // The request's own answer with only its result set; for answers without a result, the answer
    // as it is created.
    virtual void ReplyResult(int32_t ret) = 0;
    // A mini package, framed under `frameKey`.
    virtual void ReplyMini(int32_t cmd, const BodyFill& fill, uint32_t frameKey) = 0;
    // The key of mini packages in both directions, kept across connections as the client keeps it.
    virtual uint32_t MiniKey() const = 0;
    virtual void SetMiniKey(uint32_t key) = 0;
    // An unasked package (echo 0) to this connection.
    virtual void Push(int32_t cmd, const BodyFill& fill) = 0;
    // An unasked package to the connection where another role is logged in; false when none is.
    virtual bool PushToRole(uint64_t roleId, int32_t cmd, const BodyFill& fill) {
        (void)roleId;
        (void)cmd;
        (void)fill;
        return false;
    }
    // The roles logged in on the server's connections, this one's included.
    virtual std::vector<uint64_t> OnlineRoles() { return {}; }
    // The model of the logged-in role changed in these parts (ModelPart; 0 for a change without a
    // push): the roles file is saved, and the parts' pushes go out before the next answer or, at the
    // latest, when the handler returns.
    virtual void Changed(uint32_t parts) = 0;
    // Ends the session with an unasked 2008.
    virtual void Kick(int32_t reason, const std::string& reasonText) = 0;
    virtual void Log(const std::string& line) = 0;
    // A failure, among the server's errors as well as in its log.
    virtual void Error(const std::string& line) { Log(line); }
    // The features' pushes to a role that has just logged in (HandlerRegistry::AddRoleEnterPush).
    virtual void RunRoleEnterPushes() = 0;
    // Tells the features that listen (HandlerRegistry::AddEventListener) that something happened to
    // the logged-in role, such as a won stage.
    virtual void RaiseEvent(const std::string& event) = 0;
    // The features' answers to the end of a chapter (HandlerRegistry::AddChapterEndWatch).
    virtual void RunChapterEndWatches(const ChapterEnd& end) { (void)end; }
    // The features' rules for a chapter start (HandlerRegistry::AddChapterStartCheck): the first
    // refusal's result, 0 when none refuses.
    virtual int32_t RunChapterStartChecks(const ChapterStart& start) {
        (void)start;
        return 0;
    }
};

using Handler = std::function<void(Request&)>;

class HandlerRegistry {
public:
    // False, and the first one kept, when the command has a handler already.
    bool Add(uint16_t cmd, Handler handler);
    const Handler* Find(uint16_t cmd) const;
    const std::map<uint16_t, Handler>& All() const { return m_handlers; }
    // Commands added twice, for the server's log.
    const std::vector<uint16_t>& Conflicts() const { return m_conflicts; }

    // What a feature pushes to a role that has just logged in (its configuration and state), after the
    // role login's answer and the login road's own pushes, in the order added.
    void AddRoleEnterPush(Handler push) { m_enterPushes.push_back(std::move(push)); }
    void RunRoleEnterPushes(Request& req) const {
        for (const Handler& push : m_enterPushes) Guarded(req, "a role-login push", [&] { push(req); });
    }
    // What a feature does when another feature raises a role event (Request::RaiseEvent).
    void AddEventListener(const std::string& event, Handler listener) { m_eventListeners.emplace_back(event, std::move(listener)); }
    void RunEvent(const std::string& event, Request& req) const {
        for (const auto& [name, listener] : m_eventListeners)
            if (name == event) Guarded(req, "a listener of " + event, [&] { listener(req); });
    }
    // What a feature does once the logged-in role's model has changed and its parts were pushed (the
    // feature's own pushes of values it derives from the model).
    void AddChangeWatch(Handler watch) { m_changeWatches.push_back(std::move(watch)); }
    void RunChangeWatches(Request& req) const {
        for (const Handler& watch : m_changeWatches) Guarded(req, "a change watch", [&] { watch(req); });
    }
    // What a feature does when a chapter ends (its own counters and pushes), before the end notice.
    using ChapterEndWatch = std::function<void(Request&, const ChapterEnd&)>;
    void AddChapterEndWatch(ChapterEndWatch watch) { m_endWatches.push_back(std::move(watch)); }
    void RunChapterEndWatches(Request& req, const ChapterEnd& end) const {
        for (const ChapterEndWatch& watch : m_endWatches) Guarded(req, "a chapter-end watch", [&] { watch(req, end); });
    }

    // What a feature's mode allows of a chapter start of its own chapter kind: the result the start is
    // refused with, 0 to let it through. Checks run in the order added; the first refusal stands.
    using ChapterStartCheck = std::function<int32_t(Request&, const ChapterStart&)>;
    void AddChapterStartCheck(ChapterStartCheck check) { m_startChecks.push_back(std::move(check)); }
    int32_t RunChapterStartChecks(Request& req, const ChapterStart& start) const {
        for (const ChapterStartCheck& check : m_startChecks)
            if (const int32_t refused = check(req, start); refused != 0) return refused;
        return 0;
    }

    // The answer command of a request ("_REQ" made "_RES"), 0 when the protocol has none.
    static uint16_t AnswerOf(uint16_t request);
    // The result field of the request's answer in `body` (created there when absent), null when the
    // answer has none.
    static net::ProtoResult* AnswerResult(uint16_t request, net::CSPkgBody& body);

private:
    // One feature's part fails alone (a role's state of the wrong type throws where it is read); the
    // other features' parts still run.
    template <class Work>
    static void Guarded(Request& req, const std::string& what, const Work& work) {
        try {
            work();
        } catch (const std::exception& e) {
            req.Error(what + " failed: " + e.what());
        }
    }

    std::map<uint16_t, Handler> m_handlers;
    std::vector<uint16_t> m_conflicts;
    std::vector<Handler> m_enterPushes;
    std::vector<std::pair<std::string, Handler>> m_eventListeners;
    std::vector<ChapterEndWatch> m_endWatches;
    std::vector<ChapterStartCheck> m_startChecks;
    std::vector<Handler> m_changeWatches;
};

// Raises the logged-in role's level as far as its experience fills the player level table, grants each
// level reached its award and pushes them in one level-up award notification, then raises
// kEventLevelUp; nothing when the level stays (ProgressionHandlers.cpp). The server runs it before it
// pushes a change of the role's base data.
void RaiseRoleLevel(Request& req);

// Every feature's handlers (FeatureHandlers.cpp).
void RegisterAllHandlers(HandlerRegistry& registry);

}  // namespace StandIn
