/*
 * Shows an actor's model inside a window and keeps its scale, sorting order and clipping in step
 * with it. OnCreate must have made the actor before a model can be set; the player and hero entry
 * points first work out a model id and then hand it to the actor. The presentation, tables and
 * audio are reached through one static set of hooks, shared by all widgets. Unset hooks are
 * checked for, so a call then does less instead of failing.
 */
#include "ui/common/UIActorWidget.h"

#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Model.h"
#include "core/services/DEngineUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/OtherPlayerData.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

UIActorWidget::Hooks UIActorWidget::hooks;
uint32_t UIActorWidget::m_audioGID = 0;

// Only the random source and the model match get a default here. The other hooks stay empty until
// filled in: without createActor there is no actor, and without modelShowType no model is ever
// set.
void UIActorWidget::ResetHooks() {
    hooks = Hooks{};
    hooks.randomRange = [](int min, int max) { return WukGame::DEngineUtil::RandomRangeInt(min, max); };
    hooks.matchModelId = [](int32_t bodyType, uint32_t clothFashionID) -> uint32_t {
        const ResDef::FashionModelMatchConfig* match =
            ModelConfigMgr::Instance().GetMatchConfig(static_cast<uint32_t>(bodyType), clothFashionID);
        return match ? match->ModelID : 0;
    };
    m_audioGID = 0;
}

namespace {
// Runs ResetHooks during static initialization. It must stay below the definition of the hooks,
// since statics in one source file are initialized in order of definition and the hooks' own
// construction could otherwise wipe the defaults.
const bool kHooksSet = (UIActorWidget::ResetHooks(), true);
constexpr int32_t kShowTypeFrame = 1;
}  // namespace

void UIActorWidget::ScriptGenerator() { m_modelRootTrans = FindChild("UIModelRoot"); }

void UIActorWidget::OnCreate() {
    if (m_modelRootTrans) {
        Engine::Vector3 p = m_modelRootTrans->localPosition();
        m_modelRootTrans->SetLocalPosition({p.x, p.y, DEFAULT_POS_Z});
        Engine::Vector3 s = m_modelRootTrans->localScale();
        // Multiplies the template's scale, so 1 becomes 80 and 0.5 becomes 40. ChangeScale sets an
        // absolute value instead.
        m_modelRootTrans->SetLocalScale({s.x * DefaultScale, s.y * DefaultScale, s.z * DefaultScale});
        m_modelRootTrans->SetLocalEulerAngles({-90, 0, 0});
        if (hooks.createActor) m_uiActor = hooks.createActor(m_modelRootTrans);
        // The listener is set before any model is asked for, so the first build is reported too.
        if (m_uiActor) m_uiActor->SetModelCreatedListener([this] { OnModelCreate(); });
    }
    if (gameObject()) {
        m_sortingGroup = gameObject()->GetComponent<Engine::SortingGroup>();
        if (!m_sortingGroup) m_sortingGroup = gameObject()->AddComponent<Engine::SortingGroup>();
    }
    RefreshSkeletonSorting();
}

void UIActorWidget::OnUpdate() {
    if (m_isClipEffect && m_uiActor && m_uiActor->IsAlive() && m_uiActor->ModelObject()) {
        WukGame::UIClipEffectMgr::Instance().CheckClipEffect(m_uiActor->ModelObject());
    }
}

// The clip registration is removed while the model object still exists, as it is looked up by that
// object. The timer has to go as well: its callback holds this widget.
void UIActorWidget::OnDestroy() {
    if (m_sortingGroup) {
        Engine::Destroy(m_sortingGroup, 0);
        m_sortingGroup = nullptr;
    }
    if (m_uiActor) {
        if (m_uiActor->ModelObject()) WukGame::UIClipEffectMgr::Instance().RmvScrollRect(m_uiActor->ModelObject());
        m_uiActor->Destroy();
        m_uiActor.reset();
    }
    DestroyTimer();
}

// The id alone decides whether anything changes; the same id with another type is ignored. A model
// without a config leaves the present figure standing, because the show type is asked for before
// the actor is touched.
void UIActorWidget::UpdateModel(UIActorModelType type, uint32_t modelID, bool isUiModel) {
    if (!m_uiActor || modelID == GetModelId()) return;
    std::optional<int32_t> showType = hooks.modelShowType ? hooks.modelShowType(modelID) : std::nullopt;
    if (!showType) return;
    m_uiActor->UpdateModel(type, modelID, isUiModel);
    if (isUiModel && *showType == kShowTypeFrame) m_uiActor->AddFrameAnimator();
    RefreshSkeletonSorting();
}

void UIActorWidget::UpdateModel(const ResDef::HeroBaseConfig* heroBaseConfig, bool isUiModel) {
    if (!m_uiActor || heroBaseConfig == nullptr) return;
    uint32_t modelID = hooks.skinModelId ? hooks.skinModelId(*heroBaseConfig) : 0;
    if (modelID == 0) modelID = heroBaseConfig->ModelID;
    if (!hooks.modelShowType || !hooks.modelShowType(modelID) || modelID == GetModelId()) return;
    m_uiActor->UpdateModel(UIActorModelType::Hero, modelID, isUiModel);
    RefreshSkeletonSorting();
}

void UIActorWidget::UpdateCurPlayerModel(uint32_t clothFashionID) {
    UpdatePlayerModel(DataCenterSys::Instance().CurPlayerData(), clothFashionID);
}

void UIActorWidget::UpdatePlayerModel(const PlayerData* playerData, uint32_t clothFashionID) {
    if (playerData == nullptr) return;
    const PlayerFashionData* fashion = hooks.playerFashionData ? hooks.playerFashionData(*playerData) : nullptr;
    UpdatePlayerModel(playerData->BodyType, fashion, clothFashionID);
}

// A given cloth fashion wins, and the player's data is then not needed and may be null. For 0 the
// worn one is looked up: if the data says 12, the model is matched for the body type with 12. If
// that is 0 too, the figure stays as it is.
void UIActorWidget::UpdatePlayerModel(int32_t bodyType, const PlayerFashionData* fashionData, uint32_t clothFashionID) {
    if (clothFashionID == 0) {
        if (fashionData == nullptr) return;
        clothFashionID = hooks.wearingClothFashion ? hooks.wearingClothFashion(*fashionData) : 0;
    }
    UpdatePlayerModel(bodyType, clothFashionID);
}

void UIActorWidget::UpdatePlayerModel(const OtherPlayerData* playerData) {
    if (playerData == nullptr) return;
    const PlayerFashionData* fashion = hooks.otherPlayerFashionData ? hooks.otherPlayerFashionData(*playerData) : nullptr;
    if (fashion == nullptr) return;
    UpdatePlayerModel(playerData->BodyType, fashion, 0);
}

void UIActorWidget::UpdatePlayerModel(int32_t bodyType, uint32_t clothFashionID) {
    if (clothFashionID == 0) return;
    const uint32_t modelID = hooks.matchModelId ? hooks.matchModelId(bodyType, clothFashionID) : 0;
    if (modelID == 0) return;
    UpdateModel(UIActorModelType::Hero, modelID, true);
}

uint32_t UIActorWidget::GetModelId() const { return m_uiActor ? m_uiActor->Info().GetActorModelID() : 0; }

void UIActorWidget::ChangeScale(float scale) {
    if (!m_modelRootTrans) return;
    m_modelRootTrans->SetLocalScale({scale, scale, scale});
    m_curScale = scale;
}

void UIActorWidget::ChangeRotaY(float rotaY) {
    if (!m_modelRootTrans) return;
    // Sets all three angles, so the tilt of -90 given in OnCreate is gone after the first call.
    m_modelRootTrans->SetLocalEulerAngles({0, rotaY, 0});
    m_curRotY = rotaY;
}

void UIActorWidget::ChangeLocalPos(float x, float y, float z) {
    if (m_modelRootTrans) m_modelRootTrans->SetLocalPosition({x, y, z});
}

void UIActorWidget::SetActive(bool bActive) {
    if (m_uiActor && m_uiActor->IsAlive() && m_uiActor->ModelObject()) m_uiActor->ModelObject()->SetActive(bActive);
}

void UIActorWidget::SetSortingOrder(int sortingOrder) {
    m_sortOrder = sortingOrder;
    RefreshSkeletonSorting();
}

void UIActorWidget::RefreshSkeletonSorting() {
    if (UIWindow* owner = OwnerWindow(); owner && m_sortingGroup) {
        m_sortingGroup->SetSortingLayerName("Default");
        // Relative to the window: with the window at 100 and the default of 1, the model is drawn
        // at 101. It must be worked out again whenever either number changes.
        m_sortingGroup->sortingOrder = owner->SortingOrder() + m_sortOrder;
    }
    if (m_uiActor && m_uiActor->IsAlive()) m_uiActor->RefreshModelSortingLayer();
}

void UIActorWidget::SetDummyEffectActive(bool isOn) {
    if (m_uiActor && m_uiActor->IsAlive()) m_uiActor->SetDummyEffectActive(isOn);
}

float UIActorWidget::UpdateDisplaySkeletonAnim(const std::string& animName, bool loop, bool forceReplay) {
    if (!m_uiActor || !m_uiActor->IsAlive()) return 0;
    return m_uiActor->PlayAnim(animName, loop, forceReplay);
}

void UIActorWidget::SetAnimeSpeed(float speed) {
    if (m_uiActor && m_uiActor->IsAlive()) m_uiActor->SetAnimeSpeed(speed);
}

// A tap has two separate parts, the animation and the voice. The hero id only has to be non-zero;
// the sound is chosen by the model shown.
void UIActorWidget::OnClickHeroRandomPlayAnim(uint32_t heroId) {
    if (heroId == 0) return;
    bool alive = m_uiActor && m_uiActor->IsAlive();
    if (!m_isPlayAnim && alive) {
        int pick = m_randomIndex;
        // Bounded: a random source stuck on one value must not hang the tap.
        for (int tries = 0; pick == m_randomIndex && tries < 64; ++tries) {
            pick = hooks.randomRange ? hooks.randomRange(0, 4) : (m_randomIndex + 1) % 4;
        }
        // Covers a source that kept repeating and one that left the range 0 to 3. Stuck on 2, it
        // gives 3; returning 7 ends the loop at once, and the pick becomes the one after the last.
        // As the index starts at 0, the first tap does not play the first name.
        if (pick == m_randomIndex || pick < 0 || pick > 3) pick = (m_randomIndex + 1) % 4;
        m_randomIndex = pick;
        const std::string& name = m_animName[static_cast<size_t>(pick)];
        // The first animation loops for twice its length, so 1.5 s gives a timer of 3 s; the
        // others play once. The timer then returns the model to idle.
        float length = pick == 0 ? 2 * UpdateDisplaySkeletonAnim(name, true, false)
                                 : UpdateDisplaySkeletonAnim(name, false, true);
        m_animTime = length;
        m_isPlayAnim = true;
        DestroyTimer();
        m_animTimer = GameTimerMgr::Instance().CreateOnceTimer("PlayModelAnim", m_animTime, [this] { SetModelIdleAnim(); });
    }
    // The voice does not wait for the animation: a tap while one is still playing starts the voice
    // over.
    if (!alive) return;
    uint32_t soundId = hooks.modelSoundId ? hooks.modelSoundId(GetModelId(), kHeroLobbyShowRandomSound) : 0;
    if (soundId == 0) return;
    // The id is static, so a tap on one widget also stops the voice started by another. A model
    // without a sound returns above and leaves the running voice alone.
    if (m_audioGID != 0 && hooks.stopAudio) hooks.stopAudio(m_audioGID);
    m_audioGID = hooks.play2DSound ? hooks.play2DSound(soundId) : 0;
}

void UIActorWidget::SetModelIdleAnim() {
    if (m_uiActor && m_uiActor->IsAlive()) m_uiActor->PlayAnim("idle", true, false);
    // Cleared even when the actor is gone, so that a later tap is not blocked.
    m_isPlayAnim = false;
}

void UIActorWidget::DestroyTimer() {
    GameTimerMgr::Instance().DestroyTimer(m_animTimer);
    m_animTimer = {};
}

void UIActorWidget::SetCallBackCreateModelSuccess(std::function<void()> action) {
    // Without a living actor the action is dropped, not kept for later.
    if (m_uiActor && m_uiActor->IsAlive()) m_uiActor->SetCallBackCreateModelSuccess(std::move(action));
}

void UIActorWidget::OnModelCreate() {
    // Sorting comes first, so the callback finds the new model already on its layer.
    ResetSortingLayer();
    if (modelCreateCallBack) modelCreateCallBack();
}

}  // namespace KyvGame
