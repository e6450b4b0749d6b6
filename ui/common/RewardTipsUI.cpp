/*
 * Implements a power number that counts up to its new value, a reward popup with up to two
 * configurable buttons, and a popup that shows one hero's return against a cost. ScriptGenerator
 * finds the controls and BindMemberProperty attaches the lasting listeners; the callers' data
 * comes in later through SetFight, RefreshParam or InitUI and SetMaterials. Timer, tween and
 * button callbacks can run when the widget is gone, so they hold its liveness token and test it
 * before they touch the widget. Icons are kept in lists that AdjustIconNum resizes, so a refresh
 * reuses them.
 */
#include "ui/common/RewardTipsUI.h"

#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/CostItem.h"
#include "ui/common/ItemWidgetUtil.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

using ItemWidgetUtil::SetText;

namespace {

// Rounds down and prints without decimals, so 12.7 gives "12" and -0.5 gives "-1". The value has
// to fit into int64_t.
std::string Floor(float v) { return std::to_string(static_cast<int64_t>(std::floor(v))); }

// Call it after the text is set, because the preferred width is measured from the current text.
// The height stays as it was.
void FitWidth(Engine::Text* text) {
    if (text == nullptr || text->rectTransform() == nullptr) return;
    Engine::RectTransform* rect = text->rectTransform();
    rect->SetSizeDelta({text->preferredWidth(), rect->sizeDelta().y});
}

// Takes the id by reference and clears it, so 0 means that no tween is held and a second call does
// nothing.
void KillTween(uint64_t& id) {
    if (id != 0) Engine::Tweens::Kill(id);
    id = 0;
}

}  // namespace

// ---- CommonFightUI

void CommonFightUI::ScriptGenerator() {
    m_goNode = WidgetUtil::ObjectAt(*this, "m_goNode");
    m_textCur = FindChildComponent<Engine::Text>("m_goNode/TextNode/m_textCur");
    m_textAdd = FindChildComponent<Engine::Text>("m_goNode/TextNode/m_textAdd");
}

// The gain text stays hidden until a count-up starts.
void CommonFightUI::OnCreate() { WidgetUtil::SetActive(m_textAdd, false); }

// Stops whatever could still act on the controls: the timer that hides the gain, the count-up and
// the scale pulse.
void CommonFightUI::OnDestroy() {
    m_gameTimer.Reset();
    KillTween(m_tweenValId);
    KillTween(m_tweenScaleId);
}

void CommonFightUI::ShowValue(float val) {
    SetText(m_textCur, Floor(val));
    FitWidth(m_textCur);
}

// With isShowAdd the number counts up from the last stored value: 100 followed by SetFight(150,
// true) runs from 100 to 150 and shows "+50". The stored value is replaced after the inner call,
// as that call needs the old one as its start.
void CommonFightUI::SetFight(float fight, bool isShowAdd) {
    if (isShowAdd) {
        SetFight(m_fight, fight);
        m_fight = fight;
        return;
    }
    m_fight = fight;
    // The integer, as the count-up shows it: no exponent form for large values.
    ShowValue(fight);
}

// Shows the old value at once, then lets a tween run to the new one while the gain is visible. The
// timer and the end of the tween both hide the gain, whichever comes first. This overload does not
// store newFight, so a direct call leaves the start of the next isShowAdd count-up unchanged.
void CommonFightUI::SetFight(float oldFight, float newFight) {
    ShowValue(oldFight);
    std::string add = "+";  // appended: GCC 12 warns falsely on "+" + a temporary string
    add += Floor(newFight - oldFight);
    SetText(m_textAdd, add);
    WidgetUtil::SetActive(m_textAdd, true);
    std::weak_ptr<const void> alive = LivenessToken();
    // A timer that is already running is kept, so a second call in the meantime does not extend
    // its time.
    if (m_gameTimer.IsNull()) {
        m_gameTimer = ScopedGameTimer(GameTimerMgr::Instance(),
                                      GameTimerMgr::Instance().CreateLoopTimer("CommonFightUI", m_selfDestroyTime, [this, alive] {
                                          if (alive.expired()) return;
                                          // It is a loop timer; resetting it on its first tick
                                          // makes it fire once and lets the next count-up create a
                                          // new one.
                                          m_gameTimer.Reset();
                                          WidgetUtil::SetActive(m_textAdd, false);
                                      }));
    }
    // Two count-ups at once would both write the same text, so the older one is stopped first.
    KillTween(m_tweenValId);
    Engine::TweenHandle tween = Engine::Tweens::Float(gameObject(), oldFight, newFight, m_animTime, [this, alive](float v) {
        if (!alive.expired()) UpdateFight(v);
    });
    tween.OnComplete([this, alive] {
        if (alive.expired()) return;
        // The tween has ended, so its id is cleared here and no later KillTween uses it.
        m_tweenValId = 0;
        SetText(m_textAdd, "");
        WidgetUtil::SetActive(m_textAdd, false);
        KillTween(m_tweenScaleId);
        if (m_goNode == nullptr) return;
        Engine::TweenHandle pulse =
            Engine::Tweens::LocalScale(m_goNode->transform(), {m_scaleVal, m_scaleVal, m_scaleVal}, m_scaleAnimTime);
        // Two yoyo loops make one pulse: the first goes to m_scaleVal and the second returns to
        // the starting scale.
        pulse.SetLoops(2, Engine::LoopType::Yoyo);
        m_tweenScaleId = pulse.id();
    });
    m_tweenValId = tween.id();
}

void CommonFightUI::UpdateFight(float val) { ShowValue(val); }

// ---- CommonGetRewardTipsData

CommonGetRewardTipsData::CommonGetRewardTipsData() = default;

// Shortest form: the default label, an orange button and no action. The other forms also end in
// the last constructor, the one place where the fields are set.
CommonGetRewardTipsData::CommonGetRewardTipsData(std::string title, std::vector<const ResDef::BootyConfig*> rewardList)
    : CommonGetRewardTipsData(std::move(title), std::move(rewardList), CommonWidgetHooks::Text(kDefaultButtonText),
                              CommonButtonColor::ORANGE, nullptr) {}

CommonGetRewardTipsData::CommonGetRewardTipsData(std::string title, std::vector<const ResDef::BootyConfig*> rewardList,
                                                 std::function<void()> cb)
    : CommonGetRewardTipsData(std::move(title), std::move(rewardList), CommonWidgetHooks::Text(kDefaultButtonText),
                              CommonButtonColor::ORANGE, std::move(cb)) {}

CommonGetRewardTipsData::CommonGetRewardTipsData(std::string title, std::vector<const ResDef::BootyConfig*> rewardList,
                                                 std::string btnName, std::function<void()> cb)
    : CommonGetRewardTipsData(std::move(title), std::move(rewardList), std::move(btnName), CommonButtonColor::ORANGE,
                              std::move(cb)) {}

CommonGetRewardTipsData::CommonGetRewardTipsData(std::string title, std::vector<const ResDef::BootyConfig*> rewardList,
                                                 std::string btnName, CommonButtonColor col, std::function<void()> cb)
    : Title(std::move(title)), RewardList(std::move(rewardList)) {
    // Only the first button is filled in. The second keeps its defaults, and RefreshParam hides a
    // button whose name is empty.
    BtnName[0] = std::move(btnName);
    BtnColor[0] = col;
    BtnAction[0] = std::move(cb);
}

// ---- CommonGetRewardTipsUI

void CommonGetRewardTipsUI::ScriptGenerator() {
    m_rectContainer = FindChildComponent<Engine::RectTransform>("m_rectContainer");
    m_textTitle = FindChildComponent<Engine::Text>("m_rectContainer/m_textTitle");
    m_tfContent = FindChild("m_rectContainer/Content/m_tfContent");
    m_itemReward = WidgetUtil::ObjectAt(*this, "m_rectContainer/Content/m_tfContent/m_itemReward");
    m_btnConfirm = FindChildComponent<Engine::Button>("m_rectContainer/Content/Btn/m_btnConfirm");
    m_btnCancel = FindChildComponent<Engine::Button>("m_rectContainer/Content/Btn/m_btnCancel");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContainer/m_btnClose");
}

void CommonGetRewardTipsUI::BindMemberProperty() {
    // The order fixes the meaning of the index: entry 0 of the names, colours and actions belongs
    // to the confirm button, entry 1 to cancel.
    m_btnList = {m_btnConfirm, m_btnCancel};
    for (int i = 0; i < BUTTON_NUM; ++i) {
        Engine::SceneObject* go = m_btnList[static_cast<size_t>(i)] ? m_btnList[static_cast<size_t>(i)]->sceneObject() : nullptr;
        // A button missing from the prefab leaves its outline and shadow entries unset, which is
        // why RefreshParam tests them.
        if (go == nullptr) continue;
        m_textList[static_cast<size_t>(i)] = go->GetComponentInChildren<Engine::Text>(true);
        m_outlineList[static_cast<size_t>(i)] = go->GetComponentInChildren<Engine::Outline>(true);
        m_shadowList[static_cast<size_t>(i)] = go->GetComponentInChildren<Engine::Shadow>(true);
    }
    // This object is the template handed to AdjustIconNum, so it must not show as an icon itself.
    WidgetUtil::SetActive(m_itemReward, false);
    std::weak_ptr<const void> alive = LivenessToken();
    if (m_btnClose) m_btnClose->onClick.AddListener([this, alive] {
        if (!alive.expired() && !IsDestroyed()) Close();
    });
}

// Can be called again on an open window. A null parameter is stored but leaves the screen as it
// is. A config list takes precedence over a server list, and with neither of them the icons stay
// untouched.
void CommonGetRewardTipsUI::RefreshParam(std::shared_ptr<CommonGetRewardTipsData> param) {
    m_param = std::move(param);
    if (!m_param) return;
    const CommonGetRewardTipsData& p = *m_param;
    SetText(m_textTitle, p.Title);
    WidgetUtil::SetActive(m_btnClose, p.HaveCloseBtn);
    if (p.RewardList) {
        AdjustIconNum(&m_items, static_cast<int>(p.RewardList->size()), m_tfContent, m_itemReward);
        // The loop is bounded by both lists, so an icon list shorter than the rewards is not read
        // past its end.
        for (size_t i = 0; i < p.RewardList->size() && i < m_items.size(); ++i) {
            if (m_items[i]) m_items[i]->InitItem((*p.RewardList)[i], true, true);
        }
    } else if (p.CSRewardList) {
        // The count comes with the message and may not fit its array, so it is clamped: with room
        // for 10 items, a count of 12 becomes 10 and -1 becomes 0.
        const int n = std::clamp<int>(p.CSRewardList->AwardItemCnt, 0, static_cast<int>(p.CSRewardList->AwardItem.size()));
        AdjustIconNum(&m_items, n, m_tfContent, m_itemReward);
        for (int i = 0; i < n && i < static_cast<int>(m_items.size()); ++i) {
            if (m_items[static_cast<size_t>(i)]) m_items[static_cast<size_t>(i)]->InitItem(&p.CSRewardList->AwardItem[static_cast<size_t>(i)], true, true, false);
        }
    }
    std::weak_ptr<const void> alive = LivenessToken();
    for (size_t i = 0; i < m_btnList.size(); ++i) {
        Engine::Button* button = m_btnList[i];
        if (p.BtnName[i].empty()) {
            WidgetUtil::SetActive(button, false);
            continue;
        }
        WidgetUtil::SetActive(button, true);
        if (button == nullptr) continue;
        // Without this, a second refresh would add its action on top of the old one, and one press
        // would run both.
        button->onClick.RemoveAllListeners();
        // The action and the close flag are copied into the listener, because the parameter object
        // can be replaced while the button lives on.
        const std::function<void()> action = p.BtnAction[i];
        const bool autoClose = p.AutoClose[i];
        button->onClick.AddListener([this, alive, action, autoClose] {
            // The action runs first and may itself close or destroy the window, so the token is
            // tested after it and before Close.
            if (action) action();
            if (autoClose && !alive.expired() && !IsDestroyed()) Close();
        });
        const CommonButtonColor color = p.BtnColor[i];
        CommonWidgetHooks::SetSprite(ComponentOf<Engine::Image>(button),
                                     UICommonCfg::GetCommonButtonLargeIconName(color), false);
        SetText(m_textList[i], p.BtnName[i]);
        if (m_outlineList[i]) m_outlineList[i]->SetEffectColor(UICommonCfg::ParseColor(UICommonCfg::GetButtonOutlineColorText(color)));
        if (m_shadowList[i]) m_shadowList[i]->SetEffectColor(UICommonCfg::ParseColor(UICommonCfg::GetButtonShadowColorText(color)));
    }
}

// ---- CommonReturnMaterialUI

void CommonReturnMaterialUI::ScriptGenerator() {
    m_rectContainer = FindChildComponent<Engine::RectTransform>("m_rectContainer");
    m_textTitle = FindChildComponent<Engine::Text>("m_rectContainer/m_textTitle");
    m_textDesc = FindChildComponent<Engine::Text>("m_rectContainer/m_textDesc");
    m_rectContent = FindChild("m_rectContainer/Scroll View/Viewport/m_rectContent");
    m_itemReward = WidgetUtil::ObjectAt(*this, "m_rectContainer/Scroll View/Viewport/m_rectContent/m_itemReward");
    m_btnConfirm = FindChildComponent<Engine::Button>("m_rectContainer/m_btnConfirm");
    m_textConfirm = FindChildComponent<Engine::Text>("m_rectContainer/m_btnConfirm/m_textConfirm");
    m_rectCostInfo = FindChild("m_rectContainer/m_rectCostInfo");
    m_textTips = FindChildComponent<Engine::Text>("m_rectContainer/m_textTips");
}

void CommonReturnMaterialUI::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemReward, false);
    std::weak_ptr<const void> alive = LivenessToken();
    // Bound once; the callback is looked up at the moment of the press, so a later InitUI replaces
    // it without touching the listener.
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this, alive] {
        if (alive.expired()) return;
        // Runs a local copy, since the callback may call InitUI again or destroy the window and
        // with it the member.
        std::function<void()> cb = m_confirmCb;
        if (cb) cb();
        if (!alive.expired() && !IsDestroyed()) Close();
    });
}

// Sets texts, callback and cost, but not the reward icon, which needs a separate SetMaterials
// call.
void CommonReturnMaterialUI::InitUI(const std::string& title, const std::string& desc, const std::string& confirmText,
                                    ResDef::CurrencyType currencyType, uint32_t costCnt, std::function<void()> confirmCb) {
    m_confirmCb = std::move(confirmCb);
    SetText(m_textTitle, title);
    SetText(m_textDesc, desc);
    SetText(m_textConfirm, confirmText);
    SetCost(currencyType, costCnt);
}

void CommonReturnMaterialUI::SetCost(ResDef::CurrencyType currencyType, uint32_t costCnt) {
    AdjustIconNum(&m_curCostList, 1, m_rectCostInfo);
    if (m_curCostList.empty() || m_curCostList[0] == nullptr) return;
    const PlayerData* player = ItemWidgetUtil::CurPlayer();
    // Without a current player the owned amount counts as 0, so the cost is still shown.
    const uint32_t owned = player ? player->GetMoney(static_cast<int32_t>(currencyType)) : 0u;
    m_curCostList[0]->RefreshData(currencyType, owned, costCnt, "#129434", "#ea424a", kCostFormat);
}

// Shows the hero as a single icon whose click is not bound. A null entry keeps whatever icon was
// there.
void CommonReturnMaterialUI::SetMaterials(const std::shared_ptr<HeroDataEntry>& heroData) {
    if (!heroData) return;
    AdjustIconNum(&m_rewardItems, 1, m_rectContent, m_itemReward);
    if (!m_rewardItems.empty() && m_rewardItems[0]) m_rewardItems[0]->InitItem(heroData, false);
}

}  // namespace KyvGame
