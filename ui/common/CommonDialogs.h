#pragma once

// The shared question dialogs that any screen raises on the event bus instead of opening them itself:
//
//   auto p = std::make_shared<CommonButtonTipUIParam>(content, title, [] { ... });   // one orange button
//   GameEvent::Get<ICommUI>()->ShowCommonButtonTipUI(p);
//
//   auto n = std::make_shared<NotEnoughConfirmParam>();
//   n->m_content = text;  n->m_cost = 50;  n->m_currencyType = 3;  n->m_confirmCallback = buy;
//   GameEvent::Get<ICommUI>()->ShowNotEnoughConfirmUI(n);
//
// ConfirmUIContrller opens (or refills) the one window of each kind. CommonChooseUI asks for several
// choices and remembers the last ones.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "session/save/SaveRecords.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

struct NetButtonTipParam;

// The two-button tip dialog's parameters; an empty label hides its button.
class CommonButtonTipUIParam {
public:
    static constexpr int32_t kConfirmText = 20010001;

    CommonButtonTipUIParam() = default;
    // One orange button labelled with the confirm text.
    CommonButtonTipUIParam(std::string content, std::string title, std::function<void()> action = nullptr);
    CommonButtonTipUIParam(std::string content, std::string title, std::string label, std::function<void()> action);
    CommonButtonTipUIParam(std::string content, std::string title, std::string label, CommonButtonColor color,
                           std::function<void()> action);

    std::string Content;
    std::string Title;
    std::array<std::string, 2> BtnName;
    std::array<CommonButtonColor, 2> BtnColor{CommonButtonColor::BLUE, CommonButtonColor::BLUE};
    std::array<std::function<void()>, 2> BtnAction;
    std::function<void()> OnClickCloseBtn;
    // Close the dialog after the button's action.
    std::array<bool, 2> AutoClose{true, true};
    bool HaveCloseBtn = true;
    bool IsFixedUI = false;
};

class CommonButtonTipUI : public UIWindow {
public:
    struct ButtonNodes {
        Engine::Button* button = nullptr;
        Engine::Image* image = nullptr;
        Engine::Text* label = nullptr;
        Engine::Outline* outline = nullptr;
    };

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
    bool IsFixedUI() const override { return m_isFixedUI; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    // Null empties the dialog and hides both buttons.
    void RefreshParam(std::shared_ptr<CommonButtonTipUIParam> param);
    void OnClickCloseBtn();

    const CommonButtonTipUIParam* Param() const { return m_param.get(); }

    Engine::Text* m_textTitle = nullptr;
    Engine::Text* m_textContent = nullptr;
    Engine::Transform* m_tfBtnNode = nullptr;
    Engine::Button* m_btnClose = nullptr;
    std::array<ButtonNodes, 2> m_buttons{};

private:
    std::shared_ptr<CommonButtonTipUIParam> m_param;
    bool m_isFixedUI = false;
};

// The confirm dialog with a cost or a single confirm text.
class NotEnoughConfirmParam {
public:
    std::string m_title;
    std::string m_content;
    std::function<void()> m_cancelCallback;
    std::function<void()> m_confirmCallback;
    // Text ids that win over the texts when not 0.
    int32_t m_titleId = 0;
    int32_t m_contenId = 0;
    int32_t m_cost = 0;
    int32_t m_currencyType = 0;
    // The confirm label; empty shows the cost instead.
    std::string BtnText;
    std::function<void(UIWindow* window, Engine::Transform* extra)> CreateExtraAction;
    bool CloseWhenClickConfirm = true;
    // (0, 0) keeps the designed size.
    Engine::Vector2 m_bgSize{0, 0};
};

class NotEnoughConfirmUI : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalType; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void Init(std::shared_ptr<NotEnoughConfirmParam> param);
    void SetTitle(int32_t textId);
    void SetTitle(const std::string& title);
    void SetContent(int32_t textId);
    void SetContent(const std::string& content);

    const NotEnoughConfirmParam* Param() const { return m_param.get(); }

    Engine::Button* m_btnBGClose = nullptr;
    Engine::Button* m_btnMask = nullptr;
    Engine::RectTransform* m_rectBg = nullptr;
    Engine::Text* m_textContent = nullptr;
    Engine::Transform* m_tfExtra = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Text* m_textTitle = nullptr;
    Engine::Button* m_btnComfirm = nullptr;
    Engine::Image* m_imgCost = nullptr;
    Engine::Text* m_textCost = nullptr;
    Engine::Text* m_textConfirm = nullptr;

private:
    void Cancel();
    void Confirm();

    std::shared_ptr<NotEnoughConfirmParam> m_param;
    std::function<void()> m_cancelCallback;
    std::function<void()> m_confirmCallback;
};

// One choice of CommonChooseUI.
struct CommonChooseEntry {
    std::string name;
    int32_t index = 0;
    // "#rrggbb"; empty keeps the template's colour.
    std::string color;
};

class CommonChooseParam {
public:
    std::string m_textName;
    std::string m_textTip;
    bool m_saveChoose = false;
    int32_t m_notChooseTips = 0;
    CommonChooseType m_ChooseType = CommonChooseType::NoneType;
    std::function<void(const std::vector<int32_t>&)> OkBtnCb;
    // The rows offered; the saved choice of the same type preselects them.
    std::vector<CommonChooseEntry> m_choices;
};

class ChooseItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const std::string& name, int32_t index);
    void Init(const std::string& name, const std::string& color, int32_t index);
    void RefreshChoose(bool chosen);

    int32_t Index() const { return m_index; }
    bool Chosen() const { return m_curChooseState; }

    Engine::Button* m_btnGou = nullptr;
    Engine::Image* m_imgGou = nullptr;
    Engine::Text* m_textName = nullptr;

private:
    void OnClick();

    int32_t m_index = 0;
    bool m_curChooseState = false;
};

class CommonChooseUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    // Null closes the window.
    void Init(std::shared_ptr<CommonChooseParam> param);
    void AddChooseItem(int32_t index);
    void RmvChooseItem(int32_t index);
    void ShowChooseItem() {}

    const std::vector<int32_t>& Chosen() const { return m_chooseList; }
    const std::vector<ChooseItem*>& Rows() const { return m_itemList; }

    Engine::Text* m_textName = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Transform* m_scrollViewChoose = nullptr;
    Engine::Transform* m_rectContent = nullptr;
    Engine::Button* m_btnOK = nullptr;
    Engine::Text* m_textTip = nullptr;
    Engine::SceneObject* m_itemGou = nullptr;

private:
    void OnClickOK();
    void Save();

    std::shared_ptr<CommonChooseParam> m_param;
    std::vector<int32_t> m_chooseList;
    std::vector<ChooseItem*> m_itemList;
};

// The dialogs lower layers ask for through their hooks (the connection's two-button tip, the login
// road's confirm question), raised as the common dialogs' events.
void ShowNetButtonTip(const NetButtonTipParam& param);
void ShowConfirmDialog(const std::string& title, const std::string& content, const std::string& btnText,
                       std::function<void()> onConfirm);

}  // namespace KyvGame
