/*
 * Fills the battle's hero choice windows and the chapter unlock window, and turns a tap on a
 * choice into a battle command. Each window first binds its template's nodes and hides the item
 * template; the caller then passes a list, and item widgets are made from that template and filled
 * from config tables. Widgets are kept in the window's list, so a second call refills them. The
 * battle windows tie their pause to creation and destruction, and the unlock window raises an
 * event on destruction, so neither depends on how the window was closed.
 */
#include "features/heroes/book/BattleHeroPickUI.h"

#include <memory>

#include "battle/actor/ActorRef.h"
#include "battle/player/HeroEntity.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Item.h"
#include "config/schema/Model.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/RectTransform.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/battle/BattleSkillsBookUI.h"
#include "features/battle/BattleTeamWidgets.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

const ResDef::HeroBaseConfig* PickBase(uint32_t heroId) { return HeroConfigMgr::Instance().GetHeroBaseConfig(heroId); }

// A null base passes through as a null model, so callers need to test only the final result.
const ResDef::ModelConfig* PickModel(const ResDef::HeroBaseConfig* base) {
    return base ? ModelConfigMgr::Instance().GetModelCfg(base->ModelID) : nullptr;
}

}  // namespace

// ---- deploy pick

void SelectBattleHeroItem::ScriptGenerator() {
    m_imgQuality = FindChildComponent<Engine::Image>("m_imgQuality");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textHeroName = FindChildComponent<Engine::Text>("m_textHeroName");
    m_imgTypeIcon = FindChildComponent<Engine::Image>("m_imgTypeIcon");
    m_goLevelBg = HeroUi::ObjectAt(*this, "m_goLevelBg");
    // The level text sits under m_goLevelBg, so hiding that object hides the number with it.
    m_textLevel = FindChildComponent<Engine::Text>("m_goLevelBg/m_textLevel");
    m_goArousal = HeroUi::ObjectAt(*this, "m_goArousal");
    // The button is on the item's own root object, not on a child, so the whole card takes the
    // tap.
    m_btnClick = OwnComponent<Engine::Button>();
}

void SelectBattleHeroItem::BindMemberProperty() {
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { SelectHero(); });
}

// Fills the card in stages and stops where config is missing. Level and badge are set in any case;
// without a base config nothing more is, and with an unknown profession only the type icon is
// added.
void SelectBattleHeroItem::Init(const BattleCore::HeroBaseData& heroInfo, bool isMain) {
    m_heroId = heroInfo.heroID;
    m_isMain = isMain;
    HeroConfigMgr& cfg = HeroConfigMgr::Instance();
    HeroUi::SetText(m_textLevel.get(), std::to_string(heroInfo.heroLevel));
    const ResDef::HeroCompositeInfoCfg* composite = cfg.GetHeroCompositeCfg(heroInfo.heroID, heroInfo.heroStar, heroInfo.heroLevel);
    // Awakening is read from the composite config for this hero, star and level: a non-empty
    // WakeIcon means awakened. Exactly one of the two badges is shown, and a missing config row
    // counts as not awakened, so the level shows.
    const bool awakened = composite != nullptr && !composite->WakeIcon.empty();
    HeroUi::SetActive(m_goArousal.get(), awakened);
    HeroUi::SetActive(m_goLevelBg.get(), !awakened);
    const ResDef::HeroBaseConfig* base = PickBase(heroInfo.heroID);
    if (base == nullptr) return;
    HeroUi::SetSprite(m_imgTypeIcon.get(), UICommonCfg::GetHeroProfessionIcon(base->ProfessionID));
    // The profession config is looked up only as a condition; its contents are not used here.
    if (cfg.GetHeroProfessionCfgByID(base->ProfessionID) == nullptr) return;
    HeroUi::SetText(m_textHeroName.get(), base->Name);
    if (const ResDef::StarQualityConfig* q = cfg.GetStarQualityCfg(heroInfo.heroStar)) HeroUi::SetSprite(m_imgQuality.get(), q->StarQualityCardBgImg);
    // The hooks are optional. With none installed the skin is 0, which stands for no skin worn.
    const uint32_t skin = HeroHooks::WearingSkinId ? HeroHooks::WearingSkinId(heroInfo.heroID) : 0;
    // A picture is asked for only when a skin is worn, and the hook may still answer with nothing.
    // The model's card image is the fallback in both cases: a hero with skin 7 and a known picture
    // shows that picture, one with skin 0 shows CardImageName.
    std::optional<std::string> skinPic = skin != 0 && HeroHooks::SkinCardPic ? HeroHooks::SkinCardPic(heroInfo.heroID, skin) : std::nullopt;
    if (skinPic) {
        HeroUi::SetSprite(m_imgIcon.get(), *skinPic);
    } else if (const ResDef::ModelConfig* model = PickModel(base)) {
        HeroUi::SetSprite(m_imgIcon.get(), model->CardImageName);
    }
}

// Uses the id and main flag stored by the latest Init, so after an item is reused the command
// matches the hero it now shows.
void SelectBattleHeroItem::SelectHero() {
    // The battle drops the command once it has finished; the window closes in any case.
    BattleCoreSys::Instance().SelectHero(m_heroId, m_isMain);
    if (UIWindow* w = OwnerWindow()) w->Close();
}

void SelectBattleHeroUI::ScriptGenerator() {
    m_tfHeroList = FindChild("m_tfHeroList");
    m_goEmbattleHeroItem = HeroUi::ObjectAt(*this, "m_tfHeroList/m_goEmbattleHeroItem");
    m_textTips = FindChildComponent<Engine::Text>("m_textTips");
    m_tfTeam = FindChild("m_tfTeam");
    m_tfEquip = FindChild("m_tfEquip");
}

void SelectBattleHeroUI::OnCreate() {
    // The hold is keyed by this window's own name and released in OnDestroy rather than in
    // SelectHero. Closing without a pick therefore lifts it too, and another open choice window
    // keeps its own hold.
    BattlePauseHolders::Instance().Hold(kPauseHolder);
    // The template stays hidden and serves only as the source for clones, which InitHeroList shows
    // one by one.
    HeroUi::SetActive(m_goEmbattleHeroItem.get(), false);
    if (m_tfTeam) m_teamWidget = CreateWidgetByType<BattleTeamWidget>(m_tfTeam.get(), true);
    if (m_tfEquip) m_equipWidget = CreateWidgetByType<BattleEquipWidget>(m_tfEquip.get(), true);
}

void SelectBattleHeroUI::OnDestroy() { BattlePauseHolders::Instance().Release(kPauseHolder); }

// Refills existing items by index and makes new ones only past the end of the list. An offer of
// two makes two items; a following offer of one refills the first and hides the second; a later
// offer of three shows both again and makes one more.
void SelectBattleHeroUI::InitHeroList(const std::vector<BattleCore::HeroBaseData>& heroList, bool infoIsMain) {
    HeroUi::SetText(m_textTips.get(), G::R(infoIsMain ? kTextMain : kTextOther));
    for (size_t i = 0; i < heroList.size(); ++i) {
        if (i >= list.size()) {
            auto* item = CreateWidgetByTemplate<SelectBattleHeroItem>(m_goEmbattleHeroItem.get(), m_tfHeroList.get(), true);
            // If a widget cannot be made, filling stops here and the items already filled stay.
            if (item == nullptr) return;
            // The index is fixed at creation, so an item keeps its object name through later
            // offers.
            if (item->gameObject()) item->gameObject()->SetName("BattleSelectHeroItem_" + std::to_string(i));
            list.push_back(item);
        }
        // Needed for reused items, which a shorter offer may have hidden.
        list[i]->Show(true);
        list[i]->Init(heroList[i], infoIsMain);
    }
    // A later, shorter offer leaves no stale hero to pick.
    for (size_t i = heroList.size(); i < list.size(); ++i) list[i]->Show(false);
}

// ---- upgrade pick

void UpgradeBattleHeroItem::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_imgTypeIcon = FindChildComponent<Engine::Image>("m_imgTypeIcon");
    m_textHeroName = FindChildComponent<Engine::Text>("m_textHeroName");
    m_textUpgradeDesc = FindChildComponent<Engine::Text>("m_textUpgradeDesc");
    m_gotaizi = HeroUi::ObjectAt(*this, "m_gotaizi");
    m_goAddtaizi = HeroUi::ObjectAt(*this, "m_goAddtaizi");
    m_goLight = HeroUi::ObjectAt(*this, "m_goLight");
    m_tfAttr = FindChild("m_tfAttr");
    m_btnClick = OwnComponent<Engine::Button>();
}

void UpgradeBattleHeroItem::BindMemberProperty() {
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { SelectHero(); });
}

// Fills the card from a live battle hero. The entity is read only during this call; the item keeps
// just its config id, so it does not depend on the hero staying alive.
void UpgradeBattleHeroItem::Init(const BattleCore::HeroEntity& heroEntity) {
    m_heroId = heroEntity.ActorConfigId();
    const ResDef::HeroBaseConfig* base = PickBase(m_heroId);
    if (base != nullptr) {
        // The icon comes from the attribute table, with the profession id used as the attribute
        // id, unlike the deploy card, which asks UICommonCfg.
        if (const ResDef::AttrDataConfig* attr = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(static_cast<int32_t>(base->ProfessionID)))
            HeroUi::SetSprite(m_imgTypeIcon.get(), attr->smallIcon, true);
        HeroUi::SetText(m_textHeroName.get(), base->Name);
        if (const ResDef::ModelConfig* model = PickModel(base)) HeroUi::SetSprite(m_imgIcon.get(), model->ImgName);
    }
    // HeroLv is signed, so a negative value is raised to 0 before the cast; -1 would otherwise
    // become 4294967295 and be looked up as a level.
    const auto level = static_cast<uint32_t>(heroEntity.HeroLv < 0 ? 0 : heroEntity.HeroLv);
    // The description is looked up with star 1 and the hero's current level. Without such a row
    // the text is left as it is.
    if (const ResDef::HeroCompositeInfoCfg* c = HeroConfigMgr::Instance().GetHeroCompositeCfg(m_heroId, 1, level))
        HeroUi::SetText(m_textUpgradeDesc.get(), c->UpgradeDesc);
}

void UpgradeBattleHeroItem::SelectHero() {
    BattleCoreSys::Instance().UpgradeHero(m_heroId);
    if (UIWindow* w = OwnerWindow()) w->Close();
}

void UpgradeBattleHeroUI::ScriptGenerator() {
    m_tfHeroList = FindChild("m_tfHeroList");
    m_goEmbattleHeroItem = HeroUi::ObjectAt(*this, "m_tfHeroList/m_goEmbattleHeroItem");
}

void UpgradeBattleHeroUI::OnCreate() {
    BattlePauseHolders::Instance().Hold(kPauseHolder);
    HeroUi::SetActive(m_goEmbattleHeroItem.get(), false);
}

void UpgradeBattleHeroUI::OnDestroy() { BattlePauseHolders::Instance().Release(kPauseHolder); }

void UpgradeBattleHeroUI::InitHeroList(const std::vector<BattleCore::HeroEntity*>& heroList) {
    AdjustIconNum(&list, static_cast<int>(heroList.size()), m_tfHeroList.get(), m_goEmbattleHeroItem.get());
    // Bounded by both lengths, and null entries on either side are skipped, so an item is filled
    // only where a widget and a hero share an index.
    for (size_t i = 0; i < list.size() && i < heroList.size(); ++i)
        if (list[i] && heroList[i]) list[i]->Init(*heroList[i]);
}

void UpgradeBattleHeroUI::ShowOffer(const std::vector<BattleCore::HeroEntity*>& heroList) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The raw pointers are turned into ActorRefs at once, while the heroes are known to be alive;
    // the raw ones could dangle by the time the window is up.
    std::vector<BattleCore::ActorRef> held(heroList.begin(), heroList.end());
    // The refs are captured by value because the callback can run long after this function and the
    // caller's list are gone.
    mgr->ShowWindowAsync<UpgradeBattleHeroUI>([held](UpgradeBattleHeroUI* w) {
        if (w == nullptr) return;
        std::vector<BattleCore::HeroEntity*> live;
        // The downcast holds because every ref was built from a HeroEntity pointer. Order is kept:
        // if the first of two heroes has been freed, the second becomes item 0.
        for (const BattleCore::ActorRef& ref : held)
            if (BattleCore::ActorEntity* actor = ref.get()) live.push_back(static_cast<BattleCore::HeroEntity*>(actor));
        if (live.empty()) {
            // Closing also ends the pause that OnCreate took, since OnDestroy releases it.
            w->Close();
            return;
        }
        w->InitHeroList(live);
    });
}

// ---- chapter unlock

void UnlockChapterUIItem::ScriptGenerator() {
    m_tfItemRoot = FindChild("m_tfItemRoot");
    m_goName = HeroUi::ObjectAt(*this, "m_goName");
    m_textName = FindChildComponent<Engine::Text>("m_goName/m_textName");
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
    // Measured while binding, before the skill form can resize the box. Without a description or a
    // rect transform the size stays zero.
    if (auto* rt = m_textDesc ? Engine::RectTransform::Of(m_textDesc->transform()) : nullptr) m_descSize = rt->rect().size();
}

void UnlockChapterUIItem::InitItem(const ResDef::HeroBaseConfig* cfg) {
    if (cfg == nullptr) return;
    // Made on first use and reused by later calls.
    if (m_rewardItem == nullptr && m_tfItemRoot) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfItemRoot.get());
    if (m_rewardItem) {
        const int32_t hero = static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HERO);
        // The common reward tap: the hero's screen.
        m_rewardItem->InitItem(cfg->HeroID, 1, hero, true);
        // A hero is passed with a count of 1, and that number is not displayed.
        m_rewardItem->ActiveNum(false);
    }
    HeroUi::SetText(m_textName.get(), cfg->Name);
    HeroUi::SetText(m_textDesc.get(), cfg->Desc);
}

void UnlockChapterUIItem::InitItem(const ResDef::GamePlayGongFaCfg* cfg) {
    if (cfg == nullptr) return;
    if (m_skillItem == nullptr && m_tfItemRoot) m_skillItem = CreateWidgetByType<GongFaItem>(m_tfItemRoot.get());
    if (m_skillItem) m_skillItem->UpdateItem(cfg, nullptr);
    HeroUi::SetActive(m_goName.get(), false);
    if (m_textDesc) {
        if (auto* rt = Engine::RectTransform::Of(m_textDesc->transform())) {
            rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, m_descSize.x);
            // Computed from the stored template size, not from the current one, so repeated calls
            // agree: a laid-out height of 40 gives 80 each time instead of 80 and then 160.
            rt->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, m_descSize.y * 2);
        }
        m_textDesc->SetFontSize(kSkillDescFontSize);
    }
    HeroUi::SetText(m_textDesc.get(), cfg->GongFaDesc);
}

void UnlockChapterResultUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_tfContent = FindChild("m_tfContent");
    m_itemTemp = HeroUi::ObjectAt(*this, "m_tfContent/m_itemTemp");
}

void UnlockChapterResultUI::OnCreate() {
    HeroUi::SetActive(m_itemTemp.get(), false);
    // Plays once for each window created; refilling through InitUI does not repeat it.
    HeroUi::PlaySound(kSoundUnlock);
}

// Raised from OnDestroy so that listeners hear of the closing whichever way it happened. Without
// an event interface nothing is sent.
void UnlockChapterResultUI::OnDestroy() {
    if (auto* e = GameEvent::Get<ILevelUI>()) e->OnUnlockChapterResultUIClose();
}

// The hero form. A null config leaves its item as the template laid it out or as an earlier call
// filled it, because InitItem returns at once.
void UnlockChapterResultUI::InitUI(const std::vector<const ResDef::HeroBaseConfig*>& cfgList) {
    AdjustIconNum(&m_unlockItems, static_cast<int>(cfgList.size()), m_tfContent.get(), m_itemTemp.get());
    for (size_t i = 0; i < m_unlockItems.size() && i < cfgList.size(); ++i)
        if (m_unlockItems[i]) m_unlockItems[i]->InitItem(cfgList[i]);
    HeroUi::SetText(m_textTitle.get(), G::R(kTextHeroTitle));
}

// The skill form, sharing the item list with the hero form. The pointer type of the elements
// selects the matching InitItem overload.
void UnlockChapterResultUI::InitUI(std::span<const ResDef::GamePlayGongFaCfg* const> cfgList) {
    AdjustIconNum(&m_unlockItems, static_cast<int>(cfgList.size()), m_tfContent.get(), m_itemTemp.get());
    for (size_t i = 0; i < m_unlockItems.size() && i < cfgList.size(); ++i)
        if (m_unlockItems[i]) m_unlockItems[i]->InitItem(cfgList[i]);
    HeroUi::SetText(m_textTitle.get(), G::R(kTextSkillTitle));
}

}  // namespace KyvGame
