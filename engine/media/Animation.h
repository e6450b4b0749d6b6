#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/media/MediaSystem.h"

namespace Engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
    Keyframe() = default;
    Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
};

// Keys with cubic Hermite interpolation between them. An infinite tangent holds the earlier key's
// value (a step). Before the first and after the last key the wrap modes apply (clamp by default).
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);

    float Evaluate(float time) const;
    // Keeps the keys in time order; -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    int length() const { return static_cast<int>(m_keys.size()); }
    const std::vector<Keyframe>& keys() const { return m_keys; }
    void SetKeys(std::vector<Keyframe> keys);
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    // {"keys":[{"time","value","inTangent","outTangent"}],"preWrapMode","postWrapMode"}; false with the
    // failing field in `error`.
    bool Read(const nlohmann::json& doc, const std::string& path, std::string& error);

private:
    std::vector<Keyframe> m_keys;
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

// What a clip curve animates on its object: the local position, the anchored position (rect
// transforms only) and the local scale per axis, and the object's active flag (active above 0.5).
enum class AnimatedProperty {
    LocalPositionX, LocalPositionY, LocalPositionZ,
    AnchoredPositionX, AnchoredPositionY,
    LocalScaleX, LocalScaleY, LocalScaleZ,
    Active,
};
// "localPosition.x" ... "anchoredPosition.y", "localScale.x" ... "localScale.z", "active"; false for
// any other name.
bool ParseAnimatedProperty(std::string_view name, AnimatedProperty& out);

struct AnimationClipCurve {
    std::string path;  // below the animated object ("a/b"), empty for the object itself
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;
};

// ".anim.json": {"length","loop","frameRate","events":[{"time","function","int","float","string"}],
// "curves":[{"path","property","keys":[{"time","value","inTangent","outTangent"}]}]}.
class AnimationClip : public Asset {
    ENGINE_OBJECT(AnimationClip, Asset)
public:
    AnimationClip() = default;
    AnimationClip(const AnimationClip& other) = default;
    float length() const { return m_length; }
    void SetLength(float seconds) { m_length = seconds > 0 ? seconds : 0; }
    bool isLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }
    float frameRate() const { return m_frameRate; }
    const std::vector<AnimationEvent>& events() const { return m_events; }
    void AddEvent(AnimationEvent e);
    const std::vector<AnimationClipCurve>& curves() const { return m_curves; }
    // Adds a curve, or replaces the one of the same path and property; false for an unknown property.
    bool SetCurve(std::string path, std::string_view property, AnimationCurve curve);
    // Puts every curve's value at `time` on `root` and the objects below it; a path that names no
    // object, or an anchored position on a plain transform, is passed over.
    void SampleAnimation(SceneObject* root, float time) const;
    bool Read(const nlohmann::json& doc, std::string& error);

private:
    float m_length = 1, m_frameRate = 30;
    bool m_loop = false;
    std::vector<AnimationEvent> m_events;  // by time
    std::vector<AnimationClipCurve> m_curves;
};

// Animation events reach the behaviours on the playing object that registered the event's function.
class AnimationEvents {
public:
    using Handler = std::function<void(const AnimationEvent&)>;
    static void Register(Behaviour* receiver, std::string function, Handler handler);
    static void Unregister(Behaviour* receiver, std::string_view function);
    // Calls every active, enabled receiver on `target` for the event's function; false when none.
    static bool Fire(SceneObject* target, const AnimationEvent& e);
    // Events with time in (from, to], or [from, to] when `inclusiveStart`.
    static void FireRange(SceneObject* target, const AnimationClip& clip, float from, float to, bool inclusiveStart);
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0, fullPathHash = 0;
    Ref<AnimationClip> clip;
    std::string clipName;
    float speed = 1, length = 1;
    bool loop = false;
};

struct AnimatorStateTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    bool hasExitTime = false;
    float exitTime = 1;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
};

// ".controller.json": {"parameters":[{"name","type","default"}],"layers":[{"name","default","states":
// [{"name","clip","speed","loop","length"}],"transitions":[{"from","to","exitTime","conditions":
// [{"param","mode","threshold"}]}]}]}. "from" may be "Any".
class AnimatorController : public Asset {
    ENGINE_OBJECT(AnimatorController, Asset)
public:
    AnimatorController() = default;
    AnimatorController(const AnimatorController& other) = default;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
    std::vector<AnimationClip*> animationClips() const;
    // Resolves clip names through `findClip`; a missing clip keeps the state's own length.
    bool Read(const nlohmann::json& doc, const std::function<AnimationClip*(const std::string&)>& findClip,
              std::string& error);
};

struct AnimatorStateInfo {
    int fullPathHash = 0, shortNameHash = 0;
    float normalizedTime = 0, length = 0, speed = 1;
    bool loop = false;
    std::string name, layerName;
    bool IsName(std::string_view n) const;
};

enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

// Runs a controller's state machine: instant state changes on transitions whose conditions hold
// (triggers are consumed), with an optional exit time. Each step puts the playing state's clip curves
// at the state's time on the object (held at the clip's end unless it loops), then fires the step's
// clip events to the object's receivers. It steps itself by the scaled delta times `speed` (unscaled
// in UnscaledTime mode); Update steps by hand.
class Animator : public MediaBehaviour {
    ENGINE_OBJECT(Animator, MediaBehaviour)
public:
    Animator() = default;
    Animator(const Animator& other) = default;

    static int StringToHash(std::string_view name);

    AnimatorController* runtimeAnimatorController() const { return m_controller.get(); }
    void SetRuntimeAnimatorController(AnimatorController* controller);
    const std::string& controllerName() const;

    float speed() const { return m_speed; }
    void SetSpeed(float s) { m_speed = s; }
    AnimatorCullingMode cullingMode() const { return m_cullingMode; }
    void SetCullingMode(AnimatorCullingMode m) { m_cullingMode = m; }
    AnimatorUpdateMode updateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode m) { m_updateMode = m; }
    bool logWarnings() const { return m_logWarnings; }
    void SetLogWarnings(bool v) { m_logWarnings = v; }
    bool applyRootMotion() const { return m_applyRootMotion; }
    void SetApplyRootMotion(bool v) { m_applyRootMotion = v; }
    bool isInitialized() const { return m_controller != nullptr; }
    int layerCount() const;

    void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v); }
    void SetFloat(int id, float v);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int v) { SetInteger(StringToHash(name), v); }
    void SetInteger(int id, int v);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v); }
    void SetBool(int id, bool v);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);

    // Back to the default states and parameter values.
    void Rebind();
    // normalizedTime below 0 keeps the state's time when it is already playing, else starts at 0.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = -1);
    void Play(int stateHash, int layer = -1, float normalizedTime = -1);
    bool HasState(int layer, int stateHash) const;
    // Steps the animator by hand; the frame hook of the base stays reachable beside it.
    using MediaBehaviour::Update;
    void Update(float deltaTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

protected:
    void OnEnable() override;
    Kind mediaKind() const override { return Kind::Animator; }
    void StepMedia() override;

private:
    struct Value {
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = 0;
        float time = 0;
        bool entered = false;
    };
    Value* FindParam(int id, AnimatorControllerParameterType type, const char* op);
    const Value* FindParam(int id) const;
    bool ConditionsHold(const AnimatorStateTransition& t, int layer) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    void Enter(int layer, int state, float time);
    void StepLayer(int layer, float dt);
    void Sample(const AnimatorState& state, float time);

    // An event handler may swap the controller or rebind: each step checks this before going on.
    bool Changed(const AnimatorController* c, uint64_t rebinds) const { return m_controller.get() != c || m_rebinds != rebinds; }

    Ref<AnimatorController> m_controller;
    uint64_t m_rebinds = 0;
    std::map<int, Value> m_params;
    std::vector<LayerState> m_layers;
    float m_speed = 1;
    AnimatorCullingMode m_cullingMode = AnimatorCullingMode::AlwaysAnimate;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    bool m_logWarnings = true, m_applyRootMotion = false;
};

// Legacy animation: clips by name, one playing at a time for its length, firing its events.
class Animation : public MediaBehaviour {
    ENGINE_OBJECT(Animation, MediaBehaviour)
public:
    Animation() = default;
    Animation(const Animation& other) = default;

    AnimationClip* clip() const { return m_clip.get(); }
    void SetClip(AnimationClip* clip) { m_clip = Ref<AnimationClip>(clip); }
    bool playAutomatically() const { return m_playAutomatically; }
    void SetPlayAutomatically(bool v) { m_playAutomatically = v; }
    WrapMode wrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode m) { m_wrapMode = m; }
    void AddClip(AnimationClip* clip, std::string name);
    void RemoveClip(std::string_view name);
    AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(m_clips.size()); }

    // Plays the default clip; false when there is none.
    bool Play();
    // False (and nothing changes) for an unknown name.
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return m_playing; }
    bool IsPlaying(std::string_view name) const { return m_playing && m_current == name; }
    float time() const { return m_time; }
    void Sample() {}

protected:
    void OnEnable() override;
    Kind mediaKind() const override { return Kind::Animation; }
    void StepMedia() override;

private:
    struct Named {
        std::string name;
        Ref<AnimationClip> clip;
    };
    Ref<AnimationClip> m_clip;
    std::vector<Named> m_clips;
    std::string m_current;
    Ref<AnimationClip> m_playingClip;
    float m_time = 0;
    bool m_playing = false, m_playAutomatically = true;
    WrapMode m_wrapMode = WrapMode::Default;
};

}  // namespace Engine
