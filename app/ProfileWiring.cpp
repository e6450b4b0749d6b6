/*
 * Fills the hooks through which the hero, shop, settings and main screen code reaches heads,
 * skins, fashion and settings, and registers the systems, controllers and jump targets that go
 * with them. Install sets the head hooks itself, runs the four Fill functions and then hands over
 * to the emoji and progression wiring. The hooks look up their singletons when they are called, so
 * data that arrives after installation is seen without wiring again. Logic systems and controllers
 * are registered after a check that their name is free, while plain hook assignments replace what
 * was there. The fashion update is the exception: it wraps the handler already set. TourStep opens
 * the windows one after another for the headless run.
 */
#include "app/ProfileWiring.h"
#include "app/EmojiWiring.h"
#include "app/ProgressionWiring.h"
#include "app/WindowTour.h"

#include <algorithm>
#include <optional>
#include <string>

#include "config/mgr/ConfigHooks.h"
#include "config/schema/ResCommon.h"
#include "config/schema/Skill.h"
#include "core/app/LogicSysRegistry.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/main/MainScreenHooks.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/profile/ProfileModules.h"
#include "features/profile/fashion/FashionData.h"
#include "features/profile/fashion/StyleFashionPage.h"
#include "features/profile/fashion/StyleFashionUI.h"
#include "features/profile/fashion/StyleUI.h"
#include "features/profile/heads/HeadDataMgr.h"
#include "features/profile/heads/HeadSettingUI.h"
#include "features/profile/widgets/PlayerHeadItem.h"
#include "protocol/schema/Role.h"
#include "ui/common/ChatBaseData.h"
#include "features/profile/settings/PersonSettingUI.h"
#include "features/profile/settings/PingLunActUI.h"
#include "features/profile/settings/ServiceDataMgr.h"
#include "features/profile/settings/SettingHooks.h"
#include "features/profile/settings/SettingWindows.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/profile/skins/HeroSkinPage.h"
#include "features/profile/skins/ShopSkinSubPage.h"
#include "features/profile/skins/SkinDataMgr.h"
#include "features/heroes/screens/HeroDetailUIParam.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "battle_client/audio/AudioSys.h"
#include "battle_client/session/BattleSys.h"
#include "features/battle/FloatingTipsCtrl.h"
#include "features/gm/DebugSys.h"
#include "features/shop/ShopHooks.h"
#include "features/social/friends/FriendNetMsgMgr.h"
#include "features/social/team/TeamSys.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "ui/common/UIJumpMgr.h"
#include "features/shop/ShopPage.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/OtherPlayerData.h"
#include "session/player/PlayerData.h"
#include "config/schema/Hero.h"
#include "ui/common/UIActorWidget.h"
#include "session/login/LoginHooks.h"
#include "session/player/OtherPlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "ui/common/UIJumpMgr.h"
#include "session/player/RedNodeDataMgr.h"
#include "ui/common/CommonUIController.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// The head widget under `parent`, made by `owner` on first use.
PlayerHeadItem* HeadUnder(UIWindowBase& owner, Engine::Transform* parent) {
    // A null parent gives null, so callers test the result before they set a value on it.
    if (parent == nullptr) return nullptr;
    // A match needs both the widget type and the parent transform, so one owner can hold a head
    // under each of several parents, such as one per list row. A repeated call for the same parent
    // returns the existing head instead of stacking a second one on it.
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        auto* w = dynamic_cast<PlayerHeadItem*>(owner.ChildAt(i));
        if (w && w->transform() && w->transform()->parent() == parent) return w;
    }
    return owner.CreateWidgetByType<PlayerHeadItem>(parent);
}

// The member pointer picks the column to read, which lets the card and head hooks share one
// lookup. Nullopt means that the hero and skin pair has no row; a row whose picture name is empty
// still gives an engaged optional, so the two cases stay distinct for the caller.
std::optional<std::string> SkinPicture(uint32_t heroId, uint32_t skinId, std::string ResDef::SkinBaseConfig::*field) {
    const ResDef::SkinBaseConfig* row = SkinConfigMgr::Instance().GetSkinBaseConfig(heroId, skinId);
    if (row == nullptr) return std::nullopt;
    return row->*field;
}

// Joins two sources: SkinDataMgr knows what the player owns and wears, SkinConfigMgr holds the
// rows that describe a skin. Hooks that ask about ownership go to the first, pictures and model
// ids to the second, and the attribute hook needs both.
void FillSkinHooks() {
    HeroHooks::WearingSkinId = [](uint32_t heroId) { return SkinDataMgr::Instance().GetWearingSkinId(heroId); };
    // Every owned skin of the profession counts, worn or not; a skin is found by its id alone.
    HeroHooks::OwnedSkinAttrs = [](uint32_t professionId) {
        HeroHooks::Impacts out;
        // No entry list for the profession is an ordinary case and yields an empty result, not an
        // error.
        const auto* entries = SkinDataMgr::Instance().GetXiSkinEntryList(professionId);
        if (entries == nullptr) return out;
        for (const net::CSSkinEntry* e : *entries) {
            const ResDef::SkinBaseConfig* row = SkinConfigMgr::Instance().GetSkinBaseConfig(e->SkinID);
            // An owned skin without a config row adds nothing, and the remaining skins still
            // count.
            if (row == nullptr) continue;
            // Impacts are appended one by one and not merged: two skins with two attributes each
            // give four entries, even where the attribute types are equal. Whoever reads the list
            // has to add them up.
            for (const ResDef::ResAttrImpactData* a : SkinConfigMgr::GetAttrInfoList(*row)) {
                ActorAttrImpactData impact;
                impact.UpdateData(static_cast<ActorAttrDataType>(a->DataType), static_cast<ActorAttrAddType>(a->AddType), a->Value);
                out.push_back(impact);
            }
        }
        return out;
    };
    HeroHooks::SkinCardPic = [](uint32_t heroId, uint32_t skinId) { return SkinPicture(heroId, skinId, &ResDef::SkinBaseConfig::HeroCardPic); };
    HeroHooks::SkinHeadPic = [](uint32_t heroId, uint32_t skinId) { return SkinPicture(heroId, skinId, &ResDef::SkinBaseConfig::HeroHeadPic); };
    ConfigHooks::GetSkinModelID = [](uint32_t heroId, uint32_t skinId) -> std::optional<uint32_t> {
        const ResDef::SkinBaseConfig* row = SkinConfigMgr::Instance().GetSkinBaseConfig(heroId, skinId);
        // Nullopt keeps a skin without a row apart from a row whose model id is 0.
        if (row == nullptr) return std::nullopt;
        return row->SkinModelID;
    };
    ShopHooks::HaveOwnerSkin = [](uint32_t heroId, uint32_t skinId) { return SkinDataMgr::Instance().GetHaveOwner(heroId, skinId); };
    // A skin card elsewhere leads to the hero's skin tab: the hero window on that hero, then the tab.
    ShopHooks::OpenHeroSkinPage = [](uint32_t heroId) {
        UIManager* mgr = UISys::Mgr();
        if (mgr == nullptr) return;
        // The callback may run after this hook has returned, so the hero id is captured by value.
        // If no window comes, nothing is selected and the request ends there.
        mgr->ShowWindowAsync<HeroMainUI>([heroId](HeroMainUI* ui) {
            if (ui == nullptr) return;
            ui->OnJumpMainShop(1, heroId);
            ui->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_SKIN));
        });
    };
    // The skin tab exists while the fashion function is open when the detail area is built.
    HeroScreenHooks::BindSkinPage = [](SwitchPageMgr& switcher, int tabId) {
        // While CheckFuncOpen is unset the function counts as open and the page is bound. When it
        // is closed, the switcher has no skin page for this tab, which is why EnterSkinPage below
        // has to cope with a missing one.
        if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(HeroSkinPage::kFuncFashion, false)) return;
        switcher.BindChildPage<HeroSkinPage>(tabId, HeroSkinPage::kTextTitle);
    };
    HeroScreenHooks::IsInSkinPanel = [] { return SkinDataMgr::Instance().IsInSKinPanel; };
    HeroScreenHooks::EnterSkinPage = [](SwitchPageMgr& switcher, bool enter) {
        HeroSkinPage* page = switcher.GetChildPage<HeroSkinPage>();
        // The page may be unbound, or bound but not created yet. In both cases the enter or exit
        // is dropped, not kept for later.
        if (page == nullptr || !page->IsCreated()) return;
        if (enter) {
            page->Enter();
        } else {
            page->Exit();
        }
    };
    ShopHooks::BindSkinShopPage = [](SwitchPageMgr& switcher, int tabId, int32_t tabTextId) {
        switcher.BindChildPage<ShopSkinSubPage>(tabId, tabTextId);
    };
}

// Call this after the hero layer has set its own UpdateFashionData. The handler found at this
// moment is kept inside the new one; a plain assignment made later would cut off the style data.
void FillFashionHooks() {
    // The hero layer keeps its own copy of the fashion part; the style data builds its infos from it.
    PlayerDataHooks::UpdateFashionData = [before = PlayerDataHooks::UpdateFashionData](const net::CSFashionData& data) {
        // The earlier handler runs first, so the hero layer's copy is already up to date when the
        // style data builds from it. It is empty if nothing was set before, hence the test.
        if (before) before(data);
        StyleDataMgr::Instance().UpdateFashionData(&data);
    };
    // The style window comes up full, without the pop tween.
    CommonUIWindows::showStyleUI = [](StylePageType pageType) {
        // Without a window manager the request is dropped. The page is switched in the callback
        // because it needs the created window.
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowFullWindowAsync<StyleUI>([pageType](StyleUI* ui) {
                if (ui) ui->SwitchPage(pageType);
            });
    };
    CommonUIWindows::isInStyleFashionPage = [] { return StyleDataMgr::Instance().IsInStyleFashionPage; };
    UIJumpTargets::Register("FashionFightChangeUI", [](std::span<const uint32_t> p, std::function<void()> onOpened) {
        // Parameters are read by position and the first is ignored: {9, 5, 7} opens with 5 and 7,
        // {9, 5} with 5 and 0, and a shorter list with 0 and 0.
        FashionFightChangeUI::Open(p.size() > 1 ? p[1] : 0u, p.size() > 2 ? p[2] : 0u);
        // Reported as soon as Open returns, not from a window callback as the questionnaire target
        // does it.
        if (onOpened) onOpened();
    });
    MainScreenHooks::RegisterCheck(MainCheck::StyleRed, [] {
        return StyleDataMgr::Instance().CheckFashionRedPoint() || StyleDataMgr::CheckDecorationRedPoint() || StyleDataMgr::CheckTitleRedPoint();
    });
    MainScreenHooks::RegisterCount(MainCount::PlayerModelID, [] { return static_cast<int64_t>(StyleDataMgr::Instance().PlayerModelID()); });
    // Figures in windows: only the logged-in role's fashion data is kept; another player's public
    // record carries none.
    UIActorWidget::hooks.playerFashionData = [](const PlayerData& player) -> const PlayerFashionData* {
        // The test compares addresses, not role ids: the very object the data centre holds as
        // current player gets the fashion data, and a copy of it gets null.
        return &player == DataCenterSys::Instance().CurPlayerData() ? &StyleDataMgr::Instance().FashionData() : nullptr;
    };
    UIActorWidget::hooks.otherPlayerFashionData = [](const OtherPlayerData& other) -> const PlayerFashionData* {
        // The fashion part comes from the MakeFashionData hook that Install sets. The cast gives
        // null when the part is absent or of another type.
        return dynamic_cast<const PlayerFashionData*>(other.FashionData());
    };
    UIActorWidget::hooks.wearingClothFashion = [](const PlayerFashionData& data) { return data.GetWearingClothFashion(); };
    UIActorWidget::hooks.skinModelId = [](const ResDef::HeroBaseConfig& hero) { return SkinDataMgr::Instance().GetSkinModelId(hero); };
}

// The settings window's switches reach the audio, the party, the battle's tips and the draw screen.
void FillSettingHooks() {
    SettingHooks::setMusicOn = [](bool on) { AudioSys::GameMgr().StopOrStartAllBgm(!on); };
    SettingHooks::setSoundOn = [](bool on) {
        AudioMgr& audio = AudioSys::GameMgr();
        // The switch is inverted for the StopOrStart call but handed on as it is to
        // SetSoundEffectState: sound on passes false to the first and true to the second. Both
        // calls are needed to carry the setting.
        audio.StopOrStartAllUIEffect(!on);
        audio.SetSoundEffectState(on);
    };
    SettingHooks::setMusicVolume = [](float v) { AudioSys::GameMgr().SetAllBgmVolume(v); };
    SettingHooks::setSoundVolume = [](float v) { AudioSys::GameMgr().SetAllUIEffectVolume(v); };
    SettingHooks::applyOption = [](int type, bool on) {
        // The option arrives as a plain int. A value that matches none of the cases passes through
        // the switch and changes nothing.
        switch (static_cast<SettingTooleType>(type)) {
        // The flag refuses invitations, so the option is stored without inversion: on means that
        // invites are not accepted.
        case SettingTooleType::TEAM_INVITE: TeamSys::Instance().NotAcceptInvite = on; break;
        case SettingTooleType::HURT_VIBRATE_OFF: TeamSys::Instance().CloseHurtVibrate = on; break;
        case SettingTooleType::BATTLE_HERO_COMPOSE_LV_OFF: TeamSys::Instance().CloseBattleHeroComposeLvShow = on; break;
        case SettingTooleType::SKIP_DRAW_CARD_ANIM: DrawCardDataMgr::Instance().AutoSkipDrawCardAnim = on; break;
        case SettingTooleType::CLOSE_BATTLE_DAMAGETIPS: FloatingTipsCtrl::SetShowBattleDamageTips(on); break;
        // Listed without an action, so this option has no effect through this hook.
        case SettingTooleType::BATTLE_VIEW_OFF: break;
        }
    };
    // Reads the local flag that applyOption writes. The request hook below goes through the friend
    // messages and does not set this flag itself.
    SettingHooks::notAcceptInvite = [] { return TeamSys::Instance().NotAcceptInvite; };
    SettingHooks::setNotAcceptInviteReq = [](bool notAccept) { FriendNetMsgMgr::Instance().SetNotAcceptInviteReq(notAccept); };
    SettingHooks::setElementalDamageTips = [](bool show) { BattleSys::Instance().IsElementalDamageTips = show; };
    SettingHooks::openFpsPanel = [] { DebugSys::Instance().OpenFpsPannel(); };
    // The red-node list says whether the player has looked at the VIP customer service yet.
    RedNodeDataMgr::UpdateServiceRedDot = [](bool show) { ServiceDataMgr::Instance().UpdateServiceRedDot(show ? 1 : 0); };
}

// Registers what opens the settings windows: controllers under their names, a function pointer for
// the welfare side and two jump targets. The settings window needs no set-up after it is shown, so
// RegisterWindow is enough for it; the questionnaire has to be initialised and gets its own
// opener.
void FillSettingWindows() {
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    // The check makes a repeated call harmless: the factory registered first stays in place.
    if (!controllers.Contains("PersonalServiceUIController"))
        controllers.Register("PersonalServiceUIController", [] { return std::make_unique<PersonalServiceUIController>(); });
    // The welfare controller opens the questionnaire on its event.
    WelfareWindowHooks::ShowQuestionUI = &PersonalServiceUIController::ShowQuestionUI;
    if (!controllers.Contains("SpringGameActUIController"))
        controllers.Register("SpringGameActUIController", [] { return std::make_unique<SpringGameActUIController>(); });
    // The role panel's head opens the settings; the main screen's questionnaire entry opens its page.
    UIJumpTargets::RegisterWindow<PersonSettingUI>("PersonSettingUI");
    UIJumpTargets::Register("QuestionnaireUI", [](std::span<const uint32_t>, std::function<void()> onOpened) {
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowWindowAsync<QuestionnaireUI>([onOpened](QuestionnaireUI* ui) {
                // The caller hears of the opening after Init, so it finds the page set up. When no
                // window comes, onOpened is not called.
                if (ui == nullptr) return;
                ui->Init();
                if (onOpened) onOpened();
            });
    });
}

}  // namespace

// The registry passed in takes the logic systems; modules and controllers go to global registries,
// which may outlive it. Each registry is therefore asked on its own whether a name is already
// present.
void ProfileWiring::Install(LogicSysRegistry& registry) {
    if (!registry.Contains("HeadDataMgr")) registry.Register("HeadDataMgr", []() -> ILogicSys& { return HeadDataMgr::Instance(); });
    DataCenterRegistry& modules = DataCenterRegistry::Global();
    // The name HeadNetMgr stands for the whole set of profile modules: its presence alone decides
    // whether Register runs.
    if (!modules.ContainsModule("HeadNetMgr")) ProfileModules::Register(modules);
    // The head items are built once the role's data is in.
    LoginHooks::SetLoginData(LoginHooks::LoginDataStep::HeadConfigs, [] { HeadDataMgr::Instance().OnLoginData(); });
    CommonUIWindows::refreshHeadIconList = [] { HeadDataMgr::Instance().RefreshHeadIconList(); };
    // The role panel's head dot: a listed head icon that may carry a dot and has one.
    MainScreenHooks::RegisterCheck(MainCheck::HeadRed, [] {
        // The search stops at the first icon that meets both conditions, and an empty list shows
        // no dot.
        const auto& icons = HeadDataMgr::Instance().GetPlayerIconList();
        return std::any_of(icons.begin(), icons.end(), [](const HeadItemPtr& i) { return i->CanShowRed() && i->CheckRed(); });
    });
    UIControllerRegistry& controllers = UIControllerRegistry::Global();
    if (!controllers.Contains("HeadSettingUIController"))
        controllers.Register("HeadSettingUIController", [] { return std::make_unique<HeadSettingUIController>(); });
    // The player detail popup draws the player's head with the shared widget, made once per parent.
    ProfileHooks::showHead = [](UIWindowBase& owner, Engine::Transform* parent, const OtherPlayerData& player) {
        if (PlayerHeadItem* head = HeadUnder(owner, parent)) head->SetValue(player);
    };
    // The main screen's role block shows the player's own head.
    MainScreenHooks::ShowSelfHead = [](UIWindowBase& owner, Engine::Transform* parent, bool redPoint, std::function<void()> onClick) {
        // The same head is found again on each refresh, so its value, dot and click are set anew
        // without building another widget.
        PlayerHeadItem* head = HeadUnder(owner, parent);
        if (head == nullptr) return;
        head->SetSelfValue();
        head->SetRedPoint(redPoint);
        head->BinkAction(std::move(onClick));
    };
    MainScreenHooks::SetSelfHeadRedPoint = [](UIWindowBase& owner, Engine::Transform* parent, bool redPoint) {
        // Unlike HeadUnder, this does not create a head. A dot that comes before the role block
        // has shown its head is dropped, and ShowSelfHead then brings the state in its own
        // argument.
        for (size_t i = 0; i < owner.ChildCount(); ++i) {
            auto* head = dynamic_cast<PlayerHeadItem*>(owner.ChildAt(i));
            if (head && head->transform() && head->transform()->parent() == parent) head->SetRedPoint(redPoint);
        }
    };
    // The friend and ranking rows.
    ProfileHooks::showHeadValues = [](UIWindowBase& owner, Engine::Transform* parent, uint32_t headId, uint32_t headSex, int32_t frame,
                                      const std::string& url) {
        if (PlayerHeadItem* head = HeadUnder(owner, parent)) head->SetValue(headId, headSex, frame, url);
    };
    ProfileHooks::showNullHead = [](UIWindowBase& owner, Engine::Transform* parent) -> UIWindowWidget* {
        // An emptied slot reuses the head that showed a player there, and a later call with values
        // fills the same widget again. The caller gets the widget, or null without a parent.
        PlayerHeadItem* head = HeadUnder(owner, parent);
        if (head) head->SetNullValue();
        return head;
    };
    ProfileHooks::showChatHead = [](UIWindowBase& owner, Engine::Transform* parent, const ChatBaseData& sender) {
        if (PlayerHeadItem* head = HeadUnder(owner, parent)) head->SetValue(sender);
    };
    ProfileHooks::showContactHead = [](UIWindowBase& owner, Engine::Transform* parent, const ContactHead& c) {
        if (PlayerHeadItem* head = HeadUnder(owner, parent)) head->SetContactValue(c.head, c.headSex, c.frame, c.url, c.bodyType);
    };
    ProfileHooks::showRoleHead = [](UIWindowBase& owner, Engine::Transform* parent, const net::CSRoleBaseShowData& role) -> UIWindowWidget* {
        PlayerHeadItem* head = HeadUnder(owner, parent);
        if (head) head->SetValue(role);
        return head;
    };
    ProfileHooks::bindHeadClick = [](UIWindowBase& owner, Engine::Transform* parent, std::function<void()> onClick) {
        // Makes the head if it is not there yet, so a click can be bound before any value is
        // shown. Without a head the handler is discarded.
        if (PlayerHeadItem* head = HeadUnder(owner, parent)) head->BinkAction(std::move(onClick));
    };
    // Every other player's profile keeps its own fashion state.
    OtherPlayerDataHooks::MakeFashionData = [] { return std::make_unique<PlayerFashionData>(); };
    FillSkinHooks();
    // Wraps the fashion handler in force at this point, so the hero layer's hook has to be set
    // before Install runs.
    FillFashionHooks();
    FillSettingHooks();
    FillSettingWindows();
    EmojiWiring::Install();
    // The registry travels on, so one call to this Install brings talent and official rank as
    // well.
    ProgressionWiring::Install(registry);
}

bool ProfileWiring::TourStep() {
    // The static tour is built on the first call and keeps its place between calls, so the process
    // has a single run through the list. Each entry joins a label and a window name to the action
    // that opens the window.
    static WindowTour tour({
        {"head setting", "HeadSettingUI", [] {
             // The event interface is looked up when the step runs, not when the list is built; if
             // none is found, the step opens nothing.
             if (auto* e = GameEvent::Get<IHeadSettingUI>()) e->ShowHeadSettingUI();
         }},
        {"style", "StyleUI", [] {
             if (auto* e = GameEvent::Get<IStyleUI>()) e->ShowStyleUI(StylePageType::Title);
         }},
        {"fashion", "StyleFashionUI", [] { StyleFashionUI::Open(); }},
        {"settings", "PersonSettingUI", [] { UIJumpTargets::Open("PersonSettingUI", {}); }},
        {"gift code", "ExChangeGiftUI", [] {
             if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<ExChangeGiftUI>();
         }},
        {"customer service", "PersonalServiceUI", [] {
             if (auto* e = GameEvent::Get<IPersonalServiceUI>()) e->ShowPersonalServiceUI();
         }},
        {"store review", "PingLunActUI", [] {
             if (auto* e = GameEvent::Get<IPingLunActUI>()) e->ShowPingLunActUI();
         }},
        {"skin shop", "ShopPage", [] {
             // The skin page can be chosen on the created window alone, so the jump waits in the
             // callback.
             if (UIManager* mgr = UISys::Mgr())
                 mgr->ShowWindowAsync<ShopPage>([](ShopPage* w) {
                     if (w) w->OnJumpMainShop(ShopSubPageType::Skin, 0);
                 });
         }},
    });
    // True means that this tour still has work. Once it returns false, the same call goes on to
    // the progression tour, whose answer then decides whether the whole run continues. Later calls
    // still ask this tour first.
    if (tour.Step()) return true;
    return ProgressionWiring::TourStep();
}

}  // namespace KyvGame
