// Another player's hero window over loopback: the stand-in's profile answer carries that player's
// treasures, worn equipment and badge, and the window's slots show them and open their tips.
#include "app/OtherPlayerHeroWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/schema/Treasure.h"
#include "engine/ui/Selectable.h"
#include "features/badges/BadgeDataMgr.h"
#include "features/badges/BadgeItem.h"
#include "features/badges/BadgeTipsUI.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "features/equipment/equip/EquipTipsUi.h"
#include "features/equipment/equip/EquipWidgets.h"
#include "features/heroes/HeroClientFixture.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/heroes/screens/PlayerHeroDetailPage.h"
#include "features/treasure/FaBaoMiJiUI.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoWidgets.h"
#include "features/treasure/TreasureHooks.h"
#include "session/player/OtherPlayerData.h"
#include "testing/gameserver/PlayerModel.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "testing/gameserver/TreasureHandlers.h"

namespace KyvGame {
namespace {

constexpr uint32_t kHero = 1001;  // profession 1
constexpr uint32_t kEquipGid = 9001, kBadgeGid = 9101;

template <class T>
std::vector<T*> WidgetsOf(UIWindowBase& owner) {
    std::vector<T*> out;
    for (size_t i = 0; i < owner.ChildCount(); ++i)
        if (auto* w = dynamic_cast<T*>(owner.ChildAt(i))) out.push_back(w);
    return out;
}

float ScaleOf(UIWindowBase* w) { return w->transform()->localScale().x; }

// The player viewed is another role of the stand-in's world, so what its answer fills is kept apart
// from the logged-in role's own data.
class OtherPlayerHeroSlotsTest : public HeroTest::HeroClientFixture {
protected:
    static constexpr uint32_t kOtherUin = 30002;
    static constexpr uint64_t kOtherRole = 777002;

    void SetUpClient() override {
        HeroClientFixture::SetUpClient();
        GameServerStandIn::Role other;
        other.roleId = kOtherRole;
        other.name = "Heroic";
        game->SetRole(kOtherUin, other);
        ASSERT_TRUE(game->UpdatePlayer(kOtherUin, [](StandIn::PlayerModel& m) {
            m.heroes.clear();
            m.bag.clear();
            Shape(m);
        }));
    }
    static void Shape(StandIn::PlayerModel& role) {
        role.AddHero(kHero, 30, 2);
        // Two treasures of the hero's profession, one of another.
        StandIn::GiveTreasure(role, 7001, 2, 3);
        StandIn::GiveTreasure(role, 7004, 1, 0);
        StandIn::GiveTreasure(role, 7002, 1, 0);
        role.Feature("equipment") = {{"bag", nlohmann::json::array()},
                                     {"slots", {{{"prof", 1}, {"pos", 1}, {"level", 2}, {"item", {{"id", 1101}, {"gid", kEquipGid}, {"fight", 50}}}}}}};
        role.Feature("badges") = {{"details", {{std::to_string(kBadgeGid), {{"id", 50101}, {"attrs", nlohmann::json::array()}, {"skills", nlohmann::json::array()}}}}},
                                  {"worn", {{"1", kBadgeGid}}},
                                  {"wornItems", {{std::to_string(kBadgeGid), 50101}}}};
    }
    PlayerHeroDetailPage* OpenHero() {
        std::shared_ptr<OtherPlayerData> other;
        RoleDetailNet::RequestRoleDetail(kOtherRole, [&other](std::shared_ptr<OtherPlayerData> p) { other = std::move(p); });
        if (!PumpUntil([&] { return other != nullptr; })) return nullptr;
        PlayerHeroDetailPage::Open(*other, 0);
        if (!PumpUntil([this] { auto* w = Mgr().GetWindow<PlayerHeroDetailPage>(); return w && w->Hero(); })) return nullptr;
        return Mgr().GetWindow<PlayerHeroDetailPage>();
    }
    template <class T>
    bool Opens() {
        return PumpUntil([this] { return Mgr().GetWindow<T>() != nullptr; });
    }
};

TEST_F(OtherPlayerHeroSlotsTest, TheAnswersTreasuresEquipmentAndBadgeFillTheSlots) {
    EXPECT_FALSE(TreasureHooks::OtherPlayerHeroPageOpen());
    PlayerHeroDetailPage* ui = OpenHero();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(TreasureHooks::OtherPlayerHeroPageOpen()) << "the treasure windows read the viewed player's treasures";

    // Five treasure slots: the profession's treasures first at 0.62, the rest empty at 0.73.
    const std::vector<FaBaoHeadItem*> treasures = WidgetsOf<FaBaoHeadItem>(*ui);
    ASSERT_EQ(treasures.size(), 5u);
    std::vector<uint32_t> shown;
    for (FaBaoHeadItem* slot : treasures)
        if (slot->FaBaoCfg() != nullptr) shown.push_back(slot->FaBaoCfg()->FaBaoID);
    EXPECT_EQ(shown, (std::vector<uint32_t>{7001, 7004}));
    for (size_t i = 0; i < treasures.size(); ++i) {
        EXPECT_FLOAT_EQ(ScaleOf(treasures[i]), i < 2 ? 0.62f : 0.73f) << i;
        EXPECT_EQ(HeroUi::IsActive(treasures[i]->m_imgNullcon.get()), i >= 2) << i;
    }

    // Four equipment positions: the worn item in position 1, the others without one.
    const std::vector<EquipItem*> equips = WidgetsOf<EquipItem>(*ui);
    ASSERT_EQ(equips.size(), 4u);
    ASSERT_NE(equips[0]->EquipPosData(), nullptr);
    EXPECT_EQ(equips[0]->EquipPosData()->EquipData.EquipID, 1101u);
    EXPECT_EQ(equips[0]->EquipPosData()->EquipData.EquipGID, kEquipGid);
    EXPECT_EQ(equips[0]->EquipPosData()->PosLevel, 2);
    for (size_t i = 1; i < equips.size(); ++i) EXPECT_EQ(equips[i]->EquipPosData(), nullptr) << i;
    EXPECT_FLOAT_EQ(ScaleOf(equips[0]), 0.8f);
    EXPECT_EQ(EquipDataMgr::Instance().GetEquipPosEntry(1, 1), nullptr) << "the player's own slot stays empty";

    // The badge of the profession.
    const std::vector<BadgeItem*> badges = WidgetsOf<BadgeItem>(*ui);
    ASSERT_EQ(badges.size(), 1u);
    ASSERT_NE(badges[0]->Badge(), nullptr);
    EXPECT_EQ(badges[0]->Badge()->ItemGID, kBadgeGid);

    // A second show refills the same slots.
    ui->RefreshPage(ui->Hero(), net::CSPublicHeroAttrData{});
    EXPECT_EQ(WidgetsOf<FaBaoHeadItem>(*ui).size(), 5u);
    EXPECT_EQ(WidgetsOf<EquipItem>(*ui).size(), 4u);
    EXPECT_EQ(WidgetsOf<BadgeItem>(*ui).size(), 1u);
}

TEST_F(OtherPlayerHeroSlotsTest, TapsOpenTheReadOnlyTips) {
    PlayerHeroDetailPage* ui = OpenHero();
    ASSERT_NE(ui, nullptr);
    // An empty equipment position opens nothing.
    WidgetsOf<EquipItem>(*ui)[1]->Click();
    Frames(1);
    EXPECT_EQ(Mgr().GetWindow<EquipTipsUi>(), nullptr);
    WidgetsOf<EquipItem>(*ui)[0]->Click();
    EXPECT_TRUE(Opens<EquipTipsUi>());

    // A profession without a badge shows the empty badge, whose tap opens nothing.
    HeroScreenHooks::ShowOtherPlayerBadge(*ui, ui->m_tfBadgeNode.get(), 2);
    EXPECT_EQ(WidgetsOf<BadgeItem>(*ui)[0]->Badge(), nullptr);
    WidgetsOf<BadgeItem>(*ui)[0]->m_btnClick->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(Mgr().GetWindow<BadgeTipsUI>(), nullptr);
    HeroScreenHooks::ShowOtherPlayerBadge(*ui, ui->m_tfBadgeNode.get(), 1);
    WidgetsOf<BadgeItem>(*ui)[0]->m_btnClick->onClick.Invoke();
    EXPECT_TRUE(Opens<BadgeTipsUI>());

    // An empty treasure slot opens nothing; a filled one the manual in other-player mode.
    WidgetsOf<FaBaoHeadItem>(*ui)[4]->m_btnClick->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(Mgr().GetWindow<FaBaoMiJiUI>(), nullptr);
    WidgetsOf<FaBaoHeadItem>(*ui)[0]->m_btnClick->onClick.Invoke();
    ASSERT_TRUE(Opens<FaBaoMiJiUI>());
    EXPECT_TRUE(Mgr().GetWindow<FaBaoMiJiUI>()->IsOtherPlayer());
}

}  // namespace
}  // namespace KyvGame
