// The level-up popup's gains row by row and its closing, and the call window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/schema/Attribute.h"
#include "core/text/TextConfigMgr.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroDetailWidgets.h"
#include "features/heroes/screens/HeroUpLvUI.h"
#include "session/player/ClientAttrImpact.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using ResDef::ActorAttrAddType;
using ResDef::ActorAttrDataType;

// Starts the UI, logs in and feeds one hero, number 1 at level 10, whom the call window test looks
// up.
class HeroUpLvPopupTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
        Feed({{.no = 1, .id = 1001, .level = 10, .star = 2}});
    }
    // Gives null when the window is not there after one frame, so the tests assert the result
    // before use.
    template <class T>
    T* OpenPopup() {
        Mgr().ShowWindowAsync<T>(nullptr, false, false);
        Frame();
        return Mgr().GetWindow<T>();
    }
};

// Four current attributes cover the cases: attack rises by 20, health stays equal, armour rises by
// 3, and attack speed has no earlier entry.
TEST_F(HeroUpLvPopupTest, GainsShowOneAfterAnotherAndThePopupCloses) {
    HeroUpLvUI* w = OpenPopup<HeroUpLvUI>();
    ASSERT_NE(w, nullptr);
    ActorAttrImpactMgr last("last"), cur("cur");
    last.AddAttrImpact(ActorAttrDataType::Atk, ActorAttrAddType::ABSOLUTE_VAL, 100);
    last.AddAttrImpact(ActorAttrDataType::MaxHP, ActorAttrAddType::ABSOLUTE_VAL, 1000);
    last.AddAttrImpact(ActorAttrDataType::Armor, ActorAttrAddType::ABSOLUTE_VAL, 5);
    cur.AddAttrImpact(ActorAttrDataType::Atk, ActorAttrAddType::ABSOLUTE_VAL, 120);
    cur.AddAttrImpact(ActorAttrDataType::MaxHP, ActorAttrAddType::ABSOLUTE_VAL, 1000);
    cur.AddAttrImpact(ActorAttrDataType::Armor, ActorAttrAddType::ABSOLUTE_VAL, 8);
    cur.AddAttrImpact(ActorAttrDataType::AtkSpeed, ActorAttrAddType::ABSOLUTE_VAL, 2);
    w->UpdateUI(last, cur);
    // Rows are made for the hidden attributes too, so the indices below follow the current list.
    ASSERT_EQ(w->Rows().size(), 4u);
    EXPECT_EQ(w->Rows()[0]->m_textValue->text(), "+20");
    EXPECT_EQ(w->Rows()[2]->m_textValue->text(), "+3");
    // Health gained nothing and attack speed has no earlier value: both stay hidden.
    struct Step {
        float dt;
        std::vector<bool> shown;
    };
    // The steps add up: 0.01 s, 0.11 s, 0.31 s. The second shows that armour, the second gain,
    // waits 0.1 s although it sits in the third row; the last shows that nothing else turns up.
    const Step steps[] = {{0.01f, {true, false, false, false}}, {0.1f, {true, false, true, false}}, {0.2f, {true, false, true, false}}};
    for (const Step& s : steps) {
        Frame(s.dt);
        std::vector<bool> shown;
        for (HeroDetailUIAttrItem* row : w->Rows()) shown.push_back(row->Visible());
        EXPECT_EQ(shown, s.shown);
    }
    // With 0.31 s already spent, 120 frames of 1/60 s bring the time to about 2.31 s, past the 2 s
    // closing time.
    Frames(120, 1.0f / 60.0f);
    Frame();
    EXPECT_EQ(Mgr().GetWindow<HeroUpLvUI>(), nullptr);
}

TEST_F(HeroUpLvPopupTest, TheCallWindowShowsTheHeroAndKeepsTheSkillLine) {
    HeroCallUI* w = OpenPopup<HeroCallUI>();
    ASSERT_NE(w, nullptr);
    // Read before UpdateUI, to prove that the update leaves the skill line alone.
    const std::string templateLine = w->m_textskillIDesc->text();
    w->UpdateUI(1);
    EXPECT_EQ(w->m_textName->text(), Roster().GetDataEntry(1)->Name);
    ASSERT_NE(w->Icon(), nullptr);
    EXPECT_EQ(w->Icon()->m_textLevel->text(), G::R(HeroDetailUIIconItem::kLevelText, 10u));
    EXPECT_EQ(w->m_textskillIDesc->text(), templateLine);
    // A number the roster lacks fills nothing.
    w->m_textName->SetText("");
    w->UpdateUI(99);
    EXPECT_EQ(w->m_textName->text(), "");
}

}  // namespace
}  // namespace KyvGame
