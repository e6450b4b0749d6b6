// The bag over loopback: a box used from the inventory goes to the stand-in game server as 4007, whose
// grant changes the bag and the currency bar and lists in the reward popup; a refusal shows its tip
// and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "core/app/GameTime.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/testing/UiFixture.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ServerHandlers.h"
#include "ui/common/BagSystemUI.h"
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

constexpr const char* kBagLoopKey = "bag-loopback-key";
constexpr uint32_t kBagLoopUin = 10123;
// The sample tables' box (booty 6001: 200 gold and two potions) and its potion.
constexpr uint32_t kSampleBox = 2001;
constexpr uint32_t kSamplePotion = 1001;

class ItemLoopbackTest : public ItemWidgetTest::ItemWidgetFixture, public EventOwner {
protected:
    void SetUp() override {
        // The client's rows of the sample items the server grants from.
        GoodsRow(kSamplePotion, 2, 1, 1, {100});
        GoodsRow(kSampleBox, 4, 5, 2, {6001});
        BootyRow(6001, 2, 0, 200);
        BootyRow(6001, 1, static_cast<int32_t>(kSamplePotion), 2);
        CurrencyRow(2, 2, 9002);
        CurrencyRow(3, 3, 9003);
        ItemWidgetFixture::SetUp();
        common = std::make_unique<CommonUIController>();
        common->RegUIMessage();
        bag = std::make_unique<BagSystemUIController>();
        bag->RegUIMessage();
        BootyClickHooks::open = [](const BootyClick& c) {
            if (c.window == BootyClickWindow::BagItemTips && c.info) ItemTipsUI::Open(*c.info, c.goods.get(), c.yOffset);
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
            boxGid = p.AddItem(kSampleBox, 3, 1);
        }));
        auto* factory = Engine::SceneObject::Create("factory")->AddComponent<WukGame::GameClientFactoryImp>();
        WukGame::DGameClientFactory::RegistImp(factory);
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
    PlayerData& Me() { return *DataCenterSys::Instance().CurPlayerData(); }
    // Opens the inventory and taps the box's cell: the tips of the owned box with its quick use.
    ItemTipsUI* TapBox() {
        GameEvent::Get<IBagSystemUI>()->ShowBagSystemUI();
        Frames(2);
        BagSystemUI* w = Mgr().GetWindow<BagSystemUI>();
        if (w == nullptr) return nullptr;
        w->ShowChooseTapTypeItems(BagSystemTapType::Material);
        BagSystemItem* cell = nullptr;
        for (BagSystemItemGroup* group : w->m_recycleListWidget->GetItemList()) {
            for (int c = 0; c < group->Count(); ++c) {
                if (group->GetItem(c)->InfoGID() == boxGid) cell = group->GetItem(c);
            }
        }
        if (cell == nullptr) return nullptr;
        cell->OnClickRewardItem();
        Frames(2);
        return Mgr().GetWindow<ItemTipsUI>();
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
};

TEST_F(ItemLoopbackTest, ABoxUsedFromTheInventoryChangesTheBagTheBarAndListsTheGrant) {
    CurrencyDisplayBlock* bar = Widget<CurrencyDisplayBlock>();
    ASSERT_NE(bar, nullptr);
    ItemTipsUI* refused = TapBox();
    ASSERT_NE(refused, nullptr);
    // The server's bag lost a box the client still shows: the refusal's tip, and nothing changes.
    ASSERT_TRUE(server->UpdatePlayer(kBagLoopUin, [](StandIn::PlayerModel& p) { p.TakeItem(kSampleBox, 1); }));
    refused->QuickUsePage()->RefreshInputCnt(3);
    refused->QuickUsePage()->OnClickUseBtn();
    ASSERT_TRUE(Pump([this] { return !tips.empty(); }));
    EXPECT_EQ(tips, std::vector<std::string>{G::R(StandIn::kItemShort)});
    EXPECT_EQ(Me().GetItemCountByItemId(kSampleBox), 3u);
    EXPECT_EQ(Me().Gold, 1000u);
    EXPECT_EQ(Mgr().GetWindow<GetRewardUI>(), nullptr);
    tips.clear();

    ItemTipsUI* w = TapBox();
    ASSERT_NE(w, nullptr);
    ItemQuickUsePage* page = w->QuickUsePage();
    ASSERT_NE(page, nullptr);
    page->RefreshInputCnt(2);
    page->OnClickUseBtn();
    ASSERT_TRUE(Pump([this] { return Mgr().GetWindow<GetRewardUI>() != nullptr && Me().GetItemCountByItemId(kSampleBox) == 0; }))
        << ServerLog() << log().Text();
    Frames(30);

    const auto sent = server->PacketsOf(netMacros::CS_CMD_ITEM_USE_REQ);
    ASSERT_EQ(sent.size(), 2u);
    auto req = std::make_unique<net::CSPkg>();
    ProtoBase::PbReadBuf reader(sent[1].package.data(), static_cast<int32_t>(sent[1].package.size()));
    ProtoBase::PbStack stack;
    ASSERT_EQ(req->unpack(reader, 0, stack), 0);
    EXPECT_EQ(req->Body->ItemUseReq()->ItemGID, boxGid);
    EXPECT_EQ(req->Body->ItemUseReq()->ItemNum, 2u);
    EXPECT_EQ(req->Body->ItemUseReq()->ItemID, kSampleBox);
    EXPECT_EQ(req->Body->ItemUseReq()->ParamCnt, 0u);

    EXPECT_EQ(Me().Gold, 1400u);
    EXPECT_EQ(Me().GetItemCountByItemId(kSamplePotion), 4u);
    EXPECT_EQ(bar->Item(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOLD)->m_textVal->text(), "1400");
    GetRewardUI* reward = Mgr().GetWindow<GetRewardUI>();
    std::vector<std::pair<int32_t, int32_t>> listed;
    for (const auto& shown : reward->List()) listed.emplace_back(shown->ItemId, shown->Num);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::pair<int32_t, int32_t>>{{0, 400}, {static_cast<int32_t>(kSamplePotion), 4}}));
    const std::vector<std::string> texts = Engine::Testing::UiFixture::VisibleTexts(reward->gameObject());
    EXPECT_TRUE(Lists(texts, "400") && Lists(texts, "4")) << Engine::Testing::UiFixture::DumpWindow(reward->gameObject());
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find("goods1001") != std::string::npos; }));
    EXPECT_EQ(Mgr().GetWindow<ItemTipsUI>(), nullptr);
    EXPECT_TRUE(tips.empty());
}

}  // namespace
}  // namespace KyvGame
