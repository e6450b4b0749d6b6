#pragma once

// What several stage windows share: the state of a reward row that is taken once.

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame::StagesUi {

// A taken reward shows only its finish mark; otherwise the get button with its red dot when it can be
// taken, the cannot-get button when not.
inline void ShowRewardRowState(Engine::Transform* redPoint, Engine::Button* get, Engine::Button* cantGet, Engine::Image* finish, bool canGet,
                               bool taken) {
    WidgetUtil::SetActive(redPoint, !taken && canGet);
    WidgetUtil::SetActive(get, !taken && canGet);
    WidgetUtil::SetActive(cantGet, !taken && !canGet);
    WidgetUtil::SetActive(finish, taken);
}

// A reward line taken once: its title, rewards, get and cannot-get buttons, finish mark and a plain red
// dot, hidden until the line can be taken. T is the row's own type, as its click passes it.
template <class T>
class OnceRewardRow : public UIEventItem<T> {
public:
    void ScriptGenerator() override {
        m_textChapterName = this->template FindChildComponent<Engine::Text>("m_textChapterName");
        m_tfRewardNode = this->FindChild("m_tfRewardNode");
        m_btnGet = this->template FindChildComponent<Engine::Button>("m_btnGet");
        m_btnCantGet = this->template FindChildComponent<Engine::Button>("m_btnCantGet");
        m_imgFinish = this->template FindChildComponent<Engine::Image>("m_imgFinish");
        m_tfRedPoint = this->FindChild("m_tfRedPoint");
        if (!m_tfRedPoint) return;
        if (RedNoteIcon* dot = this->template CreateWidgetByType<RedNoteIcon>(m_tfRedPoint.get())) dot->ShowRedNode(true);
        WidgetUtil::SetActive(m_tfRedPoint.get(), false);
    }
    void ShowState(bool canGet, bool taken) {
        ShowRewardRowState(m_tfRedPoint.get(), m_btnGet.get(), m_btnCantGet.get(), m_imgFinish.get(), canGet, taken);
    }

    Engine::Ref<Engine::Text> m_textChapterName;
    Engine::Ref<Engine::Transform> m_tfRewardNode, m_tfRedPoint;
    Engine::Ref<Engine::Button> m_btnGet, m_btnCantGet;
    Engine::Ref<Engine::Image> m_imgFinish;
};

}  // namespace KyvGame::StagesUi
