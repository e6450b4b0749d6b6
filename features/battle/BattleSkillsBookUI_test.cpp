// The skills book lays out a profession's techniques in three levels, the third only while the
// treasures are open, and tells the server once per opening.

#include <gtest/gtest.h>

#include "config/FuncGateOverrideTestUtil.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Hero.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleScreensTestUtil.h"
#include "features/battle/BattleSelectSkillUI.h"
#include "features/battle/BattleSkillsBookUI.h"
#include "ui/framework/kit/UIButton.h"

namespace KyvGame::BattleScreensTest {
namespace {

class SkillsBookTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        // The hook captures the fixture, so it must be gone before the fixture is; TearDown resets
        // it.
        BattleScreensHooks::SeeHeroSkills = [this] { ++seen; };
    }
    void TearDown() override {
        // Runs after every test here, including the one that never installs the gate override, so
        // no gate state leaks into the next test.
        testing::FuncGateOverride::Remove();
        BattleScreensHooks::ResetAll();
        BattleScreensFixture::TearDown();
    }
    BattleSkillsBookUI* OpenBook() {
        BattleSkillsBookUI::Open();
        // The window opens asynchronously, so frames have to pass before it can be found. Callers
        // still check the result for null.
        Frames(30);
        return Window<BattleSkillsBookUI>();
    }
    // Turns an empty slot into 0, so a whole row can be compared as a list of ids.
    static uint32_t IdOf(const GongFaItem* item) { return item && item->Cfg() ? item->Cfg()->GongFaID : 0; }
    int seen = 0;
    testing::FuncGateOverride gates;
};

TEST_F(SkillsBookTest, AProfessionShowsItsTechniquesAndTheUpgradesOnlyWhileTreasuresAreOpen) {
    struct Case {
        const char* name;
        bool faBao;
        std::vector<uint32_t> level3;
    };
    // Profession 1: one level-1, three level-2; 201 upgrades into 301 and 302, the smaller id wins.
    const std::vector<Case> cases = {{"treasures closed", false, {0, 0, 0, 0, 0}}, {"treasures open", true, {301, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        // The gate is set before the book opens, because level 3 is filled during creation and is
        // not asked about again until the profession changes.
        gates.openByDefault = c.faBao;
        gates.Install();
        BattleSkillsBookUI* book = OpenBook();
        ASSERT_NE(book, nullptr) << c.name;
        EXPECT_EQ(book->Tabs().size(), 3u) << c.name;
        ASSERT_NE(book->Shown(), nullptr) << c.name;
        EXPECT_EQ(book->Shown()->ProfessionID, 1u) << c.name;
        EXPECT_TRUE(book->Tabs()[0]->Selected()) << c.name;
        EXPECT_FALSE(book->Tabs()[1]->Selected()) << c.name;
        EXPECT_EQ(IdOf(book->Level1()), 101u) << c.name;
        EXPECT_TRUE(book->Level1()->Selected()) << c.name;
        // Opening the book also loads the level-1 technique into the detail card, without a click.
        EXPECT_EQ(TextOf(book->DescItem()->m_textEquipName), "铁壁") << c.name;
        std::vector<uint32_t> level2, level3;
        for (const GongFaItem* item : book->Level2()) level2.push_back(IdOf(item));
        for (const GongFaItem* item : book->Level3()) level3.push_back(IdOf(item));
        // Three rows in five slots: the trailing zeros are the empty slots, the same whether the
        // treasures are open or closed.
        EXPECT_EQ(level2, (std::vector<uint32_t>{201, 202, 203, 0, 0})) << c.name;
        EXPECT_EQ(level3, c.level3) << c.name;
        // A tag shows only where the technique has one.
        EXPECT_TRUE(Shown(book->Level2()[0]->m_textTag)) << c.name;
        EXPECT_EQ(TextOf(book->Level2()[0]->m_textTag), "进阶") << c.name;
        EXPECT_FALSE(Shown(book->Level2()[1]->m_textTag)) << c.name;
        // Opening the book has already asked the gate without a tip. Clearing both lists leaves
        // only the question that the click below causes.
        gates.asked.clear();
        gates.askedWithTip.clear();
        // Index 4 is empty in both cases, as there is no fifth level-2 technique to upgrade, so
        // the click asks even while the treasures are open.
        book->Level3()[4]->OnClick();
        EXPECT_EQ(gates.asked, (std::vector<int32_t>{9})) << c.name << ": an empty slot asks with a tip";
        EXPECT_EQ(gates.askedWithTip, (std::vector<int32_t>{9})) << c.name;
        // The book is closed and a frame passes, so that the next round creates a new window. The
        // count of 2 at the end depends on OnCreate running in both rounds.
        book->Close();
        Frame();
    }
    EXPECT_EQ(seen, 2) << "one request per opening";
}

TEST_F(SkillsBookTest, TheShownTabChangesNothingAndAnotherSelectsItsFirstTechnique) {
    BattleSkillsBookUI* book = OpenBook();
    ASSERT_NE(book, nullptr);
    // A tab is the kit's button with click sound 5.
    ASSERT_FALSE(book->Tabs().empty());
    const auto* kit = dynamic_cast<const WukGame::UIButton*>(book->Tabs()[0]->m_btn);
    ASSERT_NE(kit, nullptr);
    EXPECT_TRUE(kit->isClickSound);
    EXPECT_EQ(kit->clickSoundName, SkillsBookRaceTab::kClickSound);
    // Moves the selection away from the default level-1 technique. Without this, a refill by the
    // click on the shown tab would select level 1 again and go unnoticed.
    book->OnGongFaItemClick(book->Level2()[1]->Cfg());
    EXPECT_TRUE(book->Level2()[1]->Selected());
    EXPECT_FALSE(book->Level1()->Selected());
    book->Tabs()[0]->OnClick();
    EXPECT_TRUE(book->Level2()[1]->Selected()) << "the profession already shown";
    book->Tabs()[1]->OnClick();
    EXPECT_TRUE(book->Tabs()[1]->Selected());
    EXPECT_FALSE(book->Tabs()[0]->Selected());
    EXPECT_EQ(IdOf(book->Level1()), 111u);
    // The mark has to leave the level-2 slot chosen above and return to level 1 with the new
    // profession's technique.
    EXPECT_TRUE(book->Level1()->Selected());
    // This slot held 201 before, so the check proves that a refill empties slots and does not
    // merely overwrite the ones it has rows for.
    EXPECT_EQ(IdOf(book->Level2()[0]), 0u);
    EXPECT_EQ(TextOf(book->DescItem()->m_textEquipName), "回气");
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
