#include "ui/common/ButtonConfirmUIMgr.h"

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "platform/webgl/WebGLHelper.h"

namespace KyvGame {

namespace {
std::string T(int32_t id) { return TextConfigMgr::Instance().GetText(id); }
}  // namespace

ButtonTipTitleConfirmUIParam::ButtonTipTitleConfirmUIParam() {
    m_arrBtnName[0] = T(20010002);
    m_arrBtnName[1] = T(20010001);
}

ButtonTipTitleConfirmUIParam::ButtonTipTitleConfirmUIParam(const std::string& content, const std::string& title)
    : ButtonTipTitleConfirmUIParam() {
    m_btnNum = 1;
    m_title = title;
    m_content = content;
    m_arrBtnName[0] = T(20010001);
}

void ButtonTipTitleConfirmUIParam::SetButtonInfo(int btnIdx, const std::string& btnName, const std::string& btnTip,
                                                 const std::string& btnIcon, Action clickAction) {
    if (btnIdx < 0 || btnIdx > 2) return;
    auto i = static_cast<size_t>(btnIdx);
    m_arrBtnName[i] = btnName;
    m_arrBtnTip[i] = btnTip;
    m_arrBtnCostIcon[i] = btnIcon;
    m_arrBtnAction[i] = std::move(clickAction);
}

void ButtonTipTitleConfirmUIParam::SetButtonInfo(int btnIdx, const std::string& btnName, const std::string& btnIcon,
                                                 Action clickAction) {
    if (btnIdx < 0 || btnIdx > 2) return;
    auto i = static_cast<size_t>(btnIdx);
    m_arrBtnName[i] = btnName;
    m_arrBtnCostIcon[i] = btnIcon;
    m_arrBtnAction[i] = std::move(clickAction);
}

void ButtonTipTitleConfirmUIParam::SetClickAction(int btnIndex, Action clickAction) {
    if (btnIndex < 0 || btnIndex >= m_btnNum || btnIndex > 2) {
        DLogger::EditorWarning("invalid btn index: {0},  btn count: {1}", btnIndex, m_btnNum);
        return;
    }
    m_arrBtnAction[static_cast<size_t>(btnIndex)] = std::move(clickAction);
}

ButtonConfirmUIMgr& ButtonConfirmUIMgr::Instance() {
    static ButtonConfirmUIMgr instance;
    return instance;
}

bool ButtonConfirmUIMgr::CheckSkip(const ButtonTipTitleConfirmUIParam& param) {
    if (param.m_showOnceTag.empty()) return false;
    auto it = m_skipList.find(param.m_showOnceTag);
    if (it == m_skipList.end()) return false;
    // Replay the button that was pressed; a key recorded otherwise answers with the last shown one.
    int index = it->second == kLastShown ? param.m_btnNum - 1 : it->second;
    if (index >= 0 && index <= 2 && param.m_arrBtnAction[static_cast<size_t>(index)])
        param.m_arrBtnAction[static_cast<size_t>(index)]();
    return true;
}

void ButtonConfirmUIMgr::AddSkip(const std::string& tag) {
    if (!tag.empty()) m_skipList.try_emplace(tag, kLastShown);
}

void ButtonConfirmUIMgr::AddSkip(const std::string& tag, int pressedIndex) {
    if (!tag.empty()) m_skipList.try_emplace(tag, pressedIndex);
}

void ButtonConfirmUIMgr::RemoveSkip(const std::string& tag) {
    auto it = m_skipList.find(tag);
    if (it != m_skipList.end()) m_skipList.erase(it);
}

UIPreloadFailConfirmMgr& UIPreloadFailConfirmMgr::Instance() {
    static UIPreloadFailConfirmMgr instance;
    return instance;
}

void UIPreloadFailConfirmMgr::Answer(const std::shared_ptr<WebGLMiniGame::WebGLPreloadFailOper>& oper, bool retry) {
    if (!oper) return;
    oper->ConfirmRetry(retry);
    if (m_currOper == oper) m_currOper.reset();
}

void UIPreloadFailConfirmMgr::OnLoadFailed(std::shared_ptr<WebGLMiniGame::WebGLPreloadFailOper> failOper) {
    if (m_currOper) {
        m_currOper->ConfirmRetry(false);
        m_currOper.reset();
    }
    m_currOper = failOper;
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>(
        TextConfigMgr::Instance().GetText(20010081, failOper ? failOper->m_path : std::string()), std::string());
    param->m_pivotType = TextPivotType::Left;
    std::weak_ptr<WebGLMiniGame::WebGLPreloadFailOper> weak = failOper;
    param->m_arrBtnIcon[0] = "cm_btn_mid_blue";
    param->m_arrBtnName[0] = TextConfigMgr::Instance().GetText(20010002);
    param->m_arrBtnAction[0] = [this, weak] { Answer(weak.lock(), false); };
    param->m_arrBtnIcon[1] = "cm_btn_mid_red";
    param->m_arrBtnName[1] = TextConfigMgr::Instance().GetText(20010001);
    param->m_arrBtnAction[1] = [this, weak] { Answer(weak.lock(), true); };
    param->m_btnNum = 2;
    param->m_showCloseButton = false;
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowTipTitleConfirmUI(param);
}

}  // namespace KyvGame
