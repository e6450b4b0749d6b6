/*
 * Fits panels to the safe area of the screen, scales backgrounds, sets children on a circle and
 * pulses a text's alpha. UIFit works in two steps: InitUIFit stores the rect and the settings,
 * then SetUIFit picks the spacing for the platform and writes the rect's offsets. The stretch and
 * circle code computes its result once per call from the current screen or child count, while the
 * breathing light keeps a tween running and must end it by its id.
 */
#include "ui/framework/kit/ScreenFit.h"

#include <cmath>

#include "core/util/WukPlatform.h"
#include "engine/Application.h"
#include "engine/ui/Tween.h"
#include "ui/framework/UISys.h"

namespace WukGame {

namespace {

// The mini-game safe area's top inset, whichever form the UI system keeps it in.
template <class R>
float SafeTop(const R& r) {
    // The test is made at compile time and the branch not taken is discarded, so a type that has
    // only one of the two members still compiles.
    if constexpr (requires { r.y; }) return r.y;
    else return r.top;
}

}  // namespace

// ---- UIFit

void UIFit::InitUIFit(Engine::RectTransform* rectTsf, bool reverseFit, float spacingNum, bool bottomFit,
                      float bottomSpacingNum) {
    m_curRect = rectTsf;
    m_reverseFit = reverseFit;
    m_spacingNum = spacingNum;
    m_bottomFit = bottomFit;
    m_bottomSpacingNum = bottomSpacingNum;
}

// On PC, in the editor and on iOS the stored spacings are overwritten here, so the values given to
// InitUIFit last only on other platforms. A mini-game screen may then replace the top spacing once
// more.
void UIFit::SetUIFit() {
    Engine::RectTransform* rt = m_curRect.get();
    if (rt == nullptr) return;
    if (KyvGame::WukPlatform::IsPcOrEditorPlatform()) {
        m_spacingNum = 70;
        m_bottomSpacingNum = 80;
    } else if (KyvGame::WukPlatform::IsIosPlatform()) {
        const std::string& model = Engine::SystemInfo::deviceModel();
        bool small = model == "iPhone12,1" || model == "iPhone11,8";
        m_spacingNum = small ? 30.0f : 70.0f;
        m_bottomSpacingNum = small ? 70.0f : 80.0f;
    }
    if (KyvGame::WukPlatform::IsMiniGameScreen()) {
        if (KyvGame::UISys::HasInstance())
            m_spacingNum = static_cast<float>(KyvGame::UISys::Instance().MiniGameScreenOffset());
        Engine::Vector2 offMax = rt->offsetMax();
        rt->SetOffsetMax({offMax.x, -m_spacingNum});
        Engine::Vector2 size = rt->sizeDelta();
        rt->SetSizeDelta({size.x, -m_spacingNum});
        if (m_bottomFit) {
            // The bottom offset is the distance of y from 20, so 50 gives 30 and 10 gives 10. A y
            // of 0 resets both parts of the lower-left offset.
            float y = SafeTop(KyvGame::UISys::GetWXSafeAreaRect());
            Engine::Vector2 offMin = rt->offsetMin();
            rt->SetOffsetMin(y != 0 ? Engine::Vector2(offMin.x, std::fabs(y - 20)) : Engine::Vector2(0, 0));
        }
        // The mini-game path ends here, so neither m_reverseFit nor the screen's own safe area has
        // a say in it.
        return;
    }
    const float sw = static_cast<float>(Engine::Screen::width());
    const float sh = static_cast<float>(Engine::Screen::height());
    const Engine::Rect safe = Engine::Screen::safeArea();
    // The safe area is measured from the bottom, so sh - yMax is the top inset. With height 750,
    // yMax 660 and spacing 30 the offset is 660 + 30 - 750 = -60, so the panel takes back 30 of
    // the 90 pixels.
    if (m_reverseFit && safe.yMax() > 0 && sh - safe.yMax() > 0)
        rt->SetOffsetMax({sw - safe.xMax(), safe.yMax() + m_spacingNum - sh});
    else
        rt->SetOffsetMax({0, 0});
    if (m_bottomFit && safe.y > 0) {
        // With safe.y 40 a spacing of 25 gives 15. When the two are equal, the left offset becomes
        // safe.x instead of keeping its value.
        float d = safe.y - m_bottomSpacingNum;
        Engine::Vector2 offMin = rt->offsetMin();
        rt->SetOffsetMin(d == 0 ? Engine::Vector2(safe.x, 0) : Engine::Vector2(offMin.x, std::fabs(d)));
    } else {
        rt->SetOffsetMin({0, 0});
    }
}

void UIFit::SetNotFit(Engine::RectTransform* rectTransform) { SetNotFit(rectTransform, m_curRect.get()); }

void UIFit::SetNotFit(Engine::RectTransform* rectTransform, Engine::RectTransform* refTransform) {
    // m_curRect has to be set even though this overload does not move or measure it, so nothing
    // happens before InitUIFit.
    if (rectTransform == nullptr || refTransform == nullptr || !m_curRect) return;
    Engine::Vector2 size = refTransform->sizeDelta();
    rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() - size);
}

// ---- background stretch

void UIBackgroundImageStretch::DoImageStretch(float standardAspect) {
    const float a = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    // An exact match returns without writing, so a scale set earlier stays.
    if (standardAspect == a) return;
    // The larger aspect is divided by the smaller, so the factor is above 1 whether the screen is
    // wider or narrower. For 2340x1080 it is 2.1667 / 1.7778 = 1.21875.
    const float scale = standardAspect > a ? standardAspect / a : a / standardAspect;
    transform()->SetLocalScale({scale, scale, 1});
}

// ---- circle layout

void CircleLayoutGroup::Reposition() {
    Engine::Transform* t = transform();
    if (m_radius < 1 || t == nullptr || t->childCount() == 0) return;
    const int n = t->childCount();
    const float s = m_direction == Direction::Right ? -1.0f : 1.0f;
    for (int i = 0; i < n; ++i) {
        // Angles start at the top, and the sign also applies to m_rotate. With four children,
        // Right puts child 1 at -90 degrees, which is x = +r, so the order is clockwise.
        const double deg = s * (360.0 / n * i + m_rotate);
        const double rad = deg * 3.14159265358979323846 / 180.0;
        const double r = m_radius;
        t->GetChild(i)->SetLocalPosition({static_cast<float>(-r * std::sin(rad)), static_cast<float>(r * std::cos(rad)), 0});
    }
}

// ---- breathing light

void UIBreathingLight::Start() {
    // The colour is read only when the text is found here; with a text assigned beforehand,
    // m_oldColor keeps what it was given.
    if (!m_wukText) {
        m_wukText = GetComponent<WukText>();
        if (m_wukText) m_oldColor = m_wukText->color();
    }
    ShowBreathingLightEffect();
}

void UIBreathingLight::ShowBreathingLightEffect() {
    // An id of -1 means that no tween runs, so a second call cannot start another on the same
    // text.
    if (m_loopTweenId != -1 || !m_wukText) return;
    Engine::Ref<UIBreathingLight> self(this);
    m_loopTweenId = static_cast<int64_t>(Engine::Tweens::Float(m_wukText->sceneObject(), m_startAlpha, m_endAlpha, m_animTime,
                                                               [self](float v) {
                                                                   if (self) self->OnUpdateValue(v);
                                                               })
                                             .SetLoops(-1, Engine::LoopType::Yoyo)
                                             .id());
}

void UIBreathingLight::OnUpdateValue(float val) {
    // Red, green and blue come from m_oldColor on each update, so a colour set on the text during
    // the pulse is overwritten.
    if (m_wukText) m_wukText->SetColor({m_oldColor.r, m_oldColor.g, m_oldColor.b, val});
}

void UIBreathingLight::Destroy() {
    if (m_loopTweenId == -1) return;
    Engine::Tweens::Kill(static_cast<uint64_t>(m_loopTweenId));
    // Clearing the id makes a repeated call harmless and lets the effect be started again.
    m_loopTweenId = -1;
}

}  // namespace WukGame
