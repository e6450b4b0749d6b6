#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/main/MainUiUtil.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// The assist-fight hub: talents, pills and the hero picture book open when their functions are;
// equipment and ultimate skills only tell they are coming.
class AssistFightPage : public UIWindow {
public:
    enum Entry { Talent = 0, DanYao, HuiJuan, Equip, JueJI, kEntryCount };
    static constexpr int32_t kTextLockLevel = 21042771;
    static constexpr int32_t kTextEquipNotice = 21042812;
    static constexpr int32_t kTextJueJINotice = 21042813;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void BindRedNode();
    void RefreshBtnImgStatu();
    void OnClickEntry(Entry entry);

    struct EntryParts {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Transform> redNode;
        Engine::Ref<Engine::SceneObject> tip;
        Engine::Ref<Engine::Text> tipText;
    };
    const EntryParts& Parts(Entry entry) const { return m_entries[static_cast<size_t>(entry)]; }
    const MainRedDot& Badge(Entry entry) const { return m_badges[static_cast<size_t>(entry)]; }

    Engine::Ref<Engine::Button> m_btnClose;

private:
    std::array<EntryParts, kEntryCount> m_entries{};
    std::array<MainRedDot, 3> m_badges;
};

}  // namespace KyvGame
