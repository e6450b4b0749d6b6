#pragma once

// The red-dot badge on buttons, tabs and list items. It follows one node of the red-dot tree and shows,
// by its display type, a plain dot, a count in a dot or the node's label. A fresh badge shows nothing
// until a screen binds it:
//
//   auto* dot = window->CreateWidgetByType<RedNoteIcon>(button->transform());
//   dot->Bind(RedNoteNotify::RedLevelPassAward, RedNoteType::Note);
//   dot->BindParam(RedNoteNotify::RedHeroItem, heroId);    // dot while heroId is in the node's set
//   dot->BindCount(RedNoteNotify::RedMail, unread);         // a fixed count, not followed
//
// "Showing" enables the dot image, the count dot and the count text together; the nodes stay active so
// the layout around the badge does not move.

#include <cstdint>
#include <memory>

#include "core/util/RedNoteMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

enum class RedNoteType : int32_t { Note = 0, Count = 1, Param = 2, All = 3, NoteCount = 4, Label = 5 };

class RedNoteIcon : public UIWindowWidget {
public:
    static constexpr float kDefSize = 36;
    // Counts above this show "99+".
    static constexpr int32_t kMaxShownCount = 98;

    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    // Centres the badge in its parent at its design size and scales it to cover the parent.
    virtual void Normal();

    void Bind(RedNoteNotify notify, RedNoteType type);
    void Bind(std::shared_ptr<RedNoteBaseItem> item, RedNoteType type);
    // Type Param: the dot shows while `param` is in the node's parameter set.
    void BindParam(RedNoteNotify notify, uint64_t param);
    void BindParam(std::shared_ptr<RedNoteBaseItem> item, uint64_t param);
    // Shows `count` for the notify's node without following it.
    void BindCount(RedNoteNotify notify, int32_t count);

    bool ShowCount() const;
    void SetShowCount(bool show);
    // Plain-dot display: no label, no count.
    void ShowRedNode(bool state);
    void SetRedNoteScale(float s);
    void SetLabelIconLocalPosY(float y, bool isNormal);

    RedNoteType Type = RedNoteType::All;
    uint64_t Param = 0;

    RedNoteBaseItem* BoundItem() const { return m_item.get(); }
    // The dot image, count dot and count text are enabled.
    bool Drawn() const;

    Engine::SceneObject* m_goNoteIcon = nullptr;
    Engine::Image* m_imgRetNote = nullptr;
    Engine::SceneObject* m_goCountIcon = nullptr;
    Engine::Image* m_imgRetCountNote = nullptr;
    Engine::Text* m_textCount = nullptr;
    Engine::SceneObject* m_goLabelIcon = nullptr;
    Engine::Text* m_textLabel = nullptr;

private:
    void Refresh(RedNoteBaseItem& item);
    void SetState(const RedNoteBaseItem* item, bool dot, int32_t count);
    void SetDrawn(bool drawn);
    void Unbind();

    std::shared_ptr<RedNoteBaseItem> m_item;
    RedNoteSubscription m_subscription;
    float m_labelPosY = 0;
};

}  // namespace KyvGame
