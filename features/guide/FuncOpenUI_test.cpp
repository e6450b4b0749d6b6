/*
 * Runs the notice inside the UI test framework with the sample config tables and advances it frame
 * by frame. Each test opens the window through the fixture, with or without a registered button to
 * fly to, and then checks when it closes and where the icon ends. The fixture counts close events,
 * so every way out can be held to exactly one. Times are given as frames of 1/60 s and compared
 * with the sample stay of 2 s and flight of 0.5 s.
 */
#include "features/guide/FuncOpenUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTestUtil.h"
#include "config/ConfigTextTable.h"
#include "config/SampleTablesTestUtil.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/mgr/ParamConfigTestUtil.h"
#include "config/schema/Param.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/testing/UiHarness.h"
#include "features/guide/FuncOpenMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

// Initialised before main, so the sample tables are registered before any test runs; the variable
// itself is not read.
[[maybe_unused]] ::testing::Environment* const kGuideTables = KyvGame::testing::AddSampleTablesEnvironment();

// The protagonist function of the sample table: a stay of 2 s, a flight of 0.5 s to its parent's entry.
constexpr ResDef::FuncType kNoticeFunc = ResDef::FuncType::FUNC_TYPE_ZHUJUE;

// Starts the UI system for each test and listens for the close event. FuncOpenMgr is shared, so
// the role is logged out at both ends and no registered button leaks into the next test.
class FuncOpenNoticeTest : public UiTest::UiFrameworkFixture, public EventOwner {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        StartUISys();
        FuncOpenMgr::Instance().OnRoleLogout();
        GameEvent::AddListener(IFuncOpenUI_Event::OnFuncOpenUIClose(), EventListener::Callable(this, [this] { ++closes; }));
    }
    void TearDown() override {
        FuncOpenMgr::Instance().OnRoleLogout();
        UISys::Instance().ResetForTests();
        UiFrameworkFixture::TearDown();
    }
    // Shows the window and fills it as the controller would, then runs one frame and returns it,
    // or null if it has not been created.
    FuncOpenUI* Open() {
        FuncOpenUIController controller;
        Mgr().ShowWindowAsync<FuncOpenUI>([](FuncOpenUI* w) {
            if (w != nullptr) w->InitUI(static_cast<int32_t>(kNoticeFunc));
        }, false, false);
        Frame();
        return Notice();
    }
    // A window that is known but not yet created counts as absent, so a non-null result can be
    // used at once.
    FuncOpenUI* Notice() {
        FuncOpenUI* w = Mgr().GetWindow<FuncOpenUI>();
        return w && w->IsCreated() ? w : nullptr;
    }

    int closes = 0;
};

// No transform is registered, so BeginFly finds no target and closes. After 60 frames (1 s) the
// window must still stand; 70 more make about 2.17 s, just past the stay of 2 s.
TEST_F(FuncOpenNoticeTest, WithoutItsEntryTheNoticeClosesWhenTheStayEnds) {
    FuncOpenUI* notice = Open();
    ASSERT_NE(notice, nullptr);
    const std::vector<std::string> texts = VisibleTexts(notice->gameObject());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "主角"), texts.end());
    Frames(60, 1.0f / 60.0f);
    EXPECT_NE(Notice(), nullptr) << "still staying after 1 s";
    Frames(70, 1.0f / 60.0f);
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(closes, 1);
}

TEST_F(FuncOpenNoticeTest, ATapFliesTheIconToTheEntryAndClosesOnce) {
    Engine::SceneObject* entry = Engine::Testing::CreateUiObject("Entry", Engine::Testing::CreateCanvas("Hud"), {80, 80}, {300, -500});
    // The sample function has 0 as its parent id, so the button is registered under 0.
    FuncOpenMgr::Instance().AddTransform(0, entry->transform());
    FuncOpenUI* notice = Open();
    ASSERT_NE(notice, nullptr);
    notice->m_btnBkg->onClick.Invoke();
    // 0.1 s into a flight of 0.5 s; the 40 frames after it pass the end.
    Frames(6, 1.0f / 60.0f);
    EXPECT_NE(Notice(), nullptr) << "flying";
    Frames(40, 1.0f / 60.0f);
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(closes, 1);
}

TEST_F(FuncOpenNoticeTest, TheIconFliesStraightOntoTheEntryShrinkingToTheFlightScale) {
    Engine::SceneObject* entry = Engine::Testing::CreateUiObject("Entry", Engine::Testing::CreateCanvas("Hud"), {80, 80}, {300, -500});
    FuncOpenMgr::Instance().AddTransform(0, entry->transform());
    FuncOpenUI* notice = Open();
    ASSERT_NE(notice, nullptr);
    notice->m_btnBkg->onClick.Invoke();
    // The clone exists as soon as the tap returns, because BeginFly runs inside the click.
    Engine::RectTransform* fly = notice->FlyTransform();
    ASSERT_NE(fly, nullptr);
    EXPECT_FALSE(notice->m_btnBkg->sceneObject()->activeInHierarchy()) << "only the clone shows";
    const Engine::Vector3 begin = fly->position();
    const Engine::Vector3 target = entry->transform()->position();
    // Guards the checks below: if start and target coincided, any share of the way would fit.
    ASSERT_GT((target - begin).magnitude(), 1.0f);
    // The sample flight shrinks the icon to 0.3 of its size.
    const float endScale = ParamConfigMgr::Instance().GetFloatParam(134);
    ASSERT_FLOAT_EQ(endScale, 0.3f);
    // On the way, position and scale move by the same share of the flight.
    Frames(10, 1.0f / 60.0f);
    ASSERT_NE(Notice(), nullptr);
    const Engine::Vector3 scale = fly->localScale();
    // Works the share back out of the scale. At a third of the flight the scale is about 0.767,
    // and (1 - 0.767) / (1 - 0.3) gives a third again. Taking it from the clone avoids guessing at
    // which time the last step ran.
    const float share = (1.0f - scale.x) / (1.0f - endScale);
    EXPECT_GT(share, 0.0f);
    EXPECT_LT(share, 1.0f);
    EXPECT_FLOAT_EQ(scale.y, scale.x);
    const Engine::Vector3 expected = begin + (target - begin) * share;
    EXPECT_NEAR(fly->position().x, expected.x, 0.5f);
    EXPECT_NEAR(fly->position().y, expected.y, 0.5f);
    // Where the clone is when the window closes: exactly on the entry, at the flight scale.
    std::optional<Engine::Vector3> landed, landedScale;
    EventOwner seen;
    GameEvent::AddListener(IFuncOpenUI_Event::OnFuncOpenUIClose(), EventListener::Callable(&seen, [&] {
        // The close event is raised in OnDestroy while the window's members still exist, so the
        // clone's last place can be read here.
        if (Engine::RectTransform* clone = notice->FlyTransform()) {
            landed = clone->position();
            landedScale = clone->localScale();
        }
    }));
    Frames(40, 1.0f / 60.0f);
    EXPECT_EQ(Notice(), nullptr);
    // Fails if the event never came or the clone was already gone.
    ASSERT_TRUE(landed && landedScale);
    EXPECT_NEAR(landed->x, target.x, 1e-3);
    EXPECT_NEAR(landed->y, target.y, 1e-3);
    EXPECT_NEAR(landed->z, target.z, 1e-3);
    EXPECT_FLOAT_EQ(landedScale->x, endScale);
    EXPECT_FLOAT_EQ(landedScale->y, endScale);
    EXPECT_FLOAT_EQ(landedScale->z, endScale);
    EXPECT_EQ(closes, 1);
}

// The flag set by the first tap makes the second one return at once. The 20 and 16 frames add up
// to 0.6 s, past the first flight's end at 0.5 s; a restart at the second tap would last until
// about 0.83 s and the window would still be there.
TEST_F(FuncOpenNoticeTest, ASecondTapDuringTheFlightChangesNothing) {
    Engine::SceneObject* entry = Engine::Testing::CreateUiObject("Entry", Engine::Testing::CreateCanvas("Hud"), {80, 80}, {300, -500});
    FuncOpenMgr::Instance().AddTransform(0, entry->transform());
    FuncOpenUI* notice = Open();
    ASSERT_NE(notice, nullptr);
    notice->m_btnBkg->onClick.Invoke();
    Frames(20, 1.0f / 60.0f);
    ASSERT_NE(Notice(), nullptr);
    notice->m_btnBkg->onClick.Invoke();
    // The flight of 0.5 s still ends when the first tap said.
    Frames(16, 1.0f / 60.0f);
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(closes, 1);
}

// Close is called during the stay, before any flight; the event still comes because OnDestroy
// raises it.
TEST_F(FuncOpenNoticeTest, ClosedFromOutsideItStillSaysSoOnce) {
    FuncOpenUI* notice = Open();
    ASSERT_NE(notice, nullptr);
    notice->Close();
    Frames(5);
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(closes, 1);
}

// A flight time of 0 (parameter 133): the first step puts the icon on its entry and closes the notice.
TEST_F(FuncOpenNoticeTest, AFlightOfNoTimeLandsAtTheFirstStepAndCloses) {
    // Overrides only the flight time; begin and end are then equal, and the first step meets the
    // end test before any division.
    KyvGame::testing::ScopedFuncParams params({{133, 0.0f}});
    Engine::SceneObject* entry = Engine::Testing::CreateUiObject("Entry", Engine::Testing::CreateCanvas("Hud"), {80, 80}, {300, -500});
    FuncOpenMgr::Instance().AddTransform(0, entry->transform());
    FuncOpenUI* notice = Open();
    ASSERT_NE(notice, nullptr);
    notice->m_btnBkg->onClick.Invoke();
    // Held as a reference and not a bare pointer, so the listener can ask whether the clone still
    // exists.
    Engine::Ref<Engine::RectTransform> fly(notice->FlyTransform());
    ASSERT_TRUE(fly);
    std::optional<Engine::Vector3> landed;
    GameEvent::AddListener(IFuncOpenUI_Event::OnFuncOpenUIClose(), EventListener::Callable(this, [&] {
                               if (fly) landed = fly->position();
                           }));
    Frames(2, 1.0f / 60.0f);
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(landed.has_value());
    const Engine::Vector3 target = entry->transform()->position();
    EXPECT_NEAR(landed->x, target.x, 1e-3f);
    EXPECT_NEAR(landed->y, target.y, 1e-3f);
}

}  // namespace
}  // namespace KyvGame
