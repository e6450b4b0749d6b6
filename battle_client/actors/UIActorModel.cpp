/*
 * Builds and swaps the model of an actor that has no battle entity. The constructor makes a
 * "Model" object with an unnamed display root under it and adds the display and animator
 * components; UpdateModel then renews the display and starts it on a model id. Completion comes
 * back through the ModelCreated event and is passed to the stored listener. Calls that need the
 * display or animator do nothing when it is null.
 */
#include "battle_client/actors/UIActorModel.h"

#include "battle_client/actors/ActorAnimator.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/actors/FrameAnimator.h"
#include "core/app/GameRuntime.h"
#include "core/util/WukUtil.h"

namespace KyvGame {

UIActorModel::UIActorModel(Engine::Transform* parent) { CreateNewModel(parent); }

UIActorModel::~UIActorModel() {
    // Skipped when Destroy already ran, so the teardown happens once.
    if (!IsDestroyed) GameActor::Destroy();
}

bool UIActorModel::OnCreate(BattleCore::ActorEntity*) {
    AddCmpt<ActorAnimator>();
    return true;
}

void UIActorModel::CreateNewModel(Engine::Transform* parent) {
    if (Engine::SceneObject* old = GoModel()) {
        // Components are removed while the old model object still exists; both animator kinds are
        // named because AddFrameAnimator may have swapped one for the other.
        RemoveCmpt<ActorDisplayCmpt>();
        RemoveCmpt<ActorAnimator>();
        RemoveCmpt<FrameAnimator>();
        WukUtil::SafeDestroy(old);
    }
    Engine::SceneObject* model = Engine::SceneObject::Create("Model");
    if (parent) model->transform()->SetParent(parent, false);
    model->transform()->SetLocalPosition(Engine::Vector3::zero());
    model->transform()->SetLocalRotation(Engine::Quaternion::identity());
    model->transform()->SetLocalScale(Engine::Vector3::one());
    Engine::SceneObject* displayRoot = Engine::SceneObject::Create("");
    displayRoot->transform()->SetParent(model->transform(), false);
    SetRoot(model);
    SetDisplayRoot(displayRoot->transform());
    WukUtil::SetLayer(model, GameLayer::UIActorLayer());
    m_display = AddCmpt<ActorDisplayCmpt>();
    m_animator = AddCmpt<ActorAnimator>();
    m_event.AddEventListener(static_cast<int32_t>(ActorEventType::ModelCreated), ActorEventCallback::Of(this, &UIActorModel::OnModelCreated),
                             this);
    SetHiddenDrag(true);
}

void UIActorModel::UpdateModel(UIActorModelType type, uint32_t modelID, bool isUIModel) {
    m_info.Set(type, modelID);
    // Leaves a newly added display in m_display, so Init does not run on one that already carries
    // a model.
    DestroyModel();
    if (m_display) m_display->Init(modelID, isUIModel, GameLayer::UIActorLayer());
}

void UIActorModel::DestroyModel() {
    if (!m_display) return;
    // The display is rebuilt from scratch for the next model.
    RemoveCmpt<ActorDisplayCmpt>();
    // The pointer must be taken again, since the old one refers to the removed component.
    m_display = AddCmpt<ActorDisplayCmpt>();
}

void UIActorModel::AddFrameAnimator() {
    if (GetCmpt<FrameAnimator>()) return;
    // The two animators replace each other, and m_animator is repointed so that SetAnimeSpeed
    // reaches the frame animator.
    RemoveCmpt<ActorAnimator>();
    m_animator = AddCmpt<FrameAnimator>();
}

float UIActorModel::PlayAnim(const std::string& animName, bool loop, bool forceReplay) {
    if (IsDestroyed || !m_display) return 0;
    return m_display->UpdateDisplaySkeletonAnim(animName, loop, forceReplay, 1);
}

void UIActorModel::SetAnimeSpeed(float speed) {
    if (m_animator) m_animator->SetAllAnimSpeed(speed);
}

void UIActorModel::RefreshModelSortingLayer() {
    if (m_display) m_display->RefreshModelSortingLayer();
}

void UIActorModel::SetDummyEffectActive(bool isOn) {
    if (m_display && m_display->ModelGo()) m_display->ModelGo()->SetAllModelDummyEffectActive(isOn);
}

// Kept on the actor rather than the display, so it survives a change of model.
void UIActorModel::SetModelCreatedListener(std::function<void()> onCreated) { m_onModelCreated = std::move(onCreated); }

void UIActorModel::SetCallBackCreateModelSuccess(std::function<void()> action) {
    // Without a model widget the action is dropped, so it has to be set after UpdateModel, and
    // again for the next model.
    if (m_display && m_display->ModelGo()) m_display->ModelGo()->SetCallBackCreateModelSuccess(std::move(action));
}

void UIActorModel::OnModelCreated() {
    if (m_onModelCreated) m_onModelCreated();
}

}  // namespace KyvGame
