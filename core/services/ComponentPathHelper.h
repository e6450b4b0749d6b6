#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"

namespace KyvGame {

// Editor markers of inspector fields: the name to show, and a field holding a transform path. Nothing
// in the game reads them.
struct DragNameAttribute {};
struct DragTransFormPathAttribute {};

// Paths of components below a root transform, "a/b/c" without the root's own name.
class ComponentPathHelper {
public:
    // The empty text when the child is not below the root (or is the root).
    static std::string GetChildPath(const Engine::Transform* rootTransform, const Engine::Transform* childTransform);

    static std::string ComponentToRelativePath(const Engine::Transform* rootTransform,
                                               const Engine::Component* component) {
        return component != nullptr ? GetChildPath(rootTransform, component->transform()) : std::string();
    }
    // The non-empty paths, in list order.
    template <class T>
    static std::vector<std::string> ComponentToRelativePath(const Engine::Transform* rootTransform,
                                                            const std::vector<T*>& listComponent) {
        std::vector<std::string> paths;
        for (const T* c : listComponent) {
            std::string p = ComponentToRelativePath(rootTransform, c);
            if (!p.empty()) paths.push_back(std::move(p));
        }
        return paths;
    }

    // The component T of the node at `path` below the root, added when missing; null without the node.
    template <class T>
    static T* RelativePathToComponent(const Engine::Transform* rootTransform, std::string_view path) {
        if (rootTransform == nullptr) return nullptr;
        Engine::Transform* node = rootTransform->Find(path);
        if (node == nullptr) return nullptr;
        T* c = node->sceneObject()->GetComponent<T>();
        return c != nullptr ? c : node->sceneObject()->AddComponent<T>();
    }
    // The paths that find nothing are left out.
    template <class T>
    static std::vector<T*> RelativePathToComponent(const Engine::Transform* rootTransform,
                                                   const std::vector<std::string>& listPath) {
        std::vector<T*> out;
        for (const std::string& p : listPath)
            if (T* c = RelativePathToComponent<T>(rootTransform, p)) out.push_back(c);
        return out;
    }
};

}  // namespace KyvGame
