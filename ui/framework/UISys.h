#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/DLogger.h"
#include "core/app/ILogicSys.h"
#include "engine/Math.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoutine.h"

namespace KyvGame {

// A small object per feature that binds the feature's game events to opening its windows; it lives
// for the process, so its listeners stay.
class IUiController {
public:
    virtual ~IUiController() = default;
    virtual void RegUIMessage() = 0;
};

// Where UISys finds its controllers. The controllers belong to the features above the framework, so
// each is entered by name from app/; a name of the fixed order without a factory is skipped.
class UIControllerRegistry {
public:
    using Factory = std::function<std::unique_ptr<IUiController>()>;

    // clang-format off
    static constexpr std::array<std::string_view, 32> kControllerOrder = {
        "LoginUIController",       "InputUIController",          "LoadingUIController",       "GameMainUIController",
        "WaittingUIController",    "ConfirmUIContrller",         "BattleUIController",        "HeroUIControll",
        "MissionUIController",     "RelayBattleUIController",    "CommonUIController",        "PlayerRankUIController",
        "FriendUIController",      "ChatUIController",           "TeamUIController",          "HeadSettingUIController",
        "UserPrivacyUIController", "MailUIController",           "WelfareUIController",       "PersonalServiceUIController",
        "LoginRewardUIController", "SpringGameActUIController",  "ShopUIController",          "TalentPageController",
        "TongXingZhengUIController", "FuncOpenUIController",     "BagSystemUIController",     "DrawCardUIController",
        "ClimbTowerUIController",  "HolidayActUIController",     "ZhanLingUIController",      "EquipSystemUIController"};
    // clang-format on

    // The table UISys reads; it comes with the framework's own controllers.
    static UIControllerRegistry& Global();
    static void AddFrameworkEntries(UIControllerRegistry& registry);

    // False, with an error line, for a name outside the order or one already entered.
    bool Register(std::string_view name, Factory factory);
    bool Contains(std::string_view name) const;
    const Factory* Find(std::string_view name) const;

private:
    struct Entry {
        std::string name;
        Factory factory;
    };
    std::vector<Entry> m_entries;
};

// The mini-game's safe area, by its edges.
struct WXSafeAreaRect {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const WXSafeAreaRect&) const = default;
};

// The UI's logic system: the window manager, the controllers and the screen's design scale.
class UISys : public BaseLogicSys<UISys> {
public:
    static constexpr std::string_view kSysName = "UISys";
    static constexpr int DesginWidth = 1334;
    static constexpr int DesginHeight = 750;

    static inline int ScreenWidth = 0;
    static inline int ScreenHeight = 0;
    static inline float DesignSceneScale = 0;

    UISys();
    ~UISys() override;

    bool OnInit() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;

    static UIManager* Mgr();

    // Registers one controller by name; a second one of the same name is a programming error.
    void AddController(std::string_view name, std::unique_ptr<IUiController> controller);
    template <class T>
    void AddController() {
        AddController(UITypeName<T>(), std::make_unique<T>());
    }
    void RegistAllController();
    const std::vector<std::string>& ControllerNames() const { return m_controllerNames; }

    static void ChangeScreenOrientation();
    static void UpdateWXSafeArea();
    void UpdateWXMuneButtonInfo();
    int MiniGameScreenOffset() const { return m_miniGameScreenOffset; }
    static WXSafeAreaRect GetWXSafeAreaRect() { return ms_wxSafeAreaRect; }
    static Engine::Vector2 GetWXSafeAreaSize() { return ms_wxSafeAreaSize; }
    static Engine::Vector2 GetWXScreenSize() { return ms_wxScreenSize; }

    // Conversions for HUD elements over the battle: world points through the world camera (the battle's,
    // or the skill editor's) to the screen, and screen points through the UI camera.
    static Engine::Vector3 ConvertToUISpace(Engine::Vector3 worldPos);
    static Engine::Vector3 ConvertToScreenPoint(Engine::Vector3 worldPos);
    static Engine::Vector2 ScreenPointToLocalPointInRectangle(Engine::RectTransform* rect, Engine::Vector2 screenPos);
    // Where the world camera comes from; the battle presentation installs it. Without a source the main
    // camera serves; without any camera world points are taken as screen points.
    using WorldCameraSource = std::function<Engine::Camera*()>;
    static void SetWorldCameraSource(WorldCameraSource source);
    static bool HasWorldCameraSource() { return static_cast<bool>(ms_worldCamera); }
    static Engine::Camera* WorldCamera();

    // A slot for the battle's health-bar root.
    Engine::Ref<Engine::Transform> HpRootTransform;

    // The runner of window-bound stepped routines.
    UIRoutineRunner& RoutineRunner() { return m_routineRunner; }

    // The registry RegistAllController reads; null is the global one.
    void SetControllerRegistry(const UIControllerRegistry* registry) { m_registry = registry; }
    // Tests only: drops the manager and controllers so the next OnInit starts afresh.
    void ResetForTests();

private:
    std::unique_ptr<UIManager> m_mgr;
    std::vector<std::unique_ptr<IUiController>> m_listController;
    std::vector<std::string> m_controllerNames;
    int m_miniGameScreenOffset = 100;
    const UIControllerRegistry* m_registry = nullptr;
    UIRoutineRunner m_routineRunner;
    float m_lastRoutineTime = 0;
    static inline WorldCameraSource ms_worldCamera;
    static inline WXSafeAreaRect ms_wxSafeAreaRect;
    static inline Engine::Vector2 ms_wxSafeAreaSize;
    static inline Engine::Vector2 ms_wxScreenSize;
};

template <class T>
bool UIWindowTpl<T>::HasInstance() {
    return Instance() != nullptr;
}

template <class T>
T* UIWindowTpl<T>::Instance() {
    UIManager* mgr = UISys::Mgr();
    return mgr ? mgr->GetWindow<T>() : nullptr;
}

}  // namespace KyvGame
