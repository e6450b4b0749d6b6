/*
 * Turns JSON documents, or CBOR for templates, into trees of scene objects, and copies such trees
 * into the running world. DocumentBuilder makes loose objects and postpones references between
 * them until the whole document is built; a template then keeps the result as a prototype, while a
 * scene hands it to the World. Instantiating runs TreeCopier over a prototype or a live object,
 * redirects references to the copies, and places the new tree. In both paths into the world,
 * WakeTree comes last, after links, active state and references are settled.
 */
#include "engine/Template.h"

#include <algorithm>
#include <set>

#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/Fields.h"
#include "engine/JsonParse.h"
#include "engine/WorkMeter.h"
#include "engine/detail/World.h"

namespace Engine {

using detail::Access;
using detail::W;
using detail::World;
using json = nlohmann::json;

namespace detail {
void EnsureAssetLoaders();
}

// Gives the functions here a way to a template's members. FromJson fills them once the build has
// succeeded, and BuildNested reads the object count to charge the budget before it copies
// anything.
struct TemplateAccess {
    static std::vector<std::unique_ptr<SceneObject>>& Objects(SceneObjectTemplate& t) { return t.m_objects; }
    static void SetRoot(SceneObjectTemplate& t, SceneObject* r, int errors) {
        t.m_root = r;
        t.m_errors = errors;
    }
};

namespace {

// A document (a template with the templates it nests, or a scene) makes at most this many objects:
// nested templates multiply, and a few kilobytes of them would otherwise make millions.
constexpr size_t kMaxDocumentObjects = 100000;
// Templates loading one another while they are built, at most this deep.
constexpr size_t kMaxTemplateLoadNesting = 16;

// The chain of template paths under construction on this thread, outermost first. FromJson pushes
// and pops it, so while A loads B the list is A, B, and a request for A can be recognised as a
// cycle. Being per thread, it does not mix loads that run side by side.
std::vector<std::string>& TemplatesBeingBuilt() {
    static thread_local std::vector<std::string> paths;
    return paths;
}

bool HasFormat(const json& document, std::string_view format) {
    auto it = document.find("format");
    // The type is tested before the conversion because get<std::string>() throws on a value that
    // is not a string.
    return it != document.end() && it->is_string() && it->get<std::string>() == format;
}

// Links both directions, parent pointer and child list, and nothing else: scene membership and
// active state are left to the caller. The child must not have a parent yet, since it is not taken
// out of an earlier parent's list. A null parent leaves it a root.
void Attach(SceneObject* child, SceneObject* parent) {
    if (!parent) return;
    Access::Parent(child->transform()) = parent->transform();
    ++detail::RectEpoch();
    Access::Children(parent->transform()).push_back(child->transform());
}

void ReplaceTransform(SceneObject* o, std::unique_ptr<Transform> t) { o->ReplaceTransform(std::move(t)); }

// Derives the effective state from the top down: an object is active only if it and all its
// ancestors are. An object with activeSelf true under an inactive parent gets false, and so does
// everything below it. Call it after the tree is linked, passing true for a root.
void ComputeActive(SceneObject* o, bool parentActive) {
    bool a = o->activeSelf() && parentActive;
    Access::SetActiveInHierarchyRaw(o, a);
    for (int i = 0; i < o->transform()->childCount(); ++i) ComputeActive(o->transform()->GetChild(i)->sceneObject(), a);
}

// Copy and BuildNode set the flag on each object as it is made; this clears it for a whole tree
// once that tree has its place in the world. Objects held by a template are never passed through
// here, so they keep the flag.
void SetBuildingTree(SceneObject* o, bool v) {
    Access::SetBuilding(o, v);
    for (int i = 0; i < o->transform()->childCount(); ++i) SetBuildingTree(o->transform()->GetChild(i)->sceneObject(), v);
}

// Deep copy into loose objects; references are remapped afterwards.
struct TreeCopier {
    bool prototype = false;
    // Receives ownership of each object made. It must be set before Copy is called, which uses it
    // without a check.
    std::vector<std::unique_ptr<SceneObject>>* out = nullptr;
    // Pairs each source object, transform and component with its copy, for Remap to look up.
    RefMap map;
    std::vector<Component*> copies;

    // Copies parent first, then children by recursion, so out lists a parent ahead of its
    // descendants. Only the top object takes the name given by the caller; the others keep their
    // own. The result is the copy of src, still loose, with references not yet redirected.
    SceneObject* Copy(const SceneObject* src, SceneObject* parent, std::string name) {
        const Transform* st = src->transform();
        std::unique_ptr<Transform> transform;
        // Only a transform of a derived type is cloned here. For a plain one the pointer stays
        // null, and the position, rotation and scale set below carry over its state.
        if (&st->GetType() != &TypeOf<Transform>() && st->GetType().clone)
            transform.reset(static_cast<Transform*>(st->GetType().clone(*st).release()));
        auto made = W().NewLooseObject(std::move(name), std::move(transform), src->componentCount());
        SceneObject* o = made.get();
        out->push_back(std::move(made));
        Access::SetBuilding(o, true);
        Access::SetPrototype(o, prototype);
        o->SetLayer(src->layer());
        o->SetTag(src->tag());
        Access::SetActiveSelfRaw(o, src->activeSelf());
        Access::Children(o->transform()).reserve(static_cast<size_t>(st->childCount()));
        o->transform()->SetLocalPosition(st->localPosition());
        o->transform()->SetLocalRotation(st->localRotation());
        o->transform()->SetLocalScale(st->localScale());
        map.Add(src, o);
        map.Add(st, o->transform());
        copies.push_back(o->transform());
        // Starts at 1 because slot 0 holds the transform, which has been dealt with above.
        for (size_t i = 1; i < src->componentCount(); ++i) {
            const Component* c = src->GetComponentAt(i);
            const TypeInfo& type = c->GetType();
            std::unique_ptr<Object> copy;
            // A clone carries the field values over, a created component has just its defaults,
            // and a type that offers neither is left out while the rest of the object is still
            // copied.
            if (type.clone) {
                copy = type.clone(*c);
            } else if (type.create) {
                Debug::LogWarning("Component " + type.name + " cannot be copied; the copy has its default values");
                copy = type.create();
            } else {
                Debug::LogError("Component " + type.name + " cannot be copied; the copy goes without it");
                continue;
            }
            Component* cc = o->AddComponentObject(std::unique_ptr<Component>(static_cast<Component*>(copy.release())));
            map.Add(c, cc);
            copies.push_back(cc);
        }
        Attach(o, parent);
        for (int i = 0; i < st->childCount(); ++i) {
            const SceneObject* child = st->GetChild(i)->sceneObject();
            Copy(child, o, child->name());
        }
        return o;
    }

    // Must wait until Copy has returned for the top object. A component on the first child may
    // refer to the second child, whose copy is not in the map until its turn comes.
    void Remap() {
        for (Component* c : copies)
            for (const FieldInfo* f : c->GetType().RemapFields()) f->remap(*c, map);
    }
};

// Reads object documents (templates and scenes) into loose objects.
struct DocumentBuilder : LoadContext {
    // Its path starts each error message, and its bundle is handed to the search when the document
    // names an asset.
    AssetLoadContext asset;
    bool prototype = false;
    // Decides how reference paths are read: from the root of the object's own tree for a template,
    // or with a root's name as the first segment for a scene.
    bool sceneMode = false;
    // Counts the problems that were logged. They do not stop the build: a template is still
    // returned and carries this count.
    int errors = 0;
    int depth = 0;
    // Set once the objects would pass kMaxDocumentObjects: the document is refused whole.
    bool overBudget = false;
    std::set<std::string> failedNested;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    // The root of the tree being built now; DeferObjectRef stores it so that a template path can
    // be followed from there later.
    SceneObject* currentRoot = nullptr;
    // A reference waiting for its target. The JSON is copied, while wanted points at the type
    // description, which must stay alive until ResolveAll.
    struct Deferred {
        json ref;
        const TypeInfo* wanted;
        std::function<void(Object*)> set;
        SceneObject* root;
    };
    std::vector<Deferred> deferred;

    // What was built but not handed on goes children first, as a template's objects do.
    ~DocumentBuilder() {
        while (!objects.empty()) objects.pop_back();
    }

    void Error(const std::string& message) override {
        ++errors;
        Debug::LogError(asset.path + ": " + message);
    }

    // References cannot be looked up while fields are read, because components are built before
    // the children of their object and a path may name something further on in the document.
    void DeferObjectRef(const json& value, const TypeInfo& wanted, std::function<void(Object*)> set) override {
        deferred.push_back({value, &wanted, std::move(set), currentRoot});
    }

    // Open bundles come first and Resources is the fallback, so an asset in a bundle hides one of
    // the same name in Resources.
    Object* FindAsset(const std::string& name, const TypeInfo& type) {
        if (Object* o = AssetBundle::LoadFromOpenBundles(name, type, asset.bundle)) return o;
        return Resources::Load(name, type);
    }

    Object* ResolveAsset(const json& value, const TypeInfo& wanted) override {
        if (!value.contains("$asset") || !value["$asset"].is_string()) {
            Error("field \"" + currentField + "\": \"$asset\" must be a name");
            return nullptr;
        }
        std::string name = value["$asset"].get<std::string>();
        const TypeInfo* type = &wanted;
        // The document may ask for a type other than the field's own. A name that is not
        // registered is an error, not a reason to fall back to the field's type.
        if (value.contains("assetType")) {
            type = value["assetType"].is_string() ? FindType(value["assetType"].get<std::string>()) : nullptr;
            if (!type) {
                Error("field \"" + currentField + "\": \"assetType\" must name a registered type");
                return nullptr;
            }
        }
        Object* o = FindAsset(name, *type);
        if (!o) Error("field \"" + currentField + "\": asset \"" + name + "\" (" + type->name + ") not found");
        return o;
    }

    // Every member but the one named skip (a component's "type").
    void ReadFields(Object& target, const json& values, std::string_view skip = {}) {
        const TypeInfo& type = target.GetType();
        for (auto& [key, value] : values.items()) {
            if (!skip.empty() && key == skip) continue;
            // In a component "type" names the component class, so a field that is itself called
            // "type" is written "type_". The skip test above looks at the raw key and therefore
            // lets "type_" through.
            std::string field = key == "type_" ? "type" : key;
            const FieldInfo* f = type.FindField(field);
            if (!f) {
                Error("unknown field \"" + field + "\" of " + type.name);
                continue;
            }
            currentField = field;
            // Caught for each field, so a value that cannot be read costs that field alone and the
            // remaining ones are still applied.
            try {
                f->read(target, value, *this);
            } catch (const std::exception& e) {
                Error("field \"" + field + "\" of " + type.name + ": " + e.what());
            }
        }
    }

    void ReadTransform(Transform* t, const json& j) {
        static const char* const xyz[] = {"x", "y", "z"};
        static const char* const xyzw[] = {"x", "y", "z", "w"};
        // nlohmann::json iterates object keys in sorted order, not in document order. If both
        // "localEuler" and "localRotation" are given, the rotation comes later and wins.
        for (auto& [key, value] : j.items()) {
            float v[4];
            currentField = key;
            if (key == "localPosition") {
                // The setter runs only if all the numbers were read, so a malformed value leaves
                // the transform as it was.
                if (detail::ReadFloats(value, v, 3, xyz, *this)) t->SetLocalPosition({v[0], v[1], v[2]});
            } else if (key == "localEuler") {
                if (detail::ReadFloats(value, v, 3, xyz, *this)) t->SetLocalEulerAngles({v[0], v[1], v[2]});
            } else if (key == "localRotation") {
                if (detail::ReadFloats(value, v, 4, xyzw, *this)) t->SetLocalRotation({v[0], v[1], v[2], v[3]});
            } else if (key == "localScale") {
                if (detail::ReadFloats(value, v, 3, xyz, *this)) t->SetLocalScale({v[0], v[1], v[2]});
            } else {
                Error("unknown transform field \"" + key + "\"");
            }
        }
    }

    // False, with the error logged once, when `more` objects would pass the document's budget.
    bool Afford(size_t more) {
        // Once the budget is passed, each later call fails at once and silently, which keeps the
        // log to a single line however many nodes remain.
        if (overBudget) return false;
        WorkMeter::Add(more);
        // The limit itself is allowed: with 99,990 objects made, a template of 10 fits, while one
        // of 11 would make 100,001 and is refused.
        if (objects.size() + more <= kMaxDocumentObjects) return true;
        overBudget = true;
        Error("more than " + std::to_string(kMaxDocumentObjects) + " objects, nested templates included");
        return false;
    }

    // Puts a copy of another template in place of a node. The node can override the name and the
    // active flag of the copy's top object. The nested template resolved its own references when
    // it was loaded, so redirecting them within the copy is enough, and nothing is deferred.
    SceneObject* BuildNested(const json& node, SceneObject* parent) {
        if (!node["$template"].is_string()) {
            Error("\"$template\" must be a resource path");
            return nullptr;
        }
        std::string path = node["$template"].get<std::string>();
        if (depth > 16) {
            Error("templates nest too deep at \"" + path + "\" (a cycle?)");
            return nullptr;
        }
        // A template that failed is not tried again for its next place in this document: each try
        // could cost a whole budget.
        auto* t = failedNested.count(path) ? nullptr
                                           : dynamic_cast<SceneObjectTemplate*>(FindAsset(path, TypeOf<SceneObjectTemplate>()));
        if (!t || !t->root()) {
            failedNested.insert(path);
            Error("nested template \"" + path + "\" not found");
            return nullptr;
        }
        // Charged for the whole template before copying, so a refused one costs no objects.
        if (!Afford(TemplateAccess::Objects(*t).size())) return nullptr;
        TreeCopier copier;
        // The copy follows the document it goes into: prototype objects inside a template,
        // ordinary ones inside a scene.
        copier.prototype = prototype;
        copier.out = &objects;
        std::string name = t->root()->name();
        if (node.contains("name")) {
            if (node["name"].is_string()) name = node["name"].get<std::string>();
            else Error("\"name\" must be a string");
        }
        SceneObject* copy = copier.Copy(t->root(), parent, std::move(name));
        copier.Remap();
        if (node.contains("active") && node["active"].is_boolean()) Access::SetActiveSelfRaw(copy, node["active"].get<bool>());
        return copy;
    }

    // Builds one node and everything below it. Null means this node was refused; the loop over
    // children ignores that, so a bad child is missing while its siblings are kept. Errors in
    // single fields are logged and the object stays.
    SceneObject* BuildNode(const json& node, SceneObject* parent) {
        if (!node.is_object()) {
            Error("an object must be a JSON object");
            return nullptr;
        }
        if (node.contains("$template")) return BuildNested(node, parent);
        if (!Afford(1)) return nullptr;
        std::string name = "New Object";
        if (node.contains("name")) {
            if (node["name"].is_string()) name = node["name"].get<std::string>();
            else Error("\"name\" must be a string");
        }
        auto made = W().NewLooseObject(name);
        SceneObject* o = made.get();
        // Stored before children are built, which keeps parents ahead of their descendants in the
        // list; the destructor relies on that when it empties the list from the back.
        objects.push_back(std::move(made));
        Access::SetBuilding(o, true);
        Access::SetPrototype(o, prototype);
        // The first parentless object becomes the starting point for references.
        // BuildSceneDocument resets it between roots so that each tree gets its own.
        if (!parent && !currentRoot) currentRoot = o;
        // Comes before Attach and the "transform" member: the transform is replaced as a whole, so
        // a pointer already placed in the parent's child list, or values already set, would belong
        // to the old one.
        if (node.contains("rect")) {
            const TypeInfo* rectType = FindType("RectTransform");
            if (!rectType || !rectType->create || !rectType->IsA(TypeOf<Transform>())) {
                Error("\"rect\" needs the RectTransform type, which is not registered");
            } else {
                std::unique_ptr<Object> t = rectType->create();
                ReplaceTransform(o, std::unique_ptr<Transform>(static_cast<Transform*>(t.release())));
                if (node["rect"].is_object()) ReadFields(*o->transform(), node["rect"]);
                else Error("\"rect\" must be an object");
            }
        }
        Attach(o, parent);
        for (auto& [key, value] : node.items()) {
            currentField = key;
            // These members are handled outside the loop, in a fixed order that does not depend on
            // how the keys sort.
            if (key == "name" || key == "rect" || key == "children" || key == "components") continue;
            if (key == "active") {
                // Sets just the object's own flag. The effective state is computed when the whole
                // tree is linked.
                if (value.is_boolean()) Access::SetActiveSelfRaw(o, value.get<bool>());
                else Error("\"active\" must be a boolean");
            } else if (key == "layer") {
                // Layer numbers run from 0 to 31; names are translated instead, and a negative
                // result means the name is unknown.
                if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() < 32) {
                    o->SetLayer(value.get<int>());
                } else if (value.is_string()) {
                    int layer = LayerMask::NameToLayer(value.get<std::string>());
                    if (layer >= 0) o->SetLayer(layer);
                    else Error("unknown layer \"" + value.get<std::string>() + "\"");
                } else {
                    Error("\"layer\" must be a layer name or number");
                }
            } else if (key == "tag") {
                if (value.is_string()) o->SetTag(value.get<std::string>());
                else Error("\"tag\" must be a string");
            } else if (key == "transform") {
                if (value.is_object()) ReadTransform(o->transform(), value);
                else Error("\"transform\" must be an object");
            } else {
                Error("unknown object field \"" + key + "\" on \"" + name + "\"");
            }
        }
        if (node.contains("components")) {
            const json& comps = node["components"];
            if (!comps.is_array()) Error("\"components\" must be an array");
            else
                for (const json& c : comps) BuildComponent(o, c);
        }
        if (node.contains("children")) {
            const json& children = node["children"];
            if (!children.is_array()) {
                Error("\"children\" must be an array");
            } else {
                ++depth;
                for (const json& c : children) BuildNode(c, o);
                --depth;
            }
        }
        return o;
    }

    void BuildComponent(SceneObject* o, const json& c) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Error("a component needs a \"type\" name");
            return;
        }
        std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = FindType(typeName);
        // Transform types are refused because each object already has its transform; a derived one
        // is asked for through "rect". The type must also be creatable and be a Component.
        if (!type || !type->IsA(TypeOf<Component>()) || !type->create || type->IsA(TypeOf<Transform>())) {
            Error("unknown component type \"" + typeName + "\" on \"" + o->name() + "\"");
            return;
        }
        Component* comp = o->AddComponent(*type);
        if (comp) ReadFields(*comp, c, "type");
    }

    // In a template an empty path means the root itself, and any other path is followed below it.
    // Null when nothing matches.
    SceneObject* FindByPath(SceneObject* root, const std::string& path) {
        if (!sceneMode) {
            if (!root) return nullptr;
            if (path.empty()) return root;
            Transform* t = root->transform()->Find(path);
            return t ? t->sceneObject() : nullptr;
        }
        // For "GameMain/Inner" the first part is "GameMain" and the rest "Inner"; for plain
        // "GameMain" the rest is empty and the root itself is the answer.
        std::string first = path.substr(0, path.find('/'));
        std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
        for (SceneObject* r : roots)
            if (r->name() == first) {
                if (rest.empty()) return r;
                Transform* t = r->transform()->Find(rest);
                // Several roots may share a name. If the rest of the path is not found under this
                // one, the search goes on with the next.
                if (t) return t->sceneObject();
            }
        return nullptr;
    }

    // Runs after all nodes are built and while the builder still owns the objects, since the
    // stored setters write into their components. A reference that fails is logged and its setter
    // is not called, so the field keeps the value it had.
    void ResolveAll() {
        for (Deferred& d : deferred) {
            if (!d.ref["$ref"].is_string()) {
                Error("\"$ref\" must be a path");
                continue;
            }
            std::string path = d.ref["$ref"].get<std::string>();
            SceneObject* target = FindByPath(d.root, path);
            Object* result = nullptr;
            if (target) {
                // An explicit "component" decides first. Otherwise a field that wants a component
                // gets one of that type from the object found, and a field of another kind gets
                // the object itself.
                if (d.ref.contains("component")) {
                    const TypeInfo* ct = d.ref["component"].is_string() ? FindType(d.ref["component"].get<std::string>()) : nullptr;
                    result = ct ? target->GetComponent(*ct) : nullptr;
                } else if (d.wanted->IsA(TypeOf<Component>())) {
                    result = target->GetComponent(*d.wanted);
                } else {
                    result = target;
                }
            }
            if (!result) {
                std::string component;
                if (d.ref.contains("component"))
                    component = d.ref["component"].is_string() ? " (" + d.ref["component"].get<std::string>() + ")" : " (component not a name)";
                Error("reference \"" + path + "\"" + component + " does not resolve");
                continue;
            }
            d.set(result);
        }
        deferred.clear();
    }
};

// Moves a finished loose tree into the world: ownership goes first, then the link to a parent or
// to the active scene's roots, then active state, and last the building flag. It does not wake
// anything, so the caller can still move the tree.
void PlaceCopy(std::vector<std::unique_ptr<SceneObject>>& objects, SceneObject* root, Transform* parent) {
    World& w = W();
    for (auto& o : objects) w.Adopt(std::move(o));
    objects.clear();
    if (parent) {
        Attach(root, parent->sceneObject());
        // A child belongs to its parent's scene, which need not be the active one.
        w.SetScene(root, parent->sceneObject()->scene());
    } else {
        w.AddRoot(root, w.activeScene);
    }
    // A copy under an inactive parent is inactive too, whatever its own flag says.
    ComputeActive(root, parent ? parent->sceneObject()->activeInHierarchy() : true);
    SetBuildingTree(root, false);
}

// Common path of the Instantiate overloads. position and rotation come as a pair: rotation is read
// whenever position is set. Null is returned for a null original or a parent that belongs to a
// template.
SceneObject* InstantiateObject(const SceneObject* original, Transform* parent, bool worldPositionStays,
                               const Vector3* position, const Quaternion* rotation) {
    if (!original) return nullptr;
    if (parent && parent->sceneObject()->IsPrototype()) {
        Debug::LogError("Cannot instantiate under a template's object");
        return nullptr;
    }
    std::vector<std::unique_ptr<SceneObject>> objects;
    TreeCopier copier;
    copier.out = &objects;
    // The copy is complete before it is attached anywhere, so a parent that lies inside the
    // original does not make the copy contain itself.
    SceneObject* root = copier.Copy(original, nullptr, original->name() + "(Clone)");
    copier.Remap();
    // Waking runs component code, which may destroy the new object. The Ref notices that, where
    // the raw pointer would dangle.
    Ref<SceneObject> result(root);
    PlaceCopy(objects, root, parent);
    Transform* t = root->transform();
    if (position) {
        // Set after attaching because these are world values. With an unrotated, unscaled parent
        // at x = 10, asking for x = 3 gives a local x of -7.
        t->SetPosition(*position);
        t->SetRotation(*rotation);
    } else if (worldPositionStays && parent) {
        t->SetPosition(original->transform()->position());
        t->SetRotation(original->transform()->rotation());
    }
    // Last, so that Awake sees the final parent, position and references.
    W().WakeTree(root);
    return result.get();
}

}  // namespace

SceneObjectTemplate::~SceneObjectTemplate() {
    // Children go before their parents.
    while (!m_objects.empty()) m_objects.pop_back();
}

// Builds a template from a parsed document, or returns null if the document has the wrong format,
// includes itself, nests too deep, has no usable root or passes the object budget. Lesser errors
// are logged and counted, and the template is still returned.
std::unique_ptr<SceneObjectTemplate> SceneObjectTemplate::FromJson(const json& document, const AssetLoadContext& ctx) {
    detail::EnsureAssetLoaders();
    if (!document.is_object() || !HasFormat(document, "template/1") || !document.contains("root")) {
        Debug::LogError(ctx.path + ": not a template document (needs \"format\":\"template/1\" and a \"root\")");
        return nullptr;
    }
    // A nested template loads while its includer is being built; one that is already being built
    // includes itself, and the chain of loads is bounded, so the stack is too.
    std::vector<std::string>& building = TemplatesBeingBuilt();
    // If A includes B and B includes A, the second load of A stops here; B then reports its nested
    // template as not found and is built without it. A document without a path cannot be
    // recognised this way and is held by the depth limit alone.
    if (!ctx.path.empty() && std::find(building.begin(), building.end(), ctx.path) != building.end()) {
        Debug::LogError(ctx.path + ": the template includes itself");
        return nullptr;
    }
    // With 16 templates already under construction, a seventeenth is refused.
    if (building.size() >= kMaxTemplateLoadNesting) {
        Debug::LogError(ctx.path + ": templates nest more than " + std::to_string(kMaxTemplateLoadNesting) + " deep");
        return nullptr;
    }
    building.push_back(ctx.path);
    // Takes the path off again on each way out, the early returns and exceptions included. An
    // entry left behind would make later loads of the same path look like a cycle.
    struct Pop {
        std::vector<std::string>& stack;
        ~Pop() { stack.pop_back(); }
    } pop{building};
    DocumentBuilder b;
    b.asset = ctx;
    b.prototype = true;
    SceneObject* root = b.BuildNode(document["root"], nullptr);
    // When this returns null, the builder's destructor frees whatever was made.
    if (!root || b.overBudget) return nullptr;
    // Must come before the objects are handed to the template, while the builder's list of
    // postponed references and its objects belong together.
    b.ResolveAll();
    ComputeActive(root, true);
    auto t = std::make_unique<SceneObjectTemplate>();
    // The name from the load context wins; without one the root object's name is used.
    t->SetName(ctx.name.empty() ? root->name() : ctx.name);
    TemplateAccess::Objects(*t) = std::move(b.objects);
    TemplateAccess::SetRoot(*t, root, b.errors);
    return t;
}

namespace {
// A parsed template document, or its parse error logged.
std::unique_ptr<SceneObjectTemplate> FromParsed(const std::optional<json>& document, const std::string& error,
                                                const AssetLoadContext& ctx) {
    if (!document) {
        Debug::LogError(ctx.path + ": template: " + error);
        return nullptr;
    }
    return SceneObjectTemplate::FromJson(*document, ctx);
}
}  // namespace

std::unique_ptr<SceneObjectTemplate> SceneObjectTemplate::FromText(std::string_view text, const AssetLoadContext& ctx) {
    std::string error;
    std::optional<json> j = ParseJson(text, error);
    return FromParsed(j, error, ctx);
}

std::unique_ptr<SceneObjectTemplate> SceneObjectTemplate::FromBytes(std::span<const uint8_t> bytes, const AssetLoadContext& ctx) {
    // Bytes that do not look like a CBOR map are treated as JSON text, so unrecognisable data ends
    // up as a logged JSON parse error.
    if (!LooksLikeCborMap(bytes)) return FromText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), ctx);
    std::string error;
    std::optional<json> j = ParseCbor(bytes, error);
    return FromParsed(j, error, ctx);
}

SceneObject* Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays) {
    return InstantiateObject(original, parent, worldPositionStays, nullptr, nullptr);
}

SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return InstantiateObject(original, parent, false, &position, &rotation);
}

SceneObject* Instantiate(const SceneObjectTemplate* original, Transform* parent, bool worldPositionStays) {
    return original ? InstantiateObject(original->root(), parent, worldPositionStays, nullptr, nullptr) : nullptr;
}

SceneObject* Instantiate(const SceneObjectTemplate* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return original ? InstantiateObject(original->root(), parent, false, &position, &rotation) : nullptr;
}

namespace {
// The copy is made when the scheduled call runs, not now, so it shows the original as it is at
// that time. Both ends are held as Refs because either may be destroyed in between. hadParent
// keeps "no parent was asked for" apart from "the parent has died", as both look like an empty Ref
// later.
std::unique_ptr<InstantiateOperation> InstantiateLater(Ref<Object> original, Ref<Transform> parent, bool hadParent) {
    auto op = std::make_unique<InstantiateOperation>();
    detail::ScheduleAsync(op.get(), 1, [original, parent, hadParent](AsyncOperation* o) {
        Object* src = original.get();
        if (!src || (hadParent && !parent)) return;  // the original or the parent died meanwhile
        SceneObject* made = nullptr;
        // The original was stored as a plain Object, so its kind is found again here to choose the
        // matching overload.
        if (auto* t = dynamic_cast<SceneObjectTemplate*>(src)) made = Instantiate(t, parent.get());
        else if (auto* so = dynamic_cast<SceneObject*>(src)) made = Instantiate(so, parent.get());
        if (auto* op = static_cast<InstantiateOperation*>(o)) op->m_result = Ref<SceneObject>(made);
    });
    return op;
}
}  // namespace

std::unique_ptr<InstantiateOperation> InstantiateAsync(const SceneObject* original, Transform* parent) {
    // Ref<Object> takes a pointer to non-const; the original is still only read, as Instantiate
    // accepts it as const.
    return InstantiateLater(Ref<Object>(const_cast<SceneObject*>(original)), Ref<Transform>(parent), parent != nullptr);
}

std::unique_ptr<InstantiateOperation> InstantiateAsync(const SceneObjectTemplate* original, Transform* parent) {
    return InstantiateLater(Ref<Object>(const_cast<SceneObjectTemplate*>(original)), Ref<Transform>(parent),
                            parent != nullptr);
}

namespace detail {

// Builds a scene document and puts its roots into scene. Nothing is added to the scene until the
// whole document has been built, so a false result, from a wrong format or a passed budget, leaves
// the scene without any of it. Errors in single nodes or fields do not fail the load.
bool BuildSceneDocument(const json& document, Scene* scene, const AssetLoadContext& ctx) {
    if (!document.is_object() || !HasFormat(document, "scene/1") || !document.contains("roots") ||
        !document["roots"].is_array()) {
        Debug::LogError(ctx.path + ": not a scene document (needs \"format\":\"scene/1\" and \"roots\")");
        return false;
    }
    DocumentBuilder b;
    b.asset = ctx;
    b.sceneMode = true;
    for (const json& node : document["roots"]) {
        b.currentRoot = nullptr;
        // A root that cannot be built is skipped. Roots are collected so that references can reach
        // from one tree into another by root name.
        if (SceneObject* r = b.BuildNode(node, nullptr)) b.roots.push_back(r);
    }
    if (b.overBudget) return false;
    b.ResolveAll();
    World& w = W();
    // Ownership passes to the World before the roots are added; the builder's list is left with
    // empty pointers for its destructor to drop.
    for (auto& o : b.objects) w.Adopt(std::move(o));
    // Held as Refs because waking one root may destroy another that has not had its turn; the loop
    // below tests each before use.
    std::vector<Ref<SceneObject>> roots;
    for (SceneObject* r : b.roots) {
        w.AddRoot(r, scene);
        ComputeActive(r, true);
        SetBuildingTree(r, false);
        roots.emplace_back(r);
    }
    // A separate pass, so that when the first root wakes, the others are already in the scene with
    // their active state set. Roots wake in document order.
    for (auto& r : roots)
        if (r) w.WakeTree(r);
    return true;
}

// Makes the basic types known by name, for documents that mention them in "component" or
// "assetType", and ties the two file endings to their loaders.
void RegisterTemplateLoaders() {
    RegisterType<Component>("Component");
    RegisterType<Behaviour>("Behaviour");
    RegisterType<Transform>("Transform");
    RegisterType<SceneObject>("SceneObject");
    RegisterType<SceneObjectTemplate>("SceneObjectTemplate");
    RegisterType<SceneAsset>("SceneAsset");
    RegisterAssetLoader({&TypeOf<SceneObjectTemplate>(), {".template.json"}, [](const Bytes& b, const AssetLoadContext& ctx) {
                             return std::unique_ptr<Asset>(SceneObjectTemplate::FromBytes(b, ctx));
                         }});
    RegisterAssetLoader({&TypeOf<SceneAsset>(), {".scene.json"}, [](const Bytes& b, const AssetLoadContext& ctx) {
                             std::string error;
                             std::optional<json> j =
                                 ParseJson(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()), error);
                             // Checks only that the text is a JSON object. The format and the
                             // roots are examined when the scene is built, in BuildSceneDocument,
                             // so a file with the wrong format still loads as an asset.
                             if (!j || !j->is_object()) {
                                 Debug::LogError(ctx.path + ": scene: " + (j ? std::string("not a JSON object") : error));
                                 return std::unique_ptr<Asset>();
                             }
                             return std::unique_ptr<Asset>(std::make_unique<SceneAsset>(std::move(*j)));
                         }});
}

}  // namespace detail

}  // namespace Engine
