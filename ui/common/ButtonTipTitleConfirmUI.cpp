/*
 * Runs the confirm dialog from one parameter record. ScriptGenerator finds the nodes and hooks up
 * the clicks, and must run before Init, which passes over nodes that are null. Init stores the
 * record and pours it into the nodes; it may run again to refill the dialog, so it sets or hides
 * most parts each time. The click handlers then act on the stored record, with a button's index
 * selecting its action. When the toggle is ticked, the answer goes to ButtonConfirmUIMgr, with the
 * index for a pressed button or without one on destroy.
 */
#include "ui/common/ButtonTipTitleConfirmUI.h"

#include <cmath>

#include "core/app/GameTime.h"
#include "core/text/schema/TextDefine.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

// Shared by all dialogs and empty until someone sets it. Init calls it on each fill, so it is also
// told when currency should not be shown.
std::function<void(ButtonTipTitleConfirmUI&, bool)> ButtonTipTitleConfirmUI::showCurrency;

namespace {
// Accepts null, so the callers can pass looked-up nodes without testing them first.
void SetActive(Engine::Component* c, bool active) {
    if (c && c->sceneObject()) c->sceneObject()->SetActive(active);
}
}  // namespace

void ButtonTipTitleConfirmUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("bkg/titleBkg/m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("bkg/m_btnClose");
    m_vlayTxtContent = FindChildComponent<Engine::VerticalLayoutGroup>("bkg/m_vlayTxtContent");
    m_richTextContent = FindChildComponent<WukGame::RichTextItem>("bkg/m_vlayTxtContent/m_richTextContent");
    m_rectExtra = FindChild("bkg/m_vlayTxtContent/m_rectExtra");
    if (Engine::Transform* t = FindChild("bkg/m_vlayTxtContent/m_goSkipNode")) m_goSkipNode = t->sceneObject();
    m_skipLabel = FindChildComponent<Engine::Text>("bkg/m_vlayTxtContent/m_goSkipNode/Text_SkipTip");
    m_skipToggle = FindChildComponent<Engine::Toggle>("bkg/m_vlayTxtContent/m_goSkipNode/Text_SkipTip/SelectSkip");
    m_bkg = FindChild("bkg");
    m_tfCurrency = FindChild("m_tfCurrency");

    // The listeners capture a raw this. The weak token expires with the window, and a click that
    // arrives later then returns without touching it.
    std::weak_ptr<const void> alive = LivenessToken();
    if (m_btnClose) {
        m_btnClose->onClick.AddListener([this, alive] {
            if (!alive.expired()) OnClickCloseBtn();
        });
    }
    Engine::Transform* grid = FindChild("bkg/BtnGrid");
    if (!grid || !grid->sceneObject()) return;
    std::vector<Engine::Button*> buttons = grid->sceneObject()->GetComponentsInChildren<Engine::Button>(true);
    // The order in which the buttons are found fixes their index into the record's arrays, so
    // reordering them under the grid changes which action each runs. Buttons beyond the array are
    // ignored, and absent ones leave a null button that Init skips.
    for (size_t i = 0; i < buttons.size() && i < m_buttons.size(); ++i) {
        ButtonNodes& n = m_buttons[i];
        n.button = buttons[i];
        Engine::Transform* bt = n.button->transform();
        n.image = ComponentOf<Engine::Image>(n.button);
        n.label = FindChildComponent<Engine::Text>(bt, "Text_ValName");
        n.tip = FindChildComponent<Engine::Text>(bt, "ContainerCost/Text_ValTip");
        n.costIcon = FindChildComponent<Engine::Image>(bt, "ContainerCost/Image_ValCostIcon");
        // Captured by value, so each listener keeps the index of its own button.
        int index = static_cast<int>(i);
        n.button->onClick.AddListener([this, alive, index] {
            if (!alive.expired()) ClickButton(index);
        });
    }
}

void ButtonTipTitleConfirmUI::OnDestroy() {
    // Records the key without a button, for dialogs that ask for it. If the destroy comes before
    // the record made by ClickButton, AddSkip lets the pressed index fill in the missing one.
    if (m_uiParam && m_uiParam->m_checkIsSkipOnClose) CheckSkip(std::nullopt);
}

void ButtonTipTitleConfirmUI::Init(std::shared_ptr<ButtonTipTitleConfirmUIParam> uiParam) {
    // A null record leaves the dialog and the record it already has as they were.
    if (!uiParam) return;
    m_uiParam = std::move(uiParam);
    ButtonTipTitleConfirmUIParam& p = *m_uiParam;
    // p refers to the shared record itself, so names filled in here are also seen by whoever else
    // holds it.
    if (p.m_arrBtnName[0].empty()) p.m_arrBtnName[0] = CommonUiHooks::Text(TextDefine::ID_LABEL_COMM_CANCEL);
    if (p.m_arrBtnName[1].empty()) p.m_arrBtnName[1] = CommonUiHooks::Text(TextDefine::ID_LABEL_COMM_CONFIRM);
    if (p.m_arrBtnName[2].empty()) p.m_arrBtnName[2] = CommonUiHooks::Text(TextDefine::ID_LABEL_COMM_CANCEL);

    if (m_textTitle) m_textTitle->SetText(p.m_title.empty() ? CommonUiHooks::Text(TextDefine::ID_LABEL_COMM_TIP) : p.m_title);

    if (m_richTextContent) {
        if (!p.m_content.empty()) {
            // The dialog's own settings; colour, row spacing, shadow and outline come from the widget.
            const WukGame::RichTextItem& own = *m_richTextContent;
            WukGame::RTIParam rt(p.m_content,
                                 p.m_pivotType == WukGame::TextPivotType::None ? WukGame::TextPivotType::Center
                                                                                : p.m_pivotType,
                                 kBodyFontSize, p.m_iconSize >= 1 ? p.m_iconSize : own.m_iconSize);
            // Values below 1 mean "not set" and fall back to the widget's own: 0 keeps the
            // widget's width, while 400 replaces it. The icon size above follows the same rule.
            rt.OneLineWidth = p.m_oneLineWidth >= 1 ? p.m_oneLineWidth : own.m_oneLineWidth;
            rt.TextColor = own.m_fontColor;
            rt.TextSpaceY = own.m_textSpaceY;
            rt.m_shadowEffect = own.m_shadowEffect;
            rt.m_outlineEffect = own.m_outlineEffect;
            rt.EffDistance = own.m_effDistance;
            rt.EffColor = own.m_effColor;
            SetActive(m_richTextContent, true);
            m_richTextContent->UpdateLabel(rt, false);
        } else {
            // Hidden so that text from an earlier fill does not stay on screen.
            SetActive(m_richTextContent, false);
        }
    }
    if (m_vlayTxtContent) {
        // The padding is read, changed and written back whole, so the left and right sides keep
        // their values.
        Engine::RectOffset pad = m_vlayTxtContent->padding();
        pad.top = p.m_contentVLayTop;
        pad.bottom = p.m_contentVLayBtm;
        m_vlayTxtContent->SetPadding(pad);
    }

    bool hasSkip = !p.m_showOnceTag.empty();
    if (m_goSkipNode) m_goSkipNode->SetActive(hasSkip);
    SetActive(m_skipLabel, hasSkip);
    if (m_skipLabel && hasSkip) {
        m_skipLabel->SetText(p.m_showOnceText.empty() ? CommonUiHooks::Text(TextDefine::ID_COLOR_COMM_CONFIRM_SHOW_ONCE)
                                                      : p.m_showOnceText);
    }
    // Set without notifying, so preparing the toggle does not pass for a tick by the player. It is
    // set even when hidden, which is harmless because CheckSkip tests the tag first.
    if (m_skipToggle) m_skipToggle->SetIsOnWithoutNotify(p.m_defaultIsOn);

    for (size_t i = 0; i < m_buttons.size(); ++i) {
        ButtonNodes& n = m_buttons[i];
        if (!n.button) continue;
        // Button 0 is shown whatever the count. A count of 2 adds button 1, and 3 adds button 2.
        bool shown = i == 0 || (i == 1 && p.m_btnNum > 1) || (i == 2 && p.m_btnNum > 2);
        SetActive(n.button, shown);
        const std::string& name = p.m_arrBtnName[i];
        if (n.label) {
            SetActive(n.label, !name.empty());
            if (!name.empty()) n.label->SetText(name);
        }
        if (n.tip) {
            SetActive(n.tip, !p.m_arrBtnTip[i].empty());
            if (!p.m_arrBtnTip[i].empty()) n.tip->SetText(p.m_arrBtnTip[i]);
        }
        // An empty icon name keeps the sprite the button already has, unlike the cost icon below,
        // which is hidden.
        if (n.image && !p.m_arrBtnIcon[i].empty()) {
            WukGame::UISpriteHelper::Instance().SetSprite(n.image, p.m_arrBtnIcon[i], false);
        }
        if (n.costIcon) {
            bool hasIcon = !p.m_arrBtnCostIcon[i].empty();
            SetActive(n.costIcon, hasIcon);
            if (hasIcon) WukGame::UISpriteHelper::Instance().SetSprite(n.costIcon, p.m_arrBtnCostIcon[i], false);
        }
    }
    if (m_bkg) {
        // Done after the texts and the visible parts are set, since the layout depends on them,
        // and at once instead of waiting for a later layout pass.
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_bkg)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    SetActive(m_btnClose, p.m_showCloseButton);
    if (showCurrency) showCurrency(*this, p.ShowDamiond == 1);
}

void ButtonTipTitleConfirmUI::ClickButton(int index) {
    if (!m_uiParam || index < 0 || index >= ButtonTipTitleConfirmUIParam::kMaxButtons) return;
    // The record outlives a close inside the action.
    std::shared_ptr<ButtonTipTitleConfirmUIParam> p = m_uiParam;
    size_t i = static_cast<size_t>(index);
    // The dialog closes before the action runs, unless the record keeps it open for this button.
    if (!p->m_clickNoClose[i]) Close();
    if (p->m_arrBtnAction[i]) p->m_arrBtnAction[i]();
    // Pressing button 0 records nothing here, even with the toggle ticked, so a press is
    // remembered with its index only for buttons 1 and 2.
    if (index != 0) CheckSkip(index);
}

void ButtonTipTitleConfirmUI::OnClickCloseBtn() {
    // Copied first, so that the record and its extra action survive the close.
    std::shared_ptr<ButtonTipTitleConfirmUIParam> p = m_uiParam;
    Close();
    if (p && p->m_closeExtraAction) p->m_closeExtraAction();
}

void ButtonTipTitleConfirmUI::CheckSkip() { CheckSkip(std::nullopt); }

void ButtonTipTitleConfirmUI::CheckSkip(std::optional<int> btnIdx) {
    if (!m_uiParam || m_uiParam->m_showOnceTag.empty()) return;
    // A missing toggle counts as not ticked, so the question is asked again.
    if (!m_skipToggle || !m_skipToggle->isOn()) return;
    ButtonConfirmUIMgr::Instance().AddSkip(m_uiParam->m_showOnceTag, btnIdx);
}

void ButtonTipTitleConfirmUI::OpenAutoCloseFunction(float duration, Engine::Text* labelCalcClose) {
    m_useCloseTime = true;
    // An absolute time on the unscaled clock, so changing the game's time scale does not move it.
    // At time 100 with a duration of 5 the deadline is 105.
    m_dstCloseTime = GameTime::unscaledTime + duration;
    m_labelCalcCloseTime = labelCalcClose;
    // The label's text is kept so that it is still known after the label has been changed; without
    // a label nothing is saved.
    if (labelCalcClose) m_labelCloseBtnOriName = labelCalcClose->text();
    CheckDeadline(m_dstCloseTime, false);
}

void ButtonTipTitleConfirmUI::OpenAutoConfirmFunction(float duration, Engine::Text* labelCalcConfirm,
                                                      std::function<void()> action) {
    m_useAutoConfirm = true;
    m_dstConfirmTime = GameTime::unscaledTime + duration;
    m_labelCalcConfirmTime = labelCalcConfirm;
    if (labelCalcConfirm) m_labelConfirmBtnOriName = labelCalcConfirm->text();
    m_confirmAction = std::move(action);
    // With a duration of 0 or more this first check finds the deadline not yet passed and does
    // nothing.
    CheckDeadline(m_dstConfirmTime, true);
}

void ButtonTipTitleConfirmUI::CheckDeadline(float dstTime, bool confirm) {
    float left = std::ceil(dstTime - GameTime::unscaledTime);
    // Rounding up delays the end: with a deadline of 105, time 105.5 gives -0.5, which rounds to
    // zero and returns, while 106 gives -1 and goes on.
    if (left >= 0) return;
    // Here the action runs before the close, the reverse of ClickButton, so it still finds the
    // dialog open.
    if (confirm && m_confirmAction) m_confirmAction();
    Close();
}

}  // namespace KyvGame
