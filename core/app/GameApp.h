#pragma once

#include <functional>
#include <vector>

#include "core/app/ILogicSys.h"
#include "core/app/LogicSysRegistry.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// Owns the ordered list of logic systems and passes every phase of the frame, the role's login and
// logout, destruction and the application pause to each of them in registration order. It catches
// nothing: an exception from a system ends that pass, and the next call starts again at the first.
class GameApp : public Singleton<GameApp> {
public:
    GameApp() = default;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Creates the list, configures the resources, registers every system.
    void Init();
    // The systems of the global registry in the game's order; a name without a factory is skipped
    // with a log line.
    void RegistAllSystem();
    void RegistAllSystem(const LogicSysRegistry& registry);
    // The system's OnInit runs here; false when it was refused (added before) or not ready.
    bool AddLogicSys(ILogicSys& logicSys);

    void Start();
    void Update();
    void LateUpdate();
    void FixedUpdate();
    void Destroy();
    void RoleLogin();
    void RoleLogout();
    // Every system's OnApplicationPause, then the advert manager's readiness check without preloading.
    void OnApplicationPause(bool pause);
    void OnDrawGizmos() {}
    // Turns the physics engine's automatic transform synchronisation off: transform changes reach
    // physics queries only when the engine synchronises them itself.
    void InitSystemSetting();

    // The registered systems (singleton instances, alive for the process), in order.
    const std::vector<ILogicSys*>& GetLogicSysList() const { return m_listLogicMgr; }

    // Resource-facade set-up of the resource layer (cache configuration, object pooling, no pool-full
    // log); run at the head of Init.
    static void SetResourceSetup(std::function<void()> setup);
    // The advert manager's readiness check, called with preload off after every pause notice.
    static void SetAdvertReadyCheck(std::function<void(bool preload)> check);
    // Whether app/ filled the two hooks above (the client's list of hooks left at their default).
    static bool HasResourceSetup();
    static bool HasAdvertReadyCheck();

private:
    template <class F>
    void ForEach(F&& call) {
        // The count is read once; the list is only written during Init.
        size_t count = m_listLogicMgr.size();
        for (size_t i = 0; i < count; ++i) call(*m_listLogicMgr[i]);
    }

    std::vector<ILogicSys*> m_listLogicMgr;
};

}  // namespace KyvGame
