/*
 * Holds the remembered casts to the plain ones: every answer of HeldCast and of the queries built
 * on it is compared with what dynamic_cast or the object's own query returns for the same input.
 * The fixture tests build small object trees from two behaviours, one with extra bases and one
 * without. The last test needs no engine objects and floods one memo with more types than it can
 * hold. Asking repeatedly matters throughout, since a first ask takes the dynamic_cast path and a
 * later one the stored offset.
 */
#include "engine/detail/HeldCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ComponentQuery.h"
#include "engine/Template.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventSystem.h"

namespace Engine {
namespace {

using Testing::EngineFixture;

// Not a component, so HeldCast can reach it from a Component only through the memo. As a second
// base with data of its own it does not start at the object's address, which makes its offset
// nonzero.
class Listener {
public:
    virtual ~Listener() = default;
    int heard = 0;
};

// A base at an offset and a virtual base: the casts that move the pointer.
class Clicky : public Behaviour, public Listener, public IPointerClickHandler {
    ENGINE_OBJECT(Clicky, Behaviour)
public:
    void OnPointerClick(PointerEventData&) override {}
};

class Plain : public Behaviour {
    ENGINE_OBJECT(Plain, Behaviour)
};

class HeldCastTest : public EngineFixture {};

TEST_F(HeldCastTest, AnswersAsDynamicCastOnFirstAndLaterAsks) {
    SceneObject* go = SceneObject::Create("holder");
    Clicky* clicky = go->AddComponent<Clicky>();
    go->AddComponent<Plain>();
    SceneObject* other = SceneObject::Create("other");
    // A second Clicky at another address: it reads the offset stored for the first one, so a memo
    // that kept a pointer instead of an offset would fail here already in round 0.
    other->AddComponent<Clicky>();
    // Twice over two objects: the first ask fills the memo, the later ones read it.
    for (int round = 0; round < 2; ++round)
        for (SceneObject* o : {go, other})
            for (size_t i = 0; i < o->componentCount(); ++i) {
                Component* c = o->GetComponentAt(i);
                SCOPED_TRACE(c->GetType().name + " round " + std::to_string(round));
                // This cast goes through IsBehaviour() and has no memo; the four below use one
                // table each, because the slots are static per pair of T and From.
                EXPECT_EQ(detail::HeldCast<Behaviour>(c), dynamic_cast<Behaviour*>(c));
                EXPECT_EQ(detail::HeldCast<Listener>(c), dynamic_cast<Listener*>(c));
                EXPECT_EQ(detail::HeldCast<IPointerClickHandler>(c), dynamic_cast<IPointerClickHandler*>(c));
                EXPECT_EQ(detail::HeldCast<IEventSystemHandler>(c), dynamic_cast<IEventSystemHandler*>(c));
                EXPECT_EQ(detail::HeldCast<Transform>(c), dynamic_cast<Transform*>(c));
            }
    // A copy's components are told behaviours or not as their originals were.
    SceneObject* copy = Instantiate(go);
    for (size_t i = 0; i < copy->componentCount(); ++i) {
        Component* c = copy->GetComponentAt(i);
        EXPECT_EQ(detail::HeldCast<Behaviour>(c), dynamic_cast<Behaviour*>(c)) << c->GetType().name;
    }
    // static_cast applies the offset at compile time, so the expected value owes nothing to the
    // memo or to dynamic_cast.
    EXPECT_EQ(detail::HeldComponent<Listener>(go), static_cast<Listener*>(clicky));
    EXPECT_EQ(detail::HeldComponent<Plain>(other), nullptr);
    // The null check in HeldCast has to come before its typeid(*c), which throws std::bad_typeid
    // for a null pointer.
    EXPECT_EQ(detail::HeldCast<Listener>(static_cast<Component*>(nullptr)), nullptr);
}

TEST_F(HeldCastTest, ParentQueriesFindWhatTheCastingOnesFind) {
    SceneObject* top = SceneObject::Create("top");
    top->AddComponent<Clicky>();
    SceneObject* middle = SceneObject::Create("middle");
    middle->transform()->SetParent(top->transform());
    middle->AddComponent<Plain>();
    middle->AddComponent<Clicky>();
    SceneObject* leaf = SceneObject::Create("leaf");
    leaf->transform()->SetParent(middle->transform());
    leaf->AddComponent<Clicky>();
    for (bool middleActive : {true, false}) {
        // The last round leaves middle inactive, and the counts after the loops rely on that.
        middle->SetActive(middleActive);
        for (bool includeInactive : {true, false}) {
            SCOPED_TRACE(std::string(middleActive ? "active" : "inactive") + (includeInactive ? ", all" : ", active only"));
            EXPECT_EQ(HeldComponentsInParent<Listener>(leaf, includeInactive), leaf->GetComponentsInParent<Listener>(includeInactive));
            EXPECT_EQ(HeldComponentsInParent<Behaviour>(leaf, includeInactive), leaf->GetComponentsInParent<Behaviour>(includeInactive));
            EXPECT_EQ(HeldComponentInParent<Listener>(leaf, includeInactive), leaf->GetComponentInParent<Listener>(includeInactive));
            EXPECT_EQ(HeldComponentInParent<Plain>(leaf, includeInactive), leaf->GetComponentInParent<Plain>(includeInactive));
        }
    }
    // One Clicky each on leaf, middle and top; with inactive objects left out only the one on top
    // remains.
    EXPECT_EQ(HeldComponentsInParent<Listener>(leaf, true).size(), 3u);
    EXPECT_EQ(HeldComponentsInParent<Listener>(leaf, false).size(), 1u);  // the leaf and middle are inactive
    EXPECT_EQ(HeldCastOf<RectTransform>(leaf->transform()), nullptr);
    SceneObject* ui = Testing::CreateUiObject("ui", nullptr);
    EXPECT_EQ(HeldCastOf<RectTransform>(ui->transform()), ui->GetComponent<RectTransform>());
}

// Far more concrete types than the memo has slots: every third one is also a Listener, at an offset.
struct Root {
    virtual ~Root() = default;
};
struct NoListener {};
// Each N is a type of its own with its own type_info. Kind<3> has a Listener behind Root, while
// Kind<4> has none and must be remembered as a miss.
template <int N>
struct Kind : Root, std::conditional_t<N % 3 == 0, Listener, NoListener> {};

template <int... N>
std::vector<std::unique_ptr<Root>> MakeKinds(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Root>> kinds;
    (kinds.push_back(std::make_unique<Kind<N>>()), ...);
    return kinds;
}

// The table has 256 slots for 600 types. Each type is asked once a round, so at most 256 asks of a
// round can be hits and at least 344 go through dynamic_cast and overwrite or fill a slot.
TEST(HeldCastManyTypes, AnswersStayRightWhenTypesShareOrEvictSlots) {
    const auto kinds = MakeKinds(std::make_integer_sequence<int, 600>());
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < kinds.size(); ++i) {
            Root* r = kinds[i].get();
            // HeldCast is given a Root*, so the stored offset counts from the Root part of the
            // object.
            ASSERT_EQ(detail::HeldCast<Listener>(r), dynamic_cast<Listener*>(r)) << "kind " << i << " round " << round;
        }
}

}  // namespace
}  // namespace Engine
