/*
 * Draws the picture book as nested widgets: the page keeps one group per grading row, and a group
 * keeps the cards of its heroes. Selection travels as an event: a card click, a tab change or a
 * jump raises OnHeroIllustratedBookHeroChange, on which the cards update their highlight and the
 * page refills the hero panel. Claiming takes another path, from the card to the network manager,
 * and the list is rebuilt when OnTuJianDataChange fires. Choosing a hero and scrolling both read
 * what the cards' last refresh left behind, so RrfreshHeroList has to run before SelectHero and
 * MoveToTargetHero.
 */
#include "features/heroes/book/HeroIllustratedBookPage.h"

#include <algorithm>
#include <tuple>

#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Model.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/StringFormat.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/book/HeroBookUi.h"
#include "features/heroes/book/HeroDrawAtlasDataMgr.h"
#include "features/heroes/book/HeroPictureBookDataMgr.h"
#include "features/heroes/book/HeroPictureBookNetMgr.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroStarUpMaterial.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIRoutine.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

constexpr uint32_t kBookTabSound = 5;

// Page and cards both listen to this event, so raising it is enough to move the highlight and
// refill the panel together; setting the page's hero directly would leave the cards behind.
void RaiseBookHero(uint32_t heroID) {
    if (auto* ui = GameEvent::Get<IHeroUI>()) ui->OnHeroIllustratedBookHeroChange(heroID);
}

}  // namespace

// ---- card

void HeroIllustratedbookPageItem::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_imgProfession = FindChildComponent<Engine::Image>("m_imgProfession");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_imgGrading = FindChildComponent<Engine::Image>("m_imgGrading");
    m_tfStar = FindChild("m_tfStar");
    m_tfRedNote = FindChild("m_tfRedNote");
    m_goGetAward = HeroUi::ObjectAt(*this, "m_goGetAward");
    m_textAwardNum = FindChildComponent<Engine::Text>("m_goGetAward/m_textAwardNum");
    m_goSelect = HeroUi::ObjectAt(*this, "m_goSelect");
}

void HeroIllustratedbookPageItem::RegisterEvent() {
    AddUIEvent(IHeroUI_Event::OnHeroIllustratedBookHeroChange(), this, &HeroIllustratedbookPageItem::SetSelectHero);
    AddUIEvent(IHeroUI_Event::OnHeroSkinDataChange(), this, &HeroIllustratedbookPageItem::RefreshPicture);
}

// Also runs as the skin-change handler, which can fire before the card has been given a hero;
// hence the null check.
void HeroIllustratedbookPageItem::RefreshPicture() {
    if (m_heroCfg == nullptr) return;
    if (const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(m_heroCfg->ModelID)) HeroUi::SetSprite(m_imgIcon.get(), model->CardImageName);
}

// The id is kept even when it belongs to another hero, because OnClickItem compares against it and
// RefreshData applies it again.
void HeroIllustratedbookPageItem::SetSelectHero(uint32_t heroID) {
    m_selectHeroID = heroID;
    HeroUi::SetActive(m_goSelect.get(), m_heroCfg != nullptr && heroID == m_heroCfg->HeroID);
}

// Cards are reused for other heroes when the filter changes, so what the previous hero left (grey,
// tint, overlay, highlight) is set again in both directions, not just switched on.
void HeroIllustratedbookPageItem::RefreshData(const ResDef::HeroBaseConfig* heroCfg, uint32_t initStar) {
    if (heroCfg == nullptr) return;
    m_heroCfg = heroCfg;
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    if (const ResDef::StarQualityConfig* q = cfg.GetStarQualityCfg(initStar)) HeroUi::SetSprite(m_imgBg.get(), q->StarQualityCardBgImg);
    HeroUi::SetSprite(m_imgProfession.get(), UICommonCfg::GetHeroProfessionIcon(heroCfg->ProfessionID));
    // Reads m_heroCfg, so it has to follow the assignment above.
    RefreshPicture();
    HeroUi::SetSprite(m_imgGrading.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(heroCfg->Grading), false));
    if (m_starItemGroup == nullptr && m_tfStar) m_starItemGroup = CreateWidgetByType<StarItemGroup>(m_tfStar.get());
    HeroUi::ShowStarRow(m_starItemGroup, initStar, Engine::TextAnchor::MiddleCenter);
    HeroPictureBookDataMgr& book = HeroPictureBookDataMgr::Instance();
    const bool collected = book.CheckTuJianUnlocked(heroCfg->HeroID);
    Engine::Image* images[] = {m_imgProfession.get(), m_imgBg.get(), m_imgGrading.get(), m_imgIcon.get()};
    // Grey follows the collected state alone; the tint further down follows the pending reward, so
    // the two are set independently.
    for (Engine::Image* img : images) WukGame::UISpriteHelper::SetGray(img, !collected);
    std::shared_ptr<RedNoteDynamicItem> child;
    if (const auto& node = book.IllustrateBookpRedItem()) child = node->GetDynamicChild(heroCfg->HeroID, "RedNoteDynamicItem");
    if (m_heroRedNoteIcon == nullptr && m_tfRedNote) m_heroRedNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNote.get(), true);
    if (m_heroRedNoteIcon && child) m_heroRedNoteIcon->Bind(child, RedNoteType::All);
    // The red note is the one source of the claimable state: the overlay, the tint, the click
    // behaviour and the page's choice of hero all follow this flag. Without a note node the card
    // counts as not claimable.
    canGetAward = child && child->SelfNote();
    HeroUi::SetActive(m_goGetAward.get(), canGetAward);
    // White restores the sprites' own colours once a reward has been claimed; without it the card
    // would stay darkened.
    const Engine::Color tint = canGetAward ? UICommonCfg::ParseColor(kAwardTint) : Engine::Color{1, 1, 1, 1};
    for (Engine::Image* img : images)
        if (img) img->SetColor(tint);
    // The card may now stand for a different hero than at the last selection event, so the
    // highlight is worked out again from the remembered id.
    SetSelectHero(m_selectHeroID);
    // Only the count of the booty's first row is shown. An ActiveBootyID of 0 means there is no
    // row to look up, and the text is left as it was.
    if (canGetAward && heroCfg->ActiveBootyID != 0) {
        auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<int32_t>(heroCfg->ActiveBootyID));
        if (rows && !rows->empty()) HeroUi::SetText(m_textAwardNum.get(), std::to_string(rows->front()->ItemCnt));
    }
}

// A pending reward takes the click: the first click on a claimable card sends the request and
// leaves the selection alone. When the collection data changes, the refresh clears canGetAward,
// and the next click selects the hero. Clicking the hero already selected raises nothing.
void HeroIllustratedbookPageItem::OnClickItem() {
    if (m_heroCfg == nullptr) return;
    if (canGetAward) {
        HeroPictureBookNetMgr::Instance().ReqHeroPictureBookFirstActive(m_heroCfg->HeroID);
        return;
    }
    if (m_heroCfg->HeroID != m_selectHeroID) RaiseBookHero(m_heroCfg->HeroID);
}

// ---- grading group

void HeroIllustratedBookItemGroup::ScriptGenerator() {
    m_imgGrading = FindChildComponent<Engine::Image>("m_imgGrading");
    m_tfItems = FindChild("m_tfItems");
    m_itemHero = HeroUi::ObjectAt(*this, "m_tfItems/m_itemHero");
    // The template stays hidden; only the cards cloned from it are meant to show.
    HeroUi::SetActive(m_itemHero.get(), false);
}

// Takes the list by value because it is sorted here, which leaves the caller's list in its own
// order.
void HeroIllustratedBookItemGroup::RefreshData(std::vector<const ResDef::HeroBaseConfig*> heroes, const ResDef::HeroGradingConfig& gradingConfig) {
    m_grading = gradingConfig.Grading;
    HeroUi::SetSprite(m_imgGrading.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(m_grading), false));
    const uint32_t initStar = gradingConfig.InitStar;
    if (heroes.size() > 1) {
        // Orders by the sort number of the hero's row at the grading's initial star, then by id.
        // With 1001 at sort number 3 and 1002 and 1021 both at 1, the cards run 1002, 1021, 1001.
        std::stable_sort(heroes.begin(), heroes.end(), [initStar](const ResDef::HeroBaseConfig* a, const ResDef::HeroBaseConfig* b) {
            const ResDef::HeroTuJianConfig* ra = HeroDrawAtlasDataMgr::GetHeroTuJianConfig(a->HeroID, initStar);
            const ResDef::HeroTuJianConfig* rb = HeroDrawAtlasDataMgr::GetHeroTuJianConfig(b->HeroID, initStar);
            if (ra && rb && ra->SortNum != rb->SortNum) return ra->SortNum < rb->SortNum;
            return a->HeroID < b->HeroID;
        });
    }
    AdjustIconNum(&m_listItem, static_cast<int>(heroes.size()), m_tfItems.get(), m_itemHero.get());
    // Bounded by both sizes, since the card list need not have the same length as the hero list.
    for (size_t i = 0; i < m_listItem.size() && i < heroes.size(); ++i) {
        HeroIllustratedbookPageItem* card = m_listItem[i];
        if (card == nullptr) continue;
        card->RefreshData(heroes[i], initStar);
        card->BindClickEvent([](HeroIllustratedbookPageItem* c) { c->OnClickItem(); });
    }
    // Settles this group's size now, so that the page's own rebuild of the group root can stack
    // the groups by their final heights.
    if (auto* rect = Engine::RectTransform::Of(transform())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// ---- page

void HeroIllustratedBookPage::ScriptGenerator() {
    m_scrollView = FindChildComponent<Engine::ScrollRect>("m_scrollView");
    m_tfViewport = FindChild("m_scrollView/Viewport");
    m_tfGroupRoot = FindChild("m_scrollView/Viewport/m_tfGroupRoot");
    m_itemGroup = HeroUi::ObjectAt(*this, "m_scrollView/Viewport/m_tfGroupRoot/m_itemGroup");
    m_tfTab = FindChild("m_tfTab");
    m_itemTab = HeroUi::ObjectAt(*this, "m_tfTab/m_itemTab");
    m_imgHeroBg = FindChildComponent<Engine::Image>("m_imgHeroBg");
    m_textName = FindChildComponent<Engine::Text>("Info/m_textName");
    m_textCV = FindChildComponent<Engine::Text>("Info/m_textCV");
    m_imgGrading = FindChildComponent<Engine::Image>("Info/m_imgGrading");
    m_imgProfession = FindChildComponent<Engine::Image>("Info/m_imgProfession");
    m_textPositioning = FindChildComponent<Engine::Text>("Info/m_textPositioning");
    m_tfHeroStar = FindChild("Info/m_tfHeroStar");
    m_tfSkill = FindChild("Info/m_tfSkill");
    m_goModel = FindChild("m_goModel");
    m_imgStatic = FindChildComponent<Engine::Image>("m_imgStatic");
    m_btnHero = FindChildComponent<Engine::Button>("m_btnHero");
    m_textCount = FindChildComponent<Engine::Text>("m_textCount");
    m_rectCurrency = FindChild("m_rectCurrency");
}

void HeroIllustratedBookPage::BindMemberProperty() {
    if (m_btnHero)
        m_btnHero->onClick.AddListener([this] {
            // No hero is selected until the first selection event arrives, and 0 stands for that
            // state.
            if (m_ActorModel && m_selectedHero != 0) m_ActorModel->OnClickHeroRandomPlayAnim(m_selectedHero);
        });
}

void HeroIllustratedBookPage::RegisterEvent() {
    AddUIEvent(IHeroUI_Event::OnHeroIllustratedBookHeroChange(), this, &HeroIllustratedBookPage::RefreshHeroInfo);
    // Rebuilds with the current filter, so a claim made under a profession tab does not throw the
    // player back to all heroes. The selection is not touched.
    AddUIEvent(IHeroUI_Event::OnTuJianDataChange(), [this] { RrfreshHeroList(m_ProfessionType); });
    // Only the panel's model is redrawn here; the cards handle the same event for their own
    // pictures.
    AddUIEvent(IHeroUI_Event::OnHeroSkinDataChange(), [this] {
        if (const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(m_selectedHero)) RefreshModel(*base);
    });
}

void HeroIllustratedBookPage::OnDestroy() {
    if (m_ActorModel) m_ActorModel->SetModelIdleAnim();
}

// Builds the page in dependency order: the actor widget and the list must exist before SelectHero,
// whose event makes RefreshHeroInfo draw the model. That event reaches the page only if
// RegisterEvent has already run.
void HeroIllustratedBookPage::OnCreate() {
    HeroUi::SetActive(m_itemGroup.get(), false);
    HeroUi::SetActive(m_itemTab.get(), false);
    if (m_rectCurrency) {
        if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(m_rectCurrency.get(), true)) bar->SetShowType(kCurrencyMask);
    }
    if (Engine::Transform* all = FindChild("m_tfTab/m_switchAll")) {
        m_switchAll = CreateWidget<SwitchTabItem>(all->sceneObject());
        if (m_switchAll) {
            m_switchAll->ClickSoundName = static_cast<int>(kBookTabSound);
            m_switchAll->SetState(true);
            // Profession 0 stands for no filter throughout the page.
            m_switchAll->BindClickEvent([this](SwitchTabItem*) { OnClickSwitchRaceTab(0); });
        }
    }
    if (m_goModel) m_ActorModel = CreateWidgetByType<UIActorWidget>(m_goModel.get(), true);
    RrfreshHeroList(0);
    HeroUi::SetText(m_textCount.get(), StringFormat::Format("{0}/{1}", HeroPictureBookDataMgr::Instance().GetTuJianDataCnt(),
                                                            HeroConfigMgr::Instance().GetHeroTotalCnt()));
    SelectHero();
    MoveToTargetHero();
    std::vector<const ResDef::HeroProfessionConfig*> profs;
    for (const auto& row : HeroConfigMgr::Instance().GetHeroProfessionConfigs()) profs.push_back(row.get());
    // Tabs and profession rows are matched by index, here and again in OnClickSwitchRaceTab, so
    // both must walk the table in the same order.
    AdjustIconNum(&m_raceabList, static_cast<int>(profs.size()), m_tfTab.get(), m_itemTab.get());
    for (size_t i = 0; i < m_raceabList.size() && i < profs.size(); ++i) {
        SwitchTabItem* tab = m_raceabList[i];
        if (tab == nullptr) continue;
        tab->ClickSoundName = static_cast<int>(kBookTabSound);
        HeroUi::SetSprite(tab->FindChildComponent<Engine::Image>("m_icon"), UICommonCfg::GetHeroProfessionIcon(profs[i]->ProfessionID));
        HeroUi::SetText(tab->FindChildComponent<Engine::Text>("m_professsionText"), profs[i]->ProfessionName);
        // Copied into a local so that the click handler holds its own id and does not depend on
        // the loop variable or the row vector, which are gone by the time of a click.
        const uint32_t id = profs[i]->ProfessionID;
        tab->BindClickEvent([this, id](SwitchTabItem*) { OnClickSwitchRaceTab(id); });
        tab->SetState(id == m_ProfessionType);
    }
}

// Fills one group per grading row, with m_itemGroupList[i] belonging to gradings[i]. Groups are
// created once and then reused; a grading without heroes under the filter is hidden, not removed,
// so the indexes stay aligned.
void HeroIllustratedBookPage::RrfreshHeroList(uint32_t professiontType) {
    m_ProfessionType = professiontType;
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    const auto& gradings = cfg.GetHeroGradingConfigs();
    while (m_itemGroupList.size() < gradings.size()) {
        auto* group = CreateWidgetByTemplate<HeroIllustratedBookItemGroup>(m_itemGroup.get(), m_tfGroupRoot.get(), true);
        // Leaves before the loop below, which indexes the group list by grading row and would run
        // past its end.
        if (group == nullptr) return;
        m_itemGroupList.push_back(group);
    }
    for (size_t i = 0; i < gradings.size(); ++i) {
        const ResDef::HeroGradingConfig& g = *gradings[i];
        auto heroes = professiontType == 0 ? cfg.GetHeroesByHeroGrading(g.Grading) : cfg.GetHeroesByHeroGradingAndProfession(g.Grading, professiontType);
        HeroIllustratedBookItemGroup* group = m_itemGroupList[i];
        if (!heroes || heroes->empty()) {
            group->Show(false);
            continue;
        }
        group->RefreshData(*heroes, g);
        if (g.Grading != 0) {
            // Moving each group to the front in turn reverses the table on screen: rows 2, 3, 4, 5
            // end up displayed as 5, 4, 3, 2. m_firstIndex is overwritten along the way and ends
            // on the last row moved, which is the topmost group. Grading 0 is neither moved nor
            // counted as the top.
            if (Engine::Transform* t = group->transform()) t->SetAsFirstSibling();
            m_firstIndex = static_cast<int>(i);
        }
        group->Show(true);
    }
    // A jump measures card and root rectangles without waiting a frame, so the layout has to be up
    // to date on return.
    if (auto* rect = Engine::RectTransform::Of(m_tfGroupRoot.get())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

std::vector<HeroIllustratedBookItemGroup*> HeroIllustratedBookPage::ShownGroups() const {
    std::vector<HeroIllustratedBookItemGroup*> out;
    for (HeroIllustratedBookItemGroup* g : m_itemGroupList)
        if (g && g->Visible()) out.push_back(g);
    // The display order is the reverse of the grading table.
    std::reverse(out.begin(), out.end());
    return out;
}

// Finds the first claimable card of the highest grading that has one and returns its hero, or 0 if
// no reward is pending. It also records the group and card indexes that MoveToTargetHero uses, so
// the call is more than a query.
uint32_t HeroIllustratedBookPage::GetSelectHeroID() {
    m_hasRedNoteGroupIndex = -1;
    uint32_t best = 0;
    for (size_t i = 0; i < m_itemGroupList.size(); ++i) {
        HeroIllustratedBookItemGroup* g = m_itemGroupList[i];
        if (g == nullptr || !g->Visible()) continue;
        const auto& cards = g->Cards();
        // The visibility test matters because a hidden card still holds the award flag of its last
        // refresh.
        auto it = std::find_if(cards.begin(), cards.end(), [](HeroIllustratedbookPageItem* c) { return c && c->Visible() && c->CanGetAward(); });
        if (it == cards.end()) continue;
        // Compares gradings, not positions, so the result does not rest on the table's order; on
        // equal gradings the earlier group stays.
        if (m_hasRedNoteGroupIndex >= 0 && g->Grading() <= m_itemGroupList[static_cast<size_t>(m_hasRedNoteGroupIndex)]->Grading()) continue;
        m_hasRedNoteGroupIndex = static_cast<int>(i);
        g->m_hasRedNoteIndex = static_cast<int>(it - cards.begin());
        // Hero() is set here: a card can only become claimable in RefreshData after its hero has
        // been stored.
        best = (*it)->Hero()->HeroID;
    }
    return best;
}

// Prefers a hero with a pending reward and otherwise takes the first card of the top group. With
// neither, nothing is raised and the old selection stays.
void HeroIllustratedBookPage::SelectHero() {
    uint32_t hero = GetSelectHeroID();
    if (hero == 0 && m_firstIndex >= 0 && static_cast<size_t>(m_firstIndex) < m_itemGroupList.size()) {
        HeroIllustratedBookItemGroup* top = m_itemGroupList[static_cast<size_t>(m_firstIndex)];
        // m_firstIndex keeps its old value when a filter leaves no group to show, so the group's
        // visibility has to be checked as well.
        if (top->Visible() && !top->Cards().empty() && top->Cards().front()->Hero()) hero = top->Cards().front()->Hero()->HeroID;
    }
    if (hero != 0) RaiseBookHero(hero);
}

// Fills the panel for the selected hero. An id without a config row changes nothing, not even
// m_selectedHero.
void HeroIllustratedBookPage::RefreshHeroInfo(uint32_t heroID) {
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(heroID);
    if (base == nullptr) return;
    m_selectedHero = heroID;
    // The sprite is set only when the name differs from the last one applied, so heroes sharing a
    // background do not reload it.
    if (base->HeroBgImage != m_imgHeroBgStr) {
        m_imgHeroBgStr = base->HeroBgImage;
        HeroUi::SetSprite(m_imgHeroBg.get(), m_imgHeroBgStr);
    }
    HeroUi::SetText(m_textName.get(), base->Name);
    HeroUi::SetText(m_textCV.get(), base->CVName.empty() ? std::string() : G::R(kTextCv, base->CVName));
    HeroUi::SetSprite(m_imgGrading.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(base->Grading), true));
    HeroUi::SetSprite(m_imgProfession.get(), UICommonCfg::GetHeroProfessionIcon(base->ProfessionID));
    HeroUi::SetText(m_textPositioning.get(), base->HeroPositioning);
    // Has to run before RefreshCurSKill: it resets star and level to the hero's starting values,
    // which the skill step then raises if the player owns a copy. In the other order the owned
    // values would be lost.
    RefreshCurHeroStar(*base);
    RefreshModel(*base);
    RefreshCurSKill(*base);
}

// Shows either the static picture or the live model and hides the other. The choice rests on
// ModelDetailFile being empty; a missing model row leaves what was shown before.
void HeroIllustratedBookPage::RefreshModel(const ResDef::HeroBaseConfig& base) {
    const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(base.ModelID);
    if (model == nullptr) return;
    if (model->ModelDetailFile.empty()) {
        HeroUi::SetActive(m_imgStatic.get(), true);
        HeroUi::SetSprite(m_imgStatic.get(), model->StaticImageName);
        if (m_imgStatic) {
            Engine::Transform* t = m_imgStatic->transform();
            t->SetLocalScale({model->UIScale, model->UIScale, model->UIScale});
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(t)) rt->SetAnchoredPosition({model->ModelUIHorOffset, model->ModelUIVerOffset});
        }
        HeroUi::SetActive(m_goModel.get(), false);
        return;
    }
    HeroUi::SetActive(m_imgStatic.get(), false);
    HeroUi::SetActive(m_goModel.get(), true);
    if (m_ActorModel) {
        m_ActorModel->UpdateModel(UIActorModelType::Hero, model->ModelID, true);
        m_ActorModel->SetSortingOrder(5);
    }
    if (m_goModel) {
        // A negative x scale mirrors the model horizontally: with UIScale 1.2 and IsOutHorTurn 1
        // the scale is (-1.2, 1.2, 1.2).
        const float x = model->IsOutHorTurn == 1 ? -model->UIScale : model->UIScale;
        m_goModel->SetLocalScale({x, model->UIScale, model->UIScale});
    }
}

// Shows the skills at the level of the player's best copy of the hero, or at the starting star and
// level 0 if none is owned. OnPageShowed calls it again so that changes to the owned copies are
// picked up.
void HeroIllustratedBookPage::RefreshCurSKill(const ResDef::HeroBaseConfig& base) {
    const uint32_t heroID = base.HeroID;
    if (HeroDataMgr* roster = HeroRoleData::MainRoster()) {
        if (auto owned = roster->GetHeroListByHeroID(heroID); owned && !owned->empty()) {
            // Descending by star, then level, then HeroNO, so a 5-star copy at level 10 comes
            // before a 4-star one at level 80.
            std::stable_sort(owned->begin(), owned->end(), [](const HeroDataEntryPtr& a, const HeroDataEntryPtr& b) {
                return std::tie(a->Star, a->HeroLv, a->HeroNO) > std::tie(b->Star, b->HeroLv, b->HeroNO);
            });
            m_curMaxStar = owned->front()->Star;
            m_curMaxHeroLv = owned->front()->HeroLv;
        }
    }
    m_curHeroEntry = std::make_shared<HeroDataEntry>();
    m_curHeroEntry->UpdateNoActiveHero(heroID, m_curMaxHeroLv, m_curMaxStar, false);
    const uint32_t n = HeroConfigMgr::Instance().GetHeroSkillCount(heroID);
    while (m_curskillList.size() < n) {
        auto* item = CreateWidgetByType<DetailSkillItem>(m_tfSkill.get());
        if (item == nullptr) break;
        m_curskillList.push_back(item);
    }
    // Slots are never destroyed, so those left over from a hero with more skills are hidden.
    for (size_t i = 0; i < m_curskillList.size(); ++i) m_curskillList[i]->Show(i < n);
    const bool collected = HeroPictureBookDataMgr::Instance().CheckTuJianUnlocked(heroID);
    for (size_t i = 0; i < n && i < m_curskillList.size(); ++i) {
        int32_t index = static_cast<int32_t>(i);
        bool grey = !collected;
        // With three or more skills, slots 1 and 2 swap their skills and are never grey. For an
        // uncollected hero with three skills the slots show 0 (grey), 2 and 1; with two skills
        // they show 0 and 1, both grey.
        if (n >= 3 && (i == 1 || i == 2)) {
            index = i == 1 ? 2 : 1;
            grey = false;
        }
        m_curskillList[i]->RefreshData(m_curHeroEntry, index, grey, true, true);
    }
}

void HeroIllustratedBookPage::OnClickSwitchRaceTab(uint32_t professionID) {
    m_ProfessionType = professionID;
    if (m_switchAll) m_switchAll->SetState(professionID == 0);
    const auto& profs = HeroConfigMgr::Instance().GetHeroProfessionConfigs();
    for (size_t i = 0; i < m_raceabList.size() && i < profs.size(); ++i)
        if (m_raceabList[i]) m_raceabList[i]->SetState(profs[i]->ProfessionID == professionID && professionID != 0);
    RrfreshHeroList(professionID);
    SelectHero();
    MoveToTargetHero();
}

// Scrolls to the claimable card, or to the top of the list when there is none. A routine still
// waiting is dropped first, so quick tab changes lead to one scroll.
void HeroIllustratedBookPage::MoveToTargetHero() {
    if (m_moveRoutine) m_moveRoutine->Dispose();
    // The page is passed as an argument, not captured: the lambda object dies with this statement,
    // whereas a coroutine's parameters live on in its frame.
    m_moveRoutine = StartUIRoutine(
        [](HeroIllustratedBookPage* self) -> UIStepRoutine {
            co_yield GuideDelay(1, true);
            // Searched again after the wait, because the list may have been rebuilt in that frame
            // and older indexes could point at another card.
            const uint32_t hero = self->GetSelectHeroID();
            HeroIllustratedbookPageItem* card = nullptr;
            if (hero != 0 && self->m_hasRedNoteGroupIndex >= 0) {
                HeroIllustratedBookItemGroup* g = self->m_itemGroupList[static_cast<size_t>(self->m_hasRedNoteGroupIndex)];
                if (g->m_hasRedNoteIndex >= 0 && static_cast<size_t>(g->m_hasRedNoteIndex) < g->Cards().size())
                    card = g->Cards()[static_cast<size_t>(g->m_hasRedNoteIndex)];
            }
            if (card != nullptr) {
                self->MoveToTarget(card);
            } else if (self->m_tfGroupRoot && self->m_tfViewport) {
                Engine::Vector3 pos = self->m_tfGroupRoot->position();
                pos.y = BookWorldRect(self->m_tfViewport.get()).yMax();
                self->m_tfGroupRoot->SetPosition(pos);
            }
            // Ends any remaining scroll motion, which would otherwise carry the list away from the
            // position just set.
            if (self->m_scrollView) self->m_scrollView->StopMovement();
            self->m_moveRoutine.reset();
        }(this),
        true);
}

void HeroIllustratedBookPage::RefreshCurHeroStar(const ResDef::HeroBaseConfig& base) {
    const ResDef::HeroGradingConfig* g = HeroConfigMgr::Instance().GetHeroGradingConfig(base.Grading);
    if (g == nullptr) return;
    if (m_curHeroStarItemList == nullptr && m_tfHeroStar) m_curHeroStarItemList = CreateWidgetByType<StarItemGroup>(m_tfHeroStar.get());
    HeroUi::ShowStarRow(m_curHeroStarItemList, g->InitStar, Engine::TextAnchor::MiddleLeft);
    m_curMaxStar = g->InitStar;
    m_curMaxHeroLv = 0;
}

// Cancels a waiting scroll first; otherwise it would run a frame later and move the list off the
// card jumped to.
void HeroIllustratedBookPage::MoveToApointedHero(HeroIllustratedbookPageItem* card) {
    if (m_moveRoutine) m_moveRoutine->Dispose();
    MoveToTarget(card);
}

// Brings the card's top to the viewport's top, held back at the ends of the list. The end cases
// treat the root's position.y as its top edge.
void HeroIllustratedBookPage::MoveToTarget(HeroIllustratedbookPageItem* card) {
    if (card == nullptr || !m_tfGroupRoot || !m_tfViewport) return;
    const Engine::Rect c = BookWorldRect(card->transform());
    const Engine::Rect v = BookWorldRect(m_tfViewport.get());
    const Engine::Rect root = BookWorldRect(m_tfGroupRoot.get());
    const float shift = c.yMax() - v.yMax();
    const float newBottom = root.yMin() - shift;
    const float newTop = root.yMax() - shift;
    Engine::Vector3 pos = m_tfGroupRoot->position();
    // The list would end above the viewport's bottom. With the viewport at 0 to 100, the root at
    // -200 to 100 and the card's top at -150, shift is -250 and newBottom 50, so y becomes 0 + 300
    // and the root spans 0 to 300.
    if (v.yMin() < newBottom) {
        pos.y = v.yMin() + root.height;
    } else if (v.yMax() > newTop) {
        pos.y = v.yMax();
    } else {
        pos.y -= shift;
    }
    m_tfGroupRoot->SetPosition(pos);
}

void HeroIllustratedBookPage::OnPageShowed(int, int) {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing. The match is exact: a hero id stored as a signed int would not count as a jump.
    const auto* type = std::any_cast<int32_t>(&ShareData1());
    const auto* heroId = std::any_cast<uint32_t>(&ShareData2());
    // The hero main window's jump to a hero of this page.
    if (type != nullptr && *type == static_cast<int32_t>(HeroSubType::Illustratedbook) && heroId != nullptr) {
        // Copied before the share data is cleared, since heroId points into it. Clearing makes the
        // jump one-time, so showing the page again does not repeat it.
        const uint32_t id = *heroId;
        m_jumpedHeroId = id;
        SetShareData1({});
        SetShareData2({});
        if (HeroConfigMgr::Instance().GetHeroBaseConfig(id) == nullptr) return;
        for (HeroIllustratedBookItemGroup* g : m_itemGroupList) {
            for (HeroIllustratedbookPageItem* card : g->Cards()) {
                if (card->Hero() == nullptr || card->Hero()->HeroID != id) continue;
                MoveToApointedHero(card);
                RaiseBookHero(id);
                return;
            }
        }
    }
    // Reached on an ordinary show, and also when the jump's hero has no card in the groups.
    if (const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(m_selectedHero)) RefreshCurSKill(*base);
}

}  // namespace KyvGame
