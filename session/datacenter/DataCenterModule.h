#pragma once

#include <string>

namespace KyvGame {

// One feature's share of the session: it registers its push handlers in Init (once per process) and
// drops the role's state in OnRoleLogout.
class IDataCenterModule {
public:
    virtual ~IDataCenterModule() = default;
    virtual void Init() = 0;
    virtual void OnRoleLogout() = 0;
    virtual void OnUpdate() = 0;
    // No caller yet; kept so a module can follow the role between maps.
    virtual void OnMainPlayerMapChange() = 0;
    // True while the module still holds something of the logged-in role; the logout check reads it.
    virtual bool HoldsRoleData() const { return false; }
};

// Base of every data module T (class T : public DataCenterModule<T>). The instance is made on first
// access and lives for the process, so the handlers it registers survive role logouts.
template <class T>
class DataCenterModule : public IDataCenterModule {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

    void Init() override {}
    void OnRoleLogout() override {}
    void OnUpdate() override {}
    void OnMainPlayerMapChange() override {}

protected:
    DataCenterModule() = default;
};

}  // namespace KyvGame
