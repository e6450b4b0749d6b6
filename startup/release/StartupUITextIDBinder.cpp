/*
 * Shows the start-up text of m_textID on the text component of the same object, from Awake or
 * whenever SetLabel changes the id.
 */
#include "startup/release/StartupUITextIDBinder.h"

#include <string>

#include "core/text/TextConfigMgr.h"
#include "engine/Fields.h"
#include "startup/release/StartupText.h"

namespace WukGame {

void StartupUITextIDBinder::RegisterType() {
    Engine::RegisterType<StartupUITextIDBinder>(std::string(kTypeName))
        .Field("m_textID", &StartupUITextIDBinder::m_textID)
        .Field("m_needNewline", &StartupUITextIDBinder::m_needNewline);
}

void StartupUITextIDBinder::Awake() {
    if (NEED_UPDATE_LABEL_IN_AWAKE) UpdateBindLabel();
}

int StartupUITextIDBinder::UpdateBindLabel() {
    // The component found is kept, and the search repeats only while there is none.
    if (!m_labelBind) m_labelBind = sceneObject()->GetComponent<Engine::Text>();
    Engine::Text* label = m_labelBind.get();
    if (label == nullptr) return 1;
    std::string text = StartupTextConfigMgr::Instance().GetText(m_textID);
    if (text.empty()) {
        label->SetText({});
        return 2;
    }
    // GetText returned the stored form here, so a backslash-n stays visible unless m_needNewline
    // is set.
    label->SetText(m_needNewline ? KyvGame::TextConfigMgr::DoTextTranslate(text) : text);
    return 0;
}

void StartupUITextIDBinder::SetLabel(int32_t id) {
    m_textID = id;
    UpdateBindLabel();
}

}  // namespace WukGame
