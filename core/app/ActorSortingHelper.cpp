/*
 * Turns an actor's kind, depth and id, or an effect's recorded orders, into sorting layer ids and
 * order numbers, and sets them through the display and renderer interfaces. Actors pass through
 * SetOrder, while effects are handled one renderer at a time from their record. Layer names are
 * turned into ids against the project settings on each call, so nothing is cached here. Null
 * actors, displays, effects and records are ignored without a report; only a renderer that is gone
 * is reported.
 */
#include "core/app/ActorSortingHelper.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/app/DLogger.h"
#include "core/services/CoreHooks.h"
#include "core/util/NumericCast.h"
#include "core/util/StackTrace.h"
#include "core/util/StringFormat.h"
#include "engine/Application.h"

namespace KyvGame {

namespace {

// The engine's id of a sorting layer of the project settings: "Default" 0, the others their index + 1;
// an unknown name falls on "Default".
int ProjectSortingLayerId(std::string_view name) {
    // Answered before the search, so "Default" is 0 even if the settings list it too. A layer at
    // index 2 gets id 3.
    if (name == "Default") return 0;
    const std::vector<std::string>& layers = Engine::GetProjectSettings().sortingLayers;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

int ActorSortingHelper::SortingLayerId(std::string_view name) { return ProjectSortingLayerId(name); }

void ActorSortingHelper::InitSetOrderLayer(const ISortingActor* actor) {
    if (actor == nullptr) return;
    int type = actor->GetActorEntityType();
    if (type != ISortingActor::eMonster && type != ISortingActor::eHero) return;
    if (ISortingDisplay* display = actor->GetDisplay())
        display->SetSortingLayerID(SortingLayerId(GameSortingLayer::ActorLayer));
    // The -1 keeps the layer that was set just above.
    if (type == ISortingActor::eHero) SetOrder(actor, HeroInterval, -1);
}

void ActorSortingHelper::SetOrder(const ISortingActor* actor, int beginOrder, int sortlayer) {
    if (actor == nullptr) return;
    ISortingDisplay* display = actor->GetDisplay();
    if (display == nullptr) return;
    if (sortlayer != -1) display->SetSortingLayerID(sortlayer);
    display->SetSortingOrder(beginOrder);
}

int ActorSortingHelper::GetBeginOrder(const ISortingActor& actor) {
    float v = actor.GetPosition().z * static_cast<float>(OrderInterval);
    // Halves go to the even neighbour (the default rounding mode).
    int32_t r = TruncToInt<int32_t>(std::nearbyint(v));
    // Unsigned arithmetic makes overflow wrap in a defined way. With z 0 and id 20000 the wrapped
    // result reads as -10000 once cast to signed.
    uint32_t order = static_cast<uint32_t>(MonsterInterval) - static_cast<uint32_t>(r) - actor.GetActorID();
    // Only the upper end is capped; negative orders pass through unchanged.
    return std::min(static_cast<int32_t>(order), m_maxSortOrderLimit);
}

void ActorSortingHelper::RefreshActorModelSorting(const ISortingActor* actor) {
    if (actor == nullptr) return;
    SetOrder(actor, GetBeginOrder(*actor), -1);
}

void ActorSortingHelper::AddMaskSortingOrder(ISortingDisplay* display, int beginOrder) {
    if (display != nullptr) display->SetSortingOrder(beginOrder + MaskInterval);
}

void ActorSortingHelper::RefreshEffectOrder(const ISortingEffect* effectObj, int sortlayer) {
    if (effectObj == nullptr) return;
    RefreshEffectOrder(effectObj->GetName(), effectObj->GetSortingRecord(), sortlayer);
}

void ActorSortingHelper::RefreshEffectOrder(std::string_view name, const std::vector<EffectSoringInfo>* recordBehaviour,
                                            int sortlayer) {
    if (recordBehaviour == nullptr) return;
    for (const EffectSoringInfo& info : *recordBehaviour) {
        // An empty std::function would throw when called, so it is treated like a renderer that is
        // gone.
        ISortingRenderer* renderer = info.Renderer ? info.Renderer() : nullptr;
        if (renderer == nullptr) {
            if (CoreHooks::ReportException)
                CoreHooks::ReportException("invalid renderer Record", StringFormat::Format("effect name:{0}", name),
                                           CurrentStackTrace());
            DLogger::Warning("invalid renderer Record. effect name:{0}", name);
            continue;
        }
        // This comes before the layer is chosen, so it also applies when the sortlayer matches no
        // case below.
        if (renderer->IsTrailRenderer()) renderer->SetTrailAutodestruct(false);
        std::string_view layer;
        int order = info.OriginalOrder;
        switch (static_cast<SkillEffectSortlayer>(sortlayer)) {
            case SkillEffectSortlayer::SORTLAYER_ACTOR_TOP:
                layer = GameSortingLayer::DefaultLayer;
                break;
            case SkillEffectSortlayer::SORTLAYER_ACTOR_BACK:
                layer = GameSortingLayer::Shadow;
                break;
            case SkillEffectSortlayer::SORTLAYER_ACTOR2:
                layer = GameSortingLayer::ActorLayer2;
                break;
            case SkillEffectSortlayer::SORTLAYER_ACTOR_BACK_AND_TOP_BACK:
                layer = GameSortingLayer::ActorLayer;
                // Puts the effect one above the mask offset: a recorded order of 3 becomes 3 + 50
                // + 1 = 54.
                order = info.OriginalOrder + MaskInterval + 1;
                break;
            case SkillEffectSortlayer::SORTLAYER_MAP_BACK_GROUND:
                layer = GameSortingLayer::MapBackgroundLayer;
                break;
            case SkillEffectSortlayer::SORTLAYER_ACTOR:
                layer = GameSortingLayer::ActorLayer;
                break;
            default:
                // Continues the for loop, so the renderer keeps both its layer and its order.
                continue;
        }
        renderer->SetSortingLayerID(SortingLayerId(layer));
        renderer->SetSortingOrder(order);
    }
}

}  // namespace KyvGame
