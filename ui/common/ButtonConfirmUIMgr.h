#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace WebGLMiniGame {
class WebGLPreloadFailOper;
}

namespace KyvGame {

enum class TextPivotType { None = 0, Left = 1, Right = 2, Center = 3 };

// What a feature asks with the common confirm dialog: title, body, up to three buttons with label,
// sprite, price line and action, and an optional "do not ask again" toggle keyed by m_showOnceTag.
class ButtonTipTitleConfirmUIParam {
public:
    using Action = std::function<void()>;

    ButtonTipTitleConfirmUIParam();
    // A single confirm button.
    ButtonTipTitleConfirmUIParam(const std::string& content, const std::string& title);

    void SetButtonInfo(int btnIdx, const std::string& btnName, const std::string& btnTip, const std::string& btnIcon,
                       Action clickAction);
    void SetButtonInfo(int btnIdx, const std::string& btnName, const std::string& btnIcon, Action clickAction);
    void SetClickAction(int btnIndex, Action clickAction);
    void UseOpenClose(float duration, int btnIdx) {
        m_autoCloseDuration = duration;
        m_autoCloseBtnIdx = btnIdx;
    }

    std::array<std::string, 3> m_arrBtnName;
    std::array<std::string, 3> m_arrBtnIcon;
    std::array<std::string, 3> m_arrBtnCostIcon;
    std::array<std::string, 3> m_arrBtnTip;
    std::array<bool, 3> m_clickNoClose{};
    std::array<Action, 3> m_arrBtnAction;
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
    TextPivotType m_pivotType = TextPivotType::None;
    bool m_verticalCenter = true;
    std::string m_showOnceTag;
    std::string m_showOnceText;
    bool m_defaultIsOn = true;
    Action m_closeExtraAction;
    bool m_checkIsSkipOnClose = false;
};

// The questions the player chose not to see again in this run, with the answer to give instead.
class ButtonConfirmUIMgr {
public:
    static ButtonConfirmUIMgr& Instance();

    // True, after running the remembered answer, when the question is skipped.
    bool CheckSkip(const ButtonTipTitleConfirmUIParam& param);
    // A key recorded without a pressed button (the close button, or the dialog destroyed) is answered
    // by the last shown button.
    void AddSkip(const std::string& tag);
    // A key recorded by the button pressed, which is the answer replayed.
    void AddSkip(const std::string& tag, int pressedIndex);
    void RemoveSkip(const std::string& tag);
    void DeInit() { m_skipList.clear(); }
    bool Contains(const std::string& tag) const { return m_skipList.count(tag) != 0; }

private:
    static constexpr int kLastShown = -1;
    std::map<std::string, int, std::less<>> m_skipList;
};

// Asks whether a failed preload of the mini-game build is to be retried, one failure at a time.
class UIPreloadFailConfirmMgr {
public:
    static UIPreloadFailConfirmMgr& Instance();
    void OnLoadFailed(std::shared_ptr<WebGLMiniGame::WebGLPreloadFailOper> failOper);
    const std::shared_ptr<WebGLMiniGame::WebGLPreloadFailOper>& Current() const { return m_currOper; }
    void ResetForTests() { m_currOper.reset(); }

private:
    void Answer(const std::shared_ptr<WebGLMiniGame::WebGLPreloadFailOper>& oper, bool retry);
    std::shared_ptr<WebGLMiniGame::WebGLPreloadFailOper> m_currOper;
};

}  // namespace KyvGame
