/*
 * Keeps modules, init steps and logout steps in three lists keyed by name. Registration admits
 * names from the fixed orders, once per list, and lookups scan the list and give null for a name
 * not entered. Entries lie in registration order, so a caller that needs the fixed order must walk
 * the header's arrays and look up each name.
 */
#include "session/datacenter/DataCenterRegistry.h"

#include <algorithm>

#include "core/app/DLogger.h"

namespace KyvGame {

// The session's entries are added inside the initialiser, so no caller sees the registry without
// them. AddSessionEntries must use its parameter: calling Global from there would re-enter the
// unfinished initialisation.
DataCenterRegistry& DataCenterRegistry::Global() {
    static DataCenterRegistry* registry = [] {
        static DataCenterRegistry instance;
        AddSessionEntries(instance);
        return &instance;
    }();
    return *registry;
}

bool DataCenterRegistry::RegisterModule(std::string_view name, ModuleFactory factory) {
    // The login module is outside kModuleOrder, so it is admitted separately.
    const bool known = std::find(kModuleOrder.begin(), kModuleOrder.end(), name) != kModuleOrder.end() ||
                       name == kLoginModule;
    if (!known || !factory) {
        DLogger::Error("data module {0} is not one of the data centre's modules", std::string(name));
        return false;
    }
    if (ContainsModule(name)) {
        DLogger::Error("data module {0} registered twice", std::string(name));
        return false;
    }
    m_modules.push_back({std::string(name), std::move(factory)});
    return true;
}

// Shared by both step lists; `kind` serves just the log text.
bool DataCenterRegistry::Register(std::vector<StepEntry>& list, std::span<const std::string_view> order,
                                  std::string_view kind, std::string_view name, Step step) {
    if (std::find(order.begin(), order.end(), name) == order.end() || !step) {
        DLogger::Error("{0} step {1} is not one of the data centre's steps", std::string(kind), std::string(name));
        return false;
    }
    if (Find(list, name) != nullptr) {
        DLogger::Error("{0} step {1} registered twice", std::string(kind), std::string(name));
        return false;
    }
    list.push_back({std::string(name), std::move(step)});
    return true;
}

bool DataCenterRegistry::RegisterInitStep(std::string_view name, Step step) {
    return Register(m_initSteps, kInitSteps, "init", name, std::move(step));
}

bool DataCenterRegistry::RegisterLogoutStep(std::string_view name, Step step) {
    return Register(m_logoutSteps, kLogoutSteps, "logout", name, std::move(step));
}

// Calls the factory on each lookup and returns the address of the instance it refers to; the
// caller does not own it.
IDataCenterModule* DataCenterRegistry::CreateModule(std::string_view name) const {
    for (const ModuleEntry& entry : m_modules) {
        if (entry.name == name) return &entry.factory();
    }
    return nullptr;
}

// Compares names without calling a factory, so a check does not bring a module into being.
bool DataCenterRegistry::ContainsModule(std::string_view name) const {
    return std::any_of(m_modules.begin(), m_modules.end(), [&](const ModuleEntry& e) { return e.name == name; });
}

// The pointer leads into the vector, and a later registration in that list may invalidate it.
const DataCenterRegistry::Step* DataCenterRegistry::Find(const std::vector<StepEntry>& list, std::string_view name) {
    for (const StepEntry& entry : list) {
        if (entry.name == name) return &entry.step;
    }
    return nullptr;
}

const DataCenterRegistry::Step* DataCenterRegistry::InitStep(std::string_view name) const {
    return Find(m_initSteps, name);
}

// Separate from the init list: "AdDataMgr" is in both orders and can have a different step in
// each.
const DataCenterRegistry::Step* DataCenterRegistry::LogoutStep(std::string_view name) const {
    return Find(m_logoutSteps, name);
}

}  // namespace KyvGame
