#pragma once

#include <string>
#include <string_view>

#include "core/app/BLogger.h"
#include "engine/Application.h"
#include "engine/EngineGeneration.h"
#include "engine/SceneObject.h"

namespace WukGame {

// The persistent root under which the framework's behaviour singletons live.
class UBehhaviourRoot {
public:
    static constexpr std::string_view kRootName = "__instset_root";
    // Created on first use (again after it was destroyed) and kept across scene loads.
    static Engine::Transform* GetRootGo();

private:
    static inline Engine::Ref<Engine::Transform> m_goRootTrans;
};

// The framework's singleton over an engine behaviour component T (class T : public
// BBehaviourSingleton<T>), on its own child "_" + T's full type name under the root. T states that name
// as `static constexpr std::string_view kFullTypeName = "Namespace.Class"`. Once the engine has
// destroyed the instance it is not created again: Instance() then answers null, until a new engine
// starts (tests start one each), which begins afresh.
template <class T>
class BBehaviourSingleton : public Engine::Behaviour {
    ENGINE_OBJECT(BBehaviourSingleton, Engine::Behaviour)
public:
    // Null outside play mode, and after the instance was destroyed.
    static T* Instance() {
        if (sGeneration != Engine::Generation()) {
            sGeneration = Engine::Generation();
            sHaveInstanced = false;
            sInstance = nullptr;
        }
        if (sInstance == nullptr && !sHaveInstanced) {
            if (!Engine::Application::isPlaying()) return nullptr;
            Engine::Transform* root = UBehhaviourRoot::GetRootGo();
            BLogger::Assert(root != nullptr);
            std::string name = "_";
            name += T::kFullTypeName;
            T* found = nullptr;
            for (int i = 0; i < root->childCount(); ++i) {
                Engine::SceneObject* child = root->GetChild(i)->sceneObject();
                if (child->name() == name) {
                    found = child->GetComponent<T>();
                    if (found == nullptr) found = child->AddComponent<T>();
                    break;
                }
            }
            if (found == nullptr) {
                Engine::SceneObject* go = Engine::SceneObject::Create(name);
                go->transform()->SetParent(root, false);
                found = go->AddComponent<T>();
            }
            sInstance = found;
            sHaveInstanced = true;
        }
        return sInstance.get();
    }

    static bool HasInstance() { return sInstance != nullptr; }
    // Lets the next engine of a test program create the instance again.
    static void ResetForTests() {
        sInstance = nullptr;
        sHaveInstanced = false;
    }

protected:
    BBehaviourSingleton() = default;

private:
    static inline bool sHaveInstanced = false;
    static inline uint64_t sGeneration = 0;
    static inline Engine::Ref<T> sInstance;
};

}  // namespace WukGame
