// Draws over loopback: the summon window's controls send their requests to the stand-in game server,
// whose pushes and answers land in the pool data, the roster and the result windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/mgr/DrawCardConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "config/schema/Hero.h"
#include "core/events/GameEvent.h"
#include "core/events/EventOwner.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/Text.h"
#include "features/guide/GameNotice.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardDisplayHeroUI.h"
#include "features/summon/draw/DrawCardHelper.h"
#include "features/summon/draw/DrawCardMainUI.h"
#include "features/summon/draw/DrawCardNetMgr.h"
#include "features/summon/draw/DrawCardPageItem.h"
#include "features/summon/draw/DrawCardSmallUI.h"
#include "features/summon/draw/ShowDrawCardBootyUI.h"
#include "features/treasure/FaBaoDrawWindows.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/ActorHelper.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {
namespace {

using net::netMacros;

constexpr uint32_t kSummonTicket = 4002;
constexpr uint32_t kSummonSeniorPool = 102;
constexpr uint32_t kSummonNormalPool = 101;
constexpr uint32_t kSummonUpPool = 104;
constexpr uint32_t kSummonLoopNow = 1700000000;
constexpr uint32_t kSummonScoreCurrency = 16;

// The returning role with 5000 diamonds and 12 summon tickets but no heroes, one clock on both sides,
// the draw animation on.
class SummonLoopbackTest : public Testing::ClientLoopbackFixture, public EventOwner {
protected:
    void SetUpClient() override {
        // What each test's role starts with, set before it logs in.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        if (test == "FreeSingleDrawThenTheCoolDown" || test == "MultiDrawIsNeverFreeAndIsNotSentUnpaid") tickets = 0;
        if (test == "MultiDrawIsNeverFreeAndIsNotSentUnpaid") diamonds = 100;
        if (test == "DrawCountRewardClaimedAfterTenDraws") upPoolDraws = 12;
        game->SetServerTime(kSummonLoopNow);
        ASSERT_TRUE(LogInBareRole([&](StandIn::PlayerModel& role) {
            if (test == "PaidPoolDrawSpendsTheScoreAndStopsWhenShort") role.currencies[kSummonScoreCurrency] = 100;
            role.diamond = diamonds;
            if (tickets > 0) role.AddItem(kSummonTicket, tickets, 1);
            if (upPoolDraws > 0) {
                role.Feature("summon")["pools"]["104"]["cnt"] = upPoolDraws;
                role.Feature("summon")["pools"]["104"]["ensure"] = upPoolDraws;
            }
        })) << log().Text();
        ClientSaveData::Instance().GetSaveData<DrawCardSaveData>().DrawCard_SkipAnimation = 0;
        RecordTips();
        GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { dialogs.push_back(p); }));
        RecordRewardSizes();
        ASSERT_TRUE(Until([] { return DrawCardDataMgr::Instance().isPoolOpen(kSummonSeniorPool); }));
    }
    static HeroDataMgr& Roster() { return HeroRoleData::RosterOrEmpty(); }
    template <class T>
    T* Shown() {
        return UiTest::CreatedWindow<T>();
    }
    DrawCardMainUI* OpenSummon() {
        if (auto* ui = GameEvent::Get<IDrawCardUI>()) ui->ShowDrawCardMainUI(0);
        Until([this] { return Shown<DrawCardMainUI>() != nullptr; });
        return Shown<DrawCardMainUI>();
    }
    DrawCardPageItem* PageOf(DrawCardMainUI& main, uint32_t pool) {
        for (DrawCardTabItem* tab : main.Tabs())
            if (tab && tab->BootyPoolID() == pool) main.OnClickTabItem(tab);
        for (DrawCardPageItem* page : main.Pages())
            if (page && page->PoolID() == pool) return page;
        return nullptr;
    }
    static std::vector<std::string> Texts(UIWindowBase* w) { return w ? TextsOf(w->gameObject()) : std::vector<std::string>{}; }
    static bool Has(const std::vector<std::string>& texts, const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); }

    uint32_t tickets = 12;
    uint32_t diamonds = 5000;
    uint32_t upPoolDraws = 0;
    std::vector<std::shared_ptr<ButtonTipTitleConfirmUIParam>> dialogs;
};

TEST_F(SummonLoopbackTest, TenDrawWithTicketsEndsInTheSummaryAndTheRoster) {
    DrawCardMainUI* main = OpenSummon();
    ASSERT_NE(main, nullptr);
    // One tab per open hero tab, by the pools' order key; the paid pool makes none.
    std::vector<uint32_t> tabs;
    for (DrawCardTabItem* t : main->Tabs()) tabs.push_back(t->BootyPoolID());
    EXPECT_EQ(tabs, (std::vector<uint32_t>{101, 102, 104, 105}));
    DrawCardPageItem* page = PageOf(*main, kSummonSeniorPool);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Has(Texts(main), "x12"));
    ASSERT_TRUE(Press(page->gameObject(), "btnNode/m_btnTenDraw"));
    // The sword plays from the shipped effect, its blade on the left weapon point, before any hero shows.
    ASSERT_TRUE(Until([&] {
        DrawCardAnimatorUI* sword = Shown<DrawCardAnimatorUI>();
        return sword != nullptr && sword->WeaponMount() != nullptr;
    }));
    EXPECT_EQ(Shown<DrawCardAnimatorUI>()->WeaponMount()->sceneObject()->name(), "DM_ACTOR_L_WEAPON");
    EXPECT_EQ(Shown<DrawCardDisplayHeroUI>(), nullptr);
    ASSERT_TRUE(Until([&] { return Shown<DrawCardDisplayHeroUI>() != nullptr || Shown<ShowDrawCardBootyUI>() != nullptr; }));
    EXPECT_EQ(Shown<DrawCardAnimatorUI>(), nullptr) << "the sword closes as the display opens";
    const auto req = LastRequest(netMacros::CS_CMD_CHOUKA_DATA_REQ);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->CmdChouKaReq()->BootyPoolID, kSummonSeniorPool);
    EXPECT_EQ(req->Body->CmdChouKaReq()->Cnt, 10);
    EXPECT_EQ(req->Body->CmdChouKaReq()->IsDecompose, 0);
    // The roster gains what the server drew; the tickets are spent.
    ASSERT_TRUE(Until([&] { return Roster().GetHeroAllCnt() == 10; }));
    EXPECT_EQ(Model()->heroes.size(), 10u);
    EXPECT_EQ(ActorHelper::GetItemCountByItemId(kSummonTicket), 2);
    if (DrawCardDisplayHeroUI* display = Shown<DrawCardDisplayHeroUI>()) {
        // Every hero is new to this role: each is shown once with its new mark, the first drawn first.
        EXPECT_TRUE(display->CurIsNew());
        ASSERT_FALSE(Model()->heroes.empty());
        EXPECT_EQ(display->CurHeroID(), Model()->heroes.front().heroId);
        ASSERT_TRUE(Press(display->gameObject(), "m_btnJump"));
        Frames(1);
    }
    ShowDrawCardBootyUI* summary = Shown<ShowDrawCardBootyUI>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->Cards().size(), 10u);
    Frames(60);
    EXPECT_TRUE(summary->CardsShown());
    const std::vector<std::string> texts = Texts(summary);
    for (const auto& hero : Model()->heroes) {
        const ResDef::HeroBaseConfig* cfg = HeroConfigMgr::Instance().GetHeroBaseConfig(hero.heroId);
        ASSERT_NE(cfg, nullptr);
        EXPECT_TRUE(Has(texts, cfg->Name)) << cfg->Name;
    }
    // The senior pool's currencies: 10 score per draw and 2 hero score.
    EXPECT_TRUE(Has(texts, "100"));
    EXPECT_TRUE(Has(texts, "20"));
    // Drawing again with 2 tickets asks to pay 8 x 280 diamonds for the rest.
    ASSERT_TRUE(Press(summary->gameObject(), "m_tfAgain/m_btnAgain"));
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0]->m_content.find("2240"), std::string::npos);
    EXPECT_NE(dialogs[0]->m_content.find("8"), std::string::npos);
    EXPECT_EQ(dialogs[0]->m_showOnceTag, "DrawCardTips");
    ASSERT_TRUE(dialogs[0]->m_arrBtnAction[1]);
    dialogs[0]->m_arrBtnAction[1]();
    ASSERT_TRUE(Until([&] { return Model()->heroes.size() == 20; }));
    EXPECT_EQ(Model()->diamond, 5000u - 2240u);
    EXPECT_EQ(Model()->CountOf(kSummonTicket), 0u);
}

// The summary of a single draw draws again singly: one hero for one ticket.
TEST_F(SummonLoopbackTest, DrawingAgainFromASingleDrawsSummaryDrawsOneAgain) {
    DrawCardMainUI* main = OpenSummon();
    ASSERT_NE(main, nullptr);
    DrawCardPageItem* page = PageOf(*main, kSummonSeniorPool);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Press(page->gameObject(), "btnNode/m_btnSingleDraw"));
    ASSERT_TRUE(Until([&] { return Shown<DrawCardDisplayHeroUI>() != nullptr || Shown<ShowDrawCardBootyUI>() != nullptr; }));
    if (DrawCardDisplayHeroUI* display = Shown<DrawCardDisplayHeroUI>()) {
        ASSERT_TRUE(Press(display->gameObject(), "m_btnJump"));
        Frames(1);
    }
    ASSERT_TRUE(Until([&] { return Shown<ShowDrawCardBootyUI>() != nullptr; }));
    ShowDrawCardBootyUI* summary = Shown<ShowDrawCardBootyUI>();
    EXPECT_EQ(summary->Cards().size(), 1u);
    Frames(60);
    ASSERT_TRUE(summary->CardsShown());
    const size_t sent = Requests(netMacros::CS_CMD_CHOUKA_DATA_REQ);
    const uint32_t tickets = Model()->CountOf(kSummonTicket);
    ASSERT_TRUE(Press(summary->gameObject(), "m_tfAgain/m_btnAgain"));
    ASSERT_TRUE(Until([&] { return Requests(netMacros::CS_CMD_CHOUKA_DATA_REQ) == sent + 1 && Model()->heroes.size() == 2; }));
    const auto req = LastRequest(netMacros::CS_CMD_CHOUKA_DATA_REQ);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->CmdChouKaReq()->BootyPoolID, kSummonSeniorPool);
    EXPECT_EQ(req->Body->CmdChouKaReq()->Cnt, 1);
    EXPECT_TRUE(dialogs.empty()) << "a ticket pays for it";
    EXPECT_EQ(Model()->CountOf(kSummonTicket), tickets - 1);
}

TEST_F(SummonLoopbackTest, ARareHeroDrawnIsBroadcastAndScrollsAsTheWorldTip) {
    DrawCardMainUI* main = OpenSummon();
    ASSERT_NE(main, nullptr);
    DrawCardPageItem* page = PageOf(*main, kSummonSeniorPool);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Press(page->gameObject(), "btnNode/m_btnSingleDraw"));
    ASSERT_TRUE(Until([&] { return Model()->heroes.size() == 1; }));
    // The senior pool gives heroes of the broadcast grades only: the world hears of this one.
    const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(Model()->heroes.front().heroId);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(Until([&] {
        GameWorldTip* tip = UiTest::CreatedWindow<GameWorldTip>();
        return tip != nullptr && tip->m_textTip && tip->m_textTip->text().find(hero->Name) != std::string::npos;
    })) << log().Text();
    const std::string text = UiTest::CreatedWindow<GameWorldTip>()->m_textTip->text();
    EXPECT_NE(text.find(Model()->name), std::string::npos) << text;
    EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
}

TEST_F(SummonLoopbackTest, FreeSingleDrawThenTheCoolDown) {
    DrawCardMainUI* main = OpenSummon();
    ASSERT_NE(main, nullptr);
    DrawCardPageItem* page = PageOf(*main, kSummonNormalPool);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(DrawCardDataMgr::Instance().IsBootyPoolFree(kSummonNormalPool));
    EXPECT_TRUE(page->Note(1));
    EXPECT_TRUE(Has(Texts(main), "x0"));
    ASSERT_TRUE(Press(page->gameObject(), "btnNode/m_btnSingleDraw"));
    ASSERT_TRUE(Until([&] { return Roster().GetHeroAllCnt() == 1 && !DrawCardDataMgr::Instance().IsBootyPoolFree(kSummonNormalPool); }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_CHOUKA_DATA_REQ)->Body->CmdChouKaReq()->Cnt, 1);
    EXPECT_EQ(Model()->diamond, 5000u);
    Frames(1);
    EXPECT_TRUE(WidgetUtil::Shown(page->m_goSingleFreeCD.get()));
    EXPECT_FALSE(page->Note(1));
    EXPECT_TRUE(Has(Texts(main), "x1"));
}

// The free draw is a single one: a multi draw on a free pool asks for currency; confirmed short, the
// shortage flow runs and nothing is sent. A pool whose tickets no currency replaces only tips.
TEST_F(SummonLoopbackTest, MultiDrawIsNeverFreeAndIsNotSentUnpaid) {
    ASSERT_TRUE(DrawCardDataMgr::Instance().IsBootyPoolFree(kSummonNormalPool));
    const size_t sent = Requests(netMacros::CS_CMD_CHOUKA_DATA_REQ);
    EXPECT_FALSE(DrawCardHelper::DrawCardReq(kSummonNormalPool, true));
    ASSERT_EQ(dialogs.size(), 1u);
    // 0.9 x 10 tickets x 28 diamonds.
    EXPECT_NE(dialogs[0]->m_content.find("252"), std::string::npos) << dialogs[0]->m_content;
    ASSERT_TRUE(dialogs[0]->m_arrBtnAction[1]);
    EXPECT_TRUE(dialogs[0]->m_clickNoClose[1]) << "the dialog stays while the player is short";
    dialogs[0]->m_arrBtnAction[1]();
    Until([] { return false; }, 20);
    EXPECT_EQ(Requests(netMacros::CS_CMD_CHOUKA_DATA_REQ), sent);
    EXPECT_EQ(Model()->diamond, 100u);
    auto* row = const_cast<ResDef::BootyPoolConfig*>(DrawCardConfigMgr::Instance().GetBootyPoolConfig(kSummonNormalPool));
    ASSERT_NE(row, nullptr);
    const int32_t currency = row->CostCurrentyType;
    row->CostCurrentyType = 0;
    DrawCardHelper::DrawCardReq(kSummonNormalPool, true);
    row->CostCurrentyType = currency;
    Frames(1);
    EXPECT_EQ(dialogs.size(), 1u);
    ASSERT_FALSE(shownTips.empty());
    EXPECT_EQ(shownTips.back(), TextConfigMgr::Instance().GetText(static_cast<int32_t>(row->DrawCardTipsTextID)));
    EXPECT_EQ(Requests(netMacros::CS_CMD_CHOUKA_DATA_REQ), sent);
}

TEST_F(SummonLoopbackTest, RefusedDrawShowsItsTipAndChangesNothing) {
    game->Script(netMacros::CS_CMD_CHOUKA_DATA_REQ, StandIn::GameServerStandIn::Scripted::Error(StandIn::kCurrencyShort));
    DrawCardMainUI* main = OpenSummon();
    ASSERT_NE(main, nullptr);
    DrawCardPageItem* page = PageOf(*main, kSummonSeniorPool);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Press(page->gameObject(), "btnNode/m_btnTenDraw"));
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    Until([] { return false; }, 10);
    EXPECT_EQ(Shown<DrawCardAnimatorUI>(), nullptr);
    EXPECT_EQ(Shown<DrawCardDisplayHeroUI>(), nullptr);
    EXPECT_EQ(Roster().GetHeroAllCnt(), 0u);
    EXPECT_EQ(ActorHelper::GetItemCountByItemId(kSummonTicket), 12);
}

TEST_F(SummonLoopbackTest, AnswerOfAnUnknownPoolIsSkipped) {
    game->Script(netMacros::CS_CMD_CHOUKA_DATA_REQ,
                   StandIn::GameServerStandIn::Scripted::AnswerWith([](net::CSPkgBody& body) {
                       net::CSCmdChouKaRes& res = *body.CmdChouKaRes();
                       res.BootyPoolID = 999;
                       res.Cnt = 1;
                       res.HeroData.ChouKaHeroCnt = 1;
                       res.HeroData.ChouKaHeroList[0].HeroID = 1001;
                   }));
    int answers = 0;
    GameEvent::AddListener(IDrawCardUI_Event::OnDrawCardRes(), EventListener::Callable(this, [&answers] { ++answers; }));
    DrawCardNetMgr::Instance().DrawCardReq(kSummonSeniorPool, 1);
    ASSERT_TRUE(Until([&] { return answers == 1; }));
    EXPECT_EQ(Shown<DrawCardAnimatorUI>(), nullptr);
    EXPECT_EQ(Shown<DrawCardDisplayHeroUI>(), nullptr);
}

TEST_F(SummonLoopbackTest, DrawCountRewardClaimedAfterTenDraws) {
    DrawCardMainUI* main = OpenSummon();
    ASSERT_NE(main, nullptr);
    DrawCardPageItem* page = PageOf(*main, kSummonUpPool);
    ASSERT_NE(page, nullptr);
    const auto& items = page->AccumulateItems();
    ASSERT_EQ(items.size(), 3u);
    // Listed last to first: 50, 30, 10; the 10 is claimable, the 30 part way.
    EXPECT_EQ(items[0]->transform()->GetSiblingIndex() > items[2]->transform()->GetSiblingIndex(), true);
    EXPECT_TRUE(items[0]->CanGetBooty());
    EXPECT_FALSE(items[1]->CanGetBooty());
    EXPECT_FLOAT_EQ(items[1]->m_imgProgress->fillAmount(), 0.1f);
    // The guarantee line counts the rate-up pool's guarantee draws.
    EXPECT_TRUE(Has(Texts(main), "再召唤12次"));
    // The claim button sits in a scroll view, which takes the harness's press for a drag: pressed by its
    // own click event.
    ASSERT_TRUE(WidgetUtil::Shown(items[0]->m_btnAwardIcon.get()));
    items[0]->m_btnAwardIcon->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return !rewards.empty(); }));
    const auto req = LastRequest(netMacros::CS_CMD_CHOUKA_CNT_BOOTY_REQ);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->CmdChouKaCntBootyReq()->BootyPoolID, kSummonUpPool);
    EXPECT_EQ(req->Body->CmdChouKaCntBootyReq()->Cnt, 10);
    EXPECT_GT(rewards[0], 0);
    ASSERT_TRUE(Until([&] { return WidgetUtil::Shown(items[0]->m_goHaveGet.get()); }));
    EXPECT_FALSE(items[0]->CanGetBooty());
}

TEST_F(SummonLoopbackTest, PaidPoolDrawSpendsTheScoreAndStopsWhenShort) {
    ASSERT_TRUE(Until([] { return DrawCardDataMgr::Instance().isPoolOpen(103); }));
    ASSERT_TRUE(Until([&] { return Player()->TianXiBaoJuan == 100; }));
    UISys::Mgr()->ShowWindowAsync<DrawCardPayUI>(nullptr, false, false);
    Until([this] { return Shown<DrawCardPayUI>() != nullptr; });
    DrawCardPayUI* pay = Shown<DrawCardPayUI>();
    ASSERT_NE(pay, nullptr);
    // The pool takes no ticket: no question, the score is checked and spent.
    ASSERT_TRUE(Press(pay->gameObject(), "m_btnZhaoMu"));
    ASSERT_TRUE(Until([&] { return Roster().GetHeroAllCnt() == 1 && Player()->TianXiBaoJuan == 0; }));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_CHOUKA_DATA_REQ)->Body->CmdChouKaReq()->BootyPoolID, 103u);
    EXPECT_EQ(Model()->heroes.front().heroId, 5001u);
    // Short of score: the shortage flow, nothing sent.
    const size_t sent = Requests(netMacros::CS_CMD_CHOUKA_DATA_REQ);
    UISys::Mgr()->CloseAllWindow(true);
    Frames(1);
    UISys::Mgr()->ShowWindowAsync<DrawCardPayUI>(nullptr, false, false);
    Until([this] { return Shown<DrawCardPayUI>() != nullptr; });
    ASSERT_NE(Shown<DrawCardPayUI>(), nullptr);
    ASSERT_TRUE(Press(Shown<DrawCardPayUI>()->gameObject(), "m_btnZhaoMu"));
    Until([] { return false; }, 20);
    EXPECT_EQ(Requests(netMacros::CS_CMD_CHOUKA_DATA_REQ), sent);
}

// A treasure draw's record of the treasures active when it went out lives exactly as long as that draw:
// a cancelled pay question sends nothing and records nothing, a hero summon refused meanwhile leaves
// it, and a draw the server never answers ends with its time-out.
TEST_F(SummonLoopbackTest, ATreasureDrawsRecordLastsExactlyAsLongAsItsDraw) {
    constexpr uint32_t kTreasurePool = 201;
    ASSERT_TRUE(Until([] { return DrawCardDataMgr::Instance().isPoolOpen(kTreasurePool); }));
    // No draw items: the pool asks for diamonds; the question left unanswered sends nothing.
    const size_t before = Requests(netMacros::CS_CMD_CHOUKA_DATA_REQ);
    FaBaoDraw::Request(kTreasurePool, false);
    ASSERT_EQ(dialogs.size(), 1u);
    Until([] { return false; }, 10);
    EXPECT_EQ(Requests(netMacros::CS_CMD_CHOUKA_DATA_REQ), before);
    EXPECT_FALSE(FaBaoDraw::HasRecord());
    // Confirmed, it goes out; the server keeps quiet.
    MsgDispatcher& dispatcher = GameClient::Instance().Dispatcher();
    const float timeout = dispatcher.Timeout();
    dispatcher.SetTimeout(1.0f);
    StandIn::GameServerStandIn::Scripted quiet = StandIn::GameServerStandIn::Scripted::Silence();
    quiet.times = 1;
    game->Script(netMacros::CS_CMD_CHOUKA_DATA_REQ, quiet);
    ASSERT_TRUE(dialogs[0]->m_arrBtnAction[1]);
    dialogs[0]->m_arrBtnAction[1]();
    ASSERT_TRUE(Until([&] { return Requests(netMacros::CS_CMD_CHOUKA_DATA_REQ) == before + 1; }));
    EXPECT_EQ(LastRequest(netMacros::CS_CMD_CHOUKA_DATA_REQ)->Body->CmdChouKaReq()->BootyPoolID, kTreasurePool);
    EXPECT_TRUE(FaBaoDraw::HasRecord());
    // A hero summon refused while the treasure draw waits is not its end.
    StandIn::GameServerStandIn::Scripted refuse = StandIn::GameServerStandIn::Scripted::Error(20010081);
    refuse.times = 1;
    game->Script(netMacros::CS_CMD_CHOUKA_DATA_REQ, refuse);
    DrawCardNetMgr::Instance().DrawCardReq(kSummonSeniorPool, 1);
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    EXPECT_TRUE(FaBaoDraw::HasRecord());
    // The treasure draw's own time-out is.
    EXPECT_TRUE(Until([] { return !FaBaoDraw::HasRecord(); }));
    dispatcher.SetTimeout(timeout);
}

}  // namespace
}  // namespace KyvGame
