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

    // One entry's controls, as the tests and the entry table read them.
    struct EntryParts {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Transform> redNode;
        Engine::Ref<Engine::SceneObject> tip;
        Engine::Ref<Engine::Text> tipText;
    };
    EntryParts Parts(Entry entry) const;
    // The badges of talents, pills and the picture book.
    const MainRedDot& Badge(Entry entry) const;

    Engine::Ref<Engine::Button> m_btnTalent;
    Engine::Ref<Engine::Transform> m_tfTalentRedNode;
    Engine::Ref<Engine::SceneObject> m_goTalentTip;
    Engine::Ref<Engine::Text> m_textTalentTip;
    Engine::Ref<Engine::Button> m_btnDanYao;
    Engine::Ref<Engine::Transform> m_tfDanYaoRedNode;
    Engine::Ref<Engine::SceneObject> m_goDanYaoTip;
    Engine::Ref<Engine::Text> m_textDanYaoTip;
    Engine::Ref<Engine::Button> m_btnHuiJuan;
    Engine::Ref<Engine::Transform> m_tfHuiJuanRedNode;
    Engine::Ref<Engine::SceneObject> m_goHuiJuanTip;
    Engine::Ref<Engine::Text> m_textHuiJuanTip;
    Engine::Ref<Engine::Button> m_btnEquip;
    Engine::Ref<Engine::Transform> m_tfEquipRedNode;
    Engine::Ref<Engine::SceneObject> m_goEquipTip;
    Engine::Ref<Engine::Text> m_textEquipTip;
    Engine::Ref<Engine::Button> m_btnJueJI;
    Engine::Ref<Engine::Transform> m_tfJueJIRedNode;
    Engine::Ref<Engine::SceneObject> m_goJueJITip;
    Engine::Ref<Engine::Text> m_textJueJITip;
    Engine::Ref<Engine::Button> m_btnClose;

    MainRedDot m_talentRedIcon;
    MainRedDot m_danyaoRedIcon;
    MainRedDot m_drawAtlasRedNote;
};

}  // namespace KyvGame
