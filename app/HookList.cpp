// Every hook and service slot that a lower layer leaves for a higher one, checked for being still at
// its default. A new hook table gets its lines here; `gameclient --verbose` prints what is left.
// Not listed: the seams whose empty default is the client's own behaviour and which only tests
// replace (LoginHooks::SendMsg records the login road's requests, LoginScreenHooks::NowSeconds and
// WXShareHooks::RandomIndex fix the clock and the draw).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ClientApp.h"
#include "app/BattleScreensWiring.h"
#include "app/BattleViewWiring.h"
#include "app/GuideWiring.h"
#include "app/MainScreenWiring.h"
#include "app/ShopWiring.h"
#include "app/MissionsWiring.h"
#include "app/ChatWiring.h"
#include "app/SummonWiring.h"
#include "app/EquipmentWiring.h"
#include "app/StagesWiring.h"
#include "app/TreasureWiring.h"
#include "battle_client/scene/BossHpBar.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle_client/effects/EffectsHooks.h"
#include "battle_client/session/BattleClientHooks.h"
#include "config/mgr/ConfigHooks.h"
#include "core/app/DLogger.h"
#include "core/app/GameApp.h"
#include "core/services/CoreHooks.h"
#include "core/services/DEngineUtil.h"
#include "core/services/DJson.h"
#include "core/services/DPlatform.h"
#include "core/services/FileUtil.h"
#include "core/services/ScriptBehaviour.h"
#include "core/services/UIUtil.h"
#include "core/text/LocalizationManager.h"
#include "core/util/TimeUtil.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/profile/officialrank/OfficerDataMgr.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/profile/settings/SettingHooks.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/profile/emoji/HeroEmojiPage.h"
#include "net/client/GameClientFactory.h"
#include "net/http/DHttpRequest.h"
#include "platform/CrashReport.h"
#include "platform/DWukLib.h"
#include "platform/EventLogReport.h"
#include "platform/GalleryPicker.h"
#include "platform/Skeleton.h"
#include "platform/VoiceIm.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/webgl/WebGLHelper.h"
#include "platform/webgl/WebGLLogReport.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/LoginHooks.h"
#include "session/player/ActorHelper.h"
#include "session/player/OtherPlayerData.h"
#include "session/player/PlayerDataHooks.h"
#include "session/player/RedNodeDataMgr.h"
#include "session/wechat/WXShare.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/release/EngineSceneLoader.h"
#include "startup/release/GameMain.h"
#include "startup/release/SmallPackage.h"
#include "startup/release/StartupHooks.h"
#include "startup/resource/UIWidgetDependMgr.h"
#include "startup/resource/DResources.h"
#include "session/player/GmCommand.h"
#include "session/player/ItemShopNet.h"
#include "ui/common/ADBoxWindows.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/DescriptionTipsUI.h"
#include "ui/common/ItemWidgetHooks.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"
#include "ui/common/CommonUIController.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/HeroItemIcon.h"
#include "ui/common/PlayerProfilePages.h"
#include "ui/common/Tip_NetDisconn.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/kit/MouseEffectInputMgr.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "ui/login/LoginScreenHooks.h"
#include "ui/login/LoginUIController.h"

namespace KyvGame {

namespace {

// A hook whose default is a named function rather than none.
template <class R, class... A>
bool AtFunction(const std::function<R(A...)>& hook, R (*placeholder)(A...)) {
    // An empty hook is at its default too. Without this test target() would return null for it,
    // and the comparison below would report the hook as filled.
    if (!hook) return true;
    // target() gives the stored callable only when its type is exactly this plain function
    // pointer. A hook holding a lambda or any other function object therefore yields null, which
    // shows that something has replaced the placeholder.
    auto* const* target = hook.template target<R (*)(A...)>();
    // The same pointer type is not enough, because another function with this signature may have
    // been installed, so the addresses are compared too. A hook still holding &NoEmojiConfig gives
    // true and is listed; one holding a different function or a lambda gives false.
    return target != nullptr && *target == placeholder;
}

// The hooks whose answer lies outside this client, each with why it stays at its default.
constexpr std::pair<const char*, const char*> kKeptAtDefault[] = {
    {"DUIDepend (service)", "only the mini-game build preloads a window's dependencies before showing it"},
    {"WebGLMiniGame::MiniGameLib (service)", "only the mini-game build (--mini-game) runs inside a mini-game host"},
    {"WebGLMiniGame::DWebGLHelper (service)", "only the mini-game build preloads bundles ahead of its synchronous loads"},
    {"WebGLMiniGame::DWebGLLogReport (service)", "only the mini-game build reports its script failures as events"},
};

}  // namespace

// Looks up why a reported name may stay at its default. The match is on the exact text that
// DefaultHooks produces, including the " (service)" ending, so a label changed there must be
// changed in the table as well or its reason is lost.
std::string ClientApp::DefaultHookReason(std::string_view name) {
    // Comparing a string_view with a C string compares the characters and not the addresses, so
    // the name may come from any storage. The table is short enough for a plain walk from the
    // first row.
    for (const auto& [hook, reason] : kKeptAtDefault)
        if (name == hook) return reason;
    // An empty string means that no reason is recorded for the name, which sets a slot someone
    // still has to fill apart from one left alone on purpose.
    return {};
}

// Tests each slot at the moment of the call and keeps nothing between calls. It has to run after
// the wiring has installed its hooks; called earlier, it would also name all those that are about
// to be filled. It only reads the slots and calls none of them.
std::vector<std::string> ClientApp::DefaultHooks() {
    std::vector<std::string> names;
    // Takes the answer to "still at its default?" and not the hook itself, so slots of any
    // signature, services and yes-or-no questions share one path.
    auto add = [&names](bool atDefault, const char* name) {
        // The name is copied into a string here, so a caller may pass a pointer that is valid only
        // during the call. Duplicates are not looked for: an entry written twice below would be
        // reported twice.
        if (atDefault) names.emplace_back(name);
    };
// The hook's own spelling becomes its label: GC_HOOK(HeroHooks, TalentAttrs) tests
// !HeroHooks::TalentAttrs and reports "HeroHooks::TalentAttrs". A renamed or misspelt hook thus
// stops the build instead of leaving a stale name. The semicolon is part of the macro, which is
// why several uses can stand on one line without any.
#define GC_HOOK(owner, name) add(!owner::name, #owner "::" #name);
// A service facade counts as filled once it holds an implementation. The label keeps the facade as
// written, so WukGame::DJson is reported as "WukGame::DJson (service)", namespace included.
#define GC_SERVICE(facade) add(facade::GetImp() == nullptr, #facade " (service)");

    // Asked through a function instead of the macro, as there is no hook named here that could be
    // tested for emptiness. The label gives the setter, which is what a maintainer has to call to
    // make the line go away.
    add(!WukGame::UISpriteHelper::HasCollectionLoader(), "UISpriteHelper::SetCollectionLoader");
    GC_HOOK(EffectsHooks, DropCounterWorldPos) GC_HOOK(EffectsHooks, CreateDamageTips) GC_HOOK(EffectsHooks, DelayCallback)
    GC_HOOK(CoreHooks, GetStatisticsName) GC_HOOK(CoreHooks, GetPackageID) GC_HOOK(CoreHooks, HaveHotProgram)
    GC_HOOK(CoreHooks, IsSDKVersion) GC_HOOK(CoreHooks, IsNotchinScreen) GC_HOOK(CoreHooks, DoQuit)
    GC_HOOK(CoreHooks, RestartApp) GC_HOOK(CoreHooks, IsMiniGame) GC_HOOK(CoreHooks, ReportException)
    GC_HOOK(CoreHooks, ReportFatalLog)
    GC_HOOK(CoreHooks, SetWebGLFrameRate) GC_HOOK(CoreHooks, DestroyStartupGo) GC_HOOK(CoreHooks, DestroyObject)
    GC_HOOK(CoreHooks, CollectGC) GC_HOOK(CoreHooks, LoadResourceAsset) GC_HOOK(CoreHooks, ShowTipMsg)
    GC_HOOK(CoreHooks, GetText) GC_HOOK(CoreHooks, DebugNotchScreen) GC_HOOK(CoreHooks, DebugWXScreen)

    add(!GameApp::HasResourceSetup(), "GameApp::SetResourceSetup");
    add(!DLogger::HasCloseLogStore(), "DLogger::SetCloseLogStore");
    add(!TimeUtil::HasIntParamSource(), "TimeUtil::SetIntParamSource");
    // GameApp is asked a second time because its advert check and its resource setup are set apart
    // from each other; each missing one gets its own name in the result.
    add(!GameApp::HasAdvertReadyCheck(), "GameApp::SetAdvertReadyCheck");

    // The macro takes one field at a time and nothing compares these lists with the tables
    // themselves. A hook added to a table but not here compiles without complaint and is simply
    // not reported.
    GC_HOOK(LocalizationHooks, GetLocaleLanguage) GC_HOOK(LocalizationHooks, GetSdkCountryInfo)

    GC_HOOK(ConfigHooks, CurPlayer) GC_HOOK(ConfigHooks, GetMoney) GC_HOOK(ConfigHooks, CheckHeroEntryUnlock)
    GC_HOOK(ConfigHooks, HasTuJianDataEntry) GC_HOOK(ConfigHooks, GetPrivilegeUIntVal)
    GC_HOOK(ConfigHooks, CheckFuncOpen) GC_HOOK(ConfigHooks, GetFuncOpenAwardTime)
    GC_HOOK(ConfigHooks, IsActivityRankOpen) GC_HOOK(ConfigHooks, GetFaBaoNewData)
    GC_HOOK(ConfigHooks, GetOtherPlayerFaBaoNewData) GC_HOOK(ConfigHooks, GetFaBaoNewSuitStar)
    GC_HOOK(ConfigHooks, CanActiveFaBao) GC_HOOK(ConfigHooks, CanLvUpFaBao) GC_HOOK(ConfigHooks, CanStarUpFaBao)
    GC_HOOK(ConfigHooks, IsBootyPoolOpen) GC_HOOK(ConfigHooks, GetSkinModelID) GC_HOOK(ConfigHooks, LoadAudioEntity)

    GC_HOOK(WukGame::UIWidgetDependMgr, PreloadBatch)
    GC_HOOK(WukGame::StartupHooks, GetDataDir) GC_HOOK(WukGame::StartupHooks, GetPlatformName)
    GC_HOOK(WukGame::StartupHooks, LoadStreamAssetFile) GC_HOOK(WukGame::StartupHooks, GetArchName)
    GC_HOOK(WukGame::StartupHooks, GetStorageFreeSpaceSize) GC_HOOK(WukGame::StartupHooks, StartDownloadProg)
    GC_HOOK(WukGame::StartupHooks, InstallApk) GC_HOOK(WukGame::StartupHooks, GetDownloadStateData)
    GC_HOOK(WukGame::StartupHooks, OnUpgrade) GC_HOOK(WukGame::StartupHooks, OnUpgradeSuc)
    GC_HOOK(WukGame::StartupHooks, ReportEvent) GC_HOOK(WukGame::StartupHooks, InitCrashReport)
    GC_HOOK(WukGame::StartupHooks, InitServices) GC_HOOK(WukGame::StartupHooks, InitAssetBundleLoader)
    GC_HOOK(WukGame::StartupHooks, SetMediumLodLevel) GC_HOOK(WukGame::StartupHooks, InitNativeMgr)
    GC_HOOK(WukGame::StartupHooks, CreateWebGLVfsDriver) GC_HOOK(WukGame::StartupHooks, CreateHybridView)
    GC_HOOK(WukGame::StartupHooks, StartWebGLGame)
    GC_HOOK(WukGame::EngineSceneLoader, SceneBundleLoaderAsync) GC_HOOK(WukGame::EngineSceneLoader, SceneBundleLoader)
    GC_HOOK(WukGame::AssetBundlePool, GetTemplateCacheCount) GC_HOOK(WukGame::AssetBundlePool, IsHaveLoadingTask)
    GC_HOOK(WukGame::AssetBundlePool, GetLoadingResourceCount)
    GC_HOOK(GameMain, OnBackBtnClick)

    GC_HOOK(ActorHelperHooks, HeroActorOwnerRoleId) GC_HOOK(ActorHelperHooks, GetActor)
    GC_HOOK(ActorHelperHooks, ResKindOf) GC_HOOK(ActorHelperHooks, CreateEffect)
    GC_HOOK(ActorHelperHooks, CreateFashionKindEffectByEffID)
    GC_HOOK(PlayerDataHooks, TalentPoint) GC_HOOK(PlayerDataHooks, RefreshTalentRedDot)
    GC_HOOK(PlayerDataHooks, UpdateDailyChallengeRedDot) GC_HOOK(PlayerDataHooks, UpdateHeroDataUpLvState)
    GC_HOOK(PlayerDataHooks, UpdateHeroData) GC_HOOK(PlayerDataHooks, UpdateFightPlan)
    GC_HOOK(PlayerDataHooks, UpdataZhenRongData)
    GC_HOOK(PlayerDataHooks, HeroBagSize)
    GC_HOOK(PlayerDataHooks, HeroCount) GC_HOOK(PlayerDataHooks, SetAttrData) GC_HOOK(PlayerDataHooks, UpdateAttrData)
    GC_HOOK(PlayerDataHooks, UpdateShowAttrData) GC_HOOK(PlayerDataHooks, UpdateFashionData)
    GC_HOOK(PlayerDataHooks, RefreshBadgeData) GC_HOOK(PlayerDataHooks, IsCanGetLevelPassReward)
    GC_HOOK(PlayerDataHooks, LastMaxLevelID) GC_HOOK(PlayerDataHooks, SetEliteUpStarChapterID)
    GC_HOOK(PlayerDataHooks, OpenGoldQuickBuy) GC_HOOK(PlayerDataHooks, OpenGetItemTips)
    GC_HOOK(PlayerDataHooks, ShowCostConfirm) GC_HOOK(PlayerDataHooks, GetDiffcultAllLevelCfgs)
    GC_HOOK(PlayerDataHooks, GetAllLevelCfgs) GC_HOOK(PlayerDataHooks, GetLevelCfg)
    GC_HOOK(PlayerDataHooks, GetChapterType) GC_HOOK(PlayerDataHooks, GetChapterCfg)
    GC_HOOK(PlayerDataHooks, GetDiffcultAllChapterCfgs)
    GC_HOOK(RedNodeDataMgr, UpdateServiceRedDot)

    GC_HOOK(LoginHooks, StartChapterReq) GC_HOOK(LoginHooks, AddSystemChat)
    for (size_t i = 0; i < LoginHooks::LoginData.size(); ++i) {
        // Written out because the macro would turn the index into the literal text "LoginData[i]".
        // The built label, such as "LoginHooks::LoginData[0]", is a temporary that lives until the
        // end of this statement, which is long enough because add copies it. The number is the
        // position in the array, so a reported slot has to be matched to its login step by hand.
        add(!LoginHooks::LoginData[i], ("LoginHooks::LoginData[" + std::to_string(i) + "]").c_str());
    }
    // The plain LoginHooks fields go on here after the array; each is a single slot, so the macro
    // can name it.
    GC_HOOK(LoginHooks, RecheckHeroRedNotes) GC_HOOK(LoginHooks, RefreshDanYaoRedNode)
    GC_HOOK(LoginHooks, CheckEliteTotalStarCount) GC_HOOK(LoginHooks, SetCrashUserId)
    GC_HOOK(LoginHooks, BattleVersion)
    GC_HOOK(LoginHooks, OnActivityOpenConfig) GC_HOOK(LoginHooks, CloseCurTopUIWindow)
    GC_HOOK(AccountAuthMgr, NeedLogout) GC_HOOK(AccountAuthMgr, BreakGuide)
    GC_HOOK(LoginScreenHooks, SetSprite) GC_HOOK(LoginScreenHooks, CurrencyIconName)
    GC_HOOK(LoginScreenHooks, PlayUiBgm) GC_HOOK(LoginScreenHooks, StopOrStartAllBgm) GC_HOOK(LoginScreenHooks, InitVolume)
    GC_HOOK(WXShareHooks, IsActivityOpen) GC_HOOK(WXShareHooks, IsBattleLoaded) GC_HOOK(WXShareHooks, BattleItemBelowLimit)
    GC_HOOK(WXShareHooks, UseBattleProp)
    GC_HOOK(LoginUIController, showNotifyUI)

    GC_HOOK(WukGame::UIEffectHooks, AddEffectSortingLayer) GC_HOOK(WukGame::UIEffectHooks, RemoveEffectSortingLayer)
    GC_HOOK(WukGame::UIEffectHooks, AddUIParticleMaskBehaviour)
    GC_HOOK(MouseEffectInputMgr, IsBattleRunning)
    GC_HOOK(BootyClickHooks, open) GC_HOOK(BootyClickHooks, heroFeatureOpen) GC_HOOK(BootyClickHooks, guideRunning)
    GC_HOOK(BootyClickHooks, closeRewardUI)
    GC_HOOK(UIManager, OpenSkillEditorTouchPanel)
    add(!UISys::HasWorldCameraSource(), "UISys::WorldCameraSource");
    // Some fields share a name across tables: CheckFuncOpen is in ConfigHooks and here, and
    // playUISound is in both GetRewardUI and CommonWidgetHooks. They are separate slots, so
    // filling one leaves the other at its default, and the owner in the label tells which one is
    // meant.
    GC_HOOK(UIJumpHooks, CheckFuncOpen) GC_HOOK(UIJumpHooks, IsActivityOpen)
    GC_HOOK(GetRewardUI, playUISound) GC_HOOK(Tip_NetDisconn, playSpecialMusic)
    GC_HOOK(CommonUIController, showDrawCardDisplayHero) GC_HOOK(CommonUIController, heroOwned)
    GC_HOOK(CommonUIWindows, showHelpBox) GC_HOOK(CommonUIWindows, showGameWorldTip)
    GC_HOOK(CommonUIWindows, isInStyleFashionPage) GC_HOOK(CommonUIWindows, showFightChange)
    GC_HOOK(CommonUIWindows, showCommonShortcut) GC_HOOK(CommonUIWindows, showCommQuickBuy)
    GC_HOOK(CommonUIWindows, showStyleUI) GC_HOOK(CommonUIWindows, refreshHeadIconList)
    GC_HOOK(ButtonTipTitleConfirmUI, showCurrency)
    add(AtFunction(CommonUiHooks::emojiConfig, &CommonUiHooks::NoEmojiConfig), "CommonUiHooks::emojiConfig");
    // This slot starts out holding a function, so the macro's emptiness test would count it as
    // filled from the beginning. Comparing it with NoEquipBaseConfig shows whether anything has
    // really replaced it.
    add(AtFunction(CommonUiHooks::equipBaseConfig, &CommonUiHooks::NoEquipBaseConfig), "CommonUiHooks::equipBaseConfig");
    // Among the entries from here on are ProfileHooks::openHeroDetail, both create factories for
    // hero icon and plan card, and the two PlayerCardHooks, which HeroWiring::Install assigns.
    // Seeing them together in the result suggests that it has not run yet.
    GC_HOOK(CommonWidgetHooks, playUISound)
    GC_HOOK(SettingHooks, setMusicOn) GC_HOOK(SettingHooks, setSoundOn) GC_HOOK(SettingHooks, setMusicVolume)
    GC_HOOK(SettingHooks, setSoundVolume) GC_HOOK(SettingHooks, applyOption) GC_HOOK(SettingHooks, notAcceptInvite)
    GC_HOOK(SettingHooks, setNotAcceptInviteReq) GC_HOOK(SettingHooks, setElementalDamageTips) GC_HOOK(SettingHooks, openFpsPanel)
    GC_HOOK(ProfileHooks, isFriend) GC_HOOK(ProfileHooks, isBlack) GC_HOOK(ProfileHooks, friendAddReq)
    GC_HOOK(ProfileHooks, friendDelReq) GC_HOOK(ProfileHooks, setFriendBlackReq) GC_HOOK(ProfileHooks, friendDelBlackReq)
    GC_HOOK(ProfileHooks, hasUnreadPrivateChat) GC_HOOK(ProfileHooks, openReport)
    GC_HOOK(ProfileHooks, showHead) GC_HOOK(ProfileHooks, showHeadValues) GC_HOOK(ProfileHooks, showNullHead)
    GC_HOOK(ProfileHooks, showChatHead) GC_HOOK(ProfileHooks, showContactHead) GC_HOOK(ProfileHooks, showRoleHead) GC_HOOK(ProfileHooks, bindHeadClick)
    GC_HOOK(ProfileHooks, showOfficerTitle) GC_HOOK(ProfileHooks, emojiConfigCount) GC_HOOK(ProfileHooks, openHeroDetail)
    GC_HOOK(HeroItemIcon, create) GC_HOOK(HeroPlanCard, create) GC_HOOK(EmojiUseItem, create) GC_HOOK(PlayerCardHooks, roster) GC_HOOK(PlayerCardHooks, fightPlan)
    GC_HOOK(OtherPlayerDataHooks, UpdateHeroData) GC_HOOK(OtherPlayerDataHooks, UpdateEquipData)
    GC_HOOK(OtherPlayerDataHooks, UpdateHuiZhangData) GC_HOOK(OtherPlayerDataHooks, UpdateFaBaoData)
    GC_HOOK(OtherPlayerDataHooks, MakeHeroDataMgr) GC_HOOK(OtherPlayerDataHooks, MakeFashionData)
    for (const auto& [type, name] : {std::pair{5, "hero"}, {16, "equipment"}, {26, "badge"}, {27, "treasure"}}) {
        // Reward faces are registered under a booty type number, not held in named slots. The
        // number is what is asked for and the word serves only the label, so a missing face for 16
        // reads "RewardItemFaces equipment". Nothing ties the two together but this list. Only the
        // first pair spells out its type, from which the loop deduces the others, so whichever
        // entry stands first must keep it.
        if (!RewardItemFaces::Has(type)) names.push_back(std::string("RewardItemFaces ") + name);
    }
    // These are checked one by one like the rest, because a table may be filled by several
    // features and a single test could not say which part is still open.
    GC_HOOK(ItemWidgetHooks, shopItemByItem) GC_HOOK(ItemWidgetHooks, playerExpConfig) GC_HOOK(ItemWidgetHooks, heroStmaMax) GC_HOOK(ItemWidgetHooks, bootyConfigs)
    GC_HOOK(ItemWidgetHooks, getWayConfig) GC_HOOK(ItemWidgetHooks, intParam) GC_HOOK(ItemWidgetHooks, gongFaConfig)
    GC_HOOK(ItemWidgetHooks, skillBySkillType) GC_HOOK(ItemWidgetHooks, starGrowUpList) GC_HOOK(ItemWidgetHooks, spSkillCfgs)
    GC_HOOK(ItemWidgetHooks, battleParam) GC_HOOK(ItemWidgetHooks, notCanShowShop) GC_HOOK(ItemWidgetHooks, isUISoundPlaying)
    GC_HOOK(ItemWidgetHooks, isInBattle) GC_HOOK(ItemWidgetHooks, addBattleProp) GC_HOOK(ItemWidgetHooks, keepSkillData)
    GC_HOOK(ItemWidgetHooks, clearKeepSkillData) GC_HOOK(ItemWidgetHooks, equipEntries) GC_HOOK(ItemWidgetHooks, equipBefore)
    GC_HOOK(ItemWidgetHooks, showEquipItem)
    GC_HOOK(AdvertHooks, getAdCfg) GC_HOOK(AdvertHooks, getLimitedTimeDataCfg) GC_HOOK(AdvertHooks, isCanWatchAD)
    GC_HOOK(AdvertHooks, showAd) GC_HOOK(AdvertHooks, supplyGift) GC_HOOK(AdvertHooks, reqBuySupplyBox)
    GC_HOOK(AdvertHooks, helpBox) GC_HOOK(AdvertHooks, clearHelpBoxData) GC_HOOK(AdvertHooks, reqBuyHelpBox)
    GC_HOOK(AdvertHooks, reqCancleHelpBox)
    GC_HOOK(DescriptionTipsHooks, showSpSkillIcon) GC_HOOK(DescriptionTipsHooks, deselectWorldBossSkills)
    GC_HOOK(ItemShopNetHooks, showHeroFullTips) GC_HOOK(ItemShopNetHooks, itemUseReq)
    GC_HOOK(ItemShopNetHooks, oneKeyComposeSuipiamReq) GC_HOOK(ItemShopNetHooks, getBootyCfgReq)
    GC_HOOK(ItemShopNetHooks, getSvrBootyCfgEntryList) GC_HOOK(GmCommand, handleClientGm)
    add(!UIActorWidget::hooks.createActor, "UIActorWidget::hooks.createActor");
    // The hooks of UIActorWidget are members of one object, reached with a dot, while the macro
    // joins owner and name with "::", so these checks are written out. Their labels are ordinary
    // strings that the compiler does not compare with the field beside them; when a line is copied
    // for a new field, both halves need changing.
    add(!UIActorWidget::hooks.modelShowType, "UIActorWidget::hooks.modelShowType");
    add(!UIActorWidget::hooks.modelSoundId, "UIActorWidget::hooks.modelSoundId");
    add(!UIActorWidget::hooks.play2DSound, "UIActorWidget::hooks.play2DSound");
    add(!UIActorWidget::hooks.stopAudio, "UIActorWidget::hooks.stopAudio");
    add(!UIActorWidget::hooks.skinModelId, "UIActorWidget::hooks.skinModelId");
    add(!UIActorWidget::hooks.playerFashionData, "UIActorWidget::hooks.playerFashionData");
    add(!UIActorWidget::hooks.otherPlayerFashionData, "UIActorWidget::hooks.otherPlayerFashionData");
    add(!UIActorWidget::hooks.wearingClothFashion, "UIActorWidget::hooks.wearingClothFashion");

    // HeroHooks entries are interleaved with those of OfficerHooks, which affects nothing but the
    // order of the output. Further down, the Open and Show windows from OpenDecomposeUI to
    // ShowSpGeniusTips are assigned by HeroWiring::Install, while the Bind and Enter page hooks
    // after them are not, so a leftover from each group points to a different place.
    GC_HOOK(HeroHooks, TalentAttrs) GC_HOOK(HeroHooks, DanYaoAttrs) GC_HOOK(HeroHooks, OfficerAttrs)
    GC_HOOK(OfficerHooks, PassInfo) GC_HOOK(OfficerHooks, OpenPass)
    GC_HOOK(HeroHooks, DrawAtlasAttrs) GC_HOOK(HeroHooks, WearingSkinId) GC_HOOK(HeroHooks, OwnedSkinAttrs)
    GC_HOOK(HeroHooks, SkinCardPic) GC_HOOK(HeroHooks, SkinHeadPic) GC_HOOK(HeroHooks, EquipSlot)
    GC_HOOK(HeroHooks, EquipBaseAttr) GC_HOOK(HeroHooks, EquipExtraAttr) GC_HOOK(HeroHooks, EquipPosLevelRatio)
    GC_HOOK(HeroHooks, EquipCuiLianRatio) GC_HOOK(HeroHooks, EquipMasterLevel) GC_HOOK(HeroHooks, EquipMasterRow)
    GC_HOOK(HeroHooks, UpdateEquipRedState) GC_HOOK(HeroHooks, UpdateProfessionEquipRed) GC_HOOK(HeroHooks, BadgeAttrIds)
    GC_HOOK(HeroHooks, BadgeAttr) GC_HOOK(HeroHooks, FaBaoEntries) GC_HOOK(HeroHooks, FaBaoSuitIds)
    GC_HOOK(HeroHooks, TuJianMaxStar) GC_HOOK(HeroHooks, UpdatePictureBook) GC_HOOK(HeroHooks, IsInBattle)
    GC_HOOK(HeroHooks, PlayUISound)
    GC_HOOK(BossHpHooks, GetHighestDamage) GC_HOOK(BossHpHooks, ShowHighestDamage)
    GC_HOOK(BossHpHooks, StateOf) GC_HOOK(BossHpHooks, LiveActorOf)
    GC_HOOK(HeroScreenHooks, OpenDecomposeUI) GC_HOOK(HeroScreenHooks, OpenOneClickStarUpUI)
    GC_HOOK(HeroScreenHooks, OpenHeroUpLvUI) GC_HOOK(HeroScreenHooks, OpenHeroCallUI)
    GC_HOOK(HeroScreenHooks, OpenOneKeyCongratUI) GC_HOOK(HeroScreenHooks, ShowSpGeniusTips)
    GC_HOOK(HeroScreenHooks, BindEquipPage) GC_HOOK(HeroScreenHooks, IsInSkinPanel) GC_HOOK(HeroScreenHooks, BindSkinPage)
    GC_HOOK(HeroScreenHooks, EnterSkinPage)
    GC_HOOK(HeroScreenHooks, ShowOtherPlayerTreasures) GC_HOOK(HeroScreenHooks, ShowOtherPlayerEquips)
    GC_HOOK(HeroScreenHooks, ShowOtherPlayerBadge)
    GC_HOOK(HeroScreenHooks, BindEmojiPage) GC_HOOK(EmojiPageHooks, playEmojiSound)

    GC_SERVICE(WukGame::DJson) GC_SERVICE(WukGame::DHttpRequest) GC_SERVICE(WukGame::DGameClientFactory)
    GC_SERVICE(WukGame::DPlatform) GC_SERVICE(WukGame::DUIUitl) GC_SERVICE(WukGame::DScriptBehaviour)
    GC_SERVICE(WukGame::DFileUtil) GC_SERVICE(WukGame::DSmallPackage) GC_SERVICE(WukGame::DResources)
    GC_SERVICE(WukGame::DCrashReport) GC_SERVICE(WukGame::DVoiceIm) GC_SERVICE(WukGame::DEventLogReport)
    GC_SERVICE(WukGame::DSkeleton) GC_SERVICE(WukGame::DWukLib) GC_SERVICE(WukGame::DGalleryPicker)
    add(DUIDepend::GetImp() == nullptr, "DUIDepend (service)");
    // The namespace in these arguments is part of the label and so of the key in kKeptAtDefault.
    // Written without it, the first would be reported as "MiniGameLib (service)", and
    // DefaultHookReason would find no reason for it.
    GC_SERVICE(WebGLMiniGame::MiniGameLib) GC_SERVICE(WebGLMiniGame::DWebGLHelper) GC_SERVICE(WebGLMiniGame::DWebGLLogReport)
    for (std::string& name : BattleClientHooks::DefaultNames()) names.push_back(std::move(name));
    // ActorHooks names its own empty slots, so a hook added there needs no line here. The strings
    // are moved out of the list, which therefore has to be one made for this call and not a table
    // that is kept and read again.
    for (std::string& name : ActorHooks::DefaultNames()) names.push_back(std::move(name));
    // The last checks that use the two macros, which are undefined right after them; a new GC_HOOK
    // or GC_SERVICE line has to go above that point.
    GC_HOOK(WelfareWindowHooks, ShowTargetGiftUI) GC_HOOK(WelfareWindowHooks, ShowDailyActCenterUI)
    GC_HOOK(WelfareWindowHooks, ShowQuestionUI) GC_HOOK(WelfareWindowHooks, ShowUpPoolUI)
    GC_HOOK(WelfareWindowHooks, ShowUpPoolUpToParUI) GC_HOOK(WelfareWindowHooks, ShowActRankUI)
    GC_HOOK(WelfareWindowHooks, ShowSevenDayLoginPage)
#undef GC_HOOK
#undef GC_SERVICE
    for (std::string& name : MainScreenWiring::DefaultHooks()) names.push_back(std::move(name));
    // From here the feature wirings answer for their own tables and the names are appended as they
    // come. A wiring is heard only if it is called here, so a new one with a DefaultHooks function
    // needs its own loop as well as its include. HeroWiring declares none, which is why hooks such
    // as HeroScreenHooks are checked directly above.
    for (std::string& name : ShopWiring::DefaultHooks()) names.push_back(std::move(name));
    for (std::string& name : SummonWiring::DefaultHooks()) names.push_back(std::move(name));
    for (std::string& name : BattleScreensWiring::DefaultHooks()) names.push_back(std::move(name));
    for (std::string& name : BattleViewWiring::DefaultHooks()) names.push_back(std::move(name));
    for (std::string& name : StagesWiring::DefaultHooks()) names.push_back(std::move(name));
    // The order of these loops carries no dependency: each wiring is asked on its own, and the
    // loops differ only in where their names land in the result.
    for (std::string& name : GuideWiring::DefaultHooks()) names.push_back(std::move(name));
    for (std::string& name : MissionsWiring::DefaultHooks()) names.push_back(std::move(name));
    for (std::string& name : EquipmentWiring::DefaultHooks()) names.push_back(std::move(name));
    for (std::string& name : ChatWiring::DefaultHooks()) names.push_back(std::move(name));
    for (std::string& name : TreasureWiring::DefaultHooks()) names.push_back(std::move(name));
    // Names come back in the order of the checks and not sorted. An empty list means that each
    // slot tested here is filled, not that no other slot exists. Names kept at their default on
    // purpose are included too; passing each one to DefaultHookReason separates them from those
    // still to be wired.
    return names;
}

}  // namespace KyvGame
