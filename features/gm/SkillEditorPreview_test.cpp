// The skill editor's preview outside a battle: its overlay, its start and stop, the caster it refuses
// without a battle, the sound table by id and path, and the touch window's drag hand-over.

#include "features/gm/SkillEditorPreview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_client/actors/BattleInput.h"
#include "battle_client/audio/AudioEntity.h"
#include "battle_client/audio/AudioMgr.h"
#include "battle_client/audio/AudioSys.h"
#include "engine/Application.h"
#include "engine/ui/EventSystem.h"
#include "features/gm/GmTestUtil.h"

namespace KyvGame::GmTest {
namespace {

using SkillEditorTest = GmFixture;

// Keeps the overlay's order, so comparing the lists checks the placement of the buttons as well as
// their labels.
std::vector<std::string> ButtonLabels(const EditorGuiLayout& gui) {
    std::vector<std::string> out;
    for (const EditorGuiButton& b : gui.Buttons()) out.push_back(b.label);
    return out;
}

TEST_F(SkillEditorTest, ThePreviewRegistersWhileItRunsAndItsOverlayNamesTheSkill) {
    SkillEditorPreview preview;
    // Before a start the display id is 0, so the overlay has no skill button.
    EXPECT_EQ(ButtonLabels(preview.OnGUI()), (std::vector<std::string>{SkillEditorPreview::kAutoAtkLabel}));
    BattleCore::SkillEditorRunParam param;
    param.skillDispId = 3101;
    preview.StartRunEditor(param);
    EXPECT_TRUE(preview.IsRunning());
    EXPECT_EQ(SkillEditorCameraMgr::Instance().preview, &preview);
    // A copy is taken because OnGUI returns a temporary. The handlers point at the preview, which
    // outlives them here, so they can still be clicked.
    const std::vector<EditorGuiButton> buttons = preview.OnGUI().Buttons();
    EXPECT_EQ(ButtonLabels(preview.OnGUI()), (std::vector<std::string>{"3101", SkillEditorPreview::kAutoAtkLabel}));
    EXPECT_EQ(buttons[0].minWidth, 150);
    EXPECT_EQ(buttons[0].minHeight, 50);
    // Without a caster the skill button only logs.
    buttons[0].onClick();
    // The caster is checked after the skill lookup, so this message also shows that display id
    // 3101 led to a skill id.
    EXPECT_EQ(LogCount("restart the skill preview"), 1);
    // Starting again stops the first run; stopping forgets the skill and the registration.
    preview.StartRunEditor(param);
    // The restart drops the registration inside StopRun and sets it again, so the pointer names
    // the same preview as before.
    EXPECT_EQ(SkillEditorCameraMgr::Instance().preview, &preview);
    preview.StopRun();
    EXPECT_FALSE(preview.IsRunning());
    EXPECT_EQ(preview.SkillDispId(), 0);
    EXPECT_EQ(SkillEditorCameraMgr::Instance().preview, nullptr);
    // No battle: no caster.
    EXPECT_EQ(preview.CreateCasterActor(1001, 1, 0, {}, true, false), nullptr);
    EXPECT_EQ(preview.Caster(), nullptr);
}

// The overlay fills the screen with a row and a column, each opened by flexible space, so its buttons sit
// at the lower right: 20 below them, 50 to the right edge.
TEST_F(SkillEditorTest, TheOverlayPlacesItsButtonsAtTheLowerRight) {
    using Kind = EditorGuiElement::Kind;
    // A fixed size gives the width and height checks below exact numbers to compare with.
    Engine::Screen::SetResolution(1280, 720);
    SkillEditorPreview preview;
    BattleCore::SkillEditorRunParam param;
    param.skillDispId = 3101;
    // The pass without the skill comes first because both share one preview, and the start in the
    // second pass adds the button.
    for (const bool withSkill : {false, true}) {
        if (withSkill) preview.StartRunEditor(param);
        const EditorGuiLayout gui = preview.OnGUI();
        std::vector<Kind> expected = {Kind::BeginHorizontal, Kind::FlexibleSpace, Kind::BeginVertical, Kind::FlexibleSpace};
        if (withSkill) expected.push_back(Kind::Button);
        // The tail is the same in both passes, which makes 9 elements without the skill button and
        // 10 with it.
        for (Kind k : {Kind::Button, Kind::Space, Kind::EndVertical, Kind::Space, Kind::EndHorizontal}) expected.push_back(k);
        std::vector<Kind> kinds;
        for (const EditorGuiElement& e : gui.elements) kinds.push_back(e.kind);
        ASSERT_EQ(kinds, expected) << "with the skill button: " << withSkill;
        const EditorGuiElement& row = gui.elements[0];
        EXPECT_EQ(row.width, 1280);
        EXPECT_EQ(row.height, 720);
        const EditorGuiElement& column = gui.elements[2];
        EXPECT_EQ(column.width, 0) << "as wide as its buttons";
        EXPECT_EQ(column.height, 720);
        // Counting from the end reaches the two spaces in both passes: with 9 elements they are at
        // 5 and 7, with 10 at 6 and 8.
        const size_t n = gui.elements.size();
        EXPECT_EQ(gui.elements[n - 4].length, 20) << "below the buttons";
        EXPECT_EQ(gui.elements[n - 2].length, 50) << "to the right edge";
    }
    // The destructor would only take back the registration; ending the battle needs this call.
    preview.StopRun();
}

TEST_F(SkillEditorTest, ADisplayNoSkillHasIsPlayedAsTheSkillOfThatId) {
    // An unknown display id comes back as the skill id itself, not as 0, so the caller's check for
    // 0 does not catch it.
    EXPECT_EQ(SkillConfigMgr::Instance().GetSkillIdByDispIdForEditor(987654), 987654u);
    // Starts away from zero, so the check on x shows that the call overwrites the position.
    Engine::Vector3 pos{1, 2, 3};
    EXPECT_FALSE(SkillEditorPreview::GetCameraCenterPos(pos));
    EXPECT_EQ(pos.x, 0);
}

TEST_F(SkillEditorTest, TheAudioPreviewPlaysOneSoundAtATime) {
    // The audio system is shared by the whole process, so it is reset before and after to keep
    // sounds from leaking between tests.
    AudioSys::Instance().ResetForTests();
    AudioSys::Instance().OnInit();
    AudioMgr& mgr = AudioSys::GameMgr();
    auto entity = std::make_shared<AudioEntity>();
    entity->ClipPaths = {{"Media/Clips/ui_click", 1, 1}};
    AudioPreview preview;
    preview.PlayAudio(entity, "preview/a");
    // Saved now because the next PlayAudio overwrites the preview's id, and the old one is needed
    // to see that its sound stopped.
    const uint32_t first = preview.AudioGID();
    ASSERT_NE(first, 0u);
    // PlayAudio gives its made-up row the id 1, whatever path it is handed.
    EXPECT_EQ(mgr.GetPlayData(first)->SoundId(), 1);
    preview.PlayAudio(entity, "");
    EXPECT_EQ(mgr.GetPlayData(first), nullptr) << "the previous preview stops";
    EXPECT_NE(mgr.GetPlayData(preview.AudioGID()), nullptr);
    AudioSys::Instance().ResetForTests();
}

TEST_F(SkillEditorTest, TheSoundTableAnswersByIdAndByPath) {
    SkillEditorSoundConfigImp sounds;
    const ResDef::SoundBaseConfig* bgm = sounds.GetSoundConfig(2);
    ASSERT_NE(bgm, nullptr);
    EXPECT_EQ(bgm->SoundPath, "Media/Sound/bgm_main");
    EXPECT_EQ(sounds.GetSoundResIdByResPath("Media/Sound/bgm_battle"), 3u);
    // The two lookups miss differently: an unknown path gives 0, an unknown id gives null.
    EXPECT_EQ(sounds.GetSoundResIdByResPath("Media/Sound/none"), 0u);
    EXPECT_EQ(sounds.GetSoundConfig(99999), nullptr);
}

TEST_F(SkillEditorTest, TheTouchWindowHandsAPointerDragToTheRunningPreview) {
    SkillEditorTouchCtrlUI* touch = Open<SkillEditorTouchCtrlUI>();
    ASSERT_NE(touch, nullptr);
    ASSERT_NE(touch->TouchView(), nullptr);
    // The plain event fails the cast to pointer data, so the handler leaves before its first log
    // line.
    Engine::BaseEventData plain;
    touch->TouchView()->OnStartDrag(plain);
    EXPECT_EQ(LogCount("start drag"), 0);
    Engine::PointerEventData pointer;
    touch->TouchView()->OnStartDrag(pointer);
    // The pointer event is logged by the view, but with no registered preview it goes no further.
    EXPECT_EQ(LogCount("start drag"), 1);
    EXPECT_EQ(LogCount("EditorBeginDrag"), 0) << "no preview runs";
    SkillEditorPreview preview;
    // Starting registers the preview, and that alone lets the same event reach it below.
    preview.StartRunEditor({});
    touch->TouchView()->OnStartDrag(pointer);
    EXPECT_EQ(LogCount("EditorBeginDrag worldPos: (0, 0, 0)"), 1);
    // The pick ran and found no hero, so the drag actor is null.
    EXPECT_EQ(preview.CurrDragActor(), nullptr);
    preview.StopRun();
}

TEST_F(SkillEditorTest, ThePreviewSceneBehavioursMakeTheirPreviews) {
    Engine::SceneObject* go = Engine::SceneObject::Create("PreviewScene");
    auto* skill = go->AddComponent<SkillPreviewBehaviour>();
    auto* audio = go->AddComponent<AudioPreviewBehaviour>();
    ASSERT_NE(skill, nullptr);
    ASSERT_NE(audio, nullptr);
    Frames(2);
    // The previews are made in Awake, not in the constructors, so they are looked at only after
    // frames have run.
    ASSERT_NE(skill->Preview(), nullptr);
    ASSERT_NE(audio->Preview(), nullptr);
    EXPECT_EQ(ButtonLabels(skill->OnGUI()), (std::vector<std::string>{SkillEditorPreview::kAutoAtkLabel}));
    // The audio preview is a skill preview: the same overlay.
    SkillEditorPreview* base = audio->Preview();
    // Asked through the base type and then through the scene behaviour, the overlay is the same,
    // with no skill button since nothing was started.
    EXPECT_EQ(ButtonLabels(base->OnGUI()), (std::vector<std::string>{SkillEditorPreview::kAutoAtkLabel}));
    EXPECT_EQ(ButtonLabels(audio->OnGUI()), (std::vector<std::string>{SkillEditorPreview::kAutoAtkLabel}));
    Engine::Destroy(go);
    Frame();
}

}  // namespace
}  // namespace KyvGame::GmTest
