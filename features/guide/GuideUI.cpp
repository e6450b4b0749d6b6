#include "features/guide/GuideUI.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/guide/GuideDelayAction.h"
#include "features/guide/GuideEngine.h"
#include "features/guide/GuideTools.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

template <class T>
Engine::Ref<T> Bind(const UIWindowBase& owner, std::string_view path) {
    return Engine::Ref<T>(owner.FindChildComponent<T>(path));
}

Engine::Ref<Engine::SceneObject> BindObject(const UIWindowBase& owner, std::string_view path) {
    Engine::Transform* t = owner.FindChild(path);
    return Engine::Ref<Engine::SceneObject>(t ? t->sceneObject() : nullptr);
}

}  // namespace

// ---- cut-out

void GuideCullWidget::Place(Engine::Vector3 worldPosition, Engine::Vector2 size) {
    Engine::RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    rt->SetPosition(worldPosition);
    rt->SetSizeDelta(size);
}

// ---- overlay

void GuideUI::ScriptGenerator() {
    m_goTouch = BindObject(*this, "m_goTouch");
    m_goMask = BindObject(*this, "m_goMask");
    m_rectCullContent = Bind<Engine::RectTransform>(*this, "m_goMask/m_rectCullContent");
    m_itemCullItem = BindObject(*this, "m_goMask/m_rectCullContent/m_itemCullItem");
    m_itemCullCircleItem = BindObject(*this, "m_goMask/m_rectCullContent/m_itemCullCircleItem");
    m_imgMask = Bind<Engine::Image>(*this, "m_goMask/m_imgMask");
    m_rectWidgetContent = Bind<Engine::RectTransform>(*this, "m_rectWidgetContent");
    m_rectSpecialContent = Bind<Engine::RectTransform>(*this, "m_rectSpecialContent");
    m_btnSkip = Bind<Engine::Button>(*this, "m_btnSkip");
    Engine::Transform* skipRoot = FindChild("m_tfSkipRoot");
    m_tfSkipRoot = Engine::Ref<Engine::Transform>(skipRoot);
}

void GuideUI::BindMemberProperty() {
    if (m_btnSkip) m_btnSkip->onClick.AddListener([this] { SetSkipWidget(true); });
}

void GuideUI::OnCreate() {
    m_isSlefClose = false;
    if (m_goTouch) {
        m_trigger = Engine::Ref<Engine::EventTrigger>(m_goTouch->AddComponent<Engine::EventTrigger>());
        // One entry per kind; the callbacks of the guide widgets hang on it by entry id.
        for (int kind = 0; kind <= static_cast<int>(Engine::EventTriggerType::Cancel); ++kind) {
            Engine::EventTrigger::Entry entry;
            entry.eventID = static_cast<Engine::EventTriggerType>(kind);
            entry.callback.AddListener([this, kind](Engine::BaseEventData& data) {
                OnTouch(static_cast<Engine::EventTriggerType>(kind), data);
            });
            m_trigger->triggers.push_back(std::move(entry));
        }
        m_goTouch->SetActive(true);
    }
    m_eventMask = true;
    GuideInfo* current = GuideDataMgr::Instance().Current;
    if (current == nullptr) return;
    if (m_btnSkip && m_btnSkip->sceneObject()) m_btnSkip->sceneObject()->SetActive(current->m_skipGuide);
    if (!current->Forcible()) {
        AddUIEvent(ICommUI_Event::RemoveAsyncWaitRecord(), this, &GuideUI::BreakCurrentGuideWhenShowWindow);
    }
}

void GuideUI::OnDestroy() {
    GuideDataMgr& guides = GuideDataMgr::Instance();
    DisposeRoutines();
    m_touchEntries.clear();
    if (guides.Current != nullptr && !m_isSlefClose) guides.Current->Break();
    guides.m_isBattleDropItem = false;
}

void GuideUI::SetEventMask(bool value) {
    if (m_eventMask == value) return;
    m_eventMask = value;
    if (m_goTouch) m_goTouch->SetActive(value);
}

void GuideUI::SetDark(bool value) {
    if (m_dark == value) return;
    m_dark = value;
    if (m_goMask) m_goMask->SetActive(value);
}

void GuideUI::ShowNarrateWidget(uint32_t width, uint32_t height, const std::string& content, const std::string& param,
                                uint32_t npcModelID, std::function<void()> action) {
    auto* widget = CreateGW<GuideNarrateWidget>(param.find('T') != std::string::npos);
    if (widget != nullptr) widget->SetValue(width, height, content, param, npcModelID, std::move(action));
}

void GuideUI::ShowFrameWidget(const std::string& windowName, const std::string& path, const std::string& param,
                              Engine::Vector2 posOffset, Engine::Vector2 sizeOffset, std::function<void()> onClick) {
    Engine::Transform* target = GetTarget(windowName, path);
    auto* widget = CreateGW<GuideFrameWidget>(false);
    if (widget == nullptr || target == nullptr) return;
    widget->SetValue(param, posOffset, sizeOffset, Engine::RectTransform::Of(target));
    if (param.find('C') != std::string::npos) return;
    widget->RegisterTouchEvent(Engine::EventTriggerType::PointerClick, [onClick](Engine::BaseEventData& data) {
        if (onClick) onClick();
        data.Use();
    });
}

void GuideUI::ShowClickUIWidget(const std::string& windowName, const std::string& path, const std::string& param,
                                Engine::Vector2 offset, std::function<bool()> finfishCondition) {
    Engine::Transform* target = GetTarget(windowName, path);
    if (target == nullptr) return;
    auto* copy = CreateGW<GuideReplicaWidget>(Engine::RectTransform::Of(target));
    if (copy == nullptr) return;
    copy->SetValue(target, param);
    copy->EventPenetrate(Engine::EventTriggerType::PointerClick, std::move(finfishCondition));
    int order = 0;
    bool any = false;
    if (Engine::SceneObject* root = copy->gameObject()) {
        for (Engine::Canvas* canvas : root->GetComponentsInChildren<Engine::Canvas>(true)) {
            order = any ? std::max(order, canvas->sortingOrder()) : canvas->sortingOrder();
            any = true;
        }
    }
    if (auto* cursor = CreateGW<GuideCursorWidget>(false)) cursor->SetValue(target, param, order, offset);
}

void GuideUI::ShowBattleClickWidget(bool finger, bool limitClickArea, Engine::Vector3 centerPos, Engine::Vector2 offset,
                                    float radius, std::function<void()> action) {
    if (auto* widget = CreateGW<GuideBattleClickWidget>(false))
        widget->SetValue(finger, limitClickArea, centerPos, offset, radius, std::move(action));
}

Engine::Transform* GuideUI::GetTarget(const std::string& window, const std::string& path) {
    UIManager* mgr = UISys::Mgr();
    UIWindow* target = mgr ? mgr->GetUIWindowByType(window) : nullptr;
    if (target == nullptr || target->transform() == nullptr) {
        GuideError("没有找到窗口：{0}", window);
        return nullptr;
    }
    if (path.empty()) {
        GuideError("路径为空！：{0}", path);
        return nullptr;
    }
    Engine::Transform* at = target->transform();
    std::string_view rest = path;
    while (true) {
        const size_t slash = rest.find('/');
        at = GuideTools::FindActiveChildCmpt(at, rest.substr(0, slash));
        if (at == nullptr) {
            GuideError("窗口{0}下没有找到组件或者该组件是隐藏状态：{1}", window, path);
            return nullptr;
        }
        if (slash == std::string_view::npos) return at;
        rest.remove_prefix(slash + 1);
    }
}

GuideCullWidget* GuideUI::CloneCull(Engine::SceneObject* tmpl) {
    if (tmpl == nullptr || !m_rectCullContent) return nullptr;
    return CreateWidgetByTemplate<GuideCullWidget>(tmpl, m_rectCullContent.get(), true);
}

GuideCullWidget* GuideUI::GetCullWidget() { return CloneCull(m_itemCullItem.get()); }

GuideCullWidget* GuideUI::GetCullCircleWidget() { return CloneCull(m_itemCullCircleItem.get()); }

uint64_t GuideUI::RegisterTouchEvent(Engine::EventTriggerType type, TouchCallback callback) {
    const uint64_t id = ++m_nextTouchEntry;
    m_touchEntries.emplace(id, TouchEntry{type, std::move(callback)});
    return id;
}

void GuideUI::RemoveTouchEvent(uint64_t entry) { m_touchEntries.erase(entry); }

void GuideUI::OnTouch(Engine::EventTriggerType type, Engine::BaseEventData& data) {
    // A callback may remove others (by destroying their widgets): those are not called.
    std::vector<uint64_t> ids;
    for (const auto& [id, entry] : m_touchEntries)
        if (entry.type == type) ids.push_back(id);
    for (uint64_t id : ids) {
        auto it = m_touchEntries.find(id);
        if (it == m_touchEntries.end()) continue;
        TouchCallback callback = it->second.callback;
        if (callback) callback(data);
    }
}

std::shared_ptr<IUIRoutine> GuideUI::StartGuideRoutine(UIStepRoutine routine, bool immediately) {
    std::shared_ptr<IUIRoutine> handle = GuideDelayAction::Instance().StartUIRoutine(this, std::move(routine), immediately);
    m_routines.push_back(handle);
    return handle;
}

void GuideUI::DisposeRoutines() {
    for (auto& routine : m_routines)
        if (routine) routine->Dispose();
    m_routines.clear();
}

std::vector<GuideWidget*> GuideUI::Widgets() const {
    std::vector<GuideWidget*> out;
    for (const KeptWidget& kept : m_guideWidgets)
        if (!kept.alive.expired() && !kept.widget->IsDestroyed()) out.push_back(kept.widget);
    return out;
}

void GuideUI::DestoryWidgets() {
    SetDark(true);
    SetEventMask(false);
    if (auto* logic = GameEvent::Get<IGuideLogic>()) logic->OnGuideWidgetsDestory();
    DisposeRoutines();
    std::vector<KeptWidget> widgets;
    widgets.swap(m_guideWidgets);
    for (const KeptWidget& kept : widgets)
        if (!kept.alive.expired() && !kept.widget->IsDestroyed()) kept.widget->Destroy();
}

void GuideUI::CloseGuideUI() {
    DisposeRoutines();
    Close();
}

void GuideUI::RaiseGuideError(const std::string& message) {
    if (auto* logic = GameEvent::Get<IGuideLogic>()) logic->GuidanceException(message);
    if (!IsDestroyed()) Close();
}

void GuideUI::SetSkipWidget(bool isActivied) {
    if (m_skipWidget == nullptr && m_tfSkipRoot) {
        m_skipWidget = CreateWidgetByType<GuideConfirmSkipWidget>(m_tfSkipRoot.get(), true);
        GuideInfo* current = GuideDataMgr::Instance().Current;
        if (m_skipWidget && current && m_skipWidget->m_textContent) m_skipWidget->m_textContent->SetText(current->m_skipText);
    }
    if (m_tfSkipRoot) m_tfSkipRoot->sceneObject()->SetActive(isActivied);
}

void GuideUI::BreakCurrentGuideWhenShowWindow(std::string window) {
    if (!GuideTools::CheckWinodwVaild(window)) return;
    if (GuideInfo* current = GuideDataMgr::Instance().Current) current->Break();
}

// ---- skip confirmation

void GuideConfirmSkipWidget::ScriptGenerator() {
    m_btnClose = Bind<Engine::Button>(*this, "BG/m_btnClose");
    m_textContent = Bind<Engine::Text>(*this, "m_textContent");
    m_btnCancel = Bind<Engine::Button>(*this, "BtnGrid/m_btnCancel");
    m_btnConfirm = Bind<Engine::Button>(*this, "BtnGrid/m_btnConfirm");
}

void GuideConfirmSkipWidget::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Hide(); });
    if (m_btnCancel) m_btnCancel->onClick.AddListener([this] { Hide(); });
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { Confirm(); });
}

void GuideConfirmSkipWidget::Hide() {
    if (auto* overlay = dynamic_cast<GuideUI*>(OwnerWindow())) overlay->SetSkipWidget(false);
}

void GuideConfirmSkipWidget::Confirm() {
    GuideInfo* current = GuideDataMgr::Instance().Current;
    if (current == nullptr) return;
    if (!current->m_Complete) current->FinishBySkip();
    current->Break();
}

// ---- mask

void GuideMaskUI::OnCreate() {
    std::weak_ptr<const void> alive = LivenessToken();
    m_action = GuideDelayAction::Instance().DelayCallback(
        [this, alive] {
            if (!alive.expired() && !IsDestroyed()) Close();
        },
        2, true);
}

void GuideMaskUI::OnDestroy() {
    if (m_action) m_action->Abort();
}

void GuideMaskUI::SetDelay(float delay) {
    if (m_action) m_action->delay = delay;
}

}  // namespace KyvGame
