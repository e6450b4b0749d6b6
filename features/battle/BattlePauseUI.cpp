/*
 * Turns the pause window's template into live controls and keeps the battle held under one name in
 * the shared holder set from construction until the window goes. ScriptGenerator has to run first,
 * because BindMemberProperty and OnCreate work on the node pointers it fills. Presses then leave
 * the window as UI events, hooks or a saved setting. Ending the battle takes a longer path: the
 * confirmation is sent out with a callback, and only that callback reaches EndBattle.
 */
#include "features/battle/BattlePauseUI.h"

#include <memory>

#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleSkillsBookUI.h"
#include "features/battle/BattleTeamWidgets.h"
#include "features/battle/BattleUiUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/ButtonConfirmUIMgr.h"

namespace KyvGame {

using BattleUi::Txt;

BattlePauseUI::BattlePauseUI() { BattlePauseHolders::Instance().Hold(kPauseHolder); }

// Covers a window discarded before OnDestroy could run. After OnDestroy the name is already
// erased, so this second release returns early and leaves the game speed alone.
BattlePauseUI::~BattlePauseUI() { BattlePauseHolders::Instance().Release(kPauseHolder); }

void BattlePauseUI::ScriptGenerator() {
    m_goTitle = BattleUi::ObjectOf(FindChild("m_rectContainer/m_goTitle"));
    m_goGameType = BattleUi::ObjectOf(FindChild("m_rectContainer/m_goGameType"));
    m_dimgLeftIcon = FindChildComponent<WukGame::WukImage>("m_rectContainer/m_goGameType/gameType/m_dimgLeftIcon");
    m_dimgRightIcon = FindChildComponent<WukGame::WukImage>("m_rectContainer/m_goGameType/gameType/m_dimgRightIcon");
    m_tfTeam = FindChild("m_rectContainer/m_tfTeam");
    m_tfEquip = FindChild("m_rectContainer/m_tfEquip");
    m_btnEnd = FindChildComponent<Engine::Button>("m_rectContainer/m_btnEnd");
    m_btnContinue = FindChildComponent<Engine::Button>("m_rectContainer/m_btnContinue");
    m_btnGongFa = FindChildComponent<Engine::Button>("m_rectContainer/otherBtns/m_btnGongFa");
    m_btnHurtRank = FindChildComponent<Engine::Button>("m_rectContainer/otherBtns/m_btnHurtRank");
    m_goShpwDamageList = BattleUi::ObjectOf(FindChild("m_rectContainer/otherBtns/m_btnHurtRank/m_goShpwDamageList"));
    m_btnAutoPickUp = FindChildComponent<Engine::Button>("m_rectContainer/m_btnAutoPickUp");
    m_goGou = BattleUi::ObjectOf(FindChild("m_rectContainer/m_btnAutoPickUp/Image/m_goGou"));
}

void BattlePauseUI::BindMemberProperty() {
    if (m_btnContinue) m_btnContinue->onClick.AddListener([this] { OnClickContinueBtn(); });
    if (m_btnEnd) m_btnEnd->onClick.AddListener([this] { OnClickEndBtn(); });
    if (m_btnHurtRank) m_btnHurtRank->onClick.AddListener([this] { OnClickHurtRankBtn(); });
    if (m_btnGongFa) m_btnGongFa->onClick.AddListener([] { BattleSkillsBookUI::Open(); });
    if (m_btnAutoPickUp) m_btnAutoPickUp->onClick.AddListener([this] { OnClickAutoPickUpBtn(); });
}

void BattlePauseUI::OnCreate() {
    // Normally the name is still held from the constructor and the set keeps it once. If
    // ReleaseAll emptied the set while the template loaded, this pauses the battle again.
    BattlePauseHolders::Instance().Hold(kPauseHolder);
    const bool tower = BattleSys::Instance().DataMgr().ChapterType() == BattleUi::kChapterClimbTower;
    WidgetUtil::SetActive(m_goTitle, !tower);
    WidgetUtil::SetActive(m_goGameType, tower);
    // Both widgets need a battle player; without one they are not created and TeamWidget() stays
    // null.
    if (BattleCoreSys::Instance().GetCurBattlePlayer() != nullptr) {
        if (m_tfTeam) m_teamWidget = CreateWidgetByType<BattleTeamWidget>(m_tfTeam, true);
        if (m_tfEquip) m_equipWidget = CreateWidgetByType<BattleEquipWidget>(m_tfEquip, true);
    }
    // An unset hook counts as open, so the button is hidden only when the hook says no.
    WidgetUtil::SetActive(m_btnGongFa, !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(kFuncSkillBooks, false));
    WidgetUtil::SetActive(m_goGou, ClientSaveData::Instance().GetSaveData<ActorSaveData>().IsAutoPickUp == 1);
    WidgetUtil::SetActive(m_btnAutoPickUp, BattleSys::Instance().IsOpenAutoFight());
}

void BattlePauseUI::OnDestroy() { BattlePauseHolders::Instance().Release(kPauseHolder); }

void BattlePauseUI::OnClickContinueBtn() { Close(); }

void BattlePauseUI::OnClickEndBtn() {
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    param->m_content = Txt(kTextEndContent);
    param->m_pivotType = WukGame::TextPivotType::Left;
    // The answer may come after this window is gone, so the callback tests the token before it
    // touches `this`.
    std::weak_ptr<const void> alive = LivenessToken();
    param->SetButtonInfo(1, Txt(kTextEndConfirm), "", [this, alive] {
        if (!alive.expired()) EndBattle();
    });
    // Button 0 carries no action: cancelling leaves the battle and this window as they were.
    param->SetButtonInfo(0, Txt(kTextEndCancel), "", nullptr);
    param->m_clickNoClose[0] = false;
    param->m_oneLineWidth = 300;
    param->m_contentVLayTop = 80;
    param->m_contentVLayBtm = 80;
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
}

void BattlePauseUI::EndBattle() {
    if (BattleScreensHooks::SkipLatestLinkedGuide) BattleScreensHooks::SkipLatestLinkedGuide();
    // Stopping comes before the closing, because releasing the last hold asks whether a battle
    // still runs and restores the default speed only if none does.
    BattleSys::Instance().StopBattle(true);
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->CloseAllBattleUI(true);
    Close();
}

void BattlePauseUI::OnClickHurtRankBtn() {
    Engine::Vector3 pos;
    if (m_goShpwDamageList) pos = m_goShpwDamageList->transform()->position();
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowBattleHeroDmgAndAttrInfoUI(pos);
}

void BattlePauseUI::OnClickAutoPickUpBtn() {
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    // Anything but 1 counts as off: a stored 5 becomes 1 on the first press and 0 on the second.
    save.IsAutoPickUp = save.IsAutoPickUp == 1 ? 0 : 1;
    save.Save();
    WidgetUtil::SetActive(m_goGou, save.IsAutoPickUp == 1);
    // The record alone does not reach the running battle; the hook passes the new choice on at
    // once.
    if (BattleScreensHooks::SetAutoPickUp) BattleScreensHooks::SetAutoPickUp(save.IsAutoPickUp == 1);
}

}  // namespace KyvGame
