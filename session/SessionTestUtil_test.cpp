/*
 * Builds the in-memory config tables and the per-test setup and cleanup that session tests run on,
 * plus recorders for platform calls and events. The tables go in once, through a global test
 * environment, before the first test. Each test then starts the engine, empties the session
 * singletons, installs its hooks and logs in a role as needed; teardown empties the singletons
 * again before the engine stops. The loopback fixture adds a local login server and the HTTP
 * service on top, and takes them down before the base session. Singletons outlive a test, so state
 * added to one needs its clear in ResetSession.
 */
#include "session/SessionTestUtil.h"

#include "config/mgr/ConfigHooks.h"
#include "config/schema/Booty.h"
#include "config/schema/Hero.h"
#include "session/datacenter/SessionConfigHooks.h"
#include "config/schema/Item.h"
#include "config/schema/Param.h"
#include "config/schema/PlayerLevel.h"
#include "engine/testing/FramesUntil.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpConnection.h"
#include "platform/WukLibNative.h"
#include "session/platforminfo/PlatformConfigMgr.h"

namespace KyvGame::SessionTest {

namespace {

using KyvGame::testing::TableBytes;

template <class T>
struct Rows {
    // Rows sit behind unique_ptr so that a reference from Add stays valid when the vector grows.
    std::vector<std::unique_ptr<T>> owned;
    T& Add() {
        owned.push_back(std::make_unique<T>());
        return *owned.back();
    }
    // The rows go out in the order they were added; the pointers are borrowed just for the
    // TableBytes call.
    std::vector<uint8_t> Bytes() const {
        std::vector<const T*> rows;
        for (const auto& r : owned) rows.push_back(r.get());
        return TableBytes<T>(rows);
    }
};

// Fields not set here keep the value a default-constructed row gives them. The name follows from
// the id: item 7 is called "item7".
void Goods(Rows<ResDef::GoodsConfig>& rows, uint32_t id, uint8_t type, uint8_t func, int32_t param0, uint32_t need) {
    ResDef::GoodsConfig& g = rows.Add();
    g.ItemID = id;
    g.Name = "item" + std::to_string(id);
    g.ItemType = type;
    g.Func.FuncValue = func;
    g.Func.ArrFuncParam[0] = param0;
    g.UseComposeNeedCnt = need;
}

// One booty id may take several rows: each call adds one award line, so booty 600 below ends up
// with four.
void Booty(Rows<ResDef::BootyConfig>& rows, uint32_t booty, int32_t bootyType, int32_t itemType, int32_t itemId,
           int32_t awardCnt, int32_t itemCnt) {
    ResDef::BootyConfig& b = rows.Add();
    b.BootyID = booty;
    b.BootyType = bootyType;
    b.ItemType = itemType;
    b.ItemID = itemId;
    b.AwardCnt = awardCnt;
    b.ItemCnt = itemCnt;
}

// The process's table loader: config managers read their files once, on first use.
class SessionTables : public ::testing::Environment {
public:
    // GoogleTest runs this before the first test, so the loader is in place before a config
    // manager reads its table.
    void SetUp() override {
        InstallTables(m_loader);
        m_scoped = std::make_unique<KyvGame::testing::ScopedResBinLoader>(m_loader);
    }
    void TearDown() override { m_scoped.reset(); }

private:
    // Declared before m_scoped, which refers to it, so it is destroyed after it.
    KyvGame::testing::MemoryBinAssetLoader m_loader;
    std::unique_ptr<KyvGame::testing::ScopedResBinLoader> m_scoped;
};

// Registered during static initialisation, ahead of RUN_ALL_TESTS. GoogleTest takes ownership and
// deletes the environment, so nothing here may.
[[maybe_unused]] ::testing::Environment* const kTables = ::testing::AddGlobalTestEnvironment(new SessionTables);

std::string U(uint32_t v) { return std::to_string(v); }

}  // namespace

// Each table is stored under its row type's ResTypeName, the key that ties the bytes to a
// manager's read. The managers read once per process, so a changed row changes the data of every
// session test.
void InstallTables(KyvGame::testing::MemoryBinAssetLoader& loader) {
    Rows<ResDef::GoodsConfig> goods;
    Goods(goods, kPlainItem, 1, 0, 0, 0);
    Goods(goods, kNormalBox, 1, 2, 0, 0);
    Goods(goods, kBoxNeed10, 1, 2, 0, 10);
    Goods(goods, kBadgeGoods, 6, 0, 0, 0);
    Goods(goods, kHeroBox, 1, 2, 500, 5);
    Goods(goods, kMaterial, 5, 0, 0, 0);
    Goods(goods, kForShow, 3, 0, 1, 0);
    Goods(goods, kDebris, 2, 0, 0, 0);
    Goods(goods, kItemBox, 1, 4, 501, 0);
    loader.files[std::string(ProtoBase::ResTypeName<ResDef::GoodsConfig>())] = goods.Bytes();

    Rows<ResDef::CurrencyTypeConfig> currencies;
    // The item id is derived from the type: 4 gives item 9004 and the tip "short of 4", 17 gives
    // item 9017.
    for (uint32_t type : {4u, 17u}) {
        ResDef::CurrencyTypeConfig& c = currencies.Add();
        c.CurrencyType = type;
        c.ItemId = 9000 + type;
        c.NotEnoughTip = "short of " + U(type);
    }
    loader.files[std::string(ProtoBase::ResTypeName<ResDef::CurrencyTypeConfig>())] = currencies.Bytes();

    Rows<ResDef::BootyConfig> booty;
    Booty(booty, 500, 5, 5, 3001, 1, 1);
    Booty(booty, 501, 1, 1, 7, 1, 1);
    // Booty 600 covers several lines under one id: two of type 2 that differ in item id (0 and
    // 99), and two for the same item 7, with award and item counts 3 and 1, then 2 and 2.
    Booty(booty, 600, 2, 2, 0, 10, 100);
    Booty(booty, 600, 2, 2, 99, 5, 50);
    Booty(booty, 600, 1, 1, 7, 3, 1);
    Booty(booty, 600, 1, 1, 7, 2, 2);
    loader.files[std::string(ProtoBase::ResTypeName<ResDef::BootyConfig>())] = booty.Bytes();

    Rows<ResDef::PowerConfig> powers;
    ResDef::PowerConfig& p = powers.Add();
    p.PowerID = 17;
    p.LockTips = "hero bag locked";
    loader.files[std::string(ProtoBase::ResTypeName<ResDef::PowerConfig>())] = powers.Bytes();

    Rows<ResDef::StarQualityConfig> stars;
    // Just levels 1 and 6 have a row; the levels between them are absent from the table.
    for (auto [star, shown] : {std::pair{1u, 1u}, std::pair{6u, 3u}}) {
        ResDef::StarQualityConfig& q = stars.Add();
        q.StarLevel = star;
        q.ShowNum = shown;
    }
    loader.files[std::string(ProtoBase::ResTypeName<ResDef::StarQualityConfig>())] = stars.Bytes();

    Rows<ResDef::FuncParamConfig> params;
    for (auto [id, value] : {std::pair{107, 2.0f}, std::pair{131, 1.0f}, std::pair{211, 0.5f}, std::pair{500, 7.0f}}) {
        ResDef::FuncParamConfig& f = params.Add();
        f.FuncID = id;
        f.FuncVal = value;
    }
    loader.files[std::string(ProtoBase::ResTypeName<ResDef::FuncParamConfig>())] = params.Bytes();
}

// The raw pointer is taken before the move, which leaves `phone` null. m_phone does not own the
// bridge and is good while this scope's bridge stays installed, so scopes must not overlap.
PhoneScope::PhoneScope() {
    auto phone = WukGame::StandinJavaBridge::HeadlessPhone();
    m_phone = phone.get();
    WukGame::JavaBridge::Install(std::move(phone));
    WukGame::WukNativeMgr::Init();
}

// Undoes the constructor in reverse: the native manager is reset while the bridge is still
// installed, then the bridge goes.
PhoneScope::~PhoneScope() {
    WukGame::WukNativeMgr::ResetForTests();
    WukGame::JavaBridge::Install(nullptr);
}

std::vector<std::pair<int32_t, std::string>> PhoneScope::DealMessages() const {
    std::vector<std::pair<int32_t, std::string>> out;
    for (const auto& call : m_phone->CallsOf("DealMessage")) {
        // The size is checked before the arguments are indexed, and get_if gives null on another
        // type instead of throwing. A call of a different shape is left out, so the result can be
        // shorter than the list of calls.
        if (call.args.size() != 2) continue;
        const auto* type = std::get_if<int32_t>(&call.args[0]);
        const auto* text = std::get_if<std::string>(&call.args[1]);
        if (type != nullptr && text != nullptr) out.emplace_back(*type, *text);
    }
    return out;
}

void SessionFixture::SetUp() {
    EngineFixture::SetUp();
    // Registered if absent and left in place by TearDown, so later tests reuse the same service.
    if (WukGame::DJson::GetImp() == nullptr) WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
    // A function-local static runs its initialiser once per process, so event setup is not
    // repeated for the second and later tests.
    static const bool eventsReady = [] {
        GameEvent::Init();
        return true;
    }();
    (void)eventsReady;
    // The data centre starts once per process, as in the game: its modules' push handlers stay.
    static const bool centreReady = DataCenterSys::Instance().OnInit();
    (void)centreReady;
    DLogger::SetLevel(31);
    // Installed before ResetSession, so an error logged by the reset already counts in Errors.
    sink = KyvGame::testing::InstallDLogSink();
    Engine::Prefs::DeleteAll();
    ResetSession();
    // The hook captures this fixture, so TearDown has to reset CoreHooks before the object dies.
    CoreHooks::ShowTipMsg = [this](const std::string& text) { tips.push_back(text); };
    InstallSessionConfigHooks();
}

// The session is emptied first, while hooks and engine still work; the engine goes last because
// the clears before it may use it.
void SessionFixture::TearDown() {
    ResetSession();
    CoreHooks::ResetAll();
    ConfigHooks::ResetAll();
    DLogger::SetLevel(20);
    EngineFixture::TearDown();
}

// Runs on both sides of a test, so it must also work when nobody is logged in. The player goes
// first, and the managers are then cleared with no current role.
void SessionFixture::ResetSession() {
    DataCenterSys::Instance().SetCurPlayerData(nullptr);
    ClientSaveData::Instance().Clear();
    PlayerDataHooks::Reset();
    PrivilegeDataMgr::Instance().ClearData();
    BoxNetMgr::Instance().OnRoleLogout();
    // The fresh package goes straight to the one handler, not through the dispatcher, so no other
    // listener of the command hears it. If no package can be built the step is skipped.
    if (auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_NOTIFY_BOOTY_UPDATE)) {
        BoxNetMgr::Instance().HandleNotifyBootyUpdate(CSMsgResult::NoError, pkg.get());
    }
    RedNodeDataMgr::Instance().OnRoleLogout();
    // A static hook survives the test that set it; left alone, it could call into a destroyed
    // fixture.
    RedNodeDataMgr::UpdateServiceRedDot = nullptr;
    RedNoteMgr::Instance().OnRoleLogout();
}

// The id is set before the player is handed over, so it is there from the moment the role becomes
// current. The data centre owns the player; the reference ends with the next Login or
// ResetSession.
PlayerData& SessionFixture::Login(uint64_t roleId) {
    auto player = std::make_unique<PlayerData>();
    player->roleid = roleId;
    PlayerData& ref = *player;
    DataCenterSys::Instance().SetCurPlayerData(std::move(player));
    return ref;
}

void LoginLoopbackFixture::SetUp() {
    SessionFixture::SetUp();
    // A failed start ends SetUp here, and GoogleTest then skips the test body but still runs
    // TearDown.
    ASSERT_TRUE(server.Start());
    const std::string base = server.BaseUrl();
    const std::string info = R"({"EncKey":"k","Platform":[{"Name":"loop","AuthPath":")" + base + R"(/auth","DirPath":")" +
                             base + R"(/dir","DirChannelName":"c"}]})";
    // The reader ignores the requested name and returns the same JSON each time. It holds its own
    // copy of the text, as the manager outlives this function. "loop" matches the Name of the
    // single platform entry.
    PlatformConfigMgr::Instance() =
        PlatformConfigMgr([info](std::string_view) { return std::optional<std::string>(info); }, "loop");
    WukGame::DHttpRequest::RegistImp(std::make_unique<WukGame::HttpRequestImp>());
    GameEvent::AddListener(ICommUI_Event::ShowWaitUITip(),
                           EventListener::Callable(&waitScreen, [](uint32_t, const std::string&, std::function<void()> onWaiting) {
                               // The callback may be empty, and calling an empty std::function
                               // throws.
                               if (onWaiting) onWaiting();
                           }));
}

void LoginLoopbackFixture::TearDown() {
    WukGame::DHttpRequest::Unregist();
    server.Stop();
    SessionFixture::TearDown();
}

// The wait comes before each Tick so that frames do not run out before a loopback reply can
// arrive.
bool LoginLoopbackFixture::PumpUntil(const std::function<bool()>& done, int maxFrames) {
    return Engine::Testing::FramesUntil(done, maxFrames, [this] {
        Engine::GetWebTransport().Wait(5);
        Tick();
    });
}

// With the default empty part, find returns 0 for any text, so every error line counts. Needs the
// sink from SetUp.
int SessionFixture::Errors(const std::string& part) const {
    int n = 0;
    for (const auto& e : sink->events) {
        if (e.Level == DLogLevel::ERROR && e.Message.find(part) != std::string::npos) ++n;
    }
    return n;
}


void EventLog::ListenAll() {
    using A = IActorLogicEvent_Event;
    // The name is captured by copy, since the parameter is gone by the time the event fires.
    auto say0 = [this](int32_t id, std::string name) {
        GameEvent::AddListener(id, EventListener::Callable(this, [this, name]() { Say(name); }));
    };
    // For events with two unsigned numbers: Gold with 5 and 20 is logged as "Gold:5,20".
    auto sayUU = [this](int32_t id, std::string name) {
        GameEvent::AddListener(id, EventListener::Callable(this, [this, name](uint32_t a, uint32_t b) {
                                   Say(name + ":" + U(a) + "," + U(b));
                               }));
    };
    say0(A::OnMainPlayerRmbChange(), "Rmb");
    say0(A::OnMainPlayerNameChange(), "Name");
    say0(A::OnMainPlayerLevelChange(), "Level");
    sayUU(A::OnShowFigthChange(), "Fight");
    say0(A::OnMainPlayerSignDataChange(), "Sign");
    say0(A::OnMainPlayerSexDataChange(), "Sex");
    sayUU(A::OnMainPlayerDiamondChange(), "Diamond");
    sayUU(A::OnMainPlayerGoldChange(), "Gold");
    // Power carries signed numbers, so it has its own handler; sayUU would show -1 as 4294967295.
    GameEvent::AddListener(A::OnMainPlayerPowerChange(), EventListener::Callable(this, [this](int32_t a, int32_t b) {
                               Say("Power:" + std::to_string(a) + "," + std::to_string(b));
                           }));
    GameEvent::AddListener(A::OnMainPlayerCurrencyChange(),
                           EventListener::Callable(this, [this](ResDef::CurrencyType t, uint32_t a, uint32_t b) {
                               Say("Currency:" + std::to_string(static_cast<int32_t>(t)) + "," + U(a) + "," + U(b));
                           }));
    GameEvent::AddListener(A::OnPlayerOtherCurrencyChange(),
                           EventListener::Callable(this, [this](ResDef::CurrencyType t, uint32_t v) {
                               Say("Other:" + std::to_string(static_cast<int32_t>(t)) + "," + U(v));
                           }));
    sayUU(A::OnMainPlayerExpChange(), "Exp");
    say0(A::OnMainPlayerLastAddStmaTimeChange(), "StmaTime");
    say0(A::OnMainPlayerBuyStmaCntChange(), "BuyStma");
    say0(A::OnMainPlayerLeftStmaCntChange(), "LeftStma");
    sayUU(A::OnMainPlayerLotteryTicketChange(), "Lottery");
    say0(A::OnMainPlayerHeroSoulChange(), "HeroSoul");
    say0(A::OnMainPlayerYaoQiChange(), "YaoQi");
    say0(A::OnMainPlayerFriendPointChange(), "Friend");
    say0(A::OnMainPlayerHeroScoreChange(), "HeroScore");
    say0(A::OnMainPlayerHeroChange(), "Hero");
    say0(A::OnMainPlayerLevelDataChange(), "LevelData");
    GameEvent::AddListener(A::RefreshHaveStarUpRedNode(), EventListener::Callable(this, [this](bool on) {
                               Say(std::string("StarUp:") + (on ? "1" : "0"));
                           }));
    say0(IHeadSettingUI_Event::HeadInfoChange(), "Head");
    say0(IBagSystemUI_Event::OnNewItemStateChange(), "NewItem");
    say0(IPrivilegeLogic_Event::OnPrivilegeDataChange(), "Privilege");
    say0(IHeroUI_Event::RefreshHeroBoxBootyList(), "BootyList");
    GameEvent::AddListener(IPersonalServiceUI_Event::ShowPersonalServiceRedDot(),
                           EventListener::Callable(this, [this](int32_t show) { Say("Service:" + std::to_string(show)); }));
    // A null list is logged as "Reward:-1", which keeps it apart from an empty one, "Reward:0".
    GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                           EventListener::Callable(this, [this](const std::shared_ptr<net::CSBootyAwardList>& list, bool,
                                                                bool, bool) {
                               Say("Reward:" + std::to_string(list ? list->AwardItemCnt : -1));
                           }));
    GameEvent::AddListener(ILoginUI_Event::ShowMainLogin(), EventListener::Callable(this, [this]() { Say("MainLogin"); }));
}

}  // namespace KyvGame::SessionTest
