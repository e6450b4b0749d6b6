#pragma once

// The shared loopback client of the joined tests: the client as the program wires it (ClientApp's
// services, logic systems and hooks, in bundle mode over the package the build wrote) against the
// in-process stand-ins of the login services and the game server, which read the same sample tables.
// A test logs a role in, presses controls by path, waits for its requests to be answered, reads the
// stand-in's model of the role and logs out.
//
// The game logic starts once per process. When a program runs more than one of these tests, each runs
// in a fresh process of its own (this program again, filtered to that test, without the sample tables
// environment of a feature's program); CTest already starts one process per test.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/ClientTestFixture.h"
#include "core/app/LogTestSinks.h"
#include "core/events/EventOwner.h"
#include "session/datacenter/RoleLogoutTestUtil.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/WireClient.h"
#include "testing/loginserver/LoginServerStandIn.h"
#include "testing/loginserver/PayServiceStandIn.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UiTestUtil.h"

namespace Engine {
class Button;
class Component;
class SceneObject;
class Text;
}

namespace KyvGame {
class PlayerData;
}

namespace net {
class CSPkg;
}

namespace KyvGame::Testing {

class ClientLoopbackFixture : public ClientPackageFixture {
public:
    using GameServerStandIn = StandIn::GameServerStandIn;
    ClientLoopbackFixture();
    ~ClientLoopbackFixture() override;

    // The sample accounts of data/testing/loginserver.json.
    struct Account {
        std::string uuid;
        std::string passwd;
        uint32_t uin = 0;
    };
    // "newbie": no role until a test logs it in.
    static Account FreshAccount();
    // "player1": a role that has played before, so its login ends on the main screen.
    static Account ReturningAccount();
    // The veteran of data/testing/run_account_veteran.json, whose role opens every gated page; none
    // while that file is missing.
    static std::optional<Account> VeteranAccount();

    // A received request as it was sent; null when it does not unpack.
    static std::unique_ptr<net::CSPkg> Unpack(const GameServerStandIn::Received& received);

protected:
    // A fixture of a feature prepares its test in SetUpClient, which runs only once the stand-ins are
    // up in this process: not when the test ran in a process of its own, nor after a failed set-up.
    void SetUp() final;
    void TearDown() final;
    virtual void SetUpClient() {}
    // Runs as the client starts, once its services and platform layer are in and before its systems
    // start: a fixture that swaps a platform library (the voice service, a phone or SDK build) does it
    // here, so the client is built over it.
    virtual void SetUpPlatform() {}
    // Runs as the client starts, once its table files can be read and before anything reads them: a
    // test whose client lacks rows the package has puts its own files in with ReplaceTable here.
    virtual void SetUpTables() {}
    // Runs before the stand-in game server is made: a fixture that needs a server option (a GM role,
    // say) sets it here.
    virtual void ConfigureGameServer(StandIn::ServerOptions& options) { (void)options; }
    // Runs before the client and the stand-ins stop, when SetUpClient ran.
    virtual void TearDownClient() {}

    // The stand-ins listen and the client starts as the program does, up to its login window.
    // `beforeStart` runs once the logic systems are registered, before the main scene starts.
    void StartClient(const std::function<void()>& beforeStart = {});

    // Logs the account in through the login screens (form, start, role creation with `roleName` when
    // it has none); true once the role is in the game, else a failure naming the step that did not
    // come. Starts the client first when it is not.
    bool LogIn(const Account& account, const std::string& roleName = "Newbie");
    // A new role: the first guide chapter's battle starts after its login.
    bool LogInFreshRole(const std::string& roleName = "Newbie");
    // The role of the returning account: "Ann", level 12 unless said.
    static GameServerStandIn::Role ReturningRole(uint16_t level = 12);
    // A role that played before, on the main screen; `prepare` shapes its model before it logs in.
    bool LogInReturningRole(uint16_t level = 12);
    bool LogInReturningRole(const GameServerStandIn::Role& role, const std::function<void(StandIn::PlayerModel&)>& prepare = {});
    // The returning role without heroes or bag items, then shaped by `prepare`: for a test that
    // counts what its requests give.
    bool LogInBareRole(const std::function<void(StandIn::PlayerModel&)>& prepare = {});
    // The bare role at level 1, made 100 seconds before `now`, on the stand-in's clock held at `now`;
    // then shaped by `prepare`. A failure shows the client's log.
    bool LogInNewBareRole(uint32_t now, const std::function<void(StandIn::PlayerModel&)>& prepare = {});
    // The veteran account with the developed role of its account file. While that file is missing the
    // test is marked skipped and this answers false: the caller returns.
    bool LogInVeteran();

    // Frames with the stand-ins polled until `pred` holds or `maxFrames` pass; each frame lets a
    // little real time go by for the sockets.
    bool Until(const std::function<bool()>& pred, int maxFrames = 1200);
    void Frames(int n);
    // Requests of one command the stand-in received so far.
    size_t Requests(uint16_t cmd) const;
    // The last request of `cmd` the stand-in received, as it was sent; null without one or when it
    // does not unpack.
    std::unique_ptr<net::CSPkg> LastRequest(uint16_t cmd) const;
    // The i-th request of `cmd`, as for LastRequest.
    std::unique_ptr<net::CSPkg> Request(uint16_t cmd, size_t i) const;
    // Waits for a request of `cmd` beyond the first `seen` the stand-in received, then for the client
    // to have handled its answer; false on a time-out.
    bool UntilAnswered(uint16_t cmd, size_t seen = 0, int maxFrames = 1200);

    // The created window of a type, or null while it is missing or still loading.
    template <class W>
    static W* Window() {
        return UiTest::CreatedWindow<W>();
    }
    // Opens a window as its opener does; null when it is not created within the frames.
    template <class W>
    W* Open() {
        UISys::Mgr()->ShowWindowAsync<W>(nullptr, false, false);
        return Until([] { return Window<W>() != nullptr; }) ? Window<W>() : nullptr;
    }
    static UIManager& Mgr() { return *UISys::Mgr(); }
    // Real time moves on (the server clock with it), then a frame.
    void AdvanceReal(double seconds);
    // Presses the button (or flips the toggle) at `path` below the window named `windowType`; false
    // when the window, the control or its activity is missing.
    bool Press(const std::string& windowType, const std::string& path);
    // The same below any object.
    static bool Press(Engine::SceneObject* root, const std::string& path);
    // Presses a shown button, then a frame passes; a failure when it is hidden.
    void Press(Engine::Button* button);
    static bool Shown(const Engine::Component* c);
    static bool Shown(const Engine::SceneObject* go);
    // The client's server clock reads `now` from here on, until the server's next word on it.
    static void SetServerNow(int64_t now);
    // Texts a player would read below an object, in tree order.
    static std::vector<std::string> TextsOf(Engine::SceneObject* root);
    static std::string TextOf(const Engine::Text* t);
    // Whether a text a player reads below `root` contains `part`.
    static bool HasText(Engine::SceneObject* root, const std::string& part);
    // The same for a window (none shows nothing), and all its texts one line each.
    static bool HasText(UIWindowBase* w, const std::string& part);
    static std::string AllTexts(UIWindowBase* w);

    // From now on the client reads `bytes` as the table file `fileName` (a record type's name) instead
    // of the package's; the package's own file of it, or none when it has none.
    void ReplaceTable(const std::string& fileName, std::vector<uint8_t> bytes);
    std::optional<std::vector<uint8_t>> PackageTable(const std::string& fileName) const;
    // From SetUpTables: the client's sprite table names these sprites, each in one small collection of
    // the test's, so its images show the names they were given; the package has no sprite table.
    static void UseSprites(const std::vector<std::string>& names);

    // Lines of the client's log (from its start) containing `part`.
    int LogCount(const std::string& part) const;
    // A package of the command, its member created; a push of it to every handler of its command.
    static std::unique_ptr<net::CSPkg> Pkg(int32_t cmd);
    static void Deliver(const net::CSPkg& pkg);
    // From now on each reward popup the client raises is kept in `rewardCounts`, its items' counts.
    void RecordRewardPopups();
    // From now on each reward popup's number of items is kept in `rewards` (-1 for one without a list).
    void RecordRewardSizes();
    // Every tip shown so far, the shown one first.
    static std::vector<std::string> Tips();
    // From now on every tip is also kept in `shownTips`, in the order shown, also those the tip window
    // has let go.
    void RecordTips();
    bool TipShown(const std::string& tip) const;

    // The stand-in's model of the logged-in account's role; null without one.
    const StandIn::PlayerModel* Model() const;
    const PlayerData* Player() const;

    // A second role in the same world, `role` under the account `uin`, logged in on a bare connection
    // of its own; null (and a failure) when its login is not answered.
    std::unique_ptr<StandIn::WireClient> LogInOther(uint32_t uin, const GameServerStandIn::Role& role);

    // Logs the role out as the player does (the logout request, back to the login window) and checks
    // that every data-centre module and each given store forgot the role.
    void LogOutAndCheck(const std::vector<LogoutCheck::StoreRow>& stores = {});

    StandIn::LoginServerStandIn login;
    // The order and pay services of the login stand-in; each paid order is granted by the game
    // stand-in between frames, as the stand-ins' program does.
    StandIn::PayServiceStandIn pay;
    std::unique_ptr<GameServerStandIn> game;
    std::vector<std::vector<uint32_t>> rewardCounts;
    std::vector<int32_t> rewards;
    std::vector<std::string> shownTips;

private:
    std::string m_loginFailure;
    bool m_started = false;
    bool m_ranElsewhere = false;
    bool m_setUp = false;
    uint32_t m_uin = 0;
    EventOwner m_listening;
    KyvGame::testing::RecordingDLogSink* m_logSink = nullptr;
    struct ReplacedTables;
    std::unique_ptr<ReplacedTables> m_tables;
};

}  // namespace KyvGame::Testing
