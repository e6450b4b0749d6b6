/*
 * Creates the shared root object on demand, marks it to survive scene loads and caches its
 * transform for later calls.
 */
#include "core/app/BBehaviourSingleton.h"

namespace WukGame {

Engine::Transform* UBehhaviourRoot::GetRootGo() {
    if (m_goRootTrans == nullptr) {
        Engine::SceneObject* go = Engine::SceneObject::Create(std::string(kRootName));
        Engine::DontDestroyOnLoad(go);
        m_goRootTrans = go->transform();
    }
    return m_goRootTrans.get();
}

}  // namespace WukGame
