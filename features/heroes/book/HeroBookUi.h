#pragma once

// Layout help for the book's scroll jumps.

#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace KyvGame {

// A rect transform's rectangle in world space (lower left corner, size); empty for a plain transform.
inline Engine::Rect BookWorldRect(Engine::Transform* t) {
    auto* rt = dynamic_cast<Engine::RectTransform*>(t);
    if (rt == nullptr) return {};
    const Engine::Rect r = rt->rect();
    const Engine::Matrix4x4 m = rt->localToWorldMatrix();
    const Engine::Vector3 lo = m.MultiplyVector({r.xMin(), r.yMin(), 0}) + rt->position();
    const Engine::Vector3 hi = m.MultiplyVector({r.xMax(), r.yMax(), 0}) + rt->position();
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace KyvGame
