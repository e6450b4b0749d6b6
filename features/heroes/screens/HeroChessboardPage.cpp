/*
 * Binds the chessboard page and its board cells to their scene objects and wires the buttons. The
 * page makes one cell from a hidden template for the board in use, refreshes when board data
 * changes, and shows a help tip that a press on the list hides again. ScriptGenerator has to run
 * before BindMemberProperty and OnCreate, because both work on the references it fills and skip
 * those that are empty.
 */
#include "features/heroes/screens/HeroChessboardPage.h"

#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/EventSystem.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "session/datacenter/DataCenterSys.h"
#include "ui/framework/kit/TextEffects.h"

namespace KyvGame {

namespace {
// A missing path gives null instead of failing, so a layout without that node leaves the reference
// empty.
Engine::SceneObject* ObjectAt(const UIWindowBase& w, std::string_view path) {
    Engine::Transform* t = w.FindChild(path);
    return t ? t->sceneObject() : nullptr;
}
}  // namespace

void HeroChessboardItem::ScriptGenerator() {
    m_imgQiPan = FindChildComponent<Engine::Image>("m_imgQiPan");
    m_imgQiPanBottom = FindChildComponent<Engine::Image>("m_imgQiPanBottom");
    m_imgTitle = FindChildComponent<Engine::Image>("m_imgTitle");
    m_textTitle = FindChildComponent<Engine::Text>("m_imgTitle/m_textTitle");
    m_goBuy = ObjectAt(*this, "m_goBuy");
    m_textUnlockTip = FindChildComponent<Engine::Text>("m_goBuy/m_textUnlockTip");
    m_goCanBuyTip = ObjectAt(*this, "m_goBuy/m_goCanBuyTip");
    m_btnBuy = FindChildComponent<Engine::Button>("m_goBuy/m_btnBuy");
    m_goCost = ObjectAt(*this, "m_goBuy/m_goCost");
    m_textCost = FindChildComponent<Engine::Text>("m_goBuy/m_goCost/m_textCost");
    m_imgCost = FindChildComponent<Engine::Image>("m_goBuy/m_goCost/m_imgCost");
    m_btnUse = FindChildComponent<Engine::Button>("m_btnUse");
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
    if (m_btnUse) m_btnUse->onClick.AddListener([this] { OnClickUseBtn(); });
}

void HeroChessboardItem::OnCreate() {
    // The outline is a component on the title's own object, so it can be looked up only once the
    // title was found.
    if (m_textTitle) m_titleOutline = ComponentOf<::WukTextOutline>(m_textTitle);
    m_grayColorText = G::R(kGrayColorText);
}

void HeroChessboardItem::UpdateChessboard(uint32_t qipanID, bool, bool) { m_qipanID = qipanID; }

void HeroChessboardPage::ScriptGenerator() {
    m_scrollRect = FindChildComponent<Engine::ScrollRect>("m_scrollRect");
    m_btnHelp = FindChildComponent<Engine::Button>("m_btnHelp");
    m_goChessboardTip = ObjectAt(*this, "m_goChessboardTip");
    m_tfUseItem = FindChild("m_tfUseItem");
    m_tfAllChessboard = FindChild("m_scrollRect/m_tfAllChessboard");
    m_itemChessboard = ObjectAt(*this, "m_itemChessboard");
    // The template only serves as a source for cells, so it is hidden as soon as it is bound.
    HeroUi::SetActive(m_itemChessboard.get(), false);
}

void HeroChessboardPage::BindMemberProperty() {
    if (m_btnHelp) m_btnHelp->onClick.AddListener([this] { ShowHelp(); });
}

void HeroChessboardPage::RegisterEvent() {
    AddUIEvent(ICommUI_Event::OnQiPanDataChange(), [this] { RefreshCurrentChildPage(); });
}

void HeroChessboardPage::OnCreate() {
    m_playerData = DataCenterSys::Instance().CurPlayerData();
    // Without a current player the page gets neither its cell nor the press handler. The help
    // button does not depend on this, as it is bound separately.
    if (m_playerData == nullptr) return;
    if (m_itemChessboard && m_tfUseItem)
        m_useChessboardItem = CreateWidgetByTemplate<HeroChessboardItem>(m_itemChessboard.get(), m_tfUseItem.get(), true);
    // Any press on the list hides the help tip.
    if (m_scrollRect) {
        auto* trigger = m_scrollRect->sceneObject()->GetComponent<Engine::EventTrigger>();
        // A trigger already on the list object is reused and the new entry is appended, so entries
        // set up elsewhere stay in place.
        if (trigger == nullptr) trigger = m_scrollRect->sceneObject()->AddComponent<Engine::EventTrigger>();
        Engine::EventTrigger::Entry entry;
        entry.eventID = Engine::EventTriggerType::PointerDown;
        // The listener is stored in the trigger on the list's object, not in the page, and could
        // be called after the page is gone. The weak token lets it notice that before it touches a
        // member.
        std::weak_ptr<const void> alive = LivenessToken();
        entry.callback.AddListener([this, alive](Engine::BaseEventData&) {
            if (!alive.expired()) HeroUi::SetActive(m_goChessboardTip.get(), false);
        });
        trigger->triggers.push_back(std::move(entry));
    }
}

void HeroChessboardPage::ShowHelp() { HeroUi::SetActive(m_goChessboardTip.get(), true); }

}  // namespace KyvGame
