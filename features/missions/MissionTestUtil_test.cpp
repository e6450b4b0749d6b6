/*
 * Builds and takes down the world a mission test runs in. SetUp starts the framework, installs the
 * gate, player level, clock and reward recorder, and only then enters the test role and clears the
 * mission data. Sprites and heroes are added on request by UseSprites and GiveHeroes. Much of this
 * state sits in process-wide singletons and static pointers, so TearDown has to undo it before the
 * next test, ending with the base fixture.
 */
#include "features/missions/MissionTestUtil.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/testing/TemplateBuilder.h"
#include "engine/ui/Texture.h"
#include "startup/resource/DResources.h"
#include "startup/resource/XResCacheMgr.h"
#include "ui/framework/kit/UISpriteHelper.h"

#include "config/ConfigTestUtil.h"
#include "config/ConfigTextTable.h"
#include "config/SampleTablesTestUtil.h"
#include "config/mgr/ConfigHooks.h"
#include "core/app/CoreClock.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/services/DJson.h"
#include "core/util/TimeUtil.h"
#include "features/missions/MissionDataMgr.h"
#include "net/game/GameClient.h"
#include "protocol/schema/Result.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/save/ClientSaveData.h"
#include "ui/framework/TestRole.h"

namespace KyvGame::MissionTest {

namespace {

// The variable is never read; its initializer matters, because it adds the sample tables'
// environment before the tests run.
[[maybe_unused]] ::testing::Environment* const kMissionTables = KyvGame::testing::AddSampleTablesEnvironment();

}  // namespace

void MissionFixture::SetUp() {
    UiFrameworkFixture::SetUp();
    // Registered only when none is present, and TearDown leaves it in place, so later tests in the
    // same process reuse it.
    if (WukGame::DJson::GetImp() == nullptr) WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
    gates.Install();
    // Booty rows are filtered by the player's level.
    ConfigHooks::CurPlayer = [] { return std::optional<ConfigPlayerInfo>(ConfigPlayerInfo{10, 0}); };
    UiTest::RouteTipsToWindows();
    SetServerNow(1700000000);
    UiTest::RecordRewardCounts(this, rewardCounts);
    StartUISys();
    m_player = &UiTest::EnterTestRole(4343);
    // The mission manager is a singleton, so this drops whatever it holds before the test body
    // starts.
    MissionDataMgr::Instance().OnRoleLogout();
}

void MissionFixture::UseSprites(const std::vector<std::string>& names, float width, float height) {
    // The sprite helper reads its table through the resource facade, as the client's start-up installs it.
    if (!m_resourcesInstalled) {
        WukGame::XResCacheMgr::ResetForTests();
        WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
        m_resourcesInstalled = true;
    }
    // Maps each sprite name to the one collection: names "a" and "b" give
    // {"a":"missionsprites","b":"missionsprites"}.
    nlohmann::json table = nlohmann::json::object();
    for (const std::string& n : names) table[n] = "missionsprites";
    Engine::Resources::AddFile(std::string(WukGame::UISpriteHelper::ConfigPath) + ".txt", std::string_view(table.dump()));
    Engine::SceneObjectTemplate* t = Engine::Testing::TemplateBuilder("missionsprites")
                                         .Component("", "WukGame.SpriteSaveInfo")
                                         .AddToResources(std::string(WukGame::UISpriteHelper::SpriteInfoPath) + "missionsprites");
    Engine::Texture2D* tex = Engine::Texture2D::Create(256, 256, "missionatlas");
    for (const std::string& n : names) {
        // Every sprite covers the same rectangle at the texture's origin, so tests can tell them
        // apart by name but not by picture.
        Engine::Sprite* sp = Engine::Sprite::Create(tex, {0, 0, width, height}, {0.5f, 0.5f});
        sp->SetName(n);
        t->root()->GetComponent<WukGame::SpriteSaveInfo>()->Sprites.emplace_back(sp);
    }
    // Reset comes after the table file is added, so the helper does not go on with what it read
    // earlier.
    WukGame::UISpriteHelper::Reset();
    // Calls done before returning, so a collection arrives without waiting for a frame.
    WukGame::UISpriteHelper::SetCollectionLoader([](const std::string& path, std::function<void(const Engine::SceneObjectTemplate*)> done) {
        done(Engine::Resources::Load<Engine::SceneObjectTemplate>(path));
    });
}

void MissionFixture::TearDown() {
    WukGame::UISpriteHelper::SetCollectionLoader(nullptr);
    WukGame::UISpriteHelper::Reset();
    if (m_resourcesInstalled) {
        WukGame::DResources::Unregist();
        WukGame::XResCacheMgr::ResetForTests();
        m_resourcesInstalled = false;
    }
    MissionDataMgr::Instance().OnRoleLogout();
    // The static pointer may refer to this fixture's roster member, which dies with the fixture;
    // left set, it would dangle into the next test.
    MissionDataMgr::s_rosterForTests = nullptr;
    UiTest::LeaveTestRole();
    m_player = nullptr;
    UiFrameworkFixture::TearDown();
}

void MissionFixture::SetServerNow(int64_t now) { UiTest::SetServerNow(now); }

std::unique_ptr<net::CSPkg> MissionFixture::Pkg(int32_t cmd) {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(cmd);
    return pkg;
}

// Sends the roster through the same update call as a full hero message. Repeated ids are kept as
// separate heroes, since the number tells them apart.
void MissionFixture::GiveHeroes(const std::vector<uint32_t>& ids) {
    auto heroes = std::make_unique<net::CSHeroData>();
    heroes->IsAll = 1;
    heroes->BagSize = 100;
    for (uint32_t id : ids) {
        // The count serves as the index first and is then raised, so it equals the new hero's
        // number: ids 1001 and 1002 land at indexes 0 and 1 with numbers 1 and 2.
        net::CSHeroEntry& e = heroes->HeroList[heroes->HeroNum++];
        e.HeroNO = heroes->HeroNum;
        e.HeroID = id;
        e.Level = 1;
        e.Star = 1;
    }
    roster.UpdateHeroData(heroes.get(), true);
    MissionDataMgr::s_rosterForTests = &roster;
}

void MissionFixture::Deliver(const net::CSPkg& pkg) { GameClient::Instance().Dispatcher().NotifyMsg(pkg); }

std::vector<std::string> MissionFixture::Tips() { return UiTest::TipTexts(); }

void MissionFixture::Press(Engine::Button* b) {
    // A hidden or null button fails the test, but the assertion returns from Press only, so the
    // caller's next lines still run.
    ASSERT_TRUE(Shown(b));
    b->onClick.Invoke();
    // Runs one frame so that work the click left for the next update is done before the test
    // looks.
    Frame();
}

}  // namespace KyvGame::MissionTest
