#pragma once

// The skin tab of the hero detail area: the hero's default look and its skins as cards, the selected
// look previewed on the hero model with its attributes, and the wear, take-off and buy buttons.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/schema/Skill.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/kit/WukText.h"

namespace ResDef {
class HeroBaseConfig;
class ResAttrImpactData;
}  // namespace ResDef

namespace KyvGame {

class SkinItem : public UIEventItem<SkinItem> {
public:
    void ScriptGenerator() override;
    void SetValue(int32_t curShowIndex, int32_t itemIndex, const ResDef::SkinBaseConfig* config);
    // The skin shop's card: picture, tag, hero and skin names, no wearing corner.
    void SetValue(const ResDef::SkinBaseConfig* config);
    void SetIsSelect(bool select);
    void SetColor(const ResDef::SkinBaseConfig& config);
    void ForceRebuildLayoutImmediate();

    int32_t ItemIndex = 0;
    const ResDef::SkinBaseConfig* SkinConfig = nullptr;
    bool IsDefaultSkin = false;

    Engine::Ref<WukGame::WukImage> m_dimgFashion, m_dimgQuality;
    Engine::Ref<Engine::Text> m_textQuality, m_textRemain, m_textHeroName, m_textFashionName;
    Engine::Ref<Engine::SceneObject> m_goTopRightBg, m_goWearing, m_goMask;
    Engine::Ref<Engine::Transform> m_rectTitleInfo;
};

class SkinAttrInfoItem : public UIEventItem<SkinAttrInfoItem> {
public:
    void ScriptGenerator() override;
    void SetValue(const ResDef::ResAttrImpactData* entry);
    Engine::Ref<Engine::Text> m_textAttrName, m_textAttrValue;
};

class HeroSkinPage : public ChildPageBase {
public:
    static constexpr int32_t kTextTitle = 21042904;
    static constexpr int32_t kTextDefaultLook = 21042890;
    static constexpr int32_t kTextOwnerCount = 21042818;
    static constexpr int32_t kTextPrice = 20220007;
    static constexpr int32_t kTextNoGoods = 20030005;
    static constexpr int32_t kFuncFashion = 614;
    static constexpr uint32_t kSysSoundWear = 430;
    static constexpr float kUnselectedScale = 0.75f;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnVisible() override;
    void OnHidden() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void RefreshCurrentChildPage() override;

    void Enter();
    void Exit();
    void ClickFashionItem(SkinItem* item);
    void OnClickWear();
    void OnClickBuy();
    // Where the card row scrolls for a selected index.
    static float ScrollTarget(int32_t index) { return 150.0f - 151.0f * static_cast<float>(index); }

    const std::vector<SkinItem*>& Cards() const { return m_fashionItemList; }
    int32_t CurShowIndex() const { return m_curShowIndex; }

    Engine::Ref<Engine::Text> m_textSkinName, m_textOwnerCount, m_textProfession, m_textState, m_textNoAttr, m_textWear, m_textBuy;
    Engine::Ref<Engine::Transform> m_rectSkinItemContent, m_tfAttrList;
    Engine::Ref<WukGame::WukImage> m_dimgProfession;
    Engine::Ref<Engine::Button> m_btnState, m_btnWear, m_btnBuy;
    Engine::Ref<Engine::SceneObject> m_goAttrInfo, m_itemSkinAttrInfo, m_goWearing, m_goBuy;

private:
    void RefreshTop();
    void RefreshBottom();
    void ScrollToSelected();
    void RaiseModel(uint32_t modelId);

    std::vector<SkinItem*> m_fashionItemList;
    std::vector<SkinAttrInfoItem*> m_skinAttrInfoItemList;
    // The default look is the page's own row; the skins are the table's.
    std::unique_ptr<ResDef::SkinBaseConfig> m_defaultLook;
    std::vector<const ResDef::SkinBaseConfig*> m_skinBaseConfigList;
    int32_t m_curShowIndex = 0;
    const ResDef::SkinBaseConfig* m_curShowSkinBaseConfig = nullptr;
    bool m_isCurShowIsDefaultSkin = true;
    SkinItem* m_lastFashionItem = nullptr;
    const ResDef::HeroBaseConfig* m_heroBaseConfig = nullptr;
    Engine::TweenHandle m_tween;
};

}  // namespace KyvGame
