/*
 * Keeps the factories of the game's logic systems by name and hands out a system when asked.
 * Register lets in only known names, once each; Create searches the entries and runs the factory
 * it finds. Order comes from the fixed table, so the sequence of Register calls has no effect on
 * it.
 */
#include "core/app/LogicSysRegistry.h"

#include <algorithm>
#include <utility>

#include "core/app/BehaviourSingleton.h"
#include "core/app/DLogger.h"

namespace KyvGame {

LogicSysRegistry& LogicSysRegistry::Global() {
    // Built on the first call, with the core's own system entered before any caller sees the
    // table.
    static LogicSysRegistry registry = [] {
        LogicSysRegistry r;
        r.Register("BehaviourSingleSystem", []() -> ILogicSys& { return BehaviourSingleSystem::Instance(); });
        return r;
    }();
    return registry;
}

bool LogicSysRegistry::Register(std::string_view name, Factory factory) {
    bool known =
        name == kSkillEditorSystem || std::find(kSystemOrder.begin(), kSystemOrder.end(), name) != kSystemOrder.end();
    // An empty factory is refused with the same error line, so Create can call what it finds
    // without testing it.
    if (!known || !factory) {
        DLogger::Error("logic system {0} is not one of the game's systems", name);
        return false;
    }
    if (Contains(name)) {
        DLogger::Error("logic system {0} is entered twice, the first stays", name);
        return false;
    }
    m_entries.push_back({std::string(name), std::move(factory)});
    return true;
}

bool LogicSysRegistry::Contains(std::string_view name) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.name == name; });
}

ILogicSys* LogicSysRegistry::Create(std::string_view name) const {
    for (const Entry& e : m_entries)
        if (e.name == name) return &e.factory();
    return nullptr;
}

std::vector<std::string_view> LogicSysRegistry::Order(bool skillEditor) {
    std::vector<std::string_view> order(kSystemOrder.begin(), kSystemOrder.end());
    if (skillEditor) order.push_back(kSkillEditorSystem);
    return order;
}

}  // namespace KyvGame
