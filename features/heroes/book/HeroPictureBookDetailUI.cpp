/*
 * Shows one hero of the picture book in a window with two tabs, the hero's attributes and a strip
 * of star pictures from which the next star can be activated. The window holds the current hero in
 * m_dataEntry and passes its id and the show-only flag to the pages as shared parameters; the
 * picture page reads them back, builds one item per collection row and lists the summed effects of
 * the selected star. A click on an item's button only sends a request. The new state comes back
 * through the book's data and the OnTuJianDataChange event, which redraws hero, page and red dot.
 * InitUI has to follow OnCreate, since it fills the tabs of the page switcher made there.
 */
#include "features/heroes/book/HeroPictureBookDetailUI.h"

#include <algorithm>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Model.h"
#include "config/schema/ResCommon.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/book/HeroPictureBookDataMgr.h"
#include "features/heroes/book/HeroPictureBookNetMgr.h"
#include "features/heroes/screens/HeroDetailPage.h"
#include "features/heroes/screens/HeroDetailUIParam.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "protocol/schema/HeroData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

namespace {

// Looked up anew at each use and not stored, because an update of the book replaces the entry
// object and frees the old one.
const net::CSHeroTuJianEntry* EntryOf(uint32_t heroID) { return HeroPictureBookDataMgr::Instance().GetTuJianDataEntry(heroID); }

// Goes from the hero row to its grading row and takes the star from there; a miss at either step
// gives 0.
uint32_t InitStarOf(uint32_t heroID) {
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(heroID);
    const ResDef::HeroGradingConfig* grading = base ? HeroConfigMgr::Instance().GetHeroGradingConfig(base->Grading) : nullptr;
    return grading ? grading->InitStar : 0;
}

}  // namespace

// Derives the look of one row from the hero's entry. With MaxStar 4 and CurAciveStar 2, row 2 is
// drawn plainly, row 3 gets the button and half alpha, row 4 is reached but locked because 3 comes
// first, and row 5 is locked because it is not reached. Without an entry, or with onlyShow, every
// row is locked and black and none has a button.
TuJianRowState TuJianRowStateOf(uint32_t rowStar, const net::CSHeroTuJianEntry* entry, bool onlyShow) {
    TuJianRowState s;
    s.open = entry != nullptr && !onlyShow && entry->MaxStar >= rowStar;
    const bool behind = entry != nullptr && rowStar > entry->CurAciveStar + 1;
    const bool next = entry != nullptr && rowStar == entry->CurAciveStar + 1;
    // Being reached is not enough: a row more than one step past the activated star stays locked,
    // so stars can only be activated in order.
    s.locked = !s.open || behind;
    s.activeBtn = s.open && next;
    s.black = s.locked;
    s.alpha = s.activeBtn ? 0.5f : 1.0f;
    return s;
}

// ---- HeroPictureTuJianItem

void HeroPictureTuJianItem::ScriptGenerator() {
    // The names are paths in the item's object tree and must match its nesting, as with the effect
    // node below the button. BindMemberProperty works on what is found here, so this has to run
    // first.
    m_textStage = FindChildComponent<Engine::Text>("m_textStage");
    m_imgPicture = FindChildComponent<Engine::Image>("m_imgPicture");
    m_goLock = HeroUi::ObjectAt(*this, "m_goLock");
    m_goSelect = HeroUi::ObjectAt(*this, "m_goSelect");
    m_btnActive = FindChildComponent<Engine::Button>("m_btnActive");
    m_tfActiveEff = FindChild("m_btnActive/m_tfActiveEff");
}

void HeroPictureTuJianItem::BindMemberProperty() {
    if (m_btnActive) m_btnActive->onClick.AddListener([this] { OnClickActiveBtn(); });
    if (m_tfActiveEff) m_activeEffWidget = CreateWidget<WukGame::UIEffectWidget>(m_tfActiveEff->sceneObject());
}

void HeroPictureTuJianItem::SetScroll(Engine::ScrollRect* scrollRect) {
    if (m_activeEffWidget == nullptr || scrollRect == nullptr) return;
    m_activeEffWidget->SetScrollRect(scrollRect);
    m_activeEffWidget->ResetSortingLayer();
}

// 0 means that the item has no row yet; JustCenterOnChild rules out a selection of 0, so such an
// item is not taken for the selected one.
uint32_t HeroPictureTuJianItem::Star() const { return m_cacheCfg ? m_cacheCfg->Star : 0; }

void HeroPictureTuJianItem::InitItem(const ResDef::HeroTuJianConfig* cfg, bool onlyShow) {
    // The row is kept by pointer and belongs to the configuration table. It is stored even when
    // null, which turns later clicks on the button into no-ops, while the drawn content stays as
    // it was.
    m_cacheCfg = cfg;
    if (cfg == nullptr) return;
    HeroUi::SetText(m_textStage.get(), std::to_string(cfg->Star));
    if (const ResDef::HeroCompositeInfoCfg* look = HeroConfigMgr::Instance().GetHeroCompositeCfg(cfg->HeroID, 1, cfg->Star))
        if (const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(look->HeroModel)) HeroUi::SetSprite(m_imgPicture.get(), model->ImgName);
    const TuJianRowState s = TuJianRowStateOf(cfg->Star, EntryOf(cfg->HeroID), onlyShow);
    HeroUi::SetActive(m_goLock.get(), s.locked);
    HeroUi::SetActive(m_btnActive.get(), s.activeBtn);
    if (m_imgPicture) {
        // The colour tints the sprite, so 0 in all three channels leaves only a black silhouette
        // of the picture, and 1 shows it unchanged. Alpha comes separately from the row state.
        const float c = s.black ? 0.0f : 1.0f;
        m_imgPicture->SetColor(Engine::Color{c, c, c, s.alpha});
    }
}

void HeroPictureTuJianItem::SetSelectState(bool select) { HeroUi::SetActive(m_goSelect.get(), select); }

void HeroPictureTuJianItem::OnClickActiveBtn() {
    if (m_cacheCfg == nullptr) return;
    // The entry is read again at the click, as it may have changed since the item was drawn. A
    // star not yet reached ends silently, while one that is reached but out of turn gets a tip:
    // with CurAciveStar 1 and MaxStar 4, row 3 fails the test 3 > 2 and asks for row 2 first.
    const net::CSHeroTuJianEntry* entry = EntryOf(m_cacheCfg->HeroID);
    if (entry == nullptr || entry->MaxStar < m_cacheCfg->Star) return;
    if (m_cacheCfg->Star > entry->CurAciveStar + 1) {
        CoreHooks::ShowTip(TextConfigMgr::Instance().GetText(kTextNotNext));
        return;
    }
    // Nothing is marked as activated here. The item keeps its look until the book's data changes
    // and the page is drawn again.
    HeroPictureBookNetMgr::Instance().ReqHeroPictureBookActive(m_cacheCfg->HeroID, m_cacheCfg->Star);
}

// ---- HeroPictureBookDetailPage

void HeroPictureBookDetailPage::ScriptGenerator() {
    m_imgProfession = FindChildComponent<Engine::Image>("m_imgProfession");
    m_scrollRect = FindChildComponent<Engine::ScrollRect>("m_scrollRect");
    m_rectContent = FindChild("m_scrollRect/Viewport/m_rectContent");
    m_itemTuJian = HeroUi::ObjectAt(*this, "m_scrollRect/Viewport/m_itemTuJian");
    m_textStage = FindChildComponent<Engine::Text>("m_textStage");
    m_tfAttrList = FindChild("m_tfAttrList");
    m_itemAttr = HeroUi::ObjectAt(*this, "m_tfAttrList/m_itemAttr");
}

void HeroPictureBookDetailPage::OnCreate() {
    // Both objects are templates that AdjustIconNum is given to fill the lists, so they are hidden
    // themselves.
    HeroUi::SetActive(m_itemTuJian.get(), false);
    HeroUi::SetActive(m_itemAttr.get(), false);
}

// The content is built when the page comes up, not at creation, because the shared parameters it
// depends on are set by the window.
void HeroPictureBookDetailPage::OnPageShowed(int, int) { RefreshCurrentChildPage(); }

void HeroPictureBookDetailPage::RefreshCurrentChildPage() {
    // The pointer form of any_cast gives null instead of throwing when the parameter is unset or
    // of another type. The window therefore has to store exactly a uint32_t and a bool; a flag of
    // another type would count as false.
    const uint32_t* heroID = std::any_cast<uint32_t>(&ShareData2());
    if (heroID == nullptr || *heroID == 0) return;
    const bool* onlyShow = std::any_cast<bool>(&ShareData3());
    m_onlyShow = onlyShow && *onlyShow;
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(*heroID);
    const ResRowList<ResDef::HeroTuJianConfig>* rows = HeroConfigMgr::Instance().GetHeroTuJianCfgList(*heroID);
    // Leaving before m_heroID and the row list are touched keeps the page's state consistent when
    // the hero has no row or no collection rows. It also makes the front() calls below valid.
    if (base == nullptr || rows == nullptr || rows->empty()) return;
    m_heroID = *heroID;
    HeroUi::SetSprite(m_imgProfession.get(), UICommonCfg::GetHeroProfessionIcon(base->ProfessionID));
    // The list holds plain pointers into the configuration rows and is rebuilt on each refresh, in
    // table order; the items and the selection refer to the same rows.
    m_cfgList.clear();
    for (const auto& row : *rows) m_cfgList.push_back(row.get());
    const net::CSHeroTuJianEntry* entry = EntryOf(m_heroID);
    // Picks the selected star. Show-only takes the first row; otherwise a star already chosen is
    // kept, so a data update does not throw the player's choice away. With no choice yet (0), a
    // hero whose first reward is taken starts at its highest star and any other at the first row:
    // MaxStar 4 with FirstActiveAward 1 selects 4, with FirstActiveAward 0 the front row.
    if (m_onlyShow) m_curSelectLv = m_cfgList.front()->Star;
    else if (m_curSelectLv != 0) {
    } else if (entry && entry->FirstActiveAward != 0 && entry->MaxStar != 0) m_curSelectLv = entry->MaxStar;
    else m_curSelectLv = m_cfgList.front()->Star;
    AdjustIconNum(&m_tujianItemList, static_cast<int>(m_cfgList.size()), m_rectContent.get(), m_itemTuJian.get());
    // Items and rows are paired by index, and the double bound stops at the shorter list should
    // the two differ in length.
    for (size_t i = 0; i < m_tujianItemList.size() && i < m_cfgList.size(); ++i) {
        HeroPictureTuJianItem* item = m_tujianItemList[i];
        if (item == nullptr) continue;
        item->InitItem(m_cfgList[i], m_onlyShow);
        item->SetScroll(m_scrollRect.get());
        item->SetSelectState(m_cfgList[i]->Star == m_curSelectLv);
        item->BindClickEvent([this](HeroPictureTuJianItem* it) { OnClickPictureItem(it); });
    }
    // The layout has to be settled now, because JustCenterOnChild reads the widths of the strip
    // and its items right afterwards and would otherwise work with those from before the items
    // were added.
    if (auto* rect = Engine::RectTransform::Of(m_rectContent.get())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    RefreshCurSelectPicureInfo();
    JustCenterOnChild();
}

void HeroPictureBookDetailPage::OnClickPictureItem(HeroPictureTuJianItem* item) {
    // A click on the selected star is dropped, which saves a rebuild of the attribute list.
    if (item == nullptr || item->Cfg() == nullptr || item->Star() == m_curSelectLv) return;
    m_curSelectLv = item->Star();
    for (HeroPictureTuJianItem* it : m_tujianItemList)
        if (it) it->SetSelectState(it == item);
    RefreshCurSelectPicureInfo();
}

// Resolves m_curSelectLv to its row and redraws what depends on it, so callers have to set the
// star first. If no row has that star, m_curSelectCfg becomes null and the rest is skipped.
void HeroPictureBookDetailPage::RefreshCurSelectPicureInfo() {
    auto it = std::find_if(m_cfgList.begin(), m_cfgList.end(), [this](const ResDef::HeroTuJianConfig* c) { return c->Star == m_curSelectLv; });
    m_curSelectCfg = it == m_cfgList.end() ? nullptr : *it;
    if (m_curSelectCfg == nullptr) return;
    HeroUi::SetText(m_textStage.get(), std::to_string(m_curSelectCfg->Star));
    // These are the effects of all rows up to the selected star, not of that row alone: selecting
    // 3 shows the sum of rows 1 to 3, whether or not they are activated.
    const std::vector<ActorAttrImpactData> attrs = HeroPictureBookDataMgr::Instance().GetAttrData(m_heroID, m_curSelectLv);
    AdjustIconNum(&m_attrItemList, static_cast<int>(attrs.size()), m_tfAttrList.get(), m_itemAttr.get());
    for (size_t i = 0; i < m_attrItemList.size() && i < attrs.size(); ++i)
        if (m_attrItemList[i]) {
            // Carries the merged effect over into the configuration type that the item's update
            // takes. The object lives for one pass of the loop, so the pointer is valid only
            // during the call.
            ResDef::ResAttrImpactData data;
            data.DataType = static_cast<decltype(data.DataType)>(attrs[i].m_dataType);
            data.AddType = static_cast<decltype(data.AddType)>(attrs[i].m_addType);
            data.Value = attrs[i].m_value;
            m_attrItemList[i]->UpdateItem(&data);
        }
}

void HeroPictureBookDetailPage::JustCenterOnChild() {
    // The strip is placed once and then left to the player, so a refresh after an activation does
    // not make it jump. The flag is set only at the end: a call that lacks the selected item or a
    // rectangle leaves it clear, and the next refresh tries again.
    if (m_inited || m_curSelectLv == 0) return;
    auto* strip = Engine::RectTransform::Of(m_rectContent.get());
    auto* view = m_scrollRect ? Engine::RectTransform::Of(m_scrollRect->transform()) : nullptr;
    auto sel = std::find_if(m_tujianItemList.begin(), m_tujianItemList.end(), [this](HeroPictureTuJianItem* i) { return i && i->Star() == m_curSelectLv; });
    if (strip == nullptr || view == nullptr || sel == m_tujianItemList.end()) return;
    auto* itemRect = Engine::RectTransform::Of((*sel)->transform());
    const int before = (*sel)->transform()->GetSiblingIndex();
    float offset = static_cast<float>(before) * (itemRect ? itemRect->rect().width : 0.0f);
    const float limit = strip->rect().width - view->rect().width;
    if (offset > limit && limit > 0) offset = limit;
    strip->SetAnchoredPosition({offset, strip->anchoredPosition().y});
    // Ends any scrolling still under way, which would carry the strip off the position just set.
    m_scrollRect->StopMovement();
    m_inited = true;
}

// ---- HeroPictureBookDetailUI

void HeroPictureBookDetailUI::ScriptGenerator() {
    m_rectTab = FindChild("m_rectTab");
    m_itemSwitchTab = HeroUi::ObjectAt(*this, "m_rectTab/m_itemSwitchTab");
    m_tfPageNode = FindChild("m_tfPageNode");
    m_tfStarNode = FindChild("m_tfStarNode");
    m_goModel = FindChild("m_goModel");
    m_imgStatic = FindChildComponent<Engine::Image>("m_imgStatic");
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_btnLeft = FindChildComponent<Engine::Button>("m_btnLeft");
    m_btnRight = FindChildComponent<Engine::Button>("m_btnRight");
    m_btnAttr = FindChildComponent<Engine::Button>("m_btnAttr");
    m_imgAttr = FindChildComponent<Engine::Image>("m_btnAttr/m_imgAttr");
    m_goTips = HeroUi::ObjectAt(*this, "m_goTips");
    m_textTips = FindChildComponent<Engine::Text>("m_goTips/m_textTips");
    m_btnCloseTips = FindChildComponent<Engine::Button>("m_btnCloseTips");
    m_textFightValue = FindChildComponent<Engine::Text>("m_textFightValue");
    m_goProfession = HeroUi::ObjectAt(*this, "m_goProfession");
    m_imgProfession = FindChildComponent<Engine::Image>("m_goProfession/m_imgProfession");
    m_textProfession = FindChildComponent<Engine::Text>("m_goProfession/m_textProfession");
}

void HeroPictureBookDetailUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnLeft) m_btnLeft->onClick.AddListener([this] { OnClickLeftselectBtn(); });
    if (m_btnRight) m_btnRight->onClick.AddListener([this] { OnClickRightselectBtn(); });
    if (m_btnAttr) m_btnAttr->onClick.AddListener([this] { OnClickAttrBtn(); });
    // The button closes the tips and hides itself with them; OnClickAttrBtn shows the two together
    // again.
    if (m_btnCloseTips)
        m_btnCloseTips->onClick.AddListener([this] {
            HeroUi::SetActive(m_goTips.get(), false);
            HeroUi::SetActive(m_btnCloseTips.get(), false);
        });
}

void HeroPictureBookDetailUI::RegisterEvent() {
    // The book sends this after a batch is merged, so the lookups made here already see the new
    // entries. The red dot comes last because it uses the hero id set by RefreshCurHeroInfo.
    AddUIEvent(IHeroUI_Event::OnTuJianDataChange(), [this] {
        RefreshCurHeroInfo();
        if (HeroPictureBookDetailPage* page = PicturePage(); page && m_curPageType == HeroPictureBookDetailPageType::Picture) page->RefreshCurrentChildPage();
        RefreshRed();
    });
}

void HeroPictureBookDetailUI::OnCreate() {
    HeroUi::SetActive(m_goTips.get(), false);
    HeroUi::SetActive(m_btnCloseTips.get(), false);
    if (m_tfStarNode) m_starItemGroup = CreateWidgetByType<StarItemGroup>(m_tfStarNode.get());
    if (m_goModel) m_ActorModel = CreateWidgetByType<UIActorWidget>(m_goModel.get(), true);
    // The pages are bound here, but the tabs are made only in InitUI, when the window knows its
    // hero. Until then GetTabById finds none.
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_rectTab.get(), m_tfPageNode.get(), this);
    m_switchPageMgr->BindChildPage<HeroDetailPage>(static_cast<int>(HeroPictureBookDetailPageType::Attr), kTextInfoTab);
    m_switchPageMgr->BindChildPage<HeroPictureBookDetailPage>(static_cast<int>(HeroPictureBookDetailPageType::Picture), kTextPictureTab);
    m_switchPageMgr->AddSwitchAction([this](int, int newId) {
        const auto type = static_cast<HeroPictureBookDetailPageType>(newId);
        // ShowCurPage itself calls SwichPage, so a report of the page already current has to end
        // here or the two could call each other without end. For the same reason m_curPageType is
        // set before ShowCurPage, which also reads it to choose the page.
        if (type == m_curPageType) return;
        m_curPageType = type;
        ShowCurPage();
    });
}

HeroPictureBookDetailPage* HeroPictureBookDetailUI::PicturePage() const {
    return m_switchPageMgr ? m_switchPageMgr->GetChildPage<HeroPictureBookDetailPage>() : nullptr;
}

// Orders by profession, then by id: 12 and 7 of profession 2 with 30 of profession 1 become 30, 7,
// 12. An id without a hero row counts as profession 0. The left and right buttons walk the list in
// this order.
void HeroPictureBookDetailUI::SortList(std::vector<uint32_t>& heroIds) {
    auto profession = [](uint32_t id) {
        const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(id);
        return base ? base->ProfessionID : 0u;
    };
    std::stable_sort(heroIds.begin(), heroIds.end(), [&](uint32_t a, uint32_t b) {
        const uint32_t pa = profession(a), pb = profession(b);
        return pa != pb ? pa < pb : a < b;
    });
}

void HeroPictureBookDetailUI::InitUI(int32_t quality, int32_t attrID, HeroDataEntryPtr heroDataEntry, bool onlyShow) {
    m_dataEntry = std::move(heroDataEntry);
    // In show-only mode the list stays empty. The hero is then not found in it, which hides both
    // arrows and makes Page return at once.
    m_curHeroList.clear();
    m_onlyShow = onlyShow;
    if (!onlyShow) {
        m_curHeroList = HeroConfigMgr::Instance().GetTuJianHeroIDListByQuality(quality, attrID);
        SortList(m_curHeroList);
    }
    // The window may be initialised again with another hero; the test for an existing tab keeps
    // the tabs from being created twice.
    if (m_switchPageMgr && !m_switchPageMgr->GetTabById(static_cast<int>(HeroPictureBookDetailPageType::Attr))) {
        m_switchPageMgr->CreatTab<SwitchTabItem>(static_cast<int>(m_curPageType), m_itemSwitchTab.get(), true, true);
        m_switchPageMgr->SetTabIcon(static_cast<int>(HeroPictureBookDetailPageType::Attr), kInfoTabIcons[0], kInfoTabIcons[1]);
        m_switchPageMgr->SetTabIcon(static_cast<int>(HeroPictureBookDetailPageType::Picture), kPictureTabIcons[0], kPictureTabIcons[1]);
    }
    RefreshCurHeroInfo();
    RefreshRed();
}

void HeroPictureBookDetailUI::OpenShowOnly(uint32_t heroID, uint32_t star) {
    UIManager* mgr = UISys::Mgr();
    // An id without a hero row opens no window, since there would be nothing to draw.
    if (mgr == nullptr || HeroConfigMgr::Instance().GetHeroBaseConfig(heroID) == nullptr) return;
    auto entry = std::make_shared<HeroDataEntry>();
    entry->UpdateNoActiveHero(heroID, 1, star, false);
    // The window arrives later, after this function has returned. The callback holds its own share
    // of the entry, which keeps it alive until InitUI takes it over.
    mgr->ShowWindowAsync<HeroPictureBookDetailUI>([entry](HeroPictureBookDetailUI* ui) {
        if (ui) ui->InitUI(0, 0, entry, true);
    });
}

void HeroPictureBookDetailUI::RefreshCurHeroInfo() {
    if (!m_dataEntry || !m_switchPageMgr) return;
    // The parameters go in before ShowCurPage at the end, because a page reads them as soon as it
    // is shown or refreshed. Index 1 is the id and index 2 the flag that the picture page looks
    // for.
    auto param = std::make_shared<HeroDetailUIParam>(m_dataEntry, false);
    param->SetCustomLv(m_dataEntry->HeroLv);
    m_switchPageMgr->SetShareParam(0, HeroDetailUIParamPtr(param));
    m_switchPageMgr->SetShareParam(1, m_dataEntry->HeroId);
    m_switchPageMgr->SetShareParam(2, m_onlyShow);
    m_curHeroID = m_dataEntry->HeroId;
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(m_curHeroID);
    if (base == nullptr) return;
    HeroUi::SetSprite(m_imgBg.get(), base->HeroBgImage);
    HeroUi::SetText(m_textName.get(), base->Name);
    if (const ResDef::AttrDataConfig* attr = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(static_cast<int32_t>(base->ProfessionID))) {
        m_heroAttrDes = attr->HeroAttrDes;
        HeroUi::SetSprite(m_imgAttr.get(), attr->smallIcon);
    }
    // The entry's star configuration draws its visible stars (none without one).
    HeroUi::ShowStarRow(m_starItemGroup, m_dataEntry->Star, Engine::TextAnchor::MiddleCenter);
    InitActorModel(*base);
    auto at = std::find(m_curHeroList.begin(), m_curHeroList.end(), m_curHeroID);
    // Signed, so that -1 can stand for a hero outside the list. In a list of three, index 0 shows
    // only the right arrow, 1 shows both and 2 only the left; -1 shows neither.
    const auto index = at == m_curHeroList.end() ? -1 : static_cast<int64_t>(at - m_curHeroList.begin());
    HeroUi::SetActive(m_btnLeft.get(), index > 0);
    HeroUi::SetActive(m_btnRight.get(), index >= 0 && index < static_cast<int64_t>(m_curHeroList.size()) - 1);
    ShowCurPage();
}

void HeroPictureBookDetailUI::InitActorModel(const ResDef::HeroBaseConfig& base) {
    const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(base.ModelID);
    if (model == nullptr) return;
    const Engine::Vector3 scale{model->UIScale, model->UIScale, model->UIScale};
    // A model row without a detail file is shown as a still picture. Both nodes are switched in
    // either case, so paging from a modelled hero to a still one does not leave the earlier figure
    // visible.
    const bool still = model->ModelDetailFile.empty();
    HeroUi::SetActive(m_imgStatic.get(), still);
    HeroUi::SetActive(m_goModel.get(), !still);
    if (still) {
        HeroUi::SetSprite(m_imgStatic.get(), model->StaticImageName, true);
        if (m_imgStatic) {
            m_imgStatic->transform()->SetLocalScale(scale);
            // The row's offsets move only the still picture; the actor model gets the scale alone.
            if (auto* rt = Engine::RectTransform::Of(m_imgStatic->transform())) rt->SetAnchoredPosition({model->ModelUIHorOffset, model->ModelUIVerOffset});
        }
        return;
    }
    if (m_ActorModel) {
        m_ActorModel->UpdateModel(UIActorModelType::Hero, model->ModelID, true);
        m_ActorModel->SetSortingOrder(3);
    }
    if (m_goModel) m_goModel->SetLocalScale(scale);
}

void HeroPictureBookDetailUI::ShowCurPage() {
    const bool attr = m_curPageType == HeroPictureBookDetailPageType::Attr;
    // Fight value and profession belong to the attribute tab and are hidden on the picture tab,
    // which has a profession icon of its own.
    HeroUi::SetActive(m_textFightValue.get(), attr);
    HeroUi::SetActive(m_goProfession.get(), attr);
    if (attr && m_dataEntry) {
        HeroUi::SetText(m_textFightValue.get(), std::to_string(m_dataEntry->FightVal));
        if (const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(m_curHeroID)) {
            HeroUi::SetSprite(m_imgProfession.get(), UICommonCfg::GetHeroProfessionIcon(base->ProfessionID));
            HeroUi::SetText(m_textProfession.get(), HeroConfigMgr::Instance().GetHeroProfessionName(static_cast<int32_t>(base->ProfessionID)));
        }
        // Rebuilt after the text is set, so that the block is laid out for the new profession name
        // in this same call.
        if (auto* rect = Engine::RectTransform::Of(m_goProfession ? m_goProfession->transform() : nullptr))
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    if (m_switchPageMgr == nullptr) return;
    // Has to be read before the switch: afterwards the current type would match for a newly shown
    // page as well, and that page would be refreshed on top of being shown.
    const bool shown = m_switchPageMgr->GetCurShowType() == static_cast<int>(m_curPageType);
    m_switchPageMgr->SwichPage(static_cast<int>(m_curPageType));
    // A page already up is shown no more: it learns of another hero only so.
    if (shown) m_switchPageMgr->RefreshCurrentChildPage();
}

bool HeroPictureBookDetailUI::PictureTabRed() const {
    // The test for 0 is needed because CheckHasTuJianComposeLvCanActive takes 0 as any hero, so
    // the tab would light up for a star of some other hero.
    return !m_onlyShow && m_curHeroID != 0 && HeroPictureBookDataMgr::Instance().CheckHasTuJianComposeLvCanActive(m_curHeroID);
}

void HeroPictureBookDetailUI::RefreshRed() {
    if (!m_switchPageMgr) return;
    if (SwitchTabItem* tab = m_switchPageMgr->GetTabById(static_cast<int>(HeroPictureBookDetailPageType::Attr))) tab->SetRedNote(false);
    if (SwitchTabItem* tab = m_switchPageMgr->GetTabById(static_cast<int>(HeroPictureBookDetailPageType::Picture))) tab->SetRedNote(PictureTabRed());
}

// Moves to the nearest hero in the direction of step that has a hero row, without wrapping at the
// ends. From index 2 with step -1, a hero at 1 without a row is passed over and 0 is shown; if
// none is left, the window stays as it is. A step of 0 is not allowed, as the loop would not
// advance.
void HeroPictureBookDetailUI::Page(int step) {
    auto at = std::find(m_curHeroList.begin(), m_curHeroList.end(), m_curHeroID);
    if (at == m_curHeroList.end()) return;
    for (auto i = static_cast<int64_t>(at - m_curHeroList.begin()) + step; i >= 0 && i < static_cast<int64_t>(m_curHeroList.size()); i += step) {
        const uint32_t id = m_curHeroList[static_cast<size_t>(i)];
        if (HeroConfigMgr::Instance().GetHeroBaseConfig(id) == nullptr) continue;
        auto entry = std::make_shared<HeroDataEntry>();
        // The hero is shown from a fresh entry at its grading's initial star, not at the star
        // reached in the player's book; the picture page looks that up by itself.
        entry->UpdateNoActiveHero(id, 1, InitStarOf(id), false);
        m_dataEntry = std::move(entry);
        RefreshCurHeroInfo();
        if (HeroPictureBookDetailPage* page = PicturePage(); page && m_curPageType == HeroPictureBookDetailPageType::Picture) page->RefreshCurrentChildPage();
        RefreshRed();
        return;
    }
}

void HeroPictureBookDetailUI::OnClickAttrBtn() {
    // Toggles by what is visible now, so a second click closes the tips. The close button follows
    // the same value and is up only while there is something to close.
    const bool show = !HeroUi::IsActive(m_goTips.get());
    HeroUi::SetActive(m_goTips.get(), show);
    HeroUi::SetText(m_textTips.get(), m_heroAttrDes);
    if (show && m_goTips && m_btnAttr) m_goTips->transform()->SetPosition(m_btnAttr->transform()->position());
    HeroUi::SetActive(m_btnCloseTips.get(), show);
}

}  // namespace KyvGame
