// UI components in object documents: every type by its registered name, fields read strictly.

#include <gtest/gtest.h>

#include "engine/Template.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TemplateBuilder.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

using nlohmann::json;
using Testing::TemplateBuilder;

// Checks the UI registrations from the document side: that types can be found by name, that a
// filled-in template loads and instantiates with the values it was given, and that bad values are
// reported under the right field name. The tests build documents with TemplateBuilder, add them to
// Resources, and then look at the error count, the log or an instantiated copy. The fixture adds
// nothing to EngineFixture.
class UiTemplateTest : public Testing::EngineFixture {};

// A type added to the UI registrations has to be added to this list by hand to be covered.
TEST_F(UiTemplateTest, EveryComponentTypeIsRegistered) {
    const char* names[] = {"RectTransform", "Canvas", "CanvasScaler", "CanvasGroup", "CanvasRenderer", "GraphicRaycaster",
                           "EventSystem", "EventTrigger", "Text", "Image", "RawImage", "Shadow", "Outline", "Mask",
                           "RectMask2D", "SortingGroup", "Button", "Toggle", "ToggleGroup", "Slider", "InputField",
                           "Dropdown", "PolygonCollider2D", "ScrollRect", "HorizontalLayoutGroup", "VerticalLayoutGroup",
                           "GridLayoutGroup", "LayoutElement", "ContentSizeFitter", "LoopListView", "LoopListViewItem",
                           "Texture2D", "Sprite", "Material", "Font"};
    for (const char* n : names) {
        const TypeInfo* t = FindType(n);
        // ASSERT and not EXPECT, because the next line dereferences t.
        ASSERT_NE(t, nullptr) << n;
        // Being findable is not enough: the type must also have a create function.
        EXPECT_TRUE(t->create) << n;
    }
}

// Loads one window that uses many of the field readers together, then checks an instantiated copy.
// Names, numbers, nested objects, assets and references are mixed on purpose, and several fields
// belong to base types, such as "color" on Image and "padding" on VerticalLayoutGroup.
TEST_F(UiTemplateTest, FieldsLoadAndReferencesFollowTheCopy) {
    Resources::AddFile("Atlas/atlas.texture.json", std::string_view(R"({"width":64,"height":64})"));
    // The sheet refers to the texture file added above, and its sprite's name matches the last
    // part of the path that the Image asks for.
    Resources::AddFile("Atlas/icon_gold.sprites.json",
                       std::string_view(R"({"texture":"Atlas/atlas","sprites":[{"name":"icon_gold","rect":[0,0,32,32],"border":[8,8,8,8]}]})"));
    TemplateBuilder b("Win");
    b.Set("", "rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}})
        .Component("", "Canvas", {{"overrideSorting", true}, {"sortingOrder", 7}, {"sortingLayerName", "Actor"}})
        .Component("", "CanvasGroup", {{"alpha", 0.5}})
        .Component("", "ToggleGroup", {{"allowSwitchOff", true}})
        .Object("Icon")
        .Component("Icon", "Image", {{"sprite", {{"$asset", "Atlas/icon_gold"}, {"assetType", "Sprite"}}}, {"type_", "Sliced"},
                                     {"fillCenter", false}, {"color", "#80808080"}})
        .Component("Icon", "Outline", {{"effectColor", {0, 0, 0, 1}}, {"effectDistance", {2, -2}}})
        .Object("Label")
        .Component("Label", "Text", {{"text", "Hi"}, {"alignment", "MiddleCenter"}, {"fontSize", 22},
                                     {"horizontalOverflow", "Overflow"}})
        .Object("Tab")
        .Component("Tab", "Toggle", {{"isOn", false}, {"group", {{"$ref", ""}}}, {"transition", "SpriteSwap"},
                                     {"colors", {{"pressedColor", "#ff0000"}, {"fadeDuration", 0.2}}}})
        .Object("List")
        .Component("List", "ScrollRect", {{"content", {{"$ref", "List/Content"}}}, {"movementType", 2}})
        .Component("List", "VerticalLayoutGroup", {{"padding", {1, 2, 3, 4}}, {"spacing", 5}, {"childAlignment", "LowerRight"}})
        .Object("List/Content")
        .Set("List/Content", "rect", json::object())
        .Component("List/Content", "GridLayoutGroup", {{"constraint", "FixedRowCount"}, {"cellSize", {10, 20}}})
        .Object("Entry")
        .Component("Entry", "InputField", {{"contentType", "Pin"}, {"characterLimit", 4}})
        .Component("Entry", "Dropdown", {{"options", json::array({"a", {{"text", "b"}}})}, {"value", 1}});
    SceneObjectTemplate* t = b.AddToResources("UI/Win");
    ASSERT_NE(t, nullptr);
    // The log is printed on failure, since the count alone does not say which field was refused.
    ASSERT_EQ(t->errorCount(), 0) << log().Text();
    SceneObject* w = Instantiate(t);
    // Paths are relative to the window's root. A wrong path is not reported by this helper, so it
    // has to match an object built above.
    auto find = [&](const char* p) { return w->transform()->Find(p)->sceneObject(); };

    Canvas* c = w->GetComponent<Canvas>();
    EXPECT_EQ(c->sortingOrder(), 7);
    EXPECT_EQ(c->sortingLayerName(), "Actor");
    EXPECT_FLOAT_EQ(w->GetComponent<CanvasGroup>()->alpha(), 0.5f);
    Image* img = find("Icon")->GetComponent<Image>();
    ASSERT_NE(img->sprite(), nullptr);
    // The border comes from the sprite sheet and not from the template, so this also shows that
    // the asset was loaded.
    EXPECT_EQ(img->sprite()->border(), Vector4(8, 8, 8, 8));
    EXPECT_EQ(img->type(), Image::Type::Sliced);
    EXPECT_FALSE(img->fillCenter());
    EXPECT_EQ(find("Icon")->GetComponent<Outline>()->effectDistance(), Vector2(2, -2));
    Text* label = find("Label")->GetComponent<Text>();
    EXPECT_EQ(label->text(), "Hi");
    EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(label->horizontalOverflow(), HorizontalWrapMode::Overflow);
    Toggle* tab = find("Tab")->GetComponent<Toggle>();
    EXPECT_EQ(tab->group(), w->GetComponent<ToggleGroup>());  // the copy's group, not the template's
    EXPECT_EQ(tab->transition(), Selectable::Transition::SpriteSwap);
    EXPECT_EQ(tab->colors.pressedColor, Color::red());
    // fadeDuration is a number inside "colors", which the reader handles apart from the colour
    // slots.
    EXPECT_FLOAT_EQ(tab->colors.fadeDuration, 0.2f);
    ScrollRect* sr = find("List")->GetComponent<ScrollRect>();
    EXPECT_EQ(sr->content(), find("List/Content")->transform());
    // The document gives movementType as 2, the third name in its list, which shows that numbers
    // work as well as names.
    EXPECT_EQ(sr->movementType, ScrollRect::MovementType::Clamped);
    auto* v = find("List")->GetComponent<VerticalLayoutGroup>();
    // Padding was written as [1, 2, 3, 4], so the last value is the bottom one.
    EXPECT_EQ(v->padding().bottom, 4);
    EXPECT_EQ(v->childAlignment(), TextAnchor::LowerRight);
    EXPECT_EQ(find("List/Content")->GetComponent<GridLayoutGroup>()->constraint, GridLayoutGroup::Constraint::FixedRowCount);
    InputField* in = find("Entry")->GetComponent<InputField>();
    EXPECT_EQ(in->contentType(), InputField::ContentType::Pin);
    // The loaded characterLimit of 4 applies to text set afterwards, so six characters are cut to
    // four.
    in->SetText("123456");
    EXPECT_EQ(in->text(), "1234");
    Dropdown* dd = find("Entry")->GetComponent<Dropdown>();
    ASSERT_EQ(dd->options.size(), 2u);
    // The first option was written as a plain string and the second as an object; both forms end
    // up in the same list.
    EXPECT_EQ(dd->options[1].text, "b");
    EXPECT_EQ(dd->value(), 1);
}

// Each case holds exactly one mistake. It must add one error, and the log must contain the field's
// full name in quotes.
TEST_F(UiTemplateTest, WrongValuesAreErrorsNamingTheField) {
    // For nested values the expected name includes the path, such as a key within "colors" or an
    // index within "options".
    struct Case {
        const char* type;
        json fields;
        const char* field;
    } cases[] = {
        {"Image", {{"type_", "Wavy"}}, "type"},  // written "type_", named "type"
        {"Image", {{"type_", 9}}, "type"},
        {"Text", {{"fontSize", "big"}}, "fontSize"},
        {"Text", {{"alignment", true}}, "alignment"},
        {"VerticalLayoutGroup", {{"padding", {1, 2}}}, "padding"},
        {"Button", {{"colors", {{"pressedColor", "nope"}}}}, "colors.pressedColor"},
        {"Button", {{"colors", {{"tint", 1}}}}, "colors.tint"},
        {"Dropdown", {{"options", {1}}}, "options[0]"},
        {"ScrollRect", {{"content", 5}}, "content"},
    };
    for (const Case& c : cases) {
        TemplateBuilder b("W");
        b.Set("", "rect", json::object()).Component("", c.type, c.fields);
        // Clearing the log keeps a message from an earlier case from satisfying this one's search.
        log().Clear();
        // The case's index in the array makes the path unique, so each template is stored under a
        // name of its own.
        SceneObjectTemplate* t = b.AddToResources(std::string("UI/Bad") + std::to_string(&c - cases));
        // A bad field does not prevent the template from being made; it is counted as an error on
        // it.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->errorCount(), 1) << c.type << " " << c.field;
        // The quotes are part of the search, so "type" is not satisfied by "type_" in the message.
        EXPECT_NE(log().Text().find(std::string("\"") + c.field + "\""), std::string::npos) << c.field << "\n" << log().Text();
    }
}

}  // namespace
}  // namespace Engine
