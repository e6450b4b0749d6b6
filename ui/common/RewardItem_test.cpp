/*
 * Runs RewardItem and RewardItemEx inside the widget fixture: a test fills an icon, then reads
 * back its controls, the sprites it asked for, the effects it requested or the windows its clicks
 * opened. Display data mostly comes from the fixture class's Data helper, while goods, star and
 * hero rows are entered where a fill has to look something up. Click hooks and feature faces are
 * static registries shared by the whole process, so the fixture clears them after a test. Many
 * tests refill one icon several times on purpose, because a fill must also undo what the one
 * before it left behind.
 */
#include "ui/common/RewardItem.h"

#include <functional>

#include "core/text/TextConfigMgr.h"
#include "core/text/TextConfigMgrTesting.h"

#include "ui/common/GetRewardUI.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetTestUtil.h"

namespace KyvGame::WidgetTest {
namespace {

// The quality colour rows the names are drawn in, read at the next text look-up; the client's table is
// not loaded in these tests.
void UseQualityColourRows() {
    // Six rows share one colour, so a name check proves that a colour row was applied but not
    // which of the six was picked.
    TextConfigMgr::SetTableReader([](const std::function<void(TextConfigRow&&)>& add) {
        for (uint32_t id = 20010021; id <= 20010026; ++id) add(TextConfigRow{id, 0, "A0B0C0"});
        return true;
    });
    // Drops texts that were already read, so that the next look-up goes through the reader set
    // above.
    ReadTextsAgainForTests();
}


using ResDef::BootyItemType;
using ResDef::GoodsFuncType;

// Display data and the face registry take the kind as a plain int32_t, so the enum values are cast
// once here. The same numbers appear in the fill log further down: 5 for a hero and 27 for a
// treasure.
constexpr int32_t kGoodsType = static_cast<int32_t>(BootyItemType::BOOTY_ITEM_TYPE_GOODS);
constexpr int32_t kHeroBooty = static_cast<int32_t>(BootyItemType::BOOTY_ITEM_TYPE_HERO);
constexpr int32_t kBadgeBooty = static_cast<int32_t>(BootyItemType::BOOTY_ITEM_TYPE_HUIZHANG);
constexpr int32_t kTreasureBooty = static_cast<int32_t>(BootyItemType::BOOTY_ITEM_TYPE_FABAONEW);

// A feature's face that records its fills.
class RecordingFace : public IRewardItemFace {
public:
    // The log is borrowed, not owned. It has to outlive the fills of the icons that hold this
    // face.
    explicit RecordingFace(std::vector<std::string>* log) : m_log(log) {}
    // Writes one entry per fill as type, id and flags. A hero 301 with its click bound gives
    // "5:301:click", and a missing root would add ":noroot", so comparing the whole string also
    // proves that the item passed a root.
    void Fill(RewardItem&, Engine::Transform* root, const BootyBaseShowData& data, const RewardItemArgs& args) override {
        m_log->push_back(std::to_string(data.type) + ":" + std::to_string(data.ItemId) + (args.bindClickEvent ? ":click" : "") +
                         (root ? "" : ":noroot"));
    }

private:
    std::vector<std::string>* m_log;
};

class RewardItemTest : public WidgetFixture {
protected:
    // The click hook may capture this fixture or locals of the test body, and the factories
    // capture a local log. Both registries are emptied here so that a later test can't call into
    // objects that are gone.
    void TearDown() override {
        BootyClickHooks::ResetAll();
        RewardItemFaces::ResetAll();
        WidgetFixture::TearDown();
    }
    // ASSERT_NE works only in functions returning void, so a failed creation is reported with
    // EXPECT_NE and the pointer is returned as it is.
    RewardItem* Item() {
        RewardItem* item = Widget<RewardItem>();
        EXPECT_NE(item, nullptr);
        return item;
    }
    // Sprite and name are derived from the id, so item 7 is expected as "icon7" and "item7".
    // QualityIconName is not set here, which is what lets a test see the icon derive the frame
    // from the quality.
    static BootyBaseShowData Data(int32_t id, int32_t num, int32_t type = kGoodsType, int32_t quality = 2) {
        BootyBaseShowData d;
        d.ItemId = id;
        d.Num = num;
        d.type = type;
        d.Quality = quality;
        d.Icon = "icon" + std::to_string(id);
        d.ItemName = "item" + std::to_string(id);
        return d;
    }
    static float IconScale(const RewardItem* item) { return item->m_imgIcon->transform()->localScale().x; }
    // Puts a recorder in place of the real window opening. The list is not cleared between clicks,
    // so an expectation names the windows opened since the start of the test, in order.
    void RecordClicks() {
        BootyClickHooks::open = [this](const BootyClick& c) {
            clicks.push_back(static_cast<int>(c.window));
        };
    }
    std::vector<int> clicks;
};

// From 10000 the count is divided and gets a unit: 12345 / 10000 = 1.2345 shows as "1.23W", and
// 250000000 / 100000000 shows as "2.5Y". 9999 is the last value before the first unit, trailing
// zeros are dropped ("1W"), and a count of 0 is still shown.
TEST_F(RewardItemTest, CountsShowWithTheirUnitTexts) {
    struct Case {
        int32_t num;
        const char* text;
    } cases[] = {{9999, "9999"}, {12345, "1.23W"}, {10000, "1W"}, {250000000, "2.5Y"}, {0, "0"}};
    RewardItem* item = Item();
    for (const Case& c : cases) {
        BootyBaseShowData d = Data(7, c.num);
        item->InitItem(&d);
        EXPECT_EQ(item->m_textNum->text(), c.text) << c.num;
        EXPECT_TRUE(Shown(item->m_textNum)) << c.num;
    }
}

TEST_F(RewardItemTest, CommonFaceShowsIconFrameAndColouredName) {
    UseQualityColourRows();
    RewardItem* item = Item();
    BootyBaseShowData d = Data(7, 3);
    item->InitItem(&d);
    EXPECT_TRUE(Shown(item->m_goComm));
    EXPECT_FALSE(Shown(item->m_tfHeroRoot));
    EXPECT_EQ(SpriteOf(item->m_imgIcon), "icon7");
    // An empty frame name is filled from the quality.
    EXPECT_EQ(SpriteOf(item->m_imgQuality), "com_board_daojukuang2");
    // The derived frame name is also written back into the item's own copy of the data, where
    // callers read it through Data(). The trailing 2 is the quality.
    EXPECT_EQ(item->Data().QualityIconName, "com_board_daojukuang2");
    // The colour row holds bare hex digits, so the "#" in the rich text tag is added by the name
    // code.
    EXPECT_EQ(item->m_textName->text(), "<color=#A0B0C0>item7</color>");
    ReadTextsAgainForTests();
}

// Quality 7 is kRainbowQuality and 6 lies just below it, so the two fills test both sides of the
// limit with the same switch set.
TEST_F(RewardItemTest, RainbowFrameEffectComesAndGoesWithTheQuality) {
    RewardItem* item = Item();
    RewardItemArgs args;
    args.showQualityBoxEffect = true;
    BootyBaseShowData rainbow = Data(7, 1, kGoodsType, 7);
    item->InitItem(&rainbow, args);
    EXPECT_TRUE(item->HasQualityBoxEffect());
    BootyBaseShowData red = Data(8, 1, kGoodsType, 6);
    item->InitItem(&red, args);
    EXPECT_FALSE(item->HasQualityBoxEffect());
    // Without the switch a rainbow item gets none.
    item->InitItem(&rainbow, RewardItemArgs{});
    // The red fill had already removed the effect, so this shows that a rainbow fill without the
    // switch does not create a new one.
    EXPECT_FALSE(item->HasQualityBoxEffect());
}

// Two skills ask for effect 302 and one skill for 328. The request log is cleared before a fill,
// so its last entry belongs to that fill and not to the pass before.
TEST_F(RewardItemTest, BadgeEffectByItsSkillCount) {
    RewardItem* item = Item();
    BootyBaseShowData d = Data(7, 1);
    for (int32_t skills : {2, 1}) {
        effectsAsked.clear();
        RewardItemArgs args;
        args.showBadgeRefreshEffect = true;
        args.skillCount = skills;
        item->InitItem(&d, args);
        EXPECT_TRUE(item->HasBadgeEffect());
        ASSERT_FALSE(effectsAsked.empty());
        EXPECT_EQ(effectsAsked.back(), skills == 2 ? RewardItem::kBadgeEffectTwoSkills : RewardItem::kBadgeEffect);
    }
    // The data is unchanged here. Default arguments alone are enough to take the badge effect away
    // on a refill.
    item->InitItem(&d, RewardItemArgs{});
    EXPECT_FALSE(item->HasBadgeEffect());
}

// An animated icon is drawn at scale 0.7 with the head frame shown, and a timer then swaps its
// sprites. The still icon that follows has to stop the timer and put both the scale and the frame
// back, or a recycled icon would keep changing its picture.
TEST_F(RewardItemTest, AnimatedHeadFrameCyclesItsSpritesUntilAStillIconComes) {
    RewardItem* item = Item();
    BootyBaseShowData head = Data(50, 1);
    head.Icon = "frame";
    head.IsDynamics = true;
    head.DynamicsIconMaxNum = 8;
    item->InitItem(&head);
    EXPECT_FLOAT_EQ(IconScale(item), 0.7f);
    EXPECT_TRUE(Shown(item->m_goHeadIconFrame));
    // Sprites set by the fill itself are dropped from the log, so what follows comes from the
    // timer.
    spriteLog.clear();
    // A step is slightly longer than the frame time, so each one passes one tick. With 8 sprites,
    // nine steps give frame_0 to frame_7 and then frame_0 again, which checks the wrap at
    // DynamicsIconMaxNum.
    for (int i = 0; i < 9; ++i) Frame(RewardItem::kDynamicsFrameTime + 0.001f);
    std::vector<std::string> expected;
    for (int i = 0; i < 8; ++i) expected.push_back("frame_" + std::to_string(i));
    expected.push_back("frame_0");
    EXPECT_EQ(spriteLog, expected);

    BootyBaseShowData still = Data(7, 1);
    item->InitItem(&still);
    EXPECT_FALSE(item->IconAnimating());
    EXPECT_FLOAT_EQ(IconScale(item), 1.0f);
    EXPECT_FALSE(Shown(item->m_goHeadIconFrame));
    spriteLog.clear();
    // These steps are longer than the 0.06 frame time, so a timer left running would have logged
    // sprites here.
    Frames(5, 0.1f);
    EXPECT_TRUE(spriteLog.empty());
}

// The overlays come from the goods row of the id, not from the display data. One icon walks
// through the cases in order, so a row also checks that the marks of the row before are gone; for
// example, the 0.85 scale of item 1 must be back at 1.0 for item 2.
TEST_F(RewardItemTest, GoodsOverlaysByFunction) {
    const auto debris = static_cast<uint8_t>(ResDef::GoodsTypeDefine::GOODS_TYPE_DEBRIS);
    Goods(1, 2, debris);
    Goods(2, 2, 1, static_cast<uint8_t>(GoodsFuncType::GOODS_FUNCTYPE_HERO_SKIIN));
    // The parameter is a time in seconds: 5400 / 3600 gives the tag "1.5h".
    Goods(3, 2, 1, static_cast<uint8_t>(GoodsFuncType::GOODS_FUNCTYPE_ITEM_GUAJI), {5400});
    // A box takes its star level from the third parameter, here 3. Item 6 has 0 in that place and
    // shows no star row.
    Goods(4, 2, 1, static_cast<uint8_t>(GoodsFuncType::GOODS_FUNCTYPE_NORMAL_BOX), {6001, 0, 3});
    // The first parameter is the profession, which picks the career icon, and the second is the
    // number of stars, so {2, 4} expects four stars and the icon of profession 2.
    Goods(5, 2, 1, static_cast<uint8_t>(GoodsFuncType::GOODS_FUNCTYPE_HERO_DECOMPOSE_MATERIAL), {2, 4});
    Goods(6, 2, 1, static_cast<uint8_t>(GoodsFuncType::GOODS_FUNCTYPE_ITEM_MULTI_CHOICE), {6001, 0, 0});
    Star(3, 3);
    Star(4, 4);
    struct Case {
        uint32_t id;
        bool part, debrisMark, skinMark;
        float iconScale;
        const char* timeTag;  // null: hidden
        int stars;            // -1: row hidden
        bool career;
    } cases[] = {
        {1, true, true, false, 0.85f, nullptr, -1, false},
        {2, true, false, true, 1.0f, nullptr, -1, false},
        {3, false, true, false, 1.0f, "1.5h", -1, false},
        {4, false, true, false, 1.0f, nullptr, 3, false},
        {5, false, true, false, 1.0f, nullptr, 4, true},
        // A box without a star level keeps the row hidden.
        {6, false, true, false, 1.0f, nullptr, -1, false},
        {99, false, false, false, 1.0f, nullptr, -1, false},
    };
    RewardItem* item = Item();
    for (const Case& c : cases) {
        BootyBaseShowData d = Data(static_cast<int32_t>(c.id), 1);
        item->InitItem(&d);
        EXPECT_EQ(Shown(item->m_goPart), c.part) << c.id;
        // The two marks are compared only where the part group is expected to show. In the other
        // rows the debrisMark and skinMark columns have no effect.
        if (c.part) {
            EXPECT_EQ(Shown(item->m_goHeroPart), c.debrisMark) << c.id;
            EXPECT_EQ(Shown(item->m_goHeroSkinPart), c.skinMark) << c.id;
        }
        EXPECT_FLOAT_EQ(IconScale(item), c.iconScale) << c.id;
        EXPECT_EQ(Shown(item->m_goTimeTag), c.timeTag != nullptr) << c.id;
        if (c.timeTag) {
            EXPECT_EQ(item->m_textTimeTag->text(), c.timeTag) << c.id;
        }
        EXPECT_EQ(Shown(item->m_goHeroDecomposeStar), c.stars >= 0) << c.id;
        if (c.stars >= 0) {
            EXPECT_EQ(item->m_starGroup->Stars().size(), static_cast<size_t>(c.stars)) << c.id;
        }
        EXPECT_EQ(Shown(item->m_imgCareerIcon), c.career) << c.id;
        if (c.career) {
            EXPECT_EQ(SpriteOf(item->m_imgCareerIcon), UICommonCfg::GetHeroProfessionIcon(2));
        }
    }
}

// The data says quality 2 but the hero row says grading 5, and the grading wins. The count text
// rises by 40 on the fill marked as the first refresh; the second fill must neither add another 40
// nor return it to the start.
TEST_F(RewardItemTest, HeroQualityBecomesItsGradingAndTheSevenDayCountLiftsOnce) {
    heroes[301].HeroID = 301;
    heroes[301].Grading = 5;
    RewardItem* item = Item();
    const float startY = item->m_textNum->transform()->localPosition().y;
    BootyBaseShowData hero = Data(301, 1, kHeroBooty, 2);
    RewardItemArgs first;
    first.isSeven = true;
    first.isFirstRefresh = true;
    item->InitItem(&hero, first);
    EXPECT_EQ(item->Quality(), 5);
    RewardItemArgs later;
    later.isSeven = true;
    item->InitItem(&hero, later);
    EXPECT_FLOAT_EQ(item->m_textNum->transform()->localPosition().y, startY + RewardItem::kSevenNumLift);
}

// Faces are entered for three kinds, and the fills then go hero, treasure, goods and equipment on
// one icon. A fill must hide the root of the kind before it, and a kind with no face entered falls
// back to the common one.
TEST_F(RewardItemTest, FeatureFacesTakeTheirKindAndEveryFillResetsTheOthers) {
    std::vector<std::string> fills;
    for (int32_t type : {kHeroBooty, kBadgeBooty, kTreasureBooty}) {
        RewardItemFaces::Register(type, [&fills] { return std::make_unique<RecordingFace>(&fills); });
    }
    RewardItem* item = Item();
    BootyBaseShowData hero = Data(301, 1, kHeroBooty);
    item->InitItem(&hero, true);
    EXPECT_TRUE(Shown(item->m_tfHeroRoot));
    EXPECT_FALSE(Shown(item->m_goComm));
    EXPECT_FALSE(Shown(item->m_textNum));
    // A treasure after the hero: only the treasure root shows.
    BootyBaseShowData treasure = Data(9, 1, kTreasureBooty);
    item->InitItem(&treasure);
    EXPECT_TRUE(Shown(item->m_tfFaBaoRoot));
    EXPECT_FALSE(Shown(item->m_tfHeroRoot));
    EXPECT_FALSE(Shown(item->m_goComm));
    // Goods after the treasure: the common face alone.
    BootyBaseShowData goods = Data(7, 2);
    item->InitItem(&goods);
    EXPECT_TRUE(Shown(item->m_goComm));
    EXPECT_FALSE(Shown(item->m_tfFaBaoRoot));
    // The goods fill adds no entry, since it reaches no feature face. Only the hero was filled
    // with its click bound, hence the single ":click".
    EXPECT_EQ(fills, (std::vector<std::string>{"5:301:click", "27:9"}));
    // A kind without a face shows the common face with the display data's icon.
    BootyBaseShowData equip = Data(77, 1, static_cast<int32_t>(BootyItemType::BOOTY_ITEM_TYPE_HERO_EQUIP));
    item->InitItem(&equip);
    EXPECT_TRUE(Shown(item->m_goComm));
    EXPECT_EQ(SpriteOf(item->m_imgIcon), "icon77");
}

// Without the switch the click still lands on the icon but opens nothing. After the refill one
// click must give exactly one entry, so a handler bound twice would fail here.
TEST_F(RewardItemTest, ClicksOpenTheRewardsDetail) {
    RecordClicks();
    RewardItem* item = Item();
    BootyBaseShowData d = Data(7, 1);
    item->InitItem(&d, false);
    ASSERT_TRUE(Click(item->gameObject()));
    EXPECT_TRUE(clicks.empty());
    item->InitItem(&d, true);
    ASSERT_TRUE(Click(item->gameObject()));
    EXPECT_EQ(clicks, (std::vector<int>{static_cast<int>(BootyClickWindow::ItemTips)}));
}

// The icon is created as a child of a real popup window, because the click has to close the popup
// as well as open the hero's window. Neither the popup nor the icon is touched after the click.
TEST_F(RewardItemTest, AHeroClickedInTheRewardPopupClosesIt) {
    RecordClicks();
    AddWindowTemplate("GetRewardUI");
    GetRewardUI* popup = Mgr().ShowWindow<GetRewardUI>(false);
    ASSERT_NE(popup, nullptr);
    RewardItem* item = popup->CreateWidgetByType<RewardItem>(popup->transform());
    ASSERT_NE(item, nullptr);
    BootyBaseShowData hero = Data(301, 1, kHeroBooty);
    item->InitItem(&hero, true);
    ASSERT_TRUE(Click(item->gameObject()));
    EXPECT_EQ(clicks, (std::vector<int>{static_cast<int>(BootyClickWindow::HeroAtlas)}));
    EXPECT_EQ(Mgr().GetWindow<GetRewardUI>(), nullptr);
}

TEST_F(RewardItemTest, NestedTipsFillOpensTheNestedTipsAtItsHeight) {
    std::vector<float> offsets;
    // Uses its own hook instead of RecordClicks because the height has to be recorded too.
    BootyClickHooks::open = [&](const BootyClick& c) {
        clicks.push_back(static_cast<int>(c.window));
        offsets.push_back(c.yOffset);
    };
    RewardItem* item = Item();
    BootyBaseShowData d = Data(7, 1);
    item->InitNestedItem(&d, 120);
    ASSERT_TRUE(Click(item->gameObject()));
    // A treasure keeps its own window even in a nested fill; ordinary goods open the nested tips.
    BootyBaseShowData treasure = Data(9, 1, kTreasureBooty);
    item->InitNestedItem(&treasure, 0);
    ASSERT_TRUE(Click(item->gameObject()));
    EXPECT_EQ(clicks, (std::vector<int>{static_cast<int>(BootyClickWindow::NestedItemTips),
                                        static_cast<int>(BootyClickWindow::TreasureManual)}));
    EXPECT_EQ(offsets, (std::vector<float>{120, 0}));
}

TEST_F(RewardItemTest, SmallSettersOfTheIcon) {
    RewardItem* item = Item();
    // Styles count from 1 while the array counts from 0, so style 2 shows entry 1 and hides its
    // neighbours.
    item->SetGot(true, 2);
    EXPECT_TRUE(Shown(item->m_goGot));
    EXPECT_FALSE(Shown(item->m_goGotStyle[0]));
    EXPECT_TRUE(Shown(item->m_goGotStyle[1]));
    EXPECT_FALSE(Shown(item->m_goGotStyle[2]));
    item->SetGot(false);
    EXPECT_FALSE(Shown(item->m_goGot));
    item->SetShowSliderProgress(true, 3, 10);
    EXPECT_TRUE(Shown(item->m_goProgressSlider));
    EXPECT_EQ(item->m_textProgress->text(), "3/10");
    EXPECT_FLOAT_EQ(item->m_sliderProgress->value(), 0.3f);
    // A total of 0 must give an empty bar instead of a division by zero.
    item->SetShowSliderProgress(true, 3, 0);
    EXPECT_FLOAT_EQ(item->m_sliderProgress->value(), 0.0f);
    item->SetItemScale(0.5f);
    EXPECT_FLOAT_EQ(item->transform()->localScale().y, 0.5f);
}

TEST_F(RewardItemTest, TheListVariantRunsItsOwnActionAndShowsItsMark) {
    RewardItemEx* item = Widget<RewardItemEx>();
    ASSERT_NE(item, nullptr);
    int pressed = 0;
    item->SetCallBack([&](RewardItemEx* self) {
        EXPECT_EQ(self, item);
        ++pressed;
    });
    BootyBaseShowData d = Data(7, 1);
    // The fill leaves bindClickEvent off, yet the click still runs the action: the list variant's
    // own action does not depend on the fill's switch.
    item->InitItem(&d);
    ASSERT_TRUE(Click(item->gameObject()));
    EXPECT_EQ(pressed, 1);
    item->ShowHideSelect(true);
    EXPECT_TRUE(Shown(item->m_goSelect));
    item->SetInteractable(false);
    // The result of the click is left unchecked; what matters is that the action did not run
    // again.
    Click(item->gameObject());
    EXPECT_EQ(pressed, 1);
}

TEST_F(RewardItemTest, ServerAwardAndNullFills) {
    Goods(7, 3);
    RewardItem* item = Item();
    // The casts pick the overload, since a bare nullptr would fit several pointer types. Both null
    // fills must leave the data as constructed, with id 0.
    item->InitItem(static_cast<const net::CSBootyAwardItem*>(nullptr), true);
    item->InitItem(static_cast<const BootyBaseShowData*>(nullptr), RewardItemArgs{});
    EXPECT_EQ(item->Data().ItemId, 0);
    auto award = std::make_unique<net::CSBootyAwardItem>();
    award->AwardItemType = kGoodsType;
    award->AwardItemID = 7;
    award->AwardItemCnt = 15;
    // The award carries just kind, id and count. Icon and quality 3 have to come from the goods
    // row entered at the top.
    item->InitItem(award.get(), false);
    EXPECT_EQ(item->m_textNum->text(), "15");
    EXPECT_EQ(SpriteOf(item->m_imgIcon), "icon7");
    EXPECT_EQ(item->Quality(), 3);
}

}  // namespace
}  // namespace KyvGame::WidgetTest
