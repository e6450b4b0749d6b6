#pragma once

// The parameters of the shared confirm dialog, the questions the player chose not to be asked again,
// and the question whether a failed preload is retried.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/webgl/WebGLHelper.h"
#include "ui/framework/kit/RichTextItem.h"

namespace KyvGame {

using WebGLMiniGame::WebGLPreloadFailOper;

class ButtonTipTitleConfirmUIParam {
public:
    static constexpr int kMaxButtons = 3;
    using Action = std::function<void()>;

    // Cancel and confirm.
    ButtonTipTitleConfirmUIParam();
    // One confirm button.
    ButtonTipTitleConfirmUIParam(const std::string& content, const std::string& title);

    void SetButtonInfo(int btnIdx, const std::string& btnName, const std::string& btnTip, const std::string& btnIcon,
                       Action clickAction);
    void SetButtonInfo(int btnIdx, const std::string& btnName, const std::string& btnIcon, Action clickAction);
    void SetClickAction(int btnIndex, Action clickAction);
    void UseOpenClose(float duration, int btnIdx);

    std::array<std::string, kMaxButtons> m_arrBtnName;
    std::array<std::string, kMaxButtons> m_arrBtnIcon;
    std::array<std::string, kMaxButtons> m_arrBtnCostIcon;
    std::array<std::string, kMaxButtons> m_arrBtnTip;
    std::array<bool, kMaxButtons> m_clickNoClose{};
    std::array<Action, kMaxButtons> m_arrBtnAction;
    std::string m_content;
    std::string m_title;
    bool m_showCloseButton = true;
    int m_btnNum = 2;
    int m_oneLineWidth = 0;
    int m_contentVLayTop = 30;
    int m_contentVLayBtm = 36;
    int m_iconSize = 0;
    int ShowDamiond = 0;
    int m_autoCloseBtnIdx = 0;
    float m_autoCloseDuration = 0;
    int m_autoConfirmBtnIdx = 0;
    float m_autoConfirmDuration = 0;
    WukGame::TextPivotType m_pivotType = WukGame::TextPivotType::None;
    bool m_verticalCenter = true;
    std::string m_showOnceTag;
    std::string m_showOnceText;
    bool m_defaultIsOn = true;
    Action m_closeExtraAction;
    bool m_checkIsSkipOnClose = false;
};

// The question before spending a currency: cancel, then confirm with the action; asked again until
// the player ticks "do not ask again" (off at first).
std::shared_ptr<ButtonTipTitleConfirmUIParam> CostCurrencyConfirmParam(int32_t currencyType, uint32_t num,
                                                                      std::function<void()> confirmAction);
// Raises it ("ICommUI.ShowTipTitleConfirmUI").
void ShowCostCurrencyConfirm(int32_t currencyType, uint32_t num, std::function<void()> confirmAction);

// Show-once keys the player chose to skip, for the life of the process. A key answered by a button
// keeps that button's index, so the skipped question is answered as the player answered it; a key
// recorded without a button (the close button, or the dialog destroyed) replays the last shown button.
class ButtonConfirmUIMgr {
public:
    static ButtonConfirmUIMgr& Instance();

    // True when the question is skipped; its remembered answer has run.
    bool CheckSkip(const ButtonTipTitleConfirmUIParam& param);
    void AddSkip(const std::string& tag, std::optional<int> btnIdx = std::nullopt);
    void RemoveSkip(const std::string& tag);
    bool IsSkipped(const std::string& tag) const { return m_skipList.count(tag) != 0; }
    void DeInit() { m_skipList.clear(); }

private:
    std::map<std::string, std::optional<int>> m_skipList;
};

// Asks whether a failed preload of the mini-game build is retried; one failure at a time.
class UIPreloadFailConfirmMgr {
public:
    static UIPreloadFailConfirmMgr& Instance();

    void OnLoadFailed(std::shared_ptr<WebGLPreloadFailOper> failOper);
    const std::shared_ptr<WebGLPreloadFailOper>& CurrentOper() const { return m_currOper; }
    void Reset() { m_currOper.reset(); }

private:
    void Answer(const std::shared_ptr<WebGLPreloadFailOper>& oper, bool retry);

    std::shared_ptr<WebGLPreloadFailOper> m_currOper;
};

}  // namespace KyvGame
