#pragma once

#include <cstdint>
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace WukGame {

// A start-up text on the UI text of its own object: set when the object is created, or by SetLabel.
class StartupUITextIDBinder : public Engine::Behaviour {
    ENGINE_OBJECT(StartupUITextIDBinder, Engine::Behaviour)
public:
    static constexpr std::string_view kTypeName = "WukGame.StartupUITextIDBinder";
    static constexpr bool NEED_UPDATE_LABEL_IN_AWAKE = true;
    // Its type name and the fields "m_textID" and "m_needNewline" for templates.
    static void RegisterType();

    // 0 when the label was set, 1 without a text component, 2 for an empty text (the label is emptied).
    int UpdateBindLabel();
    void SetLabel(int32_t id);

    int32_t m_textID = 0;
    bool m_needNewline = false;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Text> m_labelBind;
};

}  // namespace WukGame
