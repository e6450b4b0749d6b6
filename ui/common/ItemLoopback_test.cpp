// The bag and the quick buy over loopback: a box used from the inventory goes to the stand-in game
// server as 4007, whose grant changes the bag and the currency bar and lists in the reward popup; a
// choice box asks the server for the rewards the client's table lacks (4048) and sends the choice; a
// quick buy sends 4312. A refusal shows its tip and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "features/main/GameMainUI.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ItemShopNet.h"
#include "session/player/PlayerData.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"
#include "ui/common/BagSystemUI.h"
#include "ui/common/BoxItemTipsUI.h"
#include "ui/common/CommonShortcutUI.h"
#include "ui/common/CommonUIController.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/ItemWidgetTestUtil.h"
#include "ui/common/RewardItem.h"

namespace KyvGame {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

// The inventory's cell of the stack, on the tab shown.
BagSystemItem* CellOf(BagSystemUI& w, uint32_t gid) {
    for (BagSystemItemGroup* group : w.m_recycleListWidget->GetItemList())
        for (int c = 0; c < group->Count(); ++c)
            if (group->GetItem(c)->InfoGID() == gid) return group->GetItem(c);
    return nullptr;
}

// The sample tables' box (booty 6001: 200 gold and two potions) and its potion.
constexpr uint32_t kSampleBox = 2001;
constexpr uint32_t kSamplePotion = 1001;
// Its choice box (booty 6002), the material it offers, and the battle prop sold for 20 diamonds.
constexpr uint32_t kSampleChoiceBox = 2003;
constexpr uint32_t kSampleMaterial = 2002;
constexpr uint32_t kSampleProp = 3901;
// Its box fragment: ten make one box.
constexpr uint32_t kSampleFragment = 2004;
// The key and account of the fixture that talks to the stand-in itself.
constexpr const char* kBagLoopKey = "bag-loopback-key";
constexpr uint32_t kBagLoopUin = 10123;

// The returning role on the main screen with 1000 gold, 50 diamonds, three boxes, two choice boxes
// and 25 box fragments in its bag.
class ItemLoopbackTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInReturningRole(ReturningRole(), [this](StandIn::PlayerModel& p) {
            p.bag.clear();
            p.gold = 1000;
            p.diamond = 50;
            boxGid = p.AddItem(kSampleBox, 3, 1);
            choiceGid = p.AddItem(kSampleChoiceBox, 2, 1);
            p.AddItem(kSampleFragment, 25, 1);
        })) << log().Text();
        ASSERT_TRUE(Until([] { return Me().GetItemCountByItemId(kSampleBox) == 3; }));
        RecordTips();
    }
    static PlayerData& Me() { return *DataCenterSys::Instance().CurPlayerData(); }
    static uint32_t Uin() { return ReturningAccount().uin; }
    bool Pump(const std::function<bool()>& done, int frames = 600) { return Until(done, frames); }
    // The main screen's currency bar.
    static CurrencyDisplayBlock* Bar() {
        GameMainUI* main = Window<GameMainUI>();
        return main ? main->CurrencyBar() : nullptr;
    }
    // Opens the inventory on the tab and taps the stack's cell.
    void TapCell(BagSystemTapType tab, uint32_t gid) {
        GameEvent::Get<IBagSystemUI>()->ShowBagSystemUI();
        ASSERT_TRUE(Until([] { return Window<BagSystemUI>() != nullptr; }));
        BagSystemUI* w = Window<BagSystemUI>();
        w->ShowChooseTapTypeItems(tab);
        BagSystemItem* cell = CellOf(*w, gid);
        ASSERT_NE(cell, nullptr);
        cell->OnClickRewardItem();
        Frames(2);
    }
    // The tips of the owned box with its quick use.
    ItemTipsUI* TapBox() {
        TapCell(BagSystemTapType::Material, boxGid);
        Until([] { return Window<ItemTipsUI>() != nullptr; });
        return Window<ItemTipsUI>();
    }
    static std::vector<std::pair<int32_t, int32_t>> Listed() {
        std::vector<std::pair<int32_t, int32_t>> listed;
        if (GetRewardUI* reward = Window<GetRewardUI>()) {
            for (const auto& shown : reward->List()) listed.emplace_back(shown->ItemId, shown->Num);
        }
        std::sort(listed.begin(), listed.end());
        return listed;
    }
    std::string ServerLog() const {
        std::string all;
        for (const std::string& line : game->LogLines()) all += line + "\n";
        return all;
    }
    static bool Lists(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    uint32_t boxGid = 0;
    uint32_t choiceGid = 0;
};

TEST_F(ItemLoopbackTest, ABoxUsedFromTheInventoryChangesTheBagTheBarAndListsTheGrant) {
    CurrencyDisplayBlock* bar = Bar();
    ASSERT_NE(bar, nullptr);
    ItemTipsUI* refused = TapBox();
    ASSERT_NE(refused, nullptr);
    // The server's bag lost a box the client still shows: the refusal's tip, and nothing changes.
    ASSERT_TRUE(game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& p) { p.TakeItem(kSampleBox, 1); }));
    refused->QuickUsePage()->RefreshInputCnt(3);
    Press(refused->QuickUsePage()->m_btnUse);
    ASSERT_TRUE(Pump([this] { return !shownTips.empty(); }));
    EXPECT_EQ(shownTips, std::vector<std::string>{G::R(StandIn::kItemShort)});
    EXPECT_EQ(Me().GetItemCountByItemId(kSampleBox), 3u);
    EXPECT_EQ(Me().Gold, 1000u);
    EXPECT_EQ(Window<GetRewardUI>(), nullptr);
    shownTips.clear();

    ItemTipsUI* w = TapBox();
    ASSERT_NE(w, nullptr);
    ItemQuickUsePage* page = w->QuickUsePage();
    ASSERT_NE(page, nullptr);
    page->RefreshInputCnt(2);
    Press(page->m_btnUse);
    ASSERT_TRUE(Pump([] { return Window<GetRewardUI>() != nullptr && Me().GetItemCountByItemId(kSampleBox) == 0; }))
        << ServerLog() << log().Text();
    Frames(30);

    EXPECT_EQ(Requests(netMacros::CS_CMD_ITEM_USE_REQ), 2u);
    std::unique_ptr<net::CSPkg> req = LastRequest(netMacros::CS_CMD_ITEM_USE_REQ);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->ItemUseReq()->ItemGID, boxGid);
    EXPECT_EQ(req->Body->ItemUseReq()->ItemNum, 2u);
    EXPECT_EQ(req->Body->ItemUseReq()->ItemID, kSampleBox);
    EXPECT_EQ(req->Body->ItemUseReq()->ParamCnt, 0u);

    EXPECT_EQ(Me().Gold, 1400u);
    EXPECT_EQ(Me().GetItemCountByItemId(kSamplePotion), 4u);
    EXPECT_EQ(bar->Item(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOLD)->m_textVal->text(), "1400");
    EXPECT_EQ(Listed(), (std::vector<std::pair<int32_t, int32_t>>{{0, 400}, {static_cast<int32_t>(kSamplePotion), 4}}));
    GetRewardUI* reward = Window<GetRewardUI>();
    const std::vector<std::string> texts = TextsOf(reward->gameObject());
    EXPECT_TRUE(Lists(texts, "400") && Lists(texts, "4")) << ::testing::PrintToString(texts);
    const std::string potionName = "经验药水";  // the sample potion's name
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(potionName) != std::string::npos; }));
    EXPECT_EQ(Window<ItemTipsUI>(), nullptr);
    EXPECT_TRUE(shownTips.empty());
}

TEST_F(ItemLoopbackTest, AQuickBuyChargesWhatTheServerSays) {
    CurrencyDisplayBlock* bar = Bar();
    ASSERT_NE(bar, nullptr);
    CommonShortcutUI::Open(ResDef::GoodsTypeDefine::GOODS_TYPE_BATTLE_CONSUMABLE, kSampleProp, 0);
    ASSERT_TRUE(Until([] { return Window<CommonShortcutUI>() != nullptr; }));
    CommonShortcutUI* w = Window<CommonShortcutUI>();
    ASSERT_NE(w, nullptr);
    auto* page = dynamic_cast<PropQuickBuyPage*>(w->CurChildPage());
    ASSERT_NE(page, nullptr);
    // The server holds fewer diamonds than the client shows: its refusal, and nothing changes.
    ASSERT_TRUE(game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& p) { p.diamond = 30; }));
    page->RefreshInputCnt(2);
    Press(page->m_btnBuyConfirm);
    ASSERT_TRUE(Pump([this] { return !shownTips.empty(); })) << ServerLog();
    EXPECT_EQ(shownTips, std::vector<std::string>{G::R(StandIn::kCurrencyShort)});
    EXPECT_EQ(Me().Diamond, 50u);
    EXPECT_EQ(Me().GetItemCountByItemId(kSampleProp), 0);
    EXPECT_NE(Window<CommonShortcutUI>(), nullptr);
    shownTips.clear();

    page->RefreshInputCnt(1);
    Press(page->m_btnBuyConfirm);
    ASSERT_TRUE(Pump([] { return Window<GetRewardUI>() != nullptr && Me().Diamond == 10; })) << ServerLog();
    std::unique_ptr<net::CSPkg> buy = LastRequest(netMacros::CS_CMD_BUY_ITEM_REQ);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->Body->BuyItemReq()->ShopID, 9001);
    EXPECT_EQ(buy->Body->BuyItemReq()->ShopCnt, 1);
    EXPECT_EQ(buy->Body->BuyItemReq()->IsQuickBuy, 1);
    Frames(5);
    EXPECT_EQ(Me().GetItemCountByItemId(kSampleProp), 1);
    EXPECT_EQ(bar->Item(TopDisplayItemType::TOP_DIS_ITEM_TYPE_DIAMOND)->m_textVal->text(), "10");
    EXPECT_EQ(Listed(), (std::vector<std::pair<int32_t, int32_t>>{{static_cast<int32_t>(kSampleProp), 1}}));
    EXPECT_EQ(Window<CommonShortcutUI>(), nullptr);
    EXPECT_TRUE(shownTips.empty());
}

// The client with rows of its own for the sample items instead of the package's, talking to the
// stand-in over loopback itself: a client table that lacks what the server has (a choice box's
// rewards, a reward's goods) cannot be had with the sample package, which has every row.
class ItemTablesLoopbackTest : public ItemWidgetTest::ItemWidgetFixture, public EventOwner {
protected:
    void SetUp() override {
        // The client's own rows of the sample items the server grants from.
        if (clientKnowsPotion) GoodsRow(kSamplePotion, 2, 1, 1, {100});
        GoodsRow(kSampleBox, 4, 5, 2, {6001});
        BootyRow(6001, 2, 0, 200);
        BootyRow(6001, 1, static_cast<int32_t>(kSamplePotion), 2);
        GoodsRow(kSampleChoiceBox, 5, 1, 8, {6002});
        GoodsRow(kSampleMaterial, 3, 5, 0, {}, 10);
        GoodsRow(kSampleProp, 3, 4, 0, {0, 1});
        GoodsRow(kSampleFragment, 3, 2, 4, {6003}, 10);
        ResDef::ShopItemConfig& offer = shopRows.Add();
        offer.ShopID = 9001;
        offer.CurrencyType = 3;
        offer.CurrencyNum = 20;
        offer.ItemID = static_cast<int32_t>(kSampleProp);
        offer.ItemNum = 1;
        CurrencyRow(2, 2, 9002);
        CurrencyRow(3, 3, 9003);
        ItemWidgetFixture::SetUp();
        common = std::make_unique<CommonUIController>();
        common->RegUIMessage();
        bag = std::make_unique<BagSystemUIController>();
        bag->RegUIMessage();
        BootyClickHooks::open = [](const BootyClick& c) {
            if (c.window == BootyClickWindow::BagItemTips && c.info) ItemTipsUI::Open(*c.info, c.goods.get(), c.yOffset);
            if (c.window == BootyClickWindow::BoxItemTips && c.info) BoxItemTipsUI::Open(c.goods.get(), *c.info);
        };

        // Each reward of the popup is an item icon, as the client wires it.
        GetRewardItem::initItem = [](GetRewardItem& entry, const BootyBaseShowData& data, const GetRewardItem::InitArgs&) {
            if (RewardItem* icon = RewardItem::AttachedTo(entry)) icon->InitItem(&data, RewardItemArgs{});
        };

        GameServerStandIn::Options options;
        options.encKey = kBagLoopKey;
        options.answerRoles = true;
        server = std::make_unique<GameServerStandIn>(options);
        GameServerStandIn::Role role;
        role.roleId = 9123;
        role.name = "Dora";
        role.createTime = 1600000000;
        server->SetRole(kBagLoopUin, role);
        ASSERT_TRUE(server->UpdatePlayer(kBagLoopUin, [this](StandIn::PlayerModel& p) {
            p.bag.clear();
            p.gold = 1000;
            p.diamond = 50;
            boxGid = p.AddItem(kSampleBox, 3, 1);
            choiceGid = p.AddItem(kSampleChoiceBox, 2, 1);
            p.AddItem(kSampleFragment, 25, 1);
        }));
        InstallClientFactory();
        GameClient& client = GameClient::Instance();
        client.SetEncryptKey(kBagLoopKey);
        client.RegCmdHandle(netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate::Callable(this, [](CSMsgResult r, const net::CSPkg* pkg) {
                                if (r != CSMsgResult::NoError || pkg == nullptr) return;
                                GameClient::Instance().SetSimpleEncKey(pkg->Body->ActLoginRes()->SimpleEncKey);
                                GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
                            }));
        client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_ROLE_DATA_DIRTY,
                            CSMsgDelegate::Callable(this, [](CSMsgResult r, const net::CSPkg* pkg) {
                                DataCenterSys::Instance().HandleRoleDataDirty(r, pkg);
                            }));
        ASSERT_TRUE(client.Connect("127.0.0.1", server->Port(), false));
        ASSERT_TRUE(Pump([] { return GameClient::Instance().Status() == GameClientStatus::StatusLogin; }));
        auto login = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACT_LOGIN_REQ);
        login->Body->ActLoginReq()->Uin = kBagLoopUin;
        client.SendCSMsg(*login, netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate(), false);
        ASSERT_TRUE(Pump([] { return GameClient::Instance().IsEntered(); }));
        // The role's data as the server has it.
        auto roleLogin = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ROLE_LOGIN_REQ);
        roleLogin->Body->RoleLoginReq()->RoleID = 9123;
        client.SendCSMsg(*roleLogin, netMacros::CS_CMD_ROLE_LOGIN_RES,
                         CSMsgDelegate::Callable(this, [this](CSMsgResult r, const net::CSPkg* pkg) {
                             if (r != CSMsgResult::NoError || pkg == nullptr) return;
                             Login();
                             DataCenterSys::Instance().ProcessRoleData(pkg->Body->RoleLoginRes()->RoleData, false);
                         }),
                         false);
        ASSERT_TRUE(Pump([] {
            const PlayerData* p = DataCenterSys::Instance().CurPlayerData();
            return p && p->GetItemCountByItemId(kSampleBox) == 3;
        }));
    }
    void TearDown() override {
        GameClient::Instance().Shutdown();
        server.reset();
        WukGame::DGameClientFactory::Unregist();
        bag.reset();
        common.reset();
        GetRewardItem::initItem = nullptr;
        ItemWidgetFixture::TearDown();
    }
    bool Pump(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            server->Poll();
            Frame();
            GameTime::unscaledTime = Engine::Time::unscaledTime();
            GameClient::Instance().OnUpdate();
            server->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // The client's connections come from the engine's factory, polled with the frames.
    static void InstallClientFactory() {
        auto* factory = Engine::SceneObject::Create("factory")->AddComponent<WukGame::GameClientFactoryImp>();
        WukGame::DGameClientFactory::RegistImp(factory);
    }
    PlayerData& Me() { return *DataCenterSys::Instance().CurPlayerData(); }
    // Opens the inventory on the tab and taps the stack's cell.
    void TapCell(BagSystemTapType tab, uint32_t gid) {
        GameEvent::Get<IBagSystemUI>()->ShowBagSystemUI();
        Frames(2);
        BagSystemUI* w = Mgr().GetWindow<BagSystemUI>();
        ASSERT_NE(w, nullptr);
        w->ShowChooseTapTypeItems(tab);
        BagSystemItem* cell = CellOf(*w, gid);
        ASSERT_NE(cell, nullptr);
        cell->OnClickRewardItem();
        Frames(2);
    }
    // The tips of the owned box with its quick use.
    ItemTipsUI* TapBox() {
        TapCell(BagSystemTapType::Material, boxGid);
        return Mgr().GetWindow<ItemTipsUI>();
    }
    // A tap of the control, as the player's.
    void Press(Engine::Button* b) {
        ASSERT_TRUE(b && b->sceneObject() && b->sceneObject()->activeInHierarchy() && b->interactable());
        b->onClick.Invoke();
        Frame();
    }
    // The request the server got last of the command.
    std::unique_ptr<net::CSPkg> LastSent(uint16_t cmd) {
        const auto sent = server->PacketsOf(cmd);
        if (sent.empty()) return nullptr;
        auto pkg = std::make_unique<net::CSPkg>();
        ProtoBase::PbReadBuf reader(sent.back().package.data(), static_cast<int32_t>(sent.back().package.size()));
        ProtoBase::PbStack stack;
        return pkg->unpack(reader, 0, stack) == 0 ? std::move(pkg) : nullptr;
    }
    std::vector<std::pair<int32_t, int32_t>> Listed() {
        std::vector<std::pair<int32_t, int32_t>> listed;
        if (GetRewardUI* reward = Mgr().GetWindow<GetRewardUI>()) {
            for (const auto& shown : reward->List()) listed.emplace_back(shown->ItemId, shown->Num);
        }
        std::sort(listed.begin(), listed.end());
        return listed;
    }
    std::string ServerLog() const {
        std::string all;
        for (const std::string& line : server->LogLines()) all += line + "\n";
        return all;
    }
    static bool Lists(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::unique_ptr<GameServerStandIn> server;
    std::unique_ptr<CommonUIController> common;
    std::unique_ptr<BagSystemUIController> bag;
    uint32_t boxGid = 0;
    uint32_t choiceGid = 0;
    bool clientKnowsPotion = true;
};

// A client whose goods table lacks the potion the server offers.
class ItemLoopbackLackingRowTest : public ItemTablesLoopbackTest {
protected:
    ItemLoopbackLackingRowTest() { clientKnowsPotion = false; }
};

TEST_F(ItemTablesLoopbackTest, AChoiceBoxOffersTheServersRewardsAndSendsTheChoice) {
    TapCell(BagSystemTapType::Prop, choiceGid);
    BoxItemTipsUI* w = Mgr().GetWindow<BoxItemTipsUI>();
    ASSERT_NE(w, nullptr);
    // The client's table lacks the box's booty: the server's answer fills the entries.
    ASSERT_TRUE(Pump([w] { return w->Entries().size() == 3; })) << ServerLog();
    std::unique_ptr<net::CSPkg> ask = LastSent(netMacros::CS_CMD_GET_BOOTY_CFG_REQ);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->Body->GetBootyCfgReq()->BootyID, 6002u);
    EXPECT_NE(ItemShopNet::Instance().GetSvrBootyCfgEntryList(6002), nullptr);
    w->SetCallBack(1);
    EXPECT_EQ(w->UseRewardItemID(), static_cast<int32_t>(kSampleMaterial));
    ASSERT_NE(w->QuickUsePage(), nullptr);
    w->QuickUsePage()->RefreshInputCnt(2);
    Press(w->QuickUsePage()->m_btnUse);
    ASSERT_TRUE(Pump([this] { return Mgr().GetWindow<GetRewardUI>() != nullptr && Me().GetItemCountByItemId(kSampleMaterial) == 10; }))
        << ServerLog();
    std::unique_ptr<net::CSPkg> use = LastSent(netMacros::CS_CMD_ITEM_USE_REQ);
    ASSERT_NE(use, nullptr);
    const net::CSItemUseReq& in = *use->Body->ItemUseReq();
    EXPECT_EQ(in.ItemGID, choiceGid);
    EXPECT_EQ(in.ItemNum, 2u);
    EXPECT_EQ(in.ParamCnt, 2u);
    EXPECT_EQ(in.Param[0], static_cast<int32_t>(kSampleMaterial));
    EXPECT_EQ(in.Param[1], 2);
    EXPECT_EQ(Me().GetItemCountByItemId(kSampleChoiceBox), 0);
    EXPECT_EQ(Listed(), (std::vector<std::pair<int32_t, int32_t>>{{static_cast<int32_t>(kSampleMaterial), 10}}));
    EXPECT_TRUE(tips.empty());
}

TEST_F(ItemLoopbackLackingRowTest, AServerRewardTheClientLacksIsLoggedAndLeftOut) {
    TapCell(BagSystemTapType::Prop, choiceGid);
    BoxItemTipsUI* w = Mgr().GetWindow<BoxItemTipsUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Pump([this] { return ItemShopNet::Instance().GetSvrBootyCfgEntryList(6002) != nullptr; })) << ServerLog();
    Frames(2);
    ASSERT_EQ(w->Entries().size(), 2u);
    EXPECT_EQ(w->UseRewardItemID(), static_cast<int32_t>(kSampleMaterial));
    ASSERT_NE(sink, nullptr);
    EXPECT_TRUE(std::any_of(sink->events.begin(), sink->events.end(), [](const DLogEvent& e) {
        return e.Message.find("no goods config for item 1001, entry skipped") != std::string::npos;
    }));
}

TEST_F(ItemTablesLoopbackTest, ComposeAllTurnsTheReadyFragmentsIntoWholes) {
    GameEvent::Get<IBagSystemUI>()->ShowBagSystemUI();
    Frames(2);
    BagSystemUI* w = Mgr().GetWindow<BagSystemUI>();
    ASSERT_NE(w, nullptr);
    w->ShowChooseTapTypeItems(BagSystemTapType::Debris);
    EXPECT_TRUE(w->ComposeAllRed());
    // The server's bag lost fragments the client still shows: its refusal, and nothing changes.
    ASSERT_TRUE(server->UpdatePlayer(kBagLoopUin, [](StandIn::PlayerModel& p) { p.TakeItem(kSampleFragment, 20); }));
    Press(w->m_btnComposeAll);
    ASSERT_TRUE(Pump([this] { return !tips.empty(); })) << ServerLog();
    EXPECT_EQ(tips, std::vector<std::string>{G::R(StandIn::kItemShort)});
    EXPECT_EQ(Me().GetItemCountByItemId(kSampleFragment), 25);
    tips.clear();

    ASSERT_TRUE(server->UpdatePlayer(kBagLoopUin, [](StandIn::PlayerModel& p) { p.AddItem(kSampleFragment, 20, 2); }));
    Press(w->m_btnComposeAll);
    ASSERT_TRUE(Pump([this] { return Mgr().GetWindow<GetRewardUI>() != nullptr && Me().GetItemCountByItemId(kSampleFragment) == 5; }))
        << ServerLog();
    EXPECT_EQ(server->PacketsOf(netMacros::CS_CMD_ONE_KEY_COMPOSE_SUIPIAN_REQ).size(), 2u);
    EXPECT_EQ(Me().GetItemCountByItemId(kSampleBox), 5);
    EXPECT_EQ(Listed(), (std::vector<std::pair<int32_t, int32_t>>{{static_cast<int32_t>(kSampleBox), 2}}));
    Frames(2);
    // Five left: nothing is ready, so the button only tells so.
    EXPECT_FALSE(w->ComposeAllRed());
    Press(w->m_btnComposeAll);
    EXPECT_EQ(tips.size(), 1u);
    EXPECT_EQ(server->PacketsOf(netMacros::CS_CMD_ONE_KEY_COMPOSE_SUIPIAN_REQ).size(), 2u);
}

}  // namespace
}  // namespace KyvGame
