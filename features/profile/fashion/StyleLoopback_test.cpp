// The style window over loopback: the title page and the fashion page send their requests to the
// stand-in game server, whose answers land in the head and fashion data and in the pages' texts; a
// refusal shows its tip and changes nothing. Another player's figure wears the cloth of the fashion
// state its profile keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/SceneObject.h"
#include "features/profile/ProfileLoopbackFixture.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/decoration/StyleDecorationPage.h"
#include "features/profile/widgets/PlayerHeadItem.h"
#include "features/profile/fashion/FashionData.h"
#include "features/profile/fashion/StyleFashionPage.h"
#include "features/profile/fashion/StyleTitlePage.h"
#include "features/profile/fashion/StyleUI.h"
#include "features/profile/heads/HeadNetMgr.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/OtherPlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/Fashion.h"
#include "protocol/schema/FashionRankGuide.h"
#include "protocol/schema/HeadTitle.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"
#include "ui/common/UIActorWidget.h"

namespace KyvGame::ProfileTest {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

// Starts each test from a role that can pay for nothing, so a test grants what an unlock needs and
// can check the refusal before it. The helpers open the window, search its texts and hand out
// potions.
class StyleLoopbackTest : public ProfileLoopback {
protected:
    // A role with no gold, diamonds or potions.
    void SetUpClient() override {
        // The model is edited before the base set-up runs, so the client starts from the emptied
        // role.
        Prepare([](StandIn::PlayerModel& p) {
            p.gold = 0;
            p.diamond = 0;
            // Taking the counted amount empties the stack whatever the model holds by default.
            p.TakeItem(1001, p.CountOf(1001));
        });
        ProfileLoopback::SetUpClient();
        // A fatal assertion leaves only the function it is in, so without this check the lines
        // below would run on a client that was not set up.
        if (HasFatalFailure()) return;
        ClientRole().BodyType = 1;
        // StyleDataMgr is one shared instance, so its fashion state is refreshed here without
        // server data, after the body type is set.
        StyleDataMgr::Instance().FashionData().UpdateFashionData(nullptr);
    }
    // The window opens asynchronously. This pumps until the window manager has it and gives null
    // if it never comes, which is why callers assert the result.
    StyleUI* OpenStyle(StylePageType type) {
        StyleUI::Open(type);
        if (!Pump([] { return UISys::Mgr()->GetWindow<StyleUI>() != nullptr; })) return nullptr;
        return Window<StyleUI>();
    }
    // Matches a part of any text under the root, so "200" would also be found in "1200".
    static bool HasText(Engine::SceneObject* root, const std::string& part) {
        const auto texts = TextsOf(root);
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
    // Two experience potions on the server, pushed to the client's bag.
    void GivePotions(uint32_t n) {
        // A failed assertion here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(game->UpdatePlayer(Uin(), [n](StandIn::PlayerModel& p) { p.AddItem(1001, n, 0); }, StandIn::ModelPart::kBag));
        // Waits for the push to reach the client, because the pages check the client's bag and not
        // the server's. At least n is enough, so potions already held do no harm.
        ASSERT_TRUE(Pump([n] { return ActorHelper::GetItemCountByItemId(1001) >= static_cast<int32_t>(n); }));
    }

};

// Takes title 101 through its three button states: unlock while locked, change once active, unwear
// once worn. Each step waits for the data first and then for the button, since the page redraws on
// an event after the data has changed.
TEST_F(StyleLoopbackTest, ATitleIsUnlockedAndWornFromTheTitlePage) {
    StyleUI* ui = OpenStyle(StylePageType::Title);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->Switch()->GetChildPage<StyleTitlePage>();
    ASSERT_NE(page, nullptr);
    // The one sample title is selected first; its name goes to the window's panel.
    ASSERT_EQ(page->SelectedID(), 101u);
    EXPECT_TRUE(HasText(ui->gameObject(), "开路先锋"));
    EXPECT_TRUE(HasText(ui->gameObject(), "持有一瓶经验药水。"));
    ASSERT_TRUE(Shown(page->m_btnUnlock.get()));
    // Without the potion the unlock is refused on the client with the condition as its tip.
    Press(page->m_btnUnlock.get());
    EXPECT_TRUE(TipShown("持有一瓶经验药水。"));
    EXPECT_EQ(Count(netMacros::CS_CMD_TITLE_UNLOCK_REQ), 0u);
    GivePotions(1);
    // The same button now passes the client's check, because the potion has arrived in its bag.
    Press(page->m_btnUnlock.get());
    ASSERT_TRUE(Pump([] { return HeadDataMgr::Instance().GetTitleItem(101)->IsActive(); }));
    // Index 0 is the first request of this kind the server got, so the refused press before it
    // left none.
    EXPECT_EQ(Received(netMacros::CS_CMD_TITLE_UNLOCK_REQ, 0)->Body->TitleUnlockReq()->TitleID, 101u);
    ASSERT_TRUE(Pump([page] { return Shown(page->m_btnChange.get()); }));
    // Unlock and change exclude each other, as one needs a locked title and the other an active
    // one.
    EXPECT_FALSE(Shown(page->m_btnUnlock.get()));
    Press(page->m_btnChange.get());
    ASSERT_TRUE(Pump([] { return HeadDataMgr::Instance().GetWearTitleID() == 101u; }));
    ASSERT_TRUE(Pump([page] { return Shown(page->m_btnUnwear.get()); }));
    EXPECT_FALSE(Shown(page->m_btnChange.get()));
    // Guards front(), which must not be called on an empty vector.
    ASSERT_FALSE(page->Items().empty());
    StyleTitlePageTitleItem* item = page->Items().front();
    EXPECT_TRUE(Shown(item->m_imgWearing.get()));
    // The item reads its title's row for the panel and the preview.
    const HeadItemPtr title = HeadDataMgr::Instance().GetTitleItem(101);
    EXPECT_EQ(item->GetName(), "开路先锋");
    EXPECT_EQ(item->GetActiveDesc(), "持有一瓶经验药水。");
    EXPECT_EQ(item->GetIcon(), "title_101");
    EXPECT_EQ(item->GetValidTime(), title->GetValidTime());
    EXPECT_EQ(item->GetImpactData(), title->ImpactData());
}

// Follows the coat, fashion 9002, from locked to active, worn and taken off again, checking at
// each step which of the page's buttons shows.
TEST_F(StyleLoopbackTest, AFashionIsActivatedWornAndTakenOffFromTheFashionPage) {
    StyleUI* ui = OpenStyle(StylePageType::Title);
    ASSERT_NE(ui, nullptr);
    // The potions come before the page is shown, because they make the coat affordable and so get
    // it listed.
    GivePotions(2);
    // No window hosts the page yet: the style window's page area does here.
    auto* page = ui->CreateWidgetByType<StyleFashionPage>(ui->m_tfActivityNodeContent.get());
    ASSERT_NE(page, nullptr);
    // Called by hand, since no page manager switches to this page here.
    page->OnPageShowed(0, 1);
    // The golden mantle is neither owned nor affordable: not listed.
    ASSERT_EQ(page->DataList().size(), 2u);
    EXPECT_EQ(page->SelectedID(), 9001u) << "the default cloth of parameter 215";
    // The coat is looked up by its id, so the test does not depend on the order of the list.
    StyleFashionPageFashionItem* coat = nullptr;
    for (auto* item : page->Items())
        if (item->GetFashionID() == 9002) coat = item;
    ASSERT_NE(coat, nullptr);
    EXPECT_TRUE(Shown(coat->m_tfRedPoint.get()));
    Press(coat->m_btnClick.get());
    // The whole window is searched, because the description and attributes may be drawn outside
    // the page's own node.
    EXPECT_TRUE(HasText(ui->gameObject(), "用两瓶经验药水缝制而成。"));
    EXPECT_TRUE(HasText(ui->gameObject(), "+120"));
    EXPECT_TRUE(HasText(ui->gameObject(), "+5%"));
    ASSERT_TRUE(Shown(page->m_btnActive.get()));
    // Wearing is not offered until the fashion is active.
    EXPECT_FALSE(Shown(page->m_btnWear.get()));
    Press(page->m_btnActive.get());
    // Activation takes a round trip to the server, so the state is pumped for and not read right
    // after the press.
    ASSERT_TRUE(Pump([] { return StyleDataMgr::Instance().FashionData().GetFashionInfoByID(9002)->IsActive(); }));
    EXPECT_EQ(Received(netMacros::CS_CMD_ACTIVE_FASHION_REQ, 0)->Body->ActiveFashionReq()->FashionID, 9002);
    EXPECT_EQ(StyleDataMgr::Instance().LastActiveFashionID, 9002u);
    ASSERT_TRUE(Pump([page] { return Shown(page->m_btnWear.get()); }));
    EXPECT_FALSE(Shown(page->m_btnActive.get()));
    Press(page->m_btnWear.get());
    ASSERT_TRUE(Pump([] { return StyleDataMgr::Instance().FashionData().GetWearingClothFashion() == 9002u; }));
    ASSERT_TRUE(Pump([page] { return Shown(page->m_btnUnload.get()); }));
    EXPECT_TRUE(ui->IsFashionDirty());
    Press(page->m_btnUnload.get());
    ASSERT_TRUE(Pump([page] { return page->SelectedID() == 9001u; })) << "taken off: the default cloth is selected";
    // Taking the coat off leaves the default cloth 9001 as the worn one, not an empty value.
    EXPECT_EQ(StyleDataMgr::Instance().FashionData().GetWearingClothFashion(), 9001u);
}

// Makes the two sides disagree about the gold, so that the refusal has to come from the server.
// The fashion must stay locked even though its id was already recorded as the last one activated.
TEST_F(StyleLoopbackTest, AnActivationTheServerRefusesShowsItsTipAndLeavesTheFashionLocked) {
    // The client believes it holds the gold; the server's role has none.
    ClientRole().Gold = 500;
    game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& p) { p.gold = 0; });
    StyleDataMgr::Instance().FashionData().UpdateFashionData(nullptr);
    // Sent through the net manager and not by a button, so no check of the page can stop it first.
    StyleNetMgr::Instance().ActiveFashionReq(9003);
    // On a timeout the message names the last tip shown; the empty check is there because back()
    // needs at least one element.
    ASSERT_TRUE(Pump([this] { return TipShown(G::R(StandIn::kCurrencyShort)); })) << (shownTips.empty() ? "no tip" : shownTips.back());
    EXPECT_FALSE(StyleDataMgr::Instance().FashionData().GetFashionInfoByID(9003)->IsActive());
    EXPECT_EQ(StyleDataMgr::Instance().LastActiveFashionID, 9003u) << "recorded before the answer";
}

// Buys and wears head frame 2002 on a page nested in a page: the window switches to the decoration
// page, whose own page manager switches to the frames.
TEST_F(StyleLoopbackTest, AHeadFrameIsBoughtAndWornFromTheDecorationPage) {
    // The head info is fetched before the window opens, so the page has a frame in use to show
    // from the start.
    HeadNetMgr::Instance().SendHeadInfoReq();
    ASSERT_TRUE(Pump([] { return HeadDataMgr::Instance().HeadInfoRes() != nullptr; }));
    StyleUI* ui = OpenStyle(StylePageType::Decoration);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->Switch()->GetChildPage<StyleDecorationPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Switch()->TabCount(), 3);
    // Tabs are found by their id, which is the value of the page type, and not by position.
    page->Switch()->TabOnClick(page->Switch()->GetTabById(static_cast<int>(StyleDecorationPageType::HeadFrame)));
    Frame();
    auto* frames = page->Switch()->GetChildPage<StyleDecorationHeadFramePage>();
    ASSERT_NE(frames, nullptr);
    // The frame in use is shown with nothing lit; the badge frame (shown once owned) is not listed.
    ASSERT_NE(page->Selection(), nullptr);
    // The outer page's selection and the inner list's differ until a cell is clicked: here the
    // outer one is frame 2001 while the list has none.
    EXPECT_EQ(page->Selection()->ID(), 2001);
    EXPECT_EQ(frames->SelectedID(), StyleDecorationTabPage::INVALID_ID_VALUE);
    EXPECT_EQ(frames->DataList().size(), 2u);
    EXPECT_TRUE(Shown(page->m_btnWear.get()));
    StyleDecorationItemBase* golden = nullptr;
    // Searches the cells now on screen, as a press needs a cell that exists.
    for (auto* item : frames->ShownItems())
        if (item->GetID() == 2002) golden = item;
    ASSERT_NE(golden, nullptr);
    Press(golden->m_btnClick.get());
    EXPECT_EQ(frames->SelectedID(), 2002u);
    // The click reaches the preview as well, before anything is bought.
    EXPECT_EQ(page->Preview()->FrameSprite(), "frame_2002");
    EXPECT_TRUE(HasText(ui->gameObject(), "黄金头像框"));
    EXPECT_TRUE(HasText(ui->gameObject(), "200"));
    ASSERT_TRUE(Shown(page->m_btnUnlock.get()));
    EXPECT_TRUE(Shown(page->m_btnGoto.get())) << "a locked frame keeps the way to the summon window";
    GiveGold(300);
    Press(page->m_btnUnlock.get());
    ASSERT_TRUE(Pump([] { return HeadDataMgr::Instance().GetHeadFrameItem(2002)->IsActive(); }));
    EXPECT_EQ(Received(netMacros::CS_CMD_UNLOCK_HEAD_FRAME_REQ, 0)->Body->UnlockHeadFrameReq()->HeadFrameID, 2002);
    // The redraw is asked for directly, so the button can be checked on the next line without
    // pumping.
    page->RefreshCurSelectParam();
    ASSERT_TRUE(Shown(page->m_btnChange.get()));
    Press(page->m_btnChange.get());
    ASSERT_TRUE(Pump([] { return HeadDataMgr::Instance().IsCurUseHeadIcon(HeadDataMgr::Instance().GetHeadFrameItem(2002).get()); }));
    // The cell pointer from before the purchase is read again, which relies on frame 2002 keeping
    // its cell across the redraw.
    EXPECT_TRUE(Shown(golden->m_imgWearing.get())) << "the rows redraw on the head info";
    EXPECT_TRUE(Shown(golden->m_imgSelectLight.get()));
}

// The press must end on the client: no request and no tip, unlike a title that cannot be unlocked,
// which shows its condition.
TEST_F(StyleLoopbackTest, AChatFrameShortOfDiamondsIsNotRequested) {
    StyleUI* ui = OpenStyle(StylePageType::Decoration);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->Switch()->GetChildPage<StyleDecorationPage>();
    ASSERT_NE(page, nullptr);
    page->Switch()->TabOnClick(page->Switch()->GetTabById(static_cast<int>(StyleDecorationPageType::ChatFrame)));
    Frame();
    auto* chats = page->Switch()->GetChildPage<StyleDecorationChatFramePage>();
    ASSERT_NE(chats, nullptr);
    StyleDecorationItemBase* cloud = nullptr;
    for (auto* item : chats->ShownItems())
        if (item->GetID() == 3002) cloud = item;
    ASSERT_NE(cloud, nullptr);
    Press(cloud->m_btnClick.get());
    ASSERT_TRUE(Shown(page->m_btnUnlock.get()));
    // Counted before the press, so tips from opening the window do not matter.
    const size_t tips = shownTips.size();
    Press(page->m_btnUnlock.get());
    // Something that must not happen cannot be pumped for, so one frame is run and the counts are
    // checked after it.
    Frame();
    EXPECT_EQ(Count(netMacros::CS_CMD_UNLOCK_CHAT_FRAME_REQ), 0u);
    EXPECT_EQ(shownTips.size(), tips) << "a chat frame short of currency stops without a tip";
}

// Other players of the stand-in's world, whose profiles come without fashions: one is handed the
// potion brewer's coat as a worn fashion, one keeps the empty state.
class OtherPlayerFigureTest : public StyleLoopbackTest {
protected:
    // Each player has two ids: SetRole files the role under the uin, while Fetch asks for it by
    // role id.
    static constexpr uint32_t kDresserUin = 30011, kPlainUin = 30012;
    static constexpr uint64_t kDresserRole = 778011, kPlainRole = 778012;

    void SetUpClient() override {
        // The base set-up comes first, since the roles are added to the game server it starts.
        StyleLoopbackTest::SetUpClient();
        if (HasFatalFailure()) return;
        for (auto [uin, roleId] : {std::pair{kDresserUin, kDresserRole}, std::pair{kPlainUin, kPlainRole}}) {
            GameServerStandIn::Role other;
            other.roleId = roleId;
            other.name = "Other" + std::to_string(uin);
            game->SetRole(uin, other);
        }
    }
    void TearDownClient() override {
        // The hook is static and outlives the fixture, so a recorder left in it would use a
        // destroyed object. Without the flag, a test that never recorded would overwrite the real
        // hook with an empty function.
        if (m_recording) UIActorWidget::hooks.matchModelId = m_matchModelId;
        StyleLoopbackTest::TearDownClient();
    }
    // Gives null when no answer arrives while pumping.
    std::shared_ptr<OtherPlayerData> Fetch(uint64_t roleId) {
        std::shared_ptr<OtherPlayerData> other;
        RoleDetailNet::RequestRoleDetail(roleId, [&other](std::shared_ptr<OtherPlayerData> p) { other = std::move(p); });
        return Pump([&other] { return other != nullptr; }) ? other : nullptr;
    }
    // The cloth each figure asks the match table for, through the client's own look-up.
    void RecordCloths() {
        m_recording = true;
        m_matchModelId = UIActorWidget::hooks.matchModelId;
        UIActorWidget::hooks.matchModelId = [this](int32_t body, uint32_t cloth) {
            asked.push_back(cloth);
            // The saved look-up still decides the result, so figures get the model they would get
            // without the recorder.
            return m_matchModelId ? m_matchModelId(body, cloth) : 0u;
        };
    }
    std::vector<uint32_t> asked;

private:
    bool m_recording = false;
    std::function<uint32_t(int32_t, uint32_t)> m_matchModelId;
};

// Gives one player a worn coat and leaves the other as fetched, then draws a figure for each and
// compares the cloths they ask for.
TEST_F(OtherPlayerFigureTest, AnotherPlayersFigureWearsTheClothOfItsProfileOrTheDefaultOne) {
    std::shared_ptr<OtherPlayerData> dresser = Fetch(kDresserRole);
    ASSERT_NE(dresser, nullptr);
    ASSERT_NE(dresser->FashionData(), nullptr);
    EXPECT_EQ(dynamic_cast<const PlayerFashionData*>(dresser->FashionData())->GetWearingClothFashion(), 9001u)
        << "the public record carries no fashions: the default cloth";
    net::CSFashionData worn;
    // The count says how many entries of the list are filled; here they are 9002, marked as worn,
    // and 9003, which is only listed.
    worn.FashionCount = 2;
    worn.FashionList[0].FashionID = 9002;
    worn.FashionList[0].IsWear = 1;
    worn.FashionList[1].FashionID = 9003;
    dresser->UpdateFashionData(worn);
    // Read again after the update, so the test does not assume that the earlier pointer is still
    // the current one.
    auto* fashion = dynamic_cast<const PlayerFashionData*>(dresser->FashionData());
    ASSERT_NE(fashion, nullptr);
    EXPECT_EQ(fashion->GetWearingClothFashion(), 9002u);
    ASSERT_NE(fashion->GetFashionInfoByID(9003), nullptr);
    EXPECT_TRUE(fashion->GetFashionInfoByID(9003)->IsActive()) << "owned, not worn";
    std::shared_ptr<OtherPlayerData> plain = Fetch(kPlainRole);
    ASSERT_NE(plain, nullptr);

    StyleUI* ui = OpenStyle(StylePageType::Title);
    ASSERT_NE(ui, nullptr);
    // Recording starts once the window is open, so look-ups made while it opened are not in the
    // list compared at the end.
    RecordCloths();
    UIActorWidget* figure = ui->CreateWidgetByType<UIActorWidget>(ui->transform());
    ASSERT_NE(figure, nullptr);
    figure->UpdatePlayerModel(dresser.get());
    // The stand-in's roles have body type 0, which every cloth of the sample match table dresses in model 101.
    EXPECT_EQ(figure->GetModelId(), 101u);
    UIActorWidget* other = ui->CreateWidgetByType<UIActorWidget>(ui->transform());
    ASSERT_NE(other, nullptr);
    other->UpdatePlayerModel(plain.get());
    // Both figures end up with model 101, so the model alone cannot tell the coat from the default
    // cloth; the recorded look-ups can.
    EXPECT_EQ(other->GetModelId(), 101u);
    EXPECT_EQ(asked, (std::vector<uint32_t>{9002, 9001})) << "the worn coat, then the default cloth of parameter 215";
}

}  // namespace
}  // namespace KyvGame::ProfileTest
