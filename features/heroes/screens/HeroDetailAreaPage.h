#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/screens/HeroDetailUIParam.h"
#include "ui/framework/SwitchPageMgr.h"

namespace KyvGame {

class ItemConfigData;

// The detail area beside the hero list: the hero shown and its tab strip. Of the tabs, the Sp skill
// page is built here; the detail, star-up, equipment and skin pages bind as their owners build them.
class HeroDetailAreaPage : public ChildPageBase {
public:
    static constexpr uint32_t kSoundOpen = 319;
    static constexpr uint32_t kSoundLevelUp = 299;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void ShowHero(const HeroDetailUIParamPtr& param);
    void JumpToPage(int32_t pageType);
    // The hero list slides the area in or out; the skin tab's preview follows.
    void EnterPanel();
    void ExitPanel();
    bool InPanel() const { return m_inPanel; }

    const HeroDetailUIParamPtr& Param() const { return m_param; }
    SwitchPageMgr* CurSwitchPageMgr() const { return m_switchPageMgr.get(); }
    HeroDetailPageType CurPageType() const { return m_curPageType; }
    bool LeveledUp() const { return m_isLvUp; }

    Engine::Ref<Engine::Transform> m_rectTab;
    Engine::Ref<Engine::Transform> m_rectPage;
    Engine::Ref<Engine::SceneObject> m_itemSwitchTab;
    Engine::Ref<Engine::Text> m_textName;

private:
    void BuildTabs();
    // The equipment tab's dot: the equipment note of the hero's profession for a hero in the plan.
    void BindEquipTabRed(const HeroDataEntry& hero);
    void ReshowFromRoster();
    void RelayoutTabs();
    void NotifySkinPage(bool enter);

    HeroDetailUIParamPtr m_param;
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    HeroDetailPageType m_curPageType = HeroDetailPageType::HEROPAGE_DETAIL;
    bool m_inPanel = false;
    bool m_isLvUp = false;
};

// One currency or bag count of the hero page: its item's icon and the owned amount in short numbers.
class HeroDetailAreaItemCurrency : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    // A type above 0 counts that currency, 0 the item in the bag.
    void InitItem(uint32_t itemId, int32_t type);
    void RefreshNum();
    void OnClickCanBuy();
    uint32_t ItemId() const { return m_itemId; }
    int32_t MoneyType() const { return m_type; }

    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textNum;
    Engine::Ref<Engine::Button> m_btnCanBuy;

private:
    int64_t Count() const;

    ItemConfigData* m_itemConfig = nullptr;
    uint32_t m_itemId = 0;
    int32_t m_type = 0;
};

}  // namespace KyvGame
