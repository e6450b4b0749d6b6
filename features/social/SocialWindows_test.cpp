// The social windows over their templates, without a server: the friend list's collect wait and
// offline texts, the stamina window's count, the report window's reasons, the mailbox's expiry, line
// breaks and links, the ranking rows, and the team invitations' lifetimes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "features/social/SocialTestUtil.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/Application.h"
#include "core/services/DPlatform.h"
#include "features/social/friends/FriendWindows.h"
#include "features/social/friends/ReportPlayerUI.h"
#include "features/social/mail/MailWindows.h"
#include "features/social/ranking/RankWindows.h"
#include "features/main/MainLevelPage.h"
#include "features/social/team/TeamSys.h"
#include "protocol/schema/PlayerRank.h"
#include "engine/testing/UiHarness.h"
#include "engine/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/screens/HeroPlanHeroItem.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UIButton.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinMiniGameHost.h"

namespace KyvGame::SocialTest {
namespace {

// Adds what the window tests need beyond the stores: opening a window over its template, and
// feeding a mail list through the same handler a server answer would reach.
class SocialWindowsTest : public SocialFixture {
protected:
    void TearDown() override {
        // ResetStores leaves the team store alone, so invitations left by a test are dropped here,
        // ahead of the base teardown.
        TeamSys::Instance().ClearData();
        SocialFixture::TearDown();
    }
    template <class T>
    T* OpenWindow() {
        // Showing is asynchronous, so three frames are run before the window is looked up. The
        // result is null when it did not open, which is why callers check it before use.
        Mgr().ShowWindowAsync<T>(nullptr, false, false);
        Frames(3);
        return Window<T>();
    }
    // Takes the route of a real answer: the headers go into a response package and OnQueryMailList
    // reads them from there. Positions in `headers` become positions in MailListData, and
    // MailCount tells the handler how many to read.
    static void MailList(const std::vector<Header>& headers) {
        auto pkg = Pkg(net::netMacros::CS_CMD_MAIL_QUERY_LIST_RES);
        pkg->Body->MailQueryListRes()->MailCount = static_cast<int32_t>(headers.size());
        for (size_t i = 0; i < headers.size(); ++i) FillHeader(headers[i], pkg->Body->MailQueryListRes()->MailListData[i]);
        Mail().OnQueryMailList(CSMsgResult::NoError, pkg.get());
    }
};

TEST_F(SocialWindowsTest, TheFriendListRefusesASecondCollectForFourTicks) {
    auto* ui = OpenWindow<FriendUI>();
    ASSERT_NE(ui, nullptr);
    FriendListPage* page = ui->Pages()->GetChildPage<FriendListPage>();
    ASSERT_NE(page, nullptr);
    // No friends: the empty node, and the one-key give refuses.
    EXPECT_TRUE(Shown(page->m_goNoInfo.get()));
    // With an empty friend list the button only gives a tip; nothing is sent.
    Press(page->m_btnOneKeyGive.get());
    EXPECT_EQ(shownTips.back(), Text(20190031));
    // The first press starts the wait even though there is nothing to collect, so CanGet is false
    // right after it and the second press meets the refusal tip.
    Press(page->m_btnReceiveTiLi.get());
    EXPECT_FALSE(page->CanGet());
    Press(page->m_btnReceiveTiLi.get());
    EXPECT_EQ(shownTips.back(), Text(21041346));
    // The one-second timer: three ticks still refuse, the fourth allows.
    Frames(17, 0.2f);
    // Seventeen frames of 0.2 seconds make 3.4 seconds, so three one-second ticks have passed. The
    // five frames that follow bring the total to 4.4 seconds, which holds the fourth tick.
    EXPECT_FALSE(page->CanGet());
    Frames(5, 0.2f);
    EXPECT_TRUE(page->CanGet());
}

TEST_F(SocialWindowsTest, FriendRowsTellHowLongAgoAndWhatTheButtonsAllow) {
    struct Case {
        int64_t ago;
        int32_t text;
        int64_t arg;
    };
    // The cases sit on the edges between units, and the argument is rounded down: 3599 seconds are
    // 59 whole minutes, 3600 are 1 hour and 86400 are 1 day. One second less than an hour must not
    // already read as an hour.
    for (const Case& c : {Case{3599, 21042950, 59}, Case{3600, 21042951, 1}, Case{86400, 21042952, 1}})
        EXPECT_EQ(FriendListItem::OfflineText(static_cast<uint32_t>(kNow - c.ago)), TextConfigMgr::Instance().GetText(c.text, c.arg)) << c.ago;
    // The day's sending done: every send button dark, with the give text and no tick.
    Friends().UpdateFriendData(*FriendList({{1, "a", true}, {2, "b", false}}, 1, 20));
    auto* ui = OpenWindow<FriendUI>();
    FriendListPage* page = ui ? ui->Pages()->GetChildPage<FriendListPage>() : nullptr;
    ASSERT_NE(page, nullptr);
    // ASSERT rather than EXPECT, because the checks below index the rows and would run past the
    // end of a shorter list.
    ASSERT_EQ(page->Rows().size(), 2u);
    for (FriendListItem* row : page->Rows()) {
        // The text and the hidden tick belong together: the day's total of 20 is used up, yet
        // neither of these two friends was sent a gift, so a row must not look as if it had been.
        EXPECT_EQ(row->m_textTiLiText->text(), Text(21042844));
        EXPECT_FALSE(Shown(row->m_goTiLiImage.get()));
    }
    // Row 0 is the online friend, who gets a fixed text in place of the time since his last
    // logout.
    EXPECT_EQ(page->Rows()[0]->m_textStateDesc->text(), Text(21042949));
    // Each row names its player and level.
    EXPECT_EQ(page->Rows()[0]->m_textName->text(), "a");
    EXPECT_EQ(page->Rows()[0]->m_textLv->text(), "10");
    // Two friends of at most fifty. The arguments are unsigned like the counts they stand for, and
    // the expected text is built from the same text table, so the test does not depend on its
    // wording.
    EXPECT_EQ(page->m_textFriendNum->text(), TextConfigMgr::Instance().GetText(20190024, 2u, 50u));
    // The sample texts carry their counts, not only their labels.
    EXPECT_NE(page->m_textFriendNum->text().find("2/50"), std::string::npos) << page->m_textFriendNum->text();
    for (Engine::Text* count : {page->m_textCanGiveTiLiCount.get(), page->m_textCanReceiveNum.get()})
        EXPECT_NE(count->text().find("</color>/"), std::string::npos) << count->text();
    EXPECT_NE(page->m_textFriendValCnt->text().find_first_of("0123456789"), std::string::npos) << page->m_textFriendValCnt->text();
}

TEST_F(SocialWindowsTest, TheCollectButtonAndEveryFriendRowCarryTheRedPointEffect) {
    // The last argument says 20 were already collected today, which uses up the allowance. The
    // single waiting gift of friend 1 therefore cannot be taken, and the stamina row's red node
    // stays hidden at the end of this test.
    Friends().UpdateFriendData(*FriendList({{1, "a", true}, {2, "b", false}}, 1, 0, 20));
    Friends().UpdateFriendTiLiList(*TiLiList({{1, 1, 0}}));
    auto* ui = OpenWindow<FriendUI>();
    FriendListPage* page = ui ? ui->Pages()->GetChildPage<FriendListPage>() : nullptr;
    ASSERT_NE(page, nullptr);
    // IsNull is asked instead of comparing the pointer, as the wrapper's own test for an effect
    // that is missing.
    ASSERT_FALSE(WukGame::UIEffectGo::IsNull(page->ReceiveRedPointEffect()));
    EXPECT_EQ(page->ReceiveRedPointEffect()->Parent(), page->m_goReceiveTiLiRedPoint.get());
    ASSERT_EQ(page->Rows().size(), 2u);
    for (FriendListItem* row : page->Rows()) {
        ASSERT_FALSE(WukGame::UIEffectGo::IsNull(row->RedPointEffect()));
        // The effect hangs below the red node, so showing or hiding the node is enough to switch
        // it. It exists from the start, also while the node is hidden.
        EXPECT_EQ(row->RedPointEffect()->Parent(), row->m_goRedNode.get());
        EXPECT_FALSE(Shown(row->m_goRedNode.get())) << "no unread private lines";
    }
    auto* stamina = OpenWindow<FriendTiLiPage>();
    // Both conditions are in one ASSERT, so Rows() is not called on a window that failed to open.
    ASSERT_TRUE(stamina != nullptr && stamina->Rows().size() == 1u);
    FriendTiLiItem* row = stamina->Rows()[0];
    ASSERT_FALSE(WukGame::UIEffectGo::IsNull(row->RedPointEffect()));
    EXPECT_EQ(row->RedPointEffect()->Parent(), row->m_goRedNode.get());
    EXPECT_FALSE(Shown(row->m_goRedNode.get()));
}

TEST_F(SocialWindowsTest, ALongFriendListMakesRowsOnlyForTheViewAndRefillsThemOnScroll) {
    std::vector<Who> many;
    // The fight value falls with the index, from 1000 for friend 0 to 971 for friend 29. Order by
    // fight and order of arrival therefore agree, and row n can be expected to show "Friend n".
    for (uint32_t i = 0; i < 30; ++i) many.push_back({100 + i, "Friend " + std::to_string(i), false, 1000 - i});
    Friends().UpdateFriendData(*FriendList(many));
    auto* ui = OpenWindow<FriendUI>();
    FriendListPage* page = ui ? ui->Pages()->GetChildPage<FriendListPage>() : nullptr;
    ASSERT_TRUE(page != nullptr && page->List() != nullptr);
    Engine::LoopListView* view = page->List()->LoopRectView();
    ASSERT_EQ(view->ItemTotalCount(), 30);
    // Rows for the rows in view and one more, far fewer than the friends (the count follows the
    // template's view and row heights).
    std::vector<FriendListItem*> rows = page->Rows();
    // Kept for the comparisons after the scroll: the view has not changed its size, so the same
    // number of rows must be shown again.
    const size_t shown = rows.size();
    ASSERT_GE(shown, 3u);
    ASSERT_LE(shown, 10u);
    EXPECT_EQ(rows[0]->m_textName->text(), "Friend 0");
    EXPECT_EQ(rows[shown - 1]->m_textName->text(), "Friend " + std::to_string(shown - 1));
    // Measures a row by its anchored position. The difference between two neighbours is the full
    // step of the list, with any spacing between the rows included, which the row height alone
    // would miss.
    auto top = [](FriendListItem* r) { return Engine::RectTransform::Of(r->transform())->anchoredPosition().y; };
    const float pitch = std::abs(top(rows[0]) - top(rows[1]));
    // A pitch of zero would mean rows lying on one another, and the drag below would then move
    // nothing.
    ASSERT_GT(pitch, 0.0f);
    // Drag the content up by twenty rows: the next frame shows rows 20 on, made from the same pool.
    Engine::RectTransform* content = view->content();
    // Only y changes. A larger y moves the content up, so after 20 times the pitch the row of
    // index 20 stands where row 0 stood.
    content->SetAnchoredPosition({content->anchoredPosition().x, content->anchoredPosition().y + 20 * pitch});
    Frames(1);
    rows = page->Rows();
    ASSERT_EQ(rows.size(), shown);
    // The index and the name are checked apart: a recycled row that was told its new index but not
    // refilled would still carry an old friend's name.
    EXPECT_EQ(rows[0]->Index(), 20);
    EXPECT_EQ(rows[0]->m_textName->text(), "Friend 20");
    // With five rows shown these are 20 to 24, so the last one is "Friend 24", which is 19 + 5.
    EXPECT_EQ(rows[shown - 1]->m_textName->text(), "Friend " + std::to_string(19 + shown));
    // The pool may hold one row beyond those shown. Rows made anew for the scrolled part, instead
    // of reused, would push the count past this limit.
    EXPECT_LE(page->List()->GetItemCount(), static_cast<int>(shown) + 1);
    // A refresh starts the list over at the top.
    page->RefreshPage();
    EXPECT_EQ(page->Rows()[0]->m_textName->text(), "Friend 0");
}

// What other players wrote shows as written in their rows: a friend's name, a ranked player's name and
// a mail's sender draw none of their tags.
TEST_F(SocialWindowsTest, OtherPlayersNamesDrawNoMarkupInTheirRows) {
    // Three shapes of tag: a closed one, one in capital letters, and one left open, which would
    // otherwise style all text after it.
    const std::string red = "<color=#ff0000>Red</color>", bold = "<B>Bold</B>", big = "<size=90>Big";
    Friends().UpdateFriendData(*FriendList({{100, red, false, 1000}}));
    auto* ui = OpenWindow<FriendUI>();
    FriendListPage* page = ui ? ui->Pages()->GetChildPage<FriendListPage>() : nullptr;
    ASSERT_TRUE(page != nullptr && !page->Rows().empty());
    // Both checks are needed. The text must keep its tags unchanged, and the plain-text flag is
    // what keeps the label from interpreting them.
    EXPECT_EQ(page->Rows()[0]->m_textName->text(), red);
    EXPECT_TRUE(page->Rows()[0]->m_textName->isPlainText());

    auto* rank = OpenWindow<PlayerRankUI>();
    ASSERT_NE(rank, nullptr);
    // The player's own row does not exist until the first refresh, so SelfItem is null before this
    // call.
    rank->Refresh();
    ASSERT_NE(rank->SelfItem(), nullptr);
    net::CSPlayerRankData entry;
    // The count has to be set along with the entry, since the list's slots exist whether or not
    // they are filled.
    entry.BaseDataCnt = 1;
    entry.BaseDataList[0].RoleName = bold;
    rank->SelfItem()->Refresh(net::CSRankIDCommonList::RANKID_WORLD_BOSS, &entry, 5, false);
    EXPECT_EQ(rank->SelfItem()->m_textPlayerName->text(), bold);
    EXPECT_TRUE(rank->SelfItem()->m_textPlayerName->isPlainText());

    auto detail = std::make_shared<net::CSMailData>();
    detail->MailID = 1;
    detail->SenderName = big;
    auto* box = OpenWindow<MailUI>();
    ASSERT_NE(box, nullptr);
    box->RefreshData(detail);
    // The sender shares this label with other text, so the name is searched for and not compared
    // with the whole. The flag covers the whole label.
    EXPECT_NE(box->Pane().m_textTime->text().find(big), std::string::npos);
    EXPECT_TRUE(box->Pane().m_textTime->isPlainText());
}

TEST_F(SocialWindowsTest, TheStaminaButtonTextTakesTheColoursOfItsState) {
    Friends().UpdateFriendData(*FriendList({{1}}, 1, 0, 20));
    Friends().UpdateFriendTiLiList(*TiLiList({{1, 1, 0}}));
    auto* ui = OpenWindow<FriendTiLiPage>();
    ASSERT_TRUE(ui != nullptr && ui->Rows().size() == 1u);
    FriendTiLiItem* row = ui->Rows()[0];
    ASSERT_TRUE(row->m_textBtnTiLiOutline && row->m_textBtnTiLiShadow);
    // An Outline is also a Shadow, so looking up a Shadow on the label could return the outline.
    // The two bindings must be different components, or the second colour set would overwrite the
    // first.
    EXPECT_NE(static_cast<Engine::Shadow*>(row->m_textBtnTiLiOutline.get()), row->m_textBtnTiLiShadow.get());
    const uint32_t limit = FriendCfgMgr::Instance().GetMaxSendTiLiCnt();
    // The case of limit - 1 below is unsigned and would wrap round if the limit were 0.
    ASSERT_GT(limit, 0u);
    struct Case {
        uint32_t sent;
        const char* outline;
        const char* shadow;
    };
    // Yellow below the per-friend limit, grey from it on.
    for (const Case& c : {Case{0, "#9c5a12", "#7a4309"}, Case{limit, "#5b5b5b", "#3c3c3c"}, Case{limit - 1, "#9c5a12", "#7a4309"}}) {
        // Written straight into the store's record, past the handler, so no event refreshes the
        // row and RefreshTiLiBtnState has to be called by hand. The order 0, limit, limit - 1
        // takes the colours from yellow to grey and back, which shows that neither state sticks.
        Friends().GetFriendTiLiData()[0]->sendCnt = c.sent;
        row->RefreshTiLiBtnState();
        // ParseHtmlColor gives an optional value, and the dereference relies on the literals above
        // being well-formed colours.
        EXPECT_EQ(row->m_textBtnTiLiOutline->effectColor(), *Engine::ParseHtmlColor(c.outline)) << c.sent;
        EXPECT_EQ(row->m_textBtnTiLiShadow->effectColor(), *Engine::ParseHtmlColor(c.shadow)) << c.sent;
    }
}

TEST_F(SocialWindowsTest, TheStaminaWindowCountsWhatIsLeftToCollect) {
    // Twenty collected today leaves nothing of the allowance, so the count reads 0 in red although
    // one gift is waiting.
    Friends().UpdateFriendData(*FriendList({{1}}, 1, 0, 20));
    Friends().UpdateFriendTiLiList(*TiLiList({{1, 1, 0}}));
    auto* ui = OpenWindow<FriendTiLiPage>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->m_textCanReceiveNum->text(), TextConfigMgr::Instance().GetText(20190030, "<color=#c5543e>0</color>"));
    // Two buttons share the one-key action and exactly one is shown: the inactive one while
    // nothing can be collected, the active one otherwise.
    EXPECT_TRUE(Shown(ui->m_btnNotActiveOneKey.get()));
    EXPECT_FALSE(Shown(ui->m_btnOneKeyReceive.get()));
    // A new day's counters: the gift can be collected.
    Friends().UpdateFriendData(*FriendList({{1}}, 1, 0, 0));
    // The window is not refreshed by the test: it follows the store's update while open. With 0
    // collected, the full 20 are left and the colour turns to green.
    EXPECT_EQ(ui->m_textCanReceiveNum->text(), TextConfigMgr::Instance().GetText(20190030, "<color=#46ad2a>20</color>"));
    EXPECT_TRUE(Shown(ui->m_btnOneKeyReceive.get()));
    EXPECT_FALSE(Shown(ui->m_btnNotActiveOneKey.get()));
    // The gift row is still there after the friend data was replaced; the gift list is separate
    // and was not sent again.
    ASSERT_EQ(ui->Rows().size(), 1u);
    EXPECT_EQ(ui->Rows()[0]->m_textTiLi->text(), "x5");
}

TEST_F(SocialWindowsTest, TheReportWindowPreselectsTheFirstReasonAndClosesOnReport) {
    auto* ui = OpenWindow<ReportPlayerUI>();
    ASSERT_NE(ui, nullptr);
    // The window opens without a target; Init gives it the role to report and builds the reason
    // rows.
    ui->Init(7, nullptr);
    ASSERT_EQ(ui->Rows().size(), 3u);
    // The first reason is chosen without a tap, so the report button has a valid reason from the
    // start.
    EXPECT_EQ(ui->ReportId(), 1u);
    EXPECT_TRUE(ui->Rows()[0]->m_toggleSelect->isOn());
    ui->Rows()[2]->m_toggleSelect->SetIsOn(true);
    // The report id is not the row number plus one: row 0 gives 1 and row 2 gives 2.
    EXPECT_EQ(ui->ReportId(), 2u);
    // Switching the third toggle on must switch the first one off. Checking the id alone would not
    // notice two toggles left on.
    EXPECT_EQ(std::count_if(ui->Rows().begin(), ui->Rows().end(), [](ReportInfoItem* r) { return r->m_toggleSelect->isOn(); }), 1);
    Press(ui->m_btnReport.get());
    // Closing takes effect over the following frames, so the lookup for null comes only after
    // them.
    Frames(3);
    EXPECT_EQ(Window<ReportPlayerUI>(), nullptr);
}

TEST_F(SocialWindowsTest, TheMailboxDropsExpiredMailAndShowsTheCount) {
    // Mails 1 and 2 expired 1 and 5 seconds ago and stand side by side, so a removal that skips
    // the element after an erased one would leave mail 2. Mail 3 has no expiry and mail 4 still
    // has 100 seconds, which leaves two.
    MailList({{1, 500, 0, false, false, kNow - 1}, {2, 400, 0, false, false, kNow - 5}, {3, 300}, {4, 200, 0, false, false, kNow + 100}});
    auto* ui = OpenWindow<MailUI>();
    ASSERT_NE(ui, nullptr);
    ui->RefreshMailList();
    ASSERT_EQ(ui->Rows().size(), 2u);
    // The expired mails leave the store as well as the view, so the count shown and the list
    // behind it agree.
    EXPECT_EQ(Mail().GetMailList().size(), 2u);
    EXPECT_EQ(ui->m_textNum->text(), G::R(21042768, 2, 100));
    // Logging out empties the store without closing the window. The next refresh must then show
    // the empty picture and hide the detail pane and both buttons that act on the whole list.
    Mail().OnRoleLogout();
    ui->RefreshMailList();
    EXPECT_TRUE(Shown(ui->m_goNoMailBg.get()));
    EXPECT_FALSE(Shown(ui->m_rectMailDetialRoot.get()));
    EXPECT_FALSE(Shown(ui->m_btnReceiveAll.get()));
    EXPECT_FALSE(Shown(ui->m_btnDeleteAll.get()));
}

TEST_F(SocialWindowsTest, MailBodiesBreakLinesOnlyInTheMailboxAndLinksOpenOnlyWebAddresses) {
    auto detail = std::make_shared<net::CSMailData>();
    detail->MailID = 1;
    // The doubled backslash puts two characters, a backslash and an n, into the text. This is not
    // yet a line break; the window has to turn it into one.
    detail->Content = "one\\ntwo";
    auto* box = OpenWindow<MailUI>();
    ASSERT_NE(box, nullptr);
    box->RefreshData(detail);
    EXPECT_EQ(box->Pane().m_txtContent->text().find("\\n"), std::string::npos);
    // No attachment was set, so the reward area is hidden. The same pane shows it once an
    // attachment is added below.
    EXPECT_FALSE(Shown(box->Pane().m_goReward.get()));
    auto* single = OpenWindow<MailContentUI>();
    ASSERT_NE(single, nullptr);
    single->RefreshData(detail);
    // The single-mail window leaves the two characters as they are. Both windows were given the
    // same shared record, so this also shows that the mailbox converted a copy and did not alter
    // the record itself.
    EXPECT_NE(single->Pane().m_txtContent->text().find("\\n"), std::string::npos);
    // An attachment item the tables do not know is left out of the icons.
    detail->AttachData.AwardItemCnt = 2;
    detail->AttachData.AwardItem[0].AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD);
    detail->AttachData.AwardItem[0].AwardItemCnt = 50;
    detail->AttachData.AwardItem[1].AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOODS);
    // An id that is absent from the sample tables. Of the two attachment entries only the gold can
    // be shown, so one icon is expected and not two.
    detail->AttachData.AwardItem[1].AwardItemID = 987654;
    detail->AttachData.AwardItem[1].AwardItemCnt = 1;
    box->RefreshData(detail);
    EXPECT_TRUE(Shown(box->Pane().m_goReward.get()));
    EXPECT_EQ(box->Pane().m_rewardList.size(), 1u);
    // Only web addresses may open the link window. A script address, a local file and an empty
    // address stand for those refused.
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", ""}) {
        MailLinkParam link;
        link.InitParam(address, {});
        link.LinkOnClick();
        // An opening window needs frames to appear, so these give a wrongly accepted link the time
        // to show itself before the lookup.
        Frames(2);
        EXPECT_EQ(Window<MailLinkUI>(), nullptr) << address;
    }
    // The counterpart to the refused addresses: without it, a link handler that opened nothing at
    // all would pass.
    MailLinkParam link;
    link.InitParam("https://example.com/news", {});
    link.LinkOnClick();
    Frames(3);
    EXPECT_NE(Window<MailLinkUI>(), nullptr);
}

// The attachment icons are copies of the pane's own icon node, laid out inside the list's view.
TEST_F(SocialWindowsTest, TheMailboxShowsEachAttachmentAsAnIconInsideItsList) {
    auto detail = std::make_shared<net::CSMailData>();
    detail->MailID = 1;
    // Unlike the attachment with an unknown id in the previous test, both entries here are known
    // to the tables, so each must get its own icon.
    detail->AttachData.AwardItemCnt = 2;
    detail->AttachData.AwardItem[0].AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD);
    detail->AttachData.AwardItem[0].AwardItemCnt = 2000;
    detail->AttachData.AwardItem[1].AwardItemType = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOODS);
    detail->AttachData.AwardItem[1].AwardItemID = 3001;
    detail->AttachData.AwardItem[1].AwardItemCnt = 10;
    auto* box = OpenWindow<MailUI>();
    ASSERT_NE(box, nullptr);
    box->RefreshData(detail);
    MailDetailPane& pane = box->Pane();
    ASSERT_EQ(pane.m_rewardList.size(), 2u);
    EXPECT_FALSE(Shown(pane.m_itemReward.get())) << "the icon node itself stays hidden";
    auto* root = Engine::RectTransform::Of(pane.m_tfRewardRoot.get());
    ASSERT_NE(root, nullptr);
    // Positions set by a layout group are settled in a layout pass. The rebuild forces that pass
    // now, so the rectangles read below are final ones.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    // The icons' root is the scrolled content, and its parent is the visible window over it. The
    // icons must lie in that parent.
    auto* view = Engine::RectTransform::Of(root->parent());
    ASSERT_NE(view, nullptr);
    // Rectangles are compared in world space, because the icons and the view have different
    // parents and their local numbers cannot be compared.
    const Engine::Rect v = Engine::Testing::WorldRectOf(view);
    for (RewardItem* icon : pane.m_rewardList) {
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->transform()->parent(), pane.m_tfRewardRoot.get());
        // A bound image shows that the copy brought its inner nodes along; an empty node would
        // pass the checks on parent and visibility.
        ASSERT_NE(icon->m_imgIcon, nullptr) << "made from the full icon tree";
        EXPECT_TRUE(Shown(icon->gameObject()));
        const Engine::Rect c = Engine::Testing::WorldRectOf(icon->transform());
        EXPECT_TRUE(Engine::Testing::Inside(c, v));
    }
}

TEST_F(SocialWindowsTest, TheRankListStartsAtTheFourthPlaceAndMakesRowsOnlyForTheView) {
    auto* ui = OpenWindow<PlayerRankUI>();
    ASSERT_TRUE(ui != nullptr && ui->Page() != nullptr);
    auto pkg = Pkg(net::netMacros::CS_CMD_GET_PLAYER_RANK_RES);
    net::CSGetPlayerRankRes& res = *pkg->Body->GetPlayerRankRes();
    res.RankTypeID = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_FIGHT_VAL);
    res.RankCnt = 20;
    for (size_t i = 0; i < 20; ++i) {
        res.RankList[i].BaseDataCnt = 1;
        res.RankList[i].BaseDataList[0].RoleName = "P" + std::to_string(i + 1);
    }
    // Stores the twenty entries in the ranking cache. The page reads them from there when it is
    // refreshed, so this has to come before page->Refresh.
    PlayerRankNetMgr::Instance().HandlePlayerRankData(CSMsgResult::NoError, pkg.get());
    RankPageUI* page = ui->Page();
    // Rows made 300 past each end of the view and kept to 400; one not shown yet counts 20.
    const Engine::LoopListViewInitParam& p = page->List()->LoopRectView()->InitParam();
    EXPECT_EQ(std::make_tuple(p.createDistanceStart, p.createDistanceEnd, p.recycleDistanceStart, p.recycleDistanceEnd,
                              p.itemDefaultWithPaddingSize, p.smoothDumpRate, p.snapFinishThreshold, p.snapVecThreshold),
              std::make_tuple(300.f, 300.f, 400.f, 400.f, 20.f, 0.3f, 0.01f, 145.f));
    page->Refresh(net::CSRankIDCommonList::RANKID_FIGHT_VAL);
    // Twenty players below the type's fifty: a trailing empty row; the podium holds the first three.
    EXPECT_EQ(page->ItemCount(), 21);
    std::vector<RankUIItem*> rows = page->Rows();
    ASSERT_GE(rows.size(), 5u);
    // The index counts from 0 and includes the podium, so the first row has index 3 and shows
    // place 4.
    EXPECT_EQ(rows[0]->Index(), 3);
    EXPECT_EQ(rows[0]->m_textRankNum->text(), "4");
    EXPECT_EQ(rows[0]->m_textPlayerName->text(), "P4");
    // Index 20 is the trailing empty row. It comes after player 20 and is numbered 21 although no
    // player holds that place.
    page->List()->LoopRectView()->MovePanelToItemIndex(20);
    rows = page->Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()->Index(), 20);
    EXPECT_EQ(rows.back()->m_textRankNum->text(), "21");
    // Rows only for the view, the 300 made before it and the 400 kept there.
    Engine::LoopListView* view = page->List()->LoopRectView();
    const float viewLen = view->scrollRect()->viewRect()->rect().height;
    const float rowLen = Engine::RectTransform::Of(rows.back()->transform())->rect().height;
    // The bound is computed from the template, so it holds when the sizes change. With a view of
    // 600 and rows of 100, (600 + 300 + 400) / 100 gives 13, and two spare rows make 15.
    EXPECT_LE(page->List()->GetItemCount(), static_cast<int>(std::ceil((viewLen + 300 + 400) / rowLen)) + 2);
    // Of the 21 items three belong to the podium, so 18 rows would mean one for every item in the
    // list.
    EXPECT_LT(page->List()->GetItemCount(), 18) << "fewer rows than ranks";
}

TEST_F(SocialWindowsTest, RankPodiumListOwnRowAndTabsLieApart) {
    auto* ui = OpenWindow<PlayerRankUI>();
    ASSERT_NE(ui, nullptr);
    ui->Refresh();
    // The podium has its three places even without ranking data, so the layout can be checked on
    // an empty ranking.
    ASSERT_EQ(ui->TopItems().size(), 3u);
    ASSERT_NE(ui->SelfItem(), nullptr);
    // Both groups place their children in a layout pass. Without the forced rebuild the rectangles
    // below could still be those from before it.
    for (Engine::Transform* group : {ui->m_tfTopContent.get(), ui->m_tfSwitchParent.get()}) {
        auto* rect = Engine::RectTransform::Of(group);
        ASSERT_NE(rect, nullptr);
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    const Engine::Rect page = Engine::Testing::WorldRectOf(ui->m_rectInfoPanel.get());
    const Engine::Rect own = Engine::Testing::WorldRectOf(ui->SelfItem()->transform());
    const Engine::Rect tabs = Engine::Testing::WorldRectOf(ui->m_tfSwitchParent.get());
    EXPECT_FALSE(Engine::Testing::Overlap(page, own)) << "the own row sits below the list";
    std::vector<Engine::Rect> places;
    for (RankUITopItem* top : ui->TopItems()) {
        // The first place is drawn enlarged; its scaled rectangle still keeps clear.
        const Engine::Rect r = Engine::Testing::WorldRectOf(top->transform());
        EXPECT_FALSE(Engine::Testing::Overlap(r, page));
        EXPECT_FALSE(Engine::Testing::Overlap(r, own));
        EXPECT_FALSE(Engine::Testing::Overlap(r, tabs));
        // Each place is compared with the ones collected before it, so every pair of the three is
        // checked once and none with itself.
        for (const Engine::Rect& other : places) EXPECT_FALSE(Engine::Testing::Overlap(r, other));
        places.push_back(r);
    }
}

TEST_F(SocialWindowsTest, RankTabsClickWithTheTabSoundAndSelectThemselves) {
    std::vector<int> sounds;
    // The sound actions are shared by all buttons and this one refers to the local vector, so it
    // must be removed again before the test ends.
    WukGame::UIButton::AddPlaySoundAction([&sounds](int id) { sounds.push_back(id); });
    auto* ui = OpenWindow<PlayerRankUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_FALSE(ui->Tabs().empty());
    for (RankTypeItem* tab : ui->Tabs()) {
        auto* button = tab->gameObject()->GetComponent<WukGame::UIButton>();
        ASSERT_NE(button, nullptr);
        // The sound is checked on every tab, while the click below tries only the last one.
        EXPECT_EQ(button->clickSoundName, RankTypeItem::kClickSound);
    }
    std::vector<uint32_t> asked;
    // Listens in place of opening anything: the ranking a tab asks for travels in the event's
    // first argument, and the other three are ignored.
    GameEvent::AddListener(IPlayerRankUI_Event::ShowPlayerRankUI(),
                           EventListener::Callable(this, [&asked](net::CSRankIDCommonList type, net::CSRankIDCommonList, bool, bool) {
                               asked.push_back(static_cast<uint32_t>(type));
                           }));
    RankTypeItem* last = ui->Tabs().back();
    Engine::PointerEventData click;
    // The click goes to the button component itself, so the sound and the tab's own action run as
    // with a real tap, without a hit test.
    last->gameObject()->GetComponent<WukGame::UIButton>()->OnPointerClick(click);
    WukGame::UIButton::ClearPlaySoundActions();
    // Comparing whole vectors also checks the number of entries: one click gives one sound and one
    // request, not two.
    EXPECT_EQ(sounds, std::vector<int>{RankTypeItem::kClickSound});
    EXPECT_EQ(asked, std::vector<uint32_t>{last->RankId()}) << "the tab asks for its own rank";
}

// A selected tab grows by its sub-tab layout and 10 more, also with no sub-tab; unselected it is back to
// its own height.
TEST_F(SocialWindowsTest, ASelectedRankTabGrowsByItsSubTabsAndTen) {
    auto* ui = OpenWindow<PlayerRankUI>();
    ASSERT_NE(ui, nullptr);
    // Remember which kinds of tab the loop met. If the sample tables held only one kind, the loop
    // would pass without having tried the other, so the end of the test asks for both.
    bool plain = false, withSubs = false;
    for (RankTypeItem* tab : ui->Tabs()) {
        SCOPED_TRACE(tab->RankId());
        auto* self = Engine::RectTransform::Of(tab->transform());
        auto* subs = Engine::RectTransform::Of(tab->m_vlaySubTab.get());
        ASSERT_TRUE(self != nullptr && subs != nullptr);
        // The state is set before measuring, because a tab may already be selected when the window
        // opens and would then be measured at its grown height.
        tab->SetState(false);
        const float own = self->sizeDelta().y;
        tab->SetState(true);
        // The height comes from the sub-tab layout's preferred size, not from the number of
        // sub-tabs. For an own height of 80 and a layout of 120 the selected tab is 80 + 120 + 10
        // = 210 high.
        EXPECT_FLOAT_EQ(self->sizeDelta().y, own + Engine::LayoutUtility::GetPreferredHeight(subs) + 10);
        (tab->SubTabs().empty() ? plain : withSubs) = true;
        tab->SetState(false);
        // Going back must restore the first height exactly. A tab that subtracted or added from
        // its current size could drift with every change.
        EXPECT_FLOAT_EQ(self->sizeDelta().y, own);
    }
    EXPECT_TRUE(plain && withSubs) << "the sample rankings have tabs of both kinds";
}

// The window keeps the own entry and the podium's list it last showed.
TEST_F(SocialWindowsTest, TheRankWindowKeepsTheOwnEntryAndThePodiumListItShows) {
    auto* ui = OpenWindow<PlayerRankUI>();
    ASSERT_NE(ui, nullptr);
    // Init names the ranking the window shows. The answer built below carries the same type, so
    // the window takes it as its own.
    ui->Init(net::CSRankIDCommonList::RANKID_FIGHT_VAL, net::CSRankIDCommonList::RANKID_FIGHT_VAL, false);
    auto pkg = Pkg(net::netMacros::CS_CMD_GET_PLAYER_RANK_RES);
    net::CSGetPlayerRankRes& res = *pkg->Body->GetPlayerRankRes();
    res.RankTypeID = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_FIGHT_VAL);
    // Two entries are fewer than the three podium places, so the podium's list must have two
    // elements and not be filled up to three.
    res.RankCnt = 2;
    res.SelfData.Ranking = 7;
    PlayerRankNetMgr::Instance().HandlePlayerRankData(CSMsgResult::NoError, pkg.get());
    // The window was open when the answer was handled and is not refreshed by the test, so it took
    // the new data by itself.
    ASSERT_NE(ui->SelfData(), nullptr);
    EXPECT_EQ(ui->SelfData()->Ranking, 7);
    EXPECT_EQ(ui->PodiumList().size(), 2u);
    // The cache lets go of its entries here. After the refresh the window must hold no entry of
    // the old answer, neither its own nor those of the podium.
    PlayerRankDataMgr::Instance().ClearALLRank();
    ui->Refresh();
    EXPECT_EQ(ui->SelfData(), nullptr);
    EXPECT_TRUE(ui->PodiumList().empty());
}

TEST_F(SocialWindowsTest, RankRowsShowTheirPlaceAndValue) {
    auto* ui = OpenWindow<PlayerRankUI>();
    ASSERT_NE(ui, nullptr);
    ui->Refresh();
    ASSERT_NE(ui->SelfItem(), nullptr);  // made at the first refresh
    RankUIItem* own = ui->SelfItem();
    // No entry and place 0 stand for a player without a rank: the no-rank node replaces the
    // number.
    own->Refresh(net::CSRankIDCommonList::RANKID_WORLD_BOSS, nullptr, 0, true);
    EXPECT_TRUE(Shown(own->m_goNoRank.get()));
    EXPECT_FALSE(Shown(own->m_imgRankNum.get()));
    net::CSPlayerRankData entry;
    entry.BaseDataCnt = 1;
    entry.BaseDataList[0].RoleName = "Boss slayer";
    entry.SpecParamCnt = 1;
    struct Case {
        uint64_t damage;
        std::string shown;
    };
    // The two cases lie on either side of the switch to the shortened form: 99999 is written out
    // in full, while 100000 goes through Numdispose with two decimals.
    for (const Case& c : {Case{99999, "99999"}, Case{100000, TextConfigMgr::Instance().Numdispose(uint64_t{100000}, "{0:0.00}", false)}}) {
        entry.SpecParam[0] = c.damage;
        own->Refresh(net::CSRankIDCommonList::RANKID_WORLD_BOSS, &entry, 5, false);
        EXPECT_EQ(own->m_textDamageValue->text(), c.shown);
        EXPECT_EQ(own->m_textRankNum->text(), "5");
        // The row showed the no-rank node just before, so this also checks that a filled entry
        // hides it again.
        EXPECT_FALSE(Shown(own->m_goNoRank.get()));
    }
    // The world-boss rank's heroes, at most five.
    entry.BaseDataList[0].HeroData.HeroCnt = 2;
    entry.BaseDataList[0].HeroData.HeroList[0].HeroID = 1001;
    entry.BaseDataList[0].HeroData.HeroList[1].HeroID = 1002;
    own->Refresh(net::CSRankIDCommonList::RANKID_WORLD_BOSS, &entry, 5, false);
    ASSERT_EQ(own->HeroItems().size(), 2u);
    EXPECT_NE(own->HeroItems()[0]->Icon(), nullptr);
    // Cloned from the row's hero template, which stays hidden.
    ASSERT_NE(own->m_itemHero, nullptr);
    EXPECT_FALSE(own->m_itemHero->activeSelf());
    // The copies have to be placed below the hero root, where the row lays them out, and not left
    // beside the template.
    EXPECT_EQ(own->HeroItems()[0]->transform()->parent(), own->m_tfHeroRoot.get());
    // The podium numbers take the outline colour of their place.
    ASSERT_EQ(ui->TopItems().size(), 3u);
    for (int place = 0; place < 3; ++place) {
        RankUITopItem* top = ui->TopItems()[static_cast<size_t>(place)];
        // The podium is laid out with the winner in the middle: position 0 holds rank 2, position
        // 1 holds rank 1, and position 2 holds rank 3.
        const int rank = place == 1 ? 1 : place == 0 ? 2 : 3;
        ASSERT_NE(top->m_textRankNum, nullptr);
        auto* outline = top->m_textRankNum->sceneObject()->GetComponent<Engine::Outline>();
        ASSERT_NE(outline, nullptr) << rank;
        EXPECT_TRUE(outline->enabled()) << rank;
        EXPECT_EQ(outline->effectColor(), UICommonCfg::GetRankOutlineColor(rank)) << rank;
    }
}

TEST_F(SocialWindowsTest, ReusedRankRowsShowTheirOwnHeadRankAndHeroAndEmptyPlacesTheDefaultHead) {
    // The hooks are global, and a failed ASSERT leaves the test at once. Resetting them in a
    // destructor makes sure that no later test calls lambdas that refer to this test's locals.
    struct Restore {
        ~Restore() {
            ProfileHooks::showRoleHead = nullptr;
            ProfileHooks::showNullHead = nullptr;
            ProfileHooks::showOfficerTitle = nullptr;
        }
    } restore;
    std::vector<std::string> heads;
    // One head widget per node, made on first use and owned by the row, as the profile feature makes them.
    std::map<Engine::Transform*, UIWindowWidget*> made;
    const auto headUnder = [&made](UIWindowBase& owner, Engine::Transform* parent) {
        // A reference into the map, so the assignment below also stores the new widget. A second
        // call for the same parent finds it and makes nothing.
        UIWindowWidget*& w = made[parent];
        if (w == nullptr) {
            Engine::SceneObject* go = Engine::SceneObject::Create("head");
            go->transform()->SetParent(parent, false);
            // The row that asks becomes the owner, so the widget lives as long as the row and the
            // map only points to it.
            w = owner.CreateWidget<UIWindowWidget>(go, true);
        }
        return w;
    };
    ProfileHooks::showRoleHead = [&heads, headUnder](UIWindowBase& owner, Engine::Transform* parent, const net::CSRoleBaseShowData& role) {
        heads.push_back(role.RoleName);
        return headUnder(owner, parent);
    };
    ProfileHooks::showNullHead = [&heads, headUnder](UIWindowBase& owner, Engine::Transform* parent) {
        heads.push_back("default");
        return headUnder(owner, parent);
    };
    // Knows just the title id 5. For any other id it returns false and leaves the text alone, so
    // clearing a title left over from the previous player is up to the row.
    ProfileHooks::showOfficerTitle = [](Engine::Text* text, uint32_t id) {
        if (id != 5 || text == nullptr) return false;
        text->SetText("【Captain】");
        text->SetColor({1, 0, 0, 1});
        return true;
    };
    auto* ui = OpenWindow<PlayerRankUI>();
    ASSERT_NE(ui, nullptr);
    ui->Refresh();
    RankUIItem* row = ui->SelfItem();
    ASSERT_NE(row, nullptr);
    net::CSPlayerRankData ranked;
    ranked.BaseDataCnt = 1;
    ranked.BaseDataList[0].RoleName = "Ranked";
    ranked.BaseDataList[0].GuanZhiID = 5;
    ranked.SpecParamCnt = 2;
    ranked.SpecParam[0] = 123;
    // The second parameter packs two numbers: 7 in the upper 32 bits and the hero id 1001 in the
    // lower ones, together 30064772073. A row that used the whole value as an id would find no
    // hero.
    ranked.SpecParam[1] = (uint64_t{7} << 32) | 1001;
    row->Refresh(net::CSRankIDCommonList::RANKID_FIGHT_VAL, &ranked, 2, false);
    EXPECT_EQ(row->m_textOfficer->text(), "【Captain】");
    // The hooks append a name for each head they show, so the last element tells what the latest
    // refresh drew.
    EXPECT_EQ(heads.back(), "Ranked");
    ASSERT_GT(row->m_tfPlayerIcon->childCount(), 0);
    EXPECT_TRUE(WidgetUtil::Shown(row->m_tfPlayerIcon->GetChild(0)));
    // The row keeps the heads it was given: the player's under the icon node, the empty place's under the
    // tip's node, each made once.
    ASSERT_NE(row->PlayerHead(), nullptr);
    // The row must keep the very widget the hook returned for this node, not a second one of its
    // own.
    EXPECT_EQ(row->PlayerHead(), made[row->m_tfPlayerIcon.get()]);
    EXPECT_EQ(row->PlayerHead()->transform()->parent(), row->m_tfPlayerIcon.get());
    ASSERT_NE(row->NullHead(), nullptr);
    EXPECT_EQ(row->NullHead()->transform()->parent(), row->m_tfNullIcon.get());
    // Remembered to compare at the end, after the row has been through a hero, a player and an
    // empty place.
    UIWindowWidget* const playerHead = row->PlayerHead();
    UIWindowWidget* const nullHead = row->NullHead();
    // The same row for a player without rank: no old title.
    net::CSPlayerRankData plain;
    // Copied so that only the name and the title differ. What changes in the row then comes from
    // these two fields alone.
    ranked.CopyTo(plain);
    plain.BaseDataList[0].RoleName = "Plain";
    plain.BaseDataList[0].GuanZhiID = 0;
    row->Refresh(net::CSRankIDCommonList::RANKID_FIGHT_VAL, &plain, 3, false);
    EXPECT_EQ(row->m_textOfficer->text(), "");
    EXPECT_EQ(heads.back(), "Plain");
    // A hero-class rank shows the ranked hero (the low half of the second parameter) instead of a head.
    const size_t before = heads.size();
    row->Refresh(net::CSRankIDCommonList::RANKID_HERO_LI_FIGHT_VAL, &ranked, 4, false);
    ASSERT_NE(row->HeroIcon(), nullptr);
    EXPECT_TRUE(row->HeroIcon()->Visible());
    // The hero icon hangs on the same node as the player's head. Both stay there, and the row only
    // changes which of them is visible.
    EXPECT_EQ(row->HeroIcon()->transform()->parent(), row->m_tfPlayerIcon.get());
    // The ranking form of the hero icon: no level, no grading.
    ASSERT_NE(row->HeroIcon()->m_textlevel, nullptr);
    EXPECT_FALSE(row->HeroIcon()->m_textlevel->sceneObject()->activeSelf());
    // Child 0 is the head, since it was made by the first refresh, before the hero icon joined the
    // node.
    EXPECT_FALSE(WidgetUtil::Shown(row->m_tfPlayerIcon->GetChild(0))) << "the head is hidden";
    EXPECT_EQ(heads.size(), before + 1) << "only the empty head is refreshed";
    EXPECT_EQ(heads.back(), "default");
    // And back to a player: the head again, the hero hidden.
    row->Refresh(net::CSRankIDCommonList::RANKID_FIGHT_VAL, &plain, 3, false);
    // The order matters here: a row that only showed things and never hid them would pass the
    // first switch and fail on the way back.
    EXPECT_FALSE(row->HeroIcon()->Visible());
    EXPECT_TRUE(WidgetUtil::Shown(row->m_tfPlayerIcon->GetChild(0)));
    // An empty place: the default head under the tip.
    row->Refresh(net::CSRankIDCommonList::RANKID_FIGHT_VAL, nullptr, 0, true);
    EXPECT_EQ(heads.back(), "default");
    EXPECT_TRUE(Shown(row->m_goPlayerTip.get()));
    EXPECT_FALSE(Shown(row->m_goPlayerInfo.get()));
    // Comparing the pointers proves the reuse, which a look at the name drawn could not tell from
    // a new widget.
    EXPECT_EQ(row->PlayerHead(), playerHead) << "reused, never made again";
    EXPECT_EQ(row->NullHead(), nullHead);
}

// Each list row gives its head widget the head click once, when the head is first made; refilled from
// the pool, the same click acts on the row's new player, and a hero-class entry's tap does nothing.
TEST_F(SocialWindowsTest, RankListRowsBindTheirHeadsClickOnceAndItActsOnTheirCurrentPlayer) {
    struct Restore {
        ~Restore() {
            ProfileHooks::showRoleHead = nullptr;
            ProfileHooks::bindHeadClick = nullptr;
        }
    } restore;
    std::map<Engine::Transform*, UIWindowWidget*> made;
    // Keyed by the icon node, because each row has its own. This lets the test find the tap that
    // belongs to a given row.
    std::map<Engine::Transform*, std::function<void()>> taps;
    std::map<Engine::Transform*, int> binds;
    ProfileHooks::showRoleHead = [&made](UIWindowBase& owner, Engine::Transform* parent, const net::CSRoleBaseShowData&) {
        UIWindowWidget*& w = made[parent];
        if (w == nullptr) {
            Engine::SceneObject* go = Engine::SceneObject::Create("head");
            go->transform()->SetParent(parent, false);
            w = owner.CreateWidget<UIWindowWidget>(go, true);
        }
        return w;
    };
    ProfileHooks::bindHeadClick = [&](UIWindowBase&, Engine::Transform* parent, std::function<void()> onClick) {
        // Counted per node, so a row that bound its click on every refill would show up as 2 or
        // more.
        ++binds[parent];
        taps[parent] = std::move(onClick);
    };
    std::vector<std::pair<uint64_t, std::string>> details;
    GameEvent::AddListener(IChatUI_Event::ShowPlayerDetail(), EventListener::Callable(this, [&details](uint64_t role, const std::string& name) {
                               details.emplace_back(role, name);
                           }));
    auto* ui = OpenWindow<PlayerRankUI>();
    ASSERT_TRUE(ui != nullptr && ui->Page() != nullptr);
    auto pkg = Pkg(net::netMacros::CS_CMD_GET_PLAYER_RANK_RES);
    net::CSGetPlayerRankRes& res = *pkg->Body->GetPlayerRankRes();
    res.RankTypeID = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_FIGHT_VAL);
    res.RankCnt = 20;
    for (size_t i = 0; i < 20; ++i) {
        res.RankList[i].BaseDataCnt = 1;
        // The role id follows the index and the name the place: index 3 is role 103 and "P4". A
        // tap that mixed up the two countings would report the wrong player.
        res.RankList[i].BaseDataList[0].RoleID = 100 + i;
        res.RankList[i].BaseDataList[0].RoleName = "P" + std::to_string(i + 1);
    }
    PlayerRankNetMgr::Instance().HandlePlayerRankData(CSMsgResult::NoError, pkg.get());
    RankPageUI* page = ui->Page();
    page->Refresh(net::CSRankIDCommonList::RANKID_FIGHT_VAL);
    const auto tapHead = [&taps](RankUIItem* row) {
        auto it = taps.find(row->m_tfPlayerIcon.get());
        // ASSERT works in this lambda because it returns nothing. It leaves only the lambda, not
        // the test, so the counts checked after each tap are still needed.
        ASSERT_NE(it, taps.end()) << row->m_textPlayerName->text() << " has no head click";
        it->second();
    };
    std::vector<RankUIItem*> rows = page->Rows();
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows[0]->m_textPlayerName->text(), "P4");
    tapHead(rows[0]);
    ASSERT_EQ(details.size(), 1u);
    // Place 4 has index 3, hence role 100 + 3.
    EXPECT_EQ(details.back(), (std::pair<uint64_t, std::string>{103, "P4"}));
    // Scrolled to the end, pooled rows show later players: each head's click was given once.
    page->List()->LoopRectView()->MovePanelToItemIndex(19);
    // The rows are asked for again after the move, since the pool may have given the earlier
    // pointers other players.
    rows = page->Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(binds.size(), made.size()) << "every head made has its click";
    // Some of these nodes have shown several players by now, yet each was bound a single time.
    for (const auto& [parent, count] : binds) EXPECT_EQ(count, 1);
    RankUIItem* last = nullptr;
    // Searched by index, because rows kept beyond the view's end may be in the list as well and
    // the last one shown need not be player 20.
    for (RankUIItem* row : rows)
        if (row->Index() == 19) last = row;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->m_textPlayerName->text(), "P20");
    tapHead(last);
    ASSERT_EQ(details.size(), 2u);
    // The bound function was given for an earlier player in a reused row, so it has to look up the
    // row's present entry when tapped. Index 19 gives role 119.
    EXPECT_EQ(details.back(), (std::pair<uint64_t, std::string>{119, "P20"}));
    // A hero-class entry shows no clickable head.
    const auto* entry = PlayerRankDataMgr::Instance().GetCurTypeRankList(net::CSRankIDCommonList::RANKID_FIGHT_VAL)[19].get();
    // The same entry under a hero-class ranking. Its data still names a player, so it is the
    // ranking type that must keep the tap from acting.
    last->Refresh(net::CSRankIDCommonList::RANKID_HERO_LI_FIGHT_VAL, entry, 20, false);
    const size_t tips = shownTips.size();
    tapHead(last);
    EXPECT_EQ(details.size(), 2u);
    // Doing nothing includes giving no tip, so both counts are compared.
    EXPECT_EQ(shownTips.size(), tips);
}

// The war-zone server id: a row starts with the flag off, even when made after the switch, and follows
// each later change.
TEST_F(SocialWindowsTest, RankRowsShowTheServerIdOnlyWhileTheWarZoneListIsShown) {
    auto* ui = OpenWindow<PlayerRankUI>();
    ASSERT_NE(ui, nullptr);
    IPlayerRankUI* events = GameEvent::Get<IPlayerRankUI>();
    ASSERT_NE(events, nullptr);
    // The own row must not exist yet; otherwise the switch below would reach it and the case of a
    // row made later would not be tested.
    ASSERT_EQ(ui->SelfItem(), nullptr);
    // Sent before the row is made. The event is not repeated for rows that begin to listen
    // afterwards.
    events->OnRankStateChange(1);
    ui->Refresh();
    RankUIItem* row = ui->SelfItem();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->m_textServerId, nullptr);
    net::CSPlayerRankData entry;
    entry.BaseDataCnt = 1;
    entry.BaseDataList[0].RoleName = "Far";
    // The server id is set in the entry throughout, so a hidden label can only come from the flag.
    entry.BaseDataList[0].SvrID = 12;
    row->Refresh(net::CSRankIDCommonList::RANKID_FIGHT_VAL, &entry, 4, false);
    EXPECT_FALSE(Shown(row->m_textServerId.get())) << "made after the switch, the row keeps flag 0";
    struct Case {
        int32_t state;
        bool shown;
    };
    // On, off and on again: the row now exists and hears each change. The refresh after the event
    // fills the label, so both calls are made in every round.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{1, true}}) {
        events->OnRankStateChange(c.state);
        row->Refresh(net::CSRankIDCommonList::RANKID_FIGHT_VAL, &entry, 4, false);
        EXPECT_EQ(Shown(row->m_textServerId.get()), c.shown) << c.state;
        if (c.shown) {
            EXPECT_EQ(row->m_textServerId->text(), "12服");
        }
    }
}

// A pooled row refilled with an entry whose kind hides a value, or that cannot fill it, shows none of the
// previous entry's values.
TEST_F(SocialWindowsTest, AReusedRankRowShowsNoValueOfThePreviousEntry) {
    auto* ui = OpenWindow<PlayerRankUI>();
    ASSERT_NE(ui, nullptr);
    ui->Refresh();
    RankUIItem* row = ui->SelfItem();
    ASSERT_NE(row, nullptr);
    net::CSPlayerRankData full;
    full.BaseDataCnt = 1;
    full.BaseDataList[0].RoleName = "Full";
    full.SpecParamCnt = 2;
    full.SpecParam[0] = 42;
    full.SpecParam[1] = 1001;
    net::CSPlayerRankData bare;
    full.CopyTo(bare);
    // Only the count is cleared; the values 42 and 1001 remain in the copied array. The row has to
    // go by the count, or it would show values the entry does not claim to have.
    bare.SpecParamCnt = 0;
    struct Case {
        int first, then;
        const net::CSPlayerRankData* thenEntry;
        // A pointer to member names the label to check, so one loop serves labels of different
        // rankings on the same row.
        Engine::Ref<Engine::Text> RankUIItem::*text;
    };
    // The first five cases keep the kind of ranking and take the values away. The last two keep
    // the values and change the kind, so that the label checked no longer belongs to what is
    // shown.
    const Case cases[] = {
        {202, 202, &bare, &RankUIItem::m_textFightVal}, {204, 204, &bare, &RankUIItem::m_textMidValue},
        {205, 205, &bare, &RankUIItem::m_textDailyValue}, {207, 207, &bare, &RankUIItem::m_textEliteStar},
        {211, 211, &bare, &RankUIItem::m_textTeamFight}, {204, 201, &full, &RankUIItem::m_textMidValue},
        {202, 205, &full, &RankUIItem::m_textFightVal},
    };
    const auto type = [](int id) { return static_cast<net::CSRankIDCommonList>(id); };
    for (const Case& c : cases) {
        Engine::Text* text = (row->*c.text).get();
        ASSERT_NE(text, nullptr) << c.first;
        row->Refresh(type(c.first), &full, 4, false);
        // Without this check the empty text at the end would prove nothing, since a label that was
        // never filled is empty too.
        EXPECT_FALSE(text->text().empty()) << c.first << " fills its value";
        row->Refresh(type(c.then), c.thenEntry, 5, false);
        EXPECT_EQ(text->text(), "") << c.first << " then " << c.then;
    }
}

TEST_F(SocialWindowsTest, AFriendRankingAnswerAfterItsWindowClosedTouchesNothing) {
    // The host keeps its answers until it is pumped, as the platform answers in a later frame.
    auto owned = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
    // The library takes over ownership in the next statement, so a plain pointer is kept to steer
    // the host. It is valid until Unregist.
    WebGLMiniGame::StandinMiniGameHost* host = owned.get();
    WebGLMiniGame::MiniGameLib::RegistImp(std::move(owned));
    // Removes the host also when an ASSERT ends the test early, so the following tests do not find
    // it registered.
    struct Unregister {
        ~Unregister() { WebGLMiniGame::MiniGameLib::Unregist(); }
    } unregister;
    auto* ui = OpenWindow<WXPlayerRankUI>();
    ASSERT_NE(ui, nullptr);
    ui->Init(net::CSRankIDCommonList::RANKID_FIGHT_VAL);
    // Init alone sends one request, and it stays pending because the host answers only when
    // pumped.
    ASSERT_EQ(host->PendingCount(), 1u) << "the friends' authorisation is asked";
    // Answered while open: the button and tip follow the code.
    host->friendAuthCode = 2;
    host->Pump();
    EXPECT_TRUE(Shown(ui->m_btnRepeatAuth.get()));
    Press(ui->m_btnRepeatAuth.get());
    ASSERT_EQ(host->PendingCount(), 1u) << "the privacy setting is asked";
    // A second Init adds a new authorisation request to the privacy request still waiting, which
    // gives two of different kinds.
    ui->Init(net::CSRankIDCommonList::RANKID_FIGHT_VAL);
    ASSERT_EQ(host->PendingCount(), 2u);
    // Closed with both requests outstanding. Their callbacks still exist in the host and will be
    // run by the next Pump.
    Mgr().CloseWindow<WXPlayerRankUI>();
    Frames(3);
    ASSERT_EQ(Window<WXPlayerRankUI>(), nullptr);
    // The late answers find no window: nothing is shown, nothing more is asked.
    host->privacyNeeded = 0;
    host->friendAuthCode = 0;
    // Both answers now carry 0 and reach callbacks whose window is gone. A callback that still
    // acted would be seen in a shown ranking or in a follow-up request.
    host->Pump();
    EXPECT_EQ(host->openDataShownCount, 0);
    // Zero pending also proves that both answers were delivered, so the callbacks really ran and
    // were not merely left waiting.
    EXPECT_EQ(host->PendingCount(), 0u);
}

// The invitation exchange does not go through the server: its answers and notifications change nothing.
TEST_F(SocialWindowsTest, TeamInvitationAnswersAndNotificationsChangeNothing) {
    TeamNetMsgMgr& net = TeamNetMsgMgr::Instance();
    auto partner = std::make_shared<ContactsData>();
    partner->roleId = 7;
    // A ranking answer serves as the package, since the team handlers take nothing from it.
    auto pkg = Pkg(net::netMacros::CS_CMD_GET_PLAYER_RANK_RES);
    // Each exchange is run as request and answer, followed by the two notifications. None of them
    // may change the team state checked at the end.
    net.InviteFriendBattleReq(partner, TeamSys::kChapterTypeNormal);
    net.InviteFriendBattleRes(CSMsgResult::NoError, pkg.get(), partner, TeamSys::kChapterTypeNormal);
    net.KickBattleTeamPlayerReq(7, TeamSys::kChapterTypeNormal);
    net.KickBattleTeamPlayerRes(CSMsgResult::NoError, pkg.get(), 7);
    net.AccpetInviteBattleReq(7, TeamSys::kChapterTypeNormal);
    net.AccpetInviteBattleRes(CSMsgResult::NoError, pkg.get(), 7);
    net.NotifyOtherPlayerInviteBattle(CSMsgResult::NoError, pkg.get());
    net.NotifyCancelInviteBattle(CSMsgResult::NoError, pkg.get());
    // The three checks cover being in a team, invitations sent and an invitation received.
    EXPECT_FALSE(TeamSys::Instance().IsInTeam());
    EXPECT_TRUE(TeamSys::Instance().GetAllInviteFriendList().empty());
    EXPECT_FALSE(TeamSys::Instance().IsShouDaoYaoQing());
}

TEST_F(SocialWindowsTest, TeamInvitationsLiveUntilTheirTimeAndAReplacementKeepsItsOwn) {
    int shownTip = 0, closedTip = 0;
    GameEvent::AddListener(ITeamUI_Event::ShowInviteTeammateUI(), EventListener::Callable(this, [&shownTip] { ++shownTip; }));
    GameEvent::AddListener(ITeamUI_Event::CloseInviteTeammateUI(), EventListener::Callable(this, [&closedTip] { ++closedTip; }));
    TeamSys& team = TeamSys::Instance();
    auto friendOf = [](uint64_t role) {
        auto c = std::make_shared<ContactsData>();
        c->roleId = role;
        return c;
    };
    // Called directly, as the answer handler of the network manager leaves the team store
    // untouched.
    team.HanldInviteFriendBattleRes(friendOf(7), TeamSys::kChapterTypeNormal);
    EXPECT_EQ(shownTip, 1);
    EXPECT_TRUE(team.IsInTeam());
    EXPECT_TRUE(team.IsWaitingJoin());
    // m_time is the moment the invitation ends, in server seconds, so taking away kNow gives its
    // length. The server clock here is set by hand, while the timer runs on the frames below.
    const int32_t wait = team.GetAllInviteFriendList().front()->m_time - static_cast<int32_t>(kNow);
    // Half-way the invitation is replaced: the first one's timer must not end the second.
    ASSERT_EQ(wait, 30);
    // Eighty frames of 0.2 seconds are 16 seconds, just past the middle of the 30. The replacement
    // made then should last until second 46.
    Frames(80, 0.2f);
    team.HanldInviteFriendBattleRes(friendOf(7), TeamSys::kChapterTypeNormal);
    Frames(80, 0.2f);
    // At 32 seconds the first invitation's time is over. Still being in the team shows that its
    // timer was dropped when it was replaced.
    EXPECT_TRUE(team.IsInTeam());
    Frames(80, 0.2f);
    // At 48 seconds the second invitation is over as well, 32 seconds after it was made.
    EXPECT_FALSE(team.IsInTeam());
    // One closing for two invitations: the replaced one must not announce its own end.
    EXPECT_EQ(closedTip, 1);
    EXPECT_EQ(shownTips.back(), Text(20190018));
}

TEST_F(SocialWindowsTest, AnInvitationRowMakesItsHeadOnceAndShowsEachFillsOwnPlayer) {
    struct Restore {
        ~Restore() {
            ProfileHooks::showContactHead = nullptr;
            ProfileHooks::showRoleHead = nullptr;
            ProfileHooks::bindHeadClick = nullptr;
        }
    } restore;
    std::vector<std::string> heads;
    std::function<void()> tap;
    int made = 0;
    ProfileHooks::bindHeadClick = [&](UIWindowBase&, Engine::Transform* parent, std::function<void()> onClick) {
        // Gives the node a child once, so the child count at the end tells whether the row asked
        // for a second head.
        if (parent->childCount() == 0) Engine::SceneObject::Create("head")->transform()->SetParent(parent, false);
        ++made;
        tap = std::move(onClick);
    };
    ProfileHooks::showContactHead = [&heads](UIWindowBase&, Engine::Transform*, const ContactHead& c) {
        // The prefix records which of the two hooks drew the head, so the cases can tell a
        // friend's head from one made of show data.
        heads.push_back("friend " + std::to_string(c.head));
    };
    ProfileHooks::showRoleHead = [&heads](UIWindowBase&, Engine::Transform*, const net::CSRoleBaseShowData& role) -> UIWindowWidget* {
        heads.push_back("role " + role.RoleName);
        return nullptr;
    };
    std::vector<std::pair<uint64_t, std::string>> details;
    GameEvent::AddListener(IChatUI_Event::ShowPlayerDetail(), EventListener::Callable(this, [&details](uint64_t role, const std::string& name) {
                               details.emplace_back(role, name);
                           }));
    auto seven = std::make_shared<ContactsData>();
    seven->roleId = 7;
    seven->roleName = "Seven";
    seven->head = 11;
    TeamSys::Instance().HanldInviteFriendBattleRes(seven, TeamSys::kChapterTypeNormal);
    auto* ui = OpenWindow<InviteFriendUI>();
    ASSERT_NE(ui, nullptr);
    ui->Init(true);
    Frames(2);
    ASSERT_EQ(ui->Rows().size(), 1u);
    InviteFriendUIItem* row = ui->Rows()[0];
    ASSERT_GT(row->m_tfIcon->childCount(), 0);
    // Held in a std::function that is empty until the row has bound its click; calling it empty
    // would throw.
    ASSERT_TRUE(tap);
    // A sent invitation's head is the friend's; a tap asks for his detail under the friend's name.
    struct Case {
        bool isInvite;
        uint64_t role;
        const char* head;
        const char* name;
    };
    // One row goes through a sent invitation, a received one, and a received one from role 4242,
    // the test player himself.
    for (const Case& c : {Case{true, 7, "friend 11", "Seven"}, Case{false, 9, "role Nine", "Nine"}, Case{false, 4242, "role Me", ""}}) {
        // For the sent invitation the store's own record is used. The received cases replace this
        // pointer with a fresh record and leave the store as it is.
        auto data = TeamSys::Instance().GetAllInviteFriendList().front();
        if (!c.isInvite) {
            // The same row reused for a received invitation, which carries the sender's show data.
            data = std::make_shared<TeamInviteData>();
            data->RoleId = c.role;
            data->BaseShowData = std::make_shared<net::CSRoleBaseShowData>();
            data->BaseShowData->RoleName = c.role == 4242 ? "Me" : "Nine";
        }
        row->Init(c.isInvite, data);
        EXPECT_EQ(heads.back(), c.head);
        const size_t before = details.size();
        // `tap` was bound once, at the row's first fill. To report the right player it has to read
        // the data the row holds now, not the data it held when bound.
        tap();
        if (c.role == 4242) {
            // Compared with the count before the tap, as the earlier cases have already added
            // their details.
            EXPECT_EQ(details.size(), before) << "no detail of the player himself";
        } else {
            ASSERT_EQ(details.size(), before + 1) << c.head;
            EXPECT_EQ(details.back(), (std::pair<uint64_t, std::string>{c.role, c.name}));
        }
    }
    EXPECT_EQ(made, 1) << "the head is made once per row";
    EXPECT_EQ(row->m_tfIcon->childCount(), 1);
}

TEST_F(SocialWindowsTest, TheInviteTipOpensOnlyForATeamOrAReceivedInvitation) {
    // Neither a team nor an invitation exists, so the call refuses. The frames after it would let
    // a window appear if one had been requested all the same.
    EXPECT_FALSE(TeamUIController::ShowInviteTip());
    Frames(3);
    EXPECT_EQ(Window<MainInviteTipUI>(), nullptr);
    auto contact = std::make_shared<ContactsData>();
    contact->roleId = 7;
    TeamSys::Instance().HanldInviteFriendBattleRes(contact, TeamSys::kChapterTypeNormal);
    // The sent invitation put the player into a team, and that alone is enough to open the tip.
    EXPECT_TRUE(TeamUIController::ShowInviteTip());
    Frames(3);
    EXPECT_NE(Window<MainInviteTipUI>(), nullptr);
}

// A received invitation opens the tip and vibrates the phone, silently once the player set the switch
// that stops the vibration.
TEST_F(SocialWindowsTest, AReceivedInvitationVibratesUnlessTheSwitchIsSet) {
    struct Platform {
        Platform() {
            // Registers a platform only when there is none, and `ours` remembers it, so the
            // destructor never removes one that somebody else installed.
            if (WukGame::DPlatform::GetImp() == nullptr) {
                WukGame::DPlatform::RegistImp(std::make_unique<WukGame::PlatformImp>());
                ours = true;
            }
        }
        ~Platform() {
            if (ours) WukGame::DPlatform::Unregist();
        }
        bool ours = false;
    } platform;
    auto contact = std::make_shared<ContactsData>();
    contact->roleId = 8;
    // Puts a received invitation into the store directly, since the network notification does not
    // create one.
    TeamSys::Instance().AddReceivedInviteForTests(contact, TeamSys::kChapterTypeNormal);
    ASSERT_TRUE(TeamSys::Instance().IsShouDaoYaoQing());
    for (const bool silent : {true, false}) {
        TeamSys::Instance().CloseInviteShock = silent;
        // The counter runs on for the whole process, so the test looks at the difference. Silent
        // adds 0, and the other round adds 1.
        const int before = Engine::SystemInfo::vibrateCount();
        EXPECT_TRUE(TeamUIController::ShowInviteTip()) << silent;
        Frames(3);
        // The switch stops only the vibration; the tip window must open in both rounds.
        EXPECT_NE(Window<MainInviteTipUI>(), nullptr) << silent;
        EXPECT_EQ(Engine::SystemInfo::vibrateCount(), before + (silent ? 0 : 1)) << silent;
        // Closed between the rounds, so the second one opens the tip anew and does not find it
        // already open.
        UISys::Mgr()->CloseWindow<MainInviteTipUI>();
        Frames(2);
    }
    TeamSys::Instance().ClearData();
}

}  // namespace
}  // namespace KyvGame::SocialTest
