#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Material.h"
#include "engine/media/MediaSystem.h"

namespace Engine {

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
};

struct SkeletonBoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0;
};

// ".skel.json": {"animations":[{"name","duration"}],"skins":["default",...],"bones":[{"name","parent",
// "x","y"}],"atlasCount":1}. Each atlas gets a primary material, which overrides are keyed by.
class SkeletonData : public Asset {
    ENGINE_OBJECT(SkeletonData, Asset)
public:
    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;
    std::vector<SkeletonAnimationData> animations;
    std::vector<std::string> skins;
    std::vector<SkeletonBoneData> bones;
    // The first animation of that name, or null.
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;
    int FindBone(std::string_view name) const;
    int atlasCount() const { return static_cast<int>(m_atlasMaterials.size()); }
    Material* atlasPrimaryMaterial(int index) const;
    void SetAtlasCount(int count);
    bool Read(const nlohmann::json& doc, std::string& error);

private:
    std::vector<std::unique_ptr<Material>> m_atlasMaterials;
};

// One animation on a track of the animation state.
class TrackEntry {
public:
    using Event = std::function<void(TrackEntry*)>;
    const std::string& animationName() const { return m_name; }
    float animationEnd() const { return m_duration; }
    float trackTime() const { return m_time; }
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float delay() const { return m_delay; }
    float timeScale = 1;
    int trackIndex() const { return m_track; }
    // The animation has played through at least once.
    bool IsComplete() const { return m_time >= m_duration; }
    bool ended() const { return m_ended; }
    Event Start, Complete, End;

private:
    friend class SkeletonAnimationState;
    std::string m_name;
    float m_duration = 0, m_time = 0, m_delay = 0;
    bool m_loop = false, m_started = false, m_ended = false;
    int m_track = 0;
};

// Tracks of animations. Times advance by the state's timeScale; each pass through a looping animation
// raises Complete, and an entry that is replaced or cleared raises End.
class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(const SkeletonData* data = nullptr) : m_data(data) {}
    void SetData(const SkeletonData* data) { m_data = data; }
    // Null, and nothing changes, for an animation the data does not have.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Starts once the track's last entry has played `delay` seconds (delay <= 0: its duration + delay).
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTracks();
    void ClearTrack(int track);
    void Update(float delta);
    float timeScale = 1;
    TrackEntry::Event Start, Complete, End;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> MakeEntry(int track, const SkeletonAnimationData& a, bool loop, float delay);
    void Begin(Track& t, std::shared_ptr<TrackEntry> e);
    void Finish(const std::shared_ptr<TrackEntry>& e);
    void Raise(const TrackEntry::Event& own, const TrackEntry::Event& shared, TrackEntry* e);
    Track* TrackAt(int track, bool create);
    const SkeletonData* m_data;
    std::vector<Track> m_tracks;
};

// The pose: bones at their setup positions (no animation moves them), scaled by scaleX and scaleY.
class Skeleton {
public:
    explicit Skeleton(const SkeletonData* data = nullptr) : m_data(data) {}
    void SetData(const SkeletonData* data) { m_data = data; }
    // False, and the skin stays, for a name the data does not have.
    bool SetSkin(std::string_view name);
    const std::string& skinName() const { return m_skin; }
    void SetToSetupPose() { ++m_setupPoseCount; }
    int setupPoseCount() const { return m_setupPoseCount; }
    float scaleX = 1, scaleY = 1;
    // The bone's position in the skeleton's space; false for an unknown bone.
    bool BoneWorldPosition(std::string_view bone, Vector2& out) const;

private:
    const SkeletonData* m_data;
    std::string m_skin;
    int m_setupPoseCount = 0;
};

// Draws a skeleton (headless: keeps its pose and the material overrides keyed by each atlas's
// primary material).
class SkeletonRenderer : public MediaBehaviour {
    ENGINE_OBJECT(SkeletonRenderer, MediaBehaviour)
public:
    SkeletonRenderer() = default;
    SkeletonRenderer(const SkeletonRenderer& other) = default;

    SkeletonData* skeletonDataAsset() const { return m_data.get(); }
    void SetSkeletonDataAsset(SkeletonData* data);
    // The data is read through the handle each time, so an unloaded asset leaves an empty skeleton.
    Skeleton& skeleton() {
        m_skeleton.SetData(m_data.get());
        return m_skeleton;
    }
    const std::string& initialSkinName() const { return m_initialSkin; }
    void SetInitialSkinName(std::string name) { m_initialSkin = std::move(name); }

    // The world position of a bone (through this object's transform); false for an unknown bone.
    bool FindBone(std::string_view name, Vector3& world) const;

    void SetMaterialOverride(Material* original, Material* replacement);
    Material* GetMaterialOverride(Material* original) const;
    void ClearMaterialOverrides() { m_overrides.clear(); }
    int materialOverrideCount() const { return static_cast<int>(m_overrides.size()); }

protected:
    void Awake() override;
    Kind mediaKind() const override { return Kind::Skeleton; }
    void StepMedia() override {}

private:
    friend struct SkeletonFields;
    Ref<SkeletonData> m_data;
    Skeleton m_skeleton;
    std::string m_initialSkin;
    std::vector<std::pair<Ref<Material>, Ref<Material>>> m_overrides;
};

// A skeleton with an animation state that plays in scaled time at the animation stage.
class SkeletonAnimation : public SkeletonRenderer {
    ENGINE_OBJECT(SkeletonAnimation, SkeletonRenderer)
public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& other) = default;

    SkeletonAnimationState& state() {
        m_state.SetData(skeletonDataAsset());
        return m_state;
    }
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float t) { m_timeScale = t; }
    // The animation on track 0. Setting another name plays it on track 0 with `loop`; the empty name
    // clears the track; the name already playing is left running.
    std::string AnimationName() const;
    void SetAnimationName(std::string_view name);

protected:
    void Awake() override;
    void StepMedia() override;

private:
    friend struct SkeletonFields;
    SkeletonAnimationState m_state;
    std::string m_startName;
    bool m_loop = false;
    float m_timeScale = 1;
};

// Keeps its object at a bone of a skeleton, after the skeleton has moved (late update).
class BoneFollower : public Behaviour {
    ENGINE_OBJECT(BoneFollower, Behaviour)
public:
    BoneFollower() = default;
    BoneFollower(const BoneFollower&) = default;
    SkeletonRenderer* skeletonRenderer() const { return m_skeleton.get(); }
    void SetSkeletonRenderer(SkeletonRenderer* s) { m_skeleton = Ref<SkeletonRenderer>(s); }
    const std::string& boneName() const { return m_bone; }
    // False for a bone the skeleton does not have (the name is kept).
    bool SetBone(std::string name);
    bool followZPosition = true;

protected:
    void LateUpdate() override;

private:
    friend struct SkeletonFields;
    Ref<SkeletonRenderer> m_skeleton;
    std::string m_bone;
};

}  // namespace Engine
