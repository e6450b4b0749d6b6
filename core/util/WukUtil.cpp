/*
 * Gathers helpers for message errors, object destruction, layers and weighted draws. Tips, texts,
 * destruction and collection go through CoreHooks, so what they do depends on which hooks are
 * installed. The destroy helpers share DestroyThroughFacade, which does nothing without a hook.
 * RandomIndices does the drawing for the RandomItem template.
 */
#include "core/util/WukUtil.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/app/DLogger.h"
#include "core/services/CoreHooks.h"
#include "core/util/StringFormat.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"

namespace KyvGame {

namespace {

void ShowNetworkErrorTip(std::string_view typeName) {
    // Without a text hook the tip is the type name alone.
    std::string text = CoreHooks::GetText ? CoreHooks::GetText(WukUtil::ID_LABEL_NETWORK_ERROR) : std::string();
    CoreHooks::ShowTip(StringFormat::Format("{0}{1}", text, typeName));
}

void DestroyThroughFacade(Engine::Object* obj, float delay) {
    if (obj != nullptr && CoreHooks::DestroyObject) CoreHooks::DestroyObject(obj, delay);
}

}  // namespace

bool WukUtil::CheckHaveError(CSMsgResult result, const net::CSPkg* msg, std::string_view typeName) {
    bool error = false;
    if (msg == nullptr) {
        ShowNetworkErrorTip(typeName);
        DLogger::Error("package {0} null!", typeName);
        error = true;
    }
    // Not an else: a missing package together with a failed result shows two tips and logs two
    // lines.
    if (result != CSMsgResult::NoError) {
        ShowNetworkErrorTip(typeName);
        DLogger::Error("package {0} error!", typeName);
        return true;
    }
    return error;
}

void WukUtil::SafeDestroyChildren(Engine::Transform* tsf) {
    if (tsf == nullptr) return;
    // Going backwards keeps the remaining indexes valid even if a child leaves the list as soon as
    // it is destroyed.
    for (int i = tsf->childCount() - 1; i >= 0; --i) {
        Engine::Transform* child = tsf->GetChild(i);
        if (child != nullptr) DestroyThroughFacade(child->sceneObject(), 0);
    }
}

void WukUtil::SafeDestroy(Engine::Object* obj) {
    DestroyThroughFacade(obj, 0);
}

void WukUtil::SafeDestroy(Engine::Object* obj, float delayTime) {
    DestroyThroughFacade(obj, delayTime);
}

void WukUtil::SafeDestroy(Engine::SceneObject* obj, bool bDetach) {
    if (obj == nullptr) return;
    // Takes the object out of its parent's children right away, whenever the destruction itself
    // happens.
    if (bDetach) obj->transform()->SetParent(nullptr);
    DestroyThroughFacade(obj, 0);
}

void WukUtil::SetLayer(Engine::SceneObject* go, int layer) {
    if (go != nullptr) SetLayer(go->transform(), layer, 0);
}

void WukUtil::SetLayer(Engine::Transform* goTrans, int layer, int childLayer) {
    if (goTrans == nullptr) return;
    goTrans->sceneObject()->SetLayer(layer);
    // Passing 0 further down makes deeper levels inherit this value. As 0 means "same as the
    // root", childLayer cannot ask for layer 0 under a root on another layer.
    int below = childLayer != 0 ? childLayer : layer;
    for (int i = 0; i < goTrans->childCount(); ++i) SetLayer(goTrans->GetChild(i), below, 0);
}

void WukUtil::CollectGC() {
    if (CoreHooks::CollectGC) CoreHooks::CollectGC();
}

std::vector<size_t> WukUtil::RandomIndices(std::vector<uint32_t> weights, uint32_t randomNum, bool isPutBack) {
    std::vector<size_t> picked;
    std::vector<uint64_t> cumulative(weights.size());
    for (uint32_t draw = 0; draw < randomNum; ++draw) {
        uint64_t total = 0;
        for (size_t i = 0; i < weights.size(); ++i) cumulative[i] = total += weights[i];
        // Also ends the draws early once every weighted item has been taken without put-back, so
        // fewer than randomNum may come back.
        if (total == 0) break;
        // The sum is 64-bit so it cannot wrap before this check, which guards the cast to int
        // below.
        if (total > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
            DLogger::Error("RandomItem: the weights add up to {0}, beyond the draw's range", total);
            return {};
        }
        auto r = static_cast<uint64_t>(Engine::Random::Range(0, static_cast<int>(total)));
        // Picks the first entry whose running sum exceeds r. Weights {0, 3, 1} give sums {0, 3,
        // 4}: r of 0 to 2 picks index 1, r of 3 picks index 2, and index 0 is never picked. The
        // search needs r below total, or it would run past the end.
        size_t index = 0;
        while (cumulative[index] <= r) ++index;
        picked.push_back(index);
        // Zeroed rather than erased, so the indexes still match the caller's list.
        if (!isPutBack) weights[index] = 0;
    }
    return picked;
}

}  // namespace KyvGame
