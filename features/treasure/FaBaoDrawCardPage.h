/*
 * Declares the draw page, the odds window and the row widget that window repeats. All three find
 * their children in ScriptGenerator and keep them as references that may be empty. The page holds
 * its pool as a pointer into config data, and the odds window keeps pointers to the rows it has
 * created.
 */
#pragma once

// The treasure draw tab of the main window and the draw odds window.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
// Forward declarations are enough here because the header only uses pointers to these rows; the
// full schema is included by the .cpp file.
class BootyPoolConfig;
class FaBaoNewProbabilityShowConfig;
}  // namespace ResDef

namespace KyvGame {

class CurrencyDisplayBlock;
class RedNoteIcon;

// One tab inside a host window. Init needs the references and the currency block to be ready,
// which is why it is called from OnCreate and not earlier.
class FaBaoDrawCardPage : public ChildPageBase {
public:
    // Text id for the ad counter; its two arguments are the views left and then the maximum.
    static constexpr int32_t kTextAdTimes = 21042734;
    static constexpr int32_t kShowMask = 80;
    static constexpr const char* kAdExtra = "{\"Extra\":\"18\"}";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void Init();
    void RefreshBoxInfo();
    void SetMustGetTips();
    void UpdateToggle();
    // Called by the toggle itself and by UpdateToggle, so it must be harmless to run with a value
    // that is already set.
    void OnToggleSkipAnimationChange(bool isOn);
    void OnToggleNoRedChange(bool isOn);
    void OnClickDraw(bool multi);
    void OnClickAdDraw();
    // Null until Init has found an open pool.
    const ResDef::BootyPoolConfig* Pool() const { return m_poolCfg; }

    Engine::Ref<Engine::Image> m_imgBooty, m_imgQuality, m_imgSingleCost, m_imgTenCost, m_imgCostItemIcon;
    Engine::Ref<Engine::SceneObject> m_goMustGetGg, m_goSingleCost, m_goAdCd;
    Engine::Ref<Engine::Transform> m_tfDescText, m_tfTenRed, m_rectTenCost, m_tfAdRedNode, m_tfCurrency;
    Engine::Ref<Engine::Text> m_textQian, m_textHou, m_textSingleCost, m_textTenCost, m_textVal, m_textAdTimes, m_textAdCd;
    Engine::Ref<Engine::Button> m_btnTips, m_btnSingleDraw, m_btnTenDraw, m_btnCanBuy, m_btnAdDraw;
    Engine::Ref<Engine::Toggle> m_toggleSkipAnimation, m_toggleNoRed;
    // Bound with the page; the draw page leaves them as the template has them.
    Engine::Ref<Engine::Transform> m_rectContainer, m_tfFreeRedNode, m_rectCurrency;
    Engine::Ref<Engine::Image> m_imgBg, m_imgCard1, m_imgCard2, m_imgCard3, m_imgCard4, m_imgSingleDraw, m_imgFreeDraw, m_imgText;
    Engine::Ref<Engine::SceneObject> m_goSingleFreeCD;
    Engine::Ref<Engine::Text> m_textCD;

private:
    // Created in OnCreate; stays null when the template lacks m_tfCurrency, and Init tests for
    // that.
    CurrencyDisplayBlock* m_currencyDisplayBlock = nullptr;
    const ResDef::BootyPoolConfig* m_poolCfg = nullptr;
    // Both icons are null when their anchor nodes are missing from the template.
    RedNoteIcon* m_adRedIcon = nullptr;
    RedNoteIcon* m_tenRedIcon = nullptr;
};

// One line of the odds list. It keeps no copy of the config row; RefreshData writes the texts
// straight into the labels.
class FaBaoProbabilityItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void RefreshData(const ResDef::FaBaoNewProbabilityShowConfig* cfg, bool isShowBg);

    Engine::Ref<Engine::SceneObject> m_goBg;
    Engine::Ref<Engine::Text> m_textDesc, m_textProbability;
};

// Fills its list once, in OnCreate, and offers no way to refresh it while open.
class FaBaoProbabilityUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    // Gives out the window's own row pointers; entries can be null, as the fill loop in OnCreate
    // allows for.
    const std::vector<FaBaoProbabilityItem*>& Lines() const { return m_probabilityItems; }

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_tfProbability;
    Engine::Ref<Engine::SceneObject> m_itemProbability;

private:
    std::vector<FaBaoProbabilityItem*> m_probabilityItems;
};

}  // namespace KyvGame
