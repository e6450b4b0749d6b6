// The in-battle developer panel counts each hero's damage since its start, keeps a hero's line after a
// reset, labels its pause switch and gives the battle back when it goes.

#include "features/gm/BattleGmUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_client/session/BattleSys.h"
#include "core/app/GameTime.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/gm/BattleGmDamageRecord.h"
#include "features/gm/GMPanel.h"
#include "features/gm/GmTestUtil.h"

namespace KyvGame::GmTest {
namespace {

class BattleGmUITest : public GmFixture {
protected:
    // The panel is a widget and needs a window to live in, so a GMPanel is opened as its host.
    // Gives null if that fails, which each test asserts on first.
    BattleGmUI* Make() {
        GMPanel* host = Open<GMPanel>();
        return host ? host->CreateWidgetByType<BattleGmUI>(host->transform(), true) : nullptr;
    }
    static std::vector<std::string> Lines(const std::vector<BattleGmUITextItem*>& items) {
        std::vector<std::string> out;
        // A missing line becomes a question mark, so the comparison fails with readable output
        // instead of crashing.
        for (const BattleGmUITextItem* item : items) out.push_back(item && item->m_textVal ? item->m_textVal->text() : "?");
        return out;
    }
};

TEST_F(BattleGmUITest, DamageRatesCountFromTheStartAndLinesStayAfterAReset) {
    // Recorded before the panel exists; OnCreate zeroes it, so these 300 must not appear in any
    // later sum.
    BattleGmDamageRecordMgr::Instance().AddDamage(1001, 300);
    BattleGmUI* panel = Make();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->TimeLine(), nullptr);
    EXPECT_EQ(panel->TimeLine()->m_textVal->text(), "累计时间:0");
    // The panel's start resets the records; no time has passed, so the rate is the damage itself.
    BattleGmDamageRecordMgr::Instance().AddDamage(1001, 500);
    // Drops the 500 just added, so the next 500 shows as 500 and not 1000.
    panel->OnClickReset();
    BattleGmDamageRecordMgr::Instance().AddDamage(1001, 500);
    panel->Refresh();
    EXPECT_EQ(Lines(panel->DpsLines()), (std::vector<std::string>{"[赵云1001] 累计伤害:500 | DPS:500.00"}));
    EXPECT_EQ(panel->TotalLine()->m_textVal->text(), "累计伤害:500 | DPS:500.00");
    // The clock is moved by hand: 500 over 2 seconds gives 250.00, and 100 gives 50.00 although
    // that hero only joined now.
    GameTime::time += 2;
    BattleGmDamageRecordMgr::Instance().AddDamage(4242, 100);
    panel->Refresh();
    EXPECT_EQ(panel->TimeLine()->m_textVal->text(), "累计时间:2.00");
    EXPECT_EQ(Lines(panel->DpsLines()), (std::vector<std::string>{"[赵云1001] 累计伤害:500 | DPS:250.00", "[4242] 累计伤害:100 | DPS:50.00"}));
    // No Refresh follows, because the click redraws the lines itself.
    panel->OnClickReset();
    EXPECT_EQ(Lines(panel->DpsLines()), (std::vector<std::string>{"[赵云1001] 累计伤害:0 | DPS:0.00", "[4242] 累计伤害:0 | DPS:0.00"}));
}

TEST_F(BattleGmUITest, ThePanelsPauseIsGivenBackWhenItGoes) {
    BattleGmUI* panel = Make();
    ASSERT_NE(panel, nullptr);
    panel->OnClickPause();
    EXPECT_TRUE(BattleSys::Instance().IsPause());
    EXPECT_EQ(panel->m_textPause->text(), BattleGmUI::kResumeLabel);
    panel->OnClickPause();
    EXPECT_FALSE(BattleSys::Instance().IsPause());
    EXPECT_EQ(panel->m_textPause->text(), BattleGmUI::kPauseLabel);
    // A third click leaves the panel holding the battle, so closing the host has to release it
    // through OnDestroy.
    panel->OnClickPause();
    Mgr().CloseWindow<GMPanel>();
    Frames(2);
    EXPECT_FALSE(BattleSys::Instance().IsPause());
}

// The panel's switch is one hold among the battle's windows: neither resumes what the other holds.
TEST_F(BattleGmUITest, ThePanelsPauseHoldsTheBattleBesideThePauseWindow) {
    // The destructor also runs when an ASSERT leaves the test early, so no hold in the shared
    // holder list leaks into the next test.
    struct Clean {
        ~Clean() { BattlePauseHolders::Instance().Clear(); }
    } clean;
    BattleGmUI* panel = Make();
    ASSERT_NE(panel, nullptr);
    BattlePauseHolders& holders = BattlePauseHolders::Instance();
    panel->OnClickPause();
    EXPECT_TRUE(holders.IsHeld(BattleGmUI::kPauseHolder));
    holders.Hold("BattlePauseUI");
    // The window's hold is gone but the panel's remains, so the battle must stay paused.
    holders.Release("BattlePauseUI");
    EXPECT_TRUE(BattleSys::Instance().IsPause()) << "the pause window resumed what the panel holds";
    holders.Hold("BattlePauseUI");
    // The reverse case: this second click releases the panel's hold while the window still has its
    // own.
    panel->OnClickPause();
    EXPECT_TRUE(BattleSys::Instance().IsPause()) << "the panel resumed what the pause window holds";
    holders.Release("BattlePauseUI");
    EXPECT_FALSE(BattleSys::Instance().IsPause());
    EXPECT_EQ(holders.Count(), 0u);
}

TEST_F(BattleGmUITest, OnlyAWholeNumberSendsTheSkillLineAndTheInputEmpties) {
    BattleGmUI* panel = Make();
    ASSERT_NE(panel, nullptr);
    // Only the last input is sent: 12x parses just in part and the empty text not at all, which
    // leaves one logged learnskill line.
    for (const char* input : {"12x", "", "12"}) {
        panel->m_inputSkill->SetTextWithoutNotify(input);
        panel->OnClickLearnSkill();
        EXPECT_EQ(panel->m_inputSkill->text(), "");
    }
    EXPECT_EQ(LogCount("learnskill"), 1);
}

}  // namespace
}  // namespace KyvGame::GmTest
