/*
 * Lets window code write texts and fill amounts, or fetch an object, through pointers that may be
 * unbound, and look up configured texts by id.
 */
#pragma once

// Small helpers of the battle windows on their bound controls; each takes null.

#include <string>

#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame::BattleUi {

// Chapter types (ChapterConfig.ChapterType).
constexpr int32_t kChapterNormal = 1;
constexpr int32_t kChapterWorldBoss = 2;
constexpr int32_t kChapterReplica = 3;
constexpr int32_t kChapterClimbTower = 4;
constexpr int32_t kChapterElite = 5;
constexpr int32_t kChapterDaily = 6;

inline void SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Hands the arguments on to the text table, so their number and order must match what the text of
// that id expects.
template <class... A>
std::string Txt(int32_t id, const A&... args) {
    return TextConfigMgr::Instance().GetText(id, args...);
}

inline void SetFill(Engine::Image* image, float fill) {
    if (image) image->SetFillAmount(fill);
}

// Can wrap a FindChild result directly: a child that was not found becomes a null object.
inline Engine::SceneObject* ObjectOf(Engine::Transform* t) { return t ? t->sceneObject() : nullptr; }

}  // namespace KyvGame::BattleUi
