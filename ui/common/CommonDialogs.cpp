/*
 * Implements shared dialogs: a message with a row of buttons, a confirmation that can show a
 * price, and a multiple-choice list that remembers its last answer. In each window ScriptGenerator
 * looks up the nodes by path and BindMemberProperty attaches fixed listeners, then a parameter
 * record given to RefreshParam or Init fills the widgets. Rows of the list report their ticks to
 * the open CommonChooseUI, which holds the chosen indexes and writes them to the client save data.
 * The free functions at the end build such records and raise them through ICommUI instead of
 * opening a window themselves.
 */
#include "ui/common/CommonDialogs.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "net/game/GameClientHooks.h"
#include "engine/ui/Layout.h"
#include "session/save/ClientSaveData.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

// ---- CommonButtonTipUIParam

CommonButtonTipUIParam::CommonButtonTipUIParam(std::string content, std::string title, std::function<void()> action)
    : CommonButtonTipUIParam(std::move(content), std::move(title), CommonWidgetHooks::Text(kConfirmText),
                             CommonButtonColor::ORANGE, std::move(action)) {}

// Orange is used when no colour is given. The shorter forms both end in the five-argument
// constructor, which does the storing.
CommonButtonTipUIParam::CommonButtonTipUIParam(std::string content, std::string title, std::string label,
                                               std::function<void()> action)
    : CommonButtonTipUIParam(std::move(content), std::move(title), std::move(label), CommonButtonColor::ORANGE,
                             std::move(action)) {}

// Writes slot 0 alone. The other slots keep the record's own defaults, and RefreshParam hides a
// slot whose BtnName is empty.
CommonButtonTipUIParam::CommonButtonTipUIParam(std::string content, std::string title, std::string label,
                                               CommonButtonColor color, std::function<void()> action)
    : Content(std::move(content)), Title(std::move(title)) {
    BtnName[0] = std::move(label);
    BtnColor[0] = color;
    BtnAction[0] = std::move(action);
}

// ---- CommonButtonTipUI

void CommonButtonTipUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("BG/imgTitle/m_textTitle");
    m_textContent = FindChildComponent<Engine::Text>("BG/Image/m_textContent");
    m_tfBtnNode = FindChild("m_tfBtnNode");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
}

void CommonButtonTipUI::BindMemberProperty() {
    // Slots follow the child order under m_tfBtnNode: child 0 becomes slot 0, and so on. Children
    // beyond the last slot are ignored, and a missing m_tfBtnNode ends the loop before it starts.
    for (size_t i = 0; m_tfBtnNode && i < m_buttons.size() && static_cast<int>(i) < m_tfBtnNode->childCount(); ++i) {
        Engine::SceneObject* go = m_tfBtnNode->GetChild(static_cast<int>(i))->sceneObject();
        ButtonNodes& n = m_buttons[i];
        n.button = ComponentOf<Engine::Button>(go);
        n.image = ComponentOf<Engine::Image>(go);
        n.label = go->GetComponentInChildren<Engine::Text>(true);
        n.outline = go->GetComponentInChildren<Engine::Outline>(true);
    }
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
}

// May be called again on an open dialog, replacing the record and the button listeners. A null
// record blanks the texts and hides the buttons but leaves the close button as it was.
void CommonButtonTipUI::RefreshParam(std::shared_ptr<CommonButtonTipUIParam> param) {
    m_param = std::move(param);
    if (!m_param) {
        for (ButtonNodes& n : m_buttons) WidgetUtil::SetActive(n.button, false);
        if (m_textTitle) m_textTitle->SetText("");
        if (m_textContent) m_textContent->SetText("");
        return;
    }
    const CommonButtonTipUIParam& p = *m_param;
    m_isFixedUI = p.IsFixedUI;
    WidgetUtil::SetActive(m_btnClose, p.HaveCloseBtn);
    if (m_textTitle) m_textTitle->SetText(p.Title);
    if (m_textContent) m_textContent->SetText(p.Content);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        ButtonNodes& n = m_buttons[i];
        // The name decides whether a slot is in use, so a button with an action but no name stays
        // hidden.
        if (p.BtnName[i].empty()) {
            WidgetUtil::SetActive(n.button, false);
            continue;
        }
        WidgetUtil::SetActive(n.button, true);
        if (n.button) {
            // Without this, a second RefreshParam would add to the earlier listeners and one click
            // would run both the old and the new action.
            n.button->onClick.RemoveAllListeners();
            // The action may destroy this window, so the token is tested before any member is
            // touched. Action and flag are captured by value because m_param can be replaced
            // before the click.
            std::weak_ptr<const void> alive = LivenessToken();
            std::function<void()> action = p.BtnAction[i];
            const bool autoClose = p.AutoClose[i];
            n.button->onClick.AddListener([this, alive, action, autoClose] {
                if (action) action();
                if (autoClose && !alive.expired() && !IsDestroyed()) Close();
            });
        }
        CommonWidgetHooks::SetSprite(n.image, UICommonCfg::GetCommonButtonLargeIconName(p.BtnColor[i]), false);
        if (n.label) n.label->SetText(p.BtnName[i]);
        if (n.outline) n.outline->SetEffectColor(UICommonCfg::ParseColor(UICommonCfg::GetButtonOutlineColorText(p.BtnColor[i])));
    }
}

void CommonButtonTipUI::OnClickCloseBtn() {
    // The copy keeps the callback alive while it runs, even if it replaces m_param through
    // RefreshParam. Without a record the button just closes the dialog.
    std::function<void()> onClose = m_param ? m_param->OnClickCloseBtn : nullptr;
    if (onClose) onClose();
    if (!IsDestroyed()) Close();
}

// ---- NotEnoughConfirmUI

void NotEnoughConfirmUI::ScriptGenerator() {
    m_btnBGClose = FindChildComponent<Engine::Button>("m_btnBGClose");
    m_btnMask = FindChildComponent<Engine::Button>("m_btnMask");
    m_rectBg = FindChildComponent<Engine::RectTransform>("m_rectBg");
    m_textContent = FindChildComponent<Engine::Text>("m_rectBg/m_contentBg/m_textContent");
    m_tfExtra = FindChild("m_rectBg/m_contentBg/m_tfExtra");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectBg/m_btnClose");
    m_textTitle = FindChildComponent<Engine::Text>("m_rectBg/m_textTitle");
    m_btnComfirm = FindChildComponent<Engine::Button>("m_rectBg/m_btnComfirm");
    m_imgCost = FindChildComponent<Engine::Image>("m_rectBg/m_btnComfirm/m_imgCost");
    m_textCost = FindChildComponent<Engine::Text>("m_rectBg/m_btnComfirm/m_textCost");
    m_textConfirm = FindChildComponent<Engine::Text>("m_rectBg/m_btnComfirm/m_textConfirm");
}

void NotEnoughConfirmUI::BindMemberProperty() {
    // The background, the mask and the close button all count as cancelling, so each of them runs
    // the cancel callback.
    for (Engine::Button* b : {m_btnBGClose, m_btnMask, m_btnClose}) {
        if (b) b->onClick.AddListener([this] { Cancel(); });
    }
    if (m_btnComfirm) m_btnComfirm->onClick.AddListener([this] { Confirm(); });
}

// Id 0 stands for "no text" and gives an empty title without a lookup.
void NotEnoughConfirmUI::SetTitle(int32_t textId) { SetTitle(textId == 0 ? std::string() : CommonWidgetHooks::Text(textId)); }

void NotEnoughConfirmUI::SetTitle(const std::string& title) {
    if (m_textTitle) m_textTitle->SetText(title);
}

void NotEnoughConfirmUI::SetContent(int32_t textId) {
    SetContent(textId == 0 ? std::string() : CommonWidgetHooks::Text(textId));
}

void NotEnoughConfirmUI::SetContent(const std::string& content) {
    if (m_textContent) m_textContent->SetText(content);
}

void NotEnoughConfirmUI::Init(std::shared_ptr<NotEnoughConfirmParam> param) {
    m_param = std::move(param);
    if (!m_param) return;
    const NotEnoughConfirmParam& p = *m_param;
    // A text id outranks the literal string. The string is used only when the id is 0, and the
    // content below follows the same rule.
    if (p.m_titleId != 0) {
        SetTitle(p.m_titleId);
    } else {
        SetTitle(p.m_title);
    }
    if (p.m_contenId != 0) {
        SetContent(p.m_contenId);
    } else {
        SetContent(p.m_content);
    }
    // Compares the squared length, so a size of (0, 0) keeps the template's size, while (600, 400)
    // gives 520000 and is applied.
    if (m_rectBg && p.m_bgSize.x * p.m_bgSize.x + p.m_bgSize.y * p.m_bgSize.y >= 1e-10f) m_rectBg->SetSizeDelta(p.m_bgSize);
    // An empty BtnText selects the price layout, with icon and amount on the button: a cost of 50
    // reads "x50". Any other text hides both and shows the plain label.
    if (p.BtnText.empty()) {
        WidgetUtil::SetActive(m_imgCost, true);
        WidgetUtil::SetActive(m_textCost, true);
        WidgetUtil::SetActive(m_textConfirm, false);
        std::string cost = "x";
        cost += std::to_string(p.m_cost);
        if (m_textCost) m_textCost->SetText(cost);
        // Both the hook and its result may be null; the icon name is then passed on empty.
        const ResDef::CurrencyTypeConfig* currency =
            CommonUiHooks::currencyByType ? CommonUiHooks::currencyByType(p.m_currencyType) : nullptr;
        CommonWidgetHooks::SetSprite(m_imgCost, currency ? std::string(currency->Icon) : std::string(), false);
        // The rebuild comes after the amount is set, so the button is laid out for the new text at
        // once.
        if (m_btnComfirm) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(m_btnComfirm->transform()));
    } else {
        WidgetUtil::SetActive(m_imgCost, false);
        WidgetUtil::SetActive(m_textCost, false);
        WidgetUtil::SetActive(m_textConfirm, true);
        if (m_textCost) m_textCost->SetText("");
    }
    if (m_textConfirm) m_textConfirm->SetText(p.BtnText);
    m_cancelCallback = p.m_cancelCallback;
    m_confirmCallback = p.m_confirmCallback;
    // Runs last, when texts, layout and callbacks are in place, so whatever it changes on the
    // window is not overwritten by Init.
    if (p.CreateExtraAction) p.CreateExtraAction(this, m_tfExtra);
}

void NotEnoughConfirmUI::Cancel() {
    // Copied before Close because the callback is called after it and must not depend on the
    // window's members by then.
    std::function<void()> cancel = m_cancelCallback;
    Close();
    if (cancel) cancel();
}

void NotEnoughConfirmUI::Confirm() {
    std::function<void()> confirm = m_confirmCallback;
    // With CloseWhenClickConfirm off the dialog stays open, and every further press runs the
    // callback again.
    if (!m_param || m_param->CloseWhenClickConfirm) Close();
    if (confirm) confirm();
}

// ---- ChooseItem

void ChooseItem::ScriptGenerator() {
    m_btnGou = FindChildComponent<Engine::Button>("m_btnGou");
    m_imgGou = FindChildComponent<Engine::Image>("m_btnGou/m_imgGou");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
}

void ChooseItem::BindMemberProperty() {
    if (m_btnGou) m_btnGou->onClick.AddListener([this] { OnClick(); });
}

void ChooseItem::Init(const std::string& name, int32_t index) {
    m_index = index;
    if (m_textName) m_textName->SetText(name);
}

void ChooseItem::Init(const std::string& name, const std::string& color, int32_t index) {
    Init(name, index);
    // The second argument is 1 when the colour starts with '#' and 0 otherwise: "#FF0000" passes
    // 1, "FF0000" passes 0. An empty colour keeps the one the label already has.
    if (m_textName && !color.empty()) m_textName->SetColor(UICommonCfg::ParseColor(color, color[0] == '#' ? 1 : 0));
}

// Changes only the row's own state and tick. The window is not told, so a caller that preselects a
// row must also call AddChooseItem.
void ChooseItem::RefreshChoose(bool chosen) {
    m_curChooseState = chosen;
    WidgetUtil::SetActive(m_imgGou, chosen);
}

void ChooseItem::OnClick() {
    // The state flips first, and the new state then decides between adding and removing. If no
    // CommonChooseUI is open, only the tick changes.
    RefreshChoose(!m_curChooseState);
    UIManager* mgr = UIMgr();
    auto* window = mgr ? mgr->GetWindow<CommonChooseUI>() : nullptr;
    if (window == nullptr) return;
    if (m_curChooseState) {
        window->AddChooseItem(m_index);
    } else {
        window->RmvChooseItem(m_index);
    }
}

// ---- CommonChooseUI

void CommonChooseUI::ScriptGenerator() {
    m_textName = FindChildComponent<Engine::Text>("topNode/m_textName");
    m_btnClose = FindChildComponent<Engine::Button>("topNode/m_btnClose");
    m_scrollViewChoose = FindChild("m_scrollViewChoose");
    m_rectContent = FindChild("m_scrollViewChoose/Viewport/m_rectContent");
    m_btnOK = FindChildComponent<Engine::Button>("btnNode/m_btnOK");
    m_textTip = FindChildComponent<Engine::Text>("btnNode/m_textTip");
    if (Engine::Transform* t = FindChild("m_itemGou")) m_itemGou = t->sceneObject();
}

void CommonChooseUI::BindMemberProperty() {
    // This node is the pattern Init hands to AdjustIconNum for the rows, so it is hidden itself.
    if (m_itemGou) m_itemGou->SetActive(false);
    if (m_btnClose) {
        m_btnClose->onClick.AddListener([this] {
            // Closing without OK still stores the current ticks, even an empty set, but does not
            // run OkBtnCb.
            Save();
            Close();
        });
    }
    if (m_btnOK) m_btnOK->onClick.AddListener([this] { OnClickOK(); });
}

// Covers closing by other routes than the two buttons. After one of those it stores the same list
// once more.
void CommonChooseUI::OnDestroy() { Save(); }

void CommonChooseUI::Init(std::shared_ptr<CommonChooseParam> param) {
    m_param = std::move(param);
    if (!m_param) {
        Close();
        return;
    }
    if (m_textName) m_textName->SetText(m_param->m_textName);
    if (m_textTip) m_textTip->SetText(m_param->m_textTip);
    // The last choice of the same kind preselects its rows.
    m_chooseList.clear();
    const CommonChooseSaveData& saved = ClientSaveData::Instance().GetSaveData<CommonChooseSaveData>();
    // One record serves all kinds of choice. If type 1 was saved with {3, 5}, opening type 2
    // preselects nothing, and saving it replaces the type 1 answer.
    const bool sameKind = saved.ChooseType == m_param->m_ChooseType;
    const auto& choices = m_param->m_choices;
    if (m_itemGou) AdjustIconNum<ChooseItem>(&m_itemList, static_cast<int>(choices.size()), m_rectContent, m_itemGou);
    for (size_t i = 0; i < m_itemList.size() && i < choices.size(); ++i) {
        ChooseItem* row = m_itemList[i];
        if (row == nullptr) continue;
        const CommonChooseEntry& c = choices[i];
        row->Init(c.name, c.color, c.index);
        const bool chosen = sameKind && std::find(saved.LastChooseIndexs.begin(), saved.LastChooseIndexs.end(), c.index) !=
                                            saved.LastChooseIndexs.end();
        row->RefreshChoose(chosen);
        // Only indexes that still have a row are taken over. With {3, 5} saved and 5 no longer
        // offered, the list starts as {3}.
        if (chosen) AddChooseItem(c.index);
    }
}

void CommonChooseUI::AddChooseItem(int32_t index) {
    // Keeps each index once, in the order it was picked; OkBtnCb receives the list in that order.
    if (std::find(m_chooseList.begin(), m_chooseList.end(), index) == m_chooseList.end()) m_chooseList.push_back(index);
}

void CommonChooseUI::RmvChooseItem(int32_t index) { std::erase(m_chooseList, index); }

void CommonChooseUI::OnClickOK() {
    // An empty choice cannot be confirmed: the player gets the tip and the window stays open.
    if (m_chooseList.empty()) {
        if (m_param) CoreHooks::ShowTip(CommonWidgetHooks::Text(m_param->m_notChooseTips));
        return;
    }
    std::function<void(const std::vector<int32_t>&)> ok = m_param ? m_param->OkBtnCb : nullptr;
    // The callback gets a copy, so changes to the ticks while it runs do not alter the list it is
    // reading.
    const std::vector<int32_t> chosen = m_chooseList;
    if (ok) ok(chosen);
    // The callback may already have destroyed the window, in which case OnDestroy has done the
    // saving.
    if (IsDestroyed()) return;
    Save();
    Close();
}

void CommonChooseUI::Save() {
    // Without a record there is no type to store the list under, so the previous answer is left
    // alone. This also covers Init closing the window on a null record.
    if (!m_param) return;
    CommonChooseSaveData& record = ClientSaveData::Instance().GetSaveData<CommonChooseSaveData>();
    record.LastChooseIndexs = m_chooseList;
    record.ChooseType = m_param->m_ChooseType;
    record.Save();
}

// ---- dialogs of lower layers

void ShowNetButtonTip(const NetButtonTipParam& param) {
    auto p = std::make_shared<CommonButtonTipUIParam>();
    p->Content = param.Content;
    p->Title = param.Title;
    p->BtnName = param.BtnName;
    for (size_t i = 0; i < p->BtnColor.size(); ++i) {
        const int32_t c = param.BtnColor[i];
        // The colour arrives as a plain number and is range-checked before the cast. A value below
        // 0 or above ORANGE, such as -1, becomes BLUE.
        p->BtnColor[i] = c >= 0 && c <= static_cast<int32_t>(CommonButtonColor::ORANGE) ? static_cast<CommonButtonColor>(c)
                                                                                         : CommonButtonColor::BLUE;
    }
    p->BtnAction = param.BtnAction;
    p->HaveCloseBtn = param.HaveCloseBtn;
    // AutoClose, IsFixedUI and OnClickCloseBtn are not set here, so they keep the record's
    // defaults. If no ICommUI is available, the request is dropped.
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowCommonButtonTipUI(p);
}

// Reuses the price dialog with a plain label. btnText should not be empty, because
// NotEnoughConfirmUI::Init would then show the price layout. No cancel callback is set here.
void ShowConfirmDialog(const std::string& title, const std::string& content, const std::string& btnText,
                       std::function<void()> onConfirm) {
    auto p = std::make_shared<NotEnoughConfirmParam>();
    p->m_title = title;
    p->m_content = content;
    p->BtnText = btnText;
    p->m_confirmCallback = std::move(onConfirm);
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowNotEnoughConfirmUI(p);
}

}  // namespace KyvGame
