/*
 * Builds scene objects from JSON text and checks how components live, refer to each other, get
 * cloned and move between parents and scenes. Build expands the text, adds the objects, links
 * their references and only then moves the tree into the scene. The hooks of Probe write into a
 * Diary kept in AppState, and TakeDiary hands that list over and empties it, so a check sees just
 * what has happened since the last one.
 */
#include "engine/assets/DataFolders.h"
#include "engine/assets/ObjectDocument.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/MethodCall.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A type of its own, because AppState finds its value by type.
struct Diary : std::vector<std::string> {};

std::vector<std::string> TakeDiary() {
    return std::exchange(AppState<Diary>(), {});
}

// The gap in the numbers makes the method call in the cloning test, which passes 3, prove that the
// value and not the position counts.
enum class Mood { Calm, Merry = 3 };

class Probe final : public Component {
public:
    struct Link {
        void Describe(Fields& fields) { fields("to", to); }
        Ref<Probe> to;
    };

    // Ties the names used in the JSON to the members, and registers SetMood so that a MethodCall
    // can find it by name.
    void Describe(Fields& fields) override {
        fields("links", links);
        fields("mood", mood);
        fields("call", call);
        fields.Method("SetMood", this, &Probe::SetMood);
    }
    void SetMood(Mood newMood) { mood = newMood; }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    // With a link, the target's name is read before anything is noted. If the target is dead, the
    // hook throws and leaves no entry.
    void OnUpdate() override { Note(links.empty() ? "update" : links[0].to->Owner().Name()); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::vector<Link> links;
    Mood mood = Mood::Calm;
    MethodCall call;

private:
    void Note(std::string_view what) { AppState<Diary>().push_back(Concat(Owner().Name(), " ", what)); }
};

class WorldTest : public GameTest {
protected:
    WorldTest() { TheTypes().Add<Probe>(); }

    static Ref<SceneObject> Build(std::string_view text) {
        const Json json = ExpandObject(ParseJson(text).value());
        TreeBuilder builder;
        SceneObject& root = builder.Add(json);
        // References are resolved after the whole tree has been added, since an object may name
        // one that comes later, such as its own child.
        builder.Link();
        builder.MoveTo(TheWorld().SceneRoot());
        return root;
    }
};

TEST_F(WorldTest, HooksRunInOrderAndDestructionWaitsForTheFrameEnd) {
    // The order of -1 puts the child's hooks before its parent's. Destruction is the exception:
    // there the parent goes first.
    const auto a = Build(R"({"name": "A", "components": {"Probe": {}},
                             "children": [{"name": "B", "components": {"Probe": {"order": -1}}}]})");
    EXPECT_THAT(TakeDiary(), ElementsAre("B create", "A create", "B enable", "A enable"));
    Destroy(a);
    // The object is only marked so far: it still gets a full frame of hooks, and its handle stays
    // valid until that frame ends.
    EXPECT_TRUE(a);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("B first", "A first", "B update", "A update", "B late", "A late",
                                         "B disable", "A disable", "A destroy", "B destroy"));
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Name(), Error);
}

TEST_F(WorldTest, ADisabledComponentGetsNoFirstFrameUntilItIsEnabled) {
    const auto probe =
        Build(R"({"name": "A", "components": {"Probe": {"enabled": false}}})")->GetComponent<Probe>();
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A create"));
    probe->SetEnabled(true);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A enable", "A first", "A update", "A late"));
}

TEST_F(WorldTest, AHookThatUsesADeadHandleIsLoggedAndTheFrameGoesOn) {
    const auto a = Build(R"({"name": "A", "components": {"Probe": {"links": [{"to": "B"}]}},
                             "children": [{"name": "B", "components": {"Probe": {}}}]})");
    Destroy(a->FindChild("B"));
    Step();
    TakeDiary();
    // Names the logged error that this step is expected to cause.
    AllowError("after its target was destroyed");
    Step();
    // The update threw before it could note anything, yet the late hook of the same component
    // still ran.
    EXPECT_THAT(TakeDiary(), ElementsAre("A late"));
}

TEST_F(WorldTest, CloningRemapsInnerReferencesAndKeepsOuterOnes) {
    const auto top = Build(R"({"name": "Top", "components": {"Probe": {}}, "children": [
        {"name": "A", "components": {"Probe": {"links": [{"to": "B"}, {"to": "Top"}], "mood": "Merry",
                                               "call": {"target": "B", "method": "SetMood", "number": 3}}},
         "children": [{"name": "B", "components": {"Probe": {}}}]}]})");
    // Cloning a component copies its whole object with the children and returns the matching
    // component of the copy.
    const auto copy = Instantiate(top->FindChild("A")->GetComponent<Probe>());
    EXPECT_EQ(copy->Owner().Name(), "A(Clone)");
    EXPECT_EQ(copy->mood, Mood::Merry);
    // B lies inside the cloned part, so the copy points at its own B. Top lies outside, so the
    // next reference stays as it was.
    EXPECT_EQ(copy->links[0].to, copy->Owner().Child(0).GetComponent<Probe>());
    EXPECT_EQ(copy->links[1].to, top->GetComponent<Probe>());

    // The call's target is remapped as well: the copied B turns merry and the original stays calm.
    copy->call.Invoke();
    EXPECT_EQ(copy->links[0].to->mood, Mood::Merry);
    EXPECT_EQ(top->FindChild("A/B")->GetComponent<Probe>()->mood, Mood::Calm);
}

TEST_F(WorldTest, APlacedTemplateTakesOverridesAndStillFindsItsRenamedRoot) {
    const auto placed = Build(R"({"template": "World/Pair", "name": "Placed", "children": [{"name": "Added"}],
                                  "overrides": {"Inner": {"position": [0, 5],
                                      "components": {"Probe": {"call": {"target": "Pair"}}}}}})");
    EXPECT_EQ(placed->FindChild("Inner")->Position(), Vec3(1, 5, 0));
    EXPECT_EQ(placed->Child(1).Name(), "Added");
    // The root is now called "Placed", but a reference by its name in the template, "Pair", still
    // has to reach it.
    EXPECT_EQ(placed->FindChild("Inner")->GetComponent<Probe>()->call.target, placed);
}

TEST_F(WorldTest, MistakesNameTheObjectAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "A", "components": {"Nope": {}}})", "A: unknown type \"Nope\""},
        {R"({"name": "A", "components": {"Probe": {"x": 1}}})", "A: Probe: unknown field \"x\""},
        {R"({"name": "A", "components": {"Probe": {"mood": "Sad"}}})", "A: Probe: mood: expected"},
        {R"({"name": "A", "components": {"Probe": {"links": [{"to": "Z"}]}}})",
         "links: to: expected an object"},
        {R"({"name": "A", "template": "../../etc/passwd"})", "the path of a template"},
        {R"({"template": "World/Pair", "overrides": {"Z": {}}})", "has no object \"Z\""},
    };
    for (const auto& [json, message] : cases) {
        // Only a part of each message is compared: the path to the mistake and its kind.
        EXPECT_THAT([json = json] { Build(json); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
}

TEST_F(WorldTest, SurvivalAcrossScenesFollowsTheRoot) {
    const auto kept = CreateObject("Kept"), adopted = CreateObject("Adopted"),
               mortal = CreateObject("Mortal");
    kept->KeepAcrossScenes();
    adopted->KeepAcrossScenes();
    // The mark counts only on a root. Below an unmarked parent the adopted object is lost with it.
    adopted->SetParent(mortal);
    const Ref<SceneObject> detached = kept->AddChild("Detached");
    // It was never marked itself, but it leaves a kept parent and must stay kept as a root of its
    // own.
    detached->SetParent(nullptr);

    ASSERT_TRUE(TheWorld().LoadScene("Empty_World"));
    Step();
    EXPECT_TRUE(kept && detached);
    EXPECT_FALSE(adopted || mortal);
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPlacement) {
    // The child is 4 above the parent. Turned back by 90 degrees that is (4, 0), and halved by the
    // scale it is (2, 0). The parent's depth scale of 0 has no inverse, and this must not spoil
    // the other axes.
    const auto parent = Build(R"({"position": [3, 0], "rotation": 90, "scale": [2, 2, 0]})");
    const auto child = Build(R"({"position": [3, 4], "rotation": 30})");
    child->SetParent(parent);
    EXPECT_NEAR(Distance2D(child->LocalPosition(), {2, 0}), 0, 1e-5f);
    EXPECT_NEAR(child->Angle(), 30, 1e-3f);
    EXPECT_FLOAT_EQ(child->WorldScale().x, 1);
}

}  // namespace

}  // namespace ringlets
