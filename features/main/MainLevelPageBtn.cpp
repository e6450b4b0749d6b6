/*
 * Gives the main page's entry buttons their shared behaviour: finding child objects, filling icon
 * and name from the function's config row, showing a red point and running a one-second countdown.
 * Init depends on the children already being bound by ScriptGenerator and BindMemberProperty, and
 * it sets m_fType and m_cfg before the overridable icon, name and red point steps that read them.
 * The countdown keeps its seconds in m_time and its loop timer in m_gameTimer, which OnDestroy
 * stops. A separate name-keyed table lets other features supply makers for buttons this code does
 * not know.
 */
#include "features/main/MainLevelPageBtn.h"

#include <map>

#include "config/mgr/FuncOpenCfgMgr.h"
#include "core/util/StringFormat.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame {

namespace {

// The function-local static is built on first use, so Register works even during static
// initialisation. std::less<> lets Make search with a string_view without building a string.
std::map<std::string, MainLevelPageBtnMakers::Maker, std::less<>>& BtnMakers() {
    static std::map<std::string, MainLevelPageBtnMakers::Maker, std::less<>> table;
    return table;
}

std::string TwoDigits(int64_t v) {
    std::string text = std::to_string(v);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

// Hours do not wrap into days: 90061 seconds gives 25, then 61 / 60 = 1 and 61 % 60 = 1, so
// "25:01:01". Negative input reads as "00:00:00".
std::string MainLevelBtnTimeText(int32_t seconds) {
    const int64_t s = seconds < 0 ? 0 : seconds;
    return TwoDigits(s / 3600) + ":" + TwoDigits(s % 3600 / 60) + ":" + TwoDigits(s % 60);
}

void MainLevelPageBtnBase::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_tfLowerEffect = FindChild("m_tfLowerEffect");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textLv = FindChildComponent<Engine::Text>("m_imgIcon/m_textLv");
    m_tfUpperEffect = FindChild("m_tfUpperEffect");
    m_tfRedPoint = FindChild("m_tfRedPoint");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textTime = FindChildComponent<Engine::Text>("m_textTime");
}

void MainLevelPageBtnBase::BindMemberProperty() {
    if (m_tfRedPoint) m_goRedPoint = m_tfRedPoint->sceneObject();
    SetRedPoint(false);
}

void MainLevelPageBtnBase::SetRedPoint(bool show) {
    if (m_goRedPoint) m_goRedPoint->SetActive(show);
}

bool MainLevelPageBtnBase::RedPointShown() const { return m_goRedPoint && m_goRedPoint->activeSelf(); }

void MainLevelPageBtnBase::SetVisible(bool visible) { MainUi::SetActive(gameObject(), visible); }

bool MainLevelPageBtnBase::IsVisible() const { return gameObject() != nullptr && gameObject()->activeSelf(); }

void MainLevelPageBtnBase::Init(ResDef::FuncType type) {
    m_fType = type;
    m_cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(type));
    BindClickEvent([this](MainLevelPageBtnBase* self) { OnClick(self); });
    InitIcon();
    InitName();
    InitRedPoint();
    InitEffect();
    MainUi::SetActive(m_textTime.get(), false);
}

void MainLevelPageBtnBase::InitIcon() {
    if (m_cfg != nullptr) InitIcon(m_cfg->FuncIcon);
}

void MainLevelPageBtnBase::InitIcon(const std::string& spriteName) { MainUi::SetSprite(m_imgIcon.get(), spriteName); }

void MainLevelPageBtnBase::InitName() {
    if (m_cfg != nullptr) InitName(m_cfg->FuncName);
}

void MainLevelPageBtnBase::InitName(const std::string& name) { MainUi::SetText(m_textName.get(), name); }

void MainLevelPageBtnBase::InitRedPoint() {
    if (m_tfRedPoint) m_redPointEffect = CreateUIEffect(kRedPointEffect, m_tfRedPoint.get(), nullptr);
}

void MainLevelPageBtnBase::InitBadge(RedNoteNotify node, bool showCount) {
    InitBadge(RedNoteMgr::Instance().GetRedNoteItem(node), showCount);
}

void MainLevelPageBtnBase::InitBadge(const std::shared_ptr<RedNoteBaseItem>& item, bool showCount) {
    m_badge.Attach(*this, m_tfRedPoint.get());
    // BindMemberProperty left this object hidden, so it has to be switched on for the bound badge
    // to be seen.
    MainUi::SetActive(m_tfRedPoint.get(), true);
    m_badge.Bind(item, RedNoteType::All);
    if (!showCount && m_badge.Icon()) m_badge.Icon()->SetShowCount(false);
}

void MainLevelPageBtnBase::InitPlainBadge() {
    m_badge.Attach(*this, m_tfRedPoint.get());
    m_badge.ShowRedNode(true);
}

void MainLevelPageBtnBase::InitTime(int32_t time, const std::string& tag) {
    if (gameObject() == nullptr || !m_textTime) return;
    StartTimer(time, tag);
}

// Starting again while a timer runs replaces only the remaining seconds; the running timer and its
// first tag stay. The callback checks the liveness token before touching this, because the timer
// could outlive the button.
void MainLevelPageBtnBase::StartTimer(int32_t time, const std::string& tag) {
    m_time = time;
    UpdateLeftTimeShow();
    if (!GameTimer::IsNull(m_gameTimer)) return;
    std::weak_ptr<const void> alive = LivenessToken();
    m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer(tag, 1.0f, [this, alive] {
        if (!alive.expired()) UpdateLeftTime();
    });
}

// Starting from 2, the ticks give 1, then 0, which hides the text; the third tick finds m_time
// below 1 and calls EndTimeShow. The end step therefore runs one tick after the text disappears.
void MainLevelPageBtnBase::UpdateLeftTime() {
    if (IsDestroyed()) return;
    if (m_time < 1) {
        m_time = 0;
        EndTimeShow();
    } else {
        --m_time;
    }
    UpdateLeftTimeShow();
}

void MainLevelPageBtnBase::UpdateLeftTimeShow() {
    if (IsDestroyed()) return;
    MainUi::SetActive(m_textTime.get(), m_time > 0);
    MainUi::SetText(m_textTime.get(), MainLevelBtnTimeText(m_time));
}

void MainLevelPageBtnBase::EndTimeShow() { StopTimer(); }

void MainLevelPageBtnBase::StopTimer() {
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    // Clearing the handle lets StartTimer create a new timer later, since it returns early on a
    // non-null one.
    m_gameTimer = {};
}

void MainLevelPageBtnBase::OnDestroy() {
    StopTimer();
    FreeEffects();
}

void MainLevelPageBtnBase::FreeEffects() {
    for (UIEffectPtr* slot : {&m_lowerEffect, &m_upperEffect, &m_redPointEffect}) {
        if (*slot) DestroyUIEffect(*slot);
        slot->reset();
    }
}

// Registering a name again replaces its earlier maker.
void MainLevelPageBtnMakers::Register(std::string_view name, Maker maker) { BtnMakers()[std::string(name)] = std::move(maker); }

void MainLevelPageBtnMakers::Clear() { BtnMakers().clear(); }

// An unknown name and an empty maker both give nullptr, so the caller must be ready for no button.
MainLevelPageBtnBase* MainLevelPageBtnMakers::Make(std::string_view name, UIWindowBase& page, Engine::SceneObject* tmpl,
                                                   Engine::Transform* parent) {
    auto it = BtnMakers().find(name);
    return it != BtnMakers().end() && it->second ? it->second(page, tmpl, parent) : nullptr;
}

}  // namespace KyvGame
