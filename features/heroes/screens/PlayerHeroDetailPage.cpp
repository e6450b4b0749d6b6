/*
 * Shows one hero of another player in a read-only window, and draws a plan-list cell for such a
 * hero. Open pairs the roster entry with a copy of the public attribute record and hands both to
 * RefreshPage once the window exists. RefreshPage keeps them in members, and the rule button later
 * reads those to open the attribute window. The node references must be bound before the buttons
 * are wired and the child widgets created. RefreshPage may run again on an open window, so it
 * hides or resets what the previous hero left in its widgets.
 */
#include "features/heroes/screens/PlayerHeroDetailPage.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/Hero.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "config/schema/Model.h"
#include "config/schema/ResCommon.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroAttrInfoUI.h"
#include "features/heroes/screens/HeroDetailWidgets.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/screens/HeroPlanPage.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/heroes/screens/HeroStarUpMaterial.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/StarItemGroup.h"
#include "session/player/OtherPlayerData.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Which attribute group and slot the record's first three entries go to.
constexpr std::pair<size_t, size_t> kAttrSlots[] = {{0, 0}, {0, 1}, {1, 0}};
// One group more than kAttrSlots reaches: the table addresses groups 0 and 1, so the third group
// is reset on a refresh but gets no entry.
constexpr int kAttrGroups = 3;

}  // namespace

// The strings must match the node names of the window's layout. The code that uses these
// references tests most of them first, so a part without its node is skipped.
void PlayerHeroDetailPage::ScriptGenerator() {
    m_imgHeroBigImg = FindChildComponent<Engine::Image>("m_imgHeroBigImg");
    m_imgGrading = FindChildComponent<Engine::Image>("m_imgGrading");
    m_imgProfession = FindChildComponent<Engine::Image>("m_imgProfession");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_textPositioning = FindChildComponent<Engine::Text>("m_textPositioning");
    m_textFightValue = FindChildComponent<Engine::Text>("m_textFightValue");
    m_tfStarNode = FindChild("m_tfStarNode");
    m_goModel = FindChild("m_goModel");
    m_imgStatic = FindChildComponent<Engine::Image>("m_imgStatic");
    m_rectCurAttr = FindChild("m_rectCurAttr");
    m_itemGroupAttr = HeroUi::ObjectAt(*this, "m_rectCurAttr/m_itemGroupAttr");
    m_tfSkillContent = FindChild("m_tfSkillContent");
    m_tfMiJiContent = FindChild("m_tfMiJiContent");
    m_tfEquipContent = FindChild("m_tfEquipContent");
    m_tfBadgeNode = FindChild("m_tfBadgeNode");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_btnRule = FindChildComponent<Engine::Button>("m_btnRule");
}

void PlayerHeroDetailPage::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnRule) m_btnRule->onClick.AddListener([this] { OnClickRuleBtn(); });
}

void PlayerHeroDetailPage::OnCreate() {
    // This node is the pattern RefreshPage gives to AdjustIconNum together with its parent. It is
    // switched off so that it doesn't show as a group of its own.
    HeroUi::SetActive(m_itemGroupAttr.get(), false);
    // The star row and the actor viewer are made once per window and reused by later refreshes.
    // Without its host node the pointer stays null, which RefreshPage checks before it loads a
    // model.
    if (m_tfStarNode) m_starItemGroup = CreateWidgetByType<StarItemGroup>(m_tfStarNode.get());
    if (m_goModel) m_ActorModel = CreateWidgetByType<UIActorWidget>(m_goModel.get(), true);
}

void PlayerHeroDetailPage::Open(const OtherPlayerData& player, size_t heroIndex) {
    HeroDataMgr* roster = HeroRoleData::OtherRoster(player);
    const net::CSPublicHeroData& pub = player.PublicHeroData();
    // The count in the record is capped by the size of its list, so an index that passes the check
    // below is inside both. With HeroNum 2, index 1 opens the window and index 2 does nothing.
    const size_t count = std::min<size_t>(pub.HeroNum, pub.HeroList.size());
    UIManager* mgr = UISys::Mgr();
    if (!roster || heroIndex >= count || mgr == nullptr) return;
    // The index selects a slot of the line-up and the slot's HeroNO finds the hero in the roster.
    // Level, stars and skin thus come from the roster entry, the attributes from the slot itself.
    HeroDataEntryPtr entry = roster->GetDataEntry(pub.HeroList[heroIndex].HeroEntry.HeroNO);
    if (!entry) return;
    // The window is shown asynchronously, so the callback may run after Open has returned and
    // `player` is gone. It therefore holds its own copy of the record and shares the roster entry
    // instead of keeping references.
    auto attrs = std::make_shared<net::CSPublicHeroAttrData>();
    pub.HeroList[heroIndex].HeroAttrData.CopyTo(*attrs);
    mgr->ShowWindowAsync<PlayerHeroDetailPage>([entry, attrs](PlayerHeroDetailPage* ui) {
        if (ui) ui->RefreshPage(entry, *attrs);
    });
}

void PlayerHeroDetailPage::OnClickRuleBtn() {
    UIManager* mgr = UISys::Mgr();
    // The hero and the record are set by RefreshPage, so a press before the first successful
    // refresh does nothing.
    if (mgr == nullptr || !m_heroData || !m_attrRecord) return;
    // The callback shares ownership of the record. Should RefreshPage put a new one into
    // m_attrRecord before the window arrives, the span still points at live entries. Its length is
    // the AttrCount that RefreshPage has already bounded.
    mgr->ShowWindowAsync<HeroAttrInfoUI>([hero = m_heroData, record = m_attrRecord](HeroAttrInfoUI* w) {
        if (w) w->Init(std::span<const net::CSPublicAttrImpactData>(record->AttrList.data(), static_cast<size_t>(record->AttrCount)), hero);
    });
}

uint32_t PlayerHeroDetailPage::ShownModelId(const HeroDataEntry& hero, uint32_t modelId) {
    // The hook may be unset, so it is tested before the call. No worn skin, no hook or a skin
    // without a model all lead back to `modelId`.
    if (hero.SkinId == 0 || !ConfigHooks::GetSkinModelID) return modelId;
    const std::optional<uint32_t> skin = ConfigHooks::GetSkinModelID(hero.HeroId, hero.SkinId);
    return skin ? *skin : modelId;
}

std::vector<int32_t> PlayerHeroDetailPage::SkillOrder(uint32_t skillCount) {
    std::vector<int32_t> order;
    for (uint32_t i = 0; i < skillCount; ++i) order.push_back(static_cast<int32_t>(i));
    // Positions are widgets and values are skill indexes: four skills give 0, 2, 1, 3. With two
    // skills there is no index 2 to swap in, so the order stays 0, 1.
    if (order.size() >= 3) std::swap(order[1], order[2]);
    return order;
}

// The entry comes by value, so the window's own Hero() can be passed in again. The record is
// copied further down, so the caller may change or free it after the call.
void PlayerHeroDetailPage::RefreshPage(HeroDataEntryPtr heroData, const net::CSPublicHeroAttrData& heroAttrData) {
    m_heroData = std::move(heroData);
    if (!m_heroData) return;
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(m_heroData->HeroId);
    if (base == nullptr) return;
    // The treasures, equipment and badge are the viewed player's, kept by their own features.
    if (HeroScreenHooks::ShowOtherPlayerTreasures && m_tfMiJiContent)
        HeroScreenHooks::ShowOtherPlayerTreasures(*this, m_tfMiJiContent.get(), base->ProfessionID);
    // Without a model row the portrait and both model views stay as they are, while the texts,
    // attributes and skills below are still filled.
    if (const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(base->ModelID)) {
        HeroUi::SetSprite(m_imgHeroBigImg.get(), model->HeadImgName);
        // An empty ModelDetailFile selects the still picture. Each branch also switches the other
        // view off, because the hero shown before may have used it.
        const bool still = model->ModelDetailFile.empty();
        if (still) {
            HeroUi::SetActive(m_imgStatic.get(), true);
            HeroUi::SetSprite(m_imgStatic.get(), model->StaticImageName, true);
            if (m_imgStatic) {
                m_imgStatic->transform()->SetLocalScale({model->UIScale, model->UIScale, model->UIScale});
                if (auto* rt = Engine::RectTransform::Of(m_imgStatic->transform())) rt->SetAnchoredPosition({model->ModelUIHorOffset, model->ModelUIVerOffset});
            }
            HeroUi::SetActive(m_goModel.get(), false);
        } else {
            HeroUi::SetActive(m_goModel.get(), true);
            HeroUi::SetActive(m_imgStatic.get(), false);
            // The skin page of the player's own hero owns the model viewer while it shows.
            const bool skinPage = HeroScreenHooks::IsInSkinPanel && HeroScreenHooks::IsInSkinPanel();
            // When this is skipped the viewer keeps the model it had, although the rest of the
            // page changes to the new hero. The model follows at the next refresh made with the
            // skin page closed.
            if (m_ActorModel && !skinPage) {
                m_ActorModel->UpdateModel(UIActorModelType::Hero, ShownModelId(*m_heroData, model->ModelID), true);
                m_ActorModel->UpdateDisplaySkeletonAnim("idle", true, false);
            }
            if (m_goModel) {
                // A negative x scale mirrors the model: UIScale 1.5 with IsOutHorTurn 1 gives
                // (-1.5, 1.5, 1.5).
                const float x = model->IsOutHorTurn == 1 ? -model->UIScale : model->UIScale;
                m_goModel->SetLocalScale({x, model->UIScale, model->UIScale});
            }
        }
    }
    HeroUi::SetSprite(m_imgGrading.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(base->Grading), true));
    HeroUi::SetSprite(m_imgProfession.get(), UICommonCfg::GetHeroProfessionIcon(base->ProfessionID));
    HeroUi::SetText(m_textName.get(), base->Name);
    HeroUi::SetText(m_textPositioning.get(), base->HeroPositioning);
    HeroUi::ShowStarRow(m_starItemGroup, m_heroData->Star, Engine::TextAnchor::MiddleLeft);
    HeroUi::SetText(m_textFightValue.get(), HeroPlanPage::GetFightValueText(static_cast<float>(m_heroData->FightVal)));

    // The record is outside input: only the entries it holds are shown.
    m_baseAttrList.clear();
    // Negative counts are raised to 0 before the cast, since -1 as size_t would be huge and the
    // minimum would then pick the whole list. A count above the list's size is cut to that size.
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max(heroAttrData.AttrCount, 0)), heroAttrData.AttrList.size());
    m_attrRecord = std::make_shared<net::CSPublicHeroAttrData>();
    heroAttrData.CopyTo(*m_attrRecord);
    // CopyTo brought the count over as received, so the bounded one replaces it. OnClickRuleBtn
    // takes the length of its span from here without a further check.
    m_attrRecord->AttrCount = static_cast<int32_t>(count);
    for (size_t i = 0; i < count; ++i) {
        auto copy = std::make_unique<net::CSPublicAttrImpactData>();
        heroAttrData.AttrList[i].CopyTo(*copy);
        m_baseAttrList.push_back(std::move(copy));
    }
    AdjustIconNum(&m_curAttrList, kAttrGroups, m_rectCurAttr.get(), m_itemGroupAttr.get());
    // All groups are cleared before any is filled, because the new record may be shorter than the
    // last. Going from two entries to one would otherwise leave the old value in group 0 slot 1.
    for (HeroDetailPageItemGroupAttr* group : m_curAttrList)
        if (group) group->Reset();
    // The loop ends at the shorter of the table and the record. One entry fills group 0 slot 0,
    // and a third goes to group 1 slot 0. Further entries aren't drawn here but remain in the
    // record for the attribute window.
    for (size_t i = 0; i < std::size(kAttrSlots) && i < m_baseAttrList.size(); ++i) {
        const auto [g, slot] = kAttrSlots[i];
        if (g < m_curAttrList.size() && m_curAttrList[g] != nullptr) m_curAttrList[g]->UpdateAttrItem(slot, m_heroData, *m_baseAttrList[i]);
    }

    const std::vector<int32_t> order = SkillOrder(HeroConfigMgr::Instance().GetHeroSkillCount(m_heroData->HeroId));
    // Widgets are added up to the largest skill count shown so far and then reused. The break
    // matters: a failed creation doesn't grow the list, so the loop would never end.
    while (m_curskillList.size() < order.size() && m_tfSkillContent) {
        DetailSkillItem* item = CreateWidgetByType<DetailSkillItem>(m_tfSkillContent.get());
        if (item == nullptr) break;
        m_curskillList.push_back(item);
    }
    // This walks the widgets and not the skills, so surplus ones get hidden. After a hero with
    // four skills, one with three hides the fourth widget, and order[3] is never read.
    for (size_t i = 0; i < m_curskillList.size(); ++i) {
        m_curskillList[i]->Show(i < order.size());
        if (i < order.size()) m_curskillList[i]->RefreshData(m_heroData, order[i], false, false, true);
    }
    // The hooks run again on each full refresh with the same parent node, so an implementation
    // must cope with what it put there before.
    if (HeroScreenHooks::ShowOtherPlayerEquips && m_tfEquipContent)
        HeroScreenHooks::ShowOtherPlayerEquips(*this, m_tfEquipContent.get(), *base, m_heroData->HeroLv);
    if (HeroScreenHooks::ShowOtherPlayerBadge && m_tfBadgeNode)
        HeroScreenHooks::ShowOtherPlayerBadge(*this, m_tfBadgeNode.get(), base->ProfessionID);
}

// ---- OtherPlayerHeroPlanPageItem

void OtherPlayerHeroPlanPageItem::ScriptGenerator() {
    m_btnHeroInfo = FindChildComponent<Engine::Button>("m_btnHeroInfo");
    m_imgBG = FindChildComponent<Engine::Image>("m_btnHeroInfo/m_imgBG");
    m_imgIcon = FindChildComponent<Engine::Image>("m_btnHeroInfo/Heromask/m_imgIcon");
    m_imgKpkuang = FindChildComponent<Engine::Image>("m_btnHeroInfo/m_imgKpkuang");
    m_imgAttricon = FindChildComponent<Engine::Image>("m_btnHeroInfo/m_imgAttricon");
    m_textLv = FindChildComponent<Engine::Text>("m_btnHeroInfo/m_textLv");
    m_textHeroName = FindChildComponent<Engine::Text>("m_btnHeroInfo/m_textHeroName");
    m_tfStarNode = FindChild("m_btnHeroInfo/m_tfStarNode");
    m_btnLvUp = FindChildComponent<Engine::Button>("m_btnLvUp");
    m_btnFight = FindChildComponent<Engine::Button>("m_btnFight");
}

void OtherPlayerHeroPlanPageItem::BindMemberProperty() {
    // The lambda captures nothing, so the hero and level-up buttons can share it: in this cell
    // both just announce a click reset. The event interface is looked up at the press and may be
    // null.
    auto reset = [] {
        if (auto* e = GameEvent::Get<IHeroUI>()) e->ResetHeroClickPage();
    };
    if (m_btnHeroInfo) m_btnHeroInfo->onClick.AddListener(reset);
    if (m_btnLvUp) m_btnLvUp->onClick.AddListener(reset);
    if (m_btnFight) m_btnFight->onClick.AddListener([this] { OnClickFightBtn(); });
}

void OtherPlayerHeroPlanPageItem::UpdateItem(HeroDataEntryPtr entry, bool bfightPlan, bool bBigItem) {
    m_heroData = std::move(entry);
    m_bfightPlan = bfightPlan;
    // A null entry leaves the cell looking as before, but the stored hero is now null, so the
    // fight button no longer announces anything.
    if (!m_heroData) return;
    const int quality = static_cast<int>(m_heroData->Quality);
    HeroUi::SetSprite(m_imgBG.get(), UICommonCfg::GetHeroQualityBGImgName(quality, false));
    HeroUi::SetSprite(m_imgKpkuang.get(), UICommonCfg::GetHeroQualityImgName(quality, bBigItem));
    if (const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(m_heroData->HeroId)) {
        // The profession id doubles as the attribute id here, so the icon is that of the attribute
        // row with the same number.
        if (const ResDef::AttrDataConfig* attr = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(static_cast<int32_t>(base->ProfessionID)))
            HeroUi::SetSprite(m_imgAttricon.get(), attr->smallIcon, true);
        HeroUi::SetText(m_textHeroName.get(), base->Name);
    }
    HeroUi::SetSprite(m_imgIcon.get(), m_heroData->Icon);
    HeroUi::SetText(m_textLv.get(), G::R(kTextLevel, std::to_string(m_heroData->HeroLv)));
    HeroUi::SetActive(m_textLv.get(), true);
    HeroUi::SetActive(m_textHeroName.get(), true);
}

void OtherPlayerHeroPlanPageItem::OnClickFightBtn() {
    auto* e = GameEvent::Get<IHeroUI>();
    if (e == nullptr || !m_heroData) return;
    // Listeners get a raw pointer to the entry, whose shared ownership stays with the cell. One
    // that wants to keep the hero longer must not rely on this pointer alone.
    if (m_isInWorldBossPlan) e->ShowWorldBossHeroFight(m_heroData.get());
    else e->ShowHeroFight(m_heroData.get());
}

}  // namespace KyvGame
