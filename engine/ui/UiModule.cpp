// Registration of the UI types and asset loaders, and the UI's share of the frame.

#include <algorithm>
#include <cctype>

#include "engine/Debug.h"
#include "engine/Fields.h"
#include "engine/FrameHooks.h"
#include "engine/JsonParse.h"
#include "engine/ui/UI.h"
#include "engine/ui/detail/UiState.h"

namespace Engine {

using json = nlohmann::json;

namespace detail {

// Maps JSON names to members of the UI types, turns texture, sprite-sheet and font bytes into
// assets, and ties the UI's work into the frame. RegisterUiTypes drives the first two: it runs the
// UiRegistration groups, whose fields are read by member pointers, ReadEnum, Prop or small custom
// readers, and then installs the asset loaders. Field readers report a bad value to the
// LoadContext, while the loaders log it with the asset's path and return null. ResetUi rebuilds
// the one shared UiState that Ui returns and adds the input, animation and canvas hooks;
// ShutdownUi clears that state and adds none.
UiState& Ui() {
    // Allocated on first use and not deleted, so the reference stays valid even for code that runs
    // during static destruction.
    static UiState* state = new UiState();
    return *state;
}

// Can be called repeatedly: each call replaces the whole state, resets the event system and the
// tweens, and then adds one hook for each of the three frame stages.
void ResetUi() {
    UiState& ui = Ui();
    // This must come before the push_back calls below, because assigning a new UiState also
    // replaces the hooks list.
    ui = UiState();
    ResetEventSystem();
    ResetTweens();
    // The value returned by AddFrameHook is kept in the state, so the next assignment in ResetUi
    // or ShutdownUi drops all three entries together.
    ui.hooks.push_back(AddFrameHook(FrameStage::Input, [] { RunEventSystem(); }));
    ui.hooks.push_back(AddFrameHook(FrameStage::Animation, [] { AdvanceTweens(); }));
    ui.hooks.push_back(AddFrameHook(FrameStage::Canvas, [] { RunCanvasUpdate(); }));
}

// Does the same clearing as ResetUi but leaves the hooks list as a new UiState has it; a later
// ResetUi is what adds the hooks again.
void ShutdownUi() {
    Ui() = UiState();
    ResetEventSystem();
    ResetTweens();
}

}  // namespace detail

namespace {

// Accepts an enumerator by name or by number. The position in names is cast straight to E, so the
// list must follow the enumerators' values, starting at 0 and without gaps. On an error, out keeps
// the value it had.
template <class E>
void ReadEnum(const json& j, E& out, const std::vector<std::string>& names, LoadContext& ctx) {
    if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        // The upper bound is the length of the list: with three names, 0 to 2 are accepted, while
        // 3 and -1 are errors.
        if (v >= 0 && v < static_cast<int64_t>(names.size())) out = static_cast<E>(v);
        else ctx.Error("field \"" + ctx.currentField + "\" has no value " + std::to_string(v));
        return;
    }
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // The match is exact, including case, so "sliced" does not find "Sliced".
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == s) {
                out = static_cast<E>(i);
                return;
            }
        ctx.Error("field \"" + ctx.currentField + "\" has no value \"" + s + "\"");
        return;
    }
    // Booleans, null, arrays, objects and fractional numbers such as 2.0 end up here, since they
    // are neither an integer nor a string.
    detail::FieldTypeError(ctx, "a name or a number");
}

// Registers an enum field through ReadEnum. C is deduced separately from T, so the member may be
// declared in a base class of T. The lambda holds its own copy of names because it is called long
// after the caller's list is gone.
template <class T, class C, class E>
void EnumField(TypeBuilder<T>& b, const char* name, E C::*member, std::vector<std::string> names) {
    b.Field(name, std::function<void(T&, const json&, LoadContext&)>(
                      [member, names](T& o, const json& j, LoadContext& ctx) { ReadEnum(j, o.*member, names, ctx); }));
}

// Registers a field that is stored by calling set instead of writing a member, for values that
// need conversion or clamping. The value is read into a local first, and set runs only if no error
// was reported, so a bad value leaves the object as it was.
template <class T, class V>
void Prop(TypeBuilder<T>& b, const char* name, std::function<void(T&, V)> set) {
    b.Field(name, std::function<void(T&, const json&, LoadContext&)>([set](T& o, const json& j, LoadContext& ctx) {
        // Reading starts from a default V, not from the object's present value.
        V v{};
        // Stands in for the caller's context during the read. It passes errors, deferred
        // references and asset lookups on to the real context and remembers whether an error was
        // among them.
        struct Probe : LoadContext {
            LoadContext& inner;
            bool failed = false;
            // The field name is copied so that an error raised through the probe still names the
            // field being read.
            explicit Probe(LoadContext& c) : inner(c) { currentField = c.currentField; }
            void Error(const std::string& m) override {
                failed = true;
                inner.Error(m);
            }
            void DeferObjectRef(const json& v, const TypeInfo& t, std::function<void(Object*)> s) override {
                inner.DeferObjectRef(v, t, std::move(s));
            }
            Object* ResolveAsset(const json& v, const TypeInfo& t) override { return inner.ResolveAsset(v, t); }
        } probe(ctx);
        FieldCodec<V>::Read(j, v, probe);
        if (!probe.failed) set(o, v);
    }));
}

// Shared by Text's alignment and LayoutGroup's childAlignment. The order is row by row from the
// top, so "MiddleCenter" is index 4 and "LowerRight" is index 8.
const std::vector<std::string> kTextAnchor = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                             "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// Takes either four integers in the order left, right, top, bottom or an object with those keys.
// The values are collected in v and copied to out only at the end, so a bad element leaves out
// untouched. For example, [1, 2, 3, 4] gives left 1, right 2, top 3 and bottom 4.
void ReadRectOffset(const json& j, RectOffset& out, LoadContext& ctx) {
    static const char* names[] = {"left", "right", "top", "bottom"};
    int v[4] = {0, 0, 0, 0};
    if (j.is_array() && j.size() == 4) {
        for (int i = 0; i < 4; ++i) {
            if (!j[static_cast<size_t>(i)].is_number_integer()) return detail::FieldTypeError(ctx, "four integers");
            v[i] = j[static_cast<size_t>(i)].get<int>();
        }
    } else if (j.is_object()) {
        // In the object form a missing side becomes 0 and does not keep its earlier value:
        // {"left": 5} gives 5, 0, 0, 0. Keys other than the four names are ignored.
        for (int i = 0; i < 4; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end()) continue;
            if (!it->is_number_integer()) return detail::FieldTypeError(ctx, "an object of integers");
            v[i] = it->get<int>();
        }
    } else {
        return detail::FieldTypeError(ctx, "[left, right, top, bottom]");
    }
    out = {v[0], v[1], v[2], v[3]};
}

}  // namespace

// Groups the registration calls as static members of one class. It stands outside the anonymous
// namespaces, so a class declared in another file of Engine can name it as a friend and let it
// form pointers to non-public members; moving it into one would break such a declaration.
struct UiRegistration {
    static void Rect();
    static void Canvases();
    static void Graphics();
    static void Layouts();
    static void Controls();
    static void Events();
};

void UiRegistration::Rect() {
    // Raw members: a template's rect is placed once it sits in its parent, so nothing is placed here.
    auto b = RegisterType<RectTransform>("RectTransform");
    // A field read moves the rectangle as a setter would.
    auto rectField = [](Vector2 RectTransform::*member) {
        // The member pointer is captured by value because the returned reader is called after this
        // lambda's parameter has gone.
        return [member](RectTransform& r, const nlohmann::json& j, LoadContext& ctx) {
            FieldCodec<Vector2>::Read(j, r.*member, ctx);
            // The epoch advances after the read whether or not the read reported an error.
            ++detail::RectEpoch();
        };
    };
    b.Field("anchorMin", rectField(&RectTransform::m_anchorMin))
        .Field("anchorMax", rectField(&RectTransform::m_anchorMax))
        .Field("anchoredPosition", &RectTransform::m_anchoredPosition)
        .Field("sizeDelta", rectField(&RectTransform::m_sizeDelta))
        .Field("pivot", rectField(&RectTransform::m_pivot));
}

// Most of these fields write straight into members. The exceptions are the enums, which go through
// ReadEnum, and the sorting layer names, which go through a setter.
void UiRegistration::Canvases() {
    auto c = RegisterType<Canvas>("Canvas");
    EnumField(c, "renderMode", &Canvas::m_renderMode, {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"});
    c.Field("worldCamera", &Canvas::m_worldCamera)
        .Field("planeDistance", &Canvas::m_planeDistance)
        .Field("sortingOrder", &Canvas::m_sortingOrder)
        .Field("overrideSorting", &Canvas::m_overrideSorting)
        .Field("sortingLayerID", &Canvas::m_sortingLayerID)
        .Field("additionalShaderChannels", &Canvas::m_channels)
        .Field("pixelPerfect", &Canvas::m_pixelPerfect)
        .Field("referencePixelsPerUnit", &Canvas::m_referencePixelsPerUnit);
    // The layer can be given by sortingLayerID, written as it is, or by name, which has to pass
    // through SetSortingLayerName; Prop calls it only when the value was read without an error.
    Prop<Canvas, std::string>(c, "sortingLayerName", [](Canvas& o, std::string v) { o.SetSortingLayerName(v); });

    auto s = RegisterType<CanvasScaler>("CanvasScaler");
    EnumField(s, "uiScaleMode", &CanvasScaler::uiScaleMode, {"ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize"});
    // These names are cast by position: "MatchWidthOrHeight" is 0, "Expand" is 1 and "Shrink" is
    // 2. Reordering the list would silently change what existing documents mean.
    EnumField(s, "screenMatchMode", &CanvasScaler::screenMatchMode, {"MatchWidthOrHeight", "Expand", "Shrink"});
    s.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);

    RegisterType<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::m_alpha)
        .Field("interactable", &CanvasGroup::m_interactable)
        .Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
    // Registered without fields, which is enough for a document to name the type as a component.
    RegisterType<CanvasRenderer>("CanvasRenderer");
    auto sg = RegisterType<SortingGroup>("SortingGroup");
    sg.Field("sortingLayerID", &SortingGroup::sortingLayerID).Field("sortingOrder", &SortingGroup::sortingOrder);
    Prop<SortingGroup, std::string>(sg, "sortingLayerName", [](SortingGroup& o, std::string v) { o.SetSortingLayerName(v); });
    RegisterType<RectMask2D>("RectMask2D").Field("padding", &RectMask2D::padding).Field("softness", &RectMask2D::softness);
    RegisterType<Mask>("Mask").Field("showMaskGraphic", &Mask::m_showMaskGraphic);
}

void UiRegistration::Graphics() {
    // Fields registered on a base type are also accepted for the types derived from it. An Image
    // document can set "color", for instance, although the Image registration below does not list
    // it, so renaming a field here affects the derived types' documents too.
    RegisterType<Graphic>("Graphic")
        .Field("color", &Graphic::m_color)
        .Field("material", &Graphic::m_material)
        .Field("raycastTarget", &Graphic::m_raycastTarget);
    RegisterType<MaskableGraphic>("MaskableGraphic").Field("maskable", &MaskableGraphic::m_maskable);

    auto t = RegisterType<Text>("Text");
    t.Field("text", &Text::m_text)
        .Field("font", &Text::m_font)
        .Field("fontSize", &Text::m_fontSize)
        .Field("lineSpacing", &Text::m_lineSpacing)
        .Field("supportRichText", &Text::m_richText)
        .Field("resizeTextForBestFit", &Text::m_bestFit)
        .Field("alignByGeometry", &Text::m_alignByGeometry);
    EnumField(t, "fontStyle", &Text::m_fontStyle, {"Normal", "Bold", "Italic", "BoldAndItalic"});
    EnumField(t, "alignment", &Text::m_alignment, kTextAnchor);
    EnumField(t, "horizontalOverflow", &Text::m_horizontalOverflow, {"Wrap", "Overflow"});
    EnumField(t, "verticalOverflow", &Text::m_verticalOverflow, {"Truncate", "Overflow"});

    // The fill fields are independent of each other here: each is stored as read, and nothing
    // checks that fillOrigin suits the chosen fillMethod.
    auto i = RegisterType<Image>("Image");
    i.Field("sprite", &Image::m_sprite)
        .Field("overrideSprite", &Image::m_overrideSprite)
        .Field("fillCenter", &Image::m_fillCenter)
        .Field("fillOrigin", &Image::m_fillOrigin)
        .Field("fillClockwise", &Image::m_fillClockwise)
        .Field("preserveAspect", &Image::m_preserveAspect)
        .Field("pixelsPerUnitMultiplier", &Image::m_ppuMultiplier)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
    // The field is registered as "type", and that is the name its errors carry, even when a
    // document spells the key "type_".
    EnumField(i, "type", &Image::m_type, {"Simple", "Sliced", "Tiled", "Filled"});
    EnumField(i, "fillMethod", &Image::m_fillMethod, {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
    // Out-of-range amounts are clamped and not reported: 1.5 is stored as 1 and -0.2 as 0. A plain
    // member pointer would store them unclamped.
    Prop<Image, float>(i, "fillAmount", [](Image& o, float v) { o.m_fillAmount = Mathf::Clamp01(v); });

    RegisterType<RawImage>("RawImage").Field("texture", &RawImage::m_texture).Field("uvRect", &RawImage::m_uvRect);
    RegisterType<BaseMeshEffect>("BaseMeshEffect");
    RegisterType<Shadow>("Shadow")
        .Field("effectColor", &Shadow::m_effectColor)
        .Field("effectDistance", &Shadow::m_effectDistance)
        .Field("useGraphicAlpha", &Shadow::m_useGraphicAlpha);
    RegisterType<Outline>("Outline");
    RegisterType<MeshText>("MeshText")
        .Field("text", &MeshText::text)
        .Field("color", &MeshText::color)
        .Field("enableVertexGradient", &MeshText::enableVertexGradient);
}

void UiRegistration::Layouts() {
    auto g = RegisterType<LayoutGroup>("LayoutGroup");
    // RectOffset is read by ReadRectOffset, which accepts both the array and the object form.
    g.Field("padding", std::function<void(LayoutGroup&, const json&, LoadContext&)>(
                           [](LayoutGroup& o, const json& j, LoadContext& ctx) { ReadRectOffset(j, o.m_padding, ctx); }));
    EnumField(g, "childAlignment", &LayoutGroup::m_childAlignment, kTextAnchor);
    RegisterType<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
    // The horizontal and vertical groups add no fields of their own. Their padding and
    // childAlignment come from LayoutGroup, and spacing and the child flags from
    // HorizontalOrVerticalLayoutGroup.
    RegisterType<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterType<VerticalLayoutGroup>("VerticalLayoutGroup");
    auto grid = RegisterType<GridLayoutGroup>("GridLayoutGroup");
    grid.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    // Corner names run along the upper row first and then the lower one, so "LowerLeft" is 2; the
    // names are tied to GridLayoutGroup's own enum and not to kTextAnchor.
    EnumField(grid, "startCorner", &GridLayoutGroup::startCorner, {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    EnumField(grid, "startAxis", &GridLayoutGroup::startAxis, {"Horizontal", "Vertical"});
    EnumField(grid, "constraint", &GridLayoutGroup::constraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    RegisterType<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::m_IgnoreLayout)
        .Field("minWidth", &LayoutElement::m_MinWidth)
        .Field("minHeight", &LayoutElement::m_MinHeight)
        .Field("preferredWidth", &LayoutElement::m_PreferredWidth)
        .Field("preferredHeight", &LayoutElement::m_PreferredHeight)
        .Field("flexibleWidth", &LayoutElement::m_FlexibleWidth)
        .Field("flexibleHeight", &LayoutElement::m_FlexibleHeight)
        .Field("layoutPriority", &LayoutElement::m_LayoutPriority);
    auto f = RegisterType<ContentSizeFitter>("ContentSizeFitter");
    EnumField(f, "horizontalFit", &ContentSizeFitter::horizontalFit, {"Unconstrained", "MinSize", "PreferredSize"});
    EnumField(f, "verticalFit", &ContentSizeFitter::verticalFit, {"Unconstrained", "MinSize", "PreferredSize"});
}

void UiRegistration::Controls() {
    auto s = RegisterType<Selectable>("Selectable");
    s.Field("interactable", &Selectable::m_interactable).Field("targetGraphic", &Selectable::m_targetGraphic);
    EnumField(s, "transition", &Selectable::m_transition, {"None", "ColorTint", "SpriteSwap", "Animation"});
    EnumField(s, "navigation", &Selectable::navigation, {"None", "Horizontal", "Vertical", "Automatic", "Explicit"});
    // Merges an object into the ColorBlock: keys that are present overwrite their slots and the
    // rest keep their values. An unknown key or a bad value is reported, and reading goes on with
    // the next key, so one document can report several errors.
    s.Field("colors", std::function<void(Selectable&, const json&, LoadContext&)>([](Selectable& o, const json& j, LoadContext& ctx) {
        if (!j.is_object()) return detail::FieldTypeError(ctx, "an object");
        ColorBlock& c = o.colors;
        std::pair<const char*, Color*> colours[] = {{"normalColor", &c.normalColor}, {"highlightedColor", &c.highlightedColor},
                                                    {"pressedColor", &c.pressedColor}, {"selectedColor", &c.selectedColor},
                                                    {"disabledColor", &c.disabledColor}};
        // A copy of the field's own name is needed because currentField is overwritten for each
        // key. With "colors" as the field, the key "pressedColor" is reported as
        // "colors.pressedColor".
        std::string field = ctx.currentField;
        for (auto& [key, value] : j.items()) {
            ctx.currentField = field + "." + key;
            bool known = false;
            for (auto& [name, slot] : colours)
                if (key == name) {
                    FieldCodec<Color>::Read(value, *slot, ctx);
                    known = true;
                }
            // The two numbers are not in the colour table because their slots are floats. The
            // comma makes the assignment to known part of the same if statement.
            if (key == "colorMultiplier") FieldCodec<float>::Read(value, c.colorMultiplier, ctx), known = true;
            if (key == "fadeDuration") FieldCodec<float>::Read(value, c.fadeDuration, ctx), known = true;
            if (!known) ctx.Error("unknown field \"" + ctx.currentField + "\"");
        }
        // Restores the name so that later errors are not blamed on the last key. The early return
        // above needs no restoring, as the name has not been changed by then.
        ctx.currentField = field;
    }));
    // Works like "colors", with sprite references in the slots: absent keys keep their sprites,
    // and errors are named in the form "spriteState.pressedSprite".
    s.Field("spriteState", std::function<void(Selectable&, const json&, LoadContext&)>([](Selectable& o, const json& j, LoadContext& ctx) {
        if (!j.is_object()) return detail::FieldTypeError(ctx, "an object");
        SpriteState& st = o.spriteState;
        std::pair<const char*, Ref<Sprite>*> sprites[] = {{"highlightedSprite", &st.highlightedSprite}, {"pressedSprite", &st.pressedSprite},
                                                          {"selectedSprite", &st.selectedSprite}, {"disabledSprite", &st.disabledSprite}};
        std::string field = ctx.currentField;
        for (auto& [key, value] : j.items()) {
            ctx.currentField = field + "." + key;
            bool known = false;
            for (auto& [name, slot] : sprites)
                if (key == name) {
                    FieldCodec<Ref<Sprite>>::Read(value, *slot, ctx);
                    known = true;
                }
            if (!known) ctx.Error("unknown field \"" + ctx.currentField + "\"");
        }
        ctx.currentField = field;
    }));
    // Button has no fields of its own; "colors", "transition" and the others set on a Button are
    // handled by the Selectable registration.
    RegisterType<Button>("Button");
    auto t = RegisterType<Toggle>("Toggle");
    t.Field("isOn", &Toggle::m_isOn).Field("group", &Toggle::m_group).Field("graphic", &Toggle::m_graphic);
    EnumField(t, "toggleTransition", &Toggle::toggleTransition, {"None", "Fade"});
    RegisterType<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    auto sl = RegisterType<Slider>("Slider");
    sl.Field("fillRect", &Slider::m_fillRect)
        .Field("handleRect", &Slider::m_handleRect)
        .Field("minValue", &Slider::m_minValue)
        .Field("maxValue", &Slider::m_maxValue)
        .Field("wholeNumbers", &Slider::m_wholeNumbers)
        .Field("value", &Slider::m_value);
    // The position in the list is the stored value, so this direction can also be written as a
    // number: 2 means "BottomToTop".
    EnumField(sl, "direction", &Slider::m_direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    auto in = RegisterType<InputField>("InputField");
    in.Field("text", &InputField::m_text)
        .Field("characterLimit", &InputField::m_characterLimit)
        .Field("textComponent", &InputField::m_textComponent)
        .Field("placeholder", &InputField::m_placeholder)
        .Field("readOnly", &InputField::m_readOnly);
    EnumField(in, "contentType", &InputField::m_contentType,
              {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name", "EmailAddress", "Password",
               "Pin", "Custom"});
    EnumField(in, "lineType", &InputField::m_lineType, {"SingleLine", "MultiLineSubmit", "MultiLineNewline"});
    auto dd = RegisterType<Dropdown>("Dropdown");
    dd.Field("captionText", &Dropdown::m_captionText).Field("captionImage", &Dropdown::m_captionImage).Field("value", &Dropdown::m_value);
    // Replaces the whole list, unlike "colors", which merges. An element is either a string, taken
    // as the text, or an object with optional "text" and "image".
    dd.Field("options", std::function<void(Dropdown&, const json&, LoadContext&)>([](Dropdown& o, const json& j, LoadContext& ctx) {
        if (!j.is_array()) return detail::FieldTypeError(ctx, "an array of options");
        std::string field = ctx.currentField;
        o.options.clear();
        for (size_t i = 0; i < j.size(); ++i) {
            // Errors inside an element carry its index, as in "options[0]".
            ctx.currentField = field + "[" + std::to_string(i) + "]";
            Dropdown::OptionData d;
            const json& e = j[i];
            if (e.is_string()) {
                d.text = e.get<std::string>();
            } else if (e.is_object()) {
                // Both keys are optional and other keys are ignored, so an empty object adds an
                // option with default text and image.
                if (e.contains("text")) FieldCodec<std::string>::Read(e["text"], d.text, ctx);
                if (e.contains("image")) FieldCodec<Ref<Sprite>>::Read(e["image"], d.image, ctx);
            } else {
                detail::FieldTypeError(ctx, "a string or an object");
                // A bad element is reported and left out, so the options after it move down by
                // one. Reading [1, "a"] reports options[0] and leaves "a" as the only option, at
                // index 0.
                continue;
            }
            o.options.push_back(d);
        }
        ctx.currentField = field;
    }));
    RegisterType<PolygonCollider2D>("PolygonCollider2D")
        .Field("points", &PolygonCollider2D::points)
        .Field("offset", &PolygonCollider2D::offset)
        .Field("isTrigger", &PolygonCollider2D::isTrigger);
    auto sr = RegisterType<ScrollRect>("ScrollRect");
    sr.Field("content", &ScrollRect::m_content)
        .Field("viewport", &ScrollRect::m_viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    EnumField(sr, "movementType", &ScrollRect::movementType, {"Unrestricted", "Elastic", "Clamped"});
    RegisterType<LoopListViewItem>("LoopListViewItem").Field("Padding", &LoopListViewItem::Padding);
    auto lv = RegisterType<LoopListView>("LoopListView");
    // LoopListView's list starts with "TopToBottom", whereas Slider's starts with "LeftToRight".
    // The same name therefore has different numbers in the two, and the lists cannot be shared.
    EnumField(lv, "arrangeType", &LoopListView::arrangeType, {"TopToBottom", "BottomToTop", "LeftToRight", "RightToLeft"});
}

// EventTrigger and BaseRaycaster take no fields; registering them makes the types known by name.
void UiRegistration::Events() {
    RegisterType<EventSystem>("EventSystem")
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
    RegisterType<BaseRaycaster>("BaseRaycaster");
    RegisterType<GraphicRaycaster>("GraphicRaycaster").Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    RegisterType<EventTrigger>("EventTrigger");
}

namespace {

// Reads a JSON asset document; a wrong type names the field.
bool ParseDoc(const Bytes& b, const AssetLoadContext& ctx, json& out) {
    std::string error;
    // The view covers the bytes without copying them and carries their length, so the data need
    // not end in a zero byte.
    std::optional<json> parsed = ParseJson(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()), error);
    if (!parsed || !parsed->is_object()) {
        // There are two failures here: text that does not parse, for which the parser's message is
        // appended, and valid JSON whose top level is not an object, for which there is no such
        // message.
        Debug::LogError(ctx.path + ": not a JSON object" + (parsed ? std::string() : ": " + error));
        return false;
    }
    out = std::move(*parsed);
    return true;
}

// Always returns false, so a bool function can log and leave in one statement. Loaders that return
// a pointer write "return Fail(...), nullptr", where the comma discards the false.
bool Fail(const AssetLoadContext& ctx, const std::string& field, const char* expected) {
    Debug::LogError(ctx.path + ": \"" + field + "\" must be " + expected);
    return false;
}

// Reads an optional number. A missing key counts as success and leaves out alone, so the caller's
// initial value acts as the default; only a value of another type fails.
bool Number(const json& d, const char* key, float& out, const AssetLoadContext& ctx, const std::string& path) {
    auto it = d.find(key);
    if (it == d.end()) return true;
    if (!it->is_number()) return Fail(ctx, path + key, "a number");
    out = it->get<float>();
    return true;
}

// Needs exactly n numbers. If a later element is wrong, the earlier ones have already been written
// to out, so callers must give up on failure and not use the array.
bool Floats(const json& j, float* out, size_t n, const AssetLoadContext& ctx, const std::string& path) {
    if (!j.is_array() || j.size() != n) return Fail(ctx, path, ("an array of " + std::to_string(n) + " numbers").c_str());
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return Fail(ctx, path, "an array of numbers");
        out[i] = j[i].get<float>();
    }
    return true;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts are required because tolower has undefined behaviour for negative
               // values, which a plain char may hold for bytes above 127.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns the part after the last slash: "Atlas/icon_gold" gives "icon_gold", and a name without a
// slash is returned whole.
std::string LastStep(const std::string& name) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

// Looks in the open bundles first, passing along the bundle that is being loaded from, and falls
// back to Resources if that gives nothing or something other than a Texture2D. The result can be
// null, which the caller has to check.
Texture2D* detail::FindTexture(const std::string& name, const AssetLoadContext& ctx) {
    if (auto* t = dynamic_cast<Texture2D*>(AssetBundle::LoadFromOpenBundles(name, TypeOf<Texture2D>(), ctx.bundle)))
        return t;
    return Resources::Load<Texture2D>(name);
}

// Builds one Sprite from a sheet document. The shared settings are checked first, then the names
// of all entries, and only after that the geometry of the chosen entry, so a bad rect in another
// entry does not stop this load.
struct SpriteSheetLoader {
    static std::unique_ptr<Asset> Load(const Bytes& bytes, const AssetLoadContext& ctx) {
        json d;
        if (!ParseDoc(bytes, ctx, d)) return nullptr;
        float ppu = 100;
        if (!Number(d, "pixelsPerUnit", ppu, ctx, "")) return nullptr;
        // Zero is rejected as well as negative values; a sheet without the key uses 100.
        if (ppu <= 0) return Fail(ctx, "pixelsPerUnit", "above 0"), nullptr;
        auto sprites = d.find("sprites");
        if (sprites == d.end() || !sprites->is_array() || sprites->empty())
            return Fail(ctx, "sprites", "a non-empty array"), nullptr;
        Texture2D* texture = nullptr;
        if (auto t = d.find("texture"); t != d.end()) {
            if (!t->is_string()) return Fail(ctx, "texture", "a string"), nullptr;
            texture = detail::FindTexture(t->get<std::string>(), ctx);
            // A texture that cannot be found is logged but does not fail the load: the sprite is
            // still made, with a null texture. A "texture" value that is not a string does fail
            // it.
            if (!texture) Debug::LogError(ctx.path + ": texture \"" + t->get<std::string>() + "\" not found");
        }
        // One sheet holds several sprites; the asset is the one its name asks for, else the first.
        std::string wanted = LastStep(ctx.name);
        const json* pick = nullptr;
        // The loop does not stop at a match, so a nameless entry anywhere in the sheet fails the
        // load whichever sprite was asked for. When names repeat, ignoring case, the first entry
        // wins.
        for (size_t i = 0; i < sprites->size(); ++i) {
            const json& e = (*sprites)[i];
            std::string path = "sprites[" + std::to_string(i) + "].";
            if (!e.is_object()) return Fail(ctx, path.substr(0, path.size() - 1), "an object"), nullptr;
            auto n = e.find("name");
            if (n == e.end() || !n->is_string()) return Fail(ctx, path + "name", "a string"), nullptr;
            if (!pick && EqualsIgnoreCase(n->get<std::string>(), wanted)) pick = &e;
        }
        if (!pick) pick = &(*sprites)[0];
        // The pointer difference gives the entry's index, which works because a JSON array keeps
        // its elements contiguously. It is used only to name the entry in messages.
        size_t index = static_cast<size_t>(pick - &(*sprites)[0]);
        std::string path = "sprites[" + std::to_string(index) + "].";
        // Without a "rect" the sprite covers the whole texture, or has zero size when there is no
        // texture. The pivot defaults to the centre and the border to none.
        float rect[4] = {0, 0, texture ? float(texture->width()) : 0, texture ? float(texture->height()) : 0};
        float pivot[2] = {0.5f, 0.5f};
        float border[4] = {0, 0, 0, 0};
        if (pick->contains("rect") && !Floats((*pick)["rect"], rect, 4, ctx, path + "rect")) return nullptr;
        if (pick->contains("pivot") && !Floats((*pick)["pivot"], pivot, 2, ctx, path + "pivot")) return nullptr;
        if (pick->contains("border") && !Floats((*pick)["border"], border, 4, ctx, path + "border")) return nullptr;
        // Only negative sizes are refused. Zero has to pass, since it is the default when neither
        // a texture nor a rect is available.
        if (rect[2] < 0 || rect[3] < 0) return Fail(ctx, path + "rect", "of a positive size"), nullptr;
        auto s = std::make_unique<Sprite>();
        s->m_texture = Ref<Texture2D>(texture);
        s->m_rect = Engine::Rect(rect[0], rect[1], rect[2], rect[3]);
        // The document gives the pivot as a fraction of the rect, but the sprite stores it in the
        // rect's units: 0.5 of a width of 32 becomes 16.
        s->m_pivot = {pivot[0] * rect[2], pivot[1] * rect[3]};
        s->m_border = {border[0], border[1], border[2], border[3]};
        s->m_pixelsPerUnit = ppu;
        if (auto c = pick->find("caption"); c != pick->end()) {
            if (!c->is_string()) return Fail(ctx, path + "caption", "a string"), nullptr;
            s->SetCaption(c->get<std::string>());
        }
        // The name is taken as the sheet spells it, which can differ in case from the one asked
        // for, or altogether if the first entry was used. It was checked to be a string in the
        // loop above.
        s->SetName((*pick)["name"].get<std::string>());
        return s;
    }
};

// Fills a Font from a document. Numbers are read directly into the new object, so absent keys keep
// the Font's own defaults, and a failure discards the half-filled object.
struct FontLoader {
    static std::unique_ptr<Asset> Load(const Bytes& bytes, const AssetLoadContext& ctx) {
        json d;
        if (!ParseDoc(bytes, ctx, d)) return nullptr;
        auto f = std::make_unique<Font>();
        if (!Number(d, "advanceRatio", f->advanceRatio, ctx, "") || !Number(d, "spaceRatio", f->spaceRatio, ctx, "") ||
            !Number(d, "wideRatio", f->wideRatio, ctx, "") || !Number(d, "lineHeightRatio", f->lineHeightRatio, ctx, ""))
            return nullptr;
        if (auto a = d.find("advances"); a != d.end()) {
            if (!a->is_object()) return Fail(ctx, "advances", "an object"), nullptr;
            for (auto& [k, v] : a->items()) {
                std::u32string cps;
                // One character per key, in UTF-8.
                size_t i = 0;
                unsigned char c0 = k.empty() ? 0 : static_cast<unsigned char>(k[0]);
                // Finds the sequence length from the lead byte: 0xC3 shifted right by 5 is 6, so
                // two bytes. A byte that cannot start a character gives 0 and is refused below, as
                // is a key whose size differs from the length, such as "ab".
                int len = c0 < 0x80 ? 1 : (c0 >> 5) == 6 ? 2 : (c0 >> 4) == 14 ? 3 : (c0 >> 3) == 30 ? 4 : 0;
                if (k.empty() || len == 0 || k.size() != static_cast<size_t>(len))
                    return Fail(ctx, "advances." + k, "keyed by one character"), nullptr;
                // Strips the length bits from the lead byte, then adds six bits per following
                // byte. For "é", the bytes 0xC3 0xA9 give 0xC3 & 0x1F = 3, then 3 << 6 | 0x29 =
                // 0xE9.
                char32_t cp = len == 1 ? c0 : (c0 & (0x7F >> len));
                for (i = 1; i < k.size(); ++i) cp = (cp << 6) | (static_cast<unsigned char>(k[i]) & 0x3F);
                if (!v.is_number()) return Fail(ctx, "advances." + k, "a number"), nullptr;
                f->advances[cp] = v.get<float>();
            }
        }
        return f;
    }
};

namespace detail {

// The types are registered on the first call only, guarded by done, while the three asset loaders
// below are registered on every call.
void RegisterUiTypes() {
    static bool done = false;
    if (!done) {
        done = true;
        UiRegistration::Rect();
        UiRegistration::Canvases();
        UiRegistration::Graphics();
        UiRegistration::Layouts();
        UiRegistration::Controls();
        UiRegistration::Events();
        RegisterType<Texture2D>("Texture2D");
        RegisterType<Sprite>("Sprite");
        RegisterType<Font>("Font");
    }
    RegisterAssetLoader({&TypeOf<Texture2D>(), {".png", ".jpg", ".texture.json"},
                         [](const Bytes& b, const AssetLoadContext& ctx) -> std::unique_ptr<Asset> {
                             auto t = std::make_unique<Texture2D>();
                             // 13 is the length of ".texture.json". The size test comes first
                             // because a shorter path would make the subtraction wrap around, and
                             // compare would then throw.
                             if (ctx.path.size() >= 13 && ctx.path.compare(ctx.path.size() - 13, 13, ".texture.json") == 0) {
                                 json d;
                                 if (!ParseDoc(b, ctx, d)) return nullptr;
                                 // A missing width or height stays 0, which passes the range
                                 // check.
                                 float w = 0, h = 0;
                                 if (!Number(d, "width", w, ctx, "") || !Number(d, "height", h, ctx, "")) return nullptr;
                                 if (w < 0 || h < 0 || w > 65536 || h > 65536) return Fail(ctx, "width", "0 to 65536"), nullptr;
                                 // The JSON form carries only a size. Fractions are cut off by the
                                 // cast, so 64.9 becomes 64.
                                 return std::make_unique<Texture2D>(static_cast<int>(w), static_cast<int>(h));
                             }
                             // Paths with the other extensions are decoded from their bytes; a
                             // failed decode is logged and gives no asset.
                             if (!t->LoadImage(b)) {
                                 Debug::LogError(ctx.path + ": not a PNG or JPEG image");
                                 return nullptr;
                             }
                             return t;
                         }});
    RegisterAssetLoader({&TypeOf<Sprite>(), {".sprites.json"}, SpriteSheetLoader::Load});
    RegisterAssetLoader({&TypeOf<Font>(), {".font.json"}, FontLoader::Load});
}

}  // namespace detail

}  // namespace Engine
