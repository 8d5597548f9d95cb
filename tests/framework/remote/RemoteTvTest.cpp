/*
 * Presses keys of a television remote and reads what the items were told. Items carry a tag, and
 * RemoteTvManager keeps layers named by tags, moving the selection among the items of the layer
 * added last. All items write into one story in the fixture, which Key returns and empties, so
 * each comparison covers what happened since the previous key.
 */
#include "engine/platform/RemoteKeys.h"
#include "framework/remote/RemoteTvManager.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

/// Writes down what it is told: > selected, < deselected, + activated, - deactivated.
struct Item final : Component, IRemoteTv {
    void Selected() override { *story += ">" + Owner().Name(); }
    void Deselected() override { *story += "<" + Owner().Name(); }
    void Activated() override { *story += "+" + Owner().Name(); }
    void Deactivated() override { *story += "-" + Owner().Name(); }
    bool IsSelectable() const override { return Enabled(); }
    Vec2 GetPosition() const override { return Owner().Position2D(); }

    std::string* story = nullptr;
};

class RemoteTvTest : public GameTest {
protected:
    Ref<SceneObject> Add(std::string name, std::string_view tag, Vec2 position) {
        const Ref<SceneObject> object = CreateObject(std::move(name));
        object->SetTag(tag);
        object->SetPosition2D(position);
        object->AddComponent<Item>()->story = &story;
        return object;
    }

    /// What the items have been told since the last key.
    std::string Key(KeyCode key, double seconds = 0.1) {
        TheInput().KeyDown(key);
        Wait(seconds);
        TheInput().KeyUp(key);
        Step();
        return std::exchange(story, "");
    }

    std::string story;
    RemoteTvManager& remote = *RemoteTvManager::Instance();
};

TEST_F(RemoteTvTest, ArrowsMoveWithinAConeAndThePadActivates) {
    const auto first = Add("a", "menu", {0, 0});
    Add("far", "menu", {9, 0});
    Add("b", "menu", {3, 0.5});
    Add("c", "menu", {0.5, 2});
    // This item is the nearest to the right of a, but being disabled it cannot be selected.
    Add("off", "menu", {1, 0})->GetComponent<Item>()->SetEnabled(false);
    remote.AddLayer("menu", first);
    // With nothing selected yet, the first arrow selects the layer's first item whatever its
    // direction.
    EXPECT_EQ(Key(KeyCode::LeftArrow), ">a");
    // The item c is closer to a than b is, about 2.1 against 3, but lies too steeply upwards to
    // count as right.
    EXPECT_EQ(Key(KeyCode::RightArrow), "<a>b");
    // A long press counts as holding the pad and activates nothing.
    EXPECT_EQ(Key(kRemotePadKey, 2.1), "");
    EXPECT_TRUE(remote.GetHoldStatus());
    EXPECT_EQ(Key(kRemotePadKey), "+b");

    remote.AddLayer("dialog", Add("ok", "dialog", {0, 0}));
    EXPECT_EQ(Key(KeyCode::UpArrow), ">ok");
    remote.RemoveLayer();
    // The menu still has b selected and activated, so b is told of both ends. Then c wins over a,
    // at a distance of 2.9 against 3.04.
    EXPECT_EQ(Key(KeyCode::LeftArrow), "-b<b>c");
}

TEST_F(RemoteTvTest, AMissingLayerOrItemIsSkipped) {
    remote.RemoveLayer();
    remote.Restart();
    EXPECT_EQ(Key(kRemotePadKey), "");
    remote.AddLayer("menu", nullptr);
    // The layer began without an item, and the selection made here gives the pad something to
    // activate.
    remote.ForceSelection(Add("a", "menu", {0, 0}));
    EXPECT_EQ(Key(kRemotePadKey), ">a+a");
}

}  // namespace

}  // namespace ringlets
