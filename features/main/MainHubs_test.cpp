/*
 * Checks the challenge hub, the assist-fight hub and the protagonist pages by opening them and
 * reading their widgets. ChallengeHubTest keeps the challenge entries and time records itself and
 * passes them to the page by pointer through MainScreenHooks, so a test builds its records first
 * and opens the page afterwards. The page sorts the shared list in place, while each card works on
 * its own copy of an entry. The protagonist tests feed attribute values through hooks in the same
 * way, then call the update methods directly and check which rows and texts change.
 */
#include <gtest/gtest.h>

#include "core/util/TimeUtil.h"
#include "engine/ui/Layout.h"
#include "features/main/AssistFightPage.h"
#include "features/main/ChallengePage.h"
#include "features/main/MainTestUtil.h"
#include "features/main/ZhuJuePage.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"

namespace KyvGame {
namespace {

using ResDef::FuncType;

// The fixture owns the records through entries and times, while list holds plain pointers to the
// same entries. Both have to be changed together, which Entry and ClearEntries take care of.
class ChallengeHubTest : public MainUiTest::MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        // Sets a known server clock, from which the tests derive their end times.
        TimeUtil::SetServerTime(2000000, 0);
        // Gives out the address of the list itself, not a copy. The sorting done by the hub is
        // therefore visible in it afterwards, and one test relies on this.
        MainScreenHooks::GetChallengeActivityEntries = [this] { return &list; };
        MainScreenHooks::GetChallengeTimeDataByID = [this](int32_t id) -> const net::CSNotifyChallengeActTimeEntry* {
            for (auto& t : times)
                if (t->ChallengeID == id) return t.get();
            return nullptr;
        };
    }
    // Adds an entry to both containers and returns it for further changes. The reference stays
    // valid while more entries are added, because each entry has its own allocation and only the
    // pointers move. The value of rewards must not exceed what AwardItem holds, as the list is
    // indexed and not grown.
    net::CSChallengeActivityEntry& Entry(int32_t id, int32_t chapterType, uint8_t sorting, int rewards = 0) {
        auto e = std::make_unique<net::CSChallengeActivityEntry>();
        e->ChallengeID = id;
        e->ChapterType = chapterType;
        e->SortingID = sorting;
        e->SysOpenID = 101;
        e->BootyList.AwardItemCnt = rewards;
        for (int i = 0; i < rewards; ++i) {
            e->BootyList.AwardItem[static_cast<size_t>(i)].AwardItemType = 1;
            e->BootyList.AwardItem[static_cast<size_t>(i)].AwardItemID = 1001;
            e->BootyList.AwardItem[static_cast<size_t>(i)].AwardItemCnt = 7;
        }
        entries.push_back(std::move(e));
        list.push_back(entries.back().get());
        return *entries.back();
    }
    net::CSNotifyChallengeActTimeEntry& Time(int32_t id, int32_t openTime, int32_t endTime, int32_t leftTime) {
        auto t = std::make_unique<net::CSNotifyChallengeActTimeEntry>();
        t->ChallengeID = id;
        t->OpenTime = openTime;
        t->EndTime = endTime;
        t->LeftTime = leftTime;
        times.push_back(std::move(t));
        return *times.back();
    }
    int PaddingLeft(ChallengrItem* item) {
        return item->m_tfRewardContent->sceneObject()->GetComponent<Engine::HorizontalLayoutGroup>()->padding().left;
    }
    void ClearEntries() {
        // The pointers go before the objects they point to. Time records are not touched, so a
        // test that reuses an id has to clear times itself.
        list.clear();
        entries.clear();
    }
    std::vector<std::unique_ptr<net::CSChallengeActivityEntry>> entries;
    // The challenge data's list of the entries above, which the hub sorts.
    std::vector<const net::CSChallengeActivityEntry*> list;
    std::vector<std::unique_ptr<net::CSNotifyChallengeActTimeEntry>> times;
};

TEST_F(ChallengeHubTest, CardsFollowTheSortingIdAndTheirRewardsShrink) {
    // Added against the sorting order: challenge 1 has sorting id 3 and challenge 2 has 1, so
    // challenge 2 must become the first card.
    Entry(1, 6, 3, 3);
    Entry(2, 2, 1, 4);
    ChallengePage* page = Open<ChallengePage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Items().size(), 2u);
    ChallengrItem* worldBoss = page->Items()[0];
    ChallengrItem* daily = page->Items()[1];
    EXPECT_EQ(worldBoss->Cfg()->ChallengeID, 2);
    // The padding depends on the number of rewards: four give -29, pulling the row to the left,
    // while three leave it at 0.
    EXPECT_EQ(PaddingLeft(worldBoss), -29);
    EXPECT_EQ(PaddingLeft(daily), 0);
    ASSERT_EQ(worldBoss->Rewards().size(), 4u);
    EXPECT_FLOAT_EQ(worldBoss->Rewards()[0]->transform()->localScale().x, 0.55f);
    EXPECT_FALSE(ShownSelf(worldBoss->Rewards()[0]->m_textNum->sceneObject()));
    // Each reward is the common item icon of its award, without a count.
    EXPECT_EQ(worldBoss->Rewards()[0]->Data().ItemId, 1001);
    EXPECT_EQ(worldBoss->Rewards()[0]->Data().Num, 0);
    // The card zeroes its own copy; the challenge data keeps the counts.
    EXPECT_EQ(worldBoss->Cfg()->BootyList.AwardItem[0].AwardItemCnt, 0);
    // Index 1 is challenge 2, the first card. The entries container keeps the order of creation,
    // and only list is sorted.
    EXPECT_EQ(entries[1]->BootyList.AwardItem[0].AwardItemCnt, 7);
    // The data's own list is left sorted for its other readers.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->ChallengeID, 2);
    EXPECT_EQ(list[1]->ChallengeID, 1);
    // The last child index is childCount - 1, so this object has to stay behind all cards even
    // though they are added to the same group.
    EXPECT_EQ(page->m_goNoOpen->transform()->GetSiblingIndex(), page->m_rectGroupRoot->childCount() - 1);
}

TEST_F(ChallengeHubTest, ACardRewardOpensItsDetailAndARainbowOneGetsTheFrameEffect) {
    net::CSChallengeActivityEntry& e = Entry(1, 6, 1, 2);
    // Has to happen before the page opens, because the card copies its entry and would not see a
    // later change.
    e.BootyList.AwardItem[1].AwardItemID = 3103;  // quality 7 in the sample goods
    std::vector<int32_t> opened;
    BootyClickHooks::open = [&opened](const BootyClick& click) {
        if (click.info) opened.push_back(click.info->ItemId);
    };
    ChallengePage* page = Open<ChallengePage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Items()[0]->Rewards().size(), 2u);
    RewardItem* plain = page->Items()[0]->Rewards()[0];
    RewardItem* rainbow = page->Items()[0]->Rewards()[1];
    EXPECT_FALSE(plain->HasQualityBoxEffect());
    EXPECT_TRUE(rainbow->HasQualityBoxEffect());
    EXPECT_FALSE(rainbow->HasBadgeEffect());
    ASSERT_NE(rainbow->m_btn, nullptr);
    Press(rainbow->m_btn);
    // Exactly one id is expected, so the press must open the detail of the pressed reward and not
    // that of its neighbour.
    EXPECT_EQ(opened, std::vector<int32_t>{3103});
    BootyClickHooks::open = nullptr;
}

TEST_F(ChallengeHubTest, AssistHubBadgesCountTheirWholeSubtree) {
    AssistFightPage* page = Open<AssistFightPage>();
    ASSERT_NE(page, nullptr);
    for (AssistFightPage::Entry entry : {AssistFightPage::Talent, AssistFightPage::DanYao, AssistFightPage::HuiJuan}) {
        ASSERT_NE(page->Badge(entry).Icon(), nullptr) << entry;
        EXPECT_EQ(page->Badge(entry).Icon()->Type, RedNoteType::All) << entry;
    }
    // A note below the talent node lights the talent badge.
    std::shared_ptr<RedNoteItem> talent = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedTalent);
    // The child is fetched by its key, and the same key is used below to switch the same note off
    // again. The note sits on the child alone, so only a badge of type All can light up from it.
    talent->GetDynamicChild(7, "RedNoteDynamicItem")->SelfNote(true);
    Frame();
    EXPECT_TRUE(page->Badge(AssistFightPage::Talent).Shown());
    talent->GetDynamicChild(7, "RedNoteDynamicItem")->SelfNote(false);
}

TEST_F(ChallengeHubTest, TheDailyWindowShowsHoursAndMinutes) {
    net::CSChallengeActivityEntry& e = Entry(1, 6, 1);
    // The times are seconds of the day: 36000 / 3600 = 10 gives "10 : 00", and 79200 / 3600 = 22
    // gives "22 : 00".
    e.StartTime = 36000;
    e.EndTime = 79200;
    Time(1, 0, 0, 0);
    ChallengePage* page = Open<ChallengePage>();
    ASSERT_NE(page, nullptr);
    const std::string text = TextOf(page->Items()[0]->m_textOpenTime.get());
    EXPECT_EQ(text, MainUi::Text(21041347, std::string("10 : 00"), std::string("22 : 00")));
}

TEST_F(ChallengeHubTest, ACardIsOpenWithoutATimeWindowOrWithTimeLeft) {
    struct Case {
        bool hasRecord;
        int32_t openTime, leftTime;
        bool open;
    };
    // A card is open if it has a time record whose open time is 0 or whose time left is above 0.
    // Open time 100 with nothing left is closed, with 5 left it is open, and a card without a
    // record is closed.
    const Case cases[] = {{true, 0, 0, true}, {true, 0, 5, true}, {true, 100, 0, false}, {true, 100, 5, true}, {false, 0, 0, false}};
    for (const Case& c : cases) {
        ClearEntries();
        // The rounds all use challenge 1 and the lookup returns the first match, so a record from
        // the round before would answer in place of the new one.
        times.clear();
        Entry(1, 6, 1);
        if (c.hasRecord) Time(1, c.openTime, static_cast<int32_t>(TimeUtil::GetServerSeconds()) + 50, c.leftTime);
        ChallengePage* page = Open<ChallengePage>();
        ASSERT_NE(page, nullptr);
        ChallengrItem* card = page->Items()[0];
        EXPECT_EQ(card->IsOpen(), c.open) << c.openTime << "/" << c.leftTime;
        EXPECT_EQ(ShownSelf(card->m_imgNoOpen->sceneObject()), !c.open);
        // The page is closed before the next round deletes the entries its cards were built from.
        page->Close();
        Frame();
    }
}

TEST_F(ChallengeHubTest, TheCountdownDropsWholeDays) {
    Entry(1, 3, 1);
    // 90061 s is one day (86400), one hour (3600), one minute (60) and one second. The day is
    // dropped, which leaves "01 : 01 : 01".
    Time(1, 1, static_cast<int32_t>(TimeUtil::GetServerSeconds()) + 90061, 5);
    ChallengePage* page = Open<ChallengePage>();
    ASSERT_NE(page, nullptr);
    ChallengrItem* card = page->Items()[0];
    EXPECT_EQ(TextOf(card->m_textResetTips.get()), MainUi::Text(21042536, std::string("01 : 01 : 01")));
    EXPECT_TRUE(card->TimerRunning());
    // A tick without a time record ends the countdown and changes nothing else.
    MainScreenHooks::GetChallengeTimeDataByID = [](int32_t) -> const net::CSNotifyChallengeActTimeEntry* { return nullptr; };
    card->SetCfg(entries[0].get());
    // Taken after SetCfg, so that the comparison covers only what the tick does and not what
    // setting the entry again may change.
    const std::string before = TextOf(card->m_textResetTips.get());
    Frames(61);
    EXPECT_FALSE(card->TimerRunning());
    EXPECT_EQ(TextOf(card->m_textResetTips.get()), before);
}

TEST_F(ChallengeHubTest, ACardHandsOverToItsModeAndTheRuleButtonOnlyForThreeModes) {
    // Types 2, 3 and 5 lead to the rule window, while 4 and 6 must not open one.
    const std::pair<int32_t, const char*> rules[] = {{2, "ChallengeBattleRuleUI"}, {3, "ChallengeBattleRuleUI"}, {4, ""},
                                                     {5, "ChallengeBattleRuleUI"}, {6, ""}};
    for (const auto& [type, window] : rules) {
        ClearEntries();
        Entry(1, type, 1);
        ChallengePage* page = Open<ChallengePage>();
        ASSERT_NE(page, nullptr);
        page->Items()[0]->OnClickTipsBtn();
        Frame();
        EXPECT_EQ(TakeStandIn(), window) << type;
        page->Close();
        Frame();
    }
}

// ---- assist-fight hub

TEST_F(ChallengeHubTest, AssistHubLocksClosedEntriesWithTheirOpenLevelAndNoticesTheComingOnes) {
    allFuncsOpen = false;
    // The pill entry is the only open one, so one page shows both states: the talent entry is
    // locked with its level, the pill entry is not.
    openFuncs = {static_cast<int32_t>(FuncType::FUNC_TYPE_DANYAO)};
    AssistFightPage* page = Open<AssistFightPage>();
    ASSERT_NE(page, nullptr);
    const auto& talent = page->Parts(AssistFightPage::Talent);
    EXPECT_TRUE(ShownSelf(talent.tip.get()));
    EXPECT_EQ(TextOf(talent.tipText.get()), MainUi::Text(21042771, 8u));
    EXPECT_FALSE(ShownSelf(page->Parts(AssistFightPage::DanYao).tip.get()));
    EXPECT_TRUE(ShownSelf(page->Parts(AssistFightPage::Equip).tip.get()));
    EXPECT_TRUE(ShownSelf(page->Parts(AssistFightPage::JueJI).tip.get()));
    // A locked entry opens nothing and sends its function to the gate for a tip. The exact
    // comparison below also shows that it asks just once.
    Press(talent.button.get());
    EXPECT_EQ(TakeStandIn(), "");
    EXPECT_EQ(tipAsks, std::vector<int32_t>{static_cast<int32_t>(FuncType::FUNC_TYPE_TALENT)});
    Press(page->Parts(AssistFightPage::DanYao).button.get());
    EXPECT_EQ(TakeStandIn(), "DanYaoPage");
    Press(page->Parts(AssistFightPage::Equip).button.get());
    // This entry answers with a text message, which is collected by Tips, and not through the
    // gate's tip that tipAsks records.
    EXPECT_EQ(Tips(), std::vector<std::string>{MainUi::Text(21042812)});
}

// ---- protagonist pages

class ZhuJuePageTest : public MainUiTest::MainFixture {
protected:
    // Opens the window and builds an attribute page below its child root, so that a test can call
    // the page's update methods itself. Returns null if the window did not open, which callers
    // have to check.
    ZhuJueAttrPage* OpenAttrPage() {
        ZhuJuePage* window = Open<ZhuJuePage>();
        if (window == nullptr) return nullptr;
        return window->CreateWidgetByType<ZhuJueAttrPage>(window->m_tfChildPage.get(), true);
    }
};

TEST_F(ZhuJuePageTest, AZeroAttributeHidesItsRowAndTheLineFollowsTheIndex) {
    // Only attribute type 1 is zero, so exactly the first row must be hidden while the second
    // stays.
    MainScreenHooks::GetPlayerAttrValue = [](int32_t type) { return type == 1 ? 0.0f : 50.0f; };
    ZhuJueAttrPage* page = OpenAttrPage();
    ASSERT_NE(page, nullptr);
    page->UpdateAttr();
    ASSERT_EQ(page->AttrItems().size(), 3u);
    EXPECT_FALSE(page->AttrItems()[0]->Visible());
    EXPECT_FALSE(ShownSelf(page->AttrItems()[0]->m_goLine.get()));
    EXPECT_TRUE(page->AttrItems()[1]->Visible());
    EXPECT_TRUE(ShownSelf(page->AttrItems()[1]->m_goLine.get()));
}

TEST_F(ZhuJuePageTest, AZeroGlobalBonusHidesItsRowButUpdatesItsText) {
    MainScreenHooks::HasGlobalAttrMgr = [] { return true; };
    MainScreenHooks::GetGlobalAttr = [](int32_t type) -> std::optional<MainScreenHooks::GlobalAttr> {
        // Only the first type delivers a bonus, with value 0 and attribute id 1. The other types
        // deliver nothing, which separates a bonus of zero from a missing one.
        if (type == 1) return MainScreenHooks::GlobalAttr{0, 1};
        return std::nullopt;
    };
    ZhuJueAttrPage* page = OpenAttrPage();
    ASSERT_NE(page, nullptr);
    page->UpdateGlobalAttr();
    EXPECT_FALSE(page->GlobalRow(0)->Visible());
    EXPECT_EQ(page->GlobalRow(0)->AttrId(), 1);
    // The hidden row is still filled with id and name, whereas the second row, which got no data,
    // keeps id 0.
    EXPECT_EQ(TextOf(page->GlobalRow(0)->m_textAttrName.get()), MainUi::Text(21041021));
    EXPECT_FALSE(page->GlobalRow(1)->Visible());
    EXPECT_EQ(page->GlobalRow(1)->AttrId(), 0);
}

TEST_F(ZhuJuePageTest, AGlobalRowShowsADashTwiceForAnAttributeTheTableLacks) {
    ZhuJueAttrPage* page = OpenAttrPage();
    ASSERT_NE(page, nullptr);
    ZhuJueGlobalAttrItem* row = page->GlobalRow(0);
    ASSERT_NE(row, nullptr);
    struct Case {
        int32_t attr;
        const char* name;
        const char* value;
    };
    for (const Case& c : {Case{0, "-", "-"}, Case{999999, "-", "-"}, Case{1, "atk", "+5"}, Case{2, "hp", "+70"}}) {
        // The method takes the value before the name, the reverse of the order in Case. For ids 0
        // and 999999 it is given "+70" and "hp" and must drop both in favour of dashes.
        row->UpdateAttrItem(c.attr, c.attr == 1 ? "+5" : "+70", c.attr == 1 ? "atk" : "hp");
        EXPECT_EQ(TextOf(row->m_textAttrName.get()), c.name) << c.attr;
        EXPECT_EQ(TextOf(row->m_textAttrVal.get()), c.value) << c.attr;
    }
    // This overload takes no attribute id. It uses the default name, and the flag decides whether
    // a plus sign is put before the value.
    row->UpdateAttrItem("12", true);
    EXPECT_EQ(TextOf(row->m_textAttrName.get()), MainUi::Text(ZhuJueGlobalAttrItem::kTextDefaultName));
    EXPECT_EQ(TextOf(row->m_textAttrVal.get()), "+12");
    row->UpdateAttrItem("12", false);
    EXPECT_EQ(TextOf(row->m_textAttrVal.get()), "12");
}

TEST_F(ZhuJuePageTest, ALevelWithoutAnExperienceRowKeepsTheSlider) {
    ZhuJueAttrPage* page = OpenAttrPage();
    ASSERT_NE(page, nullptr);
    // An arbitrary position to recognise afterwards: if the update touched the slider, 0.25 would
    // be gone.
    page->m_sliderExp->SetValue(0.25f);
    Player().Exp = 50;  // level 0 has no row in the sample table
    page->UpdateInfo();
    EXPECT_FLOAT_EQ(page->m_sliderExp->value(), 0.25f);
    // The name is still filled in, so the missing row holds back only the slider and does not end
    // the whole update.
    EXPECT_EQ(TextOf(page->m_textName.get()), "Tester");
}

TEST_F(ZhuJuePageTest, TheTalentTabRedNeedsTheFunctionAndTheTalentRed) {
    ZhuJuePage* window = Open<ZhuJuePage>();
    ASSERT_NE(window, nullptr);
    SetCheck(MainCheck::TalentRed, true);
    window->RefreshAllRed();
    EXPECT_TRUE(window->TalentTabRed());
    // The pill red needs the window's own opened-function list, which stays empty.
    SetCheck(MainCheck::DanYaoCanEat, true);
    window->RefreshAllRed();
    EXPECT_FALSE(window->JingJieTabRed());
    allFuncsOpen = false;
    // The talent check still reports red here. Only the function has closed, and that alone must
    // put the tab's red out.
    window->RefreshTalentRedPoint();
    EXPECT_FALSE(window->TalentTabRed());
}

}  // namespace
}  // namespace KyvGame
