// The chapter select's party choice over loopback: the start button sends 4112 with the chosen level
// to the stand-in game server; a refusal shows as a tip and keeps the page, an accepted choice starts
// the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "features/main/GameMainUI.h"
#include "features/main/MainLevelPage.h"
#include "features/main/MainUiUtil.h"
#include "features/main/SelectChapterPage.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"

namespace KyvGame {
namespace {

using net::netMacros;

// The returning role has passed 10101, so the chapter select opens on 10102.
class ChapterStartLoopbackTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInReturningRole(ReturningRole(), [](StandIn::PlayerModel& p) {
            p.stages[10101].passCount = 1;
            p.unlocked.push_back({1, 10102, 1});
            p.stamina = 20;
        })) << log().Text();
        RecordTips();
    }
    // Whether the server counts 10102 as open, changed without a word to the client.
    void ServerUnlocks(bool open) {
        ASSERT_TRUE(game->UpdatePlayer(ReturningAccount().uin, [open](StandIn::PlayerModel& p) {
            std::erase_if(p.unlocked, [](const StandIn::UnlockedLevel& u) { return u.levelId == 10102; });
            if (open) p.unlocked.push_back({1, 10102, 1});
        }));
    }
};

TEST_F(ChapterStartLoopbackTest, TheStartButtonSendsTheChoiceAndARefusalShowsItsTip) {
    // The main screen's start opens the chapter select on the unlocked level.
    MainLevelPage* level = Window<GameMainUI>()->LevelPage();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(Until([level] { return Shown(level->m_btnStartLevel.get()); }));
    Press(level->m_btnStartLevel.get());
    ASSERT_TRUE(Until([] { return Window<SelectChapterPage>() != nullptr; })) << log().Text();
    SelectChapterPage* page = Window<SelectChapterPage>();
    EXPECT_EQ(page->SelectLevelID(), 10102);

    // The server no longer counts 10102 as open: the start and the choice go out together, the
    // choice's refusal shows as the tip and the page stays.
    ServerUnlocks(false);
    Press(page->m_btnStartLevel.get());
    ASSERT_TRUE(UntilAnswered(netMacros::CS_CMD_TEAM_CHANGE_SELECT_CHAPTER_REQ, 0));
    ASSERT_TRUE(Until([this] { return TipShown(MainUi::Text(21042770)); }));
    EXPECT_EQ(Requests(netMacros::CS_CMD_START_CHAPTER_REQ), 1u);
    EXPECT_NE(Window<SelectChapterPage>(), nullptr);

    // Open again: the choice carries the chosen level and difficulty, the level starts and no tip shows.
    ServerUnlocks(true);
    const size_t tipsBefore = shownTips.size();
    Press(page->m_btnStartLevel.get());
    ASSERT_TRUE(UntilAnswered(netMacros::CS_CMD_TEAM_CHANGE_SELECT_CHAPTER_REQ, 1));
    ASSERT_EQ(Requests(netMacros::CS_CMD_TEAM_CHANGE_SELECT_CHAPTER_REQ), 2u);
    auto req = Request(netMacros::CS_CMD_TEAM_CHANGE_SELECT_CHAPTER_REQ, 1);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->TeamChangeSelectChapterReq()->LevelInfo.LevelID, 10102);
    EXPECT_EQ(req->Body->TeamChangeSelectChapterReq()->LevelInfo.Difficult, 1);
    ASSERT_EQ(Requests(netMacros::CS_CMD_START_CHAPTER_REQ), 2u);
    auto start = LastRequest(netMacros::CS_CMD_START_CHAPTER_REQ);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Body->StartChapterReq()->LevelInfo.LevelID, 10102);
    EXPECT_EQ(start->Body->StartChapterReq()->LevelInfo.Difficult, 1);
    Frames(10);
    EXPECT_EQ(shownTips.size(), tipsBefore) << shownTips.back();
}

}  // namespace
}  // namespace KyvGame
