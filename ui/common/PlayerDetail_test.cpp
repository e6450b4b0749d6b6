/*
 * Tests the player card window and the profile pages against hooks that record calls instead of
 * real services. The first fixture supplies text rows, points the hooks at its own sets and
 * vectors, and builds viewed players from a public role record. A test then opens the window,
 * clicks a button or raises an event, and reads the widgets or the recorded requests. The second
 * fixture adds helpers for the single pages, which are filled through Init. The hooks are shared
 * by all tests, so the fixtures clear what was set when a test ends.
 */
#include "ui/common/PlayerDetailUI.h"

#include "config/FuncGateOverrideTestUtil.h"
#include "config/schema/Attribute.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/OtherPlayerData.h"
#include "ui/common/ChatBaseData.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/CommonUIController.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/PlayerProfilePages.h"
#include "ui/common/RewardItem.h"
#include "ui/common/RewardTipsUI.h"
#include "ui/common/WidgetTestUtil.h"

namespace KyvGame::WidgetTest {
namespace {

// Tests steer the code through the fields here: friends and blocked answer the isFriend and
// isBlack hooks, and gates closes functions. The vectors tips, sent and chats collect what was
// asked for, in call order.
class PlayerDetailTest : public WidgetFixture {
protected:
    void SetUp() override {
        // The second value of each row matches the placeholders in its text: 1 where {0} appears,
        // 0 where it does not. The rows go in before the base SetUp runs, so they are already
        // there for it.
        textRows.push_back({20070024, 0, "No sign"});
        textRows.push_back({21041030, 1, "ID:{0}"});
        textRows.push_back({21041031, 1, "Lv{0}"});
        textRows.push_back({21041033, 0, "Heroes:"});
        textRows.push_back({21042711, 1, "Main {0}"});
        textRows.push_back({20400022, 1, "Boss {0}"});
        textRows.push_back({20180008, 1, "L{0}"});
        WidgetFixture::SetUp();
        // These lambdas capture the fixture, so they must not outlive it; TearDown drops them.
        CoreHooks::ShowTipMsg = [this](const std::string& t) { tips.push_back(t); };
        ProfileHooks::isFriend = [this](uint64_t id) { return friends.count(id) != 0; };
        ProfileHooks::isBlack = [this](uint64_t id) { return blocked.count(id) != 0; };
        // Requests are only written down as a verb and an id, for example add:77. Nothing answers
        // them, so a test has to play the server's reply itself by raising the event.
        ProfileHooks::friendAddReq = [this](uint64_t id) { sent.push_back("add:" + std::to_string(id)); };
        ProfileHooks::friendDelReq = [this](uint64_t id) { sent.push_back("del:" + std::to_string(id)); };
        ProfileHooks::setFriendBlackReq = [this](uint64_t id) { sent.push_back("block:" + std::to_string(id)); };
        ProfileHooks::friendDelBlackReq = [this](uint64_t id) { sent.push_back("unblock:" + std::to_string(id)); };
        gates.Install();
        heroes[301].HeroID = 301;
        heroes[301].Name = "Ash";
        heroes[301].Grading = 4;
        controller.RegUIMessage();
        GameEvent::AddListener(IChatUI_Event::CreatePrivateChatChannal(), EventListener::Callable(&owner, [this](const ChatBaseData& c) {
                                   chats.push_back(c.roleName + ":" + std::to_string(c.roleId));
                               }));
    }
    void TearDown() override {
        // The hooks, the gate override and the current player are cleared before the base
        // TearDown, so nothing of this test is left for the next one.
        ProfileHooks::ResetAll();
        testing::FuncGateOverride::Remove();
        CoreHooks::ShowTipMsg = nullptr;
        DataCenterSys::Instance().SetCurPlayerData(nullptr);
        WidgetFixture::TearDown();
    }
    // Builds the viewed player by way of ProcessRoleData, so the tests cover that conversion too.
    // With the defaults there are two heroes, both with id 301, at levels 10 and 11, and a fight
    // value of 0. heroCount must not exceed the record's HeroList, which the loop fills by index.
    static std::shared_ptr<OtherPlayerData> Other(uint64_t roleId, uint32_t fight = 0, int heroCount = 2) {
        auto record = std::make_unique<net::CSPublicRoleData>();
        record->BaseData.RoleID = roleId;
        record->BaseData.RoleName = "Bob";
        record->BaseData.Level = 33;
        record->BaseData.FightVal = fight;
        record->BaseData.WorldID = 12;
        record->BaseData.Sex = 2;
        record->HeroData.HeroNum = static_cast<uint32_t>(heroCount);
        for (int i = 0; i < heroCount; ++i) {
            record->HeroData.HeroList[static_cast<size_t>(i)].HeroEntry.HeroID = 301;
            record->HeroData.HeroList[static_cast<size_t>(i)].HeroEntry.Level = 10 + static_cast<uint32_t>(i);
        }
        auto other = std::make_shared<OtherPlayerData>();
        other->ProcessRoleData(*record);
        return other;
    }
    PlayerDetailUI* Open(std::shared_ptr<OtherPlayerData> other) {
        PlayerDetailUI* w = Mgr().ShowWindow<PlayerDetailUI>(false);
        // EXPECT is used because ASSERT needs a function that returns void. A missing window is
        // reported here and null goes back to the caller.
        EXPECT_NE(w, nullptr);
        if (w) w->Init(std::move(other));
        return w;
    }
    // Lets one frame pass before looking, so a close that takes effect during that frame is
    // counted. A window that is gone and one that is no longer created both read as closed.
    bool IsOpen() {
        Frame();
        PlayerDetailUI* w = Mgr().GetWindow<PlayerDetailUI>();
        return w && w->IsCreated();
    }

    std::set<uint64_t> friends, blocked;
    testing::FuncGateOverride gates;
    std::vector<std::string> tips, sent, chats;
    EventOwner owner;
    ConfirmUIContrller controller;
};

TEST_F(PlayerDetailTest, TheCardShowsTheViewedPlayer) {
    PlayerDetailUI* w = Open(Other(77, 1234567));
    EXPECT_EQ(w->m_textplayerName->text(), "Bob");
    EXPECT_EQ(w->m_textLv->text(), "33");
    // 1234567 is 123.4567 ten-thousands; the digits after the second decimal are cut, as rounding
    // would give 123.46.
    EXPECT_EQ(w->m_textFight->text(), "123.45W");
    EXPECT_EQ(w->m_textServerId->text(), "12服");
    // No chapter of either kind reached yet: the player stands at the first of each.
    EXPECT_EQ(w->m_textMainLevelInfo->text(), "Main 1");
    EXPECT_EQ(w->m_textBossLevelInfo->text(), "Boss 1");
    ASSERT_EQ(w->HeroItems().size(), 2u);
    // The shared hero icon with the viewed player's own hero: its level and stars.
    const TestHeroIcon::Fill& shown = TestIcon(w->HeroItems()[1]).last;
    EXPECT_EQ(shown.heroId, 301u);
    EXPECT_TRUE(shown.other);
    // The second hero was built with level 11, so an icon filled from the first one, at level 10,
    // would fail here.
    EXPECT_EQ(shown.level, w->PlayerData()->Heroes()[1].Level);
    EXPECT_EQ(shown.star, w->PlayerData()->Heroes()[1].Star);
    // With the zone ranking closed the server text is empty.
    gates.closed.insert(PlayerDetailUI::kFuncRankZhanQu);
    // Init runs again on the window that is already open, so it has to empty the text left by the
    // first fill, not merely skip it.
    w->Init(Other(77));
    EXPECT_EQ(w->m_textServerId->text(), "");
}

TEST_F(PlayerDetailTest, TheOfficialRankShowsInItsColours) {
    std::vector<uint32_t> asked;
    // Stands in for the official rank lookup: only rank 5 is known, and the return value tells
    // whether the text was written.
    ProfileHooks::showOfficerTitle = [&asked](Engine::Text* text, uint32_t guanZhiId) {
        asked.push_back(guanZhiId);
        if (guanZhiId != 5) return false;
        text->SetText("【Marquis】");
        text->SetColor(Engine::Color{1, 0.5f, 0, 1});
        return true;
    };
    std::shared_ptr<OtherPlayerData> ranked = Other(77);
    ranked->GuanZhiID = 5;
    PlayerDetailUI* w = Open(ranked);
    EXPECT_EQ(asked, std::vector<uint32_t>{5});
    EXPECT_EQ(w->m_textOfficer->text(), "【Marquis】");
    EXPECT_EQ(w->m_textOfficer->color(), (Engine::Color{1, 0.5f, 0, 1}));
    // A rank without a row leaves the text as it was.
    std::shared_ptr<OtherPlayerData> unranked = Other(78);
    unranked->GuanZhiID = 9;
    w->Init(unranked);
    EXPECT_EQ(asked, (std::vector<uint32_t>{5, 9}));
    EXPECT_EQ(w->m_textOfficer->text(), "【Marquis】");
}

TEST_F(PlayerDetailTest, ButtonsFollowTheFriendAndBlockLists) {
    // Add and delete are opposites driven by the friend list, block and unblock by the block list,
    // and chat goes with friendship. In the third row a blocked stranger can still be added, but
    // block gives way to unblock.
    struct Case {
        bool isFriend, isBlocked;
        bool add, del, block, unblock, chat;
    } cases[] = {
        {false, false, true, false, true, false, false},
        {true, false, false, true, true, false, true},
        {false, true, true, false, false, true, false},
    };
    PlayerDetailUI* w = Open(Other(77));
    for (const Case& c : cases) {
        friends.clear();
        blocked.clear();
        if (c.isFriend) friends.insert(77);
        if (c.isBlocked) blocked.insert(77);
        // The event alone has to refresh the buttons. The same window goes through all three rows,
        // so what one row showed must be hidden again by the next.
        GameEvent::Get<IFriendUI>()->UpdateFriendData();
        EXPECT_EQ(Shown(w->m_btnAddFriend), c.add);
        EXPECT_EQ(Shown(w->m_btnDelFriend), c.del);
        EXPECT_EQ(Shown(w->m_btnAddBlack), c.block);
        EXPECT_EQ(Shown(w->m_btnDelBlack), c.unblock);
        EXPECT_EQ(Shown(w->m_btnChat), c.chat);
    }
}

TEST_F(PlayerDetailTest, DeletingAFriendAsksFirstAndTheServersWordClosesTheCard) {
    friends.insert(77);
    PlayerDetailUI* w = Open(Other(77));
    w->m_btnDelFriend->onClick.Invoke();
    EXPECT_TRUE(sent.empty());
    CommonButtonTipUI* ask = Mgr().GetWindow<CommonButtonTipUI>();
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(Shown(ask->m_buttons[1].button));
    ask->m_buttons[0].button->onClick.Invoke();
    EXPECT_EQ(sent, (std::vector<std::string>{"del:77"}));
    // The request is out but not yet answered, so the card stays open. It closes on
    // FriendDelSuccess.
    EXPECT_TRUE(IsOpen());
    GameEvent::Get<IFriendUI>()->FriendDelSuccess();
    EXPECT_FALSE(IsOpen());
}

TEST_F(PlayerDetailTest, FriendActionsNeedTheFriendFunction) {
    gates.closed.insert(PlayerDetailUI::kFuncFriend);
    PlayerDetailUI* w = Open(Other(77));
    w->m_btnAddFriend->onClick.Invoke();
    EXPECT_TRUE(sent.empty());
    // The closed gate is asked once for its own tip, for function 304, and the plain tip hook
    // stays unused.
    EXPECT_EQ(gates.tipAsks, (std::vector<int32_t>{304}));
    EXPECT_TRUE(tips.empty());
    // The gate is read on each click, so opening it takes effect without filling the window again.
    gates.closed.clear();
    w->m_btnAddFriend->onClick.Invoke();
    blocked.insert(77);
    w->RefreshButtons();
    w->m_btnDelBlack->onClick.Invoke();
    EXPECT_EQ(sent, (std::vector<std::string>{"add:77", "unblock:77"}));
}

TEST_F(PlayerDetailTest, ChatOpensAPrivateChannelButNotWithOneself) {
    friends.insert(77);
    PlayerDetailUI* w = Open(Other(77));
    w->m_btnChat->onClick.Invoke();
    EXPECT_EQ(chats, (std::vector<std::string>{"Bob:77"}));
    // From here the current player has the same role id as the viewed one, so the next click must
    // add no second entry.
    auto me = std::make_unique<PlayerData>();
    me->roleid = 77;
    DataCenterSys::Instance().SetCurPlayerData(std::move(me));
    w->m_btnChat->onClick.Invoke();
    EXPECT_EQ(chats.size(), 1u);
}

class ProfilePagesTest : public PlayerDetailTest {
protected:
    void TearDown() override {
        // Tests store lambdas here that refer to their own local variables. Those are gone by the
        // time this runs, so the hooks must be emptied before another test can call them.
        PlayerCardHooks::roster = nullptr;
        PlayerCardHooks::fightPlan = nullptr;
        PlayerDetailTest::TearDown();
    }
    template <class P>
    P* Page() {
        P* page = Widget<P>();
        EXPECT_NE(page, nullptr);
        return page;
    }
    static std::vector<OtherPlayerHero> Roster(int n) {
        std::vector<OtherPlayerHero> list;
        // Levels run from 1 to n, so the level text on a card tells which roster index it was
        // filled from.
        for (int i = 0; i < n; ++i) list.push_back(OtherPlayerHero{301, static_cast<uint32_t>(i + 1), 3, 0, 0});
        return list;
    }
};

TEST_F(ProfilePagesTest, TwelveHeroesMakeThreeRowsOfCards) {
    Star(3, 3);
    auto other = Other(77, 0, 0);
    other->SetHeroes(Roster(12));
    auto* page = Page<PlayerCardInfoPage>();
    page->Init(other);
    EXPECT_TRUE(page->Visible());
    ASSERT_NE(page->List(), nullptr);
    EXPECT_EQ(page->List()->LoopRectView()->ItemTotalCount(), 3);
    Frames(2);
    Engine::LoopListViewItem* last = page->List()->LoopRectView()->GetShownItemByItemIndex(2);
    ASSERT_NE(last, nullptr);
    PlayerCardItemGroup* row = page->List()->GetItem(last->ItemId());
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Count(), 5);
    int shown = 0;
    for (int s = 0; s < 5; ++s) shown += row->GetItem(s)->Visible() ? 1 : 0;
    // Row 2 starts at index 10, so slots 0 and 1 hold indexes 10 and 11 and the other three are
    // hidden. Slot 1 therefore shows the twelfth hero, at level 12.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(row->GetItem(1)->m_textLv->text(), "L12");
    EXPECT_EQ(row->GetItem(1)->Stars().size(), 3u);
    // The cards of the page ignore clicks.
    int pages = 0;
    GameEvent::AddListener(IHeroUI_Event::ResetHeroClickPage(), EventListener::Callable(&owner, [&pages] { ++pages; }));
    row->GetItem(0)->m_btnHeroInfo->onClick.Invoke();
    EXPECT_EQ(pages, 0);
    // A card made on its own keeps the clickable state it is created with, which shows that it is
    // the page that switches clicks off.
    PlayerCardInfoItem* card = Widget<PlayerCardInfoItem>();
    card->m_btnHeroInfo->onClick.Invoke();
    EXPECT_EQ(pages, 1);
}

TEST_F(ProfilePagesTest, PagesWithNothingToShowHide) {
    auto empty = Other(77, 0, 0);
    auto* cards = Page<PlayerCardInfoPage>();
    cards->Init(empty);
    EXPECT_FALSE(cards->Visible());
    auto* emoji = Page<PlayerEmojiInfoPage>();
    emoji->Init(*empty);
    EXPECT_FALSE(emoji->Visible());
    // This local hides the fixture's event owner of the same name; here it is the player who owns
    // two emoji.
    auto owner = Other(77, 0, 1);
    auto owned = std::make_unique<net::CSNotifyEmojiData>();
    owned->Total = 1;
    owned->EmojiList[owned->EmojiCnt++] = 5;
    owned->EmojiList[owned->EmojiCnt++] = 9;
    owner->UpdateEmojiData(*owned);
    emoji->Init(*owner);
    EXPECT_TRUE(emoji->Visible());
    ASSERT_EQ(emoji->Items().size(), 2u);
    EXPECT_EQ(static_cast<const TestEmojiItem&>(*emoji->Items()[1]).emojiId, 9u) << "the profile feature's emoji slot";
    auto* fighting = Page<PlayerHeroFightingInfoPage>();
    fighting->Init(*empty);
    EXPECT_FALSE(fighting->Visible());
    // Heroes in the record but none in the line-up: nothing to show.
    auto three = Other(77, 0, 3);
    fighting->Init(*three);
    EXPECT_FALSE(fighting->Visible());
    // The line-up is the viewed roster's fight plan, not every hero of the record.
    PlayerCardHooks::fightPlan = [&three](const OtherPlayerData& player) {
        return &player == three.get() ? std::vector<uint32_t>{402, 301} : std::vector<uint32_t>{};
    };
    fighting->Init(*three);
    EXPECT_TRUE(fighting->Visible());
    ASSERT_EQ(fighting->Cards().size(), 2u);
    // The heroes feature's line-up cards, each with its hero of that roster and the page's click switches.
    const auto& card = static_cast<const TestPlanCard&>(*fighting->Cards()[1]);
    EXPECT_EQ(card.viewed, three.get());
    EXPECT_EQ(card.hero, 301u);
    EXPECT_EQ(static_cast<const TestPlanCard&>(*fighting->Cards()[0]).hero, 402u);
    EXPECT_TRUE(card.myHeroDetail);
    EXPECT_FALSE(card.itemClick);
}

TEST_F(ProfilePagesTest, BaseInfoShowsTheSignOrItsPlaceholder) {
    auto* page = Page<PlayerBaseInfoPage>();
    auto other = Other(77, 5000);
    page->Init(*other);
    EXPECT_EQ(page->m_textSign->text(), "No sign");
    EXPECT_EQ(page->m_textID->text(), "ID:77");
    EXPECT_EQ(page->m_textLv->text(), "Lv33");
    EXPECT_EQ(page->m_textHeroProcess->text(), "Heroes:2");
    // The power counter shows the value alone, without the increase.
    ASSERT_NE(page->FightUI(), nullptr);
    EXPECT_EQ(page->FightUI()->m_textCur->text(), "5000");
    EXPECT_FALSE(Shown(page->FightUI()->m_textAdd));
    EXPECT_FALSE(page->FightUI()->Counting());
    EXPECT_EQ(SpriteOf(page->m_imgSex), UICommonCfg::GetSexIcon(2));
    other->Sign = "hello";
    page->Init(*other);
    EXPECT_EQ(page->m_textSign->text(), "hello");
}

// A card of an owned hero: the star level's card background, the quality's big frame, the grading's
// attribute icon and the entry's own picture; the red point and the fight mark only for a planned hero
// in fight-plan context, the red point only when it can grow.
TEST_F(ProfilePagesTest, AnOwnedHerosCardFollowsItsEntry) {
    // Star level 4 shows three stars, so mixing up the level and the number of stars would be
    // noticed.
    Star(4, 3).StarQualityCardBgImg = "card_bg_4";
    ResDef::AttrDataConfig attr;
    attr.smallIcon = "attr_small_5";
    CommonUiHooks::attrConfig = [&attr](int32_t id) -> const ResDef::AttrDataConfig* { return id == 5 ? &attr : nullptr; };
    PlayerCardHero hero;
    hero.HeroId = 301;
    hero.HeroLv = 40;
    hero.Star = 4;
    hero.ViewStarCount = 3;
    hero.Quality = 5;
    hero.Grading = 5;
    hero.Icon = "skin_card_301";
    hero.Name = "Ash";
    hero.IsFight = true;
    hero.CanUpBreak = true;
    PlayerCardInfoItem* card = Widget<PlayerCardInfoItem>();
    ASSERT_NE(card, nullptr);
    // The columns are two flags of the entry, the context flag and the two expected marks. Row 2
    // cannot grow, so it keeps the fight mark and loses the red point. Row 3 is outside the plan
    // and row 4 is not fighting, so both show neither.
    struct Case {
        bool isFight, canGrow, fightPlan, red, mark;
    } cases[] = {{true, true, true, true, true},
                 {true, false, true, false, true},
                 {true, true, false, false, false},
                 {false, true, true, false, false}};
    for (const Case& c : cases) {
        hero.IsFight = c.isFight;
        hero.CanUpBreak = c.canGrow;
        card->UpdateItem(hero, c.fightPlan);
        EXPECT_EQ(card->RedPointShown(), c.red) << c.isFight << c.canGrow << c.fightPlan;
        EXPECT_EQ(Shown(card->m_tfFight), c.mark) << c.isFight << c.canGrow << c.fightPlan;
    }
    EXPECT_EQ(SpriteOf(card->m_imgBG), "card_bg_4");
    EXPECT_EQ(SpriteOf(card->m_imgKpkuang), UICommonCfg::GetHeroQualityImgName(5, true));
    EXPECT_EQ(SpriteOf(card->m_imgAttricon), "attr_small_5");
    EXPECT_EQ(SpriteOf(card->m_imgIcon), "skin_card_301");
    EXPECT_EQ(card->m_textLv->text(), "L40");
    EXPECT_EQ(card->m_textHeroName->text(), "Ash");
    EXPECT_EQ(card->Stars().size(), 3u);
    ASSERT_NE(card->GetHeroDataEntry(), nullptr);
    EXPECT_EQ(card->GetHeroDataEntry()->HeroId, 301u);
    card->UpdateItem(301u);
    EXPECT_EQ(card->GetHeroDataEntry(), nullptr) << "a fill by id forgets the entry";

    // The card page lists the roster the heroes feature keeps, each card as an owned hero outside the plan.
    PlayerCardHooks::roster = [&hero](const OtherPlayerData&) { return std::vector<PlayerCardHero>(6, hero); };
    auto* page = Page<PlayerCardInfoPage>();
    page->Init(Other(77, 0, 0));
    EXPECT_TRUE(page->Visible());
    EXPECT_EQ(page->List()->LoopRectView()->ItemTotalCount(), 2);
    Frames(2);
    Engine::LoopListViewItem* first = page->List()->LoopRectView()->GetShownItemByItemIndex(0);
    ASSERT_NE(first, nullptr);
    PlayerCardInfoItem* listed = page->List()->GetItem(first->ItemId())->GetItem(0);
    ASSERT_NE(listed->GetHeroDataEntry(), nullptr);
    EXPECT_EQ(SpriteOf(listed->m_imgIcon), "skin_card_301");
    EXPECT_FALSE(Shown(listed->m_tfFight));
    EXPECT_FALSE(listed->RedPointShown());
    // The base page counts the same roster.
    auto* base = Page<PlayerBaseInfoPage>();
    base->Init(*Other(77, 0, 0));
    EXPECT_EQ(base->m_textHeroProcess->text(), "Heroes:6");
    // The hero icon with level takes an entry's hero and level; none changes nothing.
    auto* item = Page<PlayerDetailHeroItem>();
    item->SetValue(&hero);
    EXPECT_EQ(item->m_textLv->text(), "Lv.40");
    item->SetValue(nullptr);
    EXPECT_EQ(item->m_textLv->text(), "Lv.40");
}

TEST_F(ProfilePagesTest, HeroIconWithLevel) {
    auto* item = Page<PlayerDetailHeroItem>();
    // Id 0 means there is no hero, so the item hides whatever the level is. The next call must
    // bring it back.
    item->SetValue(0, 5);
    EXPECT_FALSE(item->Visible());
    item->SetValue(301, 30);
    EXPECT_TRUE(item->Visible());
    EXPECT_EQ(item->m_textLv->text(), "Lv.30");
    ASSERT_NE(item->m_heroItem, nullptr);
    UIWindowBase* icon = item->m_heroItem->Widget();
    ASSERT_NE(icon, nullptr);
    // The icon is created after the item's own children, so index 0 shows that it was moved to the
    // front.
    EXPECT_EQ(icon->transform()->GetSiblingIndex(), 0);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 0.8f);
    const TestHeroIcon::Fill& fill = TestIcon(item->m_heroItem).last;
    EXPECT_EQ(fill.heroId, 301u);
    EXPECT_FALSE(fill.big || fill.grading || fill.seven || fill.first || fill.other) << "every option off";
    EXPECT_EQ(fill.skin, 0u);
    auto* info = Page<PlayerDetailGameInfoItem>();
    info->SetData("Heroes", "12");
    EXPECT_EQ(info->m_textValue->text(), "12");
}

}  // namespace
}  // namespace KyvGame::WidgetTest
