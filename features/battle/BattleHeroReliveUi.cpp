/*
 * Runs a hero's revive from the open window to the server's answer. Init shows the hero, the price
 * and the buttons that fit the advert allowance. Both ways to revive meet in SendRelive, the item
 * at once and the advert only after the notice that it was watched. Nothing in the battle or the
 * run data changes until OnReliveRes accepts the answer, which then also closes the window.
 * OnCreate and OnDestroy take and give back the pause hold under the same name.
 */
#include "features/battle/BattleHeroReliveUi.h"

#include <memory>
#include <string>

#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Model.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Item.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleUiUtil.h"
#include "protocol/schema/LevelExtras.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

void BattleHeroReliveUi::ScriptGenerator() {
    m_btnNoAdCancel = FindChildComponent<Engine::Button>("Btns/m_btnNoAdCancel");
    m_btnAdRevive = FindChildComponent<Engine::Button>("Btns/m_btnAdRevive");
    m_btnRevive = FindChildComponent<Engine::Button>("Btns/m_btnRevive");
    m_textCost = FindChildComponent<Engine::Text>("Btns/m_btnRevive/m_textCost");
    m_imgItemIcon = FindChildComponent<Engine::Image>("Btns/m_btnRevive/m_imgItemIcon");
    m_btnAdClose = FindChildComponent<Engine::Button>("m_btnAdClose");
    m_tfModel = FindChild("Image/m_tfModel");
}

// Each button is checked by itself, so a layout that lacks one still gets the others wired. The
// two closing buttons send no request.
void BattleHeroReliveUi::BindMemberProperty() {
    if (m_btnNoAdCancel) m_btnNoAdCancel->onClick.AddListener([this] { Close(); });
    if (m_btnAdClose) m_btnAdClose->onClick.AddListener([this] { Close(); });
    if (m_btnRevive) m_btnRevive->onClick.AddListener([this] { OnClickRevive(); });
    if (m_btnAdRevive) m_btnAdRevive->onClick.AddListener([this] { OnClickAdRevive(); });
}

void BattleHeroReliveUi::RegisterEvent() {
    // The notice carries the type of the advert that was watched; OnAdWatched drops the types that
    // are not for reviving.
    AddUIEvent(IADLogic_Event::AdWatchNotify(), [this](ResDef::AdType type) { OnAdWatched(static_cast<int32_t>(type)); });
}

void BattleHeroReliveUi::OnCreate() { BattlePauseHolders::Instance().Hold(kPauseHolder); }

void BattleHeroReliveUi::OnDestroy() { BattlePauseHolders::Instance().Release(kPauseHolder); }

// Open only while adverts can be watched and the allowance exceeds the advert revives already used
// in this run. With an allowance of 2, one used leaves 1 and the path is open; two used leave 0
// and it is closed. Without the allowance hook the allowance is 0, so the path is closed.
bool BattleHeroReliveUi::AdPathOpen() const {
    const int32_t allowance = BattleScreensHooks::GetAdBootyParam ? BattleScreensHooks::GetAdBootyParam(kAdTypeRelive) : 0;
    return BattleScreensHooks::CanWatchAd(kAdTypeRelive, true) && allowance - BattleSys::Instance().CurRunData().AdReviveNum > 0;
}

// Works in steps, and an early return leaves the later ones undone: first the model, then the item
// count and price, last the choice of buttons.
void BattleHeroReliveUi::Init(uint32_t heroId) {
    m_heroId = heroId;
    // Created on the first call only; a later Init reuses the widget and just changes its model.
    if (m_actorModel == nullptr && m_tfModel) m_actorModel = CreateWidgetByType<UIActorWidget>(m_tfModel, true);
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(heroId);
    const ResDef::ModelConfig* model = base ? ModelConfigMgr::Instance().GetModelCfg(base->ModelID) : nullptr;
    if (model == nullptr) return;
    if (m_actorModel) {
        m_actorModel->UpdateModel(UIActorModelType::Hero, base->ModelID, true);
        m_actorModel->SetSortingOrder(kModelSortingOrder);
        m_actorModel->ChangeScale(model->UIScale);
    }
    const auto itemId = static_cast<uint32_t>(ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::ReliveGoodsId));
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // A count taken now, not a live one: OnClickRevive tests this number and not the player's bag.
    m_goodsNum = player ? player->GetItemCountByItemId(itemId) : 0;
    const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(itemId);
    if (goods == nullptr) return;
    UICommonCfg::SetSprite(m_imgItemIcon, std::string(goods->IconName_Man));
    // Price against stock: with five items held the text is "1/5".
    BattleUi::SetText(m_textCost, "1/" + std::to_string(m_goodsNum));
    const bool ad = AdPathOpen();
    // The advert pair and the plain cancel exclude each other, so one way to close the window is
    // on show in either case.
    WidgetUtil::SetActive(m_btnAdRevive, ad);
    WidgetUtil::SetActive(m_btnAdClose, ad);
    WidgetUtil::SetActive(m_btnNoAdCancel, !ad);
}

void BattleHeroReliveUi::OnClickRevive() {
    // Spares the server a request that lacks its item. The player gets a tip and the window stays
    // open.
    if (m_goodsNum < 1) {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(kTextNoReviveItem);
        return;
    }
    SendRelive(false);
}

void BattleHeroReliveUi::OnClickAdRevive() {
    // Only starts the advert. The request follows from OnAdWatched, so an advert that brings no
    // notice revives nobody.
    if (BattleScreensHooks::ShowAd) BattleScreensHooks::ShowAd(kAdTypeRelive, BattleScreensHooks::AdExtra(kAdTypeRelive));
}

void BattleHeroReliveUi::OnAdWatched(int32_t adType) {
    if (adType == kAdTypeRelive) SendRelive(true);
}

void BattleHeroReliveUi::SendRelive(bool isAd) {
    // The answer can come after the window is gone. The lambda holds a bare this, so the token
    // must be tested before this is touched.
    std::weak_ptr<const void> alive = LivenessToken();
    BattleNetMgr::Instance().ReliveReq(m_heroId, isAd, [this, alive, isAd](const net::CSLevelReliveRes& res) {
        if (!alive.expired()) OnReliveRes(res, isAd);
    });
}

void BattleHeroReliveUi::OnReliveRes(const net::CSLevelReliveRes& res, bool isAd) {
    // An answer for another hero changes nothing.
    if (res.HeroID != static_cast<int32_t>(m_heroId) || IsDestroyed()) return;
    // The battle revives the hero first and the counters follow, so whoever handles OnHeroRelive
    // runs after both.
    BattleCoreSys::Instance().ReliveHero(m_heroId);
    RunData& run = BattleSys::Instance().CurRunData();
    // The total is taken from the server as it stands, while advert revives are counted here, one
    // for each accepted answer.
    run.ReviveNum = res.ReliveCnt;
    if (isAd) ++run.AdReviveNum;
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnHeroRelive(m_heroId);
    Close();
}

}  // namespace KyvGame
