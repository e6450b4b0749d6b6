/*
 * Builds the world a shop test runs in and takes it down again. SetUp puts the gate, tips, clock
 * and listeners in place before the UI system starts and the role enters. Bag items go straight
 * into the role's data, while server pushes are built as packages and handed to the game client's
 * dispatcher. The shop's managers are not started by SetUp, so a test that needs them calls
 * StartShop first.
 */
#include "features/shop/ShopTestUtil.h"

#include "config/ConfigTestUtil.h"
#include "config/ConfigTextTable.h"
#include "config/SampleTablesTestUtil.h"
#include "config/mgr/ConfigHooks.h"
#include "core/app/CoreClock.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "core/services/DJson.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopModules.h"
#include "features/shop/ShopNetMgr.h"
#include "net/game/GameClient.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Item.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/save/ClientSaveData.h"
#include "ui/framework/TestRole.h"

namespace KyvGame::ShopTest {

namespace {

// The initializer is there for its side effect: it registers the sample tables' environment at
// start-up, before the tests run.
[[maybe_unused]] ::testing::Environment* const kShopTables = KyvGame::testing::AddSampleTablesEnvironment();

}  // namespace

void ShopFixture::SetUp() {
    UiFrameworkFixture::SetUp();
    // A JSON service left by an earlier test in the same process is kept.
    if (WukGame::DJson::GetImp() == nullptr) WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
    gates.Install();
    UiTest::RouteTipsToWindows();
    SetServerNow(1700000000);
    UiTest::RecordRewardCounts(this, rewardCounts);
    // Listening begins before the role enters, so changes raised during entry would count too.
    // Compare with an earlier reading to count one step's changes.
    GameEvent::AddListener(IShopLogicEvent_Event::OnShopDataChange(), EventListener::Callable(this, [this] { ++shopDataChanges; }));
    GameEvent::AddListener(IShopLogicEvent_Event::OnChargeDataChange(), EventListener::Callable(this, [this] { ++chargeDataChanges; }));
    StartUISys();
    m_player = &UiTest::EnterTestRole(4242);
}

void ShopFixture::TearDown() {
    // The shop modules are reset while the role and the UI framework still exist; the role leaves
    // next and the framework goes last.
    ShopModules::ResetForTests();
    UiTest::LeaveTestRole();
    m_player = nullptr;
    UiFrameworkFixture::TearDown();
}

void ShopFixture::SetServerNow(int64_t now) { UiTest::SetServerNow(now); }

void ShopFixture::AdvanceReal(double seconds) {
    clock().Advance(seconds);
    Frame(0);
}

void ShopFixture::GiveItem(uint32_t itemId, uint32_t count) {
    // The counter runs on across tests, starting with 900001, so two gifts of the same item carry
    // different ids.
    static uint32_t nextGid = 900000;
    auto bag = std::make_unique<net::CSBagData>();
    bag->IsAll = 0;
    bag->IsOld = 1;
    bag->ItemCnt = 1;
    bag->ItemData[0].ItemGID = ++nextGid;
    bag->ItemData[0].ItemID = itemId;
    bag->ItemData[0].StackCnt = count;
    m_player->UpdateRoleBagData(*bag);
}

void ShopFixture::StartShop() {
    ShopNetMgr::Instance().Init();
    ShopDataMgr::Instance().Init();
}

// Only the body member belonging to cmd is created, so fill in that one.
std::unique_ptr<net::CSPkg> ShopFixture::Pkg(int32_t cmd) {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(cmd);
    return pkg;
}

// Goes directly to the dispatcher without being encoded or sent, so SentPackets does not record
// it.
void ShopFixture::Deliver(const net::CSPkg& pkg) { GameClient::Instance().Dispatcher().NotifyMsg(pkg); }

// With n = 2, firstId = 101 and prefix "g", the goods are g101 at price 6 and g102 at price 12,
// with both parameters at 1010 and 1020. n must not be negative or exceed the size of GoodsList.
void ShopFixture::DeliverDiamondCatalogue(int n, uint32_t firstId, const std::string& prefix) {
    auto pkg = Pkg(net::netMacros::CS_CMD_QUERY_GOODS_INFO_RES);
    net::CSQueryGoodsInfoRes& res = *pkg->Body->QueryGoodsInfoRes();
    res.IsAll = 1;
    res.GoodsCount = static_cast<uint32_t>(n);
    for (int i = 0; i < n; ++i) {
        net::CSGoodsInfoEntry& e = res.GoodsList[static_cast<size_t>(i)];
        const uint32_t id = firstId + static_cast<uint32_t>(i);
        e.GoodsID = id;
        e.SortID = i;
        e.Name = prefix + std::to_string(id);
        e.Price = 6 * (i + 1);
        e.GoodType = 1;
        e.Param1 = static_cast<int32_t>(10 * id);
        e.Param2 = static_cast<int32_t>(10 * id);
    }
    Deliver(*pkg);
}

std::vector<std::string> ShopFixture::Tips() { return UiTest::TipTexts(); }

void ShopFixture::Press(Engine::Button* b) {
    // A hidden or missing button fails the test here, but the assertion returns from Press alone
    // and the calling test runs on.
    ASSERT_TRUE(Shown(b));
    b->onClick.Invoke();
    Frame();
}

}  // namespace KyvGame::ShopTest
