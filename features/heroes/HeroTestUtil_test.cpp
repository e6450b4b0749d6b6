/*
 * Prepares a process-wide client environment for hero tests and feeds it data shaped like the
 * server's. SetUp installs a loopback connection, built-in resources and session hooks over
 * emptied singletons. A test then calls Login to create the role, and Feed, Plan and Bag build
 * protocol records and pass them to the player's own update methods, so stores and red dots change
 * through production code. Command handlers are registered once per process, while connection
 * hooks and role state are renewed for each test. TearDown empties the shared state again.
 */
#include "features/heroes/HeroTestUtil.h"

#include <memory>

#include "config/ConfigTestUtil.h"
#include "config/ConfigTextTable.h"
#include "config/SampleTablesTestUtil.h"
#include "config/mgr/ConfigHooks.h"
#include "core/services/CoreHooks.h"
#include "core/services/DJson.h"
#include "core/util/RedNoteMgr.h"
#include "engine/testing/TemplateBuilder.h"
#include "engine/ui/Texture.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/data/HeroSessionHooks.h"
#include "net/NetTestUtil.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/Item.h"
#include "protocol/schema/Role.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/SessionConfigHooks.h"
#include "session/login/LoginHooks.h"
#include "session/player/PlayerDataHooks.h"
#include "session/player/PrivilegeDataMgr.h"
#include "session/save/ClientSaveData.h"
#include "startup/resource/DResources.h"
#include "startup/resource/XResCacheMgr.h"
#include "startup/resource/XResource.h"
#include "ui/framework/kit/KitTypes.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame::HeroTest {

namespace {

// Initialised at namespace scope so that the call itself happens ahead of the tests. The pointer
// serves no other purpose, hence maybe_unused.
[[maybe_unused]] ::testing::Environment* const kHeroTables = KyvGame::testing::AddSampleTablesEnvironment();

using net::netMacros;

// The account a test connection logs in as.
constexpr uint32_t kUin = 30001;

NetTest::LoopbackClientFactory* g_heroFactory = nullptr;

// The process's one loopback factory and this fixture's hooks, put back at every test: other
// fixtures of the same process (the battle client's) install their own.
void InstallHeroConnection() {
    g_heroFactory = &NetTest::LoopbackClientFactory::Install();
    auto hooks = std::make_unique<NetTest::RecordingHooks>();
    hooks->params = {{502, 5.0f}, {503, 2.0f}, {504, 1.0f}, {505, 5.0f}};
    // Sends the account login whenever the server connection comes up, passing on whether it is a
    // reconnect as 1 or 0. The request carries an empty delegate because the answer is dealt with
    // by the CS_CMD_ACT_LOGIN_RES handler registered in StartHeroProcessOnce.
    hooks->onServerConnected = [](bool reconnect) {
        auto req = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACT_LOGIN_REQ);
        req->Body->ActLoginReq()->Uin = kUin;
        req->Body->ActLoginReq()->Reconnect = reconnect ? 1 : 0;
        GameClient::Instance().SendCSMsg(*req, netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate(), true);
    };
    // Ownership moves to the client here, so the parameters and the callback have to be filled in
    // before this line.
    GameClientHooks::Install(std::move(hooks));
}

// Before anything makes the game client: its factory, its hooks, the account login's answer and the
// hero module's pushes.
void StartHeroProcessOnce() {
    // Stays outside the once-only block below: it must run for every test, and before the first
    // GameClient::Instance() call inside that block.
    InstallHeroConnection();
    // A function-local static runs its initialiser once per process, which keeps the command
    // handlers from being registered again by each test's SetUp.
    static const bool ready = [] {
        GameClient& client = GameClient::Instance();
        client.RegCmdHandle(netMacros::CS_CMD_ACT_LOGIN_RES,
                            CSMsgDelegate::Function([](CSMsgResult result, const net::CSPkg* pkg) {
                                // A failed or empty answer leaves the client's status and key as
                                // they were.
                                if (result != CSMsgResult::NoError || !pkg) return;
                                GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
                                GameClient::Instance().SetSimpleEncKey(pkg->Body->ActLoginRes()->SimpleEncKey);
                            }));
        // What the session does with the role's data pushes.
        client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_ROLE_DATA_DIRTY,
                            CSMsgDelegate::Function([](CSMsgResult result, const net::CSPkg* pkg) {
                                // The player is looked up when the push arrives rather than
                                // captured, because each Login replaces it. Between tests there is
                                // none, and the push is then dropped.
                                PlayerData* player = DataCenterSys::Instance().CurPlayerData();
                                if (result != CSMsgResult::NoError || !pkg || !player) return;
                                const net::CSRoleData& data = pkg->Body->NotifyRoleDataDirty()->RoleData;
                                // Each part is applied only when its flag is set, so a push with
                                // HaveBagData alone updates the bag and leaves the base data
                                // untouched.
                                if (data.HaveBaseData) player->UpdateRoleBaseData(data.BaseData, true);
                                if (data.HaveBagData) player->UpdateRoleBagData(data.BagData);
                            }));
        client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_CURRENCY_DATA,
                            CSMsgDelegate::Function([](CSMsgResult result, const net::CSPkg* pkg) {
                                PlayerData* player = DataCenterSys::Instance().CurPlayerData();
                                if (result == CSMsgResult::NoError && pkg && player)
                                    player->UpdateRoleOtherCurrencyData(pkg->Body->NotifyCurrencyData());
                            }));
        HeroNetMgr::Instance().Init();
        return true;
    }();
    (void)ready;
}

// Drops the current player, empties the role-wide stores and clears four sets of hooks. It runs at
// both ends of a test, so leftovers from another fixture in the same process do not reach this
// one. CoreHooks is not covered here; TearDown resets it separately.
void ResetHeroState() {
    DataCenterSys::Instance().SetCurPlayerData(nullptr);
    HeroRoleData::Instance().Clear();
    RedNoteMgr::Instance().OnRoleLogout();
    PrivilegeDataMgr::Instance().ClearData();
    ClientSaveData::Instance().Clear();
    HeroHooks::Reset();
    PlayerDataHooks::Reset();
    LoginHooks::ResetAll();
    ConfigHooks::ResetAll();
}

}  // namespace

void HeroFixture::SetUp() {
    UiFrameworkFixture::SetUp();
    WukGame::RegisterKitTypes();
    // The resource facade over the built-in resources, as the client's start-up installs it.
    WukGame::XResCacheMgr::ResetForTests();
    WukGame::XResource::EnableGoPoolRecycle = false;
    WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
    StartHeroProcessOnce();
    // Registered only if no implementation is present, so one installed earlier in the process is
    // kept.
    if (WukGame::DJson::GetImp() == nullptr) WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
    // Has to come before the installers below: it clears hook sets, and run after them it could
    // wipe what they have just set.
    ResetHeroState();
    InstallSessionConfigHooks();
    InstallHeroSessionHooks();
    // Chosen before Install. With gates closed by default, a test must open the ones its feature
    // needs.
    gates.openByDefault = false;
    gates.Install();
    // Collects tip texts for tests to inspect. The lambda captures the fixture, so TearDown resets
    // CoreHooks before the fixture goes away.
    CoreHooks::ShowTipMsg = [this](const std::string& text) { tips.push_back(text); };
}

void HeroFixture::TearDown() {
    testing::FuncGateOverride::Remove();
    ResetHeroState();
    CoreHooks::ResetAll();
    // The UI framework goes down while the resource facade is still registered; only then are the
    // facade and its cache dropped.
    UiFrameworkFixture::TearDown();
    WukGame::DResources::Unregist();
    WukGame::XResCacheMgr::ResetForTests();
}

// Makes a fresh role and installs it as the current player. Calling it again replaces the earlier
// player, and references to that one must not be used afterwards.
PlayerData& HeroFixture::Login(uint32_t gold, uint32_t heroExp) {
    auto player = std::make_unique<PlayerData>();
    player->roleid = 4242;
    player->Gold = gold;
    player->HeroExp = heroExp;
    // The raw pointer is taken before the move below, because DataCenterSys becomes the owner. It
    // stays valid until the current player is replaced or cleared.
    m_player = player.get();
    DataCenterSys::Instance().SetCurPlayerData(std::move(player));
    return *m_player;
}

HeroDataMgr& HeroFixture::Roster() { return HeroRoleData::RosterOrEmpty(); }

// Builds one hero record from the short HeroRec form and applies it to the player. Every count is
// set next to entries written by index: one hero with minStars {3, 2} gives HeroNum 1 and
// MinStarCnt 2. The flag `all` becomes IsAll, 1 or 0.
void HeroFixture::Feed(const std::vector<HeroRec>& heroes, bool all, uint32_t gongMingLv,
                       const std::vector<uint32_t>& gongMingHeroes) {
    auto data = std::make_unique<net::CSHeroData>();
    data->IsAll = all ? 1 : 0;
    data->BagSize = 100;
    // The record carries the hero experience the player holds.
    data->HeroExp = Player().HeroExp;
    data->HeroNum = static_cast<uint32_t>(heroes.size());
    for (size_t i = 0; i < heroes.size(); ++i) {
        const HeroRec& h = heroes[i];
        net::CSHeroEntry& e = data->HeroList[i];
        e.HeroNO = h.no;
        e.HeroID = h.id;
        e.Level = h.level;
        e.Star = h.star;
        e.FightVal = h.fight;
        // Equal to FightVal, so the record itself shows no change in fighting power.
        e.LastFightVal = h.fight;
        e.LinkHeroNO = h.link;
        e.SpJieJi = h.spStage;
        e.MinStarCnt = static_cast<uint32_t>(h.minStars.size());
        for (size_t k = 0; k < h.minStars.size(); ++k) e.MinStarList[k] = h.minStars[k];
    }
    data->GongMingData.GongMingLv = gongMingLv;
    data->GongMingData.HeroNum = static_cast<uint32_t>(gongMingHeroes.size());
    for (size_t i = 0; i < gongMingHeroes.size(); ++i) data->GongMingData.HeroList[i] = gongMingHeroes[i];
    Player().UpdateHeroData(data.get());
}

// Position in the vector becomes position in the plan. The values are hero numbers as given in
// HeroRec::no, not config ids.
void HeroFixture::Plan(const std::vector<uint32_t>& heroNos) {
    auto data = std::make_unique<net::CSFightPlanData>();
    data->HeroNum = static_cast<uint32_t>(heroNos.size());
    for (size_t i = 0; i < heroNos.size(); ++i) data->HeroList[i] = heroNos[i];
    Player().UpdateFightPlan(*data);
}

// Sends a whole bag, each pair being an item id and its stack count. An empty vector gives a full
// record with ItemCnt 0.
void HeroFixture::Bag(const std::vector<std::pair<uint32_t, uint32_t>>& items) {
    auto bag = std::make_unique<net::CSBagData>();
    bag->IsAll = 1;
    bag->IsOld = 1;
    bag->ItemCnt = static_cast<int32_t>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        net::CSItemData& e = bag->ItemData[i];
        // Instance ids follow position from 1: {{501, 3}, {502, 1}} gets ItemGID 1 and 2. A second
        // call starts from 1 again.
        e.ItemGID = static_cast<uint32_t>(i + 1);
        e.ItemID = items[i].first;
        e.StackCnt = items[i].second;
        e.ItemType = 1;
        // The detail is created with the same selector, 1, as ItemType above.
        e.Detail.create(1);
    }
    Player().UpdateRoleBagData(*bag);
}

// Makes the named sprites resolvable by UISpriteHelper. A JSON table maps each name to the
// collection "herosprites", and a template of that name carries the sprites themselves, so both
// must use identical names.
void HeroFixture::UseSprites(const std::vector<std::string>& names) {
    nlohmann::json table = nlohmann::json::object();
    for (const std::string& n : names) table[n] = "herosprites";
    Engine::Resources::AddFile(std::string(WukGame::UISpriteHelper::ConfigPath) + ".txt", std::string_view(table.dump()));
    Engine::SceneObjectTemplate* t = Engine::Testing::TemplateBuilder("herosprites")
                                         .Component("", "WukGame.SpriteSaveInfo")
                                         .AddToResources(std::string(WukGame::UISpriteHelper::SpriteInfoPath) + "herosprites");
    auto* info = t->root()->GetComponent<WukGame::SpriteSaveInfo>();
    Engine::Texture2D* tex = Engine::Texture2D::Create(64, 64, "heroatlas");
    for (const std::string& n : names) {
        // All the sprites share one small rectangle of one texture; they differ by name alone.
        Engine::Sprite* sp = Engine::Sprite::Create(tex, {0, 0, 8, 8}, {0.5f, 0.5f});
        sp->SetName(n);
        info->Sprites.emplace_back(sp);
    }
    // Reset follows the registration of the table and the collection, and the loader is set after
    // it so that the reset cannot discard it.
    WukGame::UISpriteHelper::Reset();
    WukGame::UISpriteHelper::SetCollectionLoader(
        [](const std::string& path, std::function<void(const Engine::SceneObjectTemplate*)> done) {
            // The callback runs inside the load call, so no frames need to pass for the collection
            // to arrive.
            done(Engine::Resources::Load<Engine::SceneObjectTemplate>(path));
        });
}

bool HeroFixture::Dot(RedNoteNotify id) { return RedNoteMgr::Instance().GetRedNoteItem(id)->Note(); }

// Reads the child that belongs to one key under a red dot, such as a single hero's, where the
// overload above reads the dot itself.
bool HeroFixture::Dot(RedNoteNotify id, uint64_t key) {
    return RedNoteMgr::Instance().GetRedNoteItem(id)->GetDynamicChild(key, "RedNoteDynamicItem")->Note();
}

}  // namespace KyvGame::HeroTest
