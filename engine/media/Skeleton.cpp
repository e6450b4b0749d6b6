/*
 * Loads skeletal animation data from JSON, plays its animations on numbered tracks and works out
 * where bones sit. Read fills the data asset; the animation state looks names up there and turns
 * them into track entries, which Update advances, completes and replaces with queued ones. Start,
 * Complete and End handlers run inside these calls and may change the tracks, so a track gets its
 * new entry before End and Start are raised. The components hold the asset through a handle and
 * hand its current pointer to the pose or state before looking up names.
 */
#include "engine/media/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/media/MediaJson.h"

namespace Engine {

// ---- Data ----

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

Material* SkeletonData::atlasPrimaryMaterial(int index) const {
    return index >= 0 && index < atlasCount() ? m_atlasMaterials[index].get() : nullptr;
}

void SkeletonData::SetAtlasCount(int count) {
    m_atlasMaterials.clear();
    for (int i = 0; i < count; ++i) {
        auto m = std::make_unique<Material>();
        // The first material has no number: an asset named hero with a count of 2 gets
        // hero_Material and hero_Material1.
        m->SetName(name() + "_Material" + (i ? std::to_string(i) : std::string()));
        m_atlasMaterials.push_back(std::move(m));
    }
}

// Appends to the lists without clearing them. On failure, entries read before the error stay, and
// the atlas materials are not touched.
bool SkeletonData::Read(const nlohmann::json& doc, std::string& error) {
    detail::JsonReader r(doc, "", error);
    r.Array("animations", [&](detail::JsonReader& a) {
        if (!a.RequireObject()) return;
        SkeletonAnimationData d;
        a.String("name", d.name);
        a.Number("duration", d.duration);
        if (a.ok() && d.name.empty()) error = a.Join("name") + ": missing";
        // Update divides track time by the duration and adds delays to it, so NaN and infinity
        // must not get in.
        if (a.ok() && !(d.duration >= 0 && std::isfinite(d.duration))) a.Fail("duration", "a duration of 0 or more");
        if (a.ok()) animations.push_back(std::move(d));
    });
    r.Array("skins", [&](detail::JsonReader& s) {
        if (s.json().is_string()) skins.push_back(s.json().get<std::string>());
        else if (s.json().is_object()) {
            std::string n;
            s.String("name", n);
            if (s.ok()) skins.push_back(n);
        } else error = s.path() + ": expected a skin name";
    });
    r.Array("bones", [&](detail::JsonReader& b) {
        if (!b.RequireObject()) return;
        SkeletonBoneData d;
        std::string parent;
        b.String("name", d.name);
        b.String("parent", parent);
        b.Number("x", d.x);
        b.Number("y", d.y);
        if (!b.ok()) return;
        if (!parent.empty()) {
            // Only bones already added are searched, so a parent's index is below its child's: for
            // root, body, head in a chain, body gets 0 and head gets 1.
            d.parent = FindBone(parent);
            // Parents come first, so the bone tree has no cycles.
            if (d.parent < 0) return b.Fail("parent", "the name of an earlier bone");
        }
        bones.push_back(std::move(d));
    });
    int atlases = 1;
    r.Int("atlasCount", atlases);
    if (r.ok() && (atlases < 0 || atlases > 64)) r.Fail("atlasCount", "a count from 0 to 64");
    if (!r.ok()) return false;
    SetAtlasCount(atlases);
    return true;
}

// ---- Animation state ----

SkeletonAnimationState::Track* SkeletonAnimationState::TrackAt(int track, bool create) {
    // Indices 0 to 64 are allowed, which bounds the resize below; using track 5 first creates
    // tracks 0 to 5. The returned pointer holds only until m_tracks is resized or cleared.
    if (track < 0 || track > 64) return nullptr;
    if (track >= static_cast<int>(m_tracks.size())) {
        if (!create) return nullptr;
        m_tracks.resize(track + 1);
    }
    return &m_tracks[track];
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::MakeEntry(int track, const SkeletonAnimationData& a, bool loop, float delay) {
    auto e = std::make_shared<TrackEntry>();
    // Name and duration are copied, so a running entry does not need the asset again.
    e->m_name = a.name;
    e->m_duration = a.duration;
    e->m_loop = loop;
    e->m_delay = delay;
    e->m_track = track;
    return e;
}

void SkeletonAnimationState::Raise(const TrackEntry::Event& own, const TrackEntry::Event& shared, TrackEntry* e) {
    // Copies: a handler may replace the entry's or the state's handlers.
    if (auto f = own) f(e);
    // Read after the entry's own handler has run, so if that one replaced the state's handler, the
    // new one is called.
    if (auto f = shared) f(e);
}

void SkeletonAnimationState::Finish(const std::shared_ptr<TrackEntry>& e) {
    if (!e || e->m_ended) return;
    // Set before the handlers run, so one that clears or replaces the track again cannot raise a
    // second End for this entry.
    e->m_ended = true;
    Raise(e->End, End, e.get());
}

// Raises End for the old entry, then Start for the new one; GetCurrent already returns the new one
// during both. The track reference is not used after Finish, because a handler may grow m_tracks
// and move the tracks.
void SkeletonAnimationState::Begin(Track& t, std::shared_ptr<TrackEntry> e) {
    std::shared_ptr<TrackEntry> old = std::move(t.current);
    t.current = e;
    Finish(old);
    e->m_started = true;
    Raise(e->Start, Start, e.get());
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    // The name is looked up before the track, so an unknown animation creates no tracks and leaves
    // the queue alone.
    const SkeletonAnimationData* a = m_data ? m_data->FindAnimation(name) : nullptr;
    Track* t = a ? TrackAt(track, true) : nullptr;
    if (!t) return nullptr;
    t->queue.clear();
    auto e = MakeEntry(track, *a, loop, 0);
    Begin(*t, e);
    return e;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonAnimationData* a = m_data ? m_data->FindAnimation(name) : nullptr;
    Track* t = a ? TrackAt(track, true) : nullptr;
    if (!t) return nullptr;
    auto e = MakeEntry(track, *a, loop, delay);
    // Only an idle track with no positive delay starts at once. With a delay of 0.5 on an empty
    // track the entry is queued, and Update counts the delay down.
    if (!t->current && t->queue.empty() && delay <= 0) {
        Begin(*t, e);
        return e;
    }
    t->queue.push_back(e);
    return e;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::GetCurrent(int track) const {
    return track >= 0 && track < static_cast<int>(m_tracks.size()) ? m_tracks[track].current : nullptr;
}

void SkeletonAnimationState::ClearTrack(int track) {
    Track* t = TrackAt(track, false);
    if (!t) return;
    // Queued entries are dropped without an End event, since they never started.
    t->queue.clear();
    std::shared_ptr<TrackEntry> old = std::move(t->current);
    t->current = nullptr;
    Finish(old);
}

void SkeletonAnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i) ClearTrack(i);
    m_tracks.clear();
}

// Advances each track by the scaled time; a zero or negative step does nothing. Tracks are reached
// by index and checked again after events, because handlers can resize or clear m_tracks.
void SkeletonAnimationState::Update(float delta) {
    delta *= timeScale;
    if (delta <= 0) return;
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        // This copy keeps the entry alive while its handlers replace it or clear the track.
        std::shared_ptr<TrackEntry> e = m_tracks[i].current;
        if (!e) {
            // A delayed first entry waits on the empty track.
            auto& q = m_tracks[i].queue;
            if (!q.empty()) {
                // The delay itself is used up here, so delay() returns what is left. The entry
                // then starts at time 0 and first advances in the next update.
                q.front()->m_delay -= delta;
                if (q.front()->m_delay <= 0) {
                    auto next = q.front();
                    q.pop_front();
                    Begin(m_tracks[i], next);
                }
            }
            continue;
        }
        float prev = e->m_time;
        e->m_time += delta * e->timeScale;
        float dur = e->m_duration;
        if (dur > 0) {
            if (e->m_loop) {
                // Counts the multiples of the duration crossed in this step: with a duration of 1,
                // going from 0.8 to 2.1 gives 2 - 0 = 2 passes. At most 100 are raised per update,
                // and none after a handler has ended the entry.
                int passes = static_cast<int>(std::floor(e->m_time / dur)) - static_cast<int>(std::floor(prev / dur));
                for (int p = 0; p < std::min(passes, 100) && !e->m_ended; ++p) Raise(e->Complete, Complete, e.get());
            } else if (prev < dur && e->m_time >= dur) {
                // Raised once, in the step that crosses the end. Track time keeps growing
                // afterwards, which lets a later queued entry come due.
                Raise(e->Complete, Complete, e.get());
            }
        } else if (prev == 0) {
            Raise(e->Complete, Complete, e.get());
        }
        if (i >= m_tracks.size() || m_tracks[i].current != e) continue;  // a handler changed the track
        auto& q = m_tracks[i].queue;
        if (q.empty()) continue;
        // Due time is measured on the current entry's track time. With a duration of 1, a delay of
        // 0.3 is due at 0.3, 0 at 1 and -0.25 at 0.75.
        float due = q.front()->m_delay > 0 ? q.front()->m_delay : dur + q.front()->m_delay;
        if (e->m_time >= due) {
            auto next = q.front();
            q.pop_front();
            // The overshoot is carried over: if the entry was due at 1 and time is 1.2, the next
            // one starts at 0.2.
            next->m_time = std::max(0.0f, e->m_time - due);
            Begin(m_tracks[i], next);
        }
    }
}

// ---- Skeleton ----

bool Skeleton::SetSkin(std::string_view name) {
    if (!m_data || std::find(m_data->skins.begin(), m_data->skins.end(), name) == m_data->skins.end()) return false;
    m_skin = std::string(name);
    return true;
}

// Adds up the offsets from the bone to its root and scales the sum once at the end. Offsets (0.5,
// 0.5), (0, 1) and (0, 0) give (0.5, 1.5). The output is not written for an unknown bone.
bool Skeleton::BoneWorldPosition(std::string_view bone, Vector2& out) const {
    int i = m_data ? m_data->FindBone(bone) : -1;
    if (i < 0) return false;
    float x = 0, y = 0;
    // Bones is a public list that can be filled without Read's parent check, so the guard ends the
    // walk after 1024 steps even if the parents form a loop.
    for (int b = i, guard = 0; b >= 0 && guard < 1024; b = m_data->bones[b].parent, ++guard) {
        x += m_data->bones[b].x;
        y += m_data->bones[b].y;
    }
    out = {x * scaleX, y * scaleY};
    return true;
}

// ---- Components ----

void SkeletonRenderer::SetSkeletonDataAsset(SkeletonData* data) {
    m_data = Ref<SkeletonData>(data);
    // A fresh pose drops the previous skin, scale and pose count; the initial skin is then looked
    // up in the new data.
    m_skeleton = Skeleton(data);
    if (!m_initialSkin.empty()) m_skeleton.SetSkin(m_initialSkin);
}

void SkeletonRenderer::Awake() {
    if (!m_initialSkin.empty()) skeleton().SetSkin(m_initialSkin);
}

bool SkeletonRenderer::FindBone(std::string_view name, Vector3& world) const {
    // A const method cannot refresh the stored pose, so a copy with the same scale is pointed at
    // the current data.
    Skeleton s = m_skeleton;
    s.SetData(m_data.get());
    Vector2 local;
    if (!s.BoneWorldPosition(name, local)) return false;
    world = transform()->TransformPoint(Vector3(local.x, local.y, 0));
    return true;
}

void SkeletonRenderer::SetMaterialOverride(Material* original, Material* replacement) {
    if (!original) return;
    for (auto& [o, r] : m_overrides)
        if (o.get() == original) {
            // One pair is kept per original. A null replacement stays as a pair and still counts,
            // though GetMaterialOverride then returns null.
            r = Ref<Material>(replacement);
            return;
        }
    m_overrides.emplace_back(Ref<Material>(original), Ref<Material>(replacement));
}

Material* SkeletonRenderer::GetMaterialOverride(Material* original) const {
    for (auto& [o, r] : m_overrides)
        if (o.get() == original) return r.get();
    return nullptr;
}

std::string SkeletonAnimation::AnimationName() const {
    auto e = m_state.GetCurrent(0);
    return e ? e->animationName() : std::string();
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
    if (name.empty()) {
        state().ClearTrack(0);
        return;
    }
    auto e = m_state.GetCurrent(0);
    // A finished animation that is still current also counts as the same name, so it is not
    // restarted, and a changed loop flag does not reach it.
    if (e && e->animationName() == name) return;
    state().SetAnimation(0, name, m_loop);
}

void SkeletonAnimation::Awake() {
    SkeletonRenderer::Awake();
    // An animation put on track 0 before Awake wins over the start name.
    if (!m_startName.empty() && !m_state.GetCurrent(0)) SetAnimationName(m_startName);
}

// The component's, the state's and the entry's time scales all multiply: 2, 0.5 and 1 play at
// normal speed.
void SkeletonAnimation::StepMedia() { state().Update(Time::deltaTime() * m_timeScale); }

bool BoneFollower::SetBone(std::string name) {
    m_bone = std::move(name);
    Vector3 p;
    // The position is thrown away; only whether the bone was found matters. As the name is kept,
    // LateUpdate tries it again each time.
    return m_skeleton && m_skeleton->FindBone(m_bone, p);
}

void BoneFollower::LateUpdate() {
    SkeletonRenderer* s = m_skeleton.get();
    Vector3 p;
    if (!s || !s->FindBone(m_bone, p)) return;
    if (!followZPosition) p.z = transform()->position().z;
    transform()->SetPosition(p);
}

}  // namespace Engine
