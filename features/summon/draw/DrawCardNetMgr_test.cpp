// Draw answers turned into the hero display's lists, and the refusals.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/ConfigTestUtil.h"
#include "config/mgr/DrawCardConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/book/HeroPictureBookDataMgr.h"
#include "features/summon/SummonHooks.h"
#include "features/summon/draw/DrawCardDisplayHeroUI.h"
#include "features/summon/draw/DrawCardNetMgr.h"
#include "features/summon/draw/ShowDrawCardBootyUI.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/GetRewardUI.h"

namespace KyvGame {
namespace {

using net::netMacros;

struct DrawHero {
    int32_t id;
    bool decomposed;
};

// Builds a draw answer as the server would send it, a success unless told otherwise. Both counts
// come from the vector, so decomposed heroes are counted too. The hero list is written by index
// without being grown, so a case must not name more heroes than it holds.
std::unique_ptr<net::CSPkg> DrawAnswer(uint32_t pool, const std::vector<DrawHero>& heroes, int32_t ret = 0, uint8_t heroFull = 0) {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(netMacros::CS_CMD_CHOUKA_DATA_RES);
    net::CSCmdChouKaRes& res = *pkg->Body->CmdChouKaRes();
    res.Result.Ret = ret;
    res.HeroFull = heroFull;
    res.BootyPoolID = pool;
    res.Cnt = static_cast<int32_t>(heroes.size());
    res.HeroData.ChouKaHeroCnt = static_cast<int32_t>(heroes.size());
    for (size_t i = 0; i < heroes.size(); ++i) {
        res.HeroData.ChouKaHeroList[i].HeroID = heroes[i].id;
        res.HeroData.ChouKaHeroList[i].IsDecompose = heroes[i].decomposed ? 1 : 0;
    }
    return pkg;
}

// Starts each test from the same two known heroes, with no recorded draw and with the animation
// switched on. Answers can then go through the client's dispatcher as in play, and refusal dialogs
// are counted by a listener.
class DrawCardNetTest : public HeroTest::HeroFixture, public EventOwner {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
        // Known: 1011 (grading 4) and 2001 (grading 2), owned and in the picture book.
        Feed({{1, 1011}, {2, 2001}});
        // The managers are singletons that outlive a test, so their logout handlers serve as the
        // reset before the book is filled.
        HeroPictureBookDataMgr::Instance().OnRoleLogout();
        Book({1011, 2001});
        // A static local is initialized once per process, so the handlers are registered for the
        // first test only and not again for each one.
        static const bool once = [] {
            DrawCardNetMgr::Instance().Init();
            return true;
        }();
        (void)once;
        DrawCardNetMgr::Instance().OnRoleLogout();
        // Saved settings also carry over between tests; those that want the direct way to the hero
        // display set this to 1 themselves.
        ClientSaveData::Instance().GetSaveData<DrawCardSaveData>().DrawCard_SkipAnimation = 0;
        GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<CommonButtonTipUIParam>&) { ++fullDialogs; }));
    }
    void TearDown() override {
        HeroPictureBookDataMgr::Instance().OnRoleLogout();
        DrawCardNetMgr::Instance().OnRoleLogout();
        HeroFixture::TearDown();
    }
    static void Book(const std::vector<uint32_t>& heroIds) {
        std::vector<net::CSHeroTuJianEntry> entries(heroIds.size());
        for (size_t i = 0; i < heroIds.size(); ++i) {
            entries[i].HeroID = heroIds[i];
            entries[i].MaxStar = 1;
        }
        HeroPictureBookDataMgr::Instance().UpdateData(entries, entries.size());
    }
    template <class T>
    T* Shown() {
        return UiTest::CreatedWindow<T>();
    }
    // Counts up over the whole test, so a check after a second answer includes the first one's
    // dialogs.
    int fullDialogs = 0;
};

TEST_F(DrawCardNetTest, HeroListsKeepRepeatsAndMarkOnce) {
    // Of six entries four remain: 2002 is decomposed and 9999 has no row in the hero table. No
    // draw was sent, so newness is judged by the book that SetUp filled.
    auto pkg = DrawAnswer(102, {{1011, false}, {5001, false}, {5001, false}, {2002, true}, {2001, false}, {9999, false}});
    const DrawCardDisplayHeroParam p = DrawCardNetMgr::Instance().BuildHeroParam(*pkg->Body->CmdChouKaRes());
    EXPECT_EQ(p.heroList, (std::vector<uint32_t>{1011, 5001, 5001, 2001}));
    // 1011 enters for its grading 4 and 5001 as new, once despite two copies; 2001, with grading 2
    // and already in the book, stays out.
    EXPECT_EQ(p.qualityList, (std::vector<uint32_t>{1011, 5001}));
    EXPECT_EQ(p.newList, (std::vector<uint32_t>{5001}));
    EXPECT_EQ(p.endType, DisplayHeroEndType::ShowDrawCardAll);
    EXPECT_EQ(p.poolID, 102u);
    // This is the count the server answered, not the length of heroList, which is 4.
    EXPECT_EQ(p.drawCnt, 6);
    // Every hero decomposed: empty lists, still a parameter for the display.
    auto all = DrawAnswer(102, {{2001, true}, {2002, true}});
    const DrawCardDisplayHeroParam q = DrawCardNetMgr::Instance().BuildHeroParam(*all->Body->CmdChouKaRes());
    EXPECT_TRUE(q.heroList.empty());
    EXPECT_TRUE(q.qualityList.empty());
    ASSERT_NE(q.heroData, nullptr);
    // The copied answer still counts both heroes, though the filtered lists are empty.
    EXPECT_EQ(q.heroData->ChouKaHeroCnt, 2);
}

// "New" means new to the picture book: a hero owned once and decomposed since is in the book, not in
// the roster, and is not new.
TEST_F(DrawCardNetTest, NewHeroesAreThoseThePictureBookLacks) {
    Book({2002, 1012});
    auto pkg = DrawAnswer(102, {{2002, false}, {1012, false}, {1002, false}});
    const DrawCardDisplayHeroParam p = DrawCardNetMgr::Instance().BuildHeroParam(*pkg->Body->CmdChouKaRes());
    EXPECT_EQ(p.heroList, (std::vector<uint32_t>{2002, 1012, 1002}));
    EXPECT_EQ(p.newList, (std::vector<uint32_t>{1002}));
    EXPECT_EQ(p.qualityList, (std::vector<uint32_t>{1012, 1002})) << "1012 for its grading, 1002 as new";
}

// The draw records the picture book when it is sent: a hero record that enters the drawn hero before
// the answer arrives leaves it new; without a recorded draw the book as it stands decides.
TEST_F(DrawCardNetTest, NewIsJudgedAgainstTheBookWhenTheDrawWasSent) {
    // The record is taken before the send is tried, so this works even though no server is there
    // to answer. It holds 1011 and 2001.
    DrawCardNetMgr::Instance().DrawCardReq(102, 1);
    Book({5001});
    auto pkg = DrawAnswer(102, {{5001, false}});
    EXPECT_EQ(DrawCardNetMgr::Instance().BuildHeroParam(*pkg->Body->CmdChouKaRes()).newList, std::vector<uint32_t>{5001});
    // Drops the recorded draw but leaves the picture book alone, so the same answer is now judged
    // by a book that contains 5001.
    DrawCardNetMgr::Instance().OnRoleLogout();
    EXPECT_TRUE(DrawCardNetMgr::Instance().BuildHeroParam(*pkg->Body->CmdChouKaRes()).newList.empty());
}

// A treasure pool's draw tells the treasure windows when it goes out and when it ends; one the
// client cannot send ends at once. A hero draw tells them nothing.
TEST_F(DrawCardNetTest, ATreasureDrawThatCannotGoOutEndsAtOnce) {
    int sent = 0;
    std::vector<uint64_t> ended;
    // Hands out tokens 1, 2 and so on, which lets the end hook show which draw it closes.
    SummonHooks::FaBaoDrawSent = [&sent] { return static_cast<uint64_t>(++sent); };
    SummonHooks::FaBaoDrawEnded = [&ended](uint64_t token) { ended.push_back(token); };
    // The request cannot be sent in this fixture, so token 1 is opened and closed within this one
    // call.
    DrawCardNetMgr::Instance().DrawCardReq(201, 1);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(ended, std::vector<uint64_t>{1});
    // Pool 102 is a hero pool: neither hook is called, and both counts stay where the first draw
    // left them.
    DrawCardNetMgr::Instance().DrawCardReq(102, 1);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(ended.size(), 1u);
    // The hooks are global and refer to this function's locals, so they must be cleared before it
    // returns. The checks above are EXPECT, which does not leave the test on failure, so this
    // point is reached either way.
    SummonHooks::FaBaoDrawSent = nullptr;
    SummonHooks::FaBaoDrawEnded = nullptr;
}

TEST_F(DrawCardNetTest, RefusalsShowTheBagDialogOrTheTipAndOpenNothing) {
    struct Case {
        int32_t ret;
        uint8_t heroFull;
        int dialogs;
        size_t tipCount;
    };
    // The expected numbers are running totals. The first refusal has HeroFull set and raises the
    // dialog without a tip; the second raises a tip and leaves the dialog count at 1.
    const Case cases[] = {{21042962, 1, 1, 0}, {20010081, 0, 1, 1}};
    for (const Case& c : cases) {
        // Goes through the handler registered in SetUp, so the registration is tested along with
        // the branch.
        GameClient::Instance().Dispatcher().NotifyMsg(*DrawAnswer(102, {{5001, false}}, c.ret, c.heroFull));
        Frame();
        EXPECT_EQ(fullDialogs, c.dialogs) << c.ret;
        EXPECT_EQ(tips.size(), c.tipCount) << c.ret;
        EXPECT_EQ(Shown<DrawCardAnimatorUI>(), nullptr);
        EXPECT_EQ(Shown<DrawCardDisplayHeroUI>(), nullptr);
    }
}

TEST_F(DrawCardNetTest, HeroFullWithASuccessIsADrawAndTheSkipToggleSkipsTheSword) {
    // With the toggle on, the answer skips DrawCardAnimatorUI and opens the hero display directly.
    ClientSaveData::Instance().GetSaveData<DrawCardSaveData>().DrawCard_SkipAnimation = 1;
    // The last argument sets HeroFull while Ret is 0; the flag is read only for a refusal, so no
    // dialog may appear.
    GameClient::Instance().Dispatcher().NotifyMsg(*DrawAnswer(102, {{5001, false}}, 0, 1));
    Frame();
    EXPECT_EQ(fullDialogs, 0);
    EXPECT_EQ(Shown<DrawCardAnimatorUI>(), nullptr);
    DrawCardDisplayHeroUI* display = Shown<DrawCardDisplayHeroUI>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->CurHeroID(), 5001u);
    // 5001 is missing from the book of 1011 and 2001, so the display must mark it as new.
    EXPECT_TRUE(display->CurIsNew());
}

TEST_F(DrawCardNetTest, WithoutItsEffectTheSwordHandsOverAtOnce) {
    // 2001 has grading 2 and is already in the book, which leaves the quality list empty and gives
    // the display no hero to stop at.
    GameClient::Instance().Dispatcher().NotifyMsg(*DrawAnswer(102, {{2001, false}}));
    // Several frames let the chain from animation to display to summary run to its end.
    Frames(3);
    // Nothing above grading 3 and nothing new: the display goes straight on to the summary.
    EXPECT_EQ(Shown<DrawCardAnimatorUI>(), nullptr);
    EXPECT_EQ(Shown<DrawCardDisplayHeroUI>(), nullptr);
    EXPECT_NE(UISys::Mgr()->GetWindow<ShowDrawCardBootyUI>(), nullptr);
}

// A pool that shows its results as items opens the reward window, also when every hero was decomposed.
TEST_F(DrawCardNetTest, APoolShowingItemsOpensTheRewardWindow) {
    // The row is changed in the shared table itself, because the handler looks the pool up there.
    // The null check comes before the change, so leaving at that point has nothing to restore.
    auto* row = const_cast<ResDef::BootyPoolConfig*>(DrawCardConfigMgr::Instance().GetBootyPoolConfig(102));
    ASSERT_NE(row, nullptr);
    const uint8_t was = row->ShowType;
    // Equals kShowTypeNormal, which is private to the manager's source file.
    row->ShowType = 2;
    auto pkg = DrawAnswer(102, {{2001, true}, {5001, true}});
    pkg->Body->CmdChouKaRes()->HeroData.BootyList.AwardItemCnt = 1;
    pkg->Body->CmdChouKaRes()->HeroData.BootyList.AwardItem[0].AwardItemID = 4002;
    pkg->Body->CmdChouKaRes()->HeroData.BootyList.AwardItem[0].AwardItemCnt = 3;
    GameClient::Instance().Dispatcher().NotifyMsg(*pkg);
    Frames(3);
    // Put back once the answer has been handled, so that later tests find the pool's own type
    // again.
    row->ShowType = was;
    EXPECT_NE(Shown<GetRewardUI>(), nullptr);
    EXPECT_EQ(Shown<DrawCardAnimatorUI>(), nullptr);
    EXPECT_EQ(Shown<DrawCardDisplayHeroUI>(), nullptr);
}

// A claim's answer shows its rewards, a refusal the server's tip; the claim itself comes with the pool's
// next entry.
TEST_F(DrawCardNetTest, ClaimAnswerShowsTheRewardsOrTheRefusal) {
    // Collects the item count of each reward list shown, with -1 standing for a null list.
    std::vector<int32_t> shown;
    GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                           EventListener::Callable(this, [&shown](const std::shared_ptr<net::CSBootyAwardList>& list, bool exp, bool hero, bool window) {
                               EXPECT_FALSE(exp);
                               EXPECT_TRUE(hero);
                               EXPECT_TRUE(window);
                               shown.push_back(list ? list->AwardItemCnt : -1);
                           }));
    struct Case {
        int32_t ret;
        size_t rewards;
        size_t tipCount;
    };
    // Running totals again: the refusal adds a tip and no reward, then the success adds a reward
    // and leaves the tip count at 1.
    const Case cases[] = {{20010081, 0, 1}, {0, 1, 1}};
    for (const Case& c : cases) {
        auto pkg = std::make_unique<net::CSPkg>();
        pkg->create(netMacros::CS_CMD_CHOUKA_CNT_BOOTY_RES);
        net::CSCmdChouKaCntBootyRes& res = *pkg->Body->CmdChouKaCntBootyRes();
        res.BootyPoolID = 104;
        res.Cnt = 10;
        res.Result.Ret = c.ret;
        // Filled in for the refusal as well, which shows that the result code and not an empty
        // list holds the rewards back.
        res.BootyList.AwardItemCnt = 2;
        // Called directly, because Init does not register this handler; in play it is passed along
        // with the claim request.
        DrawCardNetMgr::Instance().GetDrawCardAccumulateBootyRes(CSMsgResult::NoError, pkg.get());
        Frame();
        EXPECT_EQ(shown.size(), c.rewards) << c.ret;
        EXPECT_EQ(tips.size(), c.tipCount) << c.ret;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], 2);
}

TEST(DrawCardAnimation, RandomAnimationsNeverRepeatAndStartAwayFromReload) {
    int last = 0;
    // Each result is fed back as the last index, so the loop checks a chain of picks. If a repeat
    // were possible one time in four, the chance of 200 picks without one would be about 1 in 10
    // to the 25th.
    for (int i = 0; i < 200; ++i) {
        const int next = DrawCardDisplayHeroUI::NextRandomIndex(last);
        ASSERT_NE(next, last);
        ASSERT_GE(next, 0);
        ASSERT_LT(next, 4);
        last = next;
    }
    struct Case {
        uint32_t grade;
        uint32_t sword;
        uint32_t bg;
    };
    // Grades 0 and 6 lie just outside the range that has effects and give 0 for both. Grades 3 and
    // 4 share sword effect 250 but differ in background, 255 against 254, so both fields need
    // checking.
    const Case cases[] = {{0, 0, 0}, {1, 252, 257}, {3, 250, 255}, {4, 250, 254}, {5, 248, 253}, {6, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(DrawCardGradeLookOf(c.grade).swordEffect, c.sword) << c.grade;
        EXPECT_EQ(DrawCardGradeLookOf(c.grade).bgEffect, c.bg) << c.grade;
    }
}

TEST_F(DrawCardNetTest, AHeroWithoutADetailFileShowsItsStillPictureAndClicksDuringItsAnimationOnlySpeak) {
    // Hero 5001's model (108) without a detail file, for this test.
    ResDef::ModelConfig still;
    still.ModelID = 108;
    still.StaticImageName = "hero_pic_still";
    still.UIScale = 1.5f;
    still.ModelUIHorOffset = 20;
    still.ModelUIVerOffset = -30;
    // Replaces only the model table and takes the remaining ones from the regular loader.
    testing::TablesOverLoader loader(ResBinUtil::Loader());
    loader.files["ModelConfig"] = testing::TableOf<ResDef::ModelConfig>({&still});
    {
        testing::ScopedResBinLoader scoped(loader);
        // A fresh manager is needed for the replaced table to be read, and it is queried while the
        // scoped loader is still in force. Row 108 stays available after the scope ends.
        ModelConfigMgr::Instance() = ModelConfigMgr();
        ASSERT_NE(ModelConfigMgr::Instance().GetModelCfg(108), nullptr);
    }
    // Skipping the animation makes the hero display the first window, so one frame is enough to
    // reach it.
    ClientSaveData::Instance().GetSaveData<DrawCardSaveData>().DrawCard_SkipAnimation = 1;
    GameClient::Instance().Dispatcher().NotifyMsg(*DrawAnswer(102, {{5001, false}}));
    Frame();
    DrawCardDisplayHeroUI* display = Shown<DrawCardDisplayHeroUI>();
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(display->m_imgModel.get() && display->m_goModel.get());
    // Exactly one of the two may be visible: the still image takes the place of the model object.
    EXPECT_TRUE(display->m_imgModel->sceneObject()->activeSelf());
    EXPECT_FALSE(display->m_goModel->activeSelf());
    // Scale and offsets must arrive unchanged from the row above: 1.5, 20 and -30.
    EXPECT_FLOAT_EQ(display->m_imgModel->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(display->m_imgModel->transform()->localPosition().x, 20.0f);
    EXPECT_FLOAT_EQ(display->m_imgModel->transform()->localPosition().y, -30.0f);
    // The first tap starts a new animation; a tap while it plays picks none.
    const int before = display->RandomIndex();
    display->OnClickPlayHeroBtn();
    const int playing = display->RandomIndex();
    // The index moves on the first tap, as NextRandomIndex never returns the one it was given.
    // That makes an unchanged index after the second tap proof that no new pick was made.
    EXPECT_NE(playing, before);
    display->OnClickPlayHeroBtn();
    EXPECT_EQ(display->RandomIndex(), playing);
    // Discards the manager holding the test's row, so that later lookups read the regular table
    // again.
    ModelConfigMgr::Instance() = ModelConfigMgr();
}

}  // namespace
}  // namespace KyvGame
