#pragma once

// The player's looks window: the decoration and title pages under a switcher whose tab strip stays
// hidden, and over them the selected item's name with the attribute bonuses it grants.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventArgTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class ResAttrImpactData;
}

namespace KyvGame {

enum class StylePageType : int32_t { None = 0, Decoration = 1, Title = 2, Max = 3 };

// One attribute row: the attribute's name and its "+value" or "+value%".
class StyleAttributeItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Refresh(const ResDef::ResAttrImpactData* entry);
    // The value text of an entry as the row shows it; none for an add type that shows no value.
    static std::optional<std::string> ValueText(const ResDef::ResAttrImpactData& entry, bool showPercent);
    Engine::Ref<Engine::Text> m_textName, m_textValue;
};

class StyleUI : public UIWindow {
public:
    static constexpr int32_t kFuncDecoration = 615;
    static constexpr int32_t kFuncTitle = 616;
    static constexpr float kDesignWidth = 1334;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    // Opens the window (one at a time) and switches it to the page.
    static void Open(StylePageType pageType);
    void SwitchPage(StylePageType pageType);
    void RefreshRedPoint();
    void RefreshDecorationPageRedPoint();
    void RefreshTitlePageRedPoint();
    void UpdateNameAttr(const std::string* name, const std::vector<const ResDef::ResAttrImpactData*>* attrs);
    void SetAttrListState(bool show);
    void OnClickAttrSwitchBtn() { SetAttrListState(!m_curAttrShowState); }
    void OnClickClose();

    SwitchPageMgr* Switch() const { return m_switchPageMgr.get(); }
    const std::vector<int32_t>& ShownTypes() const { return m_curShowTypes; }
    const std::vector<StyleAttributeItem*>& AttrRows() const { return m_attrList; }
    bool IsFashionDirty() const { return m_isFashionDirty; }
    bool AttrShowState() const { return m_curAttrShowState; }

    Engine::Ref<Engine::Button> m_btnClose, m_btnCloseAll, m_btnAttrSwitch;
    Engine::Ref<Engine::Transform> m_rectTabViewpoint, m_rectTabContent, m_goAttrList, m_tfActivityNodeContent;
    Engine::Ref<Engine::SceneObject> m_itemTab, m_goNameAttr, m_itemAttr;
    Engine::Ref<Engine::Image> m_imgLine1, m_imgLine2, m_imgAttrSwitch;
    Engine::Ref<Engine::Text> m_textItemName;

private:
    void SetLines(bool show);

    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    float m_initMinWidth = 0;
    std::vector<int32_t> m_curShowTypes;
    std::vector<StyleAttributeItem*> m_attrList;
    bool m_curAttrShowState = true;
    bool m_isFashionDirty = false;
};

}  // namespace KyvGame
