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

// A child a binding step found: looked up from `from` by `path`, and when the step took a component
// from it, that component's kind.
struct UIBindingLookup {
    const Engine::Transform* from = nullptr;
    std::string_view path;
    Engine::Transform* found = nullptr;
    std::string_view component;
    // The class binding it.
    std::string_view binder;
};

// A child a window or widget asked for while binding its controls and did not find.
struct UIBindingMiss {
    // The binding object's class and the classes of the objects it sits in, outermost first
    // ("SuperWelfareUI > SevenDaySignInPage > DaySignInItem").
    std::string owner;
    // The class that asked.
    std::string binder;
    std::string path;
    // The component kind its node lacks; empty when the node itself is missing.
    std::string component;

    auto operator<=>(const UIBindingMiss&) const = default;
    // "owner: path" or "owner: path (no Component)".
    std::string Describe() const;
};

// Notes every child path and component that a window or widget asks for in its binding steps
// (ScriptGenerator, BindMemberProperty) and its template lacks. Lookups outside a binding step are not
// noted: a window probing its tree later decides for itself what an absent node means.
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

    // Whether a binding step is under way.
    static bool Binding();
    // From the child lookups; ignored outside a binding step. A lookup below a missing parent (no
    // transform to look in) is not a miss of its own.
    static void NodeMissing(std::string_view path);
    static void ComponentMissing(std::string_view path, std::string_view component);

    // Checks of what the found children carry watch the binding steps' finds through this; none by
    // default.
    using Observer = std::function<void(const UIBindingLookup&)>;
    static void SetObserver(Observer observer);
    static bool Observed();
    static void Found(const Engine::Transform* from, std::string_view path, Engine::Transform* found,
                      std::string_view component = {});

    // Children (or components of them) a class may leave out of its template: a miss the tolerance
    // accepts is kept apart from the others. None by default.
    using Tolerance = std::function<bool(const UIWindowBase& binder, std::string_view path, std::string_view component)>;
    static void SetTolerance(Tolerance tolerance);

    // Every distinct miss noted since the last Clear, less the tolerated ones.
    static const std::set<UIBindingMiss>& All();
    static const std::set<UIBindingMiss>& Tolerated();
    static void Clear();
};

}  // namespace KyvGame
