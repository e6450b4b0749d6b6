#pragma once

#include <string>
#include <vector>

namespace Engine {

class SceneObject;

// State for tests and debugging.
// Every loaded scene as an indented tree: name, [inactive], (pending destroy), and component types.
std::string DumpTree();
std::string DumpTree(const SceneObject* root);
size_t LiveObjectCount();
std::vector<std::string> PendingDestroyNames();

}  // namespace Engine
