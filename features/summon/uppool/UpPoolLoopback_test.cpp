// The rate-up events over loopback: the main-page entries open their windows, whose controls send the
// claims to the stand-in game server; its pushes and answers land in UpPoolDataMgr and the windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/schema/RedNoteNotify.h"
#include "core/services/BaseConfigInfo.h"
#include "core/util/TimeUtil.h"
#include "features/main/MainLevelPageBtn.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/summon/uppool/UpPoolDataMgr.h"
#include "features/summon/uppool/UpPoolEntryBtns.h"
#include "features/summon/uppool/UpPoolNetMgr.h"
#include "features/summon/uppool/UpPoolSaleGiftUI.h"
#include "features/summon/uppool/UpPoolSevenDayCharge.h"
#include "features/summon/uppool/UpPoolUpStarUI.h"
#include "features/summon/uppool/UpPoolSelectHeroUI.h"
#include "ui/framework/SwitchPageMgr.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/summon/uppool/UpPoolUI.h"
#include "features/summon/uppool/UpPoolUIController.h"
#include "features/summon/uppool/UpPoolUpToParUI.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/catalogue.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "ui/framework/UIResources.h"

namespace KyvGame {
namespace {

using net::netMacros;

constexpr uint32_t kUpPoolLoopNow = 1700000000;

// The pager's page of an id, as its type; null before it exists.
template <class T>
T* PagerPage(ScrollSwitchPageMgr* mgr, UpPoolUpToParPageType id) {
    ScrollChildPageBase* page = nullptr;
    // A null manager, a page not yet made and a page of another class all end as null, so one
    // ASSERT_NE at the caller covers the three.
    return mgr && mgr->TryGetChildPage(static_cast<int>(id), page) ? dynamic_cast<T*>(page) : nullptr;
}


// The returning role without heroes or items on the stand-in's rate-up event; the client's own wiring
// makes the main-page entries and opens their functions by the sample function table.
class UpPoolLoopbackTest : public Testing::ClientLoopbackFixture, public EventOwner {
protected:
    void SetUpClient() override {
        // The login happens here, before the test body runs, so the test's name has to choose the
        // role's starting state. Renaming one of the tests compared below means changing the
        // string as well; otherwise its role silently starts without the hero or the pass.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Set before the login, as the role's creation time is placed 100 seconds before it.
        game->SetServerTime(kUpPoolLoopNow);
        ASSERT_TRUE(LogInBareRole([&test](StandIn::PlayerModel& role) {
            // Created just now: the event's week runs from the role's creation.
            role.createTime = kUpPoolLoopNow - 100;
            // The featured hero of the star-up track, at star 1.
            if (test == "EventPagesClaimThroughTheirControls" || test == "RefusedClaimsShowTheirTipAndChangeNothing") role.AddHero(1001, 1, 1);
            // The pass bought and day 1 charged to its tier.
            if (test == "EventPagesClaimThroughTheirControls") {
                role.Feature("upPool")["pass"] = 1;
                // A charge of 6 on day 1 reaches that day's tier, which makes the first make-up
                // row claimable.
                role.Feature("upPool")["rmb1"] = 6;
            }
        })) << log().Text();
        // The tests wait for shownTips and rewards to grow, so both recorders have to run before
        // the first claim is sent.
        RecordTips();
        RecordRewardSizes();
        // The event's state arrives in pushes after the login. Without this wait a button could be
        // checked while its activity or its data is still missing and would come out closed or
        // unlit.
        ASSERT_TRUE(Until([] {
            const UpPoolDataMgr& d = UpPoolDataMgr::Instance();
            return d.LoginActData() != nullptr && d.GetTaskStandardDatasByType(77) != nullptr && d.GodBlessGiftCfg() != nullptr &&
                   ActivityDataMgr::Instance().IsActivtyOpen(30);
        }));
    }
    // Reads the node's value and not a drawn icon, so it also works where no badge is on screen.
    static bool Dot(RedNoteNotify id) { return RedNoteMgr::Instance().GetRedNoteItem(id)->Note(); }
    template <class T>
    T* Shown() {
        return UiTest::CreatedWindow<T>();
    }
    // An entry button made as the main level page makes it, from the page's common button, on a host.
    MainLevelPageBtnBase* MakeBtn(const char* name) {
        // The hero selection window serves as a host alone: it gives the button a window to belong
        // to and a transform to hang under.
        if (UISys::Mgr()) UISys::Mgr()->ShowWindowAsync<UpPoolSelectHeroUI>(nullptr, false, false);
        Until([this] { return Shown<UpPoolSelectHeroUI>() != nullptr; });
        auto* host = Shown<UpPoolSelectHeroUI>();
        if (host == nullptr) return nullptr;
        Engine::SceneObject* page = UIResources::AllocSceneObject("UI/MainLevelPage", host->transform());
        // The button is copied from the page's common button. If the page or this path is missing,
        // the template is null and so is the result, which the caller's assertion reports.
        Engine::Transform* tmpl = page ? page->transform()->Find("m_tfRoot/m_itemComBtn") : nullptr;
        MainLevelPageBtnBase* btn = tmpl ? MainLevelPageBtnMakers::Make(name, *host, tmpl->sceneObject(), host->transform()) : nullptr;
        // Hidden after the button is made, since the template comes from this page. The button
        // hangs under the host and so stays visible.
        if (page) page->SetActive(false);
        // No main level page is running here to ask for it, so the open check is called by hand;
        // it sets the visibility and the red dot.
        if (btn) btn->CheckFuncOpen();
        return btn;
    }
    static std::vector<std::string> Texts(UIWindowBase* w) {
        return w ? TextsOf(w->gameObject()) : std::vector<std::string>{};
    }
    // Compares whole strings, so "1/1" is not found in a text that reads "1/10".
    static bool Has(const std::vector<std::string>& texts, const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); }
    template <class R>
    static const R* Sent(const std::unique_ptr<net::CSPkg>& pkg, R* (net::CSPkgBody::*member)() const) {
        // The result points into the package, so the package must outlive it. That is why the
        // tests keep LastRequest's return value in a local of its own. A missing package or body
        // gives null.
        return pkg && pkg->Body ? (pkg->Body.get()->*member)() : nullptr;
    }

};

TEST_F(UpPoolLoopbackTest, RateUpButtonOpensTheEventAndADayIsClaimed) {
    // The make-up charge hint was seen today: only the login day lights the button.
    ClientSaveData::Instance().GetSaveData<ActivityPageTipsSaveData>().LastShowBuQiLianXuChargeTipsTime = TimeUtil::GetSvrLocalSec();
    auto* btn = dynamic_cast<MainLvPageUpPoolBtn*>(MakeBtn("MainLvPageUpPoolBtn"));
    ASSERT_NE(btn, nullptr);
    EXPECT_TRUE(btn->CurState());
    EXPECT_TRUE(btn->IsVisible());
    // Day 1 of the login activity is claimable: node 61 is lit.
    EXPECT_TRUE(Dot(RedNoteNotify::RedUPPoolActivity));
    btn->OnClick(btn);
    // The result of the wait is not checked; if the window never comes, the assertion on the
    // pointer below reports it.
    Until([this] { return Shown<UpPoolUI>() != nullptr; });
    Frames(3);
    UpPoolUI* ui = Shown<UpPoolUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->PageMgr(), nullptr);
    EXPECT_EQ(ui->PageMgr()->GetCurShowType(), static_cast<int>(UpPoolPageType::LoginWelfare));
    auto* page = ui->PageMgr()->GetChildPage<UpPoolLoginWelfareUI>();
    ASSERT_NE(page, nullptr);
    UpPoolLoginWelfareItem* day1 = page->ColumnOf(0);
    ASSERT_NE(day1, nullptr);
    ASSERT_NE(day1->LeftItem(), nullptr);
    EXPECT_TRUE(day1->LeftItem()->CouldGet());
    // Without the pass the paid rewards are locked and claim-all is hidden.
    ASSERT_FALSE(day1->RightItems().empty());
    EXPECT_TRUE(day1->RightItems()[0]->m_goLocked->activeSelf());
    EXPECT_FALSE(page->m_btnGetAll->sceneObject()->activeSelf());
    EXPECT_TRUE(page->m_btnPayBootyCost->sceneObject()->activeSelf());

    day1->LeftItem()->m_btnGetReward->onClick.Invoke();
    // The reward display is the last visible effect of the claim, so the request and the updated
    // data are examined after it.
    ASSERT_TRUE(Until([&] { return !rewards.empty(); }));
    const auto signReq = LastRequest(netMacros::CS_CMD_LOGIN_ACT_SIGN_REQ);
    const auto* sent = Sent(signReq, &net::CSPkgBody::LoginActSignReq);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->ActivityType, 31u);
    EXPECT_EQ(sent->LoginDay, 1);
    // rewards holds the number of items of each display: the free track of day 1 gives one.
    EXPECT_EQ(rewards.back(), 1);
    EXPECT_TRUE(UpPoolDataMgr::Instance().CheckHadGetAward(1, UpPoolLoginWelfareRewardItemType::LoginBooty));
    Frames(1);
    // Nothing is claimable now: the list moves to the first locked day.
    UpPoolLoginWelfareItem* day2 = page->ColumnOf(1);
    ASSERT_NE(day2, nullptr);
    ASSERT_NE(day2->LeftItem(), nullptr);
    EXPECT_FALSE(day2->LeftItem()->CouldGet());
    // After the list has moved to day 2 the column of day 1 may no longer exist, so its mark is
    // checked just when it does.
    if (UpPoolLoginWelfareItem* first = page->ColumnOf(0)) {
        EXPECT_TRUE(first->LeftItem()->m_goHadGet->activeSelf());
    }
    EXPECT_FALSE(UpPoolDataMgr::Instance().HaveLoginWelfareRewardToGet());
    // The free sale gift still lights the button.
    EXPECT_EQ(Dot(RedNoteNotify::RedUPPoolActivity), WelfareDataMgr::Instance().CheckUpPoolDailyGiftRed());
    const std::vector<std::string> texts = Texts(ui);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty() && t != "X"; })) << "the page's texts";
}

TEST_F(UpPoolLoopbackTest, SummonTaskButtonOpensTheGiftAndATaskIsClaimed) {
    auto* btn = dynamic_cast<MainLvUpToParBtn*>(MakeBtn("MainLvUpToParBtn"));
    ASSERT_NE(btn, nullptr);
    EXPECT_TRUE(btn->IsActive());
    EXPECT_TRUE(btn->RedPointShown()) << "the gift is not yet claimed";
    // The button hangs under the host window, so its name is found among that window's texts.
    EXPECT_TRUE(Has(Texts(Shown<UpPoolSelectHeroUI>()), "天神赐福")) << "the button is named from the gift's config";
    btn->OnClick(btn);
    Until([this] { return Shown<UpPoolUpToParUI>() != nullptr; });
    Frames(3);
    UpPoolUpToParUI* ui = Shown<UpPoolUpToParUI>();
    ASSERT_NE(ui, nullptr);
    Frames(3);
    auto* gift = PagerPage<UpPoolGodGiftPage>(ui->PageMgr(), UpPoolUpToParPageType::GodBlessGift);
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->IsGiftGot());
    gift->m_btnGet->onClick.Invoke();
    // Both effects are awaited, since the claimed state and the reward display need not arrive
    // together.
    ASSERT_TRUE(Until([&] { return UpPoolDataMgr::Instance().IsGodBlessGiftRewardGot() && !rewards.empty(); }));
    const auto giftReq = LastRequest(netMacros::CS_CMD_GOD_GIFT_AWARD_REQ);
    ASSERT_NE(Sent(giftReq, &net::CSPkgBody::GodGiftAwardReq), nullptr);
    EXPECT_EQ(Sent(giftReq, &net::CSPkgBody::GodGiftAwardReq)->Reverse, 1);
    EXPECT_TRUE(gift->IsGiftGot());
    EXPECT_TRUE(Has(Texts(ui), "前往召唤"));

    // The pager has to switch first: TryGetChildPage finds a page once it exists, and PagerPage
    // would give null before.
    ui->SwitchPage(static_cast<int32_t>(UpPoolUpToParPageType::UpToParForCall));
    Frames(3);
    auto* tasks = PagerPage<UpPoolUpToParPage>(ui->PageMgr(), UpPoolUpToParPageType::UpToParForCall);
    ASSERT_NE(tasks, nullptr);
    ASSERT_EQ(tasks->Tasks().size(), 3u);
    EXPECT_EQ(tasks->Tasks()[0]->TaskID, 1u) << "the done task first";
    UpPoolUpToParTaskItem* row = tasks->RowOf(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->m_btnGet->sceneObject()->activeSelf());
    EXPECT_TRUE(Has(Texts(ui), "1/1"));
    EXPECT_TRUE(Has(Texts(ui), "0/10"));
    // The gift has already left an entry in rewards, so the wait below looks for growth and not
    // for a list that is merely not empty.
    const size_t before = rewards.size();
    row->m_btnGet->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return rewards.size() > before; }));
    const auto taskReq = LastRequest(netMacros::CS_CMD_TASK_STANDARD_AWARD_REQ);
    const auto* sent = Sent(taskReq, &net::CSPkgBody::TaskStandardAwardReq);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->ActivityType, 77u);
    EXPECT_EQ(sent->TaskID, 1u);
    Frames(1);
    // The claimed task sinks below the ones in progress.
    ASSERT_EQ(tasks->Tasks().size(), 3u);
    // Position 2 is the last of the three. The order is claimable first, then in progress, then
    // claimed, so the same task moves from the front to the end with one claim.
    EXPECT_EQ(tasks->Tasks()[2]->TaskID, 1u);
    // The other tasks are still in progress, so with task 1 drawn nothing of the type is left to
    // claim.
    EXPECT_FALSE(UpPoolDataMgr::Instance().CheckIsHaveTaskStandardCanGet(77));
}

TEST_F(UpPoolLoopbackTest, RefusedClaimsShowTheirTipAndChangeNothing) {
    // Holds the size of rewards, not a number of task events; it is the baseline for the refusals
    // and for the successful claim at the end.
    const size_t taskEvents = rewards.size();
    // Three claims the role has not earned: task 3 is not done, day 5 is not reached, and this
    // role has charged nothing on day 1. Each is expected to bring one tip.
    UpPoolNetMgr::Instance().SendTaskStandardAwardReq(77, 3);
    UpPoolNetMgr::Instance().LoginActSignReq(31, 5);
    UpPoolNetMgr::Instance().BuQiLianChongGetAwardReq(32, 1);
    ASSERT_TRUE(Until([&] { return shownTips.size() >= 3; }));
    EXPECT_EQ(rewards.size(), taskEvents) << "no reward display for a refusal";
    EXPECT_FALSE(UpPoolDataMgr::Instance().GetTaskStandardData(77, 3)->HaveDrawn);
    EXPECT_FALSE(UpPoolDataMgr::Instance().CheckHadGetAward(5, UpPoolLoginWelfareRewardItemType::LoginBooty));
    // The star-up claim is answered by its push; a locked level is refused the same way.
    UpPoolNetMgr::Instance().SendHeroUpStarActRecvReq(33, 9033, 3);
    ASSERT_TRUE(Until([&] { return shownTips.size() >= 4; }));
    UpPoolNetMgr::Instance().SendHeroUpStarActRecvReq(33, 9033, 1);
    // The old baseline can still be used because the four refusals added no reward display.
    ASSERT_TRUE(Until([&] { return rewards.size() > taskEvents; }));
    EXPECT_EQ(UpPoolDataMgr::Instance().GetHeroUpStarActDataByType(33)->BootyList[0].FreeBootyReceived, 1);
    // Level 1 is received and the higher levels are out of reach for a hero at star 1, so the scan
    // finds nothing more.
    EXPECT_FALSE(UpPoolDataMgr::Instance().IsCurUpStarHaveCanGet(33));
}

TEST_F(UpPoolLoopbackTest, AFreeSaleGiftIsBoughtUntilSoldOut) {
    // SetUpClient does not wait for the gift configs, so this test waits for its three tiers
    // before it opens the window.
    ASSERT_TRUE(Until([] { return WelfareDataMgr::Instance().UpPoolSaleGiftCfgs().size() == 3; }));
    if (UISys::Mgr()) UISys::Mgr()->ShowWindowAsync<UpPoolUI>(nullptr, false, false);
    Until([this] { return Shown<UpPoolUI>() != nullptr; });
    Frames(3);
    UpPoolUI* ui = Shown<UpPoolUI>();
    ASSERT_NE(ui, nullptr);
    // Every side activity of the stand-in's event has its tab, in binding order.
    EXPECT_EQ(ui->PageMgr()->TabCount(), 4);
    // The switch is made on the pager, not on the window, so the check after it shows that the
    // window takes over the pager's page.
    ui->PageMgr()->SwichPage(static_cast<int>(UpPoolPageType::SaleGift));
    Frames(2);
    EXPECT_EQ(ui->CurPageType(), UpPoolPageType::SaleGift) << "the window follows the switcher's page";
    EXPECT_NE(ui->m_dimgTitle.get(), nullptr);
    auto* page = ui->PageMgr()->GetChildPage<UpPoolSaleGiftUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Cards().size(), 3u);
    UpPoolSaleGiftUIItem* free = page->Cards()[0];
    EXPECT_TRUE(free->IsCanBuy());
    EXPECT_TRUE(free->m_goRedPoint->activeSelf());
    EXPECT_TRUE(free->m_btnADBuy->sceneObject()->activeSelf());
    // Discount 3: "3" in CN, 70 (per cent paid) elsewhere.
    struct DiscountCase {
        WukGame::LocalAreaType area;
        const char* label;
    };
    for (const DiscountCase& d : {DiscountCase{WukGame::LocalAreaType::CN, "3"}, DiscountCase{WukGame::LocalAreaType::US, "70"}}) {
        WukGame::BaseConfigInfo::LocalAreaType = d.area;
        // The label is worked out when the page is refreshed, so a change of area shows just after
        // this call. The card is fetched again for each check and not kept across the refresh.
        page->RefreshAllData();
        EXPECT_EQ(page->Cards()[1]->m_textDiscount->text(), d.label);
        EXPECT_TRUE(page->Cards()[1]->m_goDiscount->activeSelf());
    }
    // The area is a global that outlives the test; left at US, it would change the labels in later
    // tests.
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::CN;
    EXPECT_FALSE(page->Cards()[0]->m_tfOtherRewardRoot->sceneObject()->activeSelf()) << "one award: no other-rewards row";
    const size_t before = rewards.size();
    free->m_btnBuy->onClick.Invoke();
    // The bought count is awaited along with the reward, because the sold-out state checked below
    // depends on it.
    ASSERT_TRUE(Until([&] { return rewards.size() > before && WelfareDataMgr::Instance().GetUpPoolGiftBuyCntByDangwei(1) == 1; }));
    const auto buyReq = LastRequest(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_REQ);
    const auto* sent = Sent(buyReq, &net::CSPkgBody::LevelLimitGiftBuyReq);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->ActivityType, 34u);
    EXPECT_EQ(sent->DangWei, 1u);
    Frames(1);
    // Sold out: the tier sinks to the end and shows none left.
    EXPECT_EQ(page->Order().back()->DangWei, 1u);
    // Fetched anew and not taken from the earlier pointer: the order has changed, so the first
    // card no longer stands for tier 1.
    UpPoolSaleGiftUIItem* last = page->Cards().back();
    EXPECT_FALSE(last->IsCanBuy());
    EXPECT_TRUE(last->m_goSoldOut->activeSelf());
    EXPECT_FALSE(last->m_goRedPoint->activeSelf());
    last->m_btnBuy->onClick.Invoke();
    // Checked without a wait, since the tip comes from the client itself and not from a server
    // answer.
    EXPECT_FALSE(shownTips.empty()) << "a sold-out tier shows its tip and sends nothing";
}

TEST_F(UpPoolLoopbackTest, EventPagesClaimThroughTheirControls) {
    if (UISys::Mgr()) UISys::Mgr()->ShowWindowAsync<UpPoolUI>(nullptr, false, false);
    Until([this] { return Shown<UpPoolUI>() != nullptr; });
    Frames(3);
    UpPoolUI* ui = Shown<UpPoolUI>();
    ASSERT_NE(ui, nullptr);
    auto* login = ui->PageMgr()->GetChildPage<UpPoolLoginWelfareUI>();
    ASSERT_NE(login, nullptr);
    // With the pass: claim-all instead of the pass button.
    EXPECT_FALSE(login->m_btnPayBootyCost->sceneObject()->activeSelf());
    // The counterpart of the first test, where the role lacks the pass: there the pass button is
    // shown and claim-all is hidden, here it is the other way round.
    ASSERT_TRUE(login->m_btnGetAll->sceneObject()->activeSelf());
    size_t before = rewards.size();
    login->m_btnGetAll->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return rewards.size() > before; }));
    const auto oneKey = LastRequest(netMacros::CS_CMD_ONEKEY_LOGIN_ACT_SIGN_REQ);
    ASSERT_NE(Sent(oneKey, &net::CSPkgBody::OneKeyLoginActSignReq), nullptr);
    EXPECT_EQ(Sent(oneKey, &net::CSPkgBody::OneKeyLoginActSignReq)->ActivityType, 31u);
    // One claim-all brings a single display with three items: one free and two paid.
    EXPECT_EQ(rewards.back(), 3) << "day 1's free and two paid rewards";
    EXPECT_TRUE(UpPoolDataMgr::Instance().CheckHadGetAward(1, UpPoolLoginWelfareRewardItemType::PayBooty));

    // The star-up track: the featured hero's tier 0 is reached; its free icon claims it.
    ui->PageMgr()->SwichPage(static_cast<int>(UpPoolPageType::UpStar));
    Frames(2);
    auto* upStar = ui->PageMgr()->GetChildPage<UpPoolUpStarUI>();
    ASSERT_NE(upStar, nullptr);
    UpStarItem* tier0 = upStar->RowOf(0);
    ASSERT_NE(tier0, nullptr);
    ASSERT_NE(tier0->FreeReward(), nullptr);
    // Taken again before each claim, because rewards keeps growing through the test.
    before = rewards.size();
    tier0->FreeReward()->OnItemClick();
    ASSERT_TRUE(Until([&] { return rewards.size() > before; }));
    const auto starReq = LastRequest(netMacros::CS_CMD_HERO_UP_STAR_ACT_RECV_REQ);
    ASSERT_NE(Sent(starReq, &net::CSPkgBody::HeroUpStarActRecvReq), nullptr);
    // The request carries the star level, not the row: tier 0 asks for level 1.
    EXPECT_EQ(Sent(starReq, &net::CSPkgBody::HeroUpStarActRecvReq)->StarLevel, 1u);
    Frames(1);
    // The row is asked for again after the refresh instead of reusing tier0, as the list may have
    // rebuilt its rows.
    EXPECT_TRUE(upStar->RowOf(0)->FreeReward()->IsGet());
    EXPECT_TRUE(Has(Texts(ui), "1/1"));

    // The make-up charge: day 1 was charged to its tier, so its row claims.
    ui->PageMgr()->SwichPage(static_cast<int>(UpPoolPageType::SevenDayCharge));
    Frames(2);
    auto* charge = ui->PageMgr()->GetChildPage<UpPoolSevenDayCharge>();
    ASSERT_NE(charge, nullptr);
    UpPoolSdChgAwardItem* day1 = charge->RowOf(0);
    ASSERT_NE(day1, nullptr);
    ASSERT_TRUE(day1->m_btnGet->sceneObject()->activeSelf());
    before = rewards.size();
    day1->m_btnGet->onClick.Invoke();
    // The award record is awaited as well, because the row's claimed mark checked below is drawn
    // from it.
    ASSERT_TRUE(Until([&] { return rewards.size() > before && UpPoolDataMgr::Instance().BuQiLianChongAwardData()->DailyAwardRecordCnt == 1; }));
    const auto chargeReq = LastRequest(netMacros::CS_CMD_BUQI_LIANXU_CHARGE_AWARD_REQ);
    ASSERT_NE(Sent(chargeReq, &net::CSPkgBody::BuQiLianXuChargeAwardReq), nullptr);
    EXPECT_EQ(Sent(chargeReq, &net::CSPkgBody::BuQiLianXuChargeAwardReq)->ActivityType, 32u);
    // Days count from 1 and rows from 0, so row 0 claims day 1.
    EXPECT_EQ(Sent(chargeReq, &net::CSPkgBody::BuQiLianXuChargeAwardReq)->Day, 1);
    Frames(1);
    EXPECT_TRUE(charge->RowOf(0)->m_goGotAward->activeSelf());
}

TEST_F(UpPoolLoopbackTest, AHeroIsChosenInTheWishWindow) {
    if (UISys::Mgr()) UISys::Mgr()->ShowWindowAsync<UpPoolSelectHeroUI>(nullptr, false, false);
    Until([this] { return Shown<UpPoolSelectHeroUI>() != nullptr; });
    auto* ui = Shown<UpPoolSelectHeroUI>();
    ASSERT_NE(ui, nullptr);
    // The wish pool with its race tabs: the tab template and the "all" tab as a tab item.
    ASSERT_TRUE(ui->m_tfWishPool && ui->m_tfRaceTabNode && ui->m_itemRaceHeroTab);
    EXPECT_EQ(ui->m_tfRaceTabNode->parent(), ui->m_tfWishPool.get());
    EXPECT_EQ(ui->m_itemRaceHeroTab->transform()->parent(), ui->m_tfRaceTabNode.get());
    ASSERT_NE(ui->SwitchAll(), nullptr);
    EXPECT_EQ(ui->SwitchAll()->gameObject()->name(), "m_switchAll");
    // The cards are added by hand because no pool config is there to supply them.
    UpPoolSelectHeroItem* a = ui->AddHeroItem(1001);
    UpPoolSelectHeroItem* b = ui->AddHeroItem(1002);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(Has(Texts(ui), "赵云"));
    // The cards' hero icons keep their level hidden once filled.
    ASSERT_TRUE(a->Hero() && a->Hero()->m_textlevel);
    EXPECT_FALSE(a->Hero()->m_textlevel->sceneObject()->activeSelf());
    // The taps go through the window's handler, which keeps at most one choice: 1001 is chosen,
    // then 1002 takes its place and clears the first card's mark, and a tap on the chosen card
    // sets the id back to 0.
    ui->OnClickHeroItem(a);
    EXPECT_EQ(ui->SelectHeroID(), 1001u);
    EXPECT_TRUE(a->m_goSelectMask->activeSelf());
    ui->OnClickHeroItem(b);
    EXPECT_EQ(ui->SelectHeroID(), 1002u);
    EXPECT_FALSE(a->IsSelect);
    ui->OnClickHeroItem(b);
    EXPECT_EQ(ui->SelectHeroID(), 0u) << "a second tap unchooses";
    // A hero is chosen again before confirming, so that the lack of an effect is due to the
    // missing pool config and not to an empty choice.
    ui->OnClickHeroItem(a);
    ui->OnClickConfirmBtn();
    Frames(1);
    EXPECT_NE(Shown<UpPoolSelectHeroUI>(), nullptr) << "no pool config: confirm does nothing";
}

}  // namespace
}  // namespace KyvGame
