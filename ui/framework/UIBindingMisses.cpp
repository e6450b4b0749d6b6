#include "ui/framework/UIBindingMisses.h"

#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

namespace {

struct BindingStep {
    const UIWindowBase* object;
    std::string owner;
    std::string binder;
};

std::vector<BindingStep>& Bindings() {
    static std::vector<BindingStep> stack;
    return stack;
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

void Note(std::string_view path, std::string_view component) {
    if (Bindings().empty()) return;
    const BindingStep& b = Bindings().back();
    const bool tolerated = TheTolerance() && TheTolerance()(*b.object, path, component);
    (tolerated ? TheTolerated() : Misses()).insert(UIBindingMiss{b.owner, b.binder, std::string(path), std::string(component)});
}

}  // namespace

std::string UIBindingMiss::Describe() const {
    std::string out = owner + ": " + (path.empty() ? std::string("its own node") : path);
    if (!component.empty()) out += " (no " + component + ")";
    return out;
}

UIBindingMisses::Scope::Scope(const UIWindowBase& binder) {
    std::string binderName = binder.TypeName();
    std::string owner = binderName;
    for (const UIWindowBase* p = binder.Parent(); p != nullptr; p = p->Parent()) owner = p->TypeName() + " > " + owner;
    Bindings().push_back(BindingStep{&binder, std::move(owner), std::move(binderName)});
}

UIBindingMisses::Scope::~Scope() { Bindings().pop_back(); }

bool UIBindingMisses::Binding() { return !Bindings().empty(); }

void UIBindingMisses::NodeMissing(std::string_view path) { Note(path, {}); }

void UIBindingMisses::ComponentMissing(std::string_view path, std::string_view component) { Note(path, component); }

void UIBindingMisses::SetObserver(Observer observer) { TheObserver() = std::move(observer); }

bool UIBindingMisses::Observed() { return TheObserver() != nullptr && !Bindings().empty(); }

void UIBindingMisses::Found(const Engine::Transform* from, std::string_view path, Engine::Transform* found,
                            std::string_view component) {
    if (!Observed()) return;
    TheObserver()(UIBindingLookup{from, path, found, component, Bindings().back().binder});
}

void UIBindingMisses::SetTolerance(Tolerance tolerance) { TheTolerance() = std::move(tolerance); }

const std::set<UIBindingMiss>& UIBindingMisses::All() { return Misses(); }

const std::set<UIBindingMiss>& UIBindingMisses::Tolerated() { return TheTolerated(); }

void UIBindingMisses::Clear() {
    Misses().clear();
    TheTolerated().clear();
}

}  // namespace KyvGame
