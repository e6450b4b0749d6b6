// Registration of the media module's types (with their authored fields) and asset loaders.

#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/Fields.h"
#include "engine/media/Animation.h"
#include "engine/media/Audio.h"
#include "engine/media/Camera.h"
#include "engine/media/MediaJson.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Physics.h"
#include "engine/media/Renderer.h"
#include "engine/media/Skeleton.h"
#include "engine/media/Video.h"
#include "engine/ui/Texture.h"

namespace Engine {

namespace {

// A field read through a setter.
template <class T, class V>
std::function<void(T&, const nlohmann::json&, LoadContext&)> Setter(void (T::*set)(V)) {
    // The value starts out default-initialised, not as the object's present value, so the setter
    // receives that default if the codec leaves it untouched. decay_t strips const and references,
    // which lets the same helper serve setters that take V by value or by const reference.
    return [set](T& o, const nlohmann::json& j, LoadContext& ctx) {
        std::decay_t<V> v{};
        FieldCodec<std::decay_t<V>>::Read(j, v, ctx);
        (o.*set)(v);
    };
}

template <class T, class A>
std::function<void(T&, const nlohmann::json&, LoadContext&)> AssetSetter(void (T::*set)(A*)) {
    // For setters that take a raw asset pointer. The codec works on Ref<A>, so the field is read
    // into a temporary reference and its pointer is handed on; the setter gets null when the
    // reference is empty.
    return [set](T& o, const nlohmann::json& j, LoadContext& ctx) {
        Ref<A> r;
        FieldCodec<Ref<A>>::Read(j, r, ctx);
        (o.*set)(r.get());
    };
}

// Reads a JSON asset document with `fill`; null (logged with the file and field) when it fails.
template <class T>
AssetLoader JsonLoader(std::vector<std::string> extensions,
                       std::function<bool(T&, const nlohmann::json&, const AssetLoadContext&, std::string&)> fill) {
    // Wraps fill in the shared steps of parsing, naming and error logging. The lambda copies fill,
    // because the loader outlives this call. A fill function has to return false when it sets the
    // error text, since its result alone decides whether the asset is kept.
    return {&TypeOf<T>(), std::move(extensions), [fill](const Bytes& b, const AssetLoadContext& ctx) {
                std::string error;
                auto doc = detail::ParseMediaDocument(b, error);
                auto asset = std::make_unique<T>();
                asset->SetName(ctx.name);
                // fill runs only when the document parsed, so the error text comes from whichever
                // of the two failed. On failure the partly filled asset is destroyed on return and
                // the caller gets null.
                if (doc && fill(*asset, *doc, ctx, error)) return std::unique_ptr<Asset>(std::move(asset));
                Debug::LogError(ctx.path + ": " + error);
                return std::unique_ptr<Asset>();
            }};
}

// The bundle being loaded from comes first, so its clip wins over one of the same name in
// Resources. Without a bundle, or when the bundle lacks the clip, the lookup falls through to
// Resources.
AnimationClip* FindClip(const AssetLoadContext& ctx, const std::string& name) {
    if (ctx.bundle)
        if (auto* c = ctx.bundle->LoadAsset<AnimationClip>(name)) return c;
    return Resources::Load<AnimationClip>(name);
}

}  // namespace

// Registers the renderer types through pointers to their data members, so these fields bypass the
// setters. Being a named struct in Engine, unlike the helpers above, it can be declared a friend
// by the classes whose members it names.
struct RendererFields {
    static void Register() {
        RegisterType<Mesh>("Mesh");
        RegisterType<Renderer>("Renderer")
            .Field("sharedMaterials", &Renderer::m_sharedMaterials)
            .Field("sortingOrder", &Renderer::m_sortingOrder)
            .Field("sortingLayerID", &Renderer::m_sortingLayerID)
            .Field("sortingLayerName", [](Renderer& r, const nlohmann::json& j, LoadContext& ctx) {
                // The layer name is handed to SetSortingLayerName rather than written to a member,
                // so the renderer itself decides what the name changes.
                std::string n;
                FieldCodec<std::string>::Read(j, n, ctx);
                r.SetSortingLayerName(n);
            });
        RegisterType<SpriteRenderer>("SpriteRenderer")
            .Field("sprite", &SpriteRenderer::m_sprite)
            .Field("color", &SpriteRenderer::m_color)
            .Field("flipX", &SpriteRenderer::m_flipX)
            .Field("flipY", &SpriteRenderer::m_flipY);
        RegisterType<MeshFilter>("MeshFilter").Field("sharedMesh", &MeshFilter::m_mesh);
        RegisterType<MeshRenderer>("MeshRenderer");
        RegisterType<LineRenderer>("LineRenderer")
            .Field("positions", &LineRenderer::m_positions)
            .Field("useWorldSpace", &LineRenderer::m_useWorldSpace)
            .Field("loop", &LineRenderer::m_loop)
            .Field("startWidth", &LineRenderer::m_startWidth)
            .Field("endWidth", &LineRenderer::m_endWidth)
            .Field("widthMultiplier", &LineRenderer::m_widthMultiplier)
            .Field("startColor", &LineRenderer::m_startColor)
            .Field("endColor", &LineRenderer::m_endColor);
        RegisterType<TrailRenderer>("TrailRenderer")
            .Field("time", &TrailRenderer::m_time)
            .Field("autodestruct", &TrailRenderer::m_autodestruct)
            .Field("emitting", &TrailRenderer::m_emitting)
            .Field("minVertexDistance", &TrailRenderer::m_minVertexDistance)
            .Field("startWidth", &TrailRenderer::m_startWidth)
            .Field("endWidth", &TrailRenderer::m_endWidth);
    }
};

// Works like the renderer registration, with member pointers. The authored keys differ from the
// member names in places: "skeletonDataAsset" fills m_data and "AnimationName", with its capital
// A, fills m_startName.
struct SkeletonFields {
    static void Register() {
        RegisterType<SkeletonData>("SkeletonData");
        RegisterType<SkeletonRenderer>("SkeletonRenderer")
            .Field("skeletonDataAsset", &SkeletonRenderer::m_data)
            .Field("initialSkinName", &SkeletonRenderer::m_initialSkin);
        RegisterType<SkeletonAnimation>("SkeletonAnimation")
            .Field("AnimationName", &SkeletonAnimation::m_startName)
            .Field("loop", &SkeletonAnimation::m_loop)
            .Field("timeScale", &SkeletonAnimation::m_timeScale);
        RegisterType<BoneFollower>("BoneFollower")
            .Field("skeletonRenderer", &BoneFollower::m_skeleton)
            .Field("boneName", &BoneFollower::m_bone)
            .Field("followZPosition", &BoneFollower::followZPosition);
    }
};

namespace detail {

// Registers the component and asset types first, then the loaders that turn files into assets. The
// strings are the keys that authored data uses, so a member can be renamed freely, but changing a
// string stops existing data from reaching its field. A new authored field needs a line here as
// well as in its class.
void RegisterMediaTypes() {
    RegisterType<Material>("Material");
    RegisterType<MediaBehaviour>("MediaBehaviour");
    // Camera values go through the public setters. The aspect is not among the fields, so a loaded
    // camera keeps 0 there and takes its aspect from the pixel rect until code calls SetAspect.
    RegisterType<Camera>("Camera")
        .Field("orthographic", Setter(&Camera::SetOrthographic))
        .Field("orthographicSize", Setter(&Camera::SetOrthographicSize))
        .Field("fieldOfView", Setter(&Camera::SetFieldOfView))
        .Field("nearClipPlane", Setter(&Camera::SetNearClipPlane))
        .Field("farClipPlane", Setter(&Camera::SetFarClipPlane))
        .Field("rect", Setter(&Camera::SetRect))
        .Field("depth", Setter(&Camera::SetDepth))
        .Field("cullingMask", Setter(&Camera::SetCullingMask))
        .Field("clearFlags", Setter(&Camera::SetClearFlags))
        .Field("backgroundColor", Setter(&Camera::SetBackgroundColor))
        .Field("allowHDR", Setter(&Camera::SetAllowHDR))
        .Field("allowMSAA", Setter(&Camera::SetAllowMSAA));
    RendererFields::Register();
    // The plain settings are bound straight to data members; the burst list needs its own reader
    // because its elements are small objects.
    RegisterType<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startLifetimeMin", &ParticleSystem::startLifetimeMin)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("customSimulationSpace", &ParticleSystem::customSimulationSpace)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Field("bursts", [](ParticleSystem& p, const nlohmann::json& j, LoadContext& ctx) {
            // The type is checked before the list is cleared, so a value of the wrong kind leaves
            // the existing bursts in place.
            if (!j.is_array()) return ctx.Error(ctx.currentField + ": expected an array");
            // The authored array replaces the old list instead of adding to it.
            p.bursts.clear();
            for (auto& b : j) {
                // Stops at the first bad element, and the bursts read before it stay. For
                // [{"time": 1}, 7] one burst is added and then the error is reported.
                if (!b.is_object()) return ctx.Error(ctx.currentField + ": expected bursts of {time, count}");
                // A missing time or count keeps the default that ParticleBurst gives it.
                ParticleBurst burst;
                if (b.contains("time")) FieldCodec<float>::Read(b["time"], burst.time, ctx);
                if (b.contains("count")) FieldCodec<int>::Read(b["count"], burst.count, ctx);
                p.bursts.push_back(burst);
            }
        });
    RegisterType<AudioClip>("AudioClip");
    RegisterType<AudioMixer>("AudioMixer");
    RegisterType<AudioMixerGroup>("AudioMixerGroup");
    // Assets and plain values need different helpers: SetClip takes a pointer and so goes through
    // AssetSetter, while the rest use Setter.
    RegisterType<AudioSource>("AudioSource")
        .Field("clip", AssetSetter(&AudioSource::SetClip))
        .Field("volume", Setter(&AudioSource::SetVolume))
        .Field("pitch", Setter(&AudioSource::SetPitch))
        .Field("mute", Setter(&AudioSource::SetMute))
        .Field("loop", Setter(&AudioSource::SetLoop))
        .Field("playOnAwake", Setter(&AudioSource::SetPlayOnAwake))
        .Field("spatialBlend", Setter(&AudioSource::SetSpatialBlend))
        .Field("priority", Setter(&AudioSource::SetPriority));
    RegisterType<AudioListener>("AudioListener");
    RegisterType<AnimationClip>("AnimationClip");
    RegisterType<AnimatorController>("AnimatorController");
    RegisterType<Animator>("Animator")
        .Field("runtimeAnimatorController", AssetSetter(&Animator::SetRuntimeAnimatorController))
        .Field("speed", Setter(&Animator::SetSpeed))
        .Field("cullingMode", Setter(&Animator::SetCullingMode))
        .Field("updateMode", Setter(&Animator::SetUpdateMode))
        .Field("applyRootMotion", Setter(&Animator::SetApplyRootMotion));
    RegisterType<Animation>("Animation")
        .Field("clip", AssetSetter(&Animation::SetClip))
        .Field("playAutomatically", Setter(&Animation::SetPlayAutomatically))
        .Field("wrapMode", Setter(&Animation::SetWrapMode))
        .Field("clips", [](Animation& a, const nlohmann::json& j, LoadContext& ctx) {
            // Read into a temporary list, since the component takes its clips one by one through
            // AddClip.
            std::vector<Ref<AnimationClip>> clips;
            FieldCodec<std::vector<Ref<AnimationClip>>>::Read(j, clips, ctx);
            // Empty references are skipped because the name is read from the clip itself. Each
            // clip is added under its asset name, so that name is the one to use for finding it on
            // the component.
            for (auto& c : clips)
                if (c) a.AddClip(c.get(), c->name());
        });
    RegisterType<VideoClip>("VideoClip");
    RegisterType<RenderTexture>("RenderTexture");
    RegisterType<VideoPlayer>("VideoPlayer")
        .Field("url", Setter(&VideoPlayer::SetUrl))
        .Field("clip", AssetSetter(&VideoPlayer::SetClip))
        .Field("targetTexture", AssetSetter(&VideoPlayer::SetTargetTexture))
        .Field("isLooping", Setter(&VideoPlayer::SetIsLooping))
        .Field("playOnAwake", Setter(&VideoPlayer::SetPlayOnAwake));
    RegisterType<Collider>("Collider");
    RegisterType<BoxCollider>("BoxCollider").Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
    RegisterType<SphereCollider>("SphereCollider").Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
    RegisterType<CapsuleCollider>("CapsuleCollider")
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    // Just the convex flag can be authored here; no key for a mesh is registered on the collider.
    RegisterType<MeshCollider>("MeshCollider").Field("convex", &MeshCollider::convex);
    RegisterType<Rigidbody>("Rigidbody")
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("mass", &Rigidbody::mass);
    SkeletonFields::Register();

    // The callback lets the material find its textures by name in the context of the file being
    // loaded. It holds ctx by reference, so it must not be kept after Read returns.
    RegisterAssetLoader(JsonLoader<Material>(
        {".mat.json"}, [](Material& m, const nlohmann::json& j, const AssetLoadContext& ctx, std::string& e) {
            // The return type is written out so that the texture pointer is converted to Object*,
            // as the lambda would otherwise return the type that FindTexture gives.
            return m.Read(j, e, [&ctx](const std::string& n) -> Object* { return FindTexture(n, ctx); });
        }));
    // A mixer document is read without the load context, so unlike a material it has no way here
    // to look up other assets.
    RegisterAssetLoader(JsonLoader<AudioMixer>({".mixer.json"}, [](AudioMixer& m, const nlohmann::json& j, const AssetLoadContext&,
                                                                   std::string& e) { return m.Read(j, e); }));
    RegisterAssetLoader(JsonLoader<AnimationClip>({".anim.json"}, [](AnimationClip& c, const nlohmann::json& j,
                                                                     const AssetLoadContext&, std::string& e) { return c.Read(j, e); }));
    // States name their clips, and FindClip resolves those names against the bundle first. As with
    // materials, the callback refers to ctx and is meant for use during Read.
    RegisterAssetLoader(JsonLoader<AnimatorController>(
        {".controller.json"}, [](AnimatorController& c, const nlohmann::json& j, const AssetLoadContext& ctx, std::string& e) {
            return c.Read(j, [&ctx](const std::string& n) { return FindClip(ctx, n); }, e);
        }));
    RegisterAssetLoader(JsonLoader<SkeletonData>({".skel.json"}, [](SkeletonData& s, const nlohmann::json& j,
                                                                    const AssetLoadContext&, std::string& e) { return s.Read(j, e); }));
    RegisterAssetLoader(JsonLoader<VideoClip>({".video.json"}, [](VideoClip& v, const nlohmann::json& j, const AssetLoadContext&,
                                                                  std::string& e) {
        // The empty path makes errors start with the bare key, as in "length: expected a number";
        // the loader puts the file path in front.
        JsonReader r(j, "", e);
        double len = 0;
        r.Number("length", len);
        // Written as a negated comparison so that NaN would fail too. A missing length stays 0 and
        // is accepted.
        if (r.ok() && !(len >= 0)) r.Fail("length", "a length of 0 or more");
        // Also runs after an error, which does no harm as the false result makes the loader
        // discard the clip.
        v.SetLength(len);
        return r.ok();
    }));
    RegisterAssetLoader(JsonLoader<RenderTexture>({".rendertexture.json"}, [](RenderTexture& t, const nlohmann::json& j,
                                                                          const AssetLoadContext&, std::string& e) {
        JsonReader r(j, "", e);
        // Starting at 0 makes both sizes required: a missing one stays 0 and fails the range
        // check. {"width": 256} gives the error "height: expected a size from 1 to 16384".
        int width = 0, height = 0;
        r.Int("width", width);
        r.Int("height", height);
        // Both ends are allowed. The ok() test keeps the check from judging a width that could not
        // be read.
        if (r.ok() && !(width >= 1 && width <= 16384)) r.Fail("width", "a size from 1 to 16384");
        if (r.ok() && !(height >= 1 && height <= 16384)) r.Fail("height", "a size from 1 to 16384");
        t.SetSize(width, height);
        return r.ok();
    }));
    // Written out instead of using JsonLoader, because these files may be binary audio as well as
    // JSON. The outcome is the same: a named asset, or null with the path and error logged.
    RegisterAssetLoader({&TypeOf<AudioClip>(), {".wav", ".ogg", ".clip.json"}, [](const Bytes& b, const AssetLoadContext& ctx) {
                             auto clip = std::make_unique<AudioClip>();
                             clip->SetName(ctx.name);
                             std::string error;
                             bool ok = false;
                             // The first byte decides, not the extension. A description must
                             // therefore begin with the brace itself; with a space in front it
                             // would go to ReadHeader, as empty data does. The emptiness test has
                             // to come first because b[0] needs at least one byte.
                             if (!b.empty() && b[0] == '{') {
                                 // When parsing fails the error is already set and ok stays false,
                                 // so control drops to the logging at the end.
                                 if (auto doc = ParseMediaDocument(b, error)) {
                                     JsonReader r(*doc, "", error);
                                     float length = 0;
                                     // Used when the keys are absent: one channel at 44100 samples
                                     // per second. The length defaults to 0, which passes the
                                     // check below.
                                     int channels = 1, frequency = 44100;
                                     r.Number("length", length);
                                     r.Int("channels", channels);
                                     r.Int("frequency", frequency);
                                     // The lower bound is included and the upper one is not.
                                     if (r.ok() && !(length >= 0 && length < 1e6f)) r.Fail("length", "a length from 0 to 1e6 seconds");
                                     if (r.ok() && channels < 1) r.Fail("channels", "a count of 1 or more");
                                     if (r.ok() && frequency < 1) r.Fail("frequency", "a rate of 1 or more");
                                     ok = r.ok();
                                     // The format is set only from checked values. The length in
                                     // seconds becomes a rounded sample count: 1.5 s at 44100
                                     // gives 66150. The product is taken in double, since float
                                     // holds just 24 significant bits. The count is not multiplied
                                     // by the channels, which are passed separately.
                                     if (ok)
                                         clip->SetFormat(static_cast<int>(std::lround(double(length) * frequency)), channels, frequency);
                                 }
                             } else {
                                 // Binary data is left to the clip, which reports success through
                                 // the result and the reason for a failure through error.
                                 ok = clip->ReadHeader(b, error);
                             }
                             // Both branches meet here, so each has to leave ok false whenever it
                             // sets an error.
                             if (ok) return std::unique_ptr<Asset>(std::move(clip));
                             Debug::LogError(ctx.path + ": " + error);
                             return std::unique_ptr<Asset>();
                         }});
}

}  // namespace detail

}  // namespace Engine
