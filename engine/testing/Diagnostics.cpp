/*
 * Renders the engine's global world state as text and counts. Both DumpTree forms feed the
 * recursive Dump, which appends one line per object to a shared string and goes down through the
 * transform's children.
 */
#include "engine/testing/Diagnostics.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/detail/World.h"

namespace Engine {

namespace {

std::string TypeName(const Object* o) {
    const TypeInfo& t = o->GetType();
    // The registered name counts only if looking it up leads back to this same TypeInfo; otherwise
    // the C++ runtime type name is used, demangled when possible.
    if (FindType(t.name) == &t) return t.name;
    int status = 0;
    char* out = abi::__cxa_demangle(typeid(*o).name(), nullptr, nullptr, &status);
    std::string s = status == 0 && out ? out : typeid(*o).name();
    // The demangler allocates its result with malloc, so it is released with free, which accepts
    // null after a failure.
    std::free(out);
    return s;
}

void Dump(const SceneObject* o, int depth, std::string& out) {
    out.append(size_t(depth) * 2, ' ');
    out += o->name();
    if (!o->activeSelf()) out += " [inactive]";
    if (o->IsPendingDestroy()) out += " (pending destroy)";
    std::string comps;
    // Starts at 1, so the component at index 0 is never listed and an object with no other prints
    // no braces.
    for (size_t i = 1; i < o->componentCount(); ++i) {
        if (!comps.empty()) comps += ", ";
        comps += TypeName(o->GetComponentAt(i));
    }
    if (!comps.empty()) out += " {" + comps + "}";
    out += "\n";
    for (int i = 0; i < o->transform()->childCount(); ++i) Dump(o->transform()->GetChild(i)->sceneObject(), depth + 1, out);
}

}  // namespace

std::string DumpTree(const SceneObject* root) {
    std::string out;
    if (root) Dump(root, 0, out);
    return out;
}

std::string DumpTree() {
    std::string out;
    for (auto& scene : detail::W().scenes) {
        if (scene->GetRootObjects().empty()) continue;
        out += "scene " + scene->name() + "\n";
        // Roots start at depth 1, which indents them by two spaces under their scene line.
        for (SceneObject* r : scene->GetRootObjects()) Dump(r, 1, out);
    }
    return out;
}

size_t LiveObjectCount() { return detail::W().objects.size(); }

// Lists the immediate queue first, then the delayed one. Handles whose object is already gone are
// skipped, and an object in both queues appears twice.
std::vector<std::string> PendingDestroyNames() {
    std::vector<std::string> out;
    for (auto& r : detail::W().destroyQueue)
        if (Object* o = r.get()) out.push_back(o->name());
    for (auto& d : detail::W().delayedDestroy)
        if (Object* o = d.object.get()) out.push_back(o->name());
    return out;
}

}  // namespace Engine
