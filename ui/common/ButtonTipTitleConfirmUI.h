#pragma once

// The shared question dialog: title, rich-text body, up to three buttons, an optional "do not ask
// again" toggle and an optional diamond display.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class ButtonTipTitleConfirmUI : public UIWindow {
public:
    static constexpr int kBodyFontSize = 26;

    struct ButtonNodes {
        Engine::Button* button = nullptr;
        Engine::Image* image = nullptr;
        Engine::Text* label = nullptr;
        Engine::Text* tip = nullptr;
        Engine::Image* costIcon = nullptr;
    };

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void OnDestroy() override;

    void Init(std::shared_ptr<ButtonTipTitleConfirmUIParam> uiParam);
    void ClickButton(int index);
    void OnClickCloseBtn();
    void CheckSkip();

    // One-shot checks of a deadline in unscaled time; nothing repeats them.
    void OpenAutoCloseFunction(float duration, Engine::Text* labelCalcClose);
    void OpenAutoConfirmFunction(float duration, Engine::Text* labelCalcConfirm, std::function<void()> action);

    // Shows the player's diamonds above the dialog (the currency block of the common widgets).
    static std::function<void(ButtonTipTitleConfirmUI&, bool showDiamond)> showCurrency;

    const ButtonTipTitleConfirmUIParam* Param() const { return m_uiParam.get(); }
    const std::array<ButtonNodes, ButtonTipTitleConfirmUIParam::kMaxButtons>& Buttons() const { return m_buttons; }

    Engine::Text* m_textTitle = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::VerticalLayoutGroup* m_vlayTxtContent = nullptr;
    WukGame::RichTextItem* m_richTextContent = nullptr;
    Engine::Transform* m_rectExtra = nullptr;
    Engine::SceneObject* m_goSkipNode = nullptr;
    Engine::Text* m_skipLabel = nullptr;
    Engine::Toggle* m_skipToggle = nullptr;
    Engine::Transform* m_bkg = nullptr;
    Engine::Transform* m_tfCurrency = nullptr;

private:
    // A button other than the first answers the question with its index; the close button and a
    // destroyed dialog record the key without one.
    void CheckSkip(std::optional<int> btnIdx);
    void CheckDeadline(float dstTime, bool confirm);

    std::shared_ptr<ButtonTipTitleConfirmUIParam> m_uiParam;
    std::array<ButtonNodes, ButtonTipTitleConfirmUIParam::kMaxButtons> m_buttons{};
    bool m_useCloseTime = false;
    float m_dstCloseTime = 0;
    std::string m_labelCloseBtnOriName;
    Engine::Text* m_labelCalcCloseTime = nullptr;
    bool m_useAutoConfirm = false;
    float m_dstConfirmTime = 0;
    std::string m_labelConfirmBtnOriName;
    Engine::Text* m_labelCalcConfirmTime = nullptr;
    std::function<void()> m_confirmAction;
};

}  // namespace KyvGame
