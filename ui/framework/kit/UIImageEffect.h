/*
 * Declares the UI behaviours for image looks, effect sorting and name-ordered stacking. The two
 * image classes share a pattern: a setter raises a dirty flag and LateUpdate applies the material
 * later in the frame. The copy constructors carry over the settings and leave out cached
 * references and dirty flags, so a copy finds its own image or canvas.
 */
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

namespace WukGame {

// Gray look, circular cut-out or both, through shared variants of the UI material "Mat/UIMat".
class UIImageEffect : public Engine::BaseMeshEffect {
    ENGINE_OBJECT(UIImageEffect, Engine::BaseMeshEffect)
public:
    static constexpr const char* GRAY_KEYWORD_NAME = "GRAY_ON";
    static constexpr const char* CIRCLE_PARAM_NAME = "_IsCircle";

    UIImageEffect() = default;
    // m_dirty is left out because Awake raises it anyway, and m_cacheImg because it points at the
    // source's image.
    UIImageEffect(const UIImageEffect& other)
        : Engine::BaseMeshEffect(other), m_debugRefresh(other.m_debugRefresh), m_gray(other.m_gray),
          m_circle(other.m_circle) {}

    // Setting it forces one material pass without any change of look; LateUpdate clears it again.
    bool m_debugRefresh = false;
    bool IsGray() const { return m_gray; }
    void SetIsGray(bool v);
    bool IsCircle() const { return m_circle; }
    void SetIsCircle(bool v);
    bool Dirty() const { return m_dirty; }
    void SetDirty(bool v) { m_dirty = v; }

    // One number per combination: 0 for neither, 1 for circle, 10 for gray, 11 for both.
    static uint32_t GetMatKey(bool isGray, bool isCircle) { return (isCircle ? 1u : 0u) + 10u * (isGray ? 1u : 0u); }
    // Null when neither look is wanted, and also when the base material could not be loaded.
    static Engine::Material* GetMat(bool isGray, bool isCircle);
    // Forgets the variants (tests).
    static void ResetMats();
    void ModifyMesh(Engine::VertexHelper& vh) override;

protected:
    // Makes the first LateUpdate apply the look, which may have been copied and never passed
    // through a setter.
    void Awake() override { m_dirty = true; }
    void LateUpdate() override;

private:
    friend struct KitTypes;
    static void InitMat();
    Engine::Image* Img();
    bool m_dirty = false;
    bool m_gray = false;
    bool m_circle = false;
    Engine::Ref<Engine::Image> m_cacheImg;
    static inline bool m_inited = false;
    // Shared by every instance, so changing a variant would show on all images that use it. The
    // references don't keep the materials alive, hence the check in GetMat.
    static inline std::map<uint32_t, Engine::Ref<Engine::Material>> m_dicMats;
};

// The older gray-only form.
class UIImageGray : public Engine::Behaviour {
    ENGINE_OBJECT(UIImageGray, Engine::Behaviour)
public:
    UIImageGray() = default;
    UIImageGray(const UIImageGray& other) : Engine::Behaviour(other), m_gray(other.m_gray) {}
    bool Gray() const { return m_gray; }
    void SetGray(bool v) {
        if (v == m_gray) return;
        m_gray = v;
        m_dirty = true;
    }
    bool Dirty() const { return m_dirty; }
    void SetDirty(bool v) { m_dirty = v; }
    // Null for the normal look, which LateUpdate hands to the image as it is.
    static Engine::Material* GetMat(bool gray) { return gray ? GrayMat() : nullptr; }
    // A gray copy of "Mat/UIMat", shared with the kit button.
    static Engine::Material* GrayMat();

protected:
    void Awake() override { m_dirty = true; }
    void LateUpdate() override;

private:
    friend struct KitTypes;
    bool m_gray = false;
    bool m_dirty = false;
    Engine::Ref<Engine::Image> m_cacheImg;
};

// Keeps the renderers of an effect inside the UI above the canvas they belong to.
class UIEffectSortingLayer : public Engine::Behaviour {
    ENGINE_OBJECT(UIEffectSortingLayer, Engine::Behaviour)
public:
    UIEffectSortingLayer() = default;
    UIEffectSortingLayer(const UIEffectSortingLayer& other) : Engine::Behaviour(other), m_sortOrder(other.m_sortOrder) {}
    // Added to the canvas's own order. A new value reaches the renderers at the next ResetLayer.
    int m_sortOrder = 0;
    void ResetLayer();
    // Needed after a move under another canvas: ResetLayer keeps using the cached one as long as
    // it lives.
    void ClearCacheCanvas() { m_cacheCanvas = nullptr; }
    Engine::Canvas* CachedCanvas() const { return m_cacheCanvas.get(); }

protected:
    // Runs on each enabling, so renderers added while the effect was off get their order too.
    void OnEnable() override { ResetLayer(); }
    void Start() override { ResetLayer(); }

private:
    Engine::Ref<Engine::Canvas> m_cacheCanvas;
};

// Stacks its active children by name.
class UISimpleSorting : public Engine::Behaviour {
    ENGINE_OBJECT(UISimpleSorting, Engine::Behaviour)
public:
    UISimpleSorting() = default;
    UISimpleSorting(const UISimpleSorting& other) : Engine::Behaviour(other), m_Horizontal(other.m_Horizontal) {}
    // True stacks from left to right, false from top to bottom.
    bool m_Horizontal = false;
    void ForceSorting();
    void UpdateSorting();
    // Case-insensitive first, then lower case before upper case.
    static int SortByName(Engine::RectTransform* a, Engine::RectTransform* b);
    static void ResetTransState(Engine::RectTransform* rect);

protected:
    void LateUpdate() override { UpdateSorting(); }

private:
    // Runs parallel to m_rectTransLengthList: the same index means the same child, so the two are
    // cleared and filled together.
    std::vector<Engine::Ref<Engine::RectTransform>> m_rectTransforms;
    std::vector<float> m_rectTransLengthList;
};

}  // namespace WukGame
