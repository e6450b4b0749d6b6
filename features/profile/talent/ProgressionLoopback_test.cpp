// Talents and the official rank over loopback: the talent page's unlock button and the rank window's
// claim and promotion buttons send their requests to the stand-in game server, whose answers and
// pushes land in the data modules and the windows' texts; a refusal shows its tip and changes nothing.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/mgr/ConfigHooks.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "features/profile/ProfileLoopbackFixture.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/officialrank/OfficerDataMgr.h"
#include "features/profile/officialrank/OfficerUI.h"
#include "features/profile/talent/TalentDataMgr.h"
#include "features/profile/talent/TalentPage.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Item.h"
#include "protocol/schema/catalogue.h"
#include "session/player/PlayerDataHooks.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"

namespace KyvGame::ProfileTest {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

// A level-1 role with 1000 gold; each test shapes it before it enters.
class ProgressionLoopbackTest : public ProfileLoopback {
protected:
    bool EntersAtSetUp() const override { return false; }
    uint16_t Level() const override { return 1; }
    void SetUpClient() override {
        Prepare([](StandIn::PlayerModel& p) { p.gold = 1000; });
    }
    void Enter() {
        ASSERT_TRUE(EnterGame());
        ASSERT_TRUE(Pump([] {
            return TalentDataMgr::Instance().HasData() && OfficerDataMgr::Instance().CurGuanZhiID == 1;
        })) << "talents "
            << TalentDataMgr::Instance().HasData() << ", rank " << OfficerDataMgr::Instance().CurGuanZhiID;
    }
    static bool HasText(Engine::SceneObject* root, const std::string& part) {
        const auto texts = TextsOf(root);
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    static float Sum(int16_t type, uint8_t add) {
        for (const TalentAttr& a : TalentDataMgr::Instance().GetTalentActiveAttrData())
            if (a.DataType == type && a.AddType == add) return a.Value;
        return 0;
    }
    // The server's role holds `gold` while the client still counts its 1000.
    void ServerGold(uint32_t gold) {
        ASSERT_TRUE(game->UpdatePlayer(Uin(), [gold](StandIn::PlayerModel& p) { p.gold = gold; }));
    }
    // A stack of the item in the client's bag only.
    static void GiveItem(uint32_t itemId, uint32_t count) {
        auto bag = std::make_unique<net::CSBagData>();
        bag->IsAll = 0;
        bag->IsOld = 1;
        bag->ItemCnt = 1;
        bag->ItemData[0].ItemGID = 900001;
        bag->ItemData[0].ItemID = itemId;
        bag->ItemData[0].StackCnt = count;
        ClientRole().UpdateRoleBagData(*bag);
    }

};

TEST_F(ProgressionLoopbackTest, ATalentIsLearnedThroughItsTip) {
    Enter();
    TalentPage* page = Open<TalentPage>();
    ASSERT_NE(page, nullptr);
    const std::vector<TalentItem*> rows = page->ShownRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_TRUE(Shown(rows[0]->m_tfNormalRedPoint.get()));
    Press(rows[0]->m_btnNormalTalent.get());
    TalentPropertyTipsWidget* tip = page->Tips();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(Shown(tip->m_btnUnlock.get()));
    EXPECT_TRUE(HasText(page->gameObject(), "铁皮"));
    EXPECT_TRUE(HasText(page->gameObject(), "<color=#3E4F4C>"));
    Press(tip->m_btnUnlock.get());
    ASSERT_TRUE(Pump([] { return TalentDataMgr::Instance().GetNormalActiveCount() == 1; }));
    auto sent = Received(netMacros::CS_CMD_ACTIVITE_NORMAL_TALENT_REQ, 0);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Body->ActiviteNormalTalentReq()->TalentID, 101);
    // The table's bonuses of talent 101 now reach every hero; the tip of the learned talent closed.
    EXPECT_FLOAT_EQ(Sum(1, 1), 100.0f);
    EXPECT_FLOAT_EQ(Sum(2, 1), 500.0f);
    EXPECT_FALSE(Shown(tip->gameObject()));
    EXPECT_FALSE(Shown(rows[0]->m_tfNormalRedPoint.get()));
    EXPECT_TRUE(Shown(rows[1]->m_tfNormalRedPoint.get()));
    Press(page->m_btnAttrInfo.get());
    ASSERT_TRUE(Pump([this] { return Window<TalentAttributeInfoUI>() != nullptr; }));
    TalentAttributeInfoUI* attrs = Window<TalentAttributeInfoUI>();
    EXPECT_EQ(attrs->Rows().size(), 3u);
    for (const char* text : {"Lv.1", "Lv.2", "+100", "+500"}) {
        EXPECT_TRUE(HasText(attrs->gameObject(), text)) << text;
    }
}

TEST_F(ProgressionLoopbackTest, SpecialTalentsAreLearnedAlongTheirChain) {
    Prepare([](StandIn::PlayerModel& p) {
        p.level = 5;
        p.Feature("talent")["normal"] = nlohmann::json::array({101u, 102u, 103u});
        p.currencies[TalentDataMgr::kCurrencyTalentPoint] = 20;
    });
    Enter();
    ASSERT_EQ(TalentDataMgr::Instance().GetNormalActiveCount(), 3);
    TalentPage* page = Open<TalentPage>();
    ASSERT_NE(page, nullptr);
    // The first milestone's special talent sits on row 0, which shows no special node: its tip is
    // opened as the node would open it.
    const ResDef::SpecialTalentConfig* first = TalentConfigMgr::Instance().GetSpTalentConfigByID(201);
    ASSERT_NE(first, nullptr);
    GameEvent::Get<ITalentPage>()->ShowSpecialTalentTipsUI(first, page->ShownRows().at(0));
    Frame();
    ASSERT_TRUE(Shown(page->Tips()->m_btnUnlock.get()));
    Press(page->Tips()->m_btnUnlock.get());
    ASSERT_TRUE(Pump([] { return TalentDataMgr::Instance().GetSpecialActiveCount() == 1; }));
    auto sent = Received(netMacros::CS_CMD_ACTIVITE_SPECIAL_TALENT_REQ, 0);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Body->ActiviteSpecialTalentReq()->TalentID, 201);
    EXPECT_EQ(TalentDataMgr::Instance().GetTalentPoint(), 15) << "the server took the table's 5 points";
    EXPECT_FLOAT_EQ(Sum(12, 1), 0.05f);

    // Row 2 (talent 103) opens the second milestone and shows special talent 202 on its node.
    const std::vector<TalentItem*> rows = page->ShownRows();
    ASSERT_GE(rows.size(), 3u);
    TalentItem* milestone = rows[2];
    ASSERT_NE(milestone->SpecialConfig(), nullptr);
    EXPECT_EQ(milestone->SpecialConfig()->SPTalentID, 202u);
    EXPECT_TRUE(Shown(milestone->m_tfSpecialRedPoint.get()));
    EXPECT_FALSE(Shown(milestone->m_goSpecialTalentActBg.get()));
    Press(milestone->m_btnSpecialTalent.get());
    ASSERT_TRUE(Shown(page->Tips()->m_btnUnlock.get()));
    EXPECT_TRUE(HasText(page->gameObject(), "战意"));
    Press(page->Tips()->m_btnUnlock.get());
    ASSERT_TRUE(Pump([] { return TalentDataMgr::Instance().GetSpecialActiveCount() == 2; }));
    sent = Received(netMacros::CS_CMD_ACTIVITE_SPECIAL_TALENT_REQ, 1);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Body->ActiviteSpecialTalentReq()->TalentID, 202);
    EXPECT_EQ(TalentDataMgr::Instance().GetTalentPoint(), 5);
    // Talents 101, 102 and 202 each give attack.
    EXPECT_FLOAT_EQ(Sum(1, 1), 250.0f);
    // The redrawn row shows the learned talent lit, with its effect.
    milestone = page->ShownRows().at(2);
    ASSERT_NE(milestone->SpecialConfig(), nullptr);
    EXPECT_EQ(milestone->SpecialConfig()->SPTalentID, 202u);
    EXPECT_TRUE(Shown(milestone->m_goSpecialTalentActBg.get()));
    EXPECT_FALSE(Shown(milestone->m_tfSpecialRedPoint.get()));
    EXPECT_TRUE(Shown(milestone->m_tfSpecialEff1.get()));
}

TEST_F(ProgressionLoopbackTest, ARefusedUnlockShowsItsTipAndChangesNothing) {
    Enter();
    ServerGold(50);
    TalentPage* page = Open<TalentPage>();
    ASSERT_NE(page, nullptr);
    Press(page->ShownRows().at(0)->m_btnNormalTalent.get());
    Press(page->Tips()->m_btnUnlock.get());
    ASSERT_TRUE(Pump([this] { return !shownTips.empty() && shownTips.back() == G::R(StandIn::kCurrencyShort); }))
        << (shownTips.empty() ? std::string("no tip") : shownTips.back());
    EXPECT_EQ(TalentDataMgr::Instance().GetNormalActiveCount(), 0);
    // Every row still hears the answer and keeps the effect for its next redraw.
    EXPECT_TRUE(page->ShownRows().at(0)->HasPendingEffect());
}

TEST_F(ProgressionLoopbackTest, APushNamingAnUnknownTalentIsSkipped) {
    Enter();
    // Every level of the log, as a developer's build keeps it.
    DLogger::SetLevel(static_cast<uint32_t>(DLogLevel::ALL));
    auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_TALENT_DATA);
    auto* n = pkg->Body->NotifyTalentData();
    n->NormalCount = 2;
    n->NormalList[0] = 101;
    n->NormalList[1] = 999;
    Deliver(*pkg);
    EXPECT_EQ(TalentDataMgr::Instance().GetNormalActiveCount(), 2);
    EXPECT_FLOAT_EQ(Sum(1, 1), 100.0f);
    EXPECT_GE(LogCount("999"), 1);
    // The latest talent has no row: nothing is next on the path.
    EXPECT_FALSE(TalentDataMgr::Instance().CanShowUnlockNormalTalentInfo(102));
}

TEST_F(ProgressionLoopbackTest, TheRankIsPromotedAfterItsTasksAreClaimed) {
    Prepare([](StandIn::PlayerModel& p) {
        p.Feature("officer") = {{"rank", 1}, {"tasks", {{"100:1", {{"progress", 1}}}, {"100:2", {{"progress", 3}}}}}};
        p.AddItem(3001, 2, 0);
    });
    Enter();
    OfficerUI* ui = Open<OfficerUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(HasText(ui->gameObject(), "主簿"));
    ASSERT_EQ(ui->Tasks().size(), 2u);
    EXPECT_FALSE(Shown(ui->m_btnUpOfficer.get()));
    Press(ui->m_btnNoUpOfficer.get());
    EXPECT_EQ(shownTips.back(), G::R(OfficerUI::kTextNoPromotion));
    // The claimable tasks light their rank on the strip through the red-dot tree.
    ASSERT_FALSE(ui->Titles().empty());
    EXPECT_TRUE(Shown(ui->Titles()[0]->m_tfRedNode.get()));
    for (size_t i = 0; i < 2; ++i) {
        Press(ui->Tasks()[i]->m_btnGet.get());
        ASSERT_TRUE(Pump(
            [i] { return OfficerDataMgr::Instance().GetTaskData(100, static_cast<uint32_t>(i + 1))->HaveDrawn == 1; }));
    }
    auto claim = Received(netMacros::CS_CMD_GUANZHI_GET_TASK_BOOTY_REQ, 1);
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->Body->GuanZhiGetTaskBootyReq()->TaskID, 100u);
    EXPECT_EQ(claim->Body->GuanZhiGetTaskBootyReq()->TaskSubID, 2u);
    EXPECT_EQ(rewardCounts.size(), 2u);
    EXPECT_FALSE(Shown(ui->Titles()[0]->m_tfRedNode.get()));
    ASSERT_TRUE(Shown(ui->m_btnUpOfficer.get()));
    Press(ui->m_btnUpOfficer.get());
    ASSERT_TRUE(
        Pump([this] { return OfficerDataMgr::Instance().CurGuanZhiID == 2 && Window<OfficerUpUI>() != nullptr; }));
    EXPECT_EQ(Count(netMacros::CS_CMD_GUANZHI_UP_REQ), 1u);
    // The new rank's attributes replace the old ones: attack 150 and armour 30.
    const auto attrs = OfficerDataMgr::Instance().CurRankAttrs();
    ASSERT_EQ(attrs.size(), 2u);
    EXPECT_FLOAT_EQ(attrs[0]->Value, 150.0f);
    EXPECT_EQ(attrs[1]->DataType, 3);
    OfficerUpUI* up = Window<OfficerUpUI>();
    const auto& rows = up->AttrRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[0].Value, 100.0f);
    EXPECT_FLOAT_EQ(rows[0].NextValue, 150.0f);
    EXPECT_FLOAT_EQ(rows[1].Value, 0.0f);
    EXPECT_TRUE(rows[2].IsItemType);
    EXPECT_EQ(rows[2].StrValue, "5");
    EXPECT_TRUE(HasText(up->gameObject(), "县令"));
    EXPECT_TRUE(HasText(ui->gameObject(), "县令"));
}

TEST_F(ProgressionLoopbackTest, ARefusedPromotionChangesNothing) {
    // The client counts the items, the server has none.
    Prepare([](StandIn::PlayerModel& p) {
        p.Feature("officer") = {
            {"rank", 1},
            {"tasks", {{"100:1", {{"progress", 1}, {"drawn", 1}}}, {"100:2", {{"progress", 3}, {"drawn", 1}}}}}};
    });
    Enter();
    GiveItem(3001, 2);
    OfficerUI* ui = Open<OfficerUI>();
    ASSERT_NE(ui, nullptr);
    Press(ui->m_btnUpOfficer.get());
    ASSERT_TRUE(Pump([this] { return !shownTips.empty() && shownTips.back() == G::R(StandIn::kItemShort); }))
        << (shownTips.empty() ? std::string("no tip") : shownTips.back());
    EXPECT_EQ(OfficerDataMgr::Instance().CurGuanZhiID, 1u);
    EXPECT_EQ(Window<OfficerUpUI>(), nullptr);
}

}  // namespace
}  // namespace KyvGame::ProfileTest
