/*
 * Builds the parameter records of the confirm dialog and keeps two process-wide singletons beside
 * it: the remembered answers and the pending preload failure. A record holds parallel arrays
 * indexed by button, so one index selects a button's name, icon and action. Finished records go
 * out through the ICommUI event interface, and the dialog later runs the actions stored in them.
 * CheckSkip can answer a tagged question without a dialog by running the remembered button's
 * action; the preload question sets no tag, so it cannot be skipped that way.
 */
#include "ui/common/ButtonConfirmUIMgr.h"

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/schema/TextDefine.h"
#include "core/util/StringFormat.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

// Names the two buttons that the default m_btnNum of 2 shows; the third name stays empty until
// someone sets it.
ButtonTipTitleConfirmUIParam::ButtonTipTitleConfirmUIParam() {
    m_arrBtnName[0] = CommonUiHooks::Text(TextDefine::ID_LABEL_COMM_CANCEL);
    m_arrBtnName[1] = CommonUiHooks::Text(TextDefine::ID_LABEL_COMM_CONFIRM);
}

ButtonTipTitleConfirmUIParam::ButtonTipTitleConfirmUIParam(const std::string& content, const std::string& title)
    : ButtonTipTitleConfirmUIParam() {
    // The delegated constructor has already put cancel in slot 0, so that name is overwritten
    // below. Slot 1 also reads confirm, which means a caller raising the count to 2 has to rename
    // slot 0, as OnLoadFailed does.
    m_btnNum = 1;
    m_title = title;
    m_content = content;
    m_arrBtnName[0] = CommonUiHooks::Text(TextDefine::ID_LABEL_COMM_CONFIRM);
}

void ButtonTipTitleConfirmUIParam::SetButtonInfo(int btnIdx, const std::string& btnName, const std::string& btnTip,
                                                 const std::string& btnIcon, Action clickAction) {
    // The bound is the array size, not m_btnNum, so a slot can be prepared before the count is
    // raised. Filling a slot does not raise the count.
    if (btnIdx < 0 || btnIdx >= kMaxButtons) return;
    size_t i = static_cast<size_t>(btnIdx);
    m_arrBtnName[i] = btnName;
    m_arrBtnTip[i] = btnTip;
    m_arrBtnCostIcon[i] = btnIcon;
    m_arrBtnAction[i] = std::move(clickAction);
}

// Leaves the slot's tip as it was, so a tip set earlier stays beside the new name and action.
void ButtonTipTitleConfirmUIParam::SetButtonInfo(int btnIdx, const std::string& btnName, const std::string& btnIcon,
                                                 Action clickAction) {
    if (btnIdx < 0 || btnIdx >= kMaxButtons) return;
    size_t i = static_cast<size_t>(btnIdx);
    m_arrBtnName[i] = btnName;
    m_arrBtnCostIcon[i] = btnIcon;
    m_arrBtnAction[i] = std::move(clickAction);
}

void ButtonTipTitleConfirmUIParam::SetClickAction(int btnIndex, Action clickAction) {
    // Stricter than SetButtonInfo: the slot must also be among the shown buttons, so set m_btnNum
    // first. With the default of 2, index 2 is logged and its action dropped.
    if (btnIndex < 0 || btnIndex >= m_btnNum || btnIndex >= kMaxButtons) {
        DLogger::Error("invalid btn index: {0},  btn count: {1}", btnIndex, m_btnNum);
        return;
    }
    m_arrBtnAction[static_cast<size_t>(btnIndex)] = std::move(clickAction);
}

void ButtonTipTitleConfirmUIParam::UseOpenClose(float duration, int btnIdx) {
    m_autoCloseDuration = duration;
    m_autoCloseBtnIdx = btnIdx;
}

std::shared_ptr<ButtonTipTitleConfirmUIParam> CostCurrencyConfirmParam(int32_t currencyType, uint32_t num,
                                                                      std::function<void()> confirmAction) {
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    param->m_title = CommonUiHooks::Text(TextDefine::ID_LABEL_CONFIRM_TITLE_COST_DIAMOND);
    param->m_content = StringFormat::Format(CommonUiHooks::Text(TextDefine::ID_LABEL_CONFIRM_CONTENT_COST_DIAMOND), num,
                                            UICommonCfg::GetCurrencyName(currencyType));
    param->m_pivotType = WukGame::TextPivotType::Center;
    param->m_arrBtnIcon[0] = "ty_btn01_orange";
    param->m_arrBtnName[0] = CommonUiHooks::Text(TextDefine::ID_LABEL_COMM_CANCEL);
    param->m_arrBtnIcon[1] = "button_erji_lv";
    param->m_arrBtnName[1] = CommonUiHooks::Text(TextDefine::ID_LABEL_COMM_CONFIRM);
    // The wrapper gives slot 1 a callable even when confirmAction is empty; calling an empty
    // std::function directly would throw.
    param->m_arrBtnAction[1] = [confirm = std::move(confirmAction)] {
        if (confirm) confirm();
    };
    // The label text doubles as the key, so the questions built here share one key whatever the
    // currency or amount.
    param->m_showOnceTag = CommonUiHooks::Text(TextDefine::ID_COLOR_COMM_CONFIRM_SHOW_ONCE);
    param->m_showOnceText = param->m_showOnceTag;
    param->m_defaultIsOn = false;
    return param;
}

void ShowCostCurrencyConfirm(int32_t currencyType, uint32_t num, std::function<void()> confirmAction) {
    auto param = CostCurrencyConfirmParam(currencyType, num, std::move(confirmAction));
    // With no ICommUI available nothing is shown, and the confirm action does not run.
    if (ICommUI* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
}

ButtonConfirmUIMgr& ButtonConfirmUIMgr::Instance() {
    static ButtonConfirmUIMgr instance;
    return instance;
}

bool ButtonConfirmUIMgr::CheckSkip(const ButtonTipTitleConfirmUIParam& param) {
    if (param.m_showOnceTag.empty()) return false;
    auto it = m_skipList.find(param.m_showOnceTag);
    if (it == m_skipList.end()) return false;
    // A recorded button wins; without one the last shown button is taken, for example 3 - 1 = 2
    // for three buttons.
    int idx = it->second.value_or(param.m_btnNum - 1);
    if (idx >= 0 && idx < ButtonTipTitleConfirmUIParam::kMaxButtons) {
        const auto& action = param.m_arrBtnAction[static_cast<size_t>(idx)];
        if (action) action();
    }
    // The question counts as skipped even when the chosen button has no action to run.
    return true;
}

void ButtonConfirmUIMgr::AddSkip(const std::string& tag, std::optional<int> btnIdx) {
    if (tag.empty()) return;
    // A key is added once, except that a pressed button replaces a record without one: a dialog that
    // records on destroy is destroyed by its own close, before the button's record.
    auto [it, added] = m_skipList.emplace(tag, btnIdx);
    // Recording 1 and then 0 keeps 1, no button and then 1 gives 1, and 1 followed by no button
    // stays 1.
    if (!added && !it->second && btnIdx) it->second = btnIdx;
}

void ButtonConfirmUIMgr::RemoveSkip(const std::string& tag) { m_skipList.erase(tag); }

UIPreloadFailConfirmMgr& UIPreloadFailConfirmMgr::Instance() {
    static UIPreloadFailConfirmMgr instance;
    return instance;
}

void UIPreloadFailConfirmMgr::Answer(const std::shared_ptr<WebGLPreloadFailOper>& oper, bool retry) {
    // The dialog's buttons hold weak pointers, so this is null once the operation is gone, and the
    // click then does nothing.
    if (!oper) return;
    oper->ConfirmRetry(retry);
    // Compared because the operation may no longer be the pending one: a late click in a replaced
    // dialog must not drop the newer failure.
    if (m_currOper == oper) m_currOper.reset();
}

void UIPreloadFailConfirmMgr::OnLoadFailed(std::shared_ptr<WebGLPreloadFailOper> failOper) {
    if (m_currOper) {
        // The member is emptied before the old operation is answered, so a callback that reports
        // another failure at once does not find the old one still pending.
        std::shared_ptr<WebGLPreloadFailOper> old = std::move(m_currOper);
        m_currOper.reset();
        old->ConfirmRetry(false);
    }
    // A null failure still cancels the pending one above, but raises no new question.
    if (!failOper) return;
    m_currOper = failOper;
    // Without a text hook the bare path becomes the body, so the player still sees what failed.
    std::string body = CommonUiHooks::text
                           ? StringFormat::Format(CommonUiHooks::text(static_cast<int32_t>(TextDefine::ID_LABEL_LOAD_AB_FAIL)),
                                                  failOper->m_path)
                           : failOper->m_path;
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>(body, std::string());
    param->m_pivotType = WukGame::TextPivotType::Left;
    // The actions live in the record that the dialog holds; a weak pointer keeps an open dialog
    // from prolonging the operation's life.
    std::weak_ptr<WebGLPreloadFailOper> weak = failOper;
    param->m_arrBtnIcon[0] = "cm_btn_mid_blue";
    param->m_arrBtnName[0] = CommonUiHooks::Text(TextDefine::ID_LABEL_COMM_CANCEL);
    param->m_arrBtnAction[0] = [this, weak] { Answer(weak.lock(), false); };
    param->m_arrBtnIcon[1] = "cm_btn_mid_red";
    param->m_arrBtnName[1] = CommonUiHooks::Text(TextDefine::ID_LABEL_COMM_CONFIRM);
    param->m_arrBtnAction[1] = [this, weak] { Answer(weak.lock(), true); };
    param->m_btnNum = 2;
    // With the close button hidden, the player is left with the cancel and retry buttons.
    param->m_showCloseButton = false;
    if (ICommUI* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
}

}  // namespace KyvGame
