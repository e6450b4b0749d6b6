#include "features/guide/GuideUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigTestUtil.h"
#include "config/ResBinUtil.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/mgr/ParamConfigTestUtil.h"
#include "config/schema/Guide.h"
#include "config/schema/Param.h"
#include "core/text/TextConfigMgr.h"
#include "engine/Application.h"
#include "engine/ui/RectTransform.h"
#include "features/guide/GameNotice.h"
#include "features/guide/GuideDelayAction.h"
#include "platform/DWukLib.h"
#include "platform/minigame/MiniGameLib.h"
#include "features/guide/GuideEngine.h"
#include "features/guide/GuideHooks.h"
#include "features/guide/GuideTools.h"
#include "protocol/schema/Chat.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/WorldDirMgr.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

class GuideOverlayTest : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        StartUISys();
        GuideHooks::ResetAll();
        GuideDelayAction::Instance().Clear();
        auto player = std::make_unique<PlayerData>();
        player->roleid = 52;
        DataCenterSys::Instance().SetCurPlayerData(std::move(player));
    }
    void TearDown() override {
        GuideDataMgr::Instance().Rebuild({});
        GuideDelayAction::Instance().Clear();
        GuideHooks::ResetAll();
        DataCenterSys::Instance().SetCurPlayerData(nullptr);
        ClientSaveData::Instance().Clear();
        UISys::Instance().ResetForTests();
        UiFrameworkFixture::TearDown();
    }
    // A forcible, skippable guide whose one step waits many frames.
    static void StartSkippableGuide(uint32_t id) {
        GuideTables t;
        auto row = std::make_shared<ResDef::GuideConfig>();
        row->GuideID = id;
        row->GuideType = 1;
        row->IsSkipGuide = 1;
        row->SkipText = "skip the lesson?";
        row->Condition = 7;
        t.guides.emplace_back(id, GuideTables::GuideRows{row});
        auto node = std::make_shared<ResDef::GuideNodeConfig>();
        node->NodeID = id * 100 + 1;
        node->EventType = 6;
        node->EventParam = 100000;
        node->EventParam2 = "F";
        t.nodes.push_back(node);
        GuideDataMgr::Instance().Rebuild(t);
        const uint16_t unfinished[] = {static_cast<uint16_t>(id)};
        GuideDataMgr::Instance().UpdataData(unfinished, 1);
        ASSERT_TRUE(GuideDataMgr::Instance().TryPerformGuide(id));
    }
};

TEST_F(GuideOverlayTest, TheSkipButtonShowsItsConfirmationWithTheGuidesTextAndConfirmSkipsTheGuide) {
    StartSkippableGuide(42);
    Frames(3);
    GuideUI* overlay = GuideTools::GetGuideUI();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->m_btnSkip);
    EXPECT_TRUE(overlay->m_btnSkip->sceneObject()->activeSelf());
    overlay->m_btnSkip->onClick.Invoke();
    GuideConfirmSkipWidget* confirm = overlay->SkipWidget();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(overlay->m_tfSkipRoot->sceneObject()->activeSelf());
    ASSERT_TRUE(confirm->m_textContent);
    EXPECT_EQ(confirm->m_textContent->text(), "skip the lesson?");
    // Cancel only hides it; the guide runs on.
    ASSERT_TRUE(confirm->m_btnCancel && confirm->m_btnConfirm);
    confirm->m_btnCancel->onClick.Invoke();
    EXPECT_FALSE(overlay->m_tfSkipRoot->sceneObject()->activeSelf());
    ASSERT_NE(GuideDataMgr::Instance().Current, nullptr);
    overlay->m_btnSkip->onClick.Invoke();
    EXPECT_EQ(overlay->SkipWidget(), confirm);  // made once
    confirm->m_btnConfirm->onClick.Invoke();
    EXPECT_EQ(GuideDataMgr::Instance().Current, nullptr);
    EXPECT_TRUE(GuideDataMgr::Instance().IsGuideFinished(42));
}

// The platform web view as a list of what it was asked.
class RecordingWebView : public WukGame::IWebView {
public:
    explicit RecordingWebView(std::vector<std::string>& calls) : m_calls(calls) {}
    void OpenWebView(int32_t x, int32_t y, int32_t width, int32_t height, const std::string& url) override {
        m_calls.push_back("open " + url + " " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(width) + "," +
                          std::to_string(height));
    }
    void OpenWebView(const std::string& url) override { m_calls.push_back("open " + url); }
    void CloseWebView() override { m_calls.push_back("close"); }
    void HideWebView() override {}
    void ShowWebView() override {}
    void UpdateWebViewCanVisible(bool) override {}
    void OpenH5GameWebView(const std::string&, std::function<void(const std::string&)>) override {}

private:
    std::vector<std::string>& m_calls;
};

// The web view covers the text area: its four numbers are the area's distances from the screen's left,
// top, right and bottom edges; choosing the shown tab again closes the page and opens it anew.
TEST_F(GuideOverlayTest, TheNoticeBoardShowsEachPageInTheWebViewOverItsTextArea) {
    std::vector<std::string> calls;
    WukGame::DWebView::RegistImp(std::make_unique<RecordingWebView>(calls));
    Mgr().ShowWindowAsync<GameNotifyUI>(
        [](GameNotifyUI* w) {
            if (w) w->Init(R"({"list":[{"title":"a","url":"https://notice.test/a"},{"title":"b","url":"https://notice.test/b"}]})");
        },
        false, false);
    Frames(2);
    GameNotifyUI* board = Mgr().GetWindow<GameNotifyUI>();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->Tabs().size(), 2u);
    auto* area = Engine::RectTransform::Of(board->m_textContent->transform());
    Engine::Vector3 corners[4];
    area->GetWorldCorners(corners);
    const Engine::Vector2 low = Engine::RectTransformUtility::WorldToScreenPoint(Mgr().ConversionCamera(), corners[0]);
    const Engine::Vector2 high = Engine::RectTransformUtility::WorldToScreenPoint(Mgr().ConversionCamera(), corners[2]);
    const int w = Engine::Screen::width(), h = Engine::Screen::height();
    const std::string rect = std::to_string(static_cast<int>(low.x)) + "," + std::to_string(static_cast<int>(h - high.y)) + "," +
                             std::to_string(static_cast<int>(w - high.x)) + "," + std::to_string(static_cast<int>(low.y));
    ASSERT_LT(low.x, high.x);
    ASSERT_LT(low.y, high.y);
    const std::string first = "open https://notice.test/a " + rect;
    EXPECT_EQ(calls, (std::vector<std::string>{first}));
    board->OnClickTabItem(board->Tabs()[0]);
    EXPECT_EQ(calls, (std::vector<std::string>{first, "close", first}));
    board->OnClickTabItem(board->Tabs()[1]);
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[3], "close");
    EXPECT_EQ(calls[4], "open https://notice.test/b " + rect);
    Mgr().CloseWindow<GameNotifyUI>();
    Frames(2);
    EXPECT_EQ(calls.back(), "close");
    WukGame::DWebView::Unregist();
}


// The world tip over its template, with the sample tuning (one pass per message) or a speed of 0.
class WorldTipTest : public GuideOverlayTest {
protected:
    void TearDown() override {
        ParamConfigMgr::ResetForTests();
        GuideOverlayTest::TearDown();
    }
    // The sample tuning with the scroll speed replaced.
    static void UseSpeed(float speed) {
        auto rows = ResBinUtil::ReadResBin<ResDef::FuncParamConfig>();
        ASSERT_TRUE(rows.has_value());
        std::vector<const ResDef::FuncParamConfig*> table;
        for (const auto& row : *rows)
            if (row->FuncID != kSpeedParam) table.push_back(row.get());
        ResDef::FuncParamConfig row;
        row.FuncID = kSpeedParam;
        row.FuncVal = speed;
        table.push_back(&row);
        KyvGame::testing::TablesOverLoader loader(ResBinUtil::Loader());
        loader.files["FuncParamConfig"] = KyvGame::testing::TableOf<ResDef::FuncParamConfig>(table);
        KyvGame::testing::ScopedResBinLoader scoped(loader);
        ParamConfigMgr::ResetForTests();
    }
    // Opens the tip, then hands it the broadcasts as an open tip gets them.
    GameWorldTip* OpenTip(const std::vector<std::string>& messages) {
        Mgr().ShowWindowAsync<GameWorldTip>(nullptr, false, false);
        Frames(2);
        GameWorldTip* tip = Tip();
        for (const std::string& text : messages) {
            auto msg = std::make_shared<net::CSBroadcastNotifyRes>();
            msg->Msg = text;
            if (tip) tip->AddMessage(msg);
        }
        return tip;
    }
    GameWorldTip* Tip() {
        GameWorldTip* tip = Mgr().GetWindow<GameWorldTip>();
        return tip && tip->IsCreated() ? tip : nullptr;
    }
    // The seconds one pass of the shown text takes at the tip's speed: 900 units plus the text's width.
    static float PassTime(GameWorldTip& tip) { return (tip.m_textTip->preferredWidth() + 900.0f) / tip.Speed(); }
    // Runs frames of 0.05 s of unscaled time until the shown message changes or the tip closes, at
    // most a minute; the seconds that took.
    float RunUntilTheMessageEnds() {
        const std::string shown = Tip()->m_textTip->text();
        float seconds = 0;
        while (seconds < 60 && Tip() != nullptr && Tip()->m_textTip->text() == shown) {
            Frame(0.05f);
            seconds += 0.05f;
        }
        return seconds;
    }

    static constexpr int32_t kSpeedParam = 162;
};

TEST_F(WorldTipTest, BroadcastsPlayInTheirOrderOnePassEachAndTheTipClosesWhenNoneAreLeft) {
    ASSERT_EQ(ParamConfigMgr::Instance().GetIntParam(163), 1);
    GameWorldTip* tip = OpenTip({"first", "second", "third"});
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->m_textTip);
    const std::vector<std::string> order = {"first", "second", "third"};
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        ASSERT_EQ(Tip(), tip);
        EXPECT_EQ(tip->m_textTip->text(), order[i]);
        EXPECT_EQ(tip->Queued(), order.size() - 1 - i);
        EXPECT_TRUE(tip->Scrolling());
        EXPECT_FLOAT_EQ(tip->m_textTip->transform()->localPosition().x, 450.0f) << "a pass starts on the right";
        // A pass takes the text's width plus 900 units at the sample speed of 150 a second.
        const float pass = PassTime(*tip);
        ASSERT_GT(pass, 6.0f);
        EXPECT_NEAR(RunUntilTheMessageEnds(), pass, 0.06f);
    }
    EXPECT_EQ(Tip(), nullptr) << "the queue ran out";
    // A later broadcast opens it again.
    tip = OpenTip({"fourth"});
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->m_textTip->text(), "fourth");
    EXPECT_EQ(tip->Queued(), 0u);
    Mgr().CloseWindow<GameWorldTip>();
    Frames(2);
}

TEST_F(WorldTipTest, WithoutASpeedTheTipScrollsAtTheDefaultAndItsPassesStillEnd) {
    UseSpeed(0);
    ASSERT_EQ(ParamConfigMgr::Instance().GetFloatParam(kSpeedParam), 0.0f);
    GameWorldTip* tip = OpenTip({"first", "second"});
    ASSERT_NE(tip, nullptr);
    EXPECT_FLOAT_EQ(tip->Speed(), 150.0f);
    const float pass = (tip->m_textTip->preferredWidth() + 900.0f) / 150.0f;
    EXPECT_NEAR(RunUntilTheMessageEnds(), pass, 0.06f);
    ASSERT_EQ(Tip(), tip);
    EXPECT_EQ(tip->m_textTip->text(), "second");
    Mgr().CloseWindow<GameWorldTip>();
    Frames(2);
}

// In the mini-game build the notices are texts; with a review world in the directory every tab shows
// the review text instead.
TEST_F(GuideOverlayTest, InTheMiniGameBuildAReviewWorldShowsTheReviewTextOnEveryTab) {
    WebGLMiniGame::MiniGameLib::RegistImp(std::make_unique<WebGLMiniGame::BaseMiniGameImp>());
    const std::string review = TextConfigMgr::Instance().GetText(GameNotifyUI::kReviewText);
    struct Case {
        const char* name;
        const char* reviewFlag;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"review world", "1", {review, review}},
        {"ordinary world", "0", {"first text", "second text"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldDirMgr::Instance() = WorldDirMgr();
        ASSERT_TRUE(WorldDirMgr::Instance().ParseDirJson(
            std::string(R"({"world_list":[{"world_id":4,"world_name":"w4","state":"open|run","conn_ip":"127.0.0.1",)") +
            R"("conn_port":9000,"group_id":1,"group_name":"g","ispingshen":)" + c.reviewFlag + "}]}"));
        Mgr().ShowWindowAsync<GameNotifyUI>(
            [](GameNotifyUI* w) {
                if (w) w->Init(R"({"list":[{"title":"a","descTxt":"first text"},{"title":"b","descTxt":"second text"}]})");
            },
            false, false);
        Frames(2);
        GameNotifyUI* board = Mgr().GetWindow<GameNotifyUI>();
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->Tabs().size(), 2u);
        std::vector<std::string> shown;
        for (NotifyTabItem* tab : board->Tabs()) {
            board->OnClickTabItem(tab);
            shown.push_back(board->m_textDesc ? board->m_textDesc->text() : std::string());
        }
        EXPECT_EQ(shown, c.shown);
        Mgr().CloseWindow<GameNotifyUI>();
        Frames(2);
    }
    WorldDirMgr::Instance() = WorldDirMgr();
    WebGLMiniGame::MiniGameLib::Unregist();
}

std::shared_ptr<net::CSBroadcastNotifyRes> Broadcast(const std::string& text) {
    auto msg = std::make_shared<net::CSBroadcastNotifyRes>();
    msg->Msg = text;
    return msg;
}

GameWorldTip* OpenWorldTip(UIManager& mgr) {
    mgr.ShowWindowAsync<GameWorldTip>(nullptr, false, false);
    return UiTest::CreatedWindow<GameWorldTip>();
}

// Broadcasts of one frame wait in arrival order, each passing as many times as parameter 163 says;
// the tip closes when the queue is empty.
TEST_F(GuideOverlayTest, WorldTipPlaysEachBroadcastItsPassesInArrivalOrder) {
    KyvGame::testing::ScopedFuncParams params({{162, 5000.0f}, {163, 2.0f}});
    GameWorldTip* tip = OpenWorldTip(Mgr());
    ASSERT_NE(tip, nullptr);
    for (const char* text : {"first", "second", "third"}) tip->AddMessage(Broadcast(text));
    std::vector<std::string> passes;
    for (int i = 0; i < 200 && UiTest::CreatedWindow<GameWorldTip>() != nullptr; ++i) {
        const std::string pass = tip->m_textTip->text() + " " + std::to_string(tip->LoopCount());
        if (passes.empty() || passes.back() != pass) passes.push_back(pass);
        Frame(0.05f);
    }
    EXPECT_EQ(passes, (std::vector<std::string>{"first 1", "first 0", "second 1", "second 0", "third 1", "third 0"}));
    EXPECT_EQ(UiTest::CreatedWindow<GameWorldTip>(), nullptr);
}

// With parameter 163 at 0 a broadcast has no pass: it is dropped at once and the empty queue closes
// the tip.
TEST_F(GuideOverlayTest, WorldTipWithoutPassesDropsEachBroadcastAndCloses) {
    KyvGame::testing::ScopedFuncParams params({{163, 0.0f}});
    GameWorldTip* tip = OpenWorldTip(Mgr());
    ASSERT_NE(tip, nullptr);
    tip->AddMessage(Broadcast("never shown"));
    EXPECT_FALSE(tip->Scrolling());
    EXPECT_EQ(tip->Queued(), 0u);
    Frames(2);
    EXPECT_EQ(UiTest::CreatedWindow<GameWorldTip>(), nullptr);
}

// The battle HUD the battle click waits for, as a plain window.
// Its own namespace: another test file of this program has a stand-in of the same name.
namespace clickradius {
class BattleMainUI : public UIWindow {};
}  // namespace clickradius

// With "L" the battle click counts a tap only within m_radius of the offset centre on the ground plane
// (x and z; the height does not matter): one farther away does nothing. Without "L" any tap counts.
TEST_F(GuideOverlayTest, ALimitedBattleClickIgnoresTapsBeyondItsRadius) {
    AddWindowTemplate("BattleMainUI");
    ASSERT_NE(Mgr().ShowWindowSync<clickradius::BattleMainUI>(), nullptr);
    // No world camera: world points are screen points (depth 0 is the ground's z).
    UISys::SetWorldCameraSource([]() -> Engine::Camera* { return nullptr; });
    int downs = 0;
    GuideHooks::GetBattleTouchPanel = [&downs]() -> std::optional<GuideHooks::TouchPanel> {
        GuideHooks::TouchPanel panel;
        panel.alive = [] { return true; };
        panel.pointerDown = [&downs](Engine::PointerEventData&) { ++downs; };
        panel.pointerUp = [](Engine::PointerEventData&) {};
        return panel;
    };
    struct Case {
        const char* name;
        bool limit;
        Engine::Vector2 tap;
        bool counts;
    };
    // The centre (2, 5, -1) moved by the offset (1, 1) on x and z: (3, 5, 0); the radius 1.5.
    const std::vector<Case> cases = {
        {"inside, any height", true, {3.5f, 40.0f}, true},
        {"on the edge", true, {4.5f, 0.0f}, true},
        {"beyond the radius", true, {5.0f, 0.0f}, false},
        {"beyond, without the limit", false, {5.0f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuideUI* overlay = GuideTools::GetGuideUI();
        ASSERT_NE(overlay, nullptr);
        int clicks = 0;
        downs = 0;
        overlay->ShowBattleClickWidget(false, c.limit, {2, 5, -1}, {1, 1}, 1.5f, [&clicks] { ++clicks; });
        ASSERT_TRUE(overlay->m_goTouch);
        auto* trigger = overlay->m_goTouch->GetComponent<Engine::EventTrigger>();
        ASSERT_NE(trigger, nullptr);
        Engine::PointerEventData tap;
        tap.position = c.tap;
        trigger->OnPointerDown(tap);
        EXPECT_EQ(clicks, c.counts ? 1 : 0);
        EXPECT_EQ(downs, c.counts ? 1 : 0) << "the tap goes on to the battle's touch panel";
        overlay->DestoryWidgets();
        Frames(3);
    }
    UISys::SetWorldCameraSource({});
}

}  // namespace
}  // namespace KyvGame
