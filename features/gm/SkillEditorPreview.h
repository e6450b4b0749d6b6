#pragma once

// The skill editor: designers watch one skill play on a test battleground without a login. Only the
// engine's editor can set the skill-editor flag, so the rest of the client never reaches this.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/fixmath/TSVector.h"
#include "battle/frame/StartLevelParam.h"
#include "config/schema/SoundText.h"
#include "core/app/ILogicSys.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "features/gm/EditorCamera.h"
#include "features/gm/EditorGuiLayout.h"
#include "ui/framework/EventTriggerBinding.h"
#include "ui/framework/UIWindow.h"

namespace BattleCore {
class ActorEntity;
struct ActorAttrValues;
struct SkillDispData;
}
namespace net {
class CSActorBattleAttrData;
}

namespace KyvGame {

class AudioEntity;
struct SoundItemConfig;
class GameActor;
class SkillEditorPreview;

class SkillEditorCameraMgr : public BaseLogicSys<SkillEditorCameraMgr> {
public:
    static constexpr const char* kCameraPath = "Camera/SkillEditorCamera";
    static constexpr float kOrthographicSize = 6.67f;

    bool OnInit() override;
    EditorGameCamera& CurrCamera() { return m_camera; }

    SkillEditorPreview* preview = nullptr;
    float BaseCameraSize = 0;

private:
    EditorGameCamera m_camera;
};

class SkillEditorPreview {
public:
    static constexpr uint32_t kEditorLevel = 100101;
    static constexpr const char* kMapPath = "Tmp/BattleGround";
    static constexpr const char* kAutoAtkLabel = "自动攻击";

    virtual ~SkillEditorPreview();

    // Starts a preview battle (stopping a running one first); no error text.
    std::string StartRunEditor(const BattleCore::SkillEditorRunParam& param);
    void StopRun();
    void LoadMap();
    BattleCore::ActorEntity* CreateCasterActor(uint32_t resId, uint32_t level, int32_t gridPos, const BattleCore::TSVector& bornPos,
                                               bool mineOrEnemy, bool isAi);
    BattleCore::ActorEntity* CreateActor(int32_t side, uint32_t heroId, uint32_t heroLv, uint32_t composeLv, uint32_t star, int32_t gridPos,
                                         const BattleCore::TSVector& bornPos, bool isAi);
    void DestroyActor(GameActor* actor);
    void SetPos(int32_t gridPos);
    void UpdateActorAtk(int32_t level);
    void UpdateSkillDispData(int32_t dispId, std::shared_ptr<const BattleCore::SkillDispData> data);
    void ChangeIgnoreTarget(bool ignore);
    void PlaySkill(uint32_t skillId, int32_t dispId);
    void OnPlayNextSkill(uint32_t skillId);
    static uint32_t GetSkillIdByDispId(uint32_t casterResId, int32_t dispId);
    static bool GetCameraCenterPos(Engine::Vector3& pos);
    static void InitPlayerAttr(BattleCore::ActorAttrValues& attr, const net::CSActorBattleAttrData& defaults);
    void EditorBeginDrag(const Engine::Vector3& worldPos);
    BattleCore::ActorEntity* FindHeroEntity(const Engine::Vector3& worldPos, int32_t& gridPos) const;
    void CreateInputUI() {}
    void OnDrawGizmos() {}
    // The overlay at the lower right: the previewed skill's button, then auto attack.
    EditorGuiLayout OnGUI();
    void OnSkillBtnClick(int32_t dispId);
    void OnAutoAtkClick();

    bool IsRunning() const { return m_running; }
    BattleCore::ActorEntity* Caster() const { return m_casterActor; }
    BattleCore::ActorEntity* CurrDragActor() const { return m_currDragActor; }
    int32_t SkillDispId() const { return m_skillDispId; }
    Engine::SceneObject* MapRoot() const { return m_mapRoot; }

private:
    BattleCore::ActorEntity* m_casterActor = nullptr;
    BattleCore::ActorEntity* m_currDragActor = nullptr;
    uint32_t m_casterResId = 0;
    int32_t m_skillDispId = 0;
    bool m_running = false;
    BattleCore::SkillEditorRunParam m_svrRunParam;
    Engine::SceneObject* m_mapRoot = nullptr;
    int32_t m_currEditorDispId = 0;
    std::shared_ptr<const BattleCore::SkillDispData> m_currEditorDispData;
};

// Scene behaviours of the editor's preview scenes: each makes its preview when created and forwards
// the GUI and gizmo passes to it.
class SkillPreviewBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(SkillPreviewBehaviour, Engine::Behaviour)
public:
    SkillPreviewBehaviour() = default;
    SkillPreviewBehaviour(const SkillPreviewBehaviour& other) : Engine::Behaviour(other) {}
    void Awake() override;
    EditorGuiLayout OnGUI();
    void OnDrawGizmos();
    SkillEditorPreview* Preview() const { return m_preview.get(); }

private:
    std::unique_ptr<SkillEditorPreview> m_preview;
};

// The sound preview of the editor's sound tools: one sound at a time from a descriptor and a path,
// over the skill preview's overlay.
class AudioPreview : public SkillEditorPreview {
public:
    AudioPreview();
    ~AudioPreview() override;
    void PlayAudio(std::shared_ptr<AudioEntity> descriptor, const std::string& path);
    // Runs outside the game loop, so it stamps the frame time itself.
    void OnUpdate();
    void RefreshVolume() {}
    uint32_t AudioGID() const { return m_audioGID; }

private:
    uint32_t m_audioGID = 0;
    std::unique_ptr<SoundItemConfig> m_config;
};

// The audio preview scene: the preview's overlay, and the preview stepped every frame.
class AudioPreviewBehaviour : public Engine::Behaviour {
    ENGINE_OBJECT(AudioPreviewBehaviour, Engine::Behaviour)
public:
    AudioPreviewBehaviour();
    AudioPreviewBehaviour(const AudioPreviewBehaviour& other);
    ~AudioPreviewBehaviour() override;
    void Awake() override;
    void Update() override;
    EditorGuiLayout OnGUI();
    void OnDrawGizmos();
    AudioPreview* Preview() const { return m_preview.get(); }

private:
    std::unique_ptr<AudioPreview> m_preview;
};

// The editor's sound tools: the sound table by id and by path.
class SkillEditorSoundConfigImp {
public:
    SkillEditorSoundConfigImp();
    const ResDef::SoundBaseConfig* GetSoundConfig(uint32_t soundId) const;
    uint32_t GetSoundResIdByResPath(const std::string& path) const;

private:
    std::vector<std::pair<uint32_t, std::shared_ptr<const ResDef::SoundBaseConfig>>> m_dictSoundConfig;
};

class EditorTouchView : public UIWindowWidget {
public:
    void BindMemberProperty() override;
    void OnDestroy() override;
    static Engine::Vector3 Screen2WorldPos(const Engine::Vector2& screen);
    void OnStartDrag(Engine::BaseEventData& data);
    void OnDrag(Engine::BaseEventData&) {}
    void OnEndDrag(Engine::BaseEventData&) {}

private:
    EventTriggerBinding m_trigger;
};

class SkillEditorTouchCtrlUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NoneType; }
    void OnCreate() override;
    EditorTouchView* TouchView() const { return m_touchView; }

private:
    EditorTouchView* m_touchView = nullptr;
};

}  // namespace KyvGame
