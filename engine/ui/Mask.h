#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

// Clips the graphics below it (itself included) to its own rectangle.
class RectMask2D : public Behaviour {
    ENGINE_OBJECT(RectMask2D, Behaviour)
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D& other) = default;
    Vector4 padding;
    Vector2 softness;
    RectTransform* rectTransform() const { return RectTransform::Of(transform()); }
    Rect canvasRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Clips the graphics below it to the rectangle of its own graphic.
class Mask : public Behaviour {
    ENGINE_OBJECT(Mask, Behaviour)
public:
    Mask() = default;
    Mask(const Mask& other) = default;
    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool v);
    Graphic* graphic() const { return GetComponent<Graphic>(); }
    bool MaskEnabled() const { return isActiveAndEnabled() && graphic() != nullptr; }
    RectTransform* rectTransform() const { return RectTransform::Of(transform()); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct UiRegistration;
    bool m_showMaskGraphic = true;
};

// Sorting of a group of renderers: state only.
class SortingGroup : public Behaviour {
    ENGINE_OBJECT(SortingGroup, Behaviour)
public:
    SortingGroup() = default;
    SortingGroup(const SortingGroup& other) = default;
    int sortingLayerID = 0;
    int sortingOrder = 0;
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
};

}  // namespace Engine
