/*
 * Finds the children every grid cell shares, forwards the click to the derived cell's OnClickCell
 * and toggles the marks.
 */
#include "features/profile/fashion/StyleGrid.h"

#include "features/heroes/screens/HeroUiUtil.h"

namespace KyvGame {

void StyleGridCell::ScriptGenerator() {
    m_goLock = HeroUi::ObjectAt(*this, "m_goLock");
    m_imgSelectLight = FindChildComponent<Engine::Image>("m_imgSelectLight");
    m_imgWearing = FindChildComponent<Engine::Image>("m_imgWearing");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
    m_tfRedPoint = FindChild("m_tfRedPoint");
}

// Bound once per cell: the handler works out its item at click time, so a recycled cell needs no
// new listener.
void StyleGridCell::BindMemberProperty() {
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { OnClickCell(); });
}

void StyleGridCell::SetSelectState(bool on) { HeroUi::SetActive(m_imgSelectLight.get(), on); }

void StyleGridCell::ShowMarks(bool selected, bool locked, bool worn) {
    SetSelectState(selected);
    HeroUi::SetActive(m_goLock.get(), locked);
    HeroUi::SetActive(m_imgWearing.get(), worn);
}

void StyleGridCell::ShowRedPoint(bool red) {
    HeroUi::SetActive(m_tfRedPoint.get(), red);
    // Without the null check each redraw of a red cell would make another effect under the same
    // node.
    if (red && m_effRedPoint == nullptr && m_tfRedPoint) m_effRedPoint = CreateUIEffect(kEffectRedPoint, m_tfRedPoint.get(), nullptr);
}

}  // namespace KyvGame
