/*
 * Drives template loading and the Instantiate family end to end on a live engine fixture. Most
 * tests describe a tree with TemplateBuilder or raw JSON, register it with Resources under a path,
 * load it as a dormant prototype, and then compare a copy with that prototype. Linker supplies the
 * reference, list and plain fields that loading has to fill and copying has to remap. Errors are
 * read back from the fixture's log and from errorCount, so a test can tell a refused document from
 * one that loaded with a fault in it.
 */
#include "engine/Template.h"

#include <gtest/gtest.h>

#include "engine/Fields.h"
#include "engine/Time.h"
#include "engine/testing/Diagnostics.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TemplateBuilder.h"

namespace Engine {
namespace {

using nlohmann::json;
using Testing::EngineFixture;
using Testing::TemplateBuilder;

// Probe component with one field per kind of value the tests need: an object reference, a
// component reference, an asset reference, a list of references and plain values. The JSON keys in
// the tests must match the names given to Field in SetUp, not the member names as such.
class Linker : public Behaviour {
    ENGINE_OBJECT(Linker, Behaviour)
public:
    Ref<SceneObject> target;
    Ref<Linker> peer;
    Ref<TextAsset> text;
    std::vector<Ref<Transform>> list;
    int count = 0;
    std::string label;
    Vector3 offset;
    // Set by Awake alone and not registered as a field, so a document cannot set it. Prototypes
    // keep it false, and a true value on a copy of a template therefore means that the copy itself
    // woke.
    bool awoke = false;

protected:
    void Awake() override { awoke = true; }
};

class TemplateTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up before any type or file is registered, because the lines
        // below already use the engine's registries.
        EngineFixture::SetUp();
        RegisterType<Linker>("Test.Linker")
            .Field("target", &Linker::target)
            .Field("peer", &Linker::peer)
            .Field("text", &Linker::text)
            .Field("list", &Linker::list)
            .Field("count", &Linker::count)
            .Field("label", &Linker::label)
            .Field("offset", &Linker::offset);
        // Stored with its extension but referred to without it: the documents below ask for
        // "Text/hello".
        Resources::AddFile("Text/hello.txt", "hello");
    }
};

TEST_F(TemplateTest, InstantiateRemapsReferencesInsideTheCopiedTree) {
    SceneObject* outside = SceneObject::Create("Outside");
    TemplateBuilder b("Window");
    // The second argument is the active state: Ok is created inactive, and the check on activeSelf
    // further down shows that the flag survives both loading and copying. In the calls that
    // follow, the path "" means the root, here Window, and "Panel" the child that holds Ok.
    b.Object("Panel/Ok", false)
        .Component("", "Test.Linker",
                   {{"target", {{"$ref", "Panel/Ok"}}},
                    {"peer", {{"$ref", "Panel"}, {"component", "Test.Linker"}}},
                    {"text", {{"$asset", "Text/hello"}, {"assetType", "TextAsset"}}},
                    {"list", json::array({{{"$ref", ""}}, {{"$ref", "Panel/Ok"}}})},
                    {"count", 3},
                    {"label", "root"},
                    {"offset", {1, 2, 3}}})
        .Component("Panel", "Test.Linker", {{"label", "panel"}})
        .Set("Panel", "transform", {{"localPosition", {5, 0, 0}}});
    SceneObjectTemplate* t = b.AddToResources("UI/Window");
    ASSERT_NE(t, nullptr);
    // A template can load with faults in it, so a non-null pointer is not enough; zero errors
    // shows that the references, the asset and the plain values were all accepted.
    EXPECT_EQ(t->errorCount(), 0) << log().Text();
    EXPECT_TRUE(t->root()->IsPrototype());
    EXPECT_FALSE(t->root()->GetComponent<Linker>()->awoke);  // a prototype never wakes

    SceneObject* copy = Instantiate(t);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Window(Clone)");
    auto* root = copy->GetComponent<Linker>();
    // Found through the copy's own transform, so the comparison below fails if target still points
    // at the prototype's Ok instead of the copied one.
    SceneObject* ok = copy->transform()->Find("Panel/Ok")->sceneObject();
    EXPECT_EQ(root->target.get(), ok);
    EXPECT_FALSE(ok->activeSelf());
    // A component reference needs two steps to remap: the copied Panel, then the Linker on it. The
    // root carries a Linker too, so a lookup that ignored the path would give the wrong one.
    EXPECT_EQ(root->peer.get(), copy->transform()->Find("Panel")->sceneObject()->GetComponent<Linker>());
    EXPECT_EQ(root->text->text(), "hello");
    ASSERT_EQ(root->list.size(), 2u);
    // The reference "" in a list of transforms resolves to the root's own transform, so references
    // inside containers are remapped like single ones.
    EXPECT_EQ(root->list[0].get(), copy->transform());
    EXPECT_EQ(root->count, 3);
    EXPECT_EQ(root->offset, Vector3(1, 2, 3));
    EXPECT_TRUE(root->awoke);
    EXPECT_EQ(copy->transform()->Find("Panel")->localPosition(), Vector3(5, 0, 0));

    // A copy of a live object: inside references follow, outside ones stay.
    root->peer = Ref<Linker>(outside->AddComponent<Linker>());
    // The source is now a live, already woken object instead of a prototype. Its target lies
    // inside the tree and must move to the second copy, while peer was just pointed at Outside and
    // must stay there.
    SceneObject* second = Instantiate(copy);
    auto* secondRoot = second->GetComponent<Linker>();
    EXPECT_EQ(secondRoot->target.get(), second->transform()->Find("Panel/Ok")->sceneObject());
    EXPECT_EQ(secondRoot->peer.get(), outside->GetComponent<Linker>());
    EXPECT_EQ(secondRoot->label, "root");
    EXPECT_EQ(log().ErrorCount(), 0u) << log().Text();
}

// Enough objects that the map from originals to copies grows several times while the tree is copied.
TEST_F(TemplateTest, EveryReferenceOfAWideTreeFollowsTheCopy) {
    // The rows form a ring: target is the next row and peer the previous one. Row 0 has target 1
    // and peer (0 + 600 - 1) % 600 = 599, and row 599 has target 0. References thus run both
    // forward to rows not yet copied and backward to rows already copied. Adding kRows before
    // subtracting keeps the index from going negative at row 0.
    constexpr int kRows = 600;
    TemplateBuilder b("List");
    for (int i = 0; i < kRows; ++i)
        b.Object("Row" + std::to_string(i))
            .Component("Row" + std::to_string(i), "Test.Linker",
                       {{"target", {{"$ref", "Row" + std::to_string((i + 1) % kRows)}}},
                        {"peer", {{"$ref", "Row" + std::to_string((i + kRows - 1) % kRows)}, {"component", "Test.Linker"}}}});
    SceneObjectTemplate* t = b.AddToResources("UI/List");
    ASSERT_NE(t, nullptr);
    SceneObject* copy = Instantiate(t);
    ASSERT_NE(copy, nullptr);
    // Checked before the loop so that GetChild stays in range. The loop also relies on children
    // keeping the order in which the builder added them, since child i is taken to be Row i.
    ASSERT_EQ(copy->transform()->childCount(), kRows);
    for (int i = 0; i < kRows; ++i) {
        auto* row = copy->transform()->GetChild(i)->sceneObject()->GetComponent<Linker>();
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->target.get(), copy->transform()->GetChild((i + 1) % kRows)->sceneObject()) << i;
        EXPECT_EQ(row->peer.get(), copy->transform()->GetChild((i + kRows - 1) % kRows)->sceneObject()->GetComponent<Linker>())
            << i;
    }
    EXPECT_EQ(log().ErrorCount(), 0u) << log().Text();
}

// Has two references of the same kind, of which the test registers one at first and the other
// after a copy was made. Comparing them shows what registration alone changes.
class LateLinker : public Behaviour {
    ENGINE_OBJECT(LateLinker, Behaviour)
public:
    Ref<SceneObject> first;
    Ref<SceneObject> second;
};

// The reference fields a copy remaps are kept per type: one registered after a copy is remapped too.
TEST_F(TemplateTest, AReferenceFieldRegisteredAfterACopyFollowsTheNextCopy) {
    RegisterType<LateLinker>("Test.LateLinker").Field("first", &LateLinker::first);
    SceneObject* original = SceneObject::Create("Original");
    SceneObject* kid = SceneObject::Create("Kid");
    kid->transform()->SetParent(original->transform());
    auto* link = original->AddComponent<LateLinker>();
    // Both references start on the same child, so any difference between them in the copy comes
    // from the registration and not from the target.
    link->first = Ref<SceneObject>(kid);
    link->second = Ref<SceneObject>(kid);
    SceneObject* copy = Instantiate(original);
    auto* copied = copy->GetComponent<LateLinker>();
    SceneObject* copiedKid = copy->transform()->GetChild(0)->sceneObject();
    EXPECT_EQ(copied->first.get(), copiedKid);
    EXPECT_EQ(copied->second.get(), kid);  // not a registered field: copied as it stands
    // Registering the type again under the same name adds a field to it; first is not repeated
    // here, yet the next copy must still remap it. If the list of reference fields kept from the
    // first copy were not renewed, second would go on pointing at the original's Kid.
    RegisterType<LateLinker>("Test.LateLinker").Field("second", &LateLinker::second);
    SceneObject* again = Instantiate(original);
    auto* linked = again->GetComponent<LateLinker>();
    SceneObject* againKid = again->transform()->GetChild(0)->sceneObject();
    EXPECT_EQ(linked->first.get(), againKid);
    EXPECT_EQ(linked->second.get(), againKid);
}

// The values are picked to show loss in either encoding: names and labels beyond ASCII, a negative
// count, and fractions such as 0.1 and 1e-7 that binary floating point cannot hold exactly. The
// CBOR result is compared with the text result, so both must round to the same floats.
TEST_F(TemplateTest, ATemplateInCborBuildsTheSamePrototypeAsItsText) {
    TemplateBuilder b("Window");
    b.Object("Panel/Ok", false)
        .Object("Panel/\u00c9t\u00e9")
        .Component("", "Test.Linker",
                   {{"target", {{"$ref", "Panel/Ok"}}},
                    {"text", {{"$asset", "Text/hello"}, {"assetType", "TextAsset"}}},
                    {"count", -7},
                    {"label", "\u65e5\u672c \U0001F600"},
                    {"offset", {0.1, -2.5, 1e-7}}})
        .Set("Panel", "transform", {{"localPosition", {5, 0.3, 0}}});
    Resources::AddFile("Forms/Text.template.json", b.Text());
    // The file keeps the .template.json ending although it holds CBOR, so the loader has to
    // recognise the encoding from the content and not from the name.
    Resources::AddFile("Forms/Cbor.template.json", json::to_cbor(b.Document()));
    auto* text = Resources::Load<SceneObjectTemplate>("Forms/Text");
    auto* cbor = Resources::Load<SceneObjectTemplate>("Forms/Cbor");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(cbor, nullptr) << log().Text();
    EXPECT_EQ(cbor->errorCount(), 0) << log().Text();
    // Compares both trees as text in one go. The checks after it compare the Linker's values
    // directly, so they do not depend on what the dump prints or how it rounds.
    EXPECT_EQ(Engine::DumpTree(cbor->root()), Engine::DumpTree(text->root()));
    const Linker* a = text->root()->GetComponent<Linker>();
    const Linker* c = cbor->root()->GetComponent<Linker>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->target.get(), cbor->root()->transform()->Find("Panel/Ok")->sceneObject());
    EXPECT_EQ(c->text->text(), "hello");
    EXPECT_EQ(c->count, a->count);
    EXPECT_EQ(c->label, a->label);
    EXPECT_EQ(c->offset, a->offset);
    EXPECT_EQ(cbor->root()->transform()->Find("Panel")->localPosition(), text->root()->transform()->Find("Panel")->localPosition());

    // A cut one is refused with its reason, as bad text is.
    std::vector<uint8_t> cut = json::to_cbor(b.Document());
    // Half of a valid document still begins like CBOR, so it takes the CBOR path and fails inside
    // it. The log has to carry both the path of the file and the reason.
    cut.resize(cut.size() / 2);
    Resources::AddFile("Forms/Cut.template.json", std::move(cut));
    EXPECT_EQ(Resources::Load<SceneObjectTemplate>("Forms/Cut"), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "Forms/Cut")) << log().Text();
    EXPECT_TRUE(log().Contains(LogType::Error, "CBOR ends early")) << log().Text();
}

TEST_F(TemplateTest, CopyUnderInactiveParentDoesNotWake) {
    SceneObjectTemplate* t = TemplateBuilder("Item").Component("", "Test.Linker").AddToResources("UI/Item");
    SceneObject* parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    SceneObject* copy = Instantiate(t, parent->transform());
    // The object is active itself but its parent is not, so waking is put off rather than skipped:
    // activating the parent below must wake it then.
    EXPECT_FALSE(copy->GetComponent<Linker>()->awoke);
    parent->SetActive(true);
    EXPECT_TRUE(copy->GetComponent<Linker>()->awoke);
}

TEST_F(TemplateTest, NestedTemplatesAreCopiedIn) {
    TemplateBuilder("Icon").Component("", "Test.Linker", {{"label", "icon"}}).AddToResources("UI/Icon");
    TemplateBuilder b("Card");
    b.Object("Slot").Nest("Slot", "UI/Icon");
    SceneObjectTemplate* t = b.AddToResources("UI/Card");
    SceneObject* copy = Instantiate(t);
    // The nested root keeps its template's name, Icon, without the "(Clone)" suffix that
    // Instantiate gives to the outer root; a path lookup into a nested template depends on this.
    Transform* icon = copy->transform()->Find("Slot/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sceneObject()->GetComponent<Linker>()->label, "icon");
}

// Counts the components made, by a template's reading or by a copy.
class Counted : public Component {
    ENGINE_OBJECT(Counted, Component)
public:
    Counted() { ++made; }
    // A copy constructor does not run the default one, so it has to count for itself. The base is
    // passed on explicitly, as it would otherwise be default constructed and lose its state.
    Counted(const Counted& other) : Component(other) { ++made; }
    // Shared by all instances and never lowered on destruction, so it counts constructions, not
    // living components. It has to be reset before each load that is measured.
    static inline int made = 0;
};

TEST_F(TemplateTest, NestedTemplatesThatFanOutStopAtTheObjectBudget) {
    RegisterType<Counted>("Test.Counted");
    // Level 0: a root and 9 children; each further level: a root and 10 copies of the level below.
    std::string leaf = R"({"format":"template/1","root":{"components":[{"type":"Test.Counted"}],"children":[)";
    // The comma goes before each child but the first, which keeps the list valid JSON. With the
    // root's own component this makes 10 Counted in level 0.
    for (int i = 0; i < 9; ++i) leaf += std::string(i ? "," : "") + R"({"components":[{"type":"Test.Counted"}]})";
    Resources::AddFile("Fan/L0.template.json", leaf + "]}}");
    // With 10 objects at level 0, level 1 holds 1 + 10 * 10 = 101, level 2 holds 1 + 10 * 101 =
    // 1,011 and level 3 holds 10,111, still under the budget. Only the leaves carry Counted, so
    // level n would hold 10 to the power n + 1 of them.
    for (int level = 1; level <= 6; ++level) {
        std::string doc = R"({"format":"template/1","root":{"children":[)";
        for (int i = 0; i < 10; ++i)
            doc += std::string(i ? "," : "") + R"({"$template":"Fan/L)" + std::to_string(level - 1) + "\"}";
        Resources::AddFile("Fan/L" + std::to_string(level) + ".template.json", doc + "]}}");
    }
    Counted::made = 0;
    SceneObjectTemplate* three = Resources::Load<SceneObjectTemplate>("Fan/L3");
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(Counted::made, 10000 + 1000 + 100 + 10);  // each level's own build and its copies
    Counted::made = 0;
    SceneObjectTemplate* six = Resources::Load<SceneObjectTemplate>("Fan/L6");
    // Level 4 would hold 101,111 objects: refused, so the levels above it hold none of it.
    EXPECT_TRUE(log().Contains(LogType::Error, "more than 100000 objects")) << log().Text();
    // The level that passes the budget is refused as a whole, while level 6, checked next, still
    // loads: a failed nesting is an error in the outer template but does not make it null.
    EXPECT_EQ(Resources::Load<SceneObjectTemplate>("Fan/L4"), nullptr);
    ASSERT_NE(six, nullptr);
    // Unchecked, level 6 alone would need ten million Counted. The loose bound leaves room for the
    // work done before level 4 was refused, yet fails if the fan-out runs on.
    EXPECT_LT(Counted::made, 200000);
}

TEST_F(TemplateTest, TemplatesThatIncludeEachOtherAreRefused) {
    // The entry gives the nested root the name "B", since the template's own root has none; the
    // lookup of "B" below needs it.
    Resources::AddFile("Loop/A.template.json", R"({"format":"template/1","root":{"children":[{"$template":"Loop/B","name":"B"}]}})");
    Resources::AddFile("Loop/B.template.json", R"({"format":"template/1","root":{"children":[{"$template":"Loop/A"}]}})");
    Resources::AddFile("Loop/Self.template.json", R"({"format":"template/1","root":{"children":[{"$template":"Loop/Self"}]}})");
    // A nests B, whose own nesting of A is refused while A is being built.
    auto* a = Resources::Load<SceneObjectTemplate>("Loop/A");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "includes itself")) << log().Text();
    ASSERT_NE(a->root()->transform()->Find("B"), nullptr);
    // B itself was kept and copied into A. Just its nested A is left out, so the cycle ends with
    // an empty B instead of the loss of the whole tree.
    EXPECT_EQ(a->root()->transform()->Find("B")->childCount(), 0);
    EXPECT_EQ(Resources::Load<SceneObjectTemplate>("Loop/B")->errorCount(), 1);
    auto* self = Resources::Load<SceneObjectTemplate>("Loop/Self");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->errorCount(), 1);
}

// A template whose root nests `depth` levels of children (about 14 bytes a level).
std::string DeepChildren(int depth) {
    // A depth of 1 gives {"format":"template/1","root":{"children":[{}]}}: the first loop opens
    // the levels, "{}" is the innermost object, and the second loop closes as many as were opened.
    std::string text = R"({"format":"template/1","root":)";
    for (int i = 0; i < depth; ++i) text += R"({"children":[)";
    text += "{}";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "}";
}

TEST_F(TemplateTest, BadDocumentsGiveClearErrors) {
    // One row per fault. Rows with loads set to false are faults in the document as a whole, which
    // give null; the others are faults in one value or component, where the rest of the template
    // must still come back.
    struct Case {
        const char* name;
        std::string text;
        bool loads;
        const char* message;
    } cases[] = {
        {"not json", "{\"format\":\"template/1\",", false, "not valid JSON"},
        {"no root", R"({"format":"template/1"})", false, "not a template document"},
        {"wrong format", R"({"format":"scene/1","root":{}})", false, "not a template document"},
        {"unknown type", R"({"format":"template/1","root":{"components":[{"type":"Nope"}]}})", true, "unknown component type"},
        {"unknown field", R"({"format":"template/1","root":{"components":[{"type":"Test.Linker","nope":1}]}})", true,
         "unknown field \"nope\""},
        {"wrong value", R"({"format":"template/1","root":{"components":[{"type":"Test.Linker","count":"x"}]}})", true,
         "must be an integer"},
        {"dangling ref", R"({"format":"template/1","root":{"components":[{"type":"Test.Linker","target":{"$ref":"a/b"}}]}})",
         true, "does not resolve"},
        {"missing asset",
         R"({"format":"template/1","root":{"components":[{"type":"Test.Linker","text":{"$asset":"Text/none"}}]}})", true,
         "not found"},
        {"unknown layer", R"({"format":"template/1","root":{"layer":"Nowhere"}})", true, "unknown layer"},
        {"format not a text", R"({"format":5,"root":{}})", false, "not a template document"},
        {"deep children", DeepChildren(50000), false, "nested deeper than"},
        {"float out of range",
         R"({"format":"template/1","root":{"components":[{"type":"Test.Linker","offset":[1e300,0,0]}]}})", true,
         "numbers in range"},
        {"asset type not a name",
         R"({"format":"template/1","root":{"components":[{"type":"Test.Linker","text":{"$asset":"Text/hello","assetType":{"a":[1,2]}}}]}})",
         true, "must name a registered type"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a message from an earlier case cannot satisfy this one
        // and the size check measures one case alone.
        log().Clear();
        std::string path = std::string("Bad/") + c.name;
        Resources::AddFile(path + ".template.json", c.text);
        auto* t = Resources::Load<SceneObjectTemplate>(path);
        EXPECT_EQ(t != nullptr, c.loads) << c.name;
        EXPECT_TRUE(log().Contains(LogType::Error, c.message)) << c.name << "\n" << log().Text();
        if (t) {
            // Exactly one: a single fault must neither go uncounted nor set off further errors.
            EXPECT_EQ(t->errorCount(), 1) << c.name;
        }
        // The text with 50,000 nested levels is hundreds of kilobytes long, so a message that
        // quoted its input would break this bound at once.
        EXPECT_LT(log().Text().size(), 1000u) << c.name << ": the document is not quoted";
    }
    // A path with no file behind it, and one that climbs out of the resource root, both end in
    // null rather than in an exception.
    EXPECT_EQ(Resources::Load<SceneObjectTemplate>("Bad/absent"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("../escape"), nullptr);
}

TEST_F(TemplateTest, InstantiateAsyncCompletesNextFrameAndCanBeCancelled) {
    SceneObjectTemplate* t = TemplateBuilder("Fx").AddToResources("Fx/Hit");
    SceneObject* parent = SceneObject::Create("Parent");
    auto op = InstantiateAsync(t, parent->transform());
    auto cancelled = InstantiateAsync(t, parent->transform());
    // Disposed before a frame has run, so this request must leave nothing behind; the child count
    // of 1 after the frame proves that just the other one was carried out.
    cancelled->Dispose();
    // Still empty straight after the calls: the copy is made at the frame boundary, not inside
    // InstantiateAsync.
    EXPECT_EQ(parent->transform()->childCount(), 0);
    RunFrames(1);
    ASSERT_TRUE(op->isDone());
    ASSERT_NE(op->result(), nullptr);
    EXPECT_EQ(op->result()->transform()->parent(), parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 1);
    // A parent that dies first gets no instance.
    auto orphan = InstantiateAsync(t, parent->transform());
    // The parent goes while the request is pending. The operation must notice this at the frame
    // boundary instead of attaching a copy to a destroyed transform.
    DestroyImmediate(parent);
    RunFrames(1);
    EXPECT_EQ(orphan->result(), nullptr);
}

TEST_F(TemplateTest, WorldPositionStaysKeepsTheOriginalPlacement) {
    SceneObject* original = SceneObject::Create("O");
    original->transform()->SetLocalPosition({1, 2, 3});
    SceneObject* parent = SceneObject::Create("P");
    parent->transform()->SetLocalPosition({10, 0, 0});
    // By default the local position is carried over, so under a parent at (10, 0, 0) this copy
    // stands at (11, 2, 3) in the world.
    EXPECT_EQ(Instantiate(original, parent->transform())->transform()->localPosition(), Vector3(1, 2, 3));
    // With true the world position is kept instead, which makes the local position (-9, 2, 3)
    // under the same parent.
    EXPECT_EQ(Instantiate(original, parent->transform(), true)->transform()->position(), Vector3(1, 2, 3));
    // The given position replaces the original's (1, 2, 3) and is not added to it.
    EXPECT_EQ(Instantiate(original, Vector3(0, 5, 0), Quaternion::identity())->transform()->position(), Vector3(0, 5, 0));
}

}  // namespace
}  // namespace Engine
