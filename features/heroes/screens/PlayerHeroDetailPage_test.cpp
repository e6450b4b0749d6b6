// Another player's hero over loopback: the stand-in's profile answer builds that player's roster, and
// the read-only window shows the tapped line-up hero from it.
#include "features/heroes/screens/PlayerHeroDetailPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "features/heroes/HeroClientFixture.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroAttrInfoUI.h"
#include "features/heroes/screens/HeroDetailWidgets.h"
#include "features/heroes/screens/HeroPlanPage.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "session/player/OtherPlayerData.h"
#include "ui/common/UIActorWidget.h"
#include "testing/gameserver/PlayerModel.h"

namespace KyvGame {
namespace {

TEST(PlayerHeroDetailModelTest, AWornSkinShowsItsModel) {
    // The hook knows a single pair, so the checks below cover no skin, a skin with a model and a
    // skin without one.
    ConfigHooks::GetSkinModelID = [](uint32_t heroId, uint32_t skinId) -> std::optional<uint32_t> {
        if (heroId == 1001 && skinId == 100101) return 901u;
        return std::nullopt;
    };
    HeroDataEntry hero;
    hero.HeroId = 1001;
    EXPECT_EQ(PlayerHeroDetailPage::ShownModelId(hero, 101), 101u);
    hero.SkinId = 100101;
    EXPECT_EQ(PlayerHeroDetailPage::ShownModelId(hero, 101), 901u);
    hero.SkinId = 7;
    EXPECT_EQ(PlayerHeroDetailPage::ShownModelId(hero, 101), 101u) << "a skin without a row keeps the hero's model";
    // The hook is global. Left set, it would still answer for tests that run later in the same
    // process.
    ConfigHooks::GetSkinModelID = nullptr;
}

TEST(PlayerHeroDetailSkillsTest, WidgetsOneAndTwoSwapFromThreeSkills) {
    struct Case {
        uint32_t count;
        std::vector<int32_t> order;
    };
    // Counts 2 and 3 sit on either side of the point where the swap begins. Count 4 shows that the
    // skills after the swapped pair keep their place.
    for (const Case& c : std::vector<Case>{{0, {}}, {2, {0, 1}}, {3, {0, 2, 1}}, {4, {0, 2, 1, 3}}})
        EXPECT_EQ(PlayerHeroDetailPage::SkillOrder(c.count), c.order) << c.count;
}

class PlayerHeroDetailLoopTest : public HeroTest::HeroClientFixture, public EventOwner {
protected:
    // Two heroes are needed: the skin page step below switches the window to another hero and
    // tells the two apart by their model ids.
    void Prepare(StandIn::PlayerModel& role) override {
        role.AddHero(1002, 24, 3);
        role.AddHero(1001, 12, 2);
    }
};

TEST_F(PlayerHeroDetailLoopTest, TheProfileAnswersHeroOpensReadOnly) {
    std::shared_ptr<OtherPlayerData> other;
    // The request names the fixture's own role, so the "other" player is built from the heroes
    // added in Prepare. The callback writes to a local, which is read after the pump has seen it
    // set.
    RoleDetailNet::RequestRoleDetail(Player().roleid, [&other](std::shared_ptr<OtherPlayerData> p) { other = std::move(p); });
    ASSERT_TRUE(PumpUntil([&] { return other != nullptr; }));
    ASSERT_EQ(other->Heroes().size(), 2u);
    HeroDataMgr* roster = HeroRoleData::OtherRoster(*other);
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->GetHeroAllCnt(), 2u);
    // A slot past the line-up opens nothing.
    PlayerHeroDetailPage::Open(*other, 5);
    // Showing a window is asynchronous, so a frame runs before the check that none has opened.
    Frames(1);
    EXPECT_EQ(Mgr().GetWindow<PlayerHeroDetailPage>(), nullptr);
    PlayerHeroDetailPage::Open(*other, 0);
    // Waiting for the window alone would be too early: Hero() is set by RefreshPage, which runs in
    // the show callback.
    ASSERT_TRUE(PumpUntil([this] { auto* w = Mgr().GetWindow<PlayerHeroDetailPage>(); return w && w->Hero(); }));
    PlayerHeroDetailPage* ui = Mgr().GetWindow<PlayerHeroDetailPage>();
    EXPECT_EQ(ui->Hero()->HeroId, other->Heroes()[0].HeroID);
    EXPECT_EQ(ui->Hero()->HeroLv, other->Heroes()[0].Level);
    const std::vector<std::string> texts = VisibleTexts(ui->gameObject());
    EXPECT_NE(std::find(texts.begin(), texts.end(), HeroConfigMgr::Instance().GetHeroBaseConfig(ui->Hero()->HeroId)->Name), texts.end());
    // The stand-in's record carries no attributes: no row shows.
    EXPECT_TRUE(ui->BaseAttrs().empty());
    // Three groups exist even for an empty record, since their number is fixed and doesn't follow
    // the entries.
    ASSERT_EQ(ui->AttrGroups().size(), 3u);
    for (HeroDetailPageItemGroupAttr* g : ui->AttrGroups())
        for (HeroDetailUIAttrItem* row : g->Rows()) EXPECT_FALSE(HeroUi::IsActive(row->m_tfNormal.get()));
    // A record with one entry fills group 0 slot 0, floored.
    auto attrs = std::make_unique<net::CSPublicHeroAttrData>();
    attrs->AttrCount = 1;
    attrs->AttrList[0].DataType = 1;
    attrs->AttrList[0].Value = 120.9f;
    ui->RefreshPage(ui->Hero(), *attrs);
    ASSERT_EQ(ui->BaseAttrs().size(), 1u);
    EXPECT_TRUE(HeroUi::IsActive(ui->AttrGroups()[0]->Rows()[0]->m_tfNormal.get()));
    // The second slot stays hidden because AttrCount is 1: the count decides what shows, not the
    // length of the list.
    EXPECT_FALSE(HeroUi::IsActive(ui->AttrGroups()[0]->Rows()[1]->m_tfNormal.get()));
    EXPECT_EQ(ui->AttrGroups()[0]->Rows()[0]->m_textValue->text(), "120");
    // A percent attribute shows the server's value rounded down too, without a percent sign.
    attrs->AttrCount = 2;
    attrs->AttrList[1].DataType = 12;
    attrs->AttrList[1].Value = 3.7f;
    ui->RefreshPage(ui->Hero(), *attrs);
    EXPECT_EQ(ui->AttrGroups()[0]->Rows()[1]->m_textValue->text(), "3");
    EXPECT_EQ(ui->AttrGroups()[0]->Rows()[1]->m_textName->text(), "暴击");
    EXPECT_EQ(HeroPlanPage::GetFightValueText(99998), "99998");
    // While the skin page of the player's own hero shows, another hero leaves the model alone.
    ASSERT_NE(ui->ActorModel(), nullptr);
    EXPECT_EQ(ui->ActorModel()->GetModelId(), HeroConfigMgr::Instance().GetHeroBaseConfig(ui->Hero()->HeroId)->ModelID);
    const uint32_t shownModel = ui->ActorModel()->GetModelId();
    HeroDataEntryPtr second;
    // The other hero is picked by id, so the test doesn't depend on the order in which the roster
    // lists them.
    for (const HeroDataEntryPtr& h : roster->GetAllHeroList(false))
        if (h && h->HeroId != ui->Hero()->HeroId) second = h;
    ASSERT_TRUE(second);
    const uint32_t secondModel = HeroConfigMgr::Instance().GetHeroBaseConfig(second->HeroId)->ModelID;
    // The steps below recognise the hero by its model id. With equal ids they would pass whether
    // or not the viewer was updated.
    ASSERT_NE(secondModel, shownModel);
    // The previous hook is kept and put back before the second refresh, so that refresh runs as it
    // would outside the test. No ASSERT stands in between that could leave the test with the
    // replacement still set.
    const std::function<bool()> inSkinPanel = HeroScreenHooks::IsInSkinPanel;
    HeroScreenHooks::IsInSkinPanel = [] { return true; };
    ui->RefreshPage(second, *attrs);
    EXPECT_EQ(ui->ActorModel()->GetModelId(), shownModel);
    HeroScreenHooks::IsInSkinPanel = inSkinPanel;
    // The same hero is refreshed again, which shows that the viewer catches up once the skin page
    // is gone.
    ui->RefreshPage(second, *attrs);
    EXPECT_EQ(ui->ActorModel()->GetModelId(), secondModel);
    // The rule button shows the record in the attribute info window.
    ui->m_btnRule->onClick.Invoke();
    // The window opens from the record and hero stored by the last refresh, not from the local
    // `attrs`.
    ASSERT_TRUE(PumpUntil([this] { return Mgr().GetWindow<HeroAttrInfoUI>() != nullptr; }));
    // The other player's plan cell shows the same hero and announces a fight tap with it.
    auto* cell = ui->CreateWidgetByType<OtherPlayerHeroPlanPageItem>(ui->m_rectCurAttr.get());
    ASSERT_NE(cell, nullptr);
    cell->UpdateItem(ui->Hero(), true, false);
    EXPECT_EQ(cell->m_textLv->text(), G::R(OtherPlayerHeroPlanPageItem::kTextLevel, std::to_string(ui->Hero()->HeroLv)));
    HeroDataEntry* fought = nullptr;
    // The cell's world boss flag is false by default, so the press announces ShowHeroFight.
    GameEvent::AddListener(IHeroUI_Event::ShowHeroFight(), EventListener::Callable(this, [&fought](HeroDataEntry* e) { fought = e; }));
    cell->m_btnFight->onClick.Invoke();
    // Pointers are compared, so the event must carry the very entry the window shows; a copy with
    // equal values would fail.
    EXPECT_EQ(fought, ui->Hero().get());
}

}  // namespace
}  // namespace KyvGame
