#include "features/gm/GmViewers.h"

#include <algorithm>
#include <charconv>

#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Item.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/GmCommand.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

constexpr int32_t kTapTextIds[GMBagUI::kTapCount] = {20600002, 20600003, 20600004, 21042763, 21042846};

void SetLabel(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

bool IsWholeNumber(const std::string& text, int64_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

// ---- bag

void GMBagUIItem::ScriptGenerator() {
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textId = FindChildComponent<Engine::Text>("m_textId");
}

void GMBagUIItem::UpdateUI(const GoodsInfo& goods) {
    m_itemId = goods.ItemID();
    SetLabel(m_textName.get(), goods.ItemName());
    SetLabel(m_textId.get(), "ID:" + std::to_string(m_itemId));
}

void GMBagEquipItemGroup::ScriptGenerator() {
    m_bagItemList = CreateWidgets<GMBagUIItem>(FindChild("itemRoot"));
    Count = static_cast<int>(m_bagItemList.size());
}

GMBagUIItem* GMBagEquipItemGroup::GetItem(int i) const { return i >= 0 && i < Count ? m_bagItemList[static_cast<size_t>(i)] : nullptr; }

void GMBagEquipItemGroup::ShowItem(int i) {
    if (GMBagUIItem* item = GetItem(i)) item->Show(true);
}

void GMBagEquipItemGroup::HideItem(int i) {
    if (GMBagUIItem* item = GetItem(i)) item->Show(false);
}

void GMEquipPageTapItem::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_goChoose")) m_goChoose = t->sceneObject();
    m_textTap = FindChildComponent<Engine::Text>("m_textTap");
}

void GMEquipPageTapItem::Init(BagSystemTapType type, std::function<void(BagSystemTapType)> onClick) {
    m_tapType = type;
    SetLabel(m_textTap.get(), TextConfigMgr::Instance().GetText(kTapTextIds[static_cast<int>(type)]));
    if (auto* button = gameObject()->GetComponent<Engine::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([onClick, type] { onClick(type); });
    }
}

void GMEquipPageTapItem::UpdateChoose(BagSystemTapType chosen) {
    const bool on = chosen == m_tapType;
    if (m_goChoose) m_goChoose->SetActive(on);
    if (m_textTap) m_textTap->SetColor(UICommonCfg::ParseColor(on ? "6a441c" : "5c5041"));
}

void GMBagUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("bkg/m_btnClose");
    m_tfItemRoot = FindChild("bkg/m_scrollEquip/Viewport/m_tfItemRoot");
    if (Engine::Transform* t = FindChild("bkg/m_scrollEquip/Viewport/m_tfItemRoot/m_itemGroup")) m_itemGroup = t->sceneObject();
    m_tfTapParent = FindChild("bkg/m_tfTapParent");
    if (Engine::Transform* t = FindChild("bkg/m_tfTapParent/m_itemTap")) m_itemTap = t->sceneObject();
    m_btnclearbag = FindChildComponent<Engine::Button>("bkg/m_btnclearbag");
    m_text = FindChildComponent<Engine::Text>("bkg/m_btnclearbag/m_text");
}

void GMBagUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([] {
        if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<GMBagUI>();
    });
    if (m_btnclearbag) m_btnclearbag->onClick.AddListener([this] { ClearBag(); });
}

void GMBagUI::OnCreate() {
    if (m_itemGroup) m_itemGroup->SetActive(false);
    if (m_itemTap) m_itemTap->SetActive(false);
    ShowAllInfo();
}

void GMBagUI::ShowAllInfo() {
    ShowTaps();
    ShowChooseTapTypeItems(m_curTapType);
}

void GMBagUI::ShowTaps() {
    AdjustIconNum(&m_tapItems, kTapCount, m_tfTapParent.get(), m_itemTap.get());
    for (int i = 0; i < static_cast<int>(m_tapItems.size()); ++i)
        m_tapItems[static_cast<size_t>(i)]->Init(static_cast<BagSystemTapType>(i), [this](BagSystemTapType t) { ShowChooseTapTypeItems(t); });
}

void GMBagUI::ShowChooseTapTypeItems(BagSystemTapType tab) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (player == nullptr) return;
    std::vector<GoodsInfoPtr> goods = player->GetItemListByTapType(tab);
    std::stable_sort(goods.begin(), goods.end(), [](const GoodsInfoPtr& a, const GoodsInfoPtr& b) { return a->ItemID() < b->ItemID(); });
    m_curTapType = tab;
    for (GMEquipPageTapItem* item : m_tapItems) item->UpdateChoose(tab);
    m_allGoodsInfos = std::move(goods);
    const int rows = static_cast<int>((m_allGoodsInfos.size() + COUNT_IN_GROUP - 1) / COUNT_IN_GROUP);
    AdjustIconNum(&m_rows, rows, m_tfItemRoot.get(), m_itemGroup.get());
    for (int r = 0; r < rows; ++r) {
        GMBagEquipItemGroup* row = m_rows[static_cast<size_t>(r)];
        for (int s = 0; s < COUNT_IN_GROUP; ++s) {
            const size_t g = static_cast<size_t>(r * COUNT_IN_GROUP + s);
            if (g < m_allGoodsInfos.size() && row->GetItem(s)) {
                row->ShowItem(s);
                row->GetItem(s)->UpdateUI(*m_allGoodsInfos[g]);
            } else {
                row->HideItem(s);
            }
        }
    }
}

void GMBagUI::ClearBag() { GmCommand::SendToServer("clearbag"); }

// ---- goods

void GMGoodsUIItem::ScriptGenerator() {
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
    m_textId = FindChildComponent<Engine::Text>("m_textId");
    m_inputField = FindChildComponent<Engine::InputField>("m_inputField");
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
}

void GMGoodsUIItem::BindMemberProperty() {
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
}

void GMGoodsUIItem::UpdateUI(const ResDef::GoodsConfig& cfg) {
    m_cfg = &cfg;
    SetLabel(m_textName.get(), cfg.Name);
    SetLabel(m_textDesc.get(), cfg.Desc);
    SetLabel(m_textId.get(), "ID:" + std::to_string(cfg.ItemID));
}

void GMGoodsUIItem::OnClickGetBtn() {
    if (m_cfg == nullptr) return;
    int64_t count = 1;
    const std::string text = m_inputField ? m_inputField->text() : std::string();
    if (!text.empty() && !IsWholeNumber(text, count)) return;
    ExcuteGM("additem " + std::to_string(m_cfg->ItemID) + " " + std::to_string(count));
}

void GMGoodsUIItem::ExcuteGM(const std::string& line) { GmCommand::Execute(line); }

void GMGoodsUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("bkg/m_btnClose");
    if (Engine::Transform* t = FindChild("bkg/m_goScrollRect/Viewport/m_itemGood")) m_itemGood = t->sceneObject();
    m_tfItemRoot = FindChild("bkg/m_goScrollRect/Viewport/m_tfItemRoot");
    m_inputField = FindChildComponent<Engine::InputField>("bkg/m_inputField");
    m_btnSearch = FindChildComponent<Engine::Button>("bkg/m_btnSearch");
}

void GMGoodsUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([] {
        if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<GMGoodsUI>();
    });
    if (m_btnSearch) m_btnSearch->onClick.AddListener([this] { Search(m_inputField ? m_inputField->text() : std::string()); });
}

void GMGoodsUI::OnCreate() {
    if (m_itemGood) m_itemGood->SetActive(false);
    Search("");
}

std::vector<const ResDef::GoodsConfig*> GMGoodsUI::Filter(const std::vector<const ResDef::GoodsConfig*>& all,
                                                          const std::string& key) {
    if (key.empty()) return all;
    int64_t number = 0;
    // Blanks around the digits still read as a number, as the console's number parse allows.
    const size_t first = key.find_first_not_of(" \t");
    const std::string digits = first == std::string::npos ? std::string() : key.substr(first, key.find_last_not_of(" \t") - first + 1);
    const bool byId = IsWholeNumber(digits, number);
    std::vector<const ResDef::GoodsConfig*> kept;
    for (const ResDef::GoodsConfig* row : all) {
        if (row == nullptr) continue;
        const bool match = byId ? std::to_string(row->ItemID).starts_with(key) : row->Name.find(key) != std::string::npos;
        if (match) kept.push_back(row);
    }
    return kept;
}

void GMGoodsUI::Search(const std::string& key) {
    m_dataCache = Filter(ItemConfigMgr::Instance().GetGoodsAllConfigs(), key);
    AdjustIconNum(&m_items, static_cast<int>(m_dataCache.size()), m_tfItemRoot.get(), m_itemGood.get());
    for (size_t i = 0; i < m_items.size(); ++i) m_items[i]->UpdateUI(*m_dataCache[i]);
}

}  // namespace KyvGame
