/*
 * Stands up the game's UI framework on top of the engine fixture and gives tests the means to
 * drive it. SetUp prepares events, clock, log sink, kit types and templates, but the window system
 * starts only when a test calls StartUISys. From then on Frame advances everything by one step,
 * and LogCount and TipTexts read back what happened. TearDown resets the shared statics, so state
 * does not leak into the next test of the process.
 */
#include "ui/framework/UiTestUtil.h"
#include "ui/framework/kit/KitGlobalsTestUtil.h"
#include "ui/framework/kit/KitTypes.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/app/BehaviourSingleton.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/testing/TemplateBuilder.h"
#include "ui/framework/ProgressBarAnime.h"
#include "ui/framework/TipUI.h"

namespace KyvGame::UiTest {

namespace {
// Loads the files directly inside the directory, without descending, and keeps each file name
// whole: Tip.txt becomes UI/Tip.txt. The failed assertion returns from this helper only, so the
// caller carries on without templates.
void LoadFrameworkTemplates() {
    const char* src = std::getenv("GC_SOURCE_DIR");
    std::filesystem::path dir = std::filesystem::path(src ? src : ".") / "data/ui/UI";
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        Engine::Resources::AddFile("UI/" + entry.path().filename().string(), text.str());
    }
}
}  // namespace

void UiFrameworkFixture::SetUp() {
    // Must come first: the clock, the types and the templates below all build on the engine it
    // creates.
    UiFixture::SetUp();
    // Other fixtures of the same process may have registered the senders already.
    if (GameEvent::Get<ICommUI>() == nullptr) GameEvent::Init();
    // The game's clock starts from the fresh engine's, not from where the last test left it.
    GameTime::StartFrame();
    DLogger::SetLevel(31);
    sink = testing::InstallDLogSink();
    // The templates' labels are kit texts bound to the text table.
    WukGame::RegisterKitTypes();
    LoadFrameworkTemplates();
}

void UiFrameworkFixture::TearDown() {
    ProgressBarAnime::Instance().ResetForTests();
    UISys::Instance().ResetForTests();
    UIManager::ClearTypeTableForTests();
    UIGraveyard::Flush();
    DUIDepend::Unregist();
    // The helper is unregistered only when it is the fixture's own.
    if (WebGLMiniGame::DWebGLHelper::GetImp() == static_cast<WebGLMiniGame::IWebGLHelper*>(&m_preloader))
        WebGLMiniGame::DWebGLHelper::Unregist();
    UIResources::SetTemplateLoader(nullptr);
    DLogger::SetLevel(20);
    WukGame::ResetKitGlobals();
    // Comes last because the resets above still work on objects of the engine it takes down.
    UiFixture::TearDown();
}

void UiFrameworkFixture::StartUISys() {
    // Resetting first lets a test start the system a second time, for example after changing the
    // screen size.
    UISys::Instance().ResetForTests();
    ASSERT_TRUE(UISys::Instance().OnInit());
    ASSERT_NE(UISys::Mgr()->CanvasTrans(), nullptr);
}

void UiFrameworkFixture::Frame(float dt) {
    // The engine's time moves before GameTime reads it, so every update below sees the new frame's
    // time. Late updates run after the windows have updated.
    Tick(dt);
    GameTime::StartFrame();
    BehaviourSingleSystem::Instance().OnUpdate();
    UISys::Instance().OnUpdate();
    BehaviourSingleSystem::Instance().OnLateUpdate();
}

void UiFrameworkFixture::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Frame(dt);
}

// Counts events, not occurrences: a message holding the part twice adds one. An empty part matches
// every event.
int UiFrameworkFixture::LogCount(const std::string& part) const {
    int n = 0;
    for (const auto& e : sink->events)
        if (e.Message.find(part) != std::string::npos) ++n;
    return n;
}

void UiFrameworkFixture::AddWindowTemplate(const std::string& name, const std::vector<std::string>& buttons,
                                           bool canvas) {
    nlohmann::json full = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
    Engine::Testing::TemplateBuilder b(name);
    b.Set("", "rect", full).Set("", "layer", "UI");
    if (canvas) b.Component("", "Canvas", {{"overrideSorting", true}}).Component("", "GraphicRaycaster");
    // Buttons are 120 wide and 150 apart, so they never overlap: three of them sit at x = -300,
    // -150 and 0.
    float x = -300;
    for (const auto& button : buttons) {
        b.Object(button)
            .Set(button, "rect", {{"anchorMin", {0.5, 0.5}}, {"anchorMax", {0.5, 0.5}}, {"sizeDelta", {120, 60}},
                                  {"anchoredPosition", {x, 0}}})
            .Component(button, "Image")
            .Component(button, "Button");
        x += 150;
    }
    b.AddToResources("UI/" + name);
}

// Lists the tip on screen first, then the waiting ones in order, so a text can appear twice.
// Without a manager or a created tip window the list is empty.
std::vector<std::string> TipTexts() {
    std::vector<std::string> tips;
    auto* tip = UISys::Mgr() ? UISys::Mgr()->GetWindow<TipUI>() : nullptr;
    if (tip == nullptr || !tip->IsCreated()) return tips;
    if (tip->m_textTip && !tip->m_textTip->text().empty()) tips.push_back(tip->m_textTip->text());
    for (const std::string& t : tip->WaitTips()) tips.push_back(t);
    return tips;
}

bool HasTipText(const std::string& text) {
    const std::vector<std::string> tips = TipTexts();
    return std::find(tips.begin(), tips.end(), text) != tips.end();
}

}  // namespace KyvGame::UiTest
