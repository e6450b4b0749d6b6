#pragma once

// The pills page: every pill kind with its owned count, its eaten count against the level's limit
// and what it has given so far, the summed attributes of all pills eaten, and the eat requests (one
// kind by its row, everything possible by the use-all button).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace Engine {
class LoopListViewItem;
}
namespace ResDef {
class DanYaoConfig;
class ResAttrImpactData;
}  // namespace ResDef

namespace KyvGame {

class CommonAttrItem;
class CurrencyDisplayBlock;
class RewardItem;
class UIActorWidget;

class DanYaoItemAttr : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void UpdateItem(const std::string& text);

    Engine::Ref<Engine::Text> m_textAttrVal;
};

class JingJieDanYaoItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void Init(const ResDef::DanYaoConfig* config);
    // One attribute line: the amount eaten so far, as a percentage or floored.
    static std::string AttrLine(const std::string& name, const ResDef::ResAttrImpactData& attr, uint32_t eaten, bool showPercent);
    const ResDef::DanYaoConfig* Config() const { return m_config; }
    const std::vector<DanYaoItemAttr*>& Attrs() const { return m_proList; }

    Engine::Ref<Engine::Transform> m_itemReward, m_tfAttrcontent;
    Engine::Ref<Engine::SceneObject> m_itemAttrTemp;
    Engine::Ref<Engine::Text> m_textName, m_textProgress;
    Engine::Ref<Engine::Slider> m_sliderProgressBar;

private:
    RewardItem* m_danYaoItem = nullptr;
    std::vector<DanYaoItemAttr*> m_proList;
    const ResDef::DanYaoConfig* m_config = nullptr;
};

class DanYaoPage : public UIWindow {
public:
    static constexpr uint32_t kShowModelId = 3003;
    static constexpr uint32_t kRedPointEffect = 4;
    static constexpr int32_t kCurrencyMask = 24;
    static constexpr int32_t kTextNothingToEat = 21042803;

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void Refresh();
    void OnClickItem(uint32_t danYaoItemId);
    void OnClickUseAll();
    std::vector<JingJieDanYaoItem*> Rows() const;
    const std::vector<CommonAttrItem*>& Totals() const { return m_attrlist; }

    Engine::Ref<Engine::Button> m_btnClose, m_btnUseAll;
    Engine::Ref<Engine::Transform> m_tfHeroNode, m_tfContent, m_tfDanYaoRedNode, m_tfattrcontent, m_rectCurrency;
    Engine::Ref<Engine::SceneObject> m_goScrollRect, m_itemDanYao, m_itemattrtemp, m_goNoUseTip;

private:
    Engine::LoopListViewItem* BuildRow(int index);

    UIActorWidget* m_actorModel = nullptr;
    UIRecycleListViewWidget<JingJieDanYaoItem>* m_list = nullptr;
    bool m_listReady = false;
    std::vector<const ResDef::DanYaoConfig*> danYaoCfgList;
    WukGame::UIEffectGoPtr m_danYaoRedPointEffect;
    std::vector<CommonAttrItem*> m_attrlist;
    CurrencyDisplayBlock* m_topCurrencyBar = nullptr;
};

}  // namespace KyvGame
