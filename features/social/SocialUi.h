#pragma once

// Small helpers the social windows share: texts by id, labels, buttons and visibility.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/main/MainScreenHooks.h"
#include "ui/framework/UIListWidgets.h"

namespace KyvGame::SocialUi {

// The tab sound the social windows play when they open.
inline constexpr uint32_t kSoundTabLan = 307;
inline void PlayTabSound() {
    if (MainScreenHooks::PlayUISound) MainScreenHooks::PlayUISound(kSoundTabLan);
}

inline std::string T(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

template <class... A>
std::string TF(int32_t id, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return TextConfigMgr::Instance().GetText(id, std::span<const FormatArg>(list));
}

inline void SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

inline void Bind(Engine::Button* b, std::function<void()> fn) {
    if (b) b->onClick.AddListener(std::move(fn));
}

inline void SetShown(Engine::SceneObject* go, bool active) {
    if (go) go->SetActive(active);
}
inline void SetShown(Engine::Transform* t, bool active) {
    if (t && t->sceneObject()) t->sceneObject()->SetActive(active);
}
inline void SetShown(Engine::Component* c, bool active) {
    if (c && c->sceneObject()) c->sceneObject()->SetActive(active);
}

// Puts a recycling list on the scroll view with no items yet; `provider` gives the row of an index, or
// none past the end.
template <class Row>
UIRecycleListViewWidget<Row>* CreateRecycleList(UIWindowBase& owner, Engine::Transform* scroll, Engine::LoopListView::GetItem provider,
                                                Engine::LoopListViewInitParam params = {}) {
    if (scroll == nullptr || scroll->sceneObject() == nullptr) return nullptr;
    auto* list = owner.CreateWidget<UIRecycleListViewWidget<Row>>(scroll->sceneObject());
    if (list && list->LoopRectView()) list->LoopRectView()->InitListView(0, std::move(provider), params);
    return list;
}

// A new item count, the view back at the start and the shown rows refilled.
template <class Row>
void ResetRecycleList(UIRecycleListViewWidget<Row>* list, int count) {
    Engine::LoopListView* view = list ? list->LoopRectView() : nullptr;
    if (view == nullptr) return;
    view->SetListItemCount(count, true);
    view->RefreshAllShownItem();
}

// A row from the list's pool for the template, told its index; none when the list or template is missing.
template <class Row>
Row* PooledRow(UIRecycleListViewWidget<Row>* list, Engine::SceneObject* tmpl, int index) {
    Row* row = list && tmpl ? list->CreateItem(tmpl) : nullptr;
    if (row) row->UpdateItem(index);
    return row;
}

// The rows the list shows now, in item order.
template <class Row>
std::vector<Row*> ShownRows(UIRecycleListViewWidget<Row>* list) {
    std::vector<Row*> rows;
    Engine::LoopListView* view = list ? list->LoopRectView() : nullptr;
    if (view == nullptr) return rows;
    for (int index : view->ShownItemIndexes())
        if (Row* row = list->CreateItem(view->GetShownItemByItemIndex(index))) rows.push_back(row);
    return rows;
}

}  // namespace KyvGame::SocialUi
