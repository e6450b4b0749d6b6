/*
 * Computes sizes and positions for trees of UI rectangles. A change marks the topmost enclosing
 * layout root, and RebuildMarked later rebuilds the marked roots. Rebuild gathers sizes from the
 * leaves upward and then applies them from the root downward, first for widths and then for
 * heights. Groups collect their children in the horizontal gathering step and reuse that list in
 * the later steps, so the order of the passes matters. Throughout, axis 0 is horizontal and axis 1
 * vertical.
 */
#include "engine/ui/Layout.h"
#include "engine/detail/HeldCast.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/detail/World.h"
#include "engine/ui/detail/UiState.h"

namespace Engine {

using detail::Ui;

namespace {

// Components that are not a Behaviour have no enabled state and count as enabled.
bool Enabled(Component* c) {
    auto* b = detail::HeldCast<Behaviour>(c);
    return !b || b->isActiveAndEnabled();
}

// Finds the enabled components on one object that implement the interface I, in component order.
// Disabled ones drop out of every layout step this way.
template <class I>
std::vector<I*> Parts(SceneObject* o) {
    std::vector<I*> out;
    for (size_t i = 0; i < o->componentCount(); ++i) {
        Component* c = o->GetComponentAt(i);
        if (auto* x = detail::HeldCast<I>(c); x && Enabled(c)) out.push_back(x);
    }
    return out;
}

// Picks one size from all layout elements on the object. The highest priority wins, and among
// equals the larger value. Given 50 and 80 at priority 0 and 30 at priority 1, the result is 30;
// without the last it is 80.
float Get(RectTransform* rect, float (ILayoutElement::*value)() const, float fallback) {
    if (!rect) return 0;
    float result = fallback;
    int priority = INT_MIN;
    for (ILayoutElement* e : Parts<ILayoutElement>(rect->sceneObject())) {
        float v = (e->*value)();
        // A negative value is no answer, whatever its priority. If nobody answers, the fallback
        // stands.
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > priority) {
            priority = p;
            result = v;
        } else if (p == priority && v > result) {
            result = v;
        }
    }
    return result;
}

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float x) { (axis == 0 ? v.x : v.y) = x; }

// Brings both anchors together on one axis, leaving the other axis alone. Heights grow upward, so
// the top is 1. With the anchors at one point, sizeDelta is the actual length on that axis.
void AnchorUpperLeft(RectTransform& child, int axis) {
    Vector2 amin = child.anchorMin(), amax = child.anchorMax();
    SetAxis(amin, axis, axis == 0 ? 0.0f : 1.0f);
    SetAxis(amax, axis, axis == 0 ? 0.0f : 1.0f);
    child.SetAnchorMin(amin);
    child.SetAnchorMax(amax);
}

// The child's leading edge at `pos` along the axis, for a child `size` long.
void PlaceAlong(RectTransform& child, int axis, float pos, float size) {
    Vector2 ap = child.anchoredPosition();
    float pivot = Axis(child.pivot(), axis);
    // The anchored position locates the pivot, not the edge, and y is negated because layout
    // positions run downward. With pos 10, size 40 and pivot 0.5, x becomes 30 and y becomes -30.
    SetAxis(ap, axis, axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot));
    child.SetAnchoredPosition(ap);
}

// One enabled ignorer that says yes is enough.
bool IgnoresLayout(RectTransform* rt) {
    for (ILayoutIgnorer* i : Parts<ILayoutIgnorer>(rt->sceneObject()))
        if (i->ignoreLayout()) return true;
    return false;
}

// False for null, which lets the upward walk in MarkLayoutForRebuild stop at the top of the tree.
bool HasGroup(RectTransform* rt) { return rt && !Parts<ILayoutGroup>(rt->sceneObject()).empty(); }
bool HasController(RectTransform* rt) { return rt && !Parts<ILayoutController>(rt->sceneObject()).empty(); }

// Visits children before their parent, because a group's size is worked out from its children's
// sizes.
template <class F>
void Calculate(RectTransform* rt, F&& f) {
    if (!rt || !rt->sceneObject()->activeInHierarchy()) return;
    auto elements = Parts<ILayoutElement>(rt->sceneObject());
    // An object with neither an element nor a group ends the descent, so nothing below it is
    // measured.
    if (elements.empty() && !HasGroup(rt)) return;
    for (int i = 0; i < rt->childCount(); ++i) Calculate(RectTransform::Of(rt->GetChild(i)), f);
    for (ILayoutElement* e : elements) f(e);
}

// Works from the parent down, since a child can arrange its own children only once its own size is
// set. Objects without a controller end the descent.
template <class F>
void Control(RectTransform* rt, F&& f) {
    if (!rt || !rt->sceneObject()->activeInHierarchy()) return;
    auto controllers = Parts<ILayoutController>(rt->sceneObject());
    if (controllers.empty()) return;
    // Self controllers resize their own rectangle, so they run before the others, which then place
    // children inside the new size.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) f(c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) f(c);
    for (int i = 0; i < rt->childCount(); ++i) Control(RectTransform::Of(rt->GetChild(i)), f);
}

// Sizes set by a layout would mark the layout again; marks made while laying out are dropped.
int g_layoutDepth = 0;

// Both horizontal passes finish before the vertical ones start, because a height may depend on the
// final width. A flexible grid, for instance, derives its row count from it.
void Rebuild(RectTransform* root) {
    ++g_layoutDepth;
    // The destructor lowers the depth on every way out, including an exception. A depth stuck
    // above 0 would make MarkLayoutForRebuild ignore every later mark.
    struct Leave {
        ~Leave() { --g_layoutDepth; }
    } leave;
    RectTransform::SyncTree(root);
    Calculate(root, [](ILayoutElement* e) { e->CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController* c) { c->SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement* e) { e->CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController* c) { c->SetLayoutVertical(); });
}

}  // namespace

float LayoutUtility::GetMinSize(RectTransform* r, int axis) {
    return Get(r, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}

float LayoutUtility::GetPreferredSize(RectTransform* r, int axis) {
    float p = Get(r, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
    // Preferred never falls below the minimum, even when the two answers come from different
    // elements.
    return std::max(GetMinSize(r, axis), p);
}

float LayoutUtility::GetFlexibleSize(RectTransform* r, int axis) {
    return Get(r, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

// Climbs for as long as the parent has a layout group, because a changed child can alter the size
// of each group above it. The topmost one is queued.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || g_layoutDepth > 0 || rect->sceneObject()->IsPrototype()) return;
    RectTransform* root = rect;
    while (true) {
        auto* p = RectTransform::Of(root->parent());
        if (!HasGroup(p)) break;
        root = p;
    }
    // With no group above and no controller of its own, the rectangle has nothing to lay out.
    if (root == rect && !HasController(root)) return;
    // Repeated marks for one root collapse into a single entry, so many changes cost one rebuild.
    detail::AddUnique(Ui().dirtyLayouts, root);
}

// Lays out from the given rectangle at once. It does not climb to the root and leaves the queue
// untouched.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect) Rebuild(rect);
}

void LayoutRebuilder::RebuildMarked() {
    auto& list = Ui().dirtyLayouts;
    // A layout may mark further roots; those are laid out in the same pass.
    for (size_t i = 0; i < list.size() && i < 10000; ++i) {
        // The entry may have become null since it was marked.
        RectTransform* rt = list[i].get();
        if (rt && rt->sceneObject()->activeInHierarchy()) detail::Guard(rt, "layout", [rt] { Rebuild(rt); });
    }
    list.clear();
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::SetPadding(RectOffset p) {
    m_padding = p;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    m_childAlignment = a;
    SetDirty();
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    if (isActiveAndEnabled()) SetDirty();
}

// Collects the children that take part: active, with a RectTransform and not ignoring layout.
// Derived groups call this before measuring, as the vertical step and both placing steps read the
// same list.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_rectChildren.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* rt = RectTransform::Of(transform()->GetChild(i));
        if (!rt || !rt->sceneObject()->activeInHierarchy() || IgnoresLayout(rt)) continue;
        m_rectChildren.push_back(rt);
    }
}

// Treats the alignment as a 3x3 grid stored row by row, giving 0, 0.5 or 1. Value 5 is column 2
// and row 1: 1 horizontally and 0.5 vertically.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(m_childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Returns where content of the required length starts, with padding excluded from that length. For
// size 100, padding 10 on both sides, required 40 and centred, the surplus is 80 - 40 = 40 and the
// start 10 + 20 = 30. Content that is too long gives a negative surplus and, unless aligned to the
// start, begins before the padding.
float LayoutGroup::GetStartOffset(int axis, float required) const {
    float size = Axis(rectTransform()->rect().size(), axis);
    float available = size - (axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    float surplus = available - required;
    return (axis == 0 ? m_padding.left : m_padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    SetAxis(m_totalMin, axis, totalMin);
    SetAxis(m_totalPreferred, axis, totalPreferred);
    SetAxis(m_totalFlexible, axis, totalFlexible);
}

// Children are anchored to the upper-left corner; positions run right and down from it.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    if (!child) return;
    // Anchors move first, because the length read from sizeDelta on the next line relies on them
    // meeting. The child's sizeDelta is kept; the overload below sets it as well.
    AnchorUpperLeft(*child, axis);
    PlaceAlong(*child, axis, pos, Axis(child->sizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    if (!child) return;
    AnchorUpperLeft(*child, axis);
    Vector2 sd = child->sizeDelta();
    // Only this axis changes, so the width set in the horizontal pass survives the vertical one.
    SetAxis(sd, axis, size);
    child->SetSizeDelta(sd);
    PlaceAlong(*child, axis, pos, size);
}

// An uncontrolled child keeps its current size as both minimum and preferred, so it neither
// shrinks nor stretches. Forced expansion raises the flexible share to at least 1 but keeps a
// larger one.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool expand,
                                                    float& min, float& preferred, float& flexible) const {
    if (!control) {
        min = Axis(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) flexible = std::max(flexible, 1.0f);
}

// Totals the children along the stacking axis and takes the largest across it. Sizes 30 and 50
// with spacing 10 and total padding 10 give 10 + 30 + 10 + 50 = 100 along the stack and 50 + 10 =
// 60 across.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True when this axis runs across the stack: the width of a vertical group or the height of a
    // horizontal one.
    bool alongOther = isVertical ^ (axis == 1);
    for (RectTransform* child : m_rectChildren) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        if (alongOther) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after each child, one more than there are gaps. An empty group added
    // none, so nothing is taken back.
    if (!alongOther && !m_rectChildren.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps the range from minimum to preferred from being negative, which SetChildrenAlongAxis
    // divides by.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Turns the stored totals into child positions, so CalcAlongAxis must have run for the same axis.
// Across the stack each child is fitted on its own; along it they share the space.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = Axis(rectTransform()->rect().size(), axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOther = isVertical ^ (axis == 1);
    // A copy, so reversing the order leaves the member list intact for the other passes.
    std::vector<RectTransform*> children = m_rectChildren;
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    float pad = static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    if (alongOther) {
        float inner = size - pad;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, control, expand, min, preferred, flexible);
            // A flexible child fills the inner space, others stop at their preferred size, and the
            // minimum holds either way. With 80 inside, minimum 20 and preferred 50, the child
            // gets 50, or 80 if flexible.
            float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its own size and is aligned within the slot it would have
                // filled.
                float offset = (required - Axis(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offset);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? m_padding.left : m_padding.top);
    float multiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With no flexible child, spare room moves the whole row according to the alignment;
        // otherwise it is shared out by flexible weight. The stored total includes the padding,
        // which GetStartOffset accounts for itself, so it is subtracted here.
        if (GetTotalFlexibleSize(axis) == 0) pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
        else if (GetTotalFlexibleSize(axis) > 0) multiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float lerp = 0;
    // Shows how far the space reaches from all minimums, 0, to all preferred sizes, 1. Totals of
    // 60 and 100 in a size of 80 give 0.5, so a child with 20 and 40 gets 30. Equal totals are
    // skipped to avoid dividing by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        lerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        // The last term counts only when there is room beyond the preferred total. With 100 to
        // spare and weights adding up to 2, a child of weight 1 gains 50.
        float childSize = min + (preferred - min) * lerp + flexible * multiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offset = (childSize - Axis(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offset);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children stay evenly
        // divided.
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must precede the measuring, which would otherwise use the children of the previous layout.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
// The flag stays true for both axes, as it names the stacking direction and not the axis being
// measured.
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(m_rectChildren.size());
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(count / static_cast<float>(std::max(1, constraintCount)) - 0.001f));
    } else {
        // A free grid can shrink to one column and prefers a nearly square shape: 10 children give
        // a square root of about 3.16, so 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(m_padding.horizontal());
    // Each column brings a spacing, and the final subtraction removes the one after the last.
    // Three columns of 100 with spacing 10 and no padding need 330 - 10 = 320.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(m_rectChildren.size());
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(std::max(1, constraintCount)) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        // Reads the width already settled by the horizontal passes. Adding one spacing lets n
        // cells with n - 1 gaps divide evenly: 320 + 10 over 110 gives 3. The 0.001 keeps a
        // rounding error from losing a column that fits exactly.
        float width = rectTransform()->rect().width;
        int cellsX = std::max(1, static_cast<int>(std::floor((width - m_padding.horizontal() + spacing.x + 0.001f) /
                                                             (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellsX)));
    }
    float space = m_padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int count = static_cast<int>(m_rectChildren.size());
    // The horizontal call fixes only anchors and sizes. Positions wait for the vertical call,
    // since the number of rows and columns may depend on both final dimensions.
    if (axis == 0) {
        for (RectTransform* c : m_rectChildren) {
            c->SetAnchorMin({0, 1});
            c->SetAnchorMax({0, 1});
            c->SetSizeDelta(cellSize);
        }
        return;
    }
    Rect r = rectTransform()->rect();
    int cellsX = 1, cellsY = 1;
    int k = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = k;
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = k;
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        // Cells that take no room would mean dividing by zero or less, so the count is unlimited
        // here and cut to the number of children below.
        cellsX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((r.width - m_padding.horizontal() + spacing.x + 0.001f) /
                                                               (cellSize.x + spacing.x))));
        cellsY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((r.height - m_padding.vertical() + spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
    }
    // Splits the corner into two flags: the remainder selects the right side and the quotient the
    // bottom.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    // Has to come before the clamps, whose upper bound would be 0 and lie below their lower bound
    // of 1.
    if (count == 0) return;
    if (startAxis == Axis::Horizontal) {
        perMain = cellsX;
        // Trims the grid to the cells in use, so alignment works on the visible block. Five
        // children at three per row use 3 columns and at most 2 rows.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, static_cast<int>(std::ceil(count / static_cast<float>(perMain))));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, static_cast<int>(std::ceil(count / static_cast<float>(perMain))));
    }
    Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            // Runs along the main axis and wraps after perMain cells: index 4 with three per row
            // lands in column 1 of row 1.
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors the index for a grid that starts at the right or bottom. With 3 columns in use,
        // column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(m_rectChildren[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(m_rectChildren[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

void LayoutElement::SetIgnoreLayout(bool v) {
    m_IgnoreLayout = v;
    SetDirty();
}

void LayoutElement::SetDirty() {
    // Nothing is marked on an object whose transform is not a RectTransform.
    if (auto* rt = RectTransform::Of(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::SetDirty() {
    if (auto* rt = RectTransform::Of(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// Resizes the object's own rectangle to its measured size on one axis. It depends on the gathering
// pass for that axis having run, and Unconstrained leaves the size alone.
void ContentSizeFitter::Fit(int axis) {
    auto* rt = RectTransform::Of(transform());
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    // The cast needs RectTransform::Axis to number horizontal as 0 and vertical as 1, like the
    // axis values used here.
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace Engine
