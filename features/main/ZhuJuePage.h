#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/main/MainUiUtil.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class CurrencyDisplayBlock;
class UIActorWidget;

// The protagonist window: a tab host whose tabs carry the pill and talent red dots.
class ZhuJuePage : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;

    void SwitchPage(int page);
    void RefreshAllRed();
    void RefreshJingJieTabRed();
    void RefreshTalentRedPoint();
    bool JingJieTabRed() const { return m_jingJieRed; }
    bool TalentTabRed() const { return m_talentRed; }
    CurrencyDisplayBlock* CurrencyBar() const { return m_topCurrencyBar; }

    Engine::Ref<Engine::Transform> m_tfChildPage;
    Engine::Ref<Engine::RectTransform> m_rectCurrency;
    Engine::Ref<Engine::Transform> m_tfFuncTab;
    Engine::Ref<Engine::SceneObject> m_itemTab;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    CurrencyDisplayBlock* m_topCurrencyBar = nullptr;
    std::vector<int32_t> m_openedFunc;
    bool m_jingJieRed = false;
    bool m_talentRed = false;
};

// One of the three attribute rows.
class ZhuJuePageAttrItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void UpdateAttrItem(int32_t attrType, float value, bool showLine);

    Engine::Ref<Engine::Text> m_textAttrVal;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::SceneObject> m_goLine;
};

// A name and value line of the main character's global bonuses.
class ZhuJueGlobalAttrItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextDefaultName = 21041021;

    void ScriptGenerator() override;
    // The default name and the value, "+" in front with `bNeedAdd`.
    void UpdateAttrItem(const std::string& attrValString, bool bNeedAdd);
    // Both texts as given, or "-" twice for attribute 0 or one the attribute table lacks.
    void UpdateAttrItem(int32_t attrID, const std::string& attrValString, const std::string& AttrName);
    int32_t AttrId() const { return m_attrId; }

    Engine::Ref<Engine::Text> m_textAttrName;
    Engine::Ref<Engine::Text> m_textAttrVal;

private:
    int32_t m_attrId = 0;
};

// The protagonist's attribute page: model, information, three own attributes and two global bonuses.
class ZhuJueAttrPage : public ChildPageBase {
public:
    static constexpr std::array<int32_t, 3> m_showAttrTypeArray = {1, 12, 13};

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnPageShowed(int oldShowType, int newShowType) override;

    void UpdatePage();
    void UpdateModel();
    void UpdateInfo();
    void UpdateGlobalAttr();
    void UpdateAttr();
    void CheckFashionRedPoint();
    void CheckFuncOpen();
    const std::vector<ZhuJuePageAttrItem*>& AttrItems() const { return m_attrItemList; }
    ZhuJueGlobalAttrItem* GlobalRow(int i) const { return i == 0 ? m_zhuJueGlobalAttrItem1 : m_zhuJueGlobalAttrItem2; }

    Engine::Ref<Engine::Transform> m_goModel;
    Engine::Ref<Engine::Image> m_imgTree;
    Engine::Ref<Engine::Slider> m_sliderExp;
    Engine::Ref<Engine::Text> m_textLv;
    Engine::Ref<Engine::Transform> m_rectAttr;
    Engine::Ref<Engine::SceneObject> m_itemAttr;
    Engine::Ref<Engine::Button> m_btnDetail;
    Engine::Ref<Engine::Button> m_btnFashion;
    Engine::Ref<Engine::Transform> m_tfFashionRedPoint;
    Engine::Ref<Engine::Button> m_btnVip;
    Engine::Ref<Engine::Text> m_textVIP;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Button> m_btnChangeName;
    Engine::Ref<Engine::Text> m_textFight;
    Engine::Ref<Engine::Image> m_imgbg;
    Engine::Ref<Engine::SceneObject> m_goLine;

private:
    UIEffectPtr m_effFashionRedPoint;
    UIActorWidget* m_actorModel = nullptr;
    uint32_t m_showModelID = 0;
    ZhuJueGlobalAttrItem* m_zhuJueGlobalAttrItem1 = nullptr;
    ZhuJueGlobalAttrItem* m_zhuJueGlobalAttrItem2 = nullptr;
    std::vector<ZhuJuePageAttrItem*> m_attrItemList;
};

// The frame of a gold challenge window: only its close button acts.
class GoldChallengeUI : public UIWindow {
public:
    void ScriptGenerator() override;

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Button> m_btnStart;
    Engine::Ref<Engine::Button> m_btnSweep;
    Engine::Ref<Engine::Button> m_btnLeftselect;
    Engine::Ref<Engine::Button> m_btnRightselect;
    // Bound for the window's later behaviour; nothing fills them yet.
    Engine::Ref<Engine::Text> m_textTitle, m_textTaskTitle, m_textTaskDes, m_textStartCost, m_textSweepCost, m_textdftitle,
        m_textDifficultyNum;
    Engine::Ref<Engine::Image> m_imgStartCost, m_imgSweepCost;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemReward;
};

}  // namespace KyvGame
