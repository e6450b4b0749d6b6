/*
 * Fills a list with one row per record file address and passes the selected row's index to a
 * download hook. A click on a row does not change the row directly: it raises a UI event with the
 * row's index, and the window answers by repainting the rows and storing that index. The addresses
 * and the download both come through BattleScreensHooks, and a hook that is not set leaves the
 * list empty or the download undone.
 */
#include "features/battle/BattleBinUI.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleUiUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

void BattleBinItem::ScriptGenerator() {
    m_itemSelect = BattleUi::ObjectOf(FindChild("m_itemSelect"));
    m_itemNoSelect = BattleUi::ObjectOf(FindChild("m_itemNoSelect"));
    m_textBinName = FindChildComponent<Engine::Text>("m_textBinName");
    // A row template without its own button cannot be selected.
    m_btn = OwnComponent<Engine::Button>();
}

void BattleBinItem::BindMemberProperty() {
    if (m_btn) m_btn->onClick.AddListener([this] {
        if (auto* ui = GameEvent::Get<ICommUI>()) ui->OnClickBattleBinItem(m_index);
    });
}

// Works on the last slash only: "a/b/c.bin" gives "c.bin", a name without a slash comes back
// whole, and an address ending in a slash gives an empty name.
std::string BattleBinItem::FileName(const std::string& url) {
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

void BattleBinItem::Init(int32_t index, const std::string& url) {
    m_index = index;
    BattleUi::SetText(m_textBinName, FileName(url));
    SetSelected(false);
}

void BattleBinItem::SetSelected(bool selected) {
    WidgetUtil::SetActive(m_itemSelect, selected);
    WidgetUtil::SetActive(m_itemNoSelect, !selected);
}

// The row keeps no flag of its own; the visibility of the selected marker is the state.
bool BattleBinItem::Selected() const { return WidgetUtil::Shown(m_itemSelect); }

void BattleBinUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_btnDownLoad = FindChildComponent<Engine::Button>("m_btnDownLoad");
    m_tfRoot = FindChild("m_tfRoot");
    m_itemBattleBin = BattleUi::ObjectOf(FindChild("m_tfRoot/m_itemBattleBin"));
}

void BattleBinUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnDownLoad) m_btnDownLoad->onClick.AddListener([this] { OnClickDownLoad(); });
}

void BattleBinUI::RegisterEvent() { AddUIEvent(ICommUI_Event::OnClickBattleBinItem(), this, &BattleBinUI::OnClickItem); }

void BattleBinUI::OnCreate() {
    // The template lives under the same root as the rows, so it is hidden to keep it from showing
    // as an extra entry.
    WidgetUtil::SetActive(m_itemBattleBin, false);
    const std::vector<std::string> urls = BattleScreensHooks::BattleBinUrls ? BattleScreensHooks::BattleBinUrls() : std::vector<std::string>{};
    if (m_tfRoot) AdjustIconNum(&m_items, static_cast<int>(urls.size()), m_tfRoot, m_itemBattleBin);
    // Both bounds matter: without a root no rows are made, although there may be addresses.
    for (size_t i = 0; i < urls.size() && i < m_items.size(); ++i)
        if (m_items[i]) m_items[i]->Init(static_cast<int32_t>(i), urls[i]);
}

void BattleBinUI::OnClickItem(int32_t index) {
    // Repaints every row, so the earlier selection is cleared in the same pass that marks the new
    // one.
    for (BattleBinItem* item : m_items)
        if (item) item->SetSelected(item->m_index == index);
    m_index = index;
}

void BattleBinUI::OnClickDownLoad() {
    // The index starts at -1, so a negative value means that no row has been clicked yet; 0 is the
    // valid first row.
    if (m_index < 0) {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowLogUI(kTextSelectFirst);
        return;
    }
    if (BattleScreensHooks::DownLoadBinFile) BattleScreensHooks::DownLoadBinFile(m_index);
}

}  // namespace KyvGame
