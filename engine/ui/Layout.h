/*
 * Describes how UI rectangles get their sizes and positions, worked out one axis at a time.
 * Elements report minimum, preferred and flexible sizes, LayoutUtility settles on one value per
 * object and axis, and controllers place their children or size their own object. Input and output
 * methods come in a horizontal and a vertical half, and an axis argument is 0 for x and 1 for y.
 * Enabling, disabling and the inline setters call SetDirty(), and marked work waits for the canvas
 * step unless a rebuild is forced. A layout group is both element and controller, so one group can
 * sit inside another.
 */
#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

// The field order matters for brace initialisation: {10, 10, 5, 5} is left, right, top, bottom,
// which makes horizontal() 20 and vertical() 10.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// 3 x 3 alignment, row by row from the upper left (numbered 0 to 8).
enum class TextAnchor {
    // The numbering lets column and row be read by arithmetic: value % 3 is the column and value /
    // 3 the row. MiddleRight is 5, so column 2 and row 1. Reordering the names would break that.
    UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

// What a component tells the layout about its object's size; -1 means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // The minimum starts at 0 and not at -1, so an element that overrides nothing still states a
    // minimum of 0, while its preferred and flexible sizes stay without an opinion.
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // LayoutElement answers 1 by default, which puts it ahead of components that keep this 0.
    virtual int layoutPriority() const { return 0; }
};

// Components that set sizes and positions during layout.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// Controls the children.
class ILayoutGroup : public ILayoutController {};
// Controls its own object.
class ILayoutSelfController : public ILayoutController {};
// Kept apart from ILayoutElement, so that a component can take its object out of a group without
// reporting sizes.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

class LayoutUtility {
public:
    // The value of the highest-priority element with an opinion; preferred is at least min.
    static float GetMinSize(RectTransform* rect, int axis);
    // For example, a LayoutElement of priority 1 with preferred width 100 beats a group of
    // priority 0 on the same object that reports 250; with a minimum of 120 the result is 120.
    static float GetPreferredSize(RectTransform* rect, int axis);
    static float GetFlexibleSize(RectTransform* rect, int axis);
    static float GetMinWidth(RectTransform* r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(RectTransform* r) { return GetPreferredSize(r, 0); }
    static float GetMinHeight(RectTransform* r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(RectTransform* r) { return GetPreferredSize(r, 1); }
};

// Marked subtrees are laid out at the canvas step of the frame.
class LayoutRebuilder {
public:
    // Only records the request: sizes read straight after this call are still the old ones.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Does the work within the call, for code that has to read the new sizes before the next
    // canvas step.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    static void RebuildMarked();
};

// Base of the layout groups: padding, alignment and the children that take part (active ones, not
// ignoring layout).
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup, public IRectChangeListener {
    ENGINE_OBJECT(LayoutGroup, Behaviour)
public:
    LayoutGroup(const LayoutGroup& other) = default;
    // Returns a copy, so changing its fields has no effect on the group; hand the changed value to
    // SetPadding().
    RectOffset padding() const { return m_padding; }
    void SetPadding(RectOffset p);
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor a);

    // Only the horizontal half is overridden here. CalculateLayoutInputVertical() keeps the empty
    // body of ILayoutElement, so a concrete group must override it to have vertical totals of its
    // own.
    void CalculateLayoutInputHorizontal() override;
    // The six getters return stored totals and compute nothing, so they are only as fresh as the
    // last calculation for their axis.
    float minWidth() const override { return m_totalMin.x; }
    float preferredWidth() const override { return m_totalPreferred.x; }
    float flexibleWidth() const override { return m_totalFlexible.x; }
    float minHeight() const override { return m_totalMin.y; }
    float preferredHeight() const override { return m_totalPreferred.y; }
    float flexibleHeight() const override { return m_totalFlexible.y; }
    void OnRectTransformDimensionsChange() override;

    RectTransform* rectTransform() const { return RectTransform::Of(transform()); }
    // A reference to the group's own vector of raw pointers: it keeps no child alive, and its
    // contents may change with a later layout, so don't hold on to it.
    const std::vector<RectTransform*>& rectChildren() const { return m_rectChildren; }
    void SetDirty();

protected:
    LayoutGroup() = default;
    // Both directions need a new layout: an enabled group starts to arrange its children, and a
    // disabled one no longer counts for whatever lays out its object.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    // Axis 0 reads x and every other value reads y; the number isn't checked.
    float GetTotalMinSize(int axis) const { return axis == 0 ? m_totalMin.x : m_totalMin.y; }
    float GetTotalPreferredSize(int axis) const { return axis == 0 ? m_totalPreferred.x : m_totalPreferred.y; }
    float GetTotalFlexibleSize(int axis) const { return axis == 0 ? m_totalFlexible.x : m_totalFlexible.y; }
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_rectChildren;

private:
    friend struct UiRegistration;
    // Minimum, preferred and flexible totals, with x for the horizontal axis and y for the
    // vertical. They are private, so derived groups go through SetLayoutInputForAxis() and the
    // GetTotal methods.
    Vector2 m_totalMin, m_totalPreferred, m_totalFlexible;
};

// Shared arithmetic for rows and columns. It leaves SetLayoutHorizontal() and SetLayoutVertical()
// pure, so it can't be created itself; the two derived groups supply them by passing their
// direction.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_OBJECT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;
    // These settings are plain fields, and writing one marks nothing. Call SetDirty() or force a
    // rebuild afterwards, or the old arrangement stays until something else triggers a layout.
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    // axis is the one being worked on, isVertical the direction in which children are stacked. The
    // two agree for (0, false) and (1, true), where children follow one another; in the other two
    // cases they lie side by side across the stack.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool control, bool expand, float& min, float& preferred,
                       float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_OBJECT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup& other) = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Axis 0 is the direction of the row, so widths and spacing add up here; the vertical call
    // below handles the cross axis.
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_OBJECT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup& other) = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // For a column the roles are swapped: axis 0 is the cross axis and axis 1 the stacking one.
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

// Gives its cells the one cellSize, whatever sizes the children report.
class GridLayoutGroup : public LayoutGroup {
    ENGINE_OBJECT(GridLayoutGroup, LayoutGroup)
public:
    // The values combine two bits: value % 2 is 1 for the right-hand corners and value / 2 is 1
    // for the lower ones. LowerLeft is 2, so left and lower.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other) = default;
    // As in the row and column groups, these are plain fields, and a write to them needs a
    // SetDirty() or a forced rebuild to show.
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
};

// Overrides the sizes a layout reads for its object, or takes it out of the layout.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_OBJECT(LayoutElement, Behaviour)
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement& other) = default;
    // The fields are public, but only the setters below also call SetDirty(); a direct write waits
    // for some other layout trigger.
    bool m_IgnoreLayout = false;
    // The minimum starts at -1 here, not at the interface's 0, so a fresh component overrides
    // nothing and each size counts only once it is set. Setting a size back to -1 withdraws it.
    float m_MinWidth = -1, m_MinHeight = -1, m_PreferredWidth = -1, m_PreferredHeight = -1;
    float m_FlexibleWidth = -1, m_FlexibleHeight = -1;
    int m_LayoutPriority = 1;

    bool ignoreLayout() const override { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool v);
    float minWidth() const override { return m_MinWidth; }
    float preferredWidth() const override { return m_PreferredWidth; }
    float flexibleWidth() const override { return m_FlexibleWidth; }
    float minHeight() const override { return m_MinHeight; }
    float preferredHeight() const override { return m_PreferredHeight; }
    float flexibleHeight() const override { return m_FlexibleHeight; }
    int layoutPriority() const override { return m_LayoutPriority; }
    void SetMinWidth(float v) { m_MinWidth = v; SetDirty(); }
    void SetMinHeight(float v) { m_MinHeight = v; SetDirty(); }
    void SetPreferredWidth(float v) { m_PreferredWidth = v; SetDirty(); }
    void SetPreferredHeight(float v) { m_PreferredHeight = v; SetDirty(); }
    void SetFlexibleWidth(float v) { m_FlexibleWidth = v; SetDirty(); }
    void SetFlexibleHeight(float v) { m_FlexibleHeight = v; SetDirty(); }
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};

// Sizes its own object to its minimum or preferred size, per axis.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController, public IRectChangeListener {
    ENGINE_OBJECT(ContentSizeFitter, Behaviour)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other) = default;
    // Each axis is fitted on its own: a list can take its height from its rows while its width
    // stays as it was set. Use the setters, since writing the field doesn't call SetDirty().
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetHorizontalFit(FitMode m) { horizontalFit = m; SetDirty(); }
    void SetVerticalFit(FitMode m) { verticalFit = m; SetDirty(); }
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    // A size change from elsewhere asks for a new layout, so that the fitted size is applied
    // again.
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
};

}  // namespace Engine
