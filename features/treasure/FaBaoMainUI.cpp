/*
 * Drives the tabbed treasure window, its collection page filtered by profession, and the window
 * that previews and requests the breaking down of chips. In the main window the current page type
 * is the shared state: tab clicks and direct calls both end in ChangeType, which records it and
 * then asks the page manager to switch. The collection page turns a profession tab click into a
 * filter value and rebuilds its list from it. The decompose window computes its preview locally
 * from config rows and the bag, and sends a request only on confirm. Data events run the same
 * rebuild methods as creation does.
 */
#include "features/treasure/FaBaoMainUI.h"

#include <algorithm>
#include <map>
#include <string>

#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "config/schema/Treasure.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/treasure/FaBaoDrawCardPage.h"
#include "features/treasure/FaBaoMiJiUI.h"
#include "features/treasure/FaBaoNewNetMgr.h"
#include "features/treasure/FaBaoSuitPages.h"
#include "features/treasure/FaBaoWidgets.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

constexpr int kRaceTabSound = 5;
// The row for page id is id - 1, and its two names go to SetTabIcon in this order. Page 3, for
// example, reads row 2 and gets cjg_yeqian5 and cjg_yeqian6. A page added to the window needs a
// row here as well as a higher loop bound in BindMemberProperty.
const char* const kMainTabIcons[4][2] = {
    {"cjg_yeqian1", "cjg_yeqian2"}, {"cjg_yeqian3", "cjg_yeqian4"}, {"cjg_yeqian5", "cjg_yeqian6"}, {"cjg_yeqian7", "cjg_yeqian8"}};

}  // namespace

// ---- main window

void FaBaoMainUI::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_tfSubPageNode = FindChild("m_rectContainer/BG/m_tfSubPageNode");
    m_btnDecompose = FindChildComponent<Engine::Button>("m_rectContainer/BG/LeftFrame/m_btnDecompose");
    m_tfTabNode = FindChild("m_rectContainer/BG/m_tfTabNode");
    m_itemTabTemp = HeroUi::ObjectAt(*this, "m_rectContainer/BG/m_tfTabNode/m_itemTabTemp");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContainer/BG/TopLeft/m_btnClose");
}

// Needs the nodes looked up in ScriptGenerator, because the page manager is built on the tab node
// and the sub page node. It binds the pages, creates the tabs, dresses them, and opens the first
// page last, when the switch callback is already in place.
void FaBaoMainUI::BindMemberProperty() {
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_tfTabNode.get(), m_tfSubPageNode.get(), this);
    m_switchPageMgr->AddSwitchAction([this](int oldId, int newId) { OnSwitchAction(oldId, newId); });
    m_switchPageMgr->BindChildPage<FaBaoCangJingGePage>(static_cast<int>(FaBaoSubPageType::CangJingGe), kTabTexts[0]);
    m_switchPageMgr->BindChildPage<FaBaoDrawCardPage>(static_cast<int>(FaBaoSubPageType::XunJingLou), kTabTexts[1]);
    m_switchPageMgr->BindChildPage<FaBaoWuDaoShanPage>(static_cast<int>(FaBaoSubPageType::WuDaoShan), kTabTexts[2]);
    m_switchPageMgr->BindChildPage<FaBaoYanWuChang>(static_cast<int>(FaBaoSubPageType::YanWuChang), kTabTexts[3]);
    m_switchPageMgr->CreatTab<SwitchTabItem>(static_cast<int>(m_curPageType), m_itemTabTemp.get(), true, true);
    for (int id = 1; id <= 4; ++id) {
        m_switchPageMgr->SetTabIcon(id, kMainTabIcons[id - 1][0], kMainTabIcons[id - 1][1]);
        // Each tab's red note is tied to the node of its page type. The collection page hangs its
        // treasures' notes under the same CangJingGe node, so both must keep asking for it by the
        // same type.
        m_switchPageMgr->SetTabNofityType(id, FaBaoNewDataMgr::GetFaBaoMiTabRed(static_cast<FaBaoSubPageType>(id)));
    }
    // The listener captures nothing, as the decompose window opens through the UI manager and
    // needs no state from this one.
    if (m_btnDecompose) m_btnDecompose->onClick.AddListener([] {
            if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FaBaoDecomposeUI>();
        });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    ChangeType(static_cast<int>(FaBaoSubPageType::CangJingGe));
}

// The type is stored before the manager is told to switch. If the switch calls back into
// OnSwitchAction, the new id already equals m_curPageType and the callback returns; with the two
// steps reversed, it would call ChangeType again from inside the switch.
void FaBaoMainUI::ChangeType(int type) {
    m_curPageType = static_cast<FaBaoSubPageType>(type);
    if (m_switchPageMgr) m_switchPageMgr->SwichPage(type);
}

void FaBaoMainUI::OnSwitchCurPageType() { ChangeType(static_cast<int>(m_curPageType)); }

void FaBaoMainUI::OnSwitchAction(int, int newId) {
    // Lets through only switches that did not start in ChangeType, such as a move from page 1 to
    // page 3 while m_curPageType is still 1.
    if (newId == static_cast<int>(m_curPageType)) return;
    ChangeType(newId);
}

void FaBaoMainUI::PlayYanWuChangEffect() {
    if (FaBaoYanWuChang* page = m_switchPageMgr ? m_switchPageMgr->GetChildPage<FaBaoYanWuChang>() : nullptr) page->PlayFullEffect();
}

uint32_t FaBaoMainUI::GetCurShowProfession() const {
    const FaBaoCangJingGePage* page = m_switchPageMgr ? m_switchPageMgr->GetChildPage<FaBaoCangJingGePage>() : nullptr;
    // 0 is also the value the collection page stores for its "all" tab, so callers cannot tell a
    // missing page from an unfiltered one.
    return page ? page->CurrProfession() : 0;
}

// ---- profession tabs

void FaBaoRaceTabs::Build(UIWindowBase& owner, Engine::Transform* parent, Engine::SceneObject* tmpl, uint32_t current, const Click& click) {
    if (parent == nullptr || tmpl == nullptr) return;
    // The template is only a source for clones, so it is hidden to keep it from showing as an
    // extra tab.
    HeroUi::SetActive(tmpl, false);
    for (const auto& row : HeroConfigMgr::Instance().GetHeroProfessionConfigs()) {
        SwitchTabItem* tab = owner.CreateWidgetByTemplate<SwitchTabItem>(tmpl, parent, true);
        if (tab == nullptr) continue;
        const ResDef::HeroProfessionConfig* r = row.get();
        HeroUi::SetSprite(tab->FindChildComponent<Engine::Image>("m_icon"), UICommonCfg::GetHeroProfessionIcon(r->ProfessionID));
        HeroUi::SetText(tab->FindChildComponent<Engine::Text>("m_professsionText"), r->ProfessionName);
        tab->ClickSoundName = kRaceTabSound;
        tab->SetRedNote(false);
        tab->SetState(r->ProfessionID == current);
        tab->BindClickEvent([click, r](SwitchTabItem*) { click(r); });
        // Tab and row are pushed together, and a tab that failed to create skips both. Select
        // relies on this: m_tabs[i] always belongs to m_rows[i].
        m_tabs.push_back(tab);
        m_rows.push_back(r);
    }
}

// Rows are compared by address, so the argument has to be a pointer handed out by Build's click.
// Null matches no stored row, which clears the profession tabs and lights the "all" tab if there
// is one.
void FaBaoRaceTabs::Select(const ResDef::HeroProfessionConfig* row) {
    if (m_all) m_all->SetState(row == nullptr);
    for (size_t i = 0; i < m_tabs.size(); ++i) m_tabs[i]->SetState(m_rows[i] == row);
}

// ---- collection page

void FaBaoCangJingGePage::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_goFightValue = HeroUi::ObjectAt(*this, "m_rectContainer/m_goFightValue");
    m_textFightValue = FindChildComponent<Engine::Text>("m_rectContainer/m_goFightValue/m_textFightValue");
    m_tfFaBao = FindChild("m_rectContainer/ScrollView/Viewport/m_tfFaBao");
    m_tfRaceTabNode = FindChild("m_rectContainer/m_tfRaceTabNode");
    m_itemRaceHeroTab = HeroUi::ObjectAt(*this, "m_rectContainer/m_tfRaceTabNode/m_itemRaceHeroTab");
    m_textFaBaoCnt = FindChildComponent<Engine::Text>("m_rectContainer/m_tfRaceTabNode/m_textFaBaoCnt");
}

// Owning a treasure and the bag's contents can both alter what the cards show, so either event
// rebuilds the whole list with the current filter kept.
void FaBaoCangJingGePage::RegisterEvent() {
    AddUIEvent(IFaBaoNewUI_Event::FaBaoDataChange(), this, &FaBaoCangJingGePage::InitFaBao);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &FaBaoCangJingGePage::InitFaBao);
}

void FaBaoCangJingGePage::OnCreate() {
    m_tabs.Build(*this, m_tfRaceTabNode.get(), m_itemRaceHeroTab.get(), m_curProfession,
                 [this](const ResDef::HeroProfessionConfig* row) { OnClickSwitchRaceTab(row); });
    if (Engine::Transform* allNode = FindChild("m_rectContainer/m_tfRaceTabNode/m_switchAll")) {
        // The "all" tab wraps a node already present in the layout instead of cloning the
        // template. It is kept outside m_tabs because it has no row, and its click passes null,
        // which means no filter.
        m_tabs.m_all = CreateWidget<SwitchTabItem>(allNode->sceneObject());
        if (m_tabs.m_all) {
            m_tabs.m_all->ClickSoundName = 5;
            m_tabs.m_all->BindClickEvent([this](SwitchTabItem*) { OnClickSwitchRaceTab(nullptr); });
            m_tabs.m_all->SetState(true);
        }
    }
    InitFaBao();
}

void FaBaoCangJingGePage::OnClickSwitchRaceTab(const ResDef::HeroProfessionConfig* row) {
    m_curSelectRace = row;
    // The filter must be set before InitFaBao, which reads m_curProfession for both the list and
    // the count.
    m_curProfession = row ? row->ProfessionID : 0;
    m_tabs.Select(row);
    InitFaBao();
}

// Only the id is captured, by value, because the window arrives asynchronously and the page may
// have changed or closed by then. A null config becomes id 0.
void FaBaoCangJingGePage::AfterClickFaBaoItem(const ResDef::FaBaoNewBaseConfig* cfg) {
    const uint32_t id = cfg ? cfg->FaBaoID : 0;
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FaBaoMiJiUI>([id](FaBaoMiJiUI* w) {
            if (w) w->Init(id, false, false);
        });
}

void FaBaoCangJingGePage::InitFaBao() {
    FaBaoNewConfigMgr& cfgs = FaBaoNewConfigMgr::Instance();
    const std::vector<const ResDef::FaBaoNewBaseConfig*> rows =
        cfgs.SortFaBao(cfgs.GetFaBaoBaseConfigListByProfession(static_cast<uint8_t>(m_curProfession)));
    // Brings the number of cards in line with the rows, reusing the list between refreshes. Every
    // card is therefore set up again below, since it may have shown another treasure before.
    AdjustIconNum(&m_fabaoItemList, static_cast<int>(rows.size()), m_tfFaBao.get());
    std::shared_ptr<RedNoteBaseItem> parent = FaBaoNewDataMgr::GetFaBaoMiTabRed(FaBaoSubPageType::CangJingGe);
    for (size_t i = 0; i < m_fabaoItemList.size() && i < rows.size(); ++i) {
        FaBaoItem* item = m_fabaoItemList[i];
        if (item == nullptr) continue;
        HeroUi::SetScale(item->transform(), kItemScale);
        // The inverse scale cancels the card's own, so the red note keeps its normal size: a card
        // at 0.5 would need a note at 2.
        item->SetRedNoteScale(1.0f / kItemScale);
        item->Init(rows[i], true, true, false, true);
        item->BindClickEvent(&FaBaoCangJingGePage::AfterClickFaBaoItem);
        if (parent) item->SetRedNoteItem(parent->GetDynamicChild(rows[i]->FaBaoID, "RedNoteDynamicItem"));
    }
    FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
    // The count follows the chosen profession, active treasures against listed rows, while the
    // fight value below takes no profession and stays the same across tabs.
    HeroUi::SetText(m_textFaBaoCnt.get(), G::R(kTextCount, data.GetFaBaoActiveCntByProfession(m_curProfession), rows.size()));
    HeroUi::SetText(m_textFightValue.get(), std::to_string(data.GetFaBaoFightValue()));
}

// ---- chip decompose

void FaBaoDecomposeUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("BG/m_btnClose");
    m_btnTips = FindChildComponent<Engine::Button>("BG/m_btnTips");
    m_textLeftTip = FindChildComponent<Engine::Text>("BG/LeftFrame/TitleFrame/m_textLeftTip");
    m_tfSuiPianContent = FindChild("BG/LeftFrame/ScrollView/Viewport/m_tfSuiPianContent");
    m_textRightTip = FindChildComponent<Engine::Text>("BG/RightFrame/TitleFrame/m_textRightTip");
    m_tfBootyContent = FindChild("BG/RightFrame/ScrollView/Viewport/m_tfBootyContent");
    m_btnConfirm = FindChildComponent<Engine::Button>("m_btnConfirm");
    m_btnCloseTips = FindChildComponent<Engine::Button>("m_btnCloseTips");
    m_goTips = HeroUi::ObjectAt(*this, "m_goTips");
    m_textDesc = FindChildComponent<Engine::Text>("m_goTips/Bg/m_textDesc");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnTips) m_btnTips->onClick.AddListener([this] { ShowTips(true); });
    if (m_btnCloseTips) m_btnCloseTips->onClick.AddListener([this] { ShowTips(false); });
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirm(); });
}

// A bag change recomputes the preview, so after chips are spent the lists and the confirm state
// follow without reopening the window.
void FaBaoDecomposeUI::RegisterEvent() { AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &FaBaoDecomposeUI::Init); }

void FaBaoDecomposeUI::OnCreate() { Init(); }

void FaBaoDecomposeUI::ShowTips(bool show) {
    HeroUi::SetActive(m_goTips.get(), show);
    // The closing button appears and disappears with the tips, so it takes clicks only while there
    // is something to close.
    HeroUi::SetActive(m_btnCloseTips.get(), show);
}

// Fills both lists from scratch: what would be gained, and which chips would be used up. Only
// whole units count. With ChipCnt 10 and 37 chips owned, units is 3, so an item entry of 2 yields
// 6, the chip line shows 30, and 7 chips stay in the bag.
void FaBaoDecomposeUI::Preview(std::vector<FaBaoDecomposeLine>& yields, std::vector<FaBaoDecomposeLine>& chips) {
    yields.clear();
    chips.clear();
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    FaBaoNewConfigMgr& cfgs = FaBaoNewConfigMgr::Instance();
    FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
    // Items and currencies apart: an item id may equal a currency type.
    std::map<std::pair<int32_t, int32_t>, size_t> index;
    auto goodsQuality = [](int32_t id) {
        const ResDef::GoodsConfig* g = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<uint32_t>(id));
        return g ? static_cast<int32_t>(g->Quality) : 0;
    };
    auto add = [&](int32_t bootyType, int32_t id, int64_t count, int32_t quality, int32_t itemId) {
        // The map holds each line's position in yields, and yields.size() is the position a fresh
        // line is about to take. Two treasures giving 6 and 4 of the same item thus share one line
        // of 10. Sorting moves lines and makes these positions stale, so it has to wait until all
        // adding is done.
        auto [it, fresh] = index.try_emplace({bootyType, id}, yields.size());
        if (fresh)
            yields.push_back({bootyType, id, count, quality, itemId});
        else
            yields[it->second].count += count;
    };
    for (const FaBaoEntryPtr& e : data.GetFaBaoNewDataList()) {
        // Chips of a treasure below its maximum star are left out of the preview altogether.
        if (!data.IsFaBaoMaxStar(e->FaBaoID)) continue;
        const ResDef::FaBaoNewBaseConfig* base = cfgs.GetFaBaoBaseConfig(e->FaBaoID);
        if (base == nullptr) continue;
        const auto profession = static_cast<uint8_t>(cfgs.GetFaBaoProfessionByFaBaoID(e->FaBaoID));
        const ResDef::FaBaoNewDescomposeConfig* row = cfgs.GetBaoNewDescomposeConfig(base->FaBaoLevel, profession);
        // Besides skipping rows with nothing to exchange, the zero test guards the division below.
        if (row == nullptr || row->ChipCnt == 0) continue;
        // Without player data the owned count is 0, units becomes 0, and the treasure is skipped,
        // leaving both lists empty.
        const int64_t owned = player ? player->GetItemCountByItemId(base->ChipID) : 0;
        const int64_t units = owned / static_cast<int64_t>(row->ChipCnt);
        if (units < 1) continue;
        for (size_t k = 0; k < 2; ++k) {
            const ResDef::ItemCostEntry& item = row->ItemList[k];
            // A zero id marks an unused slot, as does a currency type of 0 or less below; each
            // slot is tested by itself, so a gap in the first does not hide the second.
            if (item.ItemID != 0)
                add(static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS), static_cast<int32_t>(item.ItemID),
                    static_cast<int64_t>(item.ItemCnt) * units, goodsQuality(static_cast<int32_t>(item.ItemID)),
                    static_cast<int32_t>(item.ItemID));
            const ResDef::CurrencyCostEntry& money = row->CurrencyList[k];
            if (money.CurrencyType > 0) {
                std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetCurrencyBaseShowDataByCurrencyType(money.CurrencyType);
                // The show data supplies the booty type, quality and item id used for display and
                // ranking. If there is none, the currency type stands in for the booty type, and
                // quality 0 ranks the line behind those of higher quality.
                add(show ? show->type : money.CurrencyType, money.CurrencyType, static_cast<int64_t>(money.CurrencyCnt) * units,
                    show ? show->Quality : 0, show ? show->ItemId : 0);
            }
        }
        chips.push_back({static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS), static_cast<int32_t>(base->ChipID),
                         static_cast<int64_t>(row->ChipCnt) * units, goodsQuality(static_cast<int32_t>(base->ChipID)),
                         static_cast<int32_t>(base->ChipID)});
    }
    SortMaterial(yields);
    SortMaterial(chips);
}

void FaBaoDecomposeUI::SortMaterial(std::vector<FaBaoDecomposeLine>& lines) {
    // A currency ranks by its item id, as every shown reward does, not by its currency type.
    std::stable_sort(lines.begin(), lines.end(), [](const FaBaoDecomposeLine& a, const FaBaoDecomposeLine& b) {
        // Higher quality comes first, then the lower item id. Lines of (quality 5, id 20), (3, 1)
        // and (5, 10) come out as 10, 20, 1. Full ties keep the order in which they were added.
        if (a.quality != b.quality) return a.quality > b.quality;
        return a.itemId < b.itemId;
    });
}

void FaBaoDecomposeUI::Init() {
    Preview(m_yields, m_chips);
    AdjustIconNum(&m_bootyItemList, static_cast<int>(m_yields.size()), m_tfBootyContent.get());
    for (size_t i = 0; i < m_bootyItemList.size() && i < m_yields.size(); ++i) {
        const FaBaoDecomposeLine& y = m_yields[i];
        const bool currency = y.bootyType != static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS);
        // A currency line passes item id 0 and is told apart by its booty type, since its id is a
        // currency type and could be mistaken for an item's.
        if (m_bootyItemList[i])
            m_bootyItemList[i]->InitItem(static_cast<uint32_t>(currency ? 0 : y.id), static_cast<int32_t>(y.count), y.bootyType);
    }
    AdjustIconNum(&m_costItemList, static_cast<int>(m_chips.size()), m_tfSuiPianContent.get());
    for (size_t i = 0; i < m_costItemList.size() && i < m_chips.size(); ++i)
        if (m_costItemList[i]) m_costItemList[i]->InitItem(static_cast<uint32_t>(m_chips[i].id), static_cast<int32_t>(m_chips[i].count), m_chips[i].bootyType);
    HeroUi::SetActive(m_textLeftTip.get(), m_yields.empty());
    HeroUi::SetActive(m_textRightTip.get(), m_chips.empty());
    // Recomputed on each refresh, so confirm always acts on the latest preview: at least one whole
    // unit of chips must be available.
    m_isCanDecmpose = !m_chips.empty();
    HeroUi::SetText(m_textDesc.get(), G::R(kTextDesc));
}

void FaBaoDecomposeUI::OnClickConfirm() {
    if (m_isCanDecmpose) {
        // The request takes no arguments; the previewed amounts are for display and are not passed
        // along.
        FaBaoNewNetMgr::Instance().FaBaoChipDescomposeReq();
        return;
    }
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(kTextNothing);
}

}  // namespace KyvGame
