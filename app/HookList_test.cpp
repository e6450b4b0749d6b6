#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "core/app/LogicSysRegistry.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

// The hooks whose answer is not built yet. When a layer lands that answers one, it fills the hook in
// app/ and takes it off this list; a hook that appears here unasked was left unfilled by mistake.
const std::vector<std::string> kUnanswered = {
    "CoreHooks::DestroyStartupGo",
    "CoreHooks::DestroyObject",
    "CoreHooks::CollectGC",
    "CoreHooks::LoadResourceAsset",
    "CoreHooks::DebugNotchScreen",
    "CoreHooks::DebugWXScreen",
    "ConfigHooks::CheckHeroEntryUnlock",
    "ConfigHooks::HasTuJianDataEntry",
    "ConfigHooks::CheckFuncOpen",
    "ConfigHooks::GetFuncOpenAwardTime",
    "ConfigHooks::IsActivityRankOpen",
    "ConfigHooks::GetFaBaoNewData",
    "ConfigHooks::GetOtherPlayerFaBaoNewData",
    "ConfigHooks::GetFaBaoNewSuitStar",
    "ConfigHooks::CanActiveFaBao",
    "ConfigHooks::CanLvUpFaBao",
    "ConfigHooks::CanStarUpFaBao",
    "ConfigHooks::IsBootyPoolOpen",
    "ConfigHooks::GetSkinModelID",
    "ConfigHooks::LoadAudioEntity",
    "WukGame::StartupHooks::InitAssetBundleLoader",
    "WukGame::StartupHooks::RegPersistAssetBundlePath",
    "WukGame::EngineSceneLoader::SceneBundleLoaderAsync",
    "WukGame::EngineSceneLoader::SceneBundleLoader",
    "WukGame::AssetBundlePool::GetTemplateCacheCount",
    "WukGame::AssetBundlePool::IsHaveLoadingTask",
    "WukGame::AssetBundlePool::GetLoadingResourceCount",
    "PlayerDataHooks::TalentPoint",
    "PlayerDataHooks::RefreshTalentRedDot",
    "PlayerDataHooks::UpdateDailyChallengeRedDot",
    "PlayerDataHooks::UpdateHeroDataUpLvState",
    "PlayerDataHooks::UpdateHeroData",
    "PlayerDataHooks::UpdateFightPlan",
    "PlayerDataHooks::UpdataZhenRongData",
    "PlayerDataHooks::UpdateEmojiData",
    "PlayerDataHooks::UpdateUsingEmojiData",
    "PlayerDataHooks::HeroBagSize",
    "PlayerDataHooks::HeroCount",
    "PlayerDataHooks::SetAttrData",
    "PlayerDataHooks::UpdateAttrData",
    "PlayerDataHooks::UpdateShowAttrData",
    "PlayerDataHooks::UpdateFashionData",
    "PlayerDataHooks::RefreshBadgeData",
    "PlayerDataHooks::IsCanGetLevelPassReward",
    "PlayerDataHooks::LastMaxLevelID",
    "PlayerDataHooks::SetEliteUpStarChapterID",
    "PlayerDataHooks::OpenGoldQuickBuy",
    "PlayerDataHooks::OpenGetItemTips",
    "PlayerDataHooks::ShowCostConfirm",
    "PlayerDataHooks::GetDiffcultAllLevelCfgs",
    "PlayerDataHooks::GetAllLevelCfgs",
    "PlayerDataHooks::GetLevelCfg",
    "PlayerDataHooks::GetChapterType",
    "PlayerDataHooks::GetChapterCfg",
    "RedNodeDataMgr::UpdateServiceRedDot",
    "LoginHooks::OnLoginData",
    "LoginHooks::AddSystemChat",
    "LoginHooks::RecheckHeroRedNotes",
    "LoginHooks::RefreshDanYaoRedNode",
    "LoginHooks::CheckEliteTotalStarCount",
    "LoginHooks::OnActivityOpenConfig",
    "LoginHooks::SendMsg",
    "AccountAuthMgr::NeedLogout",
    "AccountAuthMgr::BreakGuide",
    "LoginScreenHooks::SetSprite",
    "LoginScreenHooks::CurrencyIconName",
    "LoginScreenHooks::NowSeconds",
    "WXShareHooks::IsActivityOpen",
    "WXShareHooks::IsBattleLoaded",
    "WXShareHooks::BattleItemBelowLimit",
    "WXShareHooks::RandomIndex",
    "WukGame::UIEffectHooks::AddEffectSortingLayer",
    "WukGame::UIEffectHooks::RemoveEffectSortingLayer",
    "WukGame::UIEffectHooks::AddUIParticleMaskBehaviour",
    "MouseEffectInputMgr::IsBattleRunning",
    "BootyClickHooks::open",
    "BootyClickHooks::heroFeatureOpen",
    "BootyClickHooks::guideRunning",
    "BootyClickHooks::closeRewardUI",
    "UIJumpHooks::CheckFuncOpen",
    "UIJumpHooks::IsActivityOpen",
    "GetRewardUI::colorName",
    "GetRewardUI::playUISound",
    "CommonUIController::showDrawCardDisplayHero",
    "CommonUIController::heroOwned",
    "ButtonTipTitleConfirmUI::showCurrency",
    "CommonUiHooks::emojiConfig",
    "CommonUiHooks::equipBaseConfig",
    "CommonUiHooks::qualityImgName",
    "CommonWidgetHooks::playUISound",
    "ProfileHooks::isFriend",
    "ProfileHooks::isBlack",
    "ProfileHooks::friendAddReq",
    "ProfileHooks::friendDelReq",
    "ProfileHooks::setFriendBlackReq",
    "ProfileHooks::friendDelBlackReq",
    "ProfileHooks::hasUnreadPrivateChat",
    "ProfileHooks::openReport",
    "ProfileHooks::officerName",
    "ProfileHooks::showHead",
    "ProfileHooks::emojiConfigCount",
    "ProfileHooks::openHeroDetail",
    "OtherPlayerDataHooks::UpdateHeroData",
    "OtherPlayerDataHooks::UpdateEquipData",
    "OtherPlayerDataHooks::UpdateHuiZhangData",
    "OtherPlayerDataHooks::UpdateFaBaoData",
    "RewardItemFaces hero",
    "RewardItemFaces equipment",
    "RewardItemFaces badge",
    "RewardItemFaces treasure",
    "UIActorWidget::hooks.createActor",
    "UIActorWidget::hooks.modelShowType",
    "UIActorWidget::hooks.modelSoundId",
    "UIActorWidget::hooks.play2DSound",
    "UIActorWidget::hooks.stopAudio",
    "WukGame::DResources (service)",
    "DUIDepend (service)",
};

class ClientHookListTest : public Engine::Testing::EngineFixture {};

TEST_F(ClientHookListTest, OnlyHooksWithoutAnAnswerStayAtTheirDefault) {
    ClientApp::InstallServices();
    ClientApp::RegisterLogicSystems(LogicSysRegistry::Global());
    const std::vector<std::string> defaults = ClientApp::DefaultHooks();
    std::string listed;
    for (const std::string& name : defaults) listed += "    \"" + name + "\",\n";
    EXPECT_EQ(defaults, kUnanswered) << "at their default now:\n" << listed;
}

}  // namespace
}  // namespace KyvGame
