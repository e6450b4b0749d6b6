#pragma once

// The session's test fixture: a fresh engine per test, the JSON service, the event senders, recorded
// tips and log lines, and the session's singletons emptied before and after each test. The item,
// currency, booty, privilege and parameter tables of all session tests are built once per process
// (config managers read their tables once) by SessionTables.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/mgr/MgrTestUtil.h"
#include "core/app/DLogger.h"
#include "core/app/LogTestSinks.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/services/DJson.h"
#include "core/util/RedNoteMgr.h"
#include "engine/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "net/http/DHttpRequest.h"
#include "platform/CrashReport.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/BoxNetMgr.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "session/player/PrivilegeDataMgr.h"
#include "session/player/RedNodeDataMgr.h"
#include "session/save/ClientSaveData.h"
#include "platform/standin/StandinJavaBridge.h"
#include "testing/loginserver/LoginServerStandIn.h"

namespace KyvGame::SessionTest {

// Item ids of the test tables.
enum TestItem : uint32_t {
    kPlainItem = 7,        // prop, no function
    kNormalBox = 8,        // box opened one at a time: shows as new
    kBoxNeed10 = 9,        // box opened in tens
    kBadgeGoods = 10,      // goods type 6
    kHeroBox = 11,         // box of booty 500 (a hero per box), compose need 5
    kMaterial = 12,        // goods type 5
    kForShow = 13,         // goods type 3 with a first parameter
    kDebris = 14,          // goods type 2
    kItemBox = 15,         // box of booty 501 (not a hero)
};

void InstallTables(KyvGame::testing::MemoryBinAssetLoader& loader);

class SessionFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Delivers a push: the package goes to every handler of its command.
    static void Push(const net::CSPkg& pkg) { GameClient::Instance().Dispatcher().NotifyMsg(pkg); }
    static std::unique_ptr<net::CSPkg> Pkg(int32_t cmd) { return ProtoUtil::BuildCSMsg(cmd); }
    // Makes the logged-in role.
    PlayerData& Login(uint64_t roleId);

    int Errors(const std::string& part = {}) const;

    std::vector<std::string> tips;
    KyvGame::testing::RecordingDLogSink* sink = nullptr;

private:
    static void ResetSession();
};

// The session against the stand-in login services on loopback, over the real web transport: the
// platform's authentication and directory paths lead to the server and the HTTP service is installed.
class LoginLoopbackFixture : public SessionFixture {
protected:
    void Configure(Engine::EngineConfig& config) override { config.webTransport.reset(); }
    void SetUp() override;
    void TearDown() override;
    // Frames, waiting for the network between them, until done() holds; false when maxFrames ran out.
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = 1200);

    StandIn::LoginServerStandIn server;
    // Stands for the wait screen: what waits behind it runs at once.
    EventOwner waitScreen;
};

// The headless phone as the Java side for one test: what the game tells the platform SDK.
class PhoneScope {
public:
    PhoneScope();
    ~PhoneScope();
    // The (type, text) of every DealMessage call, in order.
    std::vector<std::pair<int32_t, std::string>> DealMessages() const;

private:
    WukGame::StandinJavaBridge* m_phone = nullptr;
};

// Records what reaches the crash reporter as "exception|message"; with a stack list, each report's stack too.
struct RecordingCrashReport : WukGame::ICrashReport {
    std::vector<std::string>* reports;
    std::vector<std::string>* stacks;
    explicit RecordingCrashReport(std::vector<std::string>* r, std::vector<std::string>* s = nullptr)
        : reports(r), stacks(s) {}
    void Init(const std::string&, bool, const std::string&, const std::string&) override {}
    void SetUserID(const std::string&) override {}
    void AddSceneData(const std::string&, const std::string&) override {}
    void ReportException(const std::string& exception, const std::string& message, const std::string& stack) override {
        reports->push_back(exception + "|" + message);
        if (stacks) stacks->push_back(stack);
    }
};

// Records the URL of every HTTP request (the facade's service for one test; it answers nothing).
struct SessionHttpRecorder : WukGame::IHttpRequest {
    std::vector<std::string> urls;
    void Request(const std::string& url, const Engine::WebForm*, WukGame::HttpCallBack, int32_t, bool) override {
        urls.push_back(url);
    }
    // Registers a new one with the facade; the facade owns it until Unregist.
    static SessionHttpRecorder* Install() {
        auto owned = std::make_unique<SessionHttpRecorder>();
        SessionHttpRecorder* raw = owned.get();
        WukGame::DHttpRequest::RegistImp(std::move(owned));
        return raw;
    }
};

// Records events as "Name" or "Name:args" in the order heard.
struct EventLog : EventOwner {
    std::vector<std::string> lines;
    void Say(std::string line) { lines.push_back(std::move(line)); }
    // Listens to the actor events of the player data, the head, bag and privilege events.
    void ListenAll();
};

}  // namespace KyvGame::SessionTest
