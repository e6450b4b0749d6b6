/*
 * Joins the hero feature to the battle, shop, profile, main screen and common widgets, which call
 * it through hook slots, factories and jump names. Install fills these once; the answers are
 * worked out at call time from the main roster or a viewed player's roster, so they follow login
 * and may be asked before it. Windows open asynchronously, so their callbacks capture what they
 * need and test for null. Two adapters let common widgets hold hero widgets that may die before
 * them. Tour later presses through an open hero window and tallies what each press brought up.
 */
#include "app/HeroWiring.h"
#include "app/Screenshots.h"
#include "app/WidgetUnder.h"
#include "app/WindowTour.h"

#include <functional>
#include <memory>
#include <span>
#include <optional>
#include <vector>

#include "battle_client/session/BattleClientHooks.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "core/util/StringFormat.h"
#include "engine/Debug.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroFetterDataMgr.h"
#include "features/heroes/data/HeroNetMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/data/HeroSessionHooks.h"
#include "features/heroes/screens/HeroAttrInfoUI.h"
#include "features/heroes/screens/HeroDecomposeUI.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroDetailPage.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroOneClickStarUpUI.h"
#include "features/heroes/screens/HeroPlanPage.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "features/heroes/screens/PlayerHeroDetailPage.h"
#include "features/heroes/screens/HeroRewardFace.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/heroes/screens/HeroSkillTips.h"
#include "features/heroes/screens/HeroSpSkillIconItem.h"
#include "features/heroes/screens/HeroStarUpPage.h"
#include "features/heroes/screens/HeroUpLvUI.h"
#include "features/main/MainScreenHooks.h"
#include "features/shop/ShopHooks.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "ui/common/CommonUIController.h"
#include "ui/common/DescriptionTipsUI.h"
#include "ui/common/HeroItemIcon.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/PlayerProfilePages.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Guards the reads of role data below: without a current player the hooks answer with a zero or an
// empty value instead of asking HeroRoleData for a role's attributes.
bool RoleLoggedIn() { return DataCenterSys::Instance().CurPlayerData() != nullptr; }

// What the main screen shows of the heroes: the line-up's hero of each profession, the role's own
// attributes and the global bonuses.
void AnswerMainScreen() {
    // Each link may be missing: no roster yet, no fighting hero of that profession, or no config
    // row for the hero. All three end as nullopt, so a caller that gets a value can use its base
    // pointer. The second field says whether the model table has a row for the hero's model.
    MainScreenHooks::GetFightHeroByProfession = [](uint32_t professionId) -> std::optional<MainScreenHooks::ShowHero> {
        HeroDataMgr* roster = HeroRoleData::MainRoster();
        HeroDataEntryPtr hero = roster ? roster->GetFightHeroDataByProfession(professionId) : nullptr;
        const ResDef::HeroBaseConfig* base = hero ? hero->BaseCfg() : nullptr;
        if (base == nullptr) return std::nullopt;
        return MainScreenHooks::ShowHero{base, ModelConfigMgr::Instance().GetModelCfg(base->ModelID) != nullptr};
    };
    MainScreenHooks::GetPlayerAttrValue = [](int32_t attrType) {
        // Zero stands both for no role and for an attribute whose value is zero; a caller that
        // must tell them apart has HasGlobalAttrMgr to ask.
        return RoleLoggedIn() ? HeroRoleData::Instance().AttrData().GetValueByKey(attrType) : 0.0f;
    };
    MainScreenHooks::HasGlobalAttrMgr = [] { return RoleLoggedIn(); };
    MainScreenHooks::GetGlobalAttr = [](int32_t attrType) -> std::optional<MainScreenHooks::GlobalAttr> {
        if (!RoleLoggedIn()) return std::nullopt;
        const ActorAttrImpactData* data =
            HeroRoleData::Instance().GlobalAttrMgr().GetOneTypeData(static_cast<ActorAttrDataType>(attrType));
        // An attribute type without data gives nullopt, the same answer as having no role, and not
        // a bonus of zero.
        if (data == nullptr) return std::nullopt;
        return MainScreenHooks::GlobalAttr{data->m_value, static_cast<int32_t>(data->m_addType)};
    };
}

// The common widgets' view of the shared hero icon.
class HeroItemIconOf final : public IHeroItemIcon {
public:
    // The widget is kept as a plain pointer beside a weak token of its life, so this adapter
    // neither owns the widget nor keeps it alive.
    explicit HeroItemIconOf(HeroItem* item) : m_item(item), m_alive(item->LivenessToken()) {}
    void RefreshData(uint32_t heroId, bool bBigItem, bool isShowGrading, bool isSeven, bool isFirstRefresh,
                     uint32_t skinId) override {
        if (HeroItem* item = Live()) item->RefreshData(heroId, bBigItem, isShowGrading, isSeven, isFirstRefresh, skinId);
    }
    void RefreshData(const OtherPlayerHero& hero) override {
        HeroItem* item = Live();
        if (item == nullptr) return;
        // The icon draws from a roster entry, but another player's hero has none in the role's own
        // roster. A temporary entry is filled with the id, level and star, and the skin is set
        // before the icon reads it.
        auto entry = std::make_shared<HeroDataEntry>();
        entry->UpdateNoActiveHero(hero.HeroID, hero.Level, hero.Star, false);
        entry->SkinId = hero.CurSkinID;
        item->RefreshData(entry);
    }
    void SetCallBack(std::function<void()> onClick) override {
        // The item passes itself to its callback while the common interface takes no argument, so
        // this wrapper drops it. It also tests the inner function, since calling an empty
        // std::function throws.
        if (HeroItem* item = Live()) item->SetCallBack([onClick = std::move(onClick)](HeroItem*) {
            if (onClick) onClick();
        });
    }
    UIWindowBase* Widget() const override { return Live(); }

private:
    // The token has to be tested first: once it has expired the pointer may dangle, and asking
    // IsDestroyed through it would read freed memory. The second test catches a widget already
    // destroyed while its object still exists.
    HeroItem* Live() const { return m_alive.expired() || m_item->IsDestroyed() ? nullptr : m_item; }

    HeroItem* m_item;
    std::weak_ptr<const void> m_alive;
};

// The common widgets' view of the line-up card.
class HeroPlanCardOf final : public IHeroPlanCard {
public:
    explicit HeroPlanCardOf(HeroPlanPageItem* item) : m_item(item), m_alive(item->LivenessToken()) {}
    void UpdateItemInfo(const OtherPlayerData& player, uint32_t heroId) override {
        HeroPlanPageItem* item = Live();
        HeroDataMgr* roster = HeroRoleData::OtherRoster(player);
        HeroDataEntryPtr entry = roster ? roster->GetDataEntryForID(heroId) : nullptr;
        // With the card gone, no roster for that player or the hero absent from it, nothing is
        // drawn and the card keeps what it showed before.
        if (item == nullptr || entry == nullptr) return;
        item->UpdateItemInfo(entry, false, false);
    }
    void SetClicks(bool isMyHeroDetail, bool isItemClick) override {
        if (HeroPlanPageItem* item = Live()) {
            item->IsMyHeroDetail = isMyHeroDetail;
            item->IsItemCanClick = isItemClick;
        }
    }
    UIWindowBase* Widget() const override { return Live(); }

private:
    // Same order as in the icon adapter: the token before the pointer is followed.
    HeroPlanPageItem* Live() const { return m_alive.expired() || m_item->IsDestroyed() ? nullptr : m_item; }

    HeroPlanPageItem* m_item;
    std::weak_ptr<const void> m_alive;
};

// The hero window on a tab (0 keeps its default page), at a hero.
void OpenHeroWindowAt(int32_t tab, uint32_t heroId, std::function<void()> onOpened) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->ShowWindowAsync<HeroMainUI>([tab, heroId, onOpened = std::move(onOpened)](HeroMainUI* window) {
        if (window == nullptr) return;
        // The tab and hero are set before onOpened runs, so whoever waits for the jump finds the
        // window already in place. If no window was made, onOpened is not called.
        window->OnJumpMainShop(tab, heroId);
        if (onOpened) onOpened();
    });
}

}  // namespace

// Controllers and modules already registered under a name are kept, while hook slots are plainly
// assigned, so the last assignment wins. The registries are used only during the call; no lambda
// holds on to them.
void HeroWiring::Install(DataCenterRegistry& modules, UIControllerRegistry& controllers) {
    // Another player's line-up hero opens read-only from the profile window.
    ProfileHooks::openHeroDetail = [](const OtherPlayerData& player, size_t heroIndex) { PlayerHeroDetailPage::Open(player, heroIndex); };
    InstallHeroSessionHooks();
    // A battle the client starts on its own fights with the role's plan, in slot order.
    BattleClientHooks::CurPlanHeroes = [] {
        // Empty slots are left out, so an index in the result is not a slot number: with slots 0
        // and 2 filled and slot 1 empty, the hero of slot 2 comes out at index 1. Without a roster
        // the plan is empty.
        std::vector<PlanHero> plan;
        if (HeroDataMgr* roster = HeroRoleData::MainRoster()) {
            for (const auto& slot : roster->GetFightPlanAttrs())
                if (slot) plan.push_back(PlanHero{slot->HeroId, slot->HeroLv, slot->Star});
        }
        return plan;
    };
    if (!controllers.Contains("HeroUIControll"))
        controllers.Register("HeroUIControll", [] { return std::make_unique<HeroUIControll>(); });
    // The written return type matters: a lambda without it would deduce a plain value and try to
    // copy the singleton instead of handing out a reference to it.
    if (!modules.ContainsModule("HeroNetMgr"))
        modules.RegisterModule("HeroNetMgr", []() -> IDataCenterModule& { return HeroNetMgr::Instance(); });
    if (!modules.ContainsModule("HeroFetterDataMgr"))
        modules.RegisterModule("HeroFetterDataMgr", []() -> IDataCenterModule& { return HeroFetterDataMgr::Instance(); });
    CommonUIController::heroOwned = [](uint32_t heroId) {
        HeroDataMgr* roster = HeroRoleData::MainRoster();
        // Before the roster exists no hero counts as owned.
        return roster != nullptr && roster->HaveOwnerHero(heroId);
    };
    // HaveOwnerHero answers false both for a missing roster and for a hero not owned; this hook
    // lets the shop tell the two apart.
    ShopHooks::HasHeroRoster = [] { return HeroRoleData::MainRoster() != nullptr; };
    ShopHooks::HaveOwnerHero = [](uint32_t heroId) {
        HeroDataMgr* roster = HeroRoleData::MainRoster();
        return roster != nullptr && roster->HaveOwnerHero(heroId);
    };
    // A jump to the hero window may name its tab and a hero after the jump's own id.
    UIJumpTargets::Register("HeroMainUI", [](std::span<const uint32_t> params, std::function<void()> onOpened) {
        // Missing parameters fall back to 0. For example {9, 3, 1001} opens tab 3 at hero 1001,
        // {9, 3} opens tab 3 with hero 0, and {9} leaves both at 0, which keeps the default page.
        const int32_t tab = params.size() > 1 ? static_cast<int32_t>(params[1]) : 0;
        OpenHeroWindowAt(tab, params.size() > 2 ? params[2] : 0, std::move(onOpened));
    });
    // A hero reward's click, [window, booty type, hero id, count, GID]: the atlas tab at that hero.
    UIJumpTargets::Register("HeroMainUI.Atlas", [](std::span<const uint32_t> params, std::function<void()> onOpened) {
        // The hero id sits at index 2, as in the plain jump, but index 1 holds the booty type here
        // and must not be read as a tab; the tab is therefore fixed.
        OpenHeroWindowAt(static_cast<int32_t>(HeroSubType::Illustratedbook), params.size() > 2 ? params[2] : 0,
                         std::move(onOpened));
    });
    // Gives null when the widget could not be made, so an adapter is never built around a null
    // item, whose token its constructor reads at once.
    HeroItemIcon::create = [](UIWindowBase& owner, Engine::Transform* parent) -> std::unique_ptr<IHeroItemIcon> {
        HeroItem* item = owner.CreateWidgetByType<HeroItem>(parent, true);
        return item ? std::make_unique<HeroItemIconOf>(item) : nullptr;
    };
    HeroPlanCard::create = [](UIWindowBase& owner, Engine::Transform* parent,
                              Engine::SceneObject* tmpl) -> std::unique_ptr<IHeroPlanCard> {
        // Unlike the icon, the card is made from a template object that the caller supplies.
        HeroPlanPageItem* item = owner.CreateWidgetByTemplate<HeroPlanPageItem>(tmpl, parent, true);
        return item ? std::make_unique<HeroPlanCardOf>(item) : nullptr;
    };
    // A viewed player's line-up: the filled slots of that roster's current fight plan.
    PlayerCardHooks::fightPlan = [](const OtherPlayerData& player) {
        std::vector<uint32_t> heroes;
        HeroDataMgr* roster = HeroRoleData::OtherRoster(player);
        if (roster == nullptr) return heroes;
        // Null entries mark empty slots and are dropped, so the ids keep the plan's order but not
        // its slot positions.
        for (const HeroDataEntryPtr& e : roster->GetCurFightPlanList())
            if (e != nullptr) heroes.push_back(e->HeroId);
        return heroes;
    };
    // A viewed player's hero cards: the roster this feature keeps of that player, sorted.
    PlayerCardHooks::roster = [](const OtherPlayerData& player) {
        std::vector<PlayerCardHero> cards;
        HeroDataMgr* roster = HeroRoleData::OtherRoster(player);
        if (roster == nullptr) return cards;
        for (const HeroDataEntryPtr& e : roster->GetAllHeroList(true)) {
            if (e == nullptr) continue;
            // The card is a snapshot: the upgrade flags are worked out now, and a later change to
            // the entry shows only when the roster is asked for again.
            PlayerCardHero card;
            card.HeroId = e->HeroId;
            card.HeroLv = e->HeroLv;
            card.Star = e->Star;
            card.ViewStarCount = e->ViewStarCount;
            card.Quality = static_cast<int32_t>(e->Quality);
            const ResDef::HeroBaseConfig* base = e->BaseCfg();
            // A hero without a config row still gets a card, with grading 0.
            card.Grading = base ? static_cast<int32_t>(base->Grading) : 0;
            card.Icon = e->Icon;
            card.Name = e->Name;
            card.IsFight = e->IsFight;
            card.CanUpLevel = e->CheckUpLvCondition();
            card.CanUpBreak = e->CanUpBreak();
            cards.push_back(std::move(card));
        }
        return cards;
    };
    // Rewards of booty type hero show the hero icon.
    RewardItemFaces::Register(static_cast<int32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_HERO),
                              [] { return std::make_unique<HeroRewardFace>(); });
    AnswerMainScreen();
    // A stage row of the special-talent tips shows that stage's badge for the hero the tips are about.
    DescriptionTipsHooks::showSpSkillIcon = [](UIWindowBase& row, Engine::Transform* root, const SkillTipHero& hero, uint32_t stage) {
        HeroSpSkillIconItem* icon = WidgetUnder<HeroSpSkillIconItem>(row, root);
        // A row without this widget is left as it is; the rest of the tips does not depend on the
        // badge.
        if (icon == nullptr) return;
        auto entry = std::make_shared<HeroDataEntry>();
        entry->UpdateNoActiveHero(hero.HeroID, hero.HeroLv, hero.Star, false);
        // Set by hand because the call above is given only id, level and star, while the badge
        // also needs the talent level.
        entry->HeroSpSkillLv = hero.HeroSpSkillLv;
        icon->UpdateData(entry, static_cast<int32_t>(stage), false);
    };
    HeroScreenHooks::OpenDecomposeUI = [] {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<HeroDecomposeUI>(nullptr, false, true);
    };
    UIJumpTargets::Register("HeroDecomposeUI", [](std::span<const uint32_t>, std::function<void()> onOpened) {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<HeroDecomposeUI>([onOpened](HeroDecomposeUI* w) {
                // The jump counts as opened only once the window exists, so a failed load leaves
                // onOpened uncalled.
                if (w && onOpened) onOpened();
            }, false, true);
    });
    HeroScreenHooks::OpenOneClickStarUpUI = [] {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<HeroOneClickStarUpUI>(nullptr, false, true);
    };
    HeroScreenHooks::OpenHeroUpLvUI = [](uint32_t heroNo) {
        UIManager* mgr = UISys::Mgr();
        if (mgr == nullptr) return;
        // A fresh popup for each rise: an open one goes first. One still loading is not closed; it shows
        // the latest hero once made.
        if (HeroUpLvUI* open = mgr->GetWindow<HeroUpLvUI>(); open != nullptr && !open->IsInLoading()) open->Close();
        // The hero number is captured by value, as this function has returned by the time the
        // popup is made.
        mgr->ShowWindowAsync<HeroUpLvUI>([heroNo](HeroUpLvUI* made) {
            if (made) made->UpdateUI(heroNo);
        }, false, true);
    };
    HeroScreenHooks::OpenHeroCallUI = [](uint32_t heroNo) {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<HeroCallUI>([heroNo](HeroCallUI* w) {
                if (w) w->UpdateUI(heroNo);
            }, false, true);
    };
    HeroScreenHooks::ShowSpGeniusTips = [](HeroDataEntry* hero, Engine::Vector3 pos, const ResDef::SkillLvUpConfig* skill,
                                           uint32_t stage) {
        UIManager* mgr = UISys::Mgr();
        if (hero == nullptr || mgr == nullptr) return;
        // The hero comes as a raw pointer that may be gone when the tips window is made, so its
        // values are copied out now. The skill row is still captured as a pointer and must outlive
        // the load.
        const SkillTipHero tipHero = ToSkillTipHero(*hero);
        mgr->ShowWindowAsync<DescriptionSpGeniusTipsUI>([tipHero, pos, skill, stage](DescriptionSpGeniusTipsUI* w) {
            if (w) w->RefreshDesc(tipHero, pos, skill, stage);
        }, false, false);
    };
    HeroScreenHooks::OpenOneKeyCongratUI = [](const std::shared_ptr<net::CSHeroOneKeyStarUpRes>& res) {
        // Capturing the shared pointer keeps the server's reply alive until the window has read
        // it.
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<OneClickStarUpCongratUI>([res](OneClickStarUpCongratUI* w) {
                if (w) w->Init(res);
            }, false, true);
    };
}

// Does nothing for a window of another kind. For the hero window it logs the roster, looks into
// the side windows, then goes on to hero detail, attributes and star-up. The steps build on each
// other, so a failed one in the later part ends the tour there.
void HeroWiring::Tour(UIWindow* opened) {
    auto* heroes = dynamic_cast<HeroMainUI*>(opened);
    if (heroes == nullptr) return;
    HeroMainUI& window = *heroes;
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    Engine::Debug::Log(StringFormat::Format("tour: hero window with {0} tabs, {1} heroes, {2} in the plan",
                                            window.OpenPageTypes().size(), roster ? roster->GetHeroAllCnt() : 0,
                                            roster ? roster->GetFightPlanID().size() : 0));
    HeroPage* page = window.Page();
    HeroPlanPage* plan = page ? page->PlanPage() : nullptr;
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // Presses a control of the hero window and logs the window it opened; a control the player cannot
    // see is a failed step.
    auto press = [&window, mgr](Engine::Button* button, const std::string& what) {
        if (!TourPress(button, what)) return;
        UIWindow* opened = mgr->GetCurTopWindow();
        // The top window is read straight after the press, so the new window must already be up.
        // If the hero window is still on top, or nothing is, the press led nowhere.
        if (opened == nullptr || opened == &window) {
            TourTally::Failed(what);
            return;
        }
        TourTally::Opened(what, opened->TypeName());
        // Pictured now: it closes before this frame's canvas step, where its picture would be taken.
        Screenshots::TakeWindow(opened->TypeName());
        // Closing brings the hero window back to the top; left open, this window would be taken
        // for the result of the next press.
        opened->Close();
    };
    if (plan != nullptr) {
        // The resonance place shows only with its function open: a role whose gate is shut skips it.
        if (HeroFuncOpen(ResDef::FuncType::FUNC_TYPE_HERO_GONGMING, false)) {
            press(plan->m_btnGongMing.get(), "hero resonance");
        } else {
            // A closed function is a state of the role and not a fault of the screen, so it is
            // tallied as skipped instead of failed.
            TourTally::Skipped("hero resonance", StringFormat::Format("function {0} is not open for this role",
                                                                       static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_HERO_GONGMING)));
        }
        press(plan->m_btnZhenRong.get(), "hero line-up rewards");
    }
    press(window.m_btnDecompose.get(), "hero decomposition");
    // The detail area opens from a selected hero's card, the star-up page from its tab. The star-up
    // page is looked at on the first listed hero whose next star asks for materials, as a player looks
    // where there is something to see; on the selected hero when no listed hero has one.
    HeroDetailAreaPage* detail = page ? page->DetailPage() : nullptr;
    // The remaining steps start from a selected card and end in the detail area; with either
    // missing there is nothing to press.
    if (plan == nullptr || detail == nullptr || !plan->SelectedHero()) return;
    HeroPlanPageItem* card = nullptr;
    HeroPlanPageItem* growing = nullptr;
    // One pass looks for two cards: the one of the selected hero and the first whose next star
    // costs materials. They may be the same card, or either may stay null.
    for (HeroPlanPageItemGroup* row : plan->Rows()) {
        if (row == nullptr) continue;
        for (HeroPlanPageItem* item : row->Items()) {
            if (item == nullptr || !item->Hero()) continue;
            // Matched by HeroNO, the number that the selection checks below compare as well.
            if (item->Hero()->HeroNO == plan->SelectedHero()->HeroNO) card = item;
            const ResDef::HeroStarGrowUpConfig* next = item->Hero()->HeroStarGrowUpNxtConfig();
            // The null test on growing keeps the first match. A hero without a further star has no
            // next row, and a next star without costs would show no material slots.
            if (growing == nullptr && next != nullptr && !next->HeroStarUpCostList.empty()) growing = item;
        }
    }
    // A growing hero that is not selected needs two presses on its card: this one moves the
    // selection, the later one opens the detail. When it is selected already, the extra press must
    // be left out.
    if (growing != nullptr && growing != card) {
        if (!TourPress(growing->m_btnHeroInfo.get(), StringFormat::Format("the card of hero {0}", growing->Hero()->HeroId))) return;
        // A press can succeed without moving the selection; going on would then picture one hero
        // while the log speaks of another.
        if (!plan->SelectedHero() || plan->SelectedHero()->HeroNO != growing->Hero()->HeroNO) {
            TourTally::Failed(StringFormat::Format("hero card (hero {0} was not selected)", growing->Hero()->HeroId));
            return;
        }
        card = growing;
    }
    // Reached with null only when the selected hero has no card and no listed hero asks for
    // materials, since a growing card has replaced it above.
    if (card == nullptr) {
        TourTally::Failed("hero detail (the selected hero has no card in the list)");
        return;
    }
    if (!TourPress(card->m_btnHeroInfo.get(), "hero detail") || page == nullptr || !page->IsShowDetail()) return;
    SwitchPageMgr* tabs = detail->CurSwitchPageMgr();
    // The detail tab's info button opens every attribute of the hero; a fixed-value attribute with a
    // percent twin shows both values in one row.
    if (HeroDetailPage* info = tabs ? tabs->GetChildPage<HeroDetailPage>() : nullptr) {
        if (!TourPress(info->m_btnInfo.get(), "hero attributes")) return;
        auto* attrs = dynamic_cast<HeroAttrInfoUI*>(mgr->GetCurTopWindow());
        // A null or differently typed top window fails the cast, so a press that opened the wrong
        // window is also counted as failed.
        if (attrs == nullptr) {
            TourTally::Failed("hero attributes");
            return;
        }
        int rows = 0, paired = 0;
        // Looping over the addresses of both group lists runs one body for basic and special
        // attributes without copying either list.
        for (const auto* groups : {&attrs->BasicGroups(), &attrs->SpecialGroups()}) {
            for (const HeroAttrInfoAttrGroupItem* group : *groups) {
                for (const HeroAttrInfoAttrItem* row : group->Rows()) {
                    ++rows;
                    // The separator marks a pair: "120 | 5%" counts as a row and as paired, "120"
                    // as a row only.
                    if (row->m_textAttrVal && row->m_textAttrVal->text().find(" | ") != std::string::npos) ++paired;
                }
            }
        }
        TourTally::Opened("hero attributes", attrs->TypeName());
        Engine::Debug::Log(StringFormat::Format("tour: hero attributes show {0} rows, {1} beside their percent twin", rows, paired));
        Screenshots::TakeWindow(attrs->TypeName());
        // Must close before the star-up tab is pressed, because that tab lies in the hero window
        // underneath.
        attrs->Close();
    }
    SwitchTabItem* starTab = tabs ? tabs->GetTabById(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_STARUP)) : nullptr;
    // A tab that is absent or hidden means the hero has no star-up page, which is tallied as
    // skipped.
    if (starTab == nullptr || !starTab->gameObject() || !starTab->gameObject()->activeInHierarchy()) {
        TourTally::Skipped("hero star-up tab", StringFormat::Format("hero {0} has no star growth", plan->SelectedHero()->HeroId));
        return;
    }
    if (!TourPress(starTab->gameObject()->GetComponent<Engine::Button>(), "hero star-up tab")) return;
    // The tab manager needs no null test here, because a star-up tab could only have come from it.
    HeroStarUpPage* starUp = tabs->GetChildPage<HeroStarUpPage>();
    if (starUp == nullptr || !starUp->Hero()) {
        TourTally::Failed("hero star-up tab");
        return;
    }
    Engine::Debug::Log(StringFormat::Format("tour: hero star-up tab shows hero {0} at star {1} with {2} material slots",
                                            starUp->Hero()->HeroId, starUp->Hero()->Star, starUp->Slots().size()));
    // Pictured under the page's own name, since it is a page inside the hero window and not a
    // window. Detail area and star-up tab are left open.
    Screenshots::TakeWindow("HeroStarUpPage");
}

}  // namespace KyvGame
