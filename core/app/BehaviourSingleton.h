#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/app/ILogicSys.h"

namespace KyvGame {

// A per-frame singleton of the game that is not an engine component: BehaviourSingleSystem, the first
// logic system, starts it at the next frame update after its registration, then updates it every frame
// and late-updates it when it asked for that at its start.
class BaseBehaviourSingleton {
public:
    virtual ~BaseBehaviourSingleton() = default;

    // Set just before Start runs.
    bool m_isStart = false;

    virtual void Awake() {}
    // Read once, at the start.
    virtual bool IsHaveLateUpdate() { return false; }
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
};

class BehaviourSingleSystem : public BaseLogicSys<BehaviourSingleSystem> {
public:
    static constexpr std::string_view kSysName = "BehaviourSingleSystem";

    // Appends to the singletons waiting for their start. The singleton outlives the system's use of it
    // (behaviour singletons live for the process).
    void RegSingleton(BaseBehaviourSingleton& inst);

    // Start phase, then update phase.
    void OnUpdate() override;
    void OnLateUpdate() override;

    size_t GetSingletonCount() const { return m_listInst.size(); }

private:
    std::vector<BaseBehaviourSingleton*> m_listInst;
    std::vector<BaseBehaviourSingleton*> m_listStart;
    std::vector<BaseBehaviourSingleton*> m_listUpdate;
    std::vector<BaseBehaviourSingleton*> m_listLateUpdate;
};

// Base of the behaviour singleton X (class X : public BehaviourSingleton<X>). The first Instance()
// creates X, calls its Awake and registers it with BehaviourSingleSystem; it lives for the process.
template <class T>
class BehaviourSingleton : public BaseBehaviourSingleton {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) {
            slot = std::make_unique<T>();
            slot->Awake();
            RegSingleton(*slot);
        }
        return *slot;
    }
    static bool HasInstance() { return Slot() != nullptr; }

    static void RegSingleton(BaseBehaviourSingleton& inst) { BehaviourSingleSystem::Instance().RegSingleton(inst); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace KyvGame
