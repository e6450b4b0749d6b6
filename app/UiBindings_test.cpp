// Every window and widget class with a template of its own is built from it the way the client builds
// it, and binds nothing its template lacks: each child path its binding asks for is there, carrying
// the components it takes from it; and each node it treats as a scroll view or a recycling list is one,
// with its list's item templates where the list takes them from.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/UiBindingCheck.h"
#include "app/UiBindingsTestUtil.h"
#include "core/app/DataMisses.h"
#include "engine/ui/ScrollRect.h"
#include "features/main/GameMainUI.h"
#include "testing/client/ClientLoopback.h"
#include "ui/framework/UIBindingMisses.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
// The headers of the classes the checks build; a mission window keeps a record it needs complete.
#include "protocol/schema/MailMission.h"
#include "battle_client/scene/BossHpBar.h"
#include "battle_client/scene/MapMask.h"
#include "features/activities/battle_pass/PassRows.h"
#include "features/activities/battle_pass/TongXingZhenBuyDialogUI.h"
#include "features/activities/battle_pass/TongXingZhenNewPage.h"
#include "features/activities/battle_pass/TongXingZhengMainUI.h"
#include "features/activities/centre/ActCenterPages.h"
#include "features/activities/centre/ActRankUI.h"
#include "features/activities/centre/DailyActCenterUI.h"
#include "features/activities/festival/HolidayActUI.h"
#include "features/activities/festival/HolidayCollectWordsUI.h"
#include "features/activities/festival/HolidayFestivalZlUI.h"
#include "features/activities/festival/HolidayPages.h"
#include "features/activities/festival/HolidayTaskUI.h"
#include "features/activities/festival/login_charge/LoginChargePages.h"
#include "features/activities/idletour/MainTourUI.h"
#include "features/activities/openrank/OpenRankUI.h"
#include "features/activities/target_gift/TargetGiftUI.h"
#include "features/activities/worldboss/WorldBossHeroSettingUI.h"
#include "features/activities/worldboss/WorldBossPopups.h"
#include "features/activities/worldboss/WorldBossUI.h"
#include "features/badges/BadGeDecomposePage.h"
#include "features/badges/BadGeRecastUI.h"
#include "features/badges/BadgeComposeUI.h"
#include "features/badges/BadgeItem.h"
#include "features/badges/BadgeSkillPreviewUI.h"
#include "features/badges/BadgeTipsUI.h"
#include "features/badges/SelectBadgeUI.h"
#include "features/battle/BattleBinUI.h"
#include "features/battle/BattleBossWidgets.h"
#include "features/battle/BattleChapterSkillUI.h"
#include "features/battle/BattleHeroReliveUi.h"
#include "features/battle/BattleInfoPopups.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattlePauseUI.h"
#include "features/battle/BattleResultUI.h"
#include "features/battle/BattleSelectSkillUI.h"
#include "features/battle/BattleSkillsBookUI.h"
#include "features/battle/BattleSmallWidgets.h"
#include "features/battle/BattleTeamWidgets.h"
#include "features/battle/BattleUsePropUI.h"
#include "features/battle/DamageInfoUI.h"
#include "features/battle/LevelNodeUI.h"
#include "features/chat/ChatPages.h"
#include "features/chat/ChatWindows.h"
#include "features/gm/BattleGmUI.h"
#include "features/gm/GMPanel.h"
#include "features/gm/GmViewers.h"
#include "features/gm/SkillEditorPreview.h"
#include "features/guide/BeginnerGuide.h"
#include "features/guide/FuncOpenUI.h"
#include "features/guide/GameNotice.h"
#include "features/guide/GuideUI.h"
#include "features/guide/GuideWidgets.h"
#include "features/heroes/book/BattleHeroPickUI.h"
#include "features/heroes/book/HeroDrawAtlasUI.h"
#include "features/heroes/book/HeroIllustratedBookPage.h"
#include "features/heroes/book/HeroPictureBookDetailUI.h"
#include "features/heroes/book/HeroPictureBookPage.h"
#include "features/heroes/screens/BattleHeroTipsUi.h"
#include "features/heroes/screens/HeroAttrInfoUI.h"
#include "features/heroes/screens/HeroChessboardPage.h"
#include "features/heroes/screens/HeroDecomposeUI.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroDetailPage.h"
#include "features/heroes/screens/HeroFetterScreens.h"
#include "features/heroes/screens/HeroGongMingPage.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroLinkUI.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroOneClickStarUpUI.h"
#include "features/heroes/screens/HeroPickMaterialUI.h"
#include "features/heroes/screens/HeroPlanHeroItem.h"
#include "features/heroes/screens/HeroPlanPage.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "features/heroes/screens/HeroPlanPageWidgets.h"
#include "features/heroes/screens/HeroRebirthUI.h"
#include "features/heroes/screens/HeroSpSkillIconItem.h"
#include "features/heroes/screens/HeroSpUpdatePage.h"
#include "features/heroes/screens/HeroStarUpMaterial.h"
#include "features/heroes/screens/HeroStarUpPage.h"
#include "features/heroes/screens/HeroStarUpStage.h"
#include "features/heroes/screens/HeroStarUpSucceedUI.h"
#include "features/heroes/screens/HeroUpLvUI.h"
#include "features/heroes/screens/HeroZhenRongUI.h"
#include "features/heroes/screens/PlayerHeroDetailPage.h"
#include "features/main/AssistFightPage.h"
#include "features/main/ChallengePage.h"
#include "features/main/GameMainUI.h"
#include "features/main/MainLevelPage.h"
#include "features/main/SelectChapterPage.h"
#include "features/main/ZhuJuePage.h"
#include "features/missions/HeroSendUI.h"
#include "features/missions/MissionAchievePage.h"
#include "features/missions/MissionAchieveUI.h"
#include "features/missions/MissionOfferRewardPage.h"
#include "features/missions/MissionOfferRewardSelectHeroUI.h"
#include "features/profile/decoration/StyleDecorationPage.h"
#include "features/profile/emoji/HeroEmojiPage.h"
#include "features/profile/fashion/StyleFashionPage.h"
#include "features/profile/fashion/StyleFashionUI.h"
#include "features/profile/fashion/StyleTitlePage.h"
#include "features/profile/fashion/StyleUI.h"
#include "features/profile/heads/HeadSettingUI.h"
#include "features/profile/heads/PlayerChooseLocalPhotoUI.h"
#include "features/profile/officialrank/OfficerUI.h"
#include "features/profile/settings/PersonSettingUI.h"
#include "features/profile/settings/PingLunActUI.h"
#include "features/profile/settings/SettingWindows.h"
#include "features/profile/skins/HeroSkinPage.h"
#include "features/profile/skins/ShopSkinSubPage.h"
#include "features/profile/talent/TalentPage.h"
#include "features/profile/widgets/PlayerHeadItem.h"
#include "features/shop/BuyDialogs.h"
#include "features/shop/BuyPowerUI.h"
#include "features/shop/CommQuickBuyUI.h"
#include "features/shop/FBActNetMgr.h"
#include "features/shop/GoldQuickBuyUI.h"
#include "features/shop/HeroDataRewardItem.h"
#include "features/shop/QuickBuyUI.h"
#include "features/shop/ShopBoxes.h"
#include "features/shop/ShopGiftBag.h"
#include "features/shop/ShopGiftPage.h"
#include "features/shop/ShopGroups.h"
#include "features/shop/ShopMainSalePage.h"
#include "features/shop/ShopPage.h"
#include "features/shop/ShopScorePages.h"
#include "features/social/friends/FriendWindows.h"
#include "features/social/friends/ReportPlayerUI.h"
#include "features/social/mail/MailWindows.h"
#include "features/social/ranking/RankWindows.h"
#include "features/social/team/TeamSys.h"
#include "features/stages/ChapterPassAwardUI.h"
#include "features/stages/ChapterStartUI.h"
#include "features/stages/ChapterStrategyUI.h"
#include "features/stages/ClimbTowerFriendLstUI.h"
#include "features/stages/ClimbTowerSideUI.h"
#include "features/stages/ClimbTowerUI.h"
#include "features/stages/DailyChallengeUI.h"
#include "features/stages/EliteChallengeUI.h"
#include "features/stages/EmbattleUI.h"
#include "features/stages/ResLevelUI.h"
#include "features/summon/draw/DrawCardDisplayHeroUI.h"
#include "features/summon/draw/DrawCardMainUI.h"
#include "features/summon/draw/DrawCardPageItem.h"
#include "features/summon/draw/DrawCardPoolHeroItem.h"
#include "features/summon/draw/DrawCardPoolWidgets.h"
#include "features/summon/draw/DrawCardShowAllUI.h"
#include "features/summon/draw/ShowDrawCardBootyUI.h"
#include "features/summon/uppool/CommonBuyDialogUI.h"
#include "features/summon/uppool/UpPoolSaleGiftUI.h"
#include "features/summon/uppool/UpPoolSelectHeroUI.h"
#include "features/summon/uppool/UpPoolSevenDayCharge.h"
#include "features/summon/uppool/UpPoolUI.h"
#include "features/summon/uppool/UpPoolUpStarUI.h"
#include "features/summon/uppool/UpPoolUpToParUI.h"
#include "features/treasure/FaBaoDrawCardPage.h"
#include "features/treasure/FaBaoDrawWindows.h"
#include "features/treasure/FaBaoMainUI.h"
#include "features/treasure/FaBaoMiJiUI.h"
#include "features/treasure/FaBaoStarUpSucceedUI.h"
#include "features/treasure/FaBaoSuitPages.h"
#include "features/treasure/FaBaoTipsUI.h"
#include "features/treasure/FaBaoWidgets.h"
#include "features/welfare/cards/GameClubMainUI.h"
#include "features/welfare/cards/PrivilegeCardPage.h"
#include "features/welfare/cards/VIPPage.h"
#include "features/welfare/carnival/SevenDayHappyUI.h"
#include "features/welfare/core/FirstChargeUI.h"
#include "features/welfare/core/WelfareHubUI.h"
#include "features/welfare/core/WelfareUI.h"
#include "features/welfare/events/FunctionPreviewUI.h"
#include "features/welfare/events/HeroRecruitActPage.h"
#include "features/welfare/events/WelfareEventWindows.h"
#include "features/welfare/gifts/SuperWelfareUI.h"
#include "features/welfare/moneytree/MoneyTreeUI.h"
#include "features/welfare/optional/OptionalGiftUI.h"
#include "features/welfare/pages/BadgeRecastActUI.h"
#include "features/welfare/pages/GrowFundPage.h"
#include "features/welfare/pages/HeroBoxUI.h"
#include "features/welfare/revelry/NewServerRevelryUI.h"
#include "features/welfare/sevenoptional/SevenOptionalGiftUI.h"
#include "features/welfare/signin/LoginRewardUI.h"
#include "features/welfare/signin/SignInPages.h"
#include "features/welfare/wheel/SuperWelfareWheelPage.h"
#include "ui/common/ADBoxWindows.h"
#include "ui/common/BagSystemUI.h"
#include "ui/common/BindWindows.h"
#include "ui/common/BoxItemTipsUI.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/CommonShortcutUI.h"
#include "ui/common/CostItem.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/CurrencyGetEffectUI.h"
#include "ui/common/DescriptionTipsUI.h"
#include "ui/common/FightChangeUI.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/KeepSkillUI.h"
#include "ui/common/LevelUpUI.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/PlayerProfilePages.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/RewardTipsUI.h"
#include "ui/common/SkillVideoPlayUI.h"
#include "ui/common/StarItemGroup.h"
#include "ui/common/Tip_NetDisconn.h"
#include "ui/common/TopEffectUI.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/TipUI.h"
#include "ui/framework/WaitingUI.h"
#include "ui/login/ChangeNameUI.h"
#include "ui/login/InputRoleNameUI.h"
#include "ui/login/LoadingUI.h"
#include "ui/login/MainLoginUI.h"
#include "ui/login/ServerSelectorUI.h"
#include "ui/login/UserPrivacyUI.h"

namespace KyvGame {
namespace {

using Testing::BindingType;
using Testing::Widget;
using Testing::Window;

// Templates in data/ui/UI that no window or widget class is made from: the battle's and the
// framework's own objects, instantiated and read by their code directly.
const std::set<std::string> kNotWindowsOrWidgets = {
    "ActorHeroStatusBar", "BossHpBar", "DamageTip",  "DialogTip", "DialogTipRoot", "DropItem", "DropItemRoot",
    "HpBarRoot",          "MergeTip",  "ModalSprite", "MouseTopRoot", "StartupScreen", "UIRoot",
};

// The classes the check builds, but for those of UiBindingsApart_test.cpp.
const std::vector<BindingType>& Types() {
    // The list is assembled by a lambda on the first call and kept for the life of the process, so
    // later calls hand out a reference to the same vector. Its order is the order in which
    // BuildEach opens the classes, which matters when one build leaves something behind for the
    // next.
    static const std::vector<BindingType> types = [] {
        std::vector<BindingType> all = {
        Window<ADBoxUI>(), Window<ADLimitedWelfareUI>(), Window<ActRankUI>(), Window<AgeTipsUI>(),
        Window<AssistFightPage>(), Window<AsyncWaitingUI>(), Window<BadGeRecastUI>(),
        Window<BadgeComposeSelectMaterialUI>(), Window<BadgeComposeUI>(), Window<BadgeRecastActUI>(),
        Window<BadgeSkillPreviewUI>(), Window<BadgeSkillUI>(), Window<BadgeTipsUI>(), Window<BagSystemUI>(),
        Window<BattleBinUI>(), Window<BattleBuffInfoUI>(), Window<BattleChapterRandomSkillUI>(),
        Window<BattleFirstPassBoxInfoUI>(), Window<BattleHeroAttrInfoUI>(), Window<BattleHeroReliveUi>(),
        Window<BattleHeroTipsUi>(), Window<BattleMainUI>(), Window<BattlePauseUI>(), Window<BattleResultUI>(),
        Window<BattleSelectSkillUI>(), Window<BattleSkillsBookUI>(), Window<BattleSupplyBoxUI>(),
        Window<BindAccountActUI>(), Window<BindPhoneInputUI>(), Window<BindPhoneUI>(), Window<BoxCustomUseUI>(),
        Window<BoxItemTipsUI>(), Window<ButtonTipTitleConfirmUI>(), Window<BuyItemUI>(), Window<BuyPowerDetialUI>(),
        Window<BuyPowerUI>(), Window<BuyTongXingZhengUI>(), Window<ChallengeBattleRuleUI>(), Window<ChallengePage>(),
        Window<ChangeNameUI>(), Window<ChapterPassAwardUI>(), Window<ChapterStartUI>(), Window<ChapterStrategyUI>(),
        Window<ChatLinkUI>(), Window<ChatUI>(), Window<ChatVoiceUI>(), Window<ClimbTowerAwardUI>(),
        Window<ClimbTowerDailyAwardUI>(), Window<ClimbTowerFriendLstUI>(), Window<ClimbTowerGongFaUI>(),
        Window<ClimbTowerRestSwitchUI>(), Window<ClimbTowerShortcutUI>(), Window<ClimbTowerUI>(),
        Window<CommQuickBuyUI>(), Window<CommonButtonTipUI>(), Window<CommonBuyDialogUI>(), Window<CommonChooseUI>(),
        Window<CommonGetRewardTipsUI>(), Window<CommonReturnMaterialUI>(), Window<CommonRuleUI>(),
        Window<CommonShortcutUI>(), Window<CurrencyGetEffectUI>(), Window<CutLevelUI>(), Window<DailyActCenterUI>(),
        Window<DailyChallengeRuleUI>(), Window<DailyChallengeUI>(), Window<DamageInfoUI>(),
        Window<DescriptionArousalTipsUI>(), Window<DescriptionGeniusTipsUI>(), Window<DescriptionSpGeniusTipsUI>(),
        Window<DescriptionTipsUI>(), Window<DrawCardAnimatorUI>(), Window<DrawCardDisplayHeroUI>(),
        Window<DrawCardDisplayShowAllUI>(), Window<DrawCardDisplayUI>(), Window<DrawCardMainUI>(),
        Window<DrawCardRuleUI>(), Window<EliteChallengeChapterUI>(), Window<EliteChallengeUI>(),
        Window<EliteChapterStartUI>(), Window<EmbattleUI>(), Window<ExChangeGiftUI>(), Window<FBActUI>(),
        Window<FaBaoDecomposeUI>(), Window<FaBaoDrawCardAnimatorUI>(), Window<FaBaoDrawCardDisplayUI>(),
        Window<FaBaoDrawCardResultUI>(), Window<FaBaoMainUI>(), Window<FaBaoMiJiUI>(), Window<FaBaoProbabilityUI>(),
        Window<FaBaoRongHuiUI>(), Window<FaBaoSkillTipsUI>(), Window<FaBaoStarUpSucceedUI>(), Window<FaBaoTipsUI>(),
        Window<FashionFightChangeUI>(), Window<FeedBackUI>(), Window<FightChangeUI>(), Window<FirstChargeUI>(),
        Window<FriendTiLiPage>(), Window<FriendUI>(), Window<FuncOpenUI>(), Window<FunctionPreviewUI>(),
        Window<GMBagUI>(), Window<GMGoodsUI>(), Window<GMPanel>(), Window<GameMainUI>(), Window<GameNotifyUI>(),
        Window<GameWorldTip>(), Window<GetItemTipsUI>(), Window<GetRewardUI>(), Window<GoldChallengeUI>(),
        Window<GoldQuickBuyUI>(), Window<GuideMaskUI>(), Window<GuideTaskUI>(), Window<GuideUI>(),
        Window<HeadSettingUI>(), Window<HelpBoxUI>(), Window<HeroAttrInfoUI>(), Window<HeroBoxUI>(),
        Window<HeroCallUI>(), Window<HeroDecomposeDetialUI>(), Window<HeroDecomposeRuleUI>(),
        Window<HeroDecomposeUI>(), Window<HeroDrawAtlasAllAttrUI>(), Window<HeroDrawAtlasSureUI>(),
        Window<HeroDrawAtlasUI>(), Window<HeroFetterLvUpUI>(), Window<HeroGongMingPage>(), Window<HeroLinkResultUI>(),
        Window<HeroLinkUI>(), Window<HeroMainUI>(), Window<HeroMinStarReachUI>(), Window<HeroOneClickStarUpUI>(),
        Window<HeroPickMaterialUI>(), Window<HeroPictureBookDetailUI>(), Window<HeroPlanChangeSurePl>(),
        Window<HeroRebirthUI>(), Window<HeroSendUI>(), Window<HeroSpUpdateSucUI>(), Window<HeroStarUpStageUI>(),
        Window<HeroStarUpSucceedUI>(), Window<HeroSureLinkUI>(), Window<HeroTryCancelLinkUI>(), Window<HeroUpLvUI>(),
        Window<HeroWelfareMainUI>(), Window<HeroZhenRongUI>(), Window<HolidayActUI>(),
        Window<HolidayFestivalZlBuyLvUI>(), Window<HolidayFestivalZlBuyUI>(), Window<InputRoleNameUI>(),
        Window<InviteFriendUI>(), Window<ItemTipsUI>(), Window<JiangHuSignUI>(), Window<KeepSkillUI>(),
        Window<LevelUpUI>(), Window<LoadingUI>(), Window<LogUI>(), Window<LoginRewardUI>(), Window<LuckWheelUI>(),
        Window<MailContentUI>(), Window<MailLinkUI>(), Window<MailUI>(), Window<MainInviteTipUI>(),
        Window<MainLoginUI>(), Window<MainTourUI>(), Window<MissionAchieveUI>(),
        Window<MissionOfferRewardSelectHeroUI>(), Window<MoneyTreeUI>(), Window<MonsterIntroduceUI>(),
        Window<NestedItemTipsUI>(), Window<NewServerRevelryUI>(), Window<NotEnoughConfirmUI>(),
        Window<NoviceOnlineAwardUI>(), Window<OfficerUI>(), Window<OfficerUpUI>(), Window<OneClickStarUpCongratUI>(),
        Window<OpenRankActivityUI>(), Window<OpenRankDetailUI>(), Window<OptionalGiftSelectUI>(),
        Window<OptionalGiftUI>(), Window<PersonSettingUI>(), Window<PersonalServiceUI>(), Window<PingLunActUI>(),
        Window<PlayerChooseLocalPhotoUI>(), Window<PlayerDetailUI>(), Window<PlayerHeroDetailPage>(),
        Window<PlayerRankUI>(), Window<QuestionnaireUI>(), Window<QuickBuyUI>(), Window<ReportPlayerUI>(),
        Window<ResLevelGainPrizeUI>(), Window<ResLevelTipUI>(), Window<ResLevelUI>(), Window<SelectBadgeUI>(),
        Window<SelectBattleHeroUI>(), Window<SelectChapterPage>(), Window<SelectHeroUi>(), Window<ServerSelectorUI>(),
        Window<SevenDayHappyUI>(), Window<SevenDayLoginPage>(), Window<SevenOptionalGiftUI>(),
        Window<ShopBoxCardDetailUI>(), Window<ShopBoxUI>(), Window<ShopBuyCurrencyUI>(), Window<ShopBuyGoodsUI>(),
        Window<ShopDaliyItemComfirmUI>(), Window<ShopPage>(), Window<ShowDrawCardBootyUI>(),
        Window<SkillEditorTouchCtrlUI>(), Window<SkillVideoPlayUI>(), Window<StartRandomSkillUI>(),
        Window<StoreReviewsActPage>(), Window<StyleFashionUI>(), Window<StyleUI>(), Window<SuperWelfareNewUI>(),
        Window<SuperWelfareUI>(), Window<SuperWelfareWheelRuleUI>(), Window<TalentAttributeInfoUI>(),
        Window<TalentPage>(), Window<TargetGiftUI>(), Window<TipUI>(), Window<Tip_NetDisconn>(),
        Window<TongXingZhenBuyDialogUI>(), Window<TongXingZhenBuyLvUI>(), Window<TongXingZhengBoxUI>(),
        Window<TongXingZhengMainUI>(), Window<TopEffectUI>(), Window<UIJumpStandInUI>(),
        Window<UnlockChapterResultUI>(), Window<UpPoolSelectHeroUI>(), Window<UpPoolUI>(), Window<UpPoolUpToParUI>(),
        Window<UpgradeBattleHeroUI>(), Window<UserPrivacyUI>(), Window<WXPlayerRankUI>(), Window<WaitingUI>(),
        Window<WelfareUI>(), Window<WinLevelUI>(), Window<WorldBossHeighestDamageUI>(),
        Window<WorldBossHeroSettingUI>(), Window<WorldBossPreviewUI>(), Window<WorldBossRankBootyPreViewUI>(),
        Window<WorldBossRewardUI>(), Window<WorldBossSkillUI>(), Window<WorldBossTipsUI>(), Window<WorldBossUI>(),
        Window<ZhuJuePage>(),
        Widget<ActCenterGiftPage>(), Widget<BadGeDecomposePage>(), Widget<BadgeComposeMaterialItem>(),
        Widget<BadgeItem>(), Widget<BadgeRecastActGiftPage>(), Widget<BadgeRecastActTaskPage>(),
        Widget<BattleEquipWidget>(), Widget<BattleGmUI>(), Widget<BattleLianJiUI>(), Widget<BattleMainBoosHpWidget>(),
        Widget<BattlePauseHeroItem>(), Widget<BattleSelectSkillUIItem>(), Widget<BattleTeamWidget>(),
        Widget<BattleUpgradeHeroTips>(), Widget<BattleUsePropUI>(), Widget<BattleWorldBossWidget>(),
        Widget<BossAppearCountdownUI>(), Widget<ChatBubbleItem>(), Widget<ChatChannalPage>(),
        Widget<ChatUIListPage>(), Widget<ClickHeroInfoUI>(), Widget<ClimbTowerBoxTipsUI>(),
        Widget<ClimbTowerCheckSkillPage>(), Widget<ClimbTowerLoseResultPage>(), Widget<ClimbTowerRewardPage>(),
        Widget<ClimbTowerSkillDescItem>(), Widget<ClimbTowerTourPage>(), Widget<ClimbTowerWinResultPage>(),
        Widget<CommonFightUI>(), Widget<CommonPopUpWindowBG>(), Widget<ConfirmUIGoldItem>(),
        Widget<ConsumeGiftPage>(), Widget<ContinuouLoginUI>(), Widget<CostItem>(), Widget<CurrencyDisplayBlock>(),
        Widget<DailyChallengeLoseResultPage>(), Widget<DailyChallengeWinResultPage>(),
        Widget<DailyLianXuChargePage>(), Widget<DailyTeHuiPage>(), Widget<DetailSkillItem>(),
        Widget<DrawCardChanceDetailItem>(), Widget<DrawCardChanceGroupItem>(), Widget<DrawCardItem>(),
        Widget<DrawCardPageItem>(), Widget<DrawCardPoolEnsureStarWidget>(), Widget<DrawCardPoolHeroItem>(),
        Widget<EliteChallengeInfoUI>(), Widget<EliteChallengeLoseResultPage>(), Widget<EliteChallengeWinResultPage>(),
        Widget<EmbattleHeroItem>(), Widget<FaBaoCangJingGePage>(), Widget<FaBaoDrawCardPage>(),
        Widget<FaBaoHeadItem>(), Widget<FaBaoItem>(), Widget<FaBaoMiJiDetailPage>(), Widget<FaBaoMiJiStarUpPage>(),
        Widget<FaBaoMiJiUpLvPage>(), Widget<FaBaoWuDaoShanPage>(), Widget<FaBaoYanWuChang>(),
        Widget<FirstChargeWidget>(), Widget<FriendAddPage>(), Widget<FriendApplyPage>(), Widget<FriendBlackPage>(),
        Widget<FriendListPage>(), Widget<FundRewardItem>(), Widget<GameClubMainUI>(), Widget<GamePlaySkillItem>(),
        Widget<GongFaItem>(), Widget<GrowFundPage>(), Widget<GuideBattleClickWidget>(), Widget<GuideBubble>(),
        Widget<GuideConfirmSkipWidget>(), Widget<GuideCursorWidget>(), Widget<GuideFrameWidget>(),
        Widget<GuideNarrateWidget>(), Widget<HeadSettingPage>(), Widget<HeroChessboardPage>(),
        Widget<HeroDataRewardItem>(), Widget<HeroDetailAreaItemCurrency>(), Widget<HeroDetailAreaPage>(),
        Widget<HeroDetailPage>(), Widget<HeroDetailUIIconItem>(), Widget<HeroDmgItem>(), Widget<HeroEmojiItem>(),
        Widget<HeroEmojiPage>(), Widget<HeroFetterEffectItem>(), Widget<HeroFetterItem>(),
        Widget<HeroFetterLvUpHeroItem>(), Widget<HeroFetterPage>(), Widget<HeroIllustratedBookPage>(),
        Widget<HeroItem>(), Widget<HeroItemGroup>(), Widget<HeroPage>(), Widget<HeroPictureBookDetailPage>(),
        Widget<HeroPictureBookPage>(), Widget<HeroPlanHeroItem>(), Widget<HeroPlanPage>(),
        Widget<HeroPlanPageDecomposeHeroItem>(), Widget<HeroPlanPageDecomposeHeroItemRowList>(),
        Widget<HeroPlanPageItem>(), Widget<HeroPlanPageItemAnim>(), Widget<HeroPlanPageItemGroup>(),
        Widget<HeroPlanPageNoActiveItem>(), Widget<HeroRecruitActPage>(), Widget<HeroSkinPage>(),
        Widget<HeroSpSkillIconItem>(), Widget<HeroSpUpdatePage>(), Widget<HeroStarLvUpMtItem>(),
        Widget<HeroStarUpPage>(), Widget<HeroStarUpSkillItem>(), Widget<HeroStarUpStageItem>(),
        Widget<HerokuangDecorate>(), Widget<HolidayActTabItem>(), Widget<HolidayCollectWordsUI>(),
        Widget<HolidayFestivalZlUI>(), Widget<HolidayLevelLimitGiftUI>(), Widget<HolidayLimitConsumeUI>(),
        Widget<HolidayTaskUI>(), Widget<HolidayTotalChargGiftUI>(), Widget<HolidayTotalChargRMBGiftUI>(),
        Widget<HomeChatInfoBlock>(),
        Widget<ItemQuickUsePage>(), Widget<LevelNodeUI>(), Widget<MailItem>(), Widget<MainLevelGiftPage>(),
        Widget<MainLevelPage>(), Widget<MapLoopMaskWidget>(), Widget<MissionAchievePage>(),
        Widget<MissionChallengePage>(), Widget<MissionOfferRewardAttrConditionItem>(),
        Widget<MissionOfferRewardPage>(), Widget<MissionPage>(), Widget<MultipleBossHpItem>(), Widget<NewGiftPage>(),
        Widget<NormalLoseResultPage>(), Widget<NormalWinResultPage>(), Widget<OfferRewardPage>(),
        Widget<OtherPlayerHeroPlanPageItem>(), Widget<PlayerBaseInfoPage>(), Widget<PlayerCardInfoItem>(),
        Widget<PlayerCardInfoPage>(), Widget<PlayerChooseLocalPhotoItem>(), Widget<PlayerDetailGameInfoItem>(),
        Widget<PlayerDetailHeroItem>(), Widget<PlayerEmojiInfoPage>(), Widget<PlayerHeadItem>(),
        Widget<PlayerHeroFightingInfoPage>(), Widget<PlayerHpNode>(), Widget<PlayerScoreNode>(),
        Widget<PrivilegeCardPage>(), Widget<PropQuickBuyPage>(), Widget<PropQuickUsePage>(), Widget<RankUIHeroItem>(),
        Widget<RedNoteIcon>(), Widget<RewardItem>(), Widget<RewardItemEx>(), Widget<SevenDaySignInPage>(),
        Widget<ShopBossScoreExchangeSubPage>(), Widget<ShopDiamondUIItem>(),
        Widget<ShopDrawCardScoreExchangeSubPage>(), Widget<ShopGiftBagUIItem>(), Widget<ShopGiftBoxUIItem>(),
        Widget<ShopGiftSubPage>(), Widget<ShopGoldUIItem>(), Widget<ShopGroupDaliyUI>(),
        Widget<ShopGroupDaliyUIItem>(), Widget<ShopGroupDiamondUI>(), Widget<ShopGroupExchangeUI>(),
        Widget<ShopGroupGiftBagUI>(), Widget<ShopGroupGiftBagUIItem>(), Widget<ShopGroupGiftBoxUI>(),
        Widget<ShopGroupGiftBoxUIItem>(), Widget<ShopGroupGoldUI>(), Widget<ShopGroupTargetGiftUI>(),
        Widget<ShopGroupTxzUI>(), Widget<ShopMainSaleSubPage>(), Widget<ShopRechargeSubPage>(),
        Widget<ShopScoreExchangeSubPage>(), Widget<ShopSkinSubPage>(), Widget<SignInPage>(), Widget<SkinItem>(),
        Widget<SliderBossHpItem>(), Widget<StarItem>(), Widget<StarItemGroup>(), Widget<StartBattleUI>(),
        Widget<StrategyHeroPlanPageItem>(), Widget<StyleDecorationChatFramePage>(),
        Widget<StyleDecorationHeadFramePage>(), Widget<StyleDecorationHeadIconPage>(), Widget<StyleDecorationPage>(),
        Widget<StyleFashionPage>(), Widget<StyleTitlePage>(), Widget<SuperWelfareGiftPage>(),
        Widget<SuperWelfareWheelPage>(), Widget<SuperWelfareWheelTabelRewardItem>(), Widget<TiLiTongXingZhengPage>(),
        Widget<TongXingZhenNewPage>(), Widget<TongXingZhenTimePage>(), Widget<TongXingZhengLevelNewItem>(),
        Widget<TotalRechargePage>(), Widget<UIActorWidget>(), Widget<UpPoolGodGiftPage>(),
        Widget<UpPoolLoginWelfareUI>(), Widget<UpPoolSaleGiftUI>(), Widget<UpPoolSevenDayCharge>(),
        Widget<UpPoolUpStarUI>(), Widget<UpPoolUpToParPage>(), Widget<VIPPage>(), Widget<WelfareTabItem>(),
        Widget<WorldBossRandomSkilleHeroItem>(), Widget<WorldBossResultPage>(), Widget<ZhuJueAttrPage>(),
        };
        // The classes of the other source are appended here, after the ones named above, so
        // callers of Types() see a single list and need not know that the headers are split. The
        // loop binds to elements of a temporary vector, which the range-for keeps alive until it
        // ends, so moving each element out costs no copy of its name or function.
        for (BindingType& t : Testing::ApartBindingTypes()) all.push_back(std::move(t));
        return all;
    }();
    return types;
}

// Collects the names of the templates on disk, which the tests compare with the listed classes.
// The set puts them in sorted order whatever order the directory yields, so failures come out in
// the same order on every machine. A directory that does not exist makes the iterator throw
// instead of giving an empty set.
std::set<std::string> TemplateNames() {
    // getenv gives null when the variable is unset, and a path cannot be made from null, hence the
    // fallback to the working directory. The tests then find the templates only if they are run
    // from the directory that holds data/.
    const char* src = std::getenv("GC_SOURCE_DIR");
    const std::filesystem::path dir = std::filesystem::path(src ? src : ".") / "data/ui/UI";
    std::set<std::string> names;
    // Cutting this suffix off a file name leaves the name that is compared with a class's.
    // "HeroItem.template.json" has 22 characters and the suffix 14, so the first 8 remain:
    // "HeroItem".
    const std::string suffix = ".template.json";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string file = entry.path().filename().string();
        // The ends_with test must come before the subtraction: it ensures the file name is at
        // least as long as the suffix, so the unsigned difference cannot wrap around. Other files
        // in the directory are passed over.
        if (file.ends_with(suffix)) names.insert(file.substr(0, file.size() - suffix.size()));
    }
    return names;
}

// Compares the class list with the template directory in both directions, without starting a
// client. The first loop catches a class listed twice or listed without a template; the second
// catches a template that no listed class claims. A new window or widget therefore needs its line
// in Types() as soon as its template exists.
TEST(UiBindingTypes, EveryTemplateOfAWindowOrWidgetIsBuilt) {
    const std::set<std::string> templates = TemplateNames();
    // Stops here when no template was found. Otherwise each listed class would be reported as
    // lacking a template, and the real cause, a wrong directory, would be buried under hundreds of
    // lines.
    ASSERT_FALSE(templates.empty());
    std::set<std::string> listed;
    for (const BindingType& t : Types()) {
        // insert reports false in `second` when the name is already in the set, which is how a
        // repeated entry shows up. The expectation does not end the test, so one run names all the
        // repeated and unmatched entries.
        EXPECT_TRUE(listed.insert(t.name).second) << t.name << " is listed twice";
        EXPECT_TRUE(templates.contains(t.name)) << t.name << " has no template UI/" << t.name;
    }
    for (const std::string& name : templates) {
        // Names in kNotWindowsOrWidgets are excused in this direction alone. If one of them were
        // also added to Types(), the loop above would still accept it, since it has a template.
        if (kNotWindowsOrWidgets.contains(name)) continue;
        EXPECT_TRUE(listed.contains(name)) << "UI/" << name << " belongs to no class the check builds";
    }
}

// The kit components the naming convention gives a bound control: the template's component type and
// the kind a binding takes from it.
struct KitKind {
    // Matched against the start of a node's own name, not its path, and with case counting:
    // "m_dimgIcon" matches "m_dimg", "icon_m_dimg" does not.
    const char* prefix;
    // The value expected in the "type" field of one of the node's components in the template JSON.
    const char* componentType;
    // The name a binding lookup reports in its `component` field for the same control. It differs
    // from the JSON type by lacking the namespace, so the two checks compare different strings.
    const char* kind;
};
// No prefix here is the start of another, so at most one row fits a name and the order of the rows
// does not matter. A new row whose prefix begins with an existing one would have to stand before
// it, because KitKindOf takes the first match.
constexpr KitKind kKitKinds[] = {
    {"m_dimg", "WukGame.WukImage", "WukImage"},
    {"m_uibtn", "WukGame.UIButton", "UIButton"},
    {"m_rich", "WukGame.RichTextItem", "RichTextItem"},
};

// Gives the row whose prefix starts the node's name, or null for a name outside the convention.
// The pointer leads into the constant table above, so callers may keep it and have nothing to
// free. Both kit checks go through here, which keeps the template side and the code side on the
// same rule.
const KitKind* KitKindOf(std::string_view nodeName) {
    for (const KitKind& k : kKitKinds)
        if (nodeName.starts_with(k.prefix)) return &k;
    return nullptr;
}

// Cuts a binding path down to its last node: "Top/Info/m_dimgIcon" gives "m_dimgIcon", and a path
// without a slash comes back whole. The result is a view into the caller's text and is valid only
// as long as that text.
std::string_view LastName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Walks the template depth first and adds a line to `faults` for each kit-named node that lacks
// its component. The path grows by one name per level, so a fault can be located in the file. As
// `faults` is a set keyed by that line, two siblings of the same name with the same fault appear
// once.
void CheckKitNodes(const nlohmann::json& node, const std::string& path, std::set<std::string>& faults) {
    // A root or child that is not an object, such as null, ends the walk on that branch quietly,
    // because the field lookups below work on objects.
    if (!node.is_object()) return;
    // A node without a name gets an empty one: it matches no prefix, so it is not checked itself,
    // but its children still are. A name that is present but not a string makes value() throw.
    const std::string name = node.value("name", std::string());
    const std::string here = path + "/" + name;
    if (const KitKind* k = KitKindOf(name)) {
        bool has = false;
        // The contains test has to come first: the node is const, and indexing a const JSON object
        // with a key it lacks is undefined behaviour. A node with no component array simply leaves
        // `has` false and is reported when its name calls for a component.
        if (node.contains("components") && node["components"].is_array())
            for (const nlohmann::json& c : node["components"])
                has = has || (c.is_object() && c.value("type", std::string()) == k->componentType);
        if (!has) faults.insert(here + ": no " + k->componentType);
    }
    // Leaf nodes may leave out "children" altogether, so the key is tested before it is indexed,
    // for the same reason as the components above. A faulty node does not stop the descent; its
    // children are still examined.
    if (node.contains("children") && node["children"].is_array())
        for (const nlohmann::json& child : node["children"]) CheckKitNodes(child, here, faults);
}

// Checks the template files alone, as JSON, without building any class. It is the other half of
// EveryKitNamedControlIsBoundAsItsKitComponent: this one asks that the node carries the kit
// component, that one asks that the code takes it. It also covers kit-named nodes that no class
// binds.
TEST(UiBindingTypes, EveryKitNamedTemplateNodeCarriesItsKitComponent) {
    const char* src = std::getenv("GC_SOURCE_DIR");
    const std::filesystem::path dir = std::filesystem::path(src ? src : ".") / "data/ui/UI";
    std::set<std::string> faults;
    size_t files = 0;
    for (const std::string& name : TemplateNames()) {
        std::ifstream in(dir / (name + ".template.json"));
        // With exceptions turned off, a parse error comes back as a discarded value, which the
        // next assertion turns into a failure naming the template. Otherwise the exception would
        // end the test without saying which file was being read.
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        // Both assertions end the test at the first broken file, since doc["root"] on a const
        // document needs the key to be there. Faults gathered from earlier files are not printed
        // in that case.
        ASSERT_FALSE(doc.is_discarded()) << name << " is not JSON";
        ASSERT_TRUE(doc.contains("root")) << name << " has no root";
        CheckKitNodes(doc["root"], "UI/" + name, faults);
        ++files;
    }
    // An empty fault set proves something only if files were really read. This floor makes the
    // test fail when the directory holds far fewer templates than expected.
    EXPECT_GT(files, 100u);
    // The faults are joined into one message, so a single failure shows the whole list with its
    // count.
    std::string lines;
    for (const std::string& f : faults) lines += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " nodes without their kit component:" << lines;
}

// The path of a node below an ancestor of it; from the scene's root without one.
std::string PathBelow(const Engine::Transform* t, const Engine::Transform* ancestor = nullptr) {
    // Built from the node upwards, each parent's name put in front. For a node Content under
    // Viewport under List, the result with List as the ancestor is "Viewport/Content"; the
    // ancestor's own name is left out. A null node, or one that is itself the ancestor, gives an
    // empty string, and an ancestor that is not above the node gives the path from the scene's
    // root.
    std::string path;
    for (; t != nullptr && t != ancestor; t = t->parent()) path = t->sceneObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

// Counts a node as below itself, since the comparison comes before the first step up. Callers that
// need strict containment have to rule out equality on their own, as Check does for the content
// and the viewport. A null on either side gives false.
bool IsBelow(const Engine::Transform* t, const Engine::Transform* ancestor) {
    for (; t != nullptr; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// What the binding steps of one build found, checked before the build is taken down.
class ScrollViewCheck {
public:
    // Every node on the path: one below "Viewport" is a scroll view's viewport, an "m_scroll" node is a
    // scroll view, and so is a node the code takes a ScrollRect or a recycling list from.
    void Note(const UIBindingLookup& l) {
        // `names` and `nodes` are kept in step: nodes[0] is where the lookup started, and names[i]
        // leads from nodes[i] to nodes[i + 1]. For "m_scrollList/Viewport/Content" there are three
        // names and four nodes, and the scroll view is nodes[1], its viewport nodes[2].
        std::vector<std::string> names;
        // The lookup hands out a const transform, while the references kept for Check are to
        // non-const ones. The cast bridges that; this class reads the nodes and does not change
        // them.
        std::vector<Engine::Transform*> nodes{const_cast<Engine::Transform*>(l.from)};
        std::string_view rest = l.path;
        while (!rest.empty()) {
            const size_t slash = rest.find('/');
            names.emplace_back(rest.substr(0, slash));
            // Once a name is not found, the nodes after it are null too, but they are still
            // pushed. That keeps the indexes of both vectors aligned for a path that breaks off
            // halfway.
            Engine::Transform* next = nodes.back() ? nodes.back()->Find(names.back()) : nullptr;
            nodes.push_back(next);
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        }
        // Joins the first n names into the path shown in a fault: with names A, B, C, prefix(2) is
        // "A/B". prefix(0) stands for the node the lookup started from, which has no name on the
        // path, and so reads "its root".
        auto prefix = [&](size_t n) {
            std::string p;
            for (size_t i = 0; i < n; ++i) p += (i ? "/" : "") + names[i];
            return p.empty() ? std::string("its root") : p;
        };
        // Stops at the first node that is missing. A bound path with a gap is no scroll view
        // fault; EveryWindowAndWidgetFindsWhatItBinds reports it.
        for (size_t i = 0; i < names.size(); ++i) {
            Engine::Transform* node = nodes[i + 1];
            if (node == nullptr) break;
            // The scroll view is the parent of "Viewport", hence nodes[i] with prefix(i), while
            // the viewport node itself is handed over for comparison with the one the ScrollRect
            // names. nodes[i] cannot be null here, because its child was found through it.
            if (names[i] == "Viewport") Add(nodes[i], prefix(i), l.binder, node, false);
            if (names[i].starts_with("m_scroll")) Add(node, prefix(i + 1), l.binder, nullptr, false);
        }
        // A node from which code takes a ScrollRect counts as a scroll view whatever its name, so
        // controls outside the "m_scroll" convention are covered as well.
        if (l.component == "ScrollRect") Add(l.found, prefix(names.size()), l.binder, nullptr, false);
        // Marks the node as a recycling list, which brings the item template checks into play. Its
        // path is taken from the scene's root instead of the lookup. If the same lookup or an
        // earlier one already recorded the node, Add keeps the path it had and just raises the
        // flag.
        if (l.component == "LoopListView") Add(l.found, PathBelow(l.found), l.binder, nullptr, true);
        // Item nodes are gathered without asking which list they belong to, because the list may
        // be looked up later than its items. Check matches them by position in the tree once the
        // whole class is bound.
        if (!names.empty() && names.back().starts_with("m_item")) m_items.push_back(Item{Engine::Ref<Engine::Transform>(l.found), prefix(names.size())});
    }

    // Checks the nodes the build found and forgets them; each fault is one line of `faults`.
    void Check(const std::string& type, std::set<std::string>& faults) {
        // Must run while the build still stands, since it reads the live ScrollRects; BuildEach
        // calls it before destroying the widget or clearing the screen. It waits until binding is
        // over so that all lookups of the class, in whatever order they came, have been merged.
        for (const Scroll& s : m_scrolls) {
            // `type` is the class being built and `binder` the class that made the lookup, which
            // can be a widget nested in it. A missing component on m_scrollList, bound by HeroItem
            // inside HeroPage, would read "HeroPage: m_scrollList (HeroItem): no ScrollRect".
            const std::string where = type + ": " + s.path + " (" + s.binder + ")";
            Engine::Transform* node = s.node.get();
            // An entry whose node reads as null has nothing left to inspect and is passed over
            // without a fault. A window that closed itself during its build is one way to get
            // here.
            if (node == nullptr) continue;
            auto* scroll = node->sceneObject()->GetComponent<Engine::ScrollRect>();
            if (scroll == nullptr) {
                faults.insert(where + ": no ScrollRect");
                continue;
            }
            Engine::RectTransform* viewport = scroll->viewport();
            Engine::RectTransform* content = scroll->content();
            if (viewport == nullptr) faults.insert(where + ": its ScrollRect has no viewport");
            if (content == nullptr) faults.insert(where + ": its ScrollRect has no content");
            // A viewport that is the scroll view's own node passes, because IsBelow includes the
            // node itself. One elsewhere in the tree does not.
            if (viewport != nullptr && !IsBelow(viewport, node)) faults.insert(where + ": its viewport is not below it");
            // The content has to be strictly inside the viewport. IsBelow alone would accept the
            // two being the same node, so equality is tested separately. Both pointers are checked
            // for null first, as a missing part was already reported above.
            if (viewport != nullptr && content != nullptr && (content == viewport || !IsBelow(content, viewport)))
                faults.insert(where + ": its content is not inside its viewport");
            // Applies only when a bound path went through a "Viewport" child. The ScrollRect may
            // then have a valid viewport of its own and yet not the one the code reaches its
            // content through, in which case the code would fill nodes that the scroll view does
            // not scroll.
            if (s.viewport.get() != nullptr && viewport != nullptr && viewport != s.viewport.get())
                faults.insert(where + ": its viewport is not " + PathBelow(s.viewport.get(), node) + ", where the code reaches in");
            // The remaining checks concern item templates, which a plain scroll view need not
            // have.
            if (!s.recycling) continue;
            if (content != nullptr && content->childCount() == 0) faults.insert(where + ": its list has no item template in its content");
            for (const Item& item : m_items) {
                Engine::Transform* t = item.node.get();
                // Passes over items that do not concern this list: nodes that are gone, the list's
                // own node, and items outside it, which may belong to another list of the same
                // class. Without a content there is nothing to compare with, and that fault is
                // already noted.
                if (t == nullptr || t == node || !IsBelow(t, node) || content == nullptr) continue;
                if (!IsBelow(t, content))
                    faults.insert(where + ": its item template " + item.path + " is not in its content, where the list takes it from");
            }
        }
        // Empties both lists so that the next class starts fresh. Otherwise its faults would
        // include nodes of a build that has been taken down, reported under the wrong class name.
        m_scrolls.clear();
        m_items.clear();
    }

private:
    // One scroll view of the current build, however many lookups touched it; Add merges them by
    // node.
    struct Scroll {
        // Held as a reference and read through get() with a null test on every use in Check,
        // because the object may be destroyed between its binding and the check.
        Engine::Ref<Engine::Transform> node;
        std::string path;
        // A copy of the text, because the lookup passes a view and the entry outlives the lookup.
        std::string binder;
        // Its viewport, when the code reaches in through one.
        Engine::Ref<Engine::Transform> viewport;
        // Once set by a list lookup it stays set, whatever later lookups of the same node say.
        bool recycling = false;
    };
    // A node whose bound name starts with "m_item", taken as a possible item template. It matters
    // only if it turns out to lie below a recycling list.
    struct Item {
        Engine::Ref<Engine::Transform> node;
        std::string path;
    };

    // Keeps one entry per node. "m_scrollList/Viewport/Content" calls this twice for the same
    // scroll view, once for its own name and once for its viewport, and gives one entry that holds
    // both. The first path and binder stay, a viewport replaces the earlier one only if it is not
    // null, and the recycling flag can be raised but not lowered. Without the merge, one broken
    // scroll view would be reported once per differing path or binder.
    void Add(Engine::Transform* node, const std::string& path, std::string_view binder, Engine::Transform* viewport, bool recycling) {
        for (Scroll& s : m_scrolls) {
            if (s.node.get() != node) continue;
            if (viewport) s.viewport = Engine::Ref<Engine::Transform>(viewport);
            s.recycling = s.recycling || recycling;
            return;
        }
        m_scrolls.push_back(Scroll{Engine::Ref<Engine::Transform>(node), path, std::string(binder), Engine::Ref<Engine::Transform>(viewport), recycling});
    }

    // Both lists fill through Note while a class binds and are emptied by Check, so between two
    // builds they are empty.
    std::vector<Scroll> m_scrolls;
    std::vector<Item> m_items;
};

// Shares one way of building all the classes among the tests below; each supplies what to watch
// while a class binds and what to check while it stands. The misses and the observer are kept
// outside the fixture object, so they have to be cleared at its teardown.
class UiBindingsTest : public Testing::ClientLoopbackFixture {
protected:
    // Builds every class, each on the veteran's main screen, with `check` run on each while it stands.
    // A class counts as built once its binding ran: a window may close itself at once when it has
    // nothing to show. The classes that could not be built are a failure.
    void BuildEach(const std::function<void(const std::string& type)>& check, const UIBindingMisses::Observer& watch = {}) {
        // The classes are opened on top of the main screen, so that must be up first. Inside the
        // fixture Window<GameMainUI>() gives the live window, not the list entry that the same
        // spelling makes in Types(). A failed assertion here leaves BuildEach alone; the calling
        // test carries on after it.
        ASSERT_TRUE(Until([] { return Window<GameMainUI>() != nullptr; })) << log().Text();
        std::set<std::string> bound;
        // The observer sees the lookups of a build as they happen, including those of nested
        // widgets, and records the binder before passing the lookup on. It captures `bound` and
        // `watch` by reference, so it must not stay installed once this method has returned.
        // `watch` may be empty, and calling an empty function would throw, hence the test.
        UIBindingMisses::SetObserver([&](const UIBindingLookup& l) {
            bound.emplace(l.binder);
            if (watch) watch(l);
        });
        std::vector<std::string> unbuilt;
        for (const BindingType& t : Types()) {
            // Looked up anew for each class instead of once before the loop: the previous round
            // cleared the main UI and ran frames, so an old pointer could not be relied on. If the
            // main screen is gone, the message names the class that was built just before or is
            // about to be.
            GameMainUI* hud = Window<GameMainUI>();
            ASSERT_NE(hud, nullptr) << "after " << t.name;
            // A window entry ignores the host and asks the window manager; a widget entry creates
            // the widget below the main screen's transform. In both cases the binding lookups
            // reach the observer set above.
            UIWindowBase* built = t.open(*hud);
            if (built != nullptr && built->BaseType() == UIWindowBaseType::Window) {
                // Windows are shown asynchronously, so the instance handed back may not be created
                // yet. The wait ends when it is created or when the manager no longer knows it,
                // the latter covering a window that closes itself. Without the second condition
                // such a window would use up the whole limit of 120. Widgets skip this wait.
                Until([&] { return UiTest::CreatedWindow(t.name) != nullptr || Mgr().GetUIWindowByType(t.name) == nullptr; }, 120);
                // Read again after the wait, because the pointer from before may belong to a
                // window that has closed since. Null here means there is no created window
                // standing.
                built = UiTest::CreatedWindow(t.name);
            }
            // Both conditions are needed: a window that bound its nodes and then closed has no
            // instance but did its work, while a class that bound nothing may still stand. Names
            // are collected instead of failing at once, so the remaining classes are built too.
            if (built == nullptr && !bound.contains(t.name)) unbuilt.push_back(t.name);
            // Runs for a class that failed to build as well, so a check that keeps notes per
            // build, like ScrollViewCheck, gets to drop them before the next class. It has to come
            // before the two lines that take the build down.
            check(t.name);
            // The widget was created here under the main screen, so it is destroyed here
            // explicitly. Windows are left to ClearMainUI on the next line.
            if (built != nullptr && built->BaseType() == UIWindowBaseType::Widget) built->Destroy();
            Mgr().ClearMainUI();
            Frames(2);
        }
        // Taken out before `bound` goes out of scope; the observer would otherwise write to a set
        // that no longer exists at the next lookup.
        UIBindingMisses::SetObserver(nullptr);
        EXPECT_TRUE(unbuilt.empty()) << unbuilt.size() << " not built: " << ::testing::PrintToString(unbuilt);
    }
    // Leaves nothing of this test for the next one in the process. The observer is reset here a
    // second time because a failed assertion inside BuildEach's loop returns before its own reset
    // is reached.
    void TearDownClient() override {
        UIBindingMisses::SetObserver(nullptr);
        UIBindingMisses::Clear();
        DataMisses::Clear();
    }
};

TEST_F(UiBindingsTest, EveryWindowAndWidgetFindsWhatItBinds) {
    if (!LogInVeteran()) return;
    // Cleared after the login, so the result covers what the builds below miss and not what the
    // client bound on its way to the main screen.
    UIBindingMisses::Clear();
    // No check per class is needed: misses pile up in UIBindingMisses over all the builds and are
    // read once at the end.
    BuildEach([](const std::string&) {});
    const std::vector<UIBindingMiss> missing = UiBindingCheck::Missing();
    std::string lines;
    for (const UIBindingMiss& m : missing) lines += "\n  " + m.Describe();
    EXPECT_TRUE(missing.empty()) << missing.size() << " bound nodes missing:" << lines;
}

// Joins the two halves of ScrollViewCheck: Note collects from the lookups while a class binds,
// Check inspects the nodes once it stands. One object serves all the classes, which works because
// Check empties it after each. The faults outlive the builds as plain text.
TEST_F(UiBindingsTest, EveryScrollViewAndRecyclingListHasItsPartsAndItemTemplates) {
    if (!LogInVeteran()) return;
    ScrollViewCheck scrolls;
    std::set<std::string> faults;
    BuildEach([&](const std::string& type) { scrolls.Check(type, faults); }, [&](const UIBindingLookup& l) { scrolls.Note(l); });
    std::string lines;
    for (const std::string& f : faults) lines += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " scroll view faults:" << lines;
}

// A control named for a kit component is bound as that component: an "m_dimg" node as the kit's image,
// an "m_uibtn" node as the kit's button, an "m_rich" node as the rich-text item.
TEST_F(UiBindingsTest, EveryKitNamedControlIsBoundAsItsKitComponent) {
    if (!LogInVeteran()) return;
    std::set<std::string> faults;
    // Counts the kit-named lookups that were compared, so that the test cannot pass merely because
    // the observer saw none.
    size_t kitBound = 0;
    BuildEach([](const std::string&) {}, [&](const UIBindingLookup& l) {
        // A lookup with no component takes the node itself, so there is no kind to compare.
        if (l.component.empty()) return;
        // The last name on the path is the control being bound; kit-named nodes further up are
        // only passed through and do not count.
        const KitKind* k = KitKindOf(LastName(l.path));
        if (k == nullptr) return;
        ++kitBound;
        // Compares text, since `kind` is a plain string and the component is not. If HeroItem took
        // an "Image" from "Top/m_dimgIcon", the line would read "HeroItem: Top/m_dimgIcon bound as
        // Image, not WukImage". Repeated builds of the same widget inside other classes add the
        // same line, which the set keeps once.
        if (l.component != k->kind)
            faults.insert(std::string(l.binder) + ": " + std::string(l.path) + " bound as " + std::string(l.component) +
                          ", not " + k->kind);
    });
    // The floor for the count above: more than 50 kit controls must have been compared before an
    // empty fault list means anything.
    EXPECT_GT(kitBound, 50u);
    std::string lines;
    for (const std::string& f : faults) lines += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " controls bound as another kind:" << lines;
}

// Every sprite, effect, sound, model, parameter, goods and text row the windows and widgets look up,
// from the veteran's login through each build, is in the sample data.
TEST_F(UiBindingsTest, EveryWindowAndWidgetFindsTheRowsItLooksUp) {
    // Cleared before the login, unlike the binding misses in the first test, so that rows looked
    // up while logging in and opening the main screen are held to the same rule.
    DataMisses::Clear();
    if (!LogInVeteran()) return;
    BuildEach([](const std::string&) {});
    // The sprite collections the last builds asked for arrive.
    Frames(10);
    // Read after the extra frames, so lookups that finish late still count. The list covers the
    // whole run and is not split by class; Describe() supplies the text for each miss.
    const std::vector<DataMiss> missing = DataMisses::All();
    std::string lines;
    for (const DataMiss& m : missing) lines += "\n  " + m.Describe();
    EXPECT_TRUE(missing.empty()) << missing.size() << " lookups missing:" << lines;
}

}  // namespace
}  // namespace KyvGame
