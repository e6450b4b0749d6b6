#include "features/profile/emoji/HeroEmojiPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/profile/emoji/EmojiTestUtil.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"

namespace KyvGame::ProfileTest {
namespace {

// The sample table: 1 and 2 free, 3 bought for 50 diamonds, 4 a reward without price, 5 listed once
// owned, 6 never listed; three slots.
class HeroEmojiPageTest : public EmojiFixture {
protected:
    void SetUp() override {
        EmojiFixture::SetUp();
        HeroScreenHooks::BindEmojiPage = [](SwitchPageMgr& s, int tab) { s.BindChildPage<HeroEmojiPage>(tab, HeroEmojiPage::kTextTab); };
        EmojiPageHooks::playEmojiSound = [this](int32_t id) { sounds.push_back(id); };
        GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { asked = p; }));
    }
    void TearDown() override {
        HeroScreenHooks::BindEmojiPage = nullptr;
        EmojiPageHooks::playEmojiSound = nullptr;
        EmojiFixture::TearDown();
    }
    std::vector<int32_t> sounds;
    std::shared_ptr<ButtonTipTitleConfirmUIParam> asked;
};

TEST_F(HeroEmojiPageTest, TheCollectionListsOwnedFirstAndLeavesOutSlotsAndHiddenRows) {
    struct Case {
        const char* what;
        std::vector<uint32_t> owned, used, listed;
    };
    const std::vector<Case> cases = {
        {"nothing owned: the priced and the reward rows", {}, {}, {1, 2, 3, 4}},
        {"owned first, then by id", {4, 2}, {}, {2, 4, 1, 3}},
        {"an emoji in use is not listed", {1, 2}, {1}, {2, 3, 4}},
        {"a row listed once owned", {5}, {}, {5, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        EmojiDataMgr data;
        data.UpdateEmojiData(*Owned(c.owned));
        data.UpdateUsingData(*Using(c.used), 3);
        EXPECT_EQ(HeroEmojiPage::ListedEmoji(data), c.listed) << c.what;
    }
}

TEST_F(HeroEmojiPageTest, RowsAreFilledFromTheLastWidgetAndATapOpensOneCell) {
    Mine().UpdateEmojiData(*Owned({1, 2, 5}));
    Mine().UpdateUsingData(*Using({0, 0, 0}));
    HeroEmojiPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Five listed: one row; then a sixth (owned 5 comes first) needs a second.
    ASSERT_EQ(page->Rows().size(), 1u);
    ASSERT_EQ(page->Slots().size(), 3u);
    Mine().UpdateUsingData(*Using({}));
    auto six = std::make_unique<net::CSNotifyUsingEmojiData>();
    Player().UpdateUsingEmojiData(*six);
    EXPECT_EQ(page->Slots().size(), 0u);
    Mine().UpdateUsingData(*Using({0, 0, 0}));
    // 1, 2, 5 owned, 3, 4 not: five. Owning 3 as well does not add a row; listing 6 is impossible.
    Player().UpdateEmojiData(*Owned({1, 2, 3, 5}));
    ASSERT_EQ(page->Rows().size(), 1u);
    HeroEmojiPageGroupItem* row = page->Rows()[0];
    ASSERT_EQ(row->Cells().size(), 5u);
    EXPECT_EQ(row->Cells()[0]->EmojiId(), 1u);
    EXPECT_EQ(row->Cells()[4]->EmojiId(), 4u);

    // A priced emoji opens its buttons and plays with its sound once.
    HeroEmojiPageItem* one = Cell(*page, 1);
    ASSERT_NE(one, nullptr);
    Press(one->gameObject()->GetComponent<Engine::Button>());
    EXPECT_TRUE(one->IsShowBtn());
    EXPECT_TRUE(Shown(one->m_goOpen.get()));
    // The panel offers both buttons whatever the player owns: the server decides.
    EXPECT_TRUE(Shown(one->m_btnUnlock->sceneObject()));
    EXPECT_TRUE(Shown(one->m_btnWear->sceneObject()));
    EXPECT_EQ(sounds, (std::vector<int32_t>{201}));
    Press(one->gameObject()->GetComponent<Engine::Button>());
    EXPECT_EQ(sounds.size(), 1u) << "an open cell tapped again plays nothing";
    EXPECT_TRUE(one->IsShowBtn());
    // Tapping another closes the first.
    HeroEmojiPageItem* two = Cell(*page, 2);
    Press(two->gameObject()->GetComponent<Engine::Button>());
    EXPECT_FALSE(one->IsShowBtn());
    EXPECT_TRUE(two->IsShowBtn());
    // A reward emoji cannot be bought: its way of getting shows as a tip and no panel opens.
    HeroEmojiPageItem* four = Cell(*page, 4);
    Press(four->gameObject()->GetComponent<Engine::Button>());
    EXPECT_FALSE(two->IsShowBtn());
    EXPECT_FALSE(Shown(four->m_goOpen.get()));
    EXPECT_EQ(shownTips.back(), "夏日活动奖励");
    // Scrolling closes the open cell.
    Press(one->gameObject()->GetComponent<Engine::Button>());
    page->m_scrollRect->onValueChanged.Invoke({0, 1});
    EXPECT_FALSE(one->IsShowBtn());
}

TEST_F(HeroEmojiPageTest, TheAnimationRunsItsFramesOnceAndEndsOnTheStillIcon) {
    Mine().UpdateEmojiData(*Owned({1}));
    Mine().UpdateUsingData(*Using({1, 0, 0}));
    HeroEmojiPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    HeroEmojiItem* icon = page->Slots()[0]->Icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->FrameInterval(), 0.1f);
    // "[e01]" has two frames: frame 1, frame 2, then the still icon.
    icon->PlayEmoji(false, false);
    EXPECT_TRUE(icon->IsPlaying());
    std::vector<int> frames;
    for (int i = 0; i < 30 && icon->IsPlaying(); ++i) {
        if (frames.empty() || frames.back() != icon->CurFrame()) frames.push_back(icon->CurFrame());
        Frame(0.05f);
    }
    EXPECT_FALSE(icon->IsPlaying());
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
    EXPECT_TRUE(sounds.empty());
    // A loop starts over instead of ending.
    icon->PlayEmoji(true, false);
    for (int i = 0; i < 20; ++i) Frame(0.05f);
    EXPECT_TRUE(icon->IsPlaying());
    EXPECT_LE(icon->CurFrame(), 2);
}

}  // namespace
}  // namespace KyvGame::ProfileTest
