#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace KyvGame {

// The engine's sorting-layer names.
struct GameSortingLayer {
    static constexpr std::string_view MapBackgroundLayer = "MapBackground";
    static constexpr std::string_view Shadow = "Shadow";
    static constexpr std::string_view ActorLayer = "Actor";
    static constexpr std::string_view ActorLayer2 = "Actor2";
    static constexpr std::string_view ActorLayer3 = "Actor3";
    static constexpr std::string_view ReserveLayer1 = "reserve1";
    static constexpr std::string_view DefaultLayer = "Default";
};

// What the draw-order rules touch of the battle presentation. Its model display, actor view, effect
// and renderers implement these.
class ISortingDisplay {
public:
    virtual ~ISortingDisplay() = default;
    virtual void SetSortingLayerID(int layerId) = 0;
    virtual void SetSortingOrder(int order) = 0;
};

class ISortingActor {
public:
    static constexpr int32_t eHero = 1;
    static constexpr int32_t eMonster = 2;

    virtual ~ISortingActor() = default;
    // The bound battle entity's kind (eHero, eMonster, or another value).
    virtual int32_t GetActorEntityType() const = 0;
    // World position of the model; zero without a model.
    virtual Engine::Vector3 GetPosition() const = 0;
    virtual uint32_t GetActorID() const = 0;
    // Null when the actor has no display.
    virtual ISortingDisplay* GetDisplay() const = 0;
};

class ISortingRenderer {
public:
    virtual ~ISortingRenderer() = default;
    virtual bool IsTrailRenderer() const = 0;
    virtual void SetTrailAutodestruct(bool autodestruct) = 0;
    virtual void SetSortingLayerID(int layerId) = 0;
    virtual void SetSortingOrder(int order) = 0;
};

// One renderer's sorting as recorded when the effect was made. Renderer answers null once the
// renderer is gone.
struct EffectSoringInfo {
    std::function<ISortingRenderer*()> Renderer;
    int OriginalLayerID = 0;
    int OriginalOrder = 0;
};

class ISortingEffect {
public:
    virtual ~ISortingEffect() = default;
    // The name of the effect's transform object.
    virtual std::string GetName() const = 0;
    // The effect's recorded sortings; null without a record.
    virtual const std::vector<EffectSoringInfo>* GetSortingRecord() const = 0;
};

// The battle's skill-effect layer choice.
enum class SkillEffectSortlayer : int32_t {
    SORTLAYER_ACTOR_TOP = 0,
    SORTLAYER_ACTOR_BACK = 1,
    SORTLAYER_ACTOR2 = 2,
    SORTLAYER_ACTOR_BACK_AND_TOP_BACK = 3,
    SORTLAYER_MAP_BACK_GROUND = 4,
    SORTLAYER_ACTOR = 5,
};

// Puts actor models and effects on their sorting layers with their order numbers.
class ActorSortingHelper {
public:
    static constexpr int HeroInterval = 49;
    static constexpr int MaskInterval = 50;
    static constexpr int m_maxSortOrderLimit = 30000;
    static constexpr int MonsterInterval = 10000;
    static constexpr int OrderInterval = 1000;
    static constexpr float DefaultIntervalZ = 0.1f;

    static void ChangeBasePos(Engine::Vector3 newPos) { m_curBasePos = newPos; }

    // Monsters go to "Actor"; heroes to "Actor" with order 49; others are left alone.
    static void InitSetOrderLayer(const ISortingActor* actor);
    // A sortlayer of -1 keeps the display's layer.
    static void SetOrder(const ISortingActor* actor, int beginOrder, int sortlayer);
    // 10000 - round(z * 1000) - ActorID in 32-bit arithmetic, at most 30000: deeper actors, and of two
    // at the same depth the one with the higher id, are drawn behind.
    static int GetBeginOrder(const ISortingActor& actor);
    static void RefreshActorModelSorting(const ISortingActor* actor);
    static void AddMaskSortingOrder(ISortingDisplay* display, int beginOrder);
    static void RefreshEffectOrder(const ISortingEffect* effectObj, int sortlayer);
    // A renderer that is gone is reported to the crash reporter, logged and skipped.
    static void RefreshEffectOrder(std::string_view name, const std::vector<EffectSoringInfo>* recordBehaviour,
                                   int sortlayer);

    // The engine's id of a sorting-layer name, from the project settings' list: "Default" 0, each
    // other layer its place in the list plus 1, unknown names 0.
    static int SortingLayerId(std::string_view name);

private:
    static inline Engine::Vector3 m_curBasePos;
};

}  // namespace KyvGame
