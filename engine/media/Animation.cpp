/*
 * Evaluates keyframed curves, samples clips onto a tree of objects and fires their timed events,
 * driven by a state machine (Animator) or a simple clip player (Animation). StepMedia adds the
 * frame's time; the Animator then writes the curve values of the current state, fires the events
 * passed over, and looks for a transition to follow. Events travel through AnimationEvents, which
 * finds handlers in a receiver list shared through the media state. Handlers and activation
 * callbacks run in the middle of a step and may replace the controller, change state or unload a
 * clip, so state is looked up again after them.
 */
#include "engine/media/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <zlib.h>

#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/detail/World.h"
#include "engine/media/MediaJson.h"
#include "engine/media/MediaState.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// ---- Curves ----

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

// Both tangents equal the slope between the keys, which makes the cubic in Evaluate a straight
// line. From (0, 0) to (2, 4) the slope is 2, and t = 0.5 gives 1. Equal times would divide by
// zero, so they yield a single key holding v0.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    return AnimationCurve({Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({Keyframe(t0, v), Keyframe(t1, v)});
}

// Keys must stay ordered by time, because Evaluate and AddKey search them by bisection. The stable
// sort keeps keys of equal time in the order given, and Evaluate uses that order to make a jump.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    m_keys = std::move(keys);
}

// Returns the index of the new key, or -1 and no change when a key already has that time. SetKeys,
// unlike this, accepts several keys at one time.
int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != m_keys.end() && it->time == key.time) return -1;
    auto added = m_keys.insert(it, key);
    return static_cast<int>(added - m_keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) m_keys.erase(m_keys.begin() + index);
}

namespace {
// Maps a time outside the keys back into start..end. With start 0 and end 2, t = 3 becomes 1 under
// both Loop and PingPong, but t = 2.5 becomes 0.5 under Loop and 1.5 under PingPong, which runs
// backwards on every second pass. Modes other than these two hold the nearer end.
float WrapTime(float t, float start, float end, WrapMode mode) {
    float len = end - start;
    if (len <= 0) return start;
    if (mode == WrapMode::Loop) return start + Mathf::Repeat(t - start, len);
    if (mode == WrapMode::PingPong) {
        float r = Mathf::Repeat(t - start, len * 2);
        return start + (r > len ? len * 2 - r : r);
    }
    return Mathf::Clamp(t, start, end);
}
}  // namespace

// Finds the two keys around t and blends them with a cubic Hermite curve. A curve without keys is
// 0 everywhere. A time equal to the last key is not wrapped and gives the last value, while under
// Loop a time one whole length later gives the first.
float AnimationCurve::Evaluate(float t) const {
    if (m_keys.empty()) return 0;
    const Keyframe& first = m_keys.front();
    const Keyframe& last = m_keys.back();
    if (t < first.time) t = WrapTime(t, first.time, last.time, preWrapMode);
    else if (t > last.time) t = WrapTime(t, first.time, last.time, postWrapMode);
    if (t <= first.time) return first.value;
    if (t >= last.time) return last.value;
    // The two returns above leave t strictly between the first and last key, so hi is neither
    // begin nor end and hi - 1 exists. Where several keys share a time, the last of them becomes
    // k0, so the value jumps there.
    auto hi = std::upper_bound(m_keys.begin(), m_keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& k1 = *hi;
    const Keyframe& k0 = *(hi - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    // An infinite tangent marks a step: the earlier value holds until the next key is reached.
    // Feeding it into the sum below would give infinities or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Hermite weights: h00 and h01 blend the values, h10 and h11 the tangents. Tangents are slopes
    // per unit of time while s runs from 0 to 1, hence the factor dt on them.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

namespace {
// The current value of out is the default when the key is absent. The list check comes before the
// cast so that no number outside it becomes a WrapMode.
bool ReadWrap(detail::JsonReader& r, const char* key, WrapMode& out) {
    int v = static_cast<int>(out);
    r.Int(key, v);
    if (!r.ok()) return false;
    if (v != 0 && v != 1 && v != 2 && v != 4 && v != 8) {
        r.Fail(key, "a wrap mode (0, 1, 2, 4 or 8)");
        return false;
    }
    // 0 and 1 both become ClampForever, which WrapTime treats as holding the end value.
    out = v == 0 || v == 1 ? WrapMode::ClampForever : static_cast<WrapMode>(v);
    return true;
}
}  // namespace

// The keys are gathered aside and replace the old ones only when everything was read, so a failed
// read leaves the previous keys in place.
bool AnimationCurve::Read(const nlohmann::json& doc, const std::string& path, std::string& error) {
    detail::JsonReader r(doc, path, error);
    if (!r.RequireObject()) return false;
    std::vector<Keyframe> keys;
    r.Array("keys", [&](detail::JsonReader& k) {
        if (!k.RequireObject()) return;
        Keyframe key;
        k.Number("time", key.time);
        k.Number("value", key.value);
        k.Number("inTangent", key.inTangent);
        k.Number("outTangent", key.outTangent);
        keys.push_back(key);
    });
    ReadWrap(r, "preWrapMode", preWrapMode);
    ReadWrap(r, "postWrapMode", postWrapMode);
    if (!r.ok()) return false;
    SetKeys(std::move(keys));
    return true;
}

// ---- Clips and events ----

bool ParseAnimatedProperty(std::string_view name, AnimatedProperty& out) {
    static const std::pair<const char*, AnimatedProperty> names[] = {
        {"localPosition.x", AnimatedProperty::LocalPositionX},       {"localPosition.y", AnimatedProperty::LocalPositionY},
        {"localPosition.z", AnimatedProperty::LocalPositionZ},       {"anchoredPosition.x", AnimatedProperty::AnchoredPositionX},
        {"anchoredPosition.y", AnimatedProperty::AnchoredPositionY}, {"localScale.x", AnimatedProperty::LocalScaleX},
        {"localScale.y", AnimatedProperty::LocalScaleY},             {"localScale.z", AnimatedProperty::LocalScaleZ},
        {"active", AnimatedProperty::Active},
    };
    for (const auto& [n, p] : names)
        if (name == n) {
            out = p;
            return true;
        }
    return false;
}

// A clip holds at most one curve per path and property: setting the same pair again replaces the
// earlier curve. Returns false, changing nothing, for an unknown property name.
bool AnimationClip::SetCurve(std::string path, std::string_view property, AnimationCurve curve) {
    AnimatedProperty p;
    if (!ParseAnimatedProperty(property, p)) return false;
    for (AnimationClipCurve& c : m_curves)
        if (c.path == path && c.property == p) {
            c.curve = std::move(curve);
            return true;
        }
    m_curves.push_back({std::move(path), p, std::move(curve)});
    return true;
}

namespace {
// Writes one animated component. Vectors are read, changed in one axis and written back, so curves
// for x and y of the same object do not overwrite each other.
void Put(Transform& t, AnimatedProperty property, float v) {
    switch (property) {
        case AnimatedProperty::LocalPositionX:
        case AnimatedProperty::LocalPositionY:
        case AnimatedProperty::LocalPositionZ: {
            Vector3 p = t.localPosition();
            (property == AnimatedProperty::LocalPositionX ? p.x : property == AnimatedProperty::LocalPositionY ? p.y : p.z) = v;
            t.SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::AnchoredPositionX:
        case AnimatedProperty::AnchoredPositionY:
            // A transform that has no RectTransform is passed over, so a curve for an anchored
            // position has no effect on it.
            if (RectTransform* rt = RectTransform::Of(&t)) {
                Vector2 a = rt->anchoredPosition();
                (property == AnimatedProperty::AnchoredPositionX ? a.x : a.y) = v;
                rt->SetAnchoredPosition(a);
            }
            break;
        case AnimatedProperty::LocalScaleX:
        case AnimatedProperty::LocalScaleY:
        case AnimatedProperty::LocalScaleZ: {
            Vector3 s = t.localScale();
            (property == AnimatedProperty::LocalScaleX ? s.x : property == AnimatedProperty::LocalScaleY ? s.y : s.z) = v;
            t.SetLocalScale(s);
            break;
        }
        case AnimatedProperty::Active:
            // The curve value is a number, so above 0.5 means shown. SetActive is called only on a
            // change; otherwise it would be called on each sample.
            if (SceneObject* o = t.sceneObject(); o && o->activeSelf() != (v > 0.5f)) o->SetActive(v > 0.5f);
            break;
    }
}
}  // namespace

void AnimationClip::SampleAnimation(SceneObject* root, float time) const {
    if (!root || m_curves.empty()) return;
    struct Value {
        // A handle rather than a pointer: an earlier value in the second loop may hide an object
        // whose behaviours destroy this target, and get() then yields null and the value is
        // dropped.
        Ref<Transform> target;
        AnimatedProperty property;
        float value;
    };
    // Every value first: showing or hiding an object runs its behaviours, which may unload this clip.
    std::vector<Value> values;
    values.reserve(m_curves.size());
    Transform* from = root->transform();
    // Paths are looked up from the root on each sample, and a path that finds nothing is skipped,
    // so one clip can serve trees that lack some of its objects.
    for (const AnimationClipCurve& c : m_curves)
        if (Transform* t = from->Find(c.path)) values.push_back({Ref<Transform>(t), c.property, c.curve.Evaluate(time)});
    for (const Value& v : values)
        if (Transform* t = v.target.get()) Put(*t, v.property, v.value);
}

// Keeps the events ordered by time. upper_bound places a new event after those with the same time,
// so these fire in the order they were added.
void AnimationClip::AddEvent(AnimationEvent e) {
    auto it = std::upper_bound(m_events.begin(), m_events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    m_events.insert(it, std::move(e));
}

// Events and curves are added to the clip as they are read, on top of what it already holds, and
// are not taken back when a later entry fails.
bool AnimationClip::Read(const nlohmann::json& doc, std::string& error) {
    detail::JsonReader r(doc, "", error);
    r.Number("length", m_length);
    r.Bool("loop", m_loop);
    r.Number("frameRate", m_frameRate);
    // NaN passes the test for being below zero, so the length is also required to be finite.
    if (r.ok() && (m_length < 0 || !std::isfinite(m_length))) r.Fail("length", "a length of 0 or more");
    r.Array("events", [&](detail::JsonReader& e) {
        if (!e.RequireObject()) return;
        AnimationEvent ev;
        e.Number("time", ev.time);
        e.String("function", ev.functionName);
        e.Int("int", ev.intParameter);
        e.Number("float", ev.floatParameter);
        e.String("string", ev.stringParameter);
        if (e.ok() && ev.functionName.empty()) error = e.Join("function") + ": missing";
        if (e.ok()) AddEvent(std::move(ev));
    });
    r.Array("curves", [&](detail::JsonReader& c) {
        if (!c.RequireObject()) return;
        std::string path, property;
        c.String("path", path);
        c.String("property", property);
        if (!c.ok()) return;
        AnimationClipCurve curve;
        if (property.empty()) {
            error = c.Join("property") + ": missing";
            return;
        }
        if (!ParseAnimatedProperty(property, curve.property))
            return c.Fail("property", "localPosition, anchoredPosition or localScale with an axis, or active");
        if (!c.Has("keys")) {
            error = c.Join("keys") + ": missing";
            return;
        }
        // The curve is read from the same JSON object as path and property: its keys and wrap
        // modes sit beside them, not in an object of their own.
        if (!curve.curve.Read(c.json(), c.path(), error)) return;
        if (curve.curve.keys().empty()) return c.Fail("keys", "at least one key");
        SetCurve(std::move(path), property, std::move(curve.curve));
    });
    return r.ok();
}

// Registering does not look for an existing entry, so the same receiver and function registered
// twice are called twice per event.
void AnimationEvents::Register(Behaviour* receiver, std::string function, Handler handler) {
    if (!receiver || !handler) return;
    detail::Media().eventReceivers.push_back({Ref<Behaviour>(receiver), std::move(function), std::move(handler)});
}

// Removes each entry of this receiver and function, and on the way also those whose receiver is
// gone.
void AnimationEvents::Unregister(Behaviour* receiver, std::string_view function) {
    auto& list = detail::Media().eventReceivers;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& e) { return !e.receiver || (e.receiver.get() == receiver && e.function == function); }),
               list.end());
}

// Calls the matching handlers on the target's own behaviours; children and parents are not
// searched. Returns true when at least one receiver was active and enabled, even if its handler
// threw, since Guard catches and logs the exception.
bool AnimationEvents::Fire(SceneObject* target, const AnimationEvent& e) {
    if (!target) return false;
    auto& list = detail::Media().eventReceivers;
    // Dead receivers go first, because the loop below dereferences each remaining one without a
    // check.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r.receiver; }), list.end());
    // Handlers are copied out before the first call, since one may register or unregister and so
    // change the list. A handler unregistered by an earlier one during this event is therefore
    // still called.
    std::vector<std::pair<Ref<Behaviour>, Handler>> calls;
    for (auto& r : list)
        if (r.function == e.functionName && r.receiver->sceneObject() == target) calls.emplace_back(r.receiver, r.handler);
    bool any = false;
    for (auto& call : calls) {
        Behaviour* b = call.first.get();
        // Checked just before each call, as an earlier handler may have destroyed or disabled this
        // receiver.
        if (!b || !b->isActiveAndEnabled()) continue;
        any = true;
        Handler& fn = call.second;
        detail::Guard(b, e.functionName.c_str(), [&] { fn(e); });
    }
    return any;
}

void AnimationEvents::FireRange(SceneObject* target, const AnimationClip& clip, float from, float to, bool inclusiveStart) {
    // Copy first: a handler may unload the clip.
    std::vector<AnimationEvent> due;
    for (const AnimationEvent& e : clip.events())
        if ((inclusiveStart ? e.time >= from : e.time > from) && e.time <= to) due.push_back(e);
    for (const AnimationEvent& e : due) Fire(target, e);
}

// ---- Controller ----

std::vector<AnimationClip*> AnimatorController::animationClips() const {
    std::vector<AnimationClip*> out;
    for (auto& l : layers)
        for (auto& s : l.states)
            if (AnimationClip* c = s.clip.get(); c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return out;
}

namespace {
bool ParseParamType(const nlohmann::json& v, AnimatorControllerParameterType& out) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s == "Float") out = AnimatorControllerParameterType::Float;
        else if (s == "Int") out = AnimatorControllerParameterType::Int;
        else if (s == "Bool") out = AnimatorControllerParameterType::Bool;
        else if (s == "Trigger") out = AnimatorControllerParameterType::Trigger;
        else return false;
        return true;
    }
    if (v.is_number_integer()) {
        int i = v.get<int>();
        // Only these numbers may reach the cast; the default value and the type checks in
        // FindParam depend on a listed type.
        if (i != 1 && i != 3 && i != 4 && i != 9) return false;
        out = static_cast<AnimatorControllerParameterType>(i);
        return true;
    }
    return false;
}

// Accepts a mode by name or by the number of its enum value; out changes only on a match.
bool ParseMode(const nlohmann::json& v, AnimatorConditionMode& out) {
    static const std::pair<const char*, AnimatorConditionMode> names[] = {
        {"If", AnimatorConditionMode::If},         {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals}, {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (auto& [n, m] : names)
        if ((v.is_string() && v.get<std::string>() == n) || (v.is_number_integer() && v.get<int>() == static_cast<int>(m))) {
            out = m;
            return true;
        }
    return false;
}
}  // namespace

// Appends parameters and layers to those already present. Within a layer the states are read
// before the default state and the transitions, because these name states and are stored as
// indices into the finished list.
bool AnimatorController::Read(const nlohmann::json& doc, const std::function<AnimationClip*(const std::string&)>& findClip,
                              std::string& error) {
    detail::JsonReader r(doc, "", error);
    r.Array("parameters", [&](detail::JsonReader& p) {
        if (!p.RequireObject()) return;
        AnimatorControllerParameter param;
        p.String("name", param.name);
        if (p.ok() && param.name.empty()) error = p.Join("name") + ": missing";
        if (p.ok() && p.Has("type") && !ParseParamType(p.json()["type"], param.type)) p.Fail("type", "Float, Int, Bool or Trigger");
        if (!p.ok()) return;
        param.nameHash = Animator::StringToHash(param.name);
        if (p.Has("default")) {
            const auto& d = p.json()["default"];
            if (param.type == AnimatorControllerParameterType::Float && d.is_number()) param.defaultFloat = d.get<float>();
            else if (param.type == AnimatorControllerParameterType::Int && d.is_number_integer()) param.defaultInt = d.get<int>();
            else if (param.type != AnimatorControllerParameterType::Float && param.type != AnimatorControllerParameterType::Int &&
                     d.is_boolean())
                param.defaultBool = d.get<bool>();
            else p.Fail("default", "a value of the parameter's type");
        }
        parameters.push_back(std::move(param));
    });
    r.Array("layers", [&](detail::JsonReader& l) {
        if (!l.RequireObject()) return;
        AnimatorControllerLayer layer;
        l.String("name", layer.name);
        std::string def;
        l.String("default", def);
        l.Array("states", [&](detail::JsonReader& s) {
            if (!s.RequireObject()) return;
            AnimatorState st;
            s.String("name", st.name);
            if (s.ok() && st.name.empty()) error = s.Join("name") + ": missing";
            s.String("clip", st.clipName);
            s.Number("speed", st.speed);
            // Noted before reading, because a length or loop given in the document must win over
            // the clip's own. Without a clip, the values read or the defaults stand.
            bool hasLength = s.Has("length"), hasLoop = s.Has("loop");
            s.Number("length", st.length);
            s.Bool("loop", st.loop);
            if (!s.ok()) return;
            if (!st.clipName.empty())
                if (AnimationClip* c = findClip ? findClip(st.clipName) : nullptr) {
                    st.clip = Ref<AnimationClip>(c);
                    if (!hasLength) st.length = c->length();
                    if (!hasLoop) st.loop = c->isLooping();
                }
            st.nameHash = Animator::StringToHash(st.name);
            st.fullPathHash = Animator::StringToHash(layer.name + "." + st.name);
            layer.states.push_back(std::move(st));
        });
        if (!l.ok()) return;
        // The first state of that name wins. -2 means not found and is kept apart from -1, which
        // stands for Any in a transition's from.
        auto stateIndex = [&](const std::string& name) {
            for (size_t i = 0; i < layer.states.size(); ++i)
                if (layer.states[i].name == name) return static_cast<int>(i);
            return -2;
        };
        if (!def.empty()) {
            layer.defaultState = stateIndex(def);
            if (layer.defaultState < 0) return l.Fail("default", "the name of a state");
        }
        l.Array("transitions", [&](detail::JsonReader& t) {
            if (!t.RequireObject()) return;
            AnimatorStateTransition tr;
            std::string from, to;
            t.String("from", from);
            t.String("to", to);
            if (!t.ok()) return;
            // An empty or absent from also means Any. The target has no such meaning: to must name
            // a state, so Any there fails unless a state bears that name.
            tr.from = from == "Any" || from.empty() ? -1 : stateIndex(from);
            tr.to = stateIndex(to);
            if (tr.from == -2) return t.Fail("from", "the name of a state or Any");
            if (tr.to < 0) return t.Fail("to", "the name of a state");
            // The mere presence of exitTime matters: with it a transition needs no conditions,
            // without it one that has none is never taken.
            if (t.Has("exitTime")) {
                tr.hasExitTime = true;
                t.Number("exitTime", tr.exitTime);
            }
            t.Array("conditions", [&](detail::JsonReader& c) {
                if (!c.RequireObject()) return;
                AnimatorCondition cond;
                c.String("param", cond.parameter);
                if (c.ok() && c.Has("mode") && !ParseMode(c.json()["mode"], cond.mode)) c.Fail("mode", "a condition mode");
                c.Number("threshold", cond.threshold);
                if (c.ok()) tr.conditions.push_back(std::move(cond));
            });
            if (t.ok()) layer.transitions.push_back(std::move(tr));
        });
        if (l.ok()) layers.push_back(std::move(layer));
    });
    return r.ok();
}

// ---- Animator ----

int Animator::StringToHash(std::string_view name) {
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    return static_cast<int>(static_cast<uint32_t>(crc));
}

const std::string& Animator::controllerName() const {
    static const std::string none;
    return m_controller ? m_controller->name() : none;
}

void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
    m_controller = Ref<AnimatorController>(controller);
    Rebind();
}

int Animator::layerCount() const { return m_controller ? static_cast<int>(m_controller->layers.size()) : 0; }

// Puts the parameters back to their defaults and each layer to its default state, not yet entered.
// The raised count lets a StepLayer that is under way notice that its layer data was replaced,
// even when the controller is the same.
void Animator::Rebind() {
    ++m_rebinds;
    m_params.clear();
    m_layers.clear();
    AnimatorController* c = m_controller.get();
    if (!c) return;
    for (auto& p : c->parameters) m_params[p.nameHash] = Value{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    m_layers.resize(c->layers.size());
    for (size_t i = 0; i < c->layers.size(); ++i) m_layers[i].state = c->layers[i].defaultState;
}

// Used by the setters: an unknown id or a different type gives null, so a wrong call changes
// nothing and at most logs a warning. The getters use the overload below, which neither checks the
// type nor warns.
Animator::Value* Animator::FindParam(int id, AnimatorControllerParameterType type, const char* op) {
    auto it = m_params.find(id);
    if (it == m_params.end() || it->second.type != type) {
        if (m_logWarnings)
            Debug::LogWarning(std::string("Animator ") + op + ": parameter " + std::to_string(id) + " of that type does not exist");
        return nullptr;
    }
    return &it->second;
}

const Animator::Value* Animator::FindParam(int id) const {
    auto it = m_params.find(id);
    return it == m_params.end() ? nullptr : &it->second;
}

void Animator::SetFloat(int id, float v) {
    if (Value* p = FindParam(id, AnimatorControllerParameterType::Float, "SetFloat")) p->f = v;
}
float Animator::GetFloat(int id) const {
    const Value* p = FindParam(id);
    return p ? p->f : 0;
}
void Animator::SetInteger(int id, int v) {
    if (Value* p = FindParam(id, AnimatorControllerParameterType::Int, "SetInteger")) p->i = v;
}
int Animator::GetInteger(int id) const {
    const Value* p = FindParam(id);
    return p ? p->i : 0;
}
void Animator::SetBool(int id, bool v) {
    if (Value* p = FindParam(id, AnimatorControllerParameterType::Bool, "SetBool")) p->b = v;
}
bool Animator::GetBool(int id) const {
    const Value* p = FindParam(id);
    return p && p->b;
}
void Animator::SetTrigger(int id) {
    // A trigger keeps its state in the bool field. It stays set until ResetTrigger, a Rebind or a
    // transition that names it clears it.
    if (Value* p = FindParam(id, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(int id) {
    if (Value* p = FindParam(id, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}

bool Animator::HasState(int layer, int hash) const {
    if (!m_controller || layer < 0 || layer >= layerCount()) return false;
    for (auto& s : m_controller->layers[layer].states)
        if (s.nameHash == hash || s.fullPathHash == hash) return true;
    return false;
}

// The name may be the state's own or the layer and state joined by a dot, as the overload below
// compares both hashes.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

// A negative layer searches all layers and stops at the first match. A normalizedTime of 0 or more
// always enters the state there: 0.5 of a state 2 long starts at 1. A negative one starts from 0,
// but leaves a state that is already running alone.
void Animator::Play(int hash, int layer, float normalizedTime) {
    AnimatorController* c = m_controller.get();
    if (!c) return;
    // The controller's layers may have changed in number since the last Rebind; without this
    // m_layers[l] below could be out of range.
    if (m_layers.size() != c->layers.size()) Rebind();
    for (int l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const auto& states = c->layers[l].states;
        for (size_t i = 0; i < states.size(); ++i) {
            if (states[i].nameHash != hash && states[i].fullPathHash != hash) continue;
            LayerState& ls = m_layers[l];
            if (normalizedTime >= 0) Enter(l, static_cast<int>(i), normalizedTime * states[i].length);
            else if (ls.state != static_cast<int>(i) || !ls.entered) Enter(l, static_cast<int>(i), 0);
            return;
        }
    }
    if (m_logWarnings) Debug::LogWarning("Animator.Play: state " + std::to_string(hash) + " could not be found");
}

// The state is stored before the events fire, so a handler that calls Play has the last word.
// Handlers may also rebind the animator, so nothing here uses ls or s after them, and StepLayer
// checks for a change after each call.
void Animator::Enter(int layer, int state, float time) {
    LayerState& ls = m_layers[layer];
    ls.state = state;
    ls.time = time;
    ls.entered = true;
    // Events at the entry time fire with the first step.
    const AnimatorState& s = m_controller->layers[layer].states[state];
    // Events at time 0 need this call, because the first step leaves out its starting time.
    if (AnimationClip* clip = s.clip.get(); clip && time == 0)
        AnimationEvents::FireRange(sceneObject(), *clip, 0, 0, true);
}

// The layer must be entered with a valid state index. Conditions are joined by and, and one that
// names an unknown parameter fails.
bool Animator::ConditionsHold(const AnimatorStateTransition& t, int layer) const {
    const LayerState& ls = m_layers[layer];
    const AnimatorState& s = m_controller->layers[layer].states[ls.state];
    // The time is not wrapped for loops: an exitTime of 2.5 waits until the middle of the third
    // pass. A state without length counts as finished at 1.
    if (t.hasExitTime && (s.length > 0 ? ls.time / s.length : 1.0f) < t.exitTime) return false;
    if (!t.hasExitTime && t.conditions.empty()) return false;
    for (const AnimatorCondition& c : t.conditions) {
        const Value* v = FindParam(StringToHash(c.parameter));
        if (!v) return false;
        // Bool and Trigger are tested through b by If and IfNot; the comparing modes use this
        // number instead.
        float x = v->type == AnimatorControllerParameterType::Float ? v->f : static_cast<float>(v->i);
        switch (c.mode) {
            case AnimatorConditionMode::If: if (!v->b) return false; break;
            case AnimatorConditionMode::IfNot: if (v->b) return false; break;
            case AnimatorConditionMode::Greater: if (!(x > c.threshold)) return false; break;
            case AnimatorConditionMode::Less: if (!(x < c.threshold)) return false; break;
            case AnimatorConditionMode::Equals: if (x != c.threshold) return false; break;
            case AnimatorConditionMode::NotEqual: if (x == c.threshold) return false; break;
        }
    }
    return true;
}

// Clears only the triggers the taken transition names, so others stay set for later.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        auto it = m_params.find(StringToHash(c.parameter));
        if (it != m_params.end() && it->second.type == AnimatorControllerParameterType::Trigger) it->second.b = false;
    }
}

// Moves one layer on by dt, following transitions. The caller ensures that a controller is set and
// that m_layers has this layer. Layer data is fetched by index each time, not held by reference,
// because a Rebind inside a callback replaces the vector.
void Animator::StepLayer(int layer, float dt) {
    AnimatorController* ctrl = m_controller.get();
    const uint64_t rebinds = m_rebinds;
    const AnimatorControllerLayer& cl = ctrl->layers[layer];
    if (cl.states.empty()) return;
    // Covers a layer with no default state, and an index left over from a longer list: both fall
    // back to the first state.
    if (m_layers[layer].state < 0 || m_layers[layer].state >= static_cast<int>(cl.states.size())) m_layers[layer].state = 0;
    if (!m_layers[layer].entered) {
        Enter(layer, m_layers[layer].state, 0);
        if (Changed(ctrl, rebinds)) return;
    }
    // Several transitions may follow one another within a step, but never endlessly.
    for (int hop = 0; hop < 8; ++hop) {
        const int current = m_layers[layer].state;
        const AnimatorState& s = cl.states[current];
        float from = m_layers[layer].time;
        float step = dt * s.speed;
        float to = from + step;
        m_layers[layer].time = to;
        dt = 0;
        // The curves' values first, then the events: a handler sees the object as the clip puts it.
        Sample(s, to);
        // The order matters: after a change neither s nor m_layers[layer] may be read, so Changed
        // is tested first.
        if (Changed(ctrl, rebinds) || m_layers[layer].state != current) return;
        if (AnimationClip* clip = s.clip.get(); clip && step > 0 && s.length > 0) {
            float len = s.length;
            if (s.loop) {
                // One pass per loop, at most 100 loops in one step.
                float a = from;
                // Each pass covers the part of the step inside one loop. With length 1, going from
                // 0.8 to 2.3 fires (0.8, 1], then [0, 1], then [0, 0.3]. The start counts only
                // when a pass begins on a loop boundary past 0, since Enter has already fired the
                // events at 0.
                for (int pass = 0; pass < 100 && a < to && !Changed(ctrl, rebinds); ++pass) {
                    float loopStart = std::floor(a / len) * len;
                    float b = std::min(to, loopStart + len);
                    AnimationEvents::FireRange(sceneObject(), *clip, a - loopStart, b - loopStart, a == loopStart && a > 0);
                    a = b;
                }
            } else if (from < len) {
                AnimationEvents::FireRange(sceneObject(), *clip, from, std::min(to, len), false);
            }
        }
        if (Changed(ctrl, rebinds)) return;
        // A handler may have played another state: the step ends there.
        if (m_layers[layer].state != current) return;
        const AnimatorStateTransition* taken = nullptr;
        // Transitions from Any are tried before the state's own and the first that holds wins, so
        // their order in the controller sets priority. Those leading to the current state are
        // skipped, or a lasting condition would restart it on each step.
        for (const auto& t : cl.transitions)
            if (t.from == -1 && t.to != current && ConditionsHold(t, layer)) {
                taken = &t;
                break;
            }
        if (!taken)
            for (const auto& t : cl.transitions)
                if (t.from == current && ConditionsHold(t, layer)) {
                    taken = &t;
                    break;
                }
        if (!taken) return;
        // Time past the exit point carries into the next state.
        float carry = 0;
        if (taken->hasExitTime && s.length > 0)
            carry = std::max(0.0f, m_layers[layer].time - taken->exitTime * s.length) / std::max(s.speed, 1e-6f);
        // Before Enter, so that a trigger set by an event handler there is not cleared along with
        // the used ones. The next hop also finds the used trigger gone.
        ConsumeTriggers(*taken);
        Enter(layer, taken->to, 0);
        if (Changed(ctrl, rebinds)) return;
        // Even with nothing to carry the loop goes round again, so the new state is sampled within
        // the same step and not one frame later.
        dt = carry;
    }
}

void Animator::Sample(const AnimatorState& state, float time) {
    AnimationClip* clip = state.clip.get();
    if (!clip || clip->curves().empty()) return;
    const float len = state.length;
    // Uses the state's length, which may differ from the clip's. A looping state at exactly its
    // length shows time 0 again, others hold their end.
    const float t = len <= 0 ? 0 : state.loop ? Mathf::Repeat(time, len) : std::clamp(time, 0.0f, len);
    clip->SampleAnimation(sceneObject(), t);
}

void Animator::Update(float deltaTime) {
    AnimatorController* c = m_controller.get();
    if (!c) return;
    if (m_layers.size() != c->layers.size()) Rebind();
    // A negative speed or delta stands still; it does not play backwards.
    float dt = deltaTime * m_speed;
    if (dt < 0) dt = 0;
    // The conditions are checked anew for each layer, since stepping one may swap the controller
    // or change the number of layers.
    for (int l = 0; l < layerCount() && m_controller.get() == c && l < static_cast<int>(m_layers.size()); ++l) StepLayer(l, dt);
}

// An invalid layer, or one without states, gives a default-constructed info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!m_controller || layer < 0 || layer >= layerCount() || layer >= static_cast<int>(m_layers.size())) return info;
    const auto& cl = m_controller->layers[layer];
    if (cl.states.empty()) return info;
    const LayerState& ls = m_layers[layer];
    // Before the first step the stored index may be outside the list; clamping it reports an
    // existing state without changing anything.
    const AnimatorState& s = cl.states[std::clamp(ls.state, 0, static_cast<int>(cl.states.size()) - 1)];
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.nameHash;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    // Not wrapped: 2.5 means halfway through the third pass of a loop.
    info.normalizedTime = s.length > 0 ? ls.time / s.length : 0;
    info.name = s.name;
    info.layerName = cl.name;
    return info;
}

bool AnimatorStateInfo::IsName(std::string_view n) const { return n == name || n == layerName + "." + name; }

void Animator::OnEnable() {
    MediaBehaviour::OnEnable();
    if (m_controller && m_layers.size() != m_controller->layers.size()) Rebind();
}

void Animator::StepMedia() {
    Update(m_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// ---- Legacy animation ----

void Animation::AddClip(AnimationClip* clip, std::string name) {
    if (!clip) return;
    for (auto& n : m_clips)
        if (n.name == name) {
            n.clip = Ref<AnimationClip>(clip);
            return;
        }
    m_clips.push_back({std::move(name), Ref<AnimationClip>(clip)});
}

void Animation::RemoveClip(std::string_view name) {
    m_clips.erase(std::remove_if(m_clips.begin(), m_clips.end(), [&](const Named& n) { return n.name == name; }), m_clips.end());
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    for (auto& n : m_clips)
        if (n.name == name) return n.clip.get();
    return nullptr;
}

// Plays the default clip. If it is in the list the overload by name does the work, so m_current
// holds the listed name; otherwise it takes the clip's own name.
bool Animation::Play() {
    AnimationClip* c = m_clip.get();
    if (!c) return false;
    for (auto& n : m_clips)
        if (n.clip.get() == c) return Play(n.name);
    m_current = c->name();
    m_playingClip = m_clip;
    m_time = 0;
    m_playing = true;
    AnimationEvents::FireRange(sceneObject(), *c, 0, 0, true);
    return true;
}

bool Animation::Play(std::string_view name) {
    AnimationClip* c = GetClip(name);
    if (!c) return false;
    // All state is set before the events at 0 fire, so a Stop or Play from a handler is not
    // overwritten. The name is copied because the view may point into m_clips, which a handler
    // could change.
    m_current = std::string(name);
    m_playingClip = Ref<AnimationClip>(c);
    m_time = 0;
    m_playing = true;
    AnimationEvents::FireRange(sceneObject(), *c, 0, 0, true);
    return true;
}

void Animation::Stop() {
    m_playing = false;
    m_time = 0;
    m_current.clear();
}

void Animation::OnEnable() {
    MediaBehaviour::OnEnable();
    // A clip still marked as playing goes on from its time and is not restarted.
    if (m_playAutomatically && !m_playing) Play();
}

// A clip that was unloaded while playing ends the playback here.
void Animation::StepMedia() {
    AnimationClip* c = m_playingClip.get();
    if (!m_playing || !c) {
        m_playing = false;
        return;
    }
    float len = c->length();
    // The component's wrap mode decides; only Default asks the clip.
    bool loop = m_wrapMode == WrapMode::Loop || (m_wrapMode == WrapMode::Default && c->isLooping());
    float from = m_time;
    m_time += Time::deltaTime();
    if (loop && len > 0) {
        float a = from;
        // m_time is read afresh on each pass, so a handler that calls Stop or Play, which set it
        // to 0, ends the loop. The time itself keeps growing over the loops.
        for (int pass = 0; pass < 100 && a < m_time; ++pass) {
            float start = std::floor(a / len) * len;
            float b = std::min(m_time, start + len);
            AnimationEvents::FireRange(sceneObject(), *c, a - start, b - start, a == start && a > 0);
            a = b;
        }
        return;
    }
    AnimationEvents::FireRange(sceneObject(), *c, from, std::min(m_time, len), false);
    // The last events, up to and including len, have fired by now. Under ClampForever the clip
    // stays marked as playing, but later steps start at or past len and fire nothing.
    if (m_time >= len && m_wrapMode != WrapMode::ClampForever) {
        m_playing = false;
        m_current.clear();
    }
}

}  // namespace Engine
