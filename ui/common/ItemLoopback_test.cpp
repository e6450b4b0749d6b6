// The bag and the quick buy over loopback: a box used from the inventory goes to the stand-in game
// server as 4007, whose grant changes the bag and the currency bar and lists in the reward popup; a
// choice box asks the server for the rewards the client's table lacks (4048) and sends the choice; a
// quick buy sends 4312. A refusal shows its tip and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/ResBinUtil.h"
#include "config/mgr/MgrTestUtil.h"
#include "config/schema/Hero.writer.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/SceneObject.h"
#include "features/heroes/book/HeroIllustratedBookPage.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/main/GameMainUI.h"
#include "features/shop/ShopDataMgr.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/BoxNetMgr.h"
#include "session/player/ItemShopNet.h"
#include "session/player/PlayerData.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"
#include "ui/common/BagSystemUI.h"
#include "ui/common/BoxItemTipsUI.h"
#include "ui/common/CommonShortcutUI.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/LevelUpUI.h"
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

// The client with the package's tables but for the rows a test takes out: a client table that lacks
// what the server has (a choice box's rewards, a reward's goods).
class ItemTablesLoopbackTest : public ItemLoopbackTest {
protected:
    void SetUpTables() override {
        // The choice box's booty is the server's to tell.
        DropRows<ResDef::BootyConfig>([](const ResDef::BootyConfig& b) { return b.BootyID == 6002; });
        // The sample heroes 2001 and 2002 share their ids with the box and the material, and a reward
        // whose every id is a hero's is shown hero by hero before its list.
        DropRows<ResDef::HeroBaseConfig>([](const ResDef::HeroBaseConfig& h) { return h.HeroID == kSampleBox || h.HeroID == kSampleMaterial; });
        if (!clientKnowsPotion) DropRows<ResDef::GoodsConfig>([](const ResDef::GoodsConfig& g) { return g.ItemID == kSamplePotion; });
    }
    // The package's file of the table without the rows `drop` picks; a failure when it picks none.
    template <class T>
    void DropRows(const std::function<bool(const T&)>& drop) {
        const std::string name(ProtoBase::ResTypeName<T>());
        std::optional<std::vector<uint8_t>> bytes = PackageTable(name);
        ASSERT_TRUE(bytes) << name;
        std::optional<ResRowList<T>> rows = ResBinUtil::ReadResBinBytes<T>(std::span<const uint8_t>(*bytes), name);
        ASSERT_TRUE(rows) << name;
        std::vector<const T*> kept;
        for (const auto& row : *rows)
            if (!drop(*row)) kept.push_back(row.get());
        ASSERT_LT(kept.size(), rows->size()) << name << " has no row to take out";
        ReplaceTable(name, KyvGame::testing::TableBytes<T>(kept));
    }
    bool clientKnowsPotion = true;
};

// A client whose goods table lacks the potion the server offers.
class ItemLoopbackLackingRowTest : public ItemTablesLoopbackTest {
protected:
    ItemLoopbackLackingRowTest() { clientKnowsPotion = false; }
};

TEST_F(ItemTablesLoopbackTest, AChoiceBoxOffersTheServersRewardsAndSendsTheChoice) {
    TapCell(BagSystemTapType::Prop, choiceGid);
    ASSERT_TRUE(Until([] { return Window<BoxItemTipsUI>() != nullptr; }));
    BoxItemTipsUI* w = Window<BoxItemTipsUI>();
    // The client's table lacks the box's booty: the server's answer fills the entries.
    ASSERT_TRUE(Pump([w] { return w->Entries().size() == 3; })) << ServerLog();
    std::unique_ptr<net::CSPkg> ask = LastRequest(netMacros::CS_CMD_GET_BOOTY_CFG_REQ);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->Body->GetBootyCfgReq()->BootyID, 6002u);
    // The shop data keeps the stand-in's answer.
    std::shared_ptr<net::CSGetBootyCfgRes> kept = ShopDataMgr::Instance().GetSvrBootyCfgEntryList(6002);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->BootyCfgCnt, 3u);
    w->SetCallBack(1);
    EXPECT_EQ(w->UseRewardItemID(), static_cast<int32_t>(kSampleMaterial));
    ASSERT_NE(w->QuickUsePage(), nullptr);
    w->QuickUsePage()->RefreshInputCnt(2);
    Press(w->QuickUsePage()->m_btnUse);
    ASSERT_TRUE(Pump([] { return Window<GetRewardUI>() != nullptr && Me().GetItemCountByItemId(kSampleMaterial) == 10; }))
        << ServerLog();
    std::unique_ptr<net::CSPkg> use = LastRequest(netMacros::CS_CMD_ITEM_USE_REQ);
    ASSERT_NE(use, nullptr);
    const net::CSItemUseReq& in = *use->Body->ItemUseReq();
    EXPECT_EQ(in.ItemGID, choiceGid);
    EXPECT_EQ(in.ItemNum, 2u);
    EXPECT_EQ(in.ParamCnt, 2u);
    EXPECT_EQ(in.Param[0], static_cast<int32_t>(kSampleMaterial));
    EXPECT_EQ(in.Param[1], 2);
    EXPECT_EQ(Me().GetItemCountByItemId(kSampleChoiceBox), 0);
    EXPECT_EQ(Listed(), (std::vector<std::pair<int32_t, int32_t>>{{static_cast<int32_t>(kSampleMaterial), 10}}));
    EXPECT_TRUE(shownTips.empty());
}

TEST_F(ItemLoopbackLackingRowTest, AServerRewardTheClientLacksIsStillOffered) {
    TapCell(BagSystemTapType::Prop, choiceGid);
    ASSERT_TRUE(Until([] { return Window<BoxItemTipsUI>() != nullptr; }));
    BoxItemTipsUI* w = Window<BoxItemTipsUI>();
    ASSERT_TRUE(Pump([] { return ShopDataMgr::Instance().GetSvrBootyCfgEntryList(6002) != nullptr; })) << ServerLog();
    Frames(2);
    // Every entry of the server's answer, the one without a goods row included: the choice is the server's.
    ASSERT_EQ(w->Entries().size(), 3u);
    std::vector<int32_t> offered;
    for (SelectRewardItem* entry : w->Entries()) offered.push_back(entry->GetSelectItemId());
    EXPECT_NE(std::find(offered.begin(), offered.end(), 1001), offered.end()) << ::testing::PrintToString(offered);
    EXPECT_NE(std::find(offered.begin(), offered.end(), static_cast<int32_t>(kSampleMaterial)), offered.end());

    // Opened again, the box takes the shop data's kept answer and asks no more.
    w->Close();
    ASSERT_TRUE(Until([] { return Window<BoxItemTipsUI>() == nullptr; }));
    TapCell(BagSystemTapType::Prop, choiceGid);
    ASSERT_TRUE(Until([] { return Window<BoxItemTipsUI>() != nullptr; }));
    EXPECT_EQ(Window<BoxItemTipsUI>()->Entries().size(), 3u);
    EXPECT_EQ(Requests(netMacros::CS_CMD_GET_BOOTY_CFG_REQ), 1u);
}

TEST_F(ItemTablesLoopbackTest, ComposeAllTurnsTheReadyFragmentsIntoWholes) {
    GameEvent::Get<IBagSystemUI>()->ShowBagSystemUI();
    ASSERT_TRUE(Until([] { return Window<BagSystemUI>() != nullptr; }));
    BagSystemUI* w = Window<BagSystemUI>();
    w->ShowChooseTapTypeItems(BagSystemTapType::Debris);
    EXPECT_TRUE(w->ComposeAllRed());
    // The server's bag lost fragments the client still shows: its refusal, and nothing changes.
    ASSERT_TRUE(game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& p) { p.TakeItem(kSampleFragment, 20); }));
    Press(w->m_btnComposeAll);
    ASSERT_TRUE(Pump([this] { return !shownTips.empty(); })) << ServerLog();
    EXPECT_EQ(shownTips, std::vector<std::string>{G::R(StandIn::kItemShort)});
    EXPECT_EQ(Me().GetItemCountByItemId(kSampleFragment), 25);
    shownTips.clear();

    ASSERT_TRUE(game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& p) { p.AddItem(kSampleFragment, 20, 2); }));
    Press(w->m_btnComposeAll);
    ASSERT_TRUE(Pump([] { return Window<GetRewardUI>() != nullptr && Me().GetItemCountByItemId(kSampleFragment) == 5; }))
        << ServerLog();
    EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_ONE_KEY_COMPOSE_SUIPIAN_REQ).size(), 2u);
    EXPECT_EQ(Me().GetItemCountByItemId(kSampleBox), 5);
    EXPECT_EQ(Listed(), (std::vector<std::pair<int32_t, int32_t>>{{static_cast<int32_t>(kSampleBox), 2}}));
    Frames(2);
    // Five left: nothing is ready, so the button only tells so.
    EXPECT_FALSE(w->ComposeAllRed());
    Press(w->m_btnComposeAll);
    EXPECT_EQ(shownTips.size(), 1u);
    EXPECT_EQ(game->PacketsOf(netMacros::CS_CMD_ONE_KEY_COMPOSE_SUIPIAN_REQ).size(), 2u);
}

// A returning role whose beginner guides are all done, so that nothing holds a reward's click back.
class RewardClickLoopbackTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInReturningRole(ReturningRole(), [](StandIn::PlayerModel& p) {
            p.Feature("guide")["unfinished"] = nlohmann::json::array();
        })) << log().Text();
    }
};

// A hero in the reward popup: its click opens the hero window on the atlas tab at that hero, and the
// popup makes way.
TEST_F(RewardClickLoopbackTest, AHeroRewardOpensTheHeroAtlasAtThatHero) {
    constexpr uint32_t kSampleHero = 1011;
    auto awards = std::make_shared<net::CSBootyAwardList>();
    awards->AwardItemCnt = 1;
    awards->AwardItem[0].AwardItemType = static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HERO);
    awards->AwardItem[0].AwardItemID = static_cast<int32_t>(kSampleHero);
    awards->AwardItem[0].AwardItemCnt = 1;
    GameEvent::Get<ICommUI>()->ShowGetRewardUI(awards, false, false, false);
    ASSERT_TRUE(Until([] {
        GetRewardUI* reward = Window<GetRewardUI>();
        return reward != nullptr && reward->NowAppearIndex() >= 1;
    })) << log().Text();
    GetRewardItem* item = Window<GetRewardUI>()->Items().at(0);
    EXPECT_EQ(item->Data().ItemId, static_cast<int32_t>(kSampleHero));
    ASSERT_NE(item->m_btnSelf, nullptr);
    Press(item->m_btnSelf);
    ASSERT_TRUE(Until([] {
        HeroMainUI* heroes = Window<HeroMainUI>();
        return heroes != nullptr && heroes->IsCreated();
    })) << log().Text();
    Frames(2);
    HeroMainUI* heroes = Window<HeroMainUI>();
    EXPECT_EQ(heroes->CurPageType(), HeroSubType::Illustratedbook);
    ASSERT_NE(heroes->SwitchMgr(), nullptr);
    EXPECT_EQ(heroes->SwitchMgr()->GetCurShowType(), static_cast<int>(HeroSubType::Illustratedbook));
    // The atlas page took the hero it was asked to show.
    auto* atlas = heroes->SwitchMgr()->GetChildPage<HeroIllustratedBookPage>();
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->JumpedHeroId(), kSampleHero);
    EXPECT_EQ(Window<GetRewardUI>(), nullptr);
}

// The returning role 50 experience short of level 13, with a potion of 100.
class LevelUpLoopbackTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInReturningRole(ReturningRole(), [this](StandIn::PlayerModel& p) {
            p.exp = 5050;
            potionGid = p.AddItem(kSamplePotion, 1, 1);
        })) << log().Text();
        ASSERT_TRUE(Until([this] { return ActorHelper::GetItemCountByItemId(kSamplePotion) == static_cast<int32_t>(Model()->CountOf(kSamplePotion)); }));
    }
    uint32_t potionGid = 0;
};

TEST_F(LevelUpLoopbackTest, ExperienceThatFillsTheLevelRaisesItAndKeepsItsAwardForThePopup) {
    ASSERT_EQ(ActorHelper::GetPlayerLevel(), 12u);
    ItemShopNet::Instance().ItemUseReq(potionGid, 1, kSamplePotion, 0, {});
    // The level's award comes first, kept for the level-up popup; the new level follows with the base data.
    ASSERT_TRUE(Until([] { return ActorHelper::GetPlayerLevel() == 13u; })) << log().Text();
    ASSERT_TRUE(Until([] { return BoxNetMgr::Instance().LvUpBootyList().AwardItemCnt > 0 || Window<LevelUpUI>() != nullptr; }));
    EXPECT_EQ(Window<GetRewardUI>(), nullptr) << "a level's award waits for its popup";
    EXPECT_EQ(Model()->level, 13u);
    EXPECT_EQ(Model()->exp, 50u);
}

}  // namespace
}  // namespace KyvGame
