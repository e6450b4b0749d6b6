/*
 * Keeps one process-wide record of the child nodes and components that lookups asked for and did
 * not get. A failed lookup arrives through NodeMissing or ComponentMissing; Note then finds whom
 * to name by walking up from the start node to an owned root, or else takes the innermost open
 * Scope, and files the entry as a miss or as a tolerated one. Successful lookups go through Found
 * to the observer instead. Nothing here locks, so calls must all come from one thread.
 */
#include "ui/framework/UIBindingMisses.h"

#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

namespace {

struct BindingStep {
    const UIWindowBase* object;
};

struct OwnedRoot {
    // Checks that the entry still names the object it was made for, not a later one at its address.
    Engine::Ref<Engine::Transform> root;
    // Null for a template read by other code, which templateName then names. The pointer is raw,
    // so an object that dies before its root must be disowned first.
    const UIWindowBase* object = nullptr;
    std::string templateName;
};

// The object a lookup is noted against and the path from its root to the node the lookup started at.
struct Owner {
    const UIWindowBase* object = nullptr;
    std::string owner;
    std::string binder;
    std::string prefix;
};

std::vector<BindingStep>& Bindings() {
    static std::vector<BindingStep> stack;
    return stack;
}

std::unordered_map<const Engine::Transform*, OwnedRoot>& Roots() {
    static std::unordered_map<const Engine::Transform*, OwnedRoot> roots;
    return roots;
}

UIBindingMisses::Observer& TheObserver() {
    static UIBindingMisses::Observer observer;
    return observer;
}

UIBindingMisses::Tolerance& TheTolerance() {
    static UIBindingMisses::Tolerance tolerance;
    return tolerance;
}

std::set<UIBindingMiss>& Misses() {
    static std::set<UIBindingMiss> misses;
    return misses;
}

std::set<UIBindingMiss>& TheTolerated() {
    static std::set<UIBindingMiss> tolerated;
    return tolerated;
}

std::string ChainOf(const UIWindowBase& object) {
    std::string owner = object.TypeName();
    for (const UIWindowBase* p = object.Parent(); p != nullptr; p = p->Parent()) owner = p->TypeName() + " > " + owner;
    return owner;
}

std::string Join(const std::string& prefix, std::string_view path) {
    if (prefix.empty()) return std::string(path);
    if (path.empty()) return prefix;
    return prefix + "/" + std::string(path);
}

bool OwnerOf(const Engine::Transform* from, Owner& out) {
    std::string prefix;
    for (const Engine::Transform* t = from; t != nullptr; t = t->parent()) {
        auto it = Roots().find(t);
        // A destroyed root leaves its entry behind. It is dropped when met, and the node is then
        // treated as a plain one, so the walk goes on upwards.
        if (it != Roots().end() && it->second.root.get() != t) {
            Roots().erase(it);
            it = Roots().end();
        }
        if (it != Roots().end()) {
            const OwnedRoot& r = it->second;
            out.object = r.object;
            out.owner = r.object ? ChainOf(*r.object) : r.templateName;
            out.binder = r.object ? r.object->TypeName() : r.templateName;
            out.prefix = std::move(prefix);
            return true;
        }
        // Names go in front as the walk climbs, and a root's own name stays out because the match
        // above returns first: from m_btnReceive directly under a window's root the prefix is
        // "m_btnReceive".
        prefix = Join(t->sceneObject()->name(), prefix);
    }
    if (Bindings().empty()) return false;
    const UIWindowBase* b = Bindings().back().object;
    out.object = b;
    out.owner = ChainOf(*b);
    out.binder = b->TypeName();
    // The names gathered so far lead to the top of an unowned tree, not to this object's root, so
    // they are dropped.
    out.prefix.clear();
    return true;
}

void Note(const Engine::Transform* from, std::string_view path, std::string_view component) {
    Owner o;
    if (!OwnerOf(from, o)) return;
    std::string full = Join(o.prefix, path);
    // Asked when the miss is noted, so a tolerance set later does not re-sort older entries. It
    // gets the class name alone, not the whole chain.
    const bool tolerated = TheTolerance() && TheTolerance()(o.object, o.binder, full, component);
    (tolerated ? TheTolerated() : Misses()).insert(UIBindingMiss{std::move(o.owner), std::move(o.binder), std::move(full), std::string(component)});
}

}  // namespace

std::string UIBindingMiss::Describe() const {
    std::string out = owner + ": " + (path.empty() ? std::string("its own node") : path);
    if (!component.empty()) out += " (no " + component + ")";
    return out;
}

UIBindingMisses::Scope::Scope(const UIWindowBase& binder) { Bindings().push_back(BindingStep{&binder}); }

UIBindingMisses::Scope::~Scope() { Bindings().pop_back(); }

// A later Own on the same root replaces the earlier entry.
void UIBindingMisses::Own(const UIWindowBase& object, const Engine::Transform* root) {
    if (root != nullptr) Roots()[root] = OwnedRoot{Engine::Ref<Engine::Transform>(const_cast<Engine::Transform*>(root)), &object, {}};
}

void UIBindingMisses::Own(std::string_view templateName, const Engine::Transform* root) {
    if (root != nullptr)
        Roots()[root] = OwnedRoot{Engine::Ref<Engine::Transform>(const_cast<Engine::Transform*>(root)), nullptr, std::string(templateName)};
}

// With an object given, an entry that a newer object has since taken over on the same root stays.
void UIBindingMisses::Disown(const Engine::Transform* root, const UIWindowBase* object) {
    auto it = Roots().find(root);
    if (it != Roots().end() && (object == nullptr || it->second.object == object)) Roots().erase(it);
}

bool UIBindingMisses::Binding() { return !Bindings().empty(); }

void UIBindingMisses::NodeMissing(const Engine::Transform* from, std::string_view path) { Note(from, path, {}); }

void UIBindingMisses::ComponentMissing(const Engine::Transform* node, std::string_view component) { Note(node, {}, component); }

void UIBindingMisses::SetObserver(Observer observer) { TheObserver() = std::move(observer); }

bool UIBindingMisses::Observed() { return TheObserver() != nullptr; }

void UIBindingMisses::Found(const Engine::Transform* from, std::string_view path, Engine::Transform* found,
                            std::string_view component) {
    if (!Observed()) return;
    Owner o;
    if (!OwnerOf(from, o)) return;
    // The observer may set another while it runs.
    Observer observer = TheObserver();
    // The binder view points into the local `o`, so an observer that keeps it must copy it.
    observer(UIBindingLookup{from, path, found, component, o.binder});
}

void UIBindingMisses::SetTolerance(Tolerance tolerance) { TheTolerance() = std::move(tolerance); }

// A live reference: later notes and Clear change it, so copy it to keep a snapshot.
const std::set<UIBindingMiss>& UIBindingMisses::All() { return Misses(); }

const std::set<UIBindingMiss>& UIBindingMisses::Tolerated() { return TheTolerated(); }

// Owned roots, open scopes, the observer and the tolerance stay in force.
void UIBindingMisses::Clear() {
    Misses().clear();
    TheTolerated().clear();
}

}  // namespace KyvGame
