/*
 * Gives UI code a handle on an effect object that may not exist yet, and a helper that makes such
 * handles. Settings made early are kept in optional fields and flags, and OnSceneObjectCreated
 * puts them on the object when the load ends. The helper builds handles from an effect id, a
 * template path or an existing object. It also keeps, per path, a list of parents and a list of
 * handles that messages show and hide together. A destroyed handle still exists for whoever holds
 * the shared pointer, so holders test it with IsNull instead of comparing the pointer with null.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/BAsyncOper.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/media/Animation.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIEffectHandle.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace WukGame {

class UIEffectGo;
using UIEffectGoPtr = std::shared_ptr<UIEffectGo>;

// What the UI effects need of the battle presentation's effect components, filled by the app: one fixed
// sorting order on every renderer, and the swap to mask-aware particle shaders. Without them nothing
// happens.
struct UIEffectHooks {
    // An empty std::function throws when it is called, so a caller has to test a hook before using
    // it for an unset hook to mean no effect.
    static inline std::function<void(Engine::SceneObject*, int order)> AddEffectSortingLayer;
    static inline std::function<void(Engine::SceneObject*)> RemoveEffectSortingLayer;
    static inline std::function<void(Engine::SceneObject*)> AddUIParticleMaskBehaviour;
    // The hooks are shared by the whole program and may capture locals by reference, so they have
    // to be emptied before those locals go out of scope.
    static void Reset() {
        AddEffectSortingLayer = nullptr;
        RemoveEffectSortingLayer = nullptr;
        AddUIParticleMaskBehaviour = nullptr;
    }
};

// The handle of one effect inside the UI. It can be configured while the effect still loads; every
// recorded setting is applied, in a fixed order, when the object arrives.
class UIEffectGo : public KyvGame::UIEffectHandle, public std::enable_shared_from_this<UIEffectGo> {
public:
    using OnCreated = std::function<void(bool loaded, UIEffectGo* handle)>;

    // Starts with no object; one is handed over later through OnSceneObjectCreated.
    UIEffectGo() = default;
    // A handle on an object it does not own.
    explicit UIEffectGo(Engine::SceneObject* outer);
    // Copying is off because each handle carries its own m_destroy flag: a copy would go on
    // looking alive after the first one was destroyed.
    UIEffectGo(const UIEffectGo&) = delete;
    UIEffectGo& operator=(const UIEffectGo&) = delete;

    // Null, or destroyed: a destroyed handle equals null.
    static bool IsNull(const UIEffectGo* h) { return h == nullptr || h->m_destroy; }
    static bool IsNull(const UIEffectGoPtr& h) { return IsNull(h.get()); }
    // Two different handles are equal once both are destroyed, in line with a destroyed handle
    // counting as null. A live handle equals itself and no other.
    bool operator==(const UIEffectGo& o) const { return this == &o || (m_destroy && o.m_destroy); }
    // The form for a pointer that may be null: a destroyed handle answers true for null, a live
    // one false.
    bool Equals(const UIEffectGo* o) const { return o == this || (o == nullptr && m_destroy); }

    BAsyncOper& AyncOper() { return m_oper; }
    bool IsDestroyed() const { return m_destroy; }
    bool IsActive() const { return m_active; }
    // The recorded state starts as true, so an object whose handle was never told otherwise
    // arrives visible, and SetActive(false) during the load makes it arrive hidden.
    void SetActive(bool val);

    void SetLocalScale(Engine::Vector3 v);
    void SetLocalPosition(Engine::Vector3 v);
    // Answers during the load too: after SetLocalPosition({5, 6, 0}) x reads 5 although no object
    // exists yet.
    Engine::Vector3 localPosition() const;
    void SetLocalRotation(Engine::Quaternion q);
    void SetRotation(Engine::Quaternion q);
    void SetEulerAngles(Engine::Vector3 degrees);
    // Applied after the local position on arrival, so when both were recorded this one decides
    // where the object ends up.
    void SetAnchoredPosition(Engine::Vector2 v);

    void AddUIEffectSortingLayer(int order);
    // Works on a loaded object and is not recorded, unlike AddUIEffectSortingLayer: a call made
    // during the load is dropped and has to be repeated afterwards.
    void AddEffectSortingLayer(int order);
    void BindSortingLayer(UIEffectSortingLayer* layer);
    void BindExtraSortingLayer(UIEffectSortingLayer* layer);
    void ResetSortLayer();
    void RefreshSelfSortingLayer();
    void AddUIParticleMaskBehaviour();
    void CheckClipEffect();
    void AddUIMaskClip();
    void RemoveCheckClipEffect();
    void UnscaleUpdate(float delta);
    void SetLayer(int layer, int ignorLayer);
    void SetClipRect(Engine::Vector4 rect);
    void InitAnim(const std::string& childPath);
    void PlayAnim(const std::string& name);

    // Stores one parent plus a flag that tells whether it is a wrapper made for this effect.
    // WrapParent answers null without the flag, while Parent returns the transform either way.
    void SetWrapParent(Engine::Transform* parent, bool isWrapParent);
    // There is one slot, so a second call replaces the first callback. Set it before the object
    // arrives to be told about the load.
    void SetOnCreated(OnCreated callback) { m_onCreated = std::move(callback); }
    Engine::Transform* WrapParent() const { return m_wrapParent ? m_parent.get() : nullptr; }
    Engine::SceneObject* WrapParentGo() const;
    Engine::Transform* Parent() const { return m_parent.get(); }
    // Null during the load, and null again once the object is gone, so callers check it each time
    // and don't keep the pointer.
    Engine::SceneObject* m_GoObj() const { return m_go.get(); }
    Engine::Transform* FindChind(const std::string& path) const;
    Engine::Animator* Animator() const { return m_animator.get(); }
    UIEffectSortingLayer* BoundSortingLayer() const { return m_sortingLayer.get(); }

    // The end of every load, immediate or delayed: takes the object over, applies the recorded
    // settings and runs the callback.
    void OnSceneObjectCreated(Engine::SceneObject* go);
    void RefreshSceneObjectGo();
    // Turns the clip keyword off again on the object's materials.
    static void RecoveryUIEffectGo(Engine::SceneObject* go);
    // Also cancels a load that is still running: the handle then never receives an object and its
    // callback is not run. A borrowed object stays alive but loses the sorting component that the
    // handle added.
    void Destroy() override;
    // Keeps the instantiation of a later-frame load alive with the handle.
    void HoldOperation(std::unique_ptr<Engine::InstantiateOperation> op) { m_pendingOp = std::move(op); }

private:
    static void ApplyClipRect(Engine::SceneObject* go, Engine::Vector4 rect);
    // Both references must be live, so this also turns false when the object dies from outside.
    bool Loaded() const { return m_go.get() != nullptr && m_trans.get() != nullptr; }

    BAsyncOper m_oper;
    bool m_isBindOuterGo = false;
    Engine::Ref<Engine::SceneObject> m_go;
    Engine::Ref<Engine::Transform> m_trans;
    bool m_destroy = false;
    // Empty means never set, which keeps the template's own value. A plain vector could not tell a
    // requested zero position from no request.
    std::optional<Engine::Vector3> m_localPos;
    std::optional<Engine::Quaternion> m_localRot;
    std::optional<Engine::Vector3> m_localScale;
    bool m_active = true;
    std::optional<Engine::Quaternion> m_rot;
    std::optional<Engine::Vector2> m_anchoredPosition;
    Engine::Ref<UIEffectSortingLayer> m_sortingLayer;
    std::vector<Engine::Ref<UIEffectSortingLayer>> m_extraSortingLayers;
    // Kept apart from the order because 0 is a valid order and can't stand for "not asked".
    // m_hasLayer does the same for m_layer.
    bool m_needAddUISortingLayer = false;
    int m_targetSortingLayer = 0;
    bool m_needRefreshSelfSortingLayer = false;
    bool m_needUIParticleMaskBehaviour = false;
    std::optional<float> m_unscaleUpdateDeltaTime;
    bool m_hasLayer = false;
    int m_layer = 0, m_ignorLayer = 0;
    bool m_checkClipEffect = false;
    std::optional<Engine::Vector4> m_clipRect;
    bool m_wrapParent = false;
    Engine::Ref<Engine::Transform> m_parent;
    OnCreated m_onCreated;
    bool m_needInitAnim = false;
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_animchildPath;
    std::unique_ptr<Engine::InstantiateOperation> m_pendingOp;
};

enum class UIParticleType : int { UI_PARTICLE_EQUIP_CUILIAN = 1001 };

// Creates effect handles from an effect id or a template path, and runs named effect groups.
class UIEffectHelper {
public:
    static UIEffectHelper& Instance();
    static void Reset();

    // Gives null for an unknown id or a null parent. A UIEffectSortingLayer on the parent itself
    // wins over bindSortingLayer, and the table's scale goes on the object, so a Scale of 1.5
    // gives a local scale of 1.5.
    static UIEffectGoPtr CreateUIEffectGoById(uint32_t effectId, Engine::Transform* parent,
                                              UIEffectSortingLayer* bindSortingLayer, bool forceSync = false,
                                              UIEffectGo::OnCreated onCreated = {});
    // On WebGL the object arrives in a later frame unless forceSync is set, so callers can't count
    // on m_GoObj straight after the call.
    static UIEffectGoPtr CreateUIEffectGo(const std::string& path, Engine::Transform* parent,
                                          UIEffectSortingLayer* bindSortingLayer, bool forceSync = false,
                                          UIEffectGo::OnCreated onCreated = {});
    static UIEffectGoPtr CreateEffectGo(const std::string& path, Engine::Transform* parent,
                                        UIEffectSortingLayer* bindSortingLayer, bool forceSync = false);
    static UIEffectGoPtr CreateUIEffectGoAsync(const std::string& path, Engine::Transform* parent,
                                               std::function<void(UIEffectGo*)> onDone,
                                               UIEffectSortingLayer* bindSortingLayer);
    static UIEffectGoPtr CreateUIEffectGoWrapParent(const std::string& path, Engine::Transform* parent,
                                                    UIEffectSortingLayer* bindSortingLayer);
    static UIEffectGoPtr CreateUIEffectGo(Engine::SceneObject* effect, UIEffectSortingLayer* bindSortingLayer);
    static UIEffectGoPtr CreateUIEffectInst(const std::string& path, Engine::Transform* parent, bool isWrapParent,
                                            bool forceSync, UIEffectGo::OnCreated onCreated);
    static UIEffectGoPtr CreateUIEffectInstAsync(const std::string& path, Engine::Transform* parent, bool isWrapParent,
                                                 std::function<void(UIEffectGo*)> onDone);
    static void DestroyGoUiEffect(const UIEffectGoPtr& handle);
    static void DestroyGoEffect(const UIEffectGoPtr& handle) { DestroyGoUiEffect(handle); }
    static bool SetEffectPlaySpeed(Engine::SceneObject* go, float speed);

    // Records the parent and creates nothing; the effects are made by the first message that
    // switches the group on.
    void RegisterEffectMsg(const std::string& path, Engine::Transform* parent);
    void RemoveEffectMsg(const std::string& path);
    // Switching on creates missing handles and shows the existing ones again; switching off hides
    // them and keeps them for reuse. Switching off a group that was never on creates nothing.
    void SendEffectMsg(const std::string& path, bool active);
    void SendEffectDelayMsg(const std::string& path, bool active, float delayTime);
    size_t GroupSize(const std::string& path) const;
    // Null while the group has parents but has not been switched on yet.
    UIEffectGoPtr GroupHandle(const std::string& path, size_t i) const;

    // The effect table lookup (path and scale of an id); the common effect table by default.
    struct EffectInfo {
        std::string EffectPath;
        float Scale = 1;
    };
    static inline std::function<std::optional<EffectInfo>(uint32_t)> FindEffect;

private:
    std::map<std::string, std::vector<Engine::Ref<Engine::Transform>>> m_effectRootDic;
    // Holds shared pointers, so a handle taken from a group stays usable after RemoveEffectMsg has
    // dropped the group.
    std::map<std::string, std::vector<UIEffectGoPtr>> m_effectItemDic;
    std::map<UIParticleType, std::vector<Engine::Ref<Engine::SceneObject>>> m_dicFullScreenParticleInst;
};

}  // namespace WukGame
