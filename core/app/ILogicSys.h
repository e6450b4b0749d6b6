#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace KyvGame {

// One logic system of the application loop. GameApp calls each operation on every registered system
// in registration order.
class ILogicSys {
public:
    virtual ~ILogicSys() = default;

    // True when the system is ready; a system that is not ready is left out of the loop.
    virtual bool OnInit() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnRoleLogout() = 0;
    virtual void OnRoleLogin() = 0;
    // True when the application goes to the background, false when it returns.
    virtual void OnApplicationPause(bool pause) = 0;

    // The class name without namespace, for log lines.
    virtual std::string GetSysName() const = 0;
};

namespace LogicSysDetail {

template <class T>
concept HasSysName = requires {
    { T::kSysName } -> std::convertible_to<std::string_view>;
};

// The class name without namespace or template arguments' namespaces before it. Demangled once per
// type: window and system look-ups ask for it every frame.
std::string ShortTypeName(const std::type_info& type);

}  // namespace LogicSysDetail

// Base of every logic system X (class X : public BaseLogicSys<X>), with its own lazily created
// instance. Creating the instance does not register it: only GameApp::RegistAllSystem does. A system
// may give its log name as `static constexpr std::string_view kSysName`.
template <class T>
class BaseLogicSys : public ILogicSys {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    static bool HasInstance() { return Slot() != nullptr; }

    void OnRoleLogout() override {}
    void OnRoleLogin() override {}
    bool OnInit() override { return true; }
    void OnStart() override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnLateUpdate() override {}
    void OnDestroy() override {}
    // Editor debug drawing; the loop never calls it.
    virtual void OnDrawGizmos() {}
    void OnApplicationPause(bool) override {}

    std::string GetSysName() const override {
        if constexpr (LogicSysDetail::HasSysName<T>) {
            return std::string(T::kSysName);
        } else {
            return LogicSysDetail::ShortTypeName(typeid(T));
        }
    }

private:
    // The instance lives until the process ends.
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace KyvGame
