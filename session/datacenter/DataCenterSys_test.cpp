/*
 * Drives the data centre through start, ticks and role logout and checks the exact order of what
 * it does. Stub modules and steps append lines to one shared log, which is compared as a whole, so
 * a missing, extra or misplaced call fails. Tests with a local centre give it the fixture's own
 * registry; the tests of the process centre and of the role change work on the process-wide
 * singletons. The last test fills real modules as one role and reads them back after another role
 * has logged in.
 */
#include <gtest/gtest.h>

#include "session/SessionTestUtil.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/SessionModules.h"
#include "session/login/WorldDirMgr.h"
#include "session/player/BindRewardMgrs.h"
#include "session/save/SaveRecords.h"
#include "session/wechat/WXShare.h"
#include "core/app/GameApp.h"

#include <algorithm>
#include <functional>

namespace KyvGame::SessionTest {
namespace {

// A module that writes what is done to it into a shared log.
struct StubModule : IDataCenterModule {
    StubModule(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void Init() override { log->push_back("init:" + name); }
    void OnRoleLogout() override { log->push_back("logout:" + name); }
    void OnUpdate() override { log->push_back("update:" + name); }
    void OnMainPlayerMapChange() override {}
    std::string name;
    // Borrowed from the fixture, so lines from all stubs fall into one sequence and the order
    // between modules can be checked.
    std::vector<std::string>* log;
};

// Gives each test an empty registry of its own, so a local centre finds just the stubs and steps
// that the test enters.
class DataCenterTest : public SessionFixture {
protected:
    StubModule& Stub(const std::string& name) {
        // Each stub sits behind its own unique_ptr, so the raw pointer caught by the factory below
        // stays valid when the vector grows.
        stubs.push_back(std::make_unique<StubModule>(name, &log));
        StubModule* raw = stubs.back().get();
        // The factory hands out the same object on every call; the centre recognises a repeated
        // module by its address.
        EXPECT_TRUE(registry.RegisterModule(name, [raw]() -> IDataCenterModule& { return *raw; }));
        return *raw;
    }
    void Step(bool init, const std::string& name) {
        // The prefix tells the two kinds apart in the log: Step(true, "ClientGm") writes
        // "step:ClientGm" when run, Step(false, "GuideDataMgr") writes "clear:GuideDataMgr".
        auto say = [this, name, init] { log.push_back(std::string(init ? "step:" : "clear:") + name); };
        EXPECT_TRUE(init ? registry.RegisterInitStep(name, say) : registry.RegisterLogoutStep(name, say));
    }
    // A fight runs; leaving it and closing the windows are logged.
    void InABattle() {
        // The fight is reported as running on every call, even after leaveBattle, so a second
        // CleanClientData would log "leaveBattle" again.
        registry.isBattleRunning = [] { return true; };
        registry.leaveBattle = [this] { log.push_back("leaveBattle"); };
        registry.closeAllWindows = [this] { log.push_back("closeAll"); };
    }

    std::vector<std::string> log;
    std::vector<std::unique_ptr<StubModule>> stubs;
    DataCenterRegistry registry;
};

TEST_F(DataCenterTest, ModulesInitInTheGameOrderWhateverTheEntryOrder) {
    Stub("FaBaoNewDataMgr");
    Stub("HeroNetMgr");
    Stub("RedNoteMgr");
    Step(true, "ChargeMgr");
    Step(true, "ClientGm");
    DataCenterSys centre(registry);
    EXPECT_TRUE(centre.OnInit());
    // Entered as FaBaoNewDataMgr, HeroNetMgr, RedNoteMgr, the modules come out in the registry's
    // order instead, and so do the two steps. Every module's Init precedes the first step, because
    // OnInit runs RegisterModules before InitOther.
    EXPECT_EQ(log, (std::vector<std::string>{"init:HeroNetMgr", "init:RedNoteMgr", "init:FaBaoNewDataMgr",
                                             "step:ClientGm", "step:ChargeMgr"}));
    EXPECT_EQ(centre.Modules().size(), 3u);
    // Outside the skill editor the start makes no player data; that waits for the login.
    EXPECT_EQ(centre.CurPlayerData(), nullptr);
}

TEST_F(DataCenterTest, StartTellsThePlatformLoadingIsDone) {
    PhoneScope phone;
    DataCenterSys centre(registry);
    centre.OnInit();
    // 31 is the number behind PDTFinishLoading. Comparing the whole list also proves that the
    // start sends this message once and no other.
    EXPECT_EQ(phone.DealMessages(), (std::vector<std::pair<int32_t, std::string>>{{31, ""}}));
}

TEST_F(DataCenterTest, RegistryRefusesUnknownAndRepeatedNames) {
    Stub("HeroNetMgr");
    EXPECT_FALSE(registry.RegisterModule("HeroNetMgr", [this]() -> IDataCenterModule& { return *stubs[0]; }));
    EXPECT_FALSE(registry.RegisterModule("NoSuchMgr", [this]() -> IDataCenterModule& { return *stubs[0]; }));
    EXPECT_FALSE(registry.RegisterInitStep("NoSuchStep", [] {}));
    // ClientGm is a known name among the init steps, as the first test shows, but not among the
    // logout steps: each kind of entry is checked against its own list.
    EXPECT_FALSE(registry.RegisterLogoutStep("ClientGm", [] {}));
    // The three are NoSuchMgr, NoSuchStep and ClientGm as a logout step; the single "twice" is the
    // second HeroNetMgr.
    EXPECT_EQ(Errors("not one of"), 3);
    EXPECT_EQ(Errors("twice"), 1);
}

TEST_F(DataCenterTest, AModuleIsRegisteredOnce) {
    StubModule& mission = Stub("MissionDataMgr");
    DataCenterSys centre(registry);
    centre.OnInit();
    // Every role login asks again; only the first adds it.
    EXPECT_TRUE(centre.InitModuleByName(DataCenterRegistry::kLoginModule));
    // Takes the direct road instead of the lookup by name; both end in the same address check.
    centre.InitModule(mission);
    EXPECT_TRUE(centre.InitModuleByName(DataCenterRegistry::kLoginModule));
    // The log was not cleared after OnInit, so this counts Init calls over the start and all three
    // later requests together.
    EXPECT_EQ(log, (std::vector<std::string>{"init:MissionDataMgr"}));
    EXPECT_EQ(centre.Modules().size(), 1u);
    // A name the registry knows but has no entry for gives false, while asking again for a module
    // already listed gives true.
    EXPECT_FALSE(centre.InitModuleByName("HeroNetMgr"));
}

TEST_F(DataCenterTest, ModulesTickOnlyWithARole) {
    Stub("HeroNetMgr");
    Stub("BoxNetMgr");
    DataCenterSys centre(registry);
    centre.OnInit();
    // Drops the init lines, so what follows holds update lines alone.
    log.clear();
    centre.OnUpdate();
    // Without player data OnUpdate returns after ticking the game client, before it reaches the
    // modules.
    EXPECT_TRUE(log.empty());
    centre.SetCurPlayerData(std::make_unique<PlayerData>());
    centre.OnUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"update:HeroNetMgr", "update:BoxNetMgr"}));
}

TEST_F(DataCenterTest, LogoutClearsInOrderAndShowsTheLogin) {
    Stub("HeroNetMgr");
    Stub("ShopDataMgr");
    Stub("MailDataMgr");
    // GuideDataMgr is entered first here yet expected last below, which shows that the registry's
    // list decides the logout order too.
    Step(false, "GuideDataMgr");
    Step(false, "ActivityDataMgr");
    Step(false, "HeroDrawAtlasDataMgr");
    Step(false, "ZhanLingTimeTypeDataMgr");
    InABattle();
    EventLog events;
    events.ListenAll();
    DataCenterSys centre(registry);
    centre.OnInit();
    centre.SetCurPlayerData(std::make_unique<PlayerData>());
    WorldDirMgr* dir = &centre.DirMgr();
    AccountAuthMgr* auth = &centre.AuthMgr();
    // Cleared after the start so the comparison begins with the first act of the logout.
    log.clear();
    centre.CleanClientData();
    // The directory and the authentication outlive the role; they are never remade.
    EXPECT_EQ(&centre.DirMgr(), dir);
    EXPECT_EQ(&centre.AuthMgr(), auth);
    // A centre of its own keeps its own pair; the process pair is the process centre's.
    EXPECT_NE(dir, &WorldDirMgr::Instance());
    EXPECT_NE(auth, &AccountAuthMgr::Instance());
    // ShopDataMgr and MailDataMgr appear twice: once from the walk over the module list, and once
    // from the logout steps, where no step of that name was entered and the centre falls back to
    // the module. HeroNetMgr is logged out by the list walk alone.
    EXPECT_EQ(log, (std::vector<std::string>{"leaveBattle", "closeAll", "logout:HeroNetMgr", "logout:ShopDataMgr",
                                             "logout:MailDataMgr", "clear:ActivityDataMgr", "logout:ShopDataMgr",
                                             "logout:MailDataMgr", "clear:HeroDrawAtlasDataMgr",
                                             "clear:ZhanLingTimeTypeDataMgr", "clear:GuideDataMgr"}));
    EXPECT_EQ(centre.CurPlayerData(), nullptr);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"MainLogin"}));
}

// The login screens reach the directory and the authentication before the centre is registered:
// they get the process centre's, made once, whichever side asks first.
TEST_F(DataCenterTest, TheProcessCentreOwnsTheDirectoryAndTheAuthentication) {
    WorldDirMgr& dir = WorldDirMgr::Instance();
    AccountAuthMgr& auth = AccountAuthMgr::Instance();
    // Instance() of both managers forwards to the process centre, so the addresses must match
    // although the managers were asked first.
    EXPECT_EQ(&DataCenterSys::Instance().DirMgr(), &dir);
    EXPECT_EQ(&DataCenterSys::Instance().AuthMgr(), &auth);
    EXPECT_EQ(&WorldDirMgr::Instance(), &dir);
    EXPECT_EQ(&AccountAuthMgr::Instance(), &auth);

    // State written through one road is read through the other.
    auto account = std::make_shared<AuthAccountObject>();
    account->uin = 31;
    auth.SetCurrAuthAccount(account);
    EXPECT_EQ(DataCenterSys::Instance().AuthMgr().CurrUin(), 31u);
    ASSERT_TRUE(DataCenterSys::Instance().DirMgr().ParseDirJson(
        R"({"world_list":[{"world_id":6,"world_name":"w6","state":"open|run"}]})"));
    EXPECT_NE(dir.GetWorldInfo(6), nullptr);

    // A second centre does not share them.
    DataCenterSys centre(registry);
    EXPECT_NE(&centre.DirMgr(), &dir);
    EXPECT_NE(&centre.AuthMgr(), &auth);
    EXPECT_EQ(centre.AuthMgr().CurrUin(), 0u);
    EXPECT_EQ(centre.DirMgr().GetWorldInfo(6), nullptr);

    // The process centre outlives this test, so account 31 and world 6 are removed again before
    // other tests see them. The assignment replaces the directory's content in place and leaves
    // its address unchanged.
    auth.SetCurrAuthAccount(nullptr);
    dir = WorldDirMgr();
}

// The role logout keeps both and leaves their state to their own logouts.
TEST_F(DataCenterTest, RoleLogoutKeepsTheDirectoryAndTheAuthentication) {
    DataCenterSys centre(registry);
    centre.OnInit();
    auto account = std::make_shared<AuthAccountObject>();
    account->uin = 8;
    centre.AuthMgr().SetCurrAuthAccount(account);
    ASSERT_TRUE(centre.DirMgr().ParseDirJson(R"({"world_list":[{"world_id":3,"world_name":"w3","state":"open|run"}]})"));
    centre.DirMgr().SetSelectWorldId(3);
    // Needed so that the logout takes its full path; with no player data the role's part would be
    // skipped and the checks below would prove little.
    centre.SetCurPlayerData(std::make_unique<PlayerData>());
    centre.CleanClientData();
    EXPECT_EQ(centre.CurPlayerData(), nullptr);
    // Account 8 and world 3 were set before the logout and must still be readable, since the
    // player can then choose a server without authenticating again.
    EXPECT_EQ(centre.AuthMgr().CurrUin(), 8u);
    EXPECT_EQ(centre.DirMgr().SelectWorldId(), 3);
}

TEST_F(DataCenterTest, LogoutWithoutARoleOnlyLeavesTheBattle) {
    Stub("HeroNetMgr");
    InABattle();
    EventLog events;
    events.ListenAll();
    DataCenterSys centre(registry);
    centre.OnInit();
    log.clear();
    centre.CleanClientData();
    // closeAllWindows is set and a module is registered, yet neither is called: both belong to the
    // part that needs player data. The main login is still shown.
    EXPECT_EQ(log, (std::vector<std::string>{"leaveBattle"}));
    EXPECT_EQ(events.lines, (std::vector<std::string>{"MainLogin"}));
}

TEST_F(DataCenterTest, SessionEntriesAreTheSessionsOwnModules) {
    DataCenterRegistry own;
    DataCenterRegistry::AddSessionEntries(own);
    EXPECT_EQ(own.CreateModule("BoxNetMgr"), &BoxNetMgr::Instance());
    EXPECT_EQ(own.CreateModule("PrivilegeDataMgr"), &PrivilegeDataMgr::Instance());
    // The entry is the small adapter module, not RedNoteMgr itself, although it carries that name.
    EXPECT_EQ(own.CreateModule("RedNoteMgr"), &RedNoteDataModule::Instance());
    EXPECT_EQ(own.CreateModule("BindAccountActNetMgr"), &BindAccountActNetMgr::Instance());
    // These two are plain steps, so each needs an init and a logout entry; the centre has no list
    // entry through which it could clear them.
    EXPECT_NE(own.InitStep("BindPhoneDataMgr"), nullptr);
    EXPECT_NE(own.LogoutStep("BindPhoneDataMgr"), nullptr);
    EXPECT_NE(own.InitStep("RedNodeDataMgr"), nullptr);
    EXPECT_NE(own.LogoutStep("RedNodeDataMgr"), nullptr);
}

// A logout then a login as another role leaves nothing of the first role in any registered module.
// Every module the data centre holds has a row here that gives it role data and reads that data back
// through the module's own queries, so a module that never reports what it holds still gets checked.
TEST_F(DataCenterTest, NothingOfTheFirstRoleSurvivesALogout) {
    struct Row {
        const char* module;
        std::function<void()> fill;   // role 1001's data, through the module's pushes
        std::function<bool()> holds;  // read back through the module's own queries
    };
    const std::vector<Row> rows = {
        {"BoxNetMgr",
         [] {
             auto levelUp = Pkg(net::netMacros::CS_CMD_BOOTY_NOTIFY_RES);
             levelUp->Body->BootyNotifyRes()->GetBootyType = 2;
             levelUp->Body->BootyNotifyRes()->BootyList.AwardItemCnt = 1;
             Push(*levelUp);
         },
         [] { return BoxNetMgr::Instance().isNeedShowLevelUpUI || BoxNetMgr::Instance().LvUpBootyList().AwardItemCnt > 0; }},
        {"RedNoteMgr",
         [] { RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedLevelPassAward)->SelfNote(true); },
         [] { return RedNoteMgr::Instance().HoldsRoleNodes(); }},
        {"PrivilegeDataMgr",
         [] {
             auto privilege = Pkg(net::netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA);
             privilege->Body->NotifyPrivilegeData()->PrivilegeCnt = 1;
             privilege->Body->NotifyPrivilegeData()->PrivilegeList[0].PrivilegeType = 17;
             Push(*privilege);
         },
         [] { return PrivilegeDataMgr::Instance().HasPrivilege(17, false); }},
        // Its configurations go with the share system's logout; the player's entries stay until the
        // next 12802 replaces them.
        {"WXShareNetMgr",
         [] {
             auto cfg = Pkg(net::netMacros::CS_CMD_NOTIFY_WECHAT_SHARE_CONFIG);
             cfg->Body->NotifyWeChatShareConfig()->Count = 1;
             cfg->Body->NotifyWeChatShareConfig()->List[0].ID = 4;
             Push(*cfg);
         },
         [] { return WXShareDataMgr::Instance().GetCSWeChatShareConfigEntry(4) != nullptr; }},
        // The subscription configuration is the server's, not the role's: the next login replaces it.
        {"WXSubscribeNetMgr", [] {}, [] { return false; }},
        {"BindAccountActNetMgr",
         [] {
             auto cfg = Pkg(net::netMacros::CS_CMD_NOTIFY_ACCOUNT_BIND_ACT_CFG);
             cfg->Body->NotifyAccountBindActCfg()->IsOpen = 1;
             cfg->Body->NotifyAccountBindActCfg()->BootyLists.AwardItemCnt = 1;
             Push(*cfg);
             auto data = Pkg(net::netMacros::CS_CMD_NOTIFY_ACCOUNT_BIND_ACT_DATA);
             data->Body->NotifyAccountBindActData()->AwardTime = 1700000000;
             Push(*data);
         },
         [] {
             const BindAccountActNetMgr& m = BindAccountActNetMgr::Instance();
             // Joined with "or" for the same reason: the open flag, the award time and the award
             // list must all be gone.
             return m.IsBindActOpen() || m.IsGetAwasrd() || m.BindActAwardList().AwardItemCnt > 0;
         }},
    };
    // The real modules are singletons that push handlers write to, so this test uses the process
    // centre rather than a local one.
    DataCenterSys& centre = DataCenterSys::Instance();
    // With an empty list the coverage loop below would pass without checking anything.
    ASSERT_FALSE(centre.Modules().empty());
    // The logic systems that clear a module's data at logout, as the client registers them.
    GameApp::Instance().AddLogicSys(WXShareMgr::Instance());
    for (IDataCenterModule* module : centre.Modules()) {
        // Matches by address through the global registry, so a newly registered module fails here
        // until it gets a row.
        bool covered = std::any_of(rows.begin(), rows.end(), [&](const Row& r) {
            return DataCenterRegistry::Global().CreateModule(r.module) == module;
        });
        EXPECT_TRUE(covered) << "a registered module without a row in this test";
    }
    Login(1001);
    auto red = Pkg(net::netMacros::CS_CMD_NOTIFY_RED_NODE_DATA);
    red->Body->NotifyRedNodeData()->RedNodeCount = 1;
    red->Body->NotifyRedNodeData()->RedNodeList[0].RedNodeType = 3;
    Push(*red);
    // The phone binding is a logout step, not a registered module.
    auto phone = Pkg(net::netMacros::CS_CMD_MOBILE_BIND_DATA);
    phone->Body->MobileBindData()->BindTime = 1700000000;
    phone->Body->MobileBindData()->IsDraw = 1;
    Push(*phone);
    EXPECT_TRUE(BindPhoneDataMgr::Instance().IsReceivedReward);
    for (const Row& row : rows) {
        row.fill();
        // This row always answers false, so requiring it to be filled would fail.
        if (std::string(row.module) != "WXSubscribeNetMgr") {
            // Proves that the data arrived first; otherwise the check after the logout would pass
            // on a module that never held anything.
            EXPECT_TRUE(row.holds()) << row.module << " was not filled";
        }
    }
    EXPECT_TRUE(RedNodeDataMgr::Instance().HaveRedNode(3));
    // Kept for its address: the second role must get another save object, not the first one's.
    ActorSaveData& first = ClientSaveData::Instance().GetSaveData<ActorSaveData>();

    centre.CleanClientData();
    Login(2002);
    // Read after the second login, so data that the login itself brought back would be caught as
    // well.
    for (const Row& row : rows) EXPECT_FALSE(row.holds()) << row.module << " kept role 1001's data";
    // Asks the modules for their own account too, beside the rows' queries.
    for (IDataCenterModule* module : centre.Modules()) EXPECT_FALSE(module->HoldsRoleData());
    EXPECT_FALSE(RedNodeDataMgr::Instance().HaveRedNode(3));
    EXPECT_EQ(BindPhoneDataMgr::Instance().BindTime, 0u);
    EXPECT_FALSE(BindPhoneDataMgr::Instance().IsReceivedReward);
    EXPECT_EQ(BindPhoneDataMgr::Instance().MobileBindCfg(), nullptr);
    EXPECT_NE(&ClientSaveData::Instance().GetSaveData<ActorSaveData>(), &first);
    EXPECT_EQ(centre.CurPlayerData()->roleid, 2002u);
}

}  // namespace
}  // namespace KyvGame::SessionTest
