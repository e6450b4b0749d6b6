// The talent data over the sample tables: path 101 -> 102 (milestone 1) -> 103 -> 104 (milestone 5),
// special chain 201 (milestone 1) -> 202 (milestone 5).
#include "features/profile/talent/TalentDataMgr.h"
#include "core/text/TextConfigMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/profile/talent/TalentPage.h"
#include "features/profile/talent/TalentTestUtil.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::ProfileTest {
namespace {

// Fixture for the tests below. The helpers Push, Player, Data and shownTips that they use come
// from TalentFixture.
class TalentDataTest : public TalentFixture {
protected:
    TalentDataTest() : TalentFixture(1) {}
};

// Runs without a push, so the counts and the points must read as zero instead of failing. 101 is
// still next because it sits at index 0 of the path. The red note is off here, while
// GoldAloneReachesTheRedNote lights it after an empty push.
TEST_F(TalentDataTest, BeforeAnyPushOnlyTheFirstTalentIsNext) {
    EXPECT_EQ(Data().GetNormalActiveCount(), 0);
    EXPECT_EQ(Data().GetSpecialActiveCount(), 0);
    EXPECT_EQ(Data().GetTalentPoint(), 0);
    EXPECT_FALSE(Data().CheckTalentPageRedPoint());
    EXPECT_TRUE(Data().GetTalentActiveAttrData().empty());
    EXPECT_TRUE(Data().CanShowUnlockNormalTalentInfo(101));
    EXPECT_FALSE(Data().CanShowUnlockNormalTalentInfo(102));
}

// Walks the path step by step. A special talent is next only when its predecessor in the chain is
// active and its milestone is open: with 201 active, 202 stays closed at {101, 102} and opens once
// 103, the first talent of milestone 5, is active.
TEST_F(TalentDataTest, NextTalentAlongThePathAndTheChain) {
    struct Case {
        const char* what;
        std::vector<int32_t> normal, special;
        uint32_t nextNormal;
        bool special201, special202;
    };
    const std::vector<Case> cases = {
        {"nothing active", {}, {}, 101, false, false},
        {"first milestone open", {101}, {}, 102, true, false},
        {"special 202 next but milestone 5 closed", {101, 102}, {201}, 103, false, false},
        {"milestone 5 open", {101, 102, 103}, {201}, 104, false, true},
        {"end of the path", {101, 102, 103, 104}, {201, 202}, 0, false, false},
    };
    for (const Case& c : cases) {
        Push(c.normal, c.special);
        // At most one id may be next. A nextNormal of 0 matches none of the four, so the last case
        // demands false for them all.
        for (uint32_t id : {101u, 102u, 103u, 104u}) {
            EXPECT_EQ(Data().CanShowUnlockNormalTalentInfo(id), id == c.nextNormal) << c.what << " " << id;
        }
        EXPECT_EQ(Data().CanShowUnlockSpecialTalentInfo(*TalentConfigMgr::Instance().GetSpTalentConfigByID(201)),
                  c.special201)
            << c.what;
        EXPECT_EQ(Data().CanShowUnlockSpecialTalentInfo(*TalentConfigMgr::Instance().GetSpTalentConfigByID(202)),
                  c.special202)
            << c.what;
    }
    // The last case's push still holds here. Index 2 is 103, the first talent of milestone 5, and
    // not 104 at index 3.
    EXPECT_EQ(Data().GetLastestActiveNormalTalentID(), 104u);
    EXPECT_EQ(Data().GetLatestActiveSpecialTalentCorNormalTalentLv(), 5u);
    EXPECT_EQ(Data().GetNormalTalentIndexByNormalTalentLv(5), 2);
}

// Changes one requirement at a time: level 4 then 5, gold down to 299, then talent points 5 and 4.
TEST_F(TalentDataTest, MaterialChecksAndTheirTips) {
    Push({101, 102}, {});
    Player().Level(4);
    // Talent 103 needs level 5: one below shows the limit.
    EXPECT_FALSE(Data().IsUnlockNormalTalentMaterialEnough(103, true));
    // Checked with ASSERT because calling back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(shownTips.empty());
    EXPECT_EQ(shownTips.back(), TextConfigMgr::Instance().GetText(20580005));
    EXPECT_FALSE(Data().CanUnlockNormalTalent(103));
    Player().Level(5);
    EXPECT_TRUE(Data().CanUnlockNormalTalent(103));
    Player().Gold = 299;
    EXPECT_FALSE(Data().CanUnlockNormalTalent(103));
    EXPECT_FALSE(Data().CheckTalentPageRedPoint());
    // The special side is paid in talent points, whatever CostMoneyType says.
    Push({101, 102}, {}, 5);
    EXPECT_TRUE(Data().CanUnlockSpecialTalent(TalentConfigMgr::Instance().GetSpTalentConfigByID(201)));
    // Gold is still 299 here, too little for 103, so the red note can only come from 201 being
    // payable. One point less, 4 instead of 5, turns it off again.
    EXPECT_TRUE(Data().CheckTalentPageRedPoint());
    Push({101, 102}, {}, 4);
    EXPECT_FALSE(Data().CheckTalentPageRedPoint());
    // 999 is in none of the sample tables: an unknown id must count as not payable.
    EXPECT_FALSE(Data().IsUnlockNormalTalentMaterialEnough(999, false));
}

// Talent 101 costs exactly 100 gold, so 99 must leave the note off and 100 must light it. The same
// note item is read both times, and only the refresh between them changes it.
TEST_F(TalentDataTest, GoldAloneReachesTheRedNote) {
    Push({}, {});
    Player().Gold = 99;
    Data().RefreshTalentRedNode();
    auto note = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedTalent);
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->SelfNote());
    Player().Gold = 100;
    Data().RefreshTalentRedNode();
    EXPECT_TRUE(note->SelfNote());
}

TEST_F(TalentDataTest, AttributesAreSummedByKindAndAddType) {
    Push({101, 102, 103, 999}, {201});
    const std::vector<TalentAttr> attrs = Data().GetTalentActiveAttrData();
    // Returns a pointer into attrs, or null when the pair is missing, which is why the asserts
    // come before the dereferences.
    auto find = [&](int16_t type, uint8_t add) -> const TalentAttr* {
        for (const TalentAttr& a : attrs)
            if (a.DataType == type && a.AddType == add) return &a;
        return nullptr;
    };
    // Attack 100 + 100 absolute, health 500, the empty slots as one (0, 0) element, then armour, the
    // attack share and the critical strike of 201; the unknown id 999 adds nothing.
    ASSERT_NE(find(1, 1), nullptr);
    EXPECT_FLOAT_EQ(find(1, 1)->Value, 200.0f);
    EXPECT_FLOAT_EQ(find(2, 1)->Value, 500.0f);
    ASSERT_NE(find(0, 0), nullptr);
    EXPECT_FLOAT_EQ(find(3, 1)->Value, 30.0f);
    ASSERT_NE(find(1, 2), nullptr);
    EXPECT_FLOAT_EQ(find(1, 2)->Value, 0.05f);
    EXPECT_FLOAT_EQ(find(12, 1)->Value, 0.05f);
    // The six pairs of (DataType, AddType) are (1,1), (2,1), (0,0), (3,1), (1,2) and (12,1).
    // Attack appears twice because its absolute bonus and its share must not be added together.
    EXPECT_EQ(attrs.size(), 6u);
    EXPECT_EQ(attrs.front().DataType, 1);
    // The table rows are untouched: asking again gives the same sums.
    EXPECT_FLOAT_EQ(Data().GetTalentActiveAttrData().front().Value, 200.0f);
}

TEST_F(TalentDataTest, TheCostTextIsRedWhenShort) {
    // The comparison is strict: 999 of 1000 is short, while owning exactly the price is enough.
    EXPECT_EQ(TalentPropertyTipsWidget::CostText(999, 1000, "1000"), "<color=#EA424A>1000</color>");
    EXPECT_EQ(TalentPropertyTipsWidget::CostText(1000, 1000, "1000"), "<color=#3E4F4C>1000</color>");
}

// The listener takes its number from the manager and not from the event. Hearing 1 therefore
// proves the push was stored first; 0 would mean the event came too early, and -1 that it never
// came.
TEST_F(TalentDataTest, APushIsHeardAfterItIsStored) {
    int heard = -1;
    GameEvent::AddListener(ITalentPage_Event::OnTalentDataUpdate(), EventListener::Callable(this, [&heard] {
                               heard = TalentDataMgr::Instance().GetNormalActiveCount();
                           }));
    Push({101}, {});
    EXPECT_EQ(heard, 1);
    Data().OnRoleLogout();
    EXPECT_FALSE(Data().HasData());
}

// Runs both answer handlers through the same two steps, so that a handler checking or reading the
// other kind's message fails.
TEST_F(TalentDataTest, EachUnlockAnswerNamesItsOwnMessageAndItsOwnKind) {
    using Handler = void (*)(CSMsgResult, const net::CSPkg*);
    struct Case {
        Handler handler;
        const char* name;
        const char* other;
        int32_t cmd;
        bool isNormal;
    };
    const Case cases[] = {
        {&TalentNetMgr::ActiviteNormalTalentRes, "CSActiviteNormalTalentRes", "CSActiviteSpecialTalentRes",
         net::netMacros::CS_CMD_ACTIVITE_NORMAL_TALENT_RES, true},
        {&TalentNetMgr::ActiviteSpecialTalentRes, "CSActiviteSpecialTalentRes", "CSActiviteNormalTalentRes",
         net::netMacros::CS_CMD_ACTIVITE_SPECIAL_TALENT_RES, false},
    };
    std::vector<std::pair<bool, int>> heard;
    GameEvent::AddListener(ITalentPage_Event::ActiviteTalentSucceed(),
                           EventListener::Callable(this, [&heard](bool isNormal, int id) { heard.emplace_back(isNormal, id); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A missing package: the tip and the log name this answer's message.
        shownTips.clear();
        // The result says NoError but there is no package: exactly one tip must appear and no
        // success event may be sent.
        c.handler(CSMsgResult::NoError, nullptr);
        ASSERT_EQ(shownTips.size(), 1u);
        EXPECT_NE(shownTips[0].find(c.name), std::string::npos) << shownTips[0];
        EXPECT_EQ(shownTips[0].find(c.other), std::string::npos) << shownTips[0];
        EXPECT_TRUE(heard.empty());
        // An answer: the rows hear its kind and talent.
        auto pkg = ProtoUtil::BuildCSMsg(c.cmd);
        ASSERT_TRUE(pkg && pkg->Body);
        // Only the sub-message that belongs to this command is filled, so a handler reading the
        // other one would not report the expected id.
        if (c.isNormal) pkg->Body->ActiviteNormalTalentRes()->TalentID = 101;
        else pkg->Body->ActiviteSpecialTalentRes()->TalentID = 201;
        c.handler(CSMsgResult::NoError, pkg.get());
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], std::make_pair(c.isNormal, c.isNormal ? 101 : 201));
        heard.clear();
    }
}

}  // namespace
}  // namespace KyvGame::ProfileTest
