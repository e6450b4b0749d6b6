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
    "WXShareHooks::BattleItemBelowLimit",
    "WXShareHooks::RandomIndex",
    "WukGame::UIEffectHooks::AddEffectSortingLayer",
    "WukGame::UIEffectHooks::RemoveEffectSortingLayer",
    "WukGame::UIEffectHooks::AddUIParticleMaskBehaviour",
    "BootyClickHooks::open",
    "BootyClickHooks::heroFeatureOpen",
    "BootyClickHooks::guideRunning",
    "BootyClickHooks::closeRewardUI",
    "UIJumpHooks::CheckFuncOpen",
    "UIJumpHooks::IsActivityOpen",
    "GetRewardItem::initItem",
    "GetRewardUI::colorName",
    "GetRewardUI::playUISound",
    "CommonUIController::showDrawCardDisplayHero",
    "CommonUIController::heroOwned",
    "ButtonTipTitleConfirmUI::showCurrency",
    "CommonUiHooks::emojiConfig",
    "CommonUiHooks::equipBaseConfig",
    "CommonUiHooks::qualityImgName",
    "UIActorWidget::hooks.createActor",
    "UIActorWidget::hooks.modelShowType",
    "UIActorWidget::hooks.modelSoundId",
    "UIActorWidget::hooks.play2DSound",
    "UIActorWidget::hooks.stopAudio",
    "DUIDepend (service)",
    "BattleClientHooks::GetMapSize",
    "BattleClientHooks::CameraEnterBattle",
    "BattleClientHooks::CameraLeaveBattle",
    "BattleClientHooks::CameraRefreshInit",
    "BattleClientHooks::CameraSetOrthographicSize",
    "BattleClientHooks::CameraDefaultSize",
    "BattleClientHooks::CreateActor",
    "BattleClientHooks::DestroyActor",
    "BattleClientHooks::HeroActorEntities",
    "BattleClientHooks::CreateDropItemVisual",
    "BattleClientHooks::FreeDropItemVisual",
    "BattleClientHooks::CreateBulletVisual",
    "BattleClientHooks::FreeBulletVisual",
    "BattleClientHooks::UpdateTransformBinders",
    "BattleClientHooks::CreateWorldPosEffect",
    "BattleClientHooks::DestroyEffect",
    "BattleClientHooks::SetEffectVisible",
    "BattleClientHooks::SetEffectForceDestroy",
    "BattleClientHooks::ClearDurEffect",
    "BattleClientHooks::ClearFrameSpriteCache",
    "BattleClientHooks::CreateScrollScene",
    "BattleClientHooks::ScrollSceneFixedUpdate",
    "BattleClientHooks::DestroyScrollScene",
    "BattleClientHooks::OnLevelSelectRandomSkill",
    "BattleClientHooks::OnSendSelectSkillCmd",
    "BattleClientHooks::ResendCtrlLeaveBattle",
    "BattleClientHooks::StopOrStartAllBgm",
    "BattleClientHooks::SetSoundEffectOpen",
    "BattleClientHooks::ClearGuideBattleDropFlag",
    "BattleClientHooks::IsGuideRunning",
    "BattleClientHooks::BreakGuide",
    "BattleClientHooks::SaveBattleRecord",
    "BattleClientHooks::ShowGmText",
    "BattleClientHooks::UploadBattleLog",
    "BattleClientHooks::CurPlanHeroes",
    "BattleClientHooks::ShowSelectBattleHero",
    "BattleClientHooks::ShowUpgradeBattleHero",
    "BattleClientHooks::GetSkillBaseConfig",
    "BattleClientHooks::GetSoundClipPaths",
    "BattleClientHooks::ShowChapterEntryWindow",
    "LoginHooks::ShowConfirm and the connection's dialogs (logged only)",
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
