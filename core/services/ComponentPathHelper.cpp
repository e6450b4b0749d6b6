#include "core/services/ComponentPathHelper.h"

namespace KyvGame {

std::string ComponentPathHelper::GetChildPath(const Engine::Transform* rootTransform,
                                              const Engine::Transform* childTransform) {
    if (rootTransform == nullptr || childTransform == nullptr || childTransform == rootTransform) return {};
    std::vector<const Engine::Transform*> chain;
    for (const Engine::Transform* t = childTransform; t != nullptr; t = t->parent()) {
        if (t == rootTransform) {
            std::string path;
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                if (!path.empty()) path += '/';
                path += (*it)->sceneObject()->name();
            }
            return path;
        }
        chain.push_back(t);
    }
    return {};
}

}  // namespace KyvGame
