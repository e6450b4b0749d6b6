#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/screens/HeroStarUpMaterial.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class SPHeroConfig;
}

namespace KyvGame {

class HeroSpSkillIconItem;

// The Sp skill page of the detail area: the five stages on a chart, the material slots of the next
// stage and the upgrade button; the result popup follows the roster change after a success.
class HeroSpUpdatePage : public ChildPageBase, public HeroMaterialOwner {
public:
    static constexpr size_t kStages = 5;
    static constexpr float skillIconScale = 1.1f;
    static constexpr int32_t kSpSkillIndex = 3;
    static constexpr std::array<Engine::Vector2, kStages> m_skillIconPos{{{-20, 96}, {55, 30}, {-2, -48}, {-85, -122}, {87, -131}}};

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void RefreshCurrentChildPage() override { OnPageShowed(0, 0); }

    void RefreshData();
    void RefreshMaterial();
    void OnClickConfirmBtn();
    bool IsEnoughUp() const;
    void SetHero(const HeroDataEntryPtr& hero);

    std::vector<uint32_t> GetMaterialPickHeroNoList(int gridIndex) const;
    std::vector<uint32_t> GetCurTypeNeedFilterHeroMts(int gridIndex) const override;
    std::map<uint32_t, uint32_t> GetCurTypeNeedFilterItemId(int gridIndex) const override;

    const HeroDataEntryPtr& Hero() const { return m_dataEntry; }
    const std::vector<HeroStarUpGridPtr>& Grids() const { return m_pickGridInfo; }
    const std::vector<HeroSpSkillIconItem*>& Badges() const { return m_skillIconItems; }
    const std::vector<HeroStarLvUpMtItem*>& Slots() const { return m_listMaterialsItems; }
    const std::array<Engine::Image*, 4> Lines() const;
    bool PopupDue() const { return m_isNeedOpenUpSucUI; }

    Engine::Ref<Engine::Image> m_imgSkillLine0, m_imgSkillLine1, m_imgSkillLine2, m_imgSkillLine3;
    Engine::Ref<Engine::Transform> m_tfSkillContent;
    Engine::Ref<Engine::Transform> m_tfMaterial;
    Engine::Ref<Engine::Transform> m_tfSkillTitle;
    Engine::Ref<Engine::Button> m_btnConfirm;
    Engine::Ref<Engine::SceneObject> m_goMaxLv;

private:
    void OnRosterChange();
    void OpenSpUpdateSkillUI();
    void OpenResultPopup();

    std::vector<Engine::Ref<Engine::Image>> m_skillLineItems;
    std::vector<HeroSpSkillIconItem*> m_skillIconItems;
    HeroDataEntryPtr m_dataEntry;
    DetailSkillItem* m_skillItemTitle = nullptr;
    const ResDef::SPHeroConfig* m_spHeroConfig = nullptr;
    std::vector<HeroStarLvUpMtItem*> m_listMaterialsItems;
    std::vector<HeroStarUpGridPtr> m_pickGridInfo;
    bool m_isNeedOpenUpSucUI = false;
    // The stage when the last upgrade went out: a success event after the stage rose opens the
    // popup at once, one before waits for the roster change.
    uint32_t m_sentStage = 0;
};

// The popup after an Sp stage upgrade: the previous and the new stage, and the new stage's text.
class HeroSpUpdateSucUI : public UIWindow {
public:
    static constexpr uint32_t kSoundUpSuccess = 429;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void Init(const HeroDataEntryPtr& dataEntry);

    Engine::Ref<Engine::Image> m_imgLastSkillIcon;
    Engine::Ref<Engine::Image> m_imgNowSkillIcon;
    Engine::Ref<Engine::Transform> m_tfSkillIcon;
    Engine::Ref<Engine::Text> m_textDesc;
    Engine::Ref<Engine::Button> m_btnClose;
    DetailSkillItem* SkillItem() const { return m_skillItemTitle; }

private:
    DetailSkillItem* m_skillItemTitle = nullptr;
};

}  // namespace KyvGame
