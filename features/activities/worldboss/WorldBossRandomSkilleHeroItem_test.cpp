// The hero with its random skills over the sample hero 1001: the icon under its node, one skill slot
// per offered skill made from the hidden slot template, and the slots let go when the widget goes.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "config/schema/GamePlaySkill.h"
#include "features/activities/worldboss/WorldBossPopups.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/DescriptionTipsUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// An empty window that serves as the owner of the widgets under test.
class RandomSkillHeroHostUI : public UIWindow {};

namespace {

class WorldBossRandomSkilleHeroItemTest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // The template must be known before the window is shown, as the host is built from it.
        AddWindowTemplate("RandomSkillHeroHostUI");
        StartUISys();
        UISys::Mgr()->ShowWindowAsync<RandomSkillHeroHostUI>(nullptr, false, false);
        Frame();
        host = UISys::Mgr()->GetWindow<RandomSkillHeroHostUI>();
        ASSERT_NE(host, nullptr);
        Login();
    }
    WorldBossRandomSkilleHeroItem* Make() { return host->CreateWidgetByType<WorldBossRandomSkilleHeroItem>(host->transform()); }
    // The pointers refer into cfgs, which is never resized, so they hold for the whole test. More
    // than four skills cannot be had; n is capped at the size of cfgs.
    std::vector<const ResDef::GamePlaySkillCfg*> Skills(size_t n) {
        std::vector<const ResDef::GamePlaySkillCfg*> out;
        for (size_t i = 0; i < n && i < cfgs.size(); ++i) out.push_back(&cfgs[i]);
        return out;
    }
    // Counts direct children by their active state, which leaves out the hidden slot template. A
    // null root gives 0.
    static int ActiveChildren(Engine::Transform* root) {
        int n = 0;
        for (int i = 0; root && i < root->childCount(); ++i) n += HeroUi::IsActive(root->GetChild(i));
        return n;
    }

    RandomSkillHeroHostUI* host = nullptr;
    // Default-made entries are enough, since the widget uses the length of the list and not its
    // contents.
    std::vector<ResDef::GamePlaySkillCfg> cfgs = std::vector<ResDef::GamePlaySkillCfg>(4);
};

// Each case gets a fresh widget, so icon and slots made for one case cannot carry over into the
// next.
TEST_F(WorldBossRandomSkilleHeroItemTest, HeroIconAndOneSlotPerSkill) {
    struct Case {
        uint32_t heroId;
        std::optional<size_t> skills;  // none: no skill list given
        bool icon;
        size_t slots;
    };
    const Case cases[] = {
        {0, 3, false, 0},             // no hero: nothing is made, even with skills
        {1001, 3, true, 3},           // three skills, three slots
        {1001, std::nullopt, true, 0},  // no list: no slots
        {1001, 0, true, 0},           // an empty list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hero " << c.heroId << " skills " << (c.skills ? int(*c.skills) : -1));
        WorldBossRandomSkilleHeroItem* item = Make();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->m_itemSkill, nullptr);
        // ScriptGenerator has already hidden the template by the time the widget is handed out,
        // before any Init.
        EXPECT_FALSE(HeroUi::IsActive(item->m_itemSkill.get()));
        std::vector<const ResDef::GamePlaySkillCfg*> list = Skills(c.skills.value_or(0));
        // A case without skills passes null and not an empty list, which takes a different branch
        // in Init.
        item->Init(c.heroId, nullptr, c.skills ? &list : nullptr);
        EXPECT_EQ(item->Hero() != nullptr, c.icon);
        if (item->Hero()) {
            EXPECT_EQ(item->Hero()->HeroID(), c.heroId);
            EXPECT_EQ(item->Hero()->transform()->parent(), item->m_tfHeroItem.get());
        }
        EXPECT_EQ(item->SkillItems().size(), c.slots);
        for (GamePlaySkillItem* slot : item->SkillItems()) {
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->transform()->parent(), item->m_tfskillContent.get());
            // The slots are made, not filled.
            EXPECT_EQ(slot->Cfg(), nullptr);
        }
        // Equal counts show that the slots are active and that the template is still hidden among
        // them.
        EXPECT_EQ(ActiveChildren(item->m_tfskillContent.get()), static_cast<int>(c.slots));
    }
}

// Shrinks from three slots to one on the same widget, then tries hero 0 and finally destruction.
TEST_F(WorldBossRandomSkilleHeroItemTest, SecondInitResizesSlotsKeepsOneIconAndDestroyLetsSlotsGo) {
    WorldBossRandomSkilleHeroItem* item = Make();
    ASSERT_NE(item, nullptr);
    std::vector<const ResDef::GamePlaySkillCfg*> three = Skills(3), one = Skills(1);
    item->Init(1001, nullptr, &three);
    HeroItem* icon = item->Hero();
    ASSERT_NE(icon, nullptr);
    item->Init(1001, nullptr, &one);
    // The same pointer, together with the single child under the node, shows that the second Init
    // refreshed the icon instead of making another.
    EXPECT_EQ(item->Hero(), icon);
    EXPECT_EQ(item->m_tfHeroItem->childCount(), 1);
    EXPECT_EQ(item->SkillItems().size(), 1u);
    // The vector has its new size at once; the children under the content node are counted after a
    // frame has passed.
    Frame();
    EXPECT_EQ(ActiveChildren(item->m_tfskillContent.get()), 1);
    // A later hero 0 leaves what was shown.
    item->Init(0, nullptr, &three);
    // Three skills were offered, but Init returns on hero 0 before it reaches the resizing, so the
    // one slot remains.
    EXPECT_EQ(item->SkillItems().size(), 1u);
    // Leads to OnDestroy, which empties the slot list.
    item->Destroy();
    EXPECT_TRUE(item->SkillItems().empty());
}

}  // namespace
}  // namespace KyvGame
