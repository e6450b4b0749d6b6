#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/util/CSMsgResult.h"

namespace Engine {
class Object;
class SceneObject;
class Transform;
}  // namespace Engine

namespace net {
class CSPkg;  // the client-server package of the protocol layer
}

namespace KyvGame {

// The game layer's small shared helpers.
class WukUtil {
public:
    static constexpr std::string_view ZeroString = "0";
    // The network-error text shown before the record type's name.
    static constexpr int32_t ID_LABEL_NETWORK_ERROR = 20010070;

    // The first line of every answer and notification handler: true (stop) when the package is missing
    // or the transport failed, after showing the network-error text with the record type's name as a
    // tip and logging it. It does not look inside the package.
    static bool CheckHaveError(CSMsgResult result, const net::CSPkg* msg, std::string_view typeName);

    // Through the resource facade; missing objects are skipped. Children go from last to first.
    static void SafeDestroyChildren(Engine::Transform* tsf);
    static void SafeDestroy(Engine::Object* obj);
    static void SafeDestroy(Engine::Object* obj, float delayTime);
    static void SafeDestroy(Engine::SceneObject* obj, bool bDetach);

    // The root gets `layer`, every descendant `childLayer` (or `layer` when that is 0).
    static void SetLayer(Engine::SceneObject* go, int layer);
    static void SetLayer(Engine::Transform* goTrans, int layer, int childLayer);

    static void CollectGC();
    // No script engine runs in this build.
    static int GetLuaMemory() { return 0; }

    // `randomNum` weighted draws. With put-back an item may come again; without, a drawn item leaves the
    // table and the rest keep probabilities proportional to their weights. Empty for an empty list,
    // all-zero weights, or weights whose total exceeds the 32-bit range (an error).
    template <class T, class GetWeight>
    static std::vector<T> RandomItem(const std::vector<T>& randomList, uint32_t randomNum, GetWeight getWeight,
                                     bool isPutBack) {
        std::vector<uint32_t> weights;
        weights.reserve(randomList.size());
        for (const T& item : randomList) weights.push_back(static_cast<uint32_t>(getWeight(item)));
        std::vector<T> result;
        for (size_t index : RandomIndices(weights, randomNum, isPutBack)) result.push_back(randomList[index]);
        return result;
    }
    // The drawn indexes of RandomItem.
    static std::vector<size_t> RandomIndices(std::vector<uint32_t> weights, uint32_t randomNum, bool isPutBack);
};

}  // namespace KyvGame
