#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace Engine {
class Transform;
}

namespace KyvGame {

class UIWindowBase;

// A child a lookup found: looked up from `from` by `path`, and when the lookup took a component from
// it, that component's kind.
struct UIBindingLookup {
    const Engine::Transform* from = nullptr;
    std::string_view path;
    Engine::Transform* found = nullptr;
    std::string_view component;
    // The class whose tree it is.
    std::string_view binder;
};

// A child a window or widget asked for and its template lacks.
struct UIBindingMiss {
    // The owning object's class and the classes of the objects it sits in, outermost first
    // ("SuperWelfareUI > SevenDaySignInPage > DaySignInItem"); a template that is not a window's, by
    // its name.
    std::string owner;
    // The class that asked.
    std::string binder;
    // From the owner's root.
    std::string path;
    // The component kind its node lacks; empty when the node itself is missing.
    std::string component;

    auto operator<=>(const UIBindingMiss&) const = default;
    // "owner: path" or "owner: path (no Component)".
    std::string Describe() const;
};

// Notes every child path and component a window or widget asks for, whenever it asks (its binding
// steps, its creation, its refreshes, its clicks), that its template lacks; and the same for the
// templates other code reads by path (the battle's and the framework's own), once their roots are
// owned. A lookup is noted against the object owning the tree it looks in: the nearest owned root
// above the node it starts from, else the binding step under way. Code that probes for a node that
// may rightly be absent looks it up without this record.
class UIBindingMisses {
public:
    // One binding step of an object under way; steps of nested widgets stack.
    class Scope {
    public:
        explicit Scope(const UIWindowBase& binder);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // A window's or widget's root, while it lives.
    static void Own(const UIWindowBase& object, const Engine::Transform* root);
    // The root of a template other code reads, by the template's name, while it lives.
    static void Own(std::string_view templateName, const Engine::Transform* root);
    // The root is no longer owned (by `object`, when given).
    static void Disown(const Engine::Transform* root, const UIWindowBase* object = nullptr);

    // Whether a binding step is under way.
    static bool Binding();
    // `path` below `from` found nothing. A lookup below a missing parent (no transform to look in) is
    // not a miss of its own.
    static void NodeMissing(const Engine::Transform* from, std::string_view path);
    // `node`, found by a lookup, lacks the component.
    static void ComponentMissing(const Engine::Transform* node, std::string_view component);

    // Checks of what the found children carry watch the finds through this; none by default.
    using Observer = std::function<void(const UIBindingLookup&)>;
    static void SetObserver(Observer observer);
    static bool Observed();
    static void Found(const Engine::Transform* from, std::string_view path, Engine::Transform* found,
                      std::string_view component = {});

    // Children (or components of them) an owner may leave out of its template: a miss the tolerance
    // accepts is kept apart from the others. `binder` is null for a template that is not a window's.
    // None by default.
    using Tolerance = std::function<bool(const UIWindowBase* binder, std::string_view owner, std::string_view path,
                                         std::string_view component)>;
    static void SetTolerance(Tolerance tolerance);

    // Every distinct miss noted since the last Clear, less the tolerated ones.
    static const std::set<UIBindingMiss>& All();
    static const std::set<UIBindingMiss>& Tolerated();
    static void Clear();
};

}  // namespace KyvGame
