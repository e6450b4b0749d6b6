/*
 * Shows queued tips one after another in a single window. RefreshTip runs on each update and after
 * a new tip is queued, and moves at most one state per call: Init puts the front tip on screen,
 * Show holds it, Cool leaves the text blank before the next. SetStatus stamps the time of entry,
 * from which both waits are measured.
 */
#include "ui/framework/TipUI.h"

#include <algorithm>

#include "core/app/GameTime.h"
#include "core/services/BaseConfigInfo.h"

namespace KyvGame {

void TipUI::BindMemberProperty() { m_textTip = FindChildComponent<Engine::Text>("BgImg/Text"); }

void TipUI::OnCreate() { SetStatus(TipUIStatus::Init); }

void TipUI::OnUpdate() { RefreshTip(); }

void TipUI::SetStatus(TipUIStatus status) {
    m_status = status;
    m_statusTime = GameTime::unscaledTime;
}

void TipUI::ShowNewTip(const std::string& tip) {
    // Compares with waiting tips only. The one on screen has left the queue, so the same text can
    // be queued once more behind it.
    if (std::find(m_waitTip.begin(), m_waitTip.end(), tip) != m_waitTip.end()) return;
    m_waitTip.push_back(tip);
    RefreshTip();
}

void TipUI::RefreshTip() {
    if (IsDestroyed()) return;
    float now = GameTime::unscaledTime;
    float f = WukGame::BaseConfigInfo::LocalAreaType != WukGame::LocalAreaType::CN ? static_cast<float>(m_scaleFactor) : 1.0f;
    switch (m_status) {
        case TipUIStatus::Init:
            if (!m_waitTip.empty()) {
                if (m_textTip) m_textTip->SetText(m_waitTip.front());
                m_waitTip.erase(m_waitTip.begin());
                SetStatus(TipUIStatus::Show);
            }
            break;
        case TipUIStatus::Show:
            if (now > m_statusTime + m_showBasicTime * f) {
                if (m_waitTip.empty()) {
                    // Nothing is waiting, so the window closes without a cool phase.
                    Close();
                } else {
                    if (m_textTip) m_textTip->SetText("");
                    SetStatus(TipUIStatus::Cool);
                }
            }
            break;
        case TipUIStatus::Cool:
            if (now > m_statusTime + m_coolBasicTime * f) {
                SetStatus(TipUIStatus::Init);
                if (m_waitTip.empty()) Close();
            }
            break;
    }
}

void LogUI::Init(const std::string& text) {
    if (!gameObject()) return;
    if (auto* label = gameObject()->GetComponentInChildren<Engine::Text>(true)) label->SetText(text);
}

}  // namespace KyvGame
