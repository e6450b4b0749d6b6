// The head data's items and rules over the sample tables: heads 1001 (default), 1002 (100 gold),
// 1003 (hero 1001 at 3 stars, 50 diamonds, four frames), 1004 (sex 1, given by the server); frames
// 2001 (free), 2002 (200 gold, 72 hours), 2003 (three badges 50101); chat frames 3001 (free) and 3002
// (30 diamonds); title 101 (one potion 1001).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ResBinUtil.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/profile/ProfileTestUtil.h"
#include "session/save/ClientSaveData.h"

namespace KyvGame::ProfileTest {
namespace {

// The empty subclass gives these tests their own suite name while the shared fixture does the
// setup.
class HeadDataTest : public ProfileFixture {};

// Keeps the list's order, so the comparisons below check sequence as well as membership. It
// dereferences each pointer, so the lists must hold no null items.
std::vector<uint64_t> Ids(const std::vector<HeadItemPtr>& list) {
    std::vector<uint64_t> out;
    for (const auto& i : list) out.push_back(i->m_id);
    return out;
}

// Head icons carry id and sex combined in m_id, while frames, chat frames and titles carry their
// plain id.
uint64_t Key(uint32_t id, uint32_t sex) { return ResBinUtil::Make64Key(id, sex); }

TEST_F(HeadDataTest, TheIconListFollowsTheSexWhileTheMapHoldsEveryRow) {
    EXPECT_EQ(Ids(Heads().GetPlayerIconList()), (std::vector<uint64_t>{Key(1001, 0), Key(1002, 0), Key(1003, 0)}));
    // The lookup reaches rows that the list leaves out: 1004 is found here although its sex does
    // not match the player's yet.
    EXPECT_NE(Heads().GetHeadItemParam(1004, 1), nullptr);
    Player().BodyType = 1;
    // After the rebuild for BodyType 1, the sex 0 rows stay and 1004 joins them at the end.
    Heads().RefreshHeadIconList();
    EXPECT_EQ(Ids(Heads().GetPlayerIconList()), (std::vector<uint64_t>{Key(1001, 0), Key(1002, 0), Key(1003, 0), Key(1004, 1)}));
    EXPECT_EQ(Ids(Heads().ListHeadFrame()), (std::vector<uint64_t>{2001, 2002, 2003}));
    EXPECT_EQ(Ids(Heads().ListChatFrame()), (std::vector<uint64_t>{3001, 3002}));
}

TEST_F(HeadDataTest, ItemRulesFollowEntriesRowsAndThePlayersPurse) {
    // 150 gold covers head 1002 (100) but not frame 2002 (200), 10 diamonds fall short of chat
    // frame 3002 (30), and three badges exactly meet frame 2003.
    Player().Gold = 150;
    Player().Diamond = 10;
    GiveItem(50101, 3);
    struct Case {
        const char* what;
        HeadItemPtr item;
        bool active, unlock, canActive, red;
    };
    // The four answers are independent. Head 1001 is active and still activatable, 1002 is
    // activatable without a dot, and frame 2001 is active with no server entry at all.
    const std::vector<Case> cases = {
        {"default head (its price of 0 is affordable)", Heads().GetHeadItemParam(1001, 0), true, true, true, false},
        {"gold head, enough gold (a default unlock shows no dot)", Heads().GetHeadItemParam(1002, 0), false, true, true, false},
        {"hero head without the hero", Heads().GetHeadItemParam(1003, 0), false, false, false, false},
        {"free frame", Heads().GetHeadFrameItem(2001), true, true, false, false},
        {"gold frame, too little gold", Heads().GetHeadFrameItem(2002), false, true, false, false},
        {"badge frame, badges held", Heads().GetHeadFrameItem(2003), false, true, true, true},
        {"diamond bubble, too few diamonds", Heads().GetChatFrameItem(3002), false, true, false, false},
        {"title without its potion", Heads().GetTitleItem(101), false, true, false, false},
    };
    for (const Case& c : cases) {
        // A fatal check, because the lines after it dereference the item; a null ends the whole
        // test, not just this case.
        ASSERT_NE(c.item, nullptr) << c.what;
        EXPECT_EQ(c.item->IsActive(), c.active) << c.what;
        EXPECT_EQ(c.item->IsUnlock(), c.unlock) << c.what;
        EXPECT_EQ(c.item->IsCanActive(), c.canActive) << c.what;
        EXPECT_EQ(c.item->CheckRed(), c.red) << c.what;
    }
    // The badge frame is listed only while active; a free frame always.
    EXPECT_FALSE(Heads().GetHeadFrameItem(2003)->CanShow());
    // The dot does not depend on the item being listed, so a hidden frame can still announce
    // itself.
    EXPECT_TRUE(Heads().GetHeadFrameItem(2003)->CanShowRed());
    // True although none of the heads above shows a dot: this answer follows what can be
    // activated, not CheckRed.
    EXPECT_TRUE(Heads().HaveCanActiveIcon());
    EXPECT_TRUE(Heads().HaveCanActiveFrame());
    EXPECT_FALSE(Heads().HaveCanActiveChatIcon());
}

TEST_F(HeadDataTest, AHeadInfoAnswerAttachesEntriesAndAddsUnknownFramesWithoutRows) {
    EXPECT_EQ(Heads().GetCurUseHeadParamByType(HeadUIType::Head_IconPage), nullptr);
    EXPECT_FALSE(Heads().IsCurUseHeadIcon(Heads().GetHeadFrameItem(2001).get()));
    // The trailing numbers set what is in use: head 1002 with sex 0, then frame 99, which has no
    // row.
    Heads().UpdatePlayerHeadInfo(*HeadInfo({{1002, 0}, {77, 0}}, {{2002}, {99}}, {{5}}, 1002, 0, 99, 3001));
    EXPECT_TRUE(Heads().GetHeadItemParam(1002, 0)->IsActive());
    const HeadItemPtr unknown = Heads().GetHeadFrameItem(99);
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(unknown->IsActive());
    EXPECT_FALSE(unknown->CanShow());
    // ID() has no row to read and gives 0, while m_id still holds 99.
    EXPECT_EQ(unknown->ID(), 0);
    // The list is not filtered by CanShow, and the unknown frame goes after the configured ones.
    EXPECT_EQ(Ids(Heads().ListHeadFrame()), (std::vector<uint64_t>{2001, 2002, 2003, 99}));
    EXPECT_EQ(Heads().GetCurUseHeadParamByType(HeadUIType::Head_IconPage), Heads().GetHeadItemParam(1002, 0));
    EXPECT_EQ(Heads().GetCurUseHeadParamByType(HeadUIType::head_BorderPage), unknown);
    // Chat frame 5 keeps its first entry when a later answer no longer lists it.
    Heads().UpdatePlayerHeadInfo(*HeadInfo({}, {}, {}));
    ASSERT_NE(Heads().GetChatFrameItem(5), nullptr);
    EXPECT_TRUE(Heads().GetChatFrameItem(5)->IsActive());
}

TEST_F(HeadDataTest, SortListPutsTheItemInUseFirstThenActiveUnlockedAndActivatable) {
    Player().Gold = 500;
    Heads().UpdatePlayerHeadInfo(*HeadInfo({}, {{2003}}, {}, 0, 0, 2002));
    // ListHeadFrame returns its own vector, so sorting it leaves the manager's order alone.
    std::vector<HeadItemPtr> frames = Heads().ListHeadFrame();
    Heads().SortList(&frames);
    // 2002 is in use (and not owned), 2003 and 2001 are active.
    EXPECT_EQ(Ids(frames), (std::vector<uint64_t>{2002, 2001, 2003}));
}

TEST_F(HeadDataTest, ServerGivenHeadsShowARedDotUntilSeenAndSaved) {
    Player().roleid = 4242;
    Player().BodyType = 1;
    Heads().RefreshHeadIconList();
    const HeadItemPtr veteran = Heads().GetHeadItemParam(1004, 1);
    EXPECT_FALSE(veteran->CheckRed()) << "not active";
    // The entry is attached to the existing item, so the pointer taken before the answer sees the
    // change.
    Heads().UpdatePlayerHeadInfo(*HeadInfo({{1004, 1}}, {}, {}));
    EXPECT_TRUE(veteran->CheckRed());
    int changes = 0;
    // Registered after the answer, so only what Add and Save raise is counted.
    GameEvent::AddListener(IHeadSettingUI_Event::OnNewCanActiveHeadIconChange(), EventListener::Callable(this, [&changes] { ++changes; }));
    // The seen list takes the plain head id, not the key combined with the sex.
    HeadSaveDataMgr::Instance().Add(1004);
    HeadSaveDataMgr::Instance().Save();
    EXPECT_FALSE(veteran->CheckRed());
    EXPECT_EQ(changes, 1);
}

TEST_F(HeadDataTest, TimeLimitedItemsRunOutOnTheServerClock) {
    // 72 hours are 259200 seconds. With 259199 elapsed one second is left; moving the clock on by
    // one reaches 259200, and the limit itself already counts as expired.
    Heads().UpdatePlayerHeadInfo(*HeadInfo({}, {{2002, 0, static_cast<uint32_t>(kProfileNow - 259199)}}, {}));
    const HeadItemPtr gold = Heads().GetHeadFrameItem(2002);
    EXPECT_FALSE(gold->OutTime());
    SetServerNow(kProfileNow + 1);
    EXPECT_TRUE(gold->OutTime());
    EXPECT_FALSE(Heads().GetHeadFrameItem(2001)->OutTime()) << "no validity";
}

TEST_F(HeadDataTest, TitleNotificationsMergeAndSkipTitlesWithoutRows) {
    auto n = std::make_unique<net::CSTitleDataNotify>();
    n->WearTitleID = 555;
    // The length must match the entries filled in below.
    n->TitleListLen = 2;
    n->TitleList[0].TitleID = 555;
    n->TitleList[0].IsUnlock = 1;
    n->TitleList[1].TitleID = 101;
    n->TitleList[1].IsUnlock = 2;
    Heads().UpdataPlayerTitleInfo(n.get());
    // The worn id is kept as reported even without a row, so GetTitleItem on it can return null.
    EXPECT_EQ(Heads().GetWearTitleID(), 555u);
    EXPECT_EQ(Heads().GetTitleItem(555), nullptr);
    // An item-activated title asks the bag, not the offer.
    EXPECT_FALSE(Heads().GetTitleItem(101)->IsCanActive());
    GiveItem(1001, 1);
    EXPECT_TRUE(Heads().GetTitleItem(101)->IsCanActive());
    EXPECT_EQ(Heads().GetListTitleFrameByPageType(1).size(), 1u);
    EXPECT_TRUE(Heads().GetListTitleFrameByPageType(2).empty());
    // A null notification leaves the worn title as it was.
    Heads().UpdataPlayerTitleInfo(nullptr);
    EXPECT_EQ(Heads().GetWearTitleID(), 555u);
}

TEST_F(HeadDataTest, ALogoutForgetsTheRolesItemsAndItsAnswer) {
    Heads().UpdatePlayerHeadInfo(*HeadInfo({{1002, 0}}, {}, {}, 1002));
    Heads().OnRoleLogout();
    EXPECT_FALSE(Heads().HoldsRoleData());
    // The items are looked up again only after this call, and they come back without the earlier
    // entry or choice.
    Heads().OnLoginData();
    EXPECT_EQ(Heads().GetCurUseHeadParamByType(HeadUIType::Head_IconPage), nullptr);
    EXPECT_FALSE(Heads().GetHeadItemParam(1002, 0)->IsActive());
}

}  // namespace
}  // namespace KyvGame::ProfileTest
