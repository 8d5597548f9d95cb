/*
 * Turns the keys of a television remote into selection and activation of items. `RemoteStack`
 * holds layers, and the top one takes the input. Each update reads the arrows, which move the
 * selection through `NearestAhead`, and then the pad, which goes through `Press` and `Release` to
 * `HandleTouchPad`. Items hear of changes through `IRemoteTv`, other listeners through signals.
 */
#include "framework/remote/RemoteTvManager.h"

#include <limits>
#include <utility>

#include "engine/platform/RemoteKeys.h"

namespace ringlets {

namespace {

using enum RemoteTvManager::SwipeDirections;

constexpr float HOLD_THRESHOLD = 2;  // seconds

struct Arrow {
    RemoteTvManager::SwipeDirections direction;
    KeyCode key;
    Vec2 axis;
};

constexpr Arrow kArrows[] = {
    {enSwipeUp, KeyCode::UpArrow, {0, 1}},
    {enSwipeRight, KeyCode::RightArrow, {1, 0}},
    {enSwipeDown, KeyCode::DownArrow, {0, -1}},
    {enSwipeLeft, KeyCode::LeftArrow, {-1, 0}},
};

Ref<IRemoteTv> RemoteOf(const Ref<SceneObject>& item) {
    return item ? item->GetComponent<IRemoteTv>() : nullptr;
}

// An empty reference, or an object without `IRemoteTv`, is passed over in silence, so callers need
// not test.
void Tell(const Ref<SceneObject>& item, void (IRemoteTv::*news)()) {
    if (const auto remote = RemoteOf(item)) (*remote.*news)();
}

}  // namespace

void RemoteTvManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    lockPlatform = true;
    InitRemote();
}

void RemoteTvManager::OnUpdate() {
    if (!lockPlatform && !lockMenuPause) ReadMenuKeys();
    if (lockManager || RemoteStack.empty()) return;
    // Arrows are ignored between `Press` and `Release`, so that they cannot move the selection in
    // the middle of a click.
    if (!LockSelectionForPression) ReadArrows();
    ReadPad();
}

void RemoteTvManager::AddLayer(std::string tag, const Ref<SceneObject>& oggetto) {
    RemoteStack.emplace_back(std::move(tag));
    lockManager = true;
    SelectDefault(oggetto);
}

void RemoteTvManager::RemoveLayer() {
    if (RemoteStack.empty()) return;
    RemoteStack.pop_back();
    DeactivateCurrentItem(true);
}

void RemoteTvManager::SelectDefault(const Ref<SceneObject>& oggetto) {
    if (RemoteStack.empty()) return;
    StackElement& layer = RemoteStack.back();
    layer.currentSelectedItem = std::ranges::count(layer.selectableList, oggetto) > 0 ? oggetto : nullptr;
    Tell(oggetto, &IRemoteTv::Selected);
    SetLocks(false);
}

void RemoteTvManager::ForceSelection(const Ref<SceneObject>& oggetto) {
    // Whatever an item is told, it may add or remove layers in answer.
    DeactivateCurrentItem(false);
    if (RemoteStack.empty()) return;
    Tell(std::exchange(RemoteStack.back().currentActivatedItem, nullptr), &IRemoteTv::Deactivated);
    Select(oggetto);
}

void RemoteTvManager::SelectNewItem() {
    if (RemoteStack.empty()) return;
    if (const auto nearest = NearestAhead(RemoteStack.back())) Select(nearest);
}

// A click toggles: the first activates the selected item, the next deactivates that item even if
// the selection has moved on. With `removeLayer` the selected item counts as the active one and is
// told `Deactivated`.
void RemoteTvManager::HandleTouchPad(bool removeLayer) {
    if (RemoteStack.empty()) return;
    StackElement& layer = RemoteStack.back();
    if (removeLayer) layer.currentActivatedItem = layer.currentSelectedItem;
    if (layer.currentActivatedItem) {
        // The field is cleared before the item is told, and `layer` is not used afterwards,
        // because the item may remove the layer in answer.
        Tell(std::exchange(layer.currentActivatedItem, nullptr), &IRemoteTv::Deactivated);
    } else {
        layer.currentActivatedItem = layer.currentSelectedItem;
        Tell(layer.currentActivatedItem, &IRemoteTv::Activated);
    }
}

void RemoteTvManager::Reset() {
    RemoteStack.clear();
    SetLocks(true);
}

void RemoteTvManager::ReadMenuKeys() {
    if (TheInput().WasKeyReleased(kRemoteMenuKey)) {
        LockActivationSelection = false;
        OnMenuPressed.Raise();
    } else if (TheInput().WasKeyPressed(kRemotePlayPauseKey)) {
        OnPlayPausePressed.Raise();
    }
}

void RemoteTvManager::ReadPad() {
    if (TheInput().WasKeyPressed(kRemotePadKey)) Press();
    // A click can be so quick that both of its halves fall in one frame.
    if (TheInput().WasKeyReleased(kRemotePadKey) && !TheInput().IsKeyHeld(kRemotePadKey)) Release();
}

void RemoteTvManager::ReadArrows() {
    // Arrows pressed in the same frame each make a step, in table order, from where the one before
    // left the selection.
    for (const Arrow& arrow : kArrows) {
        if (!TheInput().WasKeyPressed(arrow.key)) continue;
        currentSwipeDir = arrow.direction;
        SelectNewItem();
    }
}

void RemoteTvManager::Press() {
    if (RemoteStack.empty()) return;
    LockSelectionForPression = true;
    OnTouchPadPressedDown.Raise(RemoteStack.back().currentSelectedItem);
    OnTouchPadPressedRaw.Raise();
    IsHold = false;
    After(HOLD_THRESHOLD, [this] { IsHold = true; });
}

void RemoteTvManager::Release() {
    LockSelectionForPression = false;
    // Stops the hold timer of `Press`. Left running, one started at 0 seconds would fire at 2 and
    // turn a second press made at 1 into a hold after only one second.
    StopAllRoutines();
    // A hold is announced when the pad is let go, and skips activation and the click signals.
    if (IsHold) return OnTouchPadHoldRaw.Raise();
    if (RemoteStack.empty()) return;

    // Taken before `HandleTouchPad`, since activating the item may change the stack, and listeners
    // are to hear which item was clicked.
    const Ref<SceneObject> selected = RemoteStack.back().currentSelectedItem;
    if (!LockActivationSelection) HandleTouchPad(false);
    OnTouchPadClickRaw.Raise();
    OnTouchPadReleased.Raise(selected);
}

void RemoteTvManager::Select(const Ref<SceneObject>& item) {
    if (RemoteStack.empty() || RemoteStack.back().currentSelectedItem == item) return;
    Tell(std::exchange(RemoteStack.back().currentSelectedItem, item), &IRemoteTv::Deselected);
    Tell(item, &IRemoteTv::Selected);
}

Ref<SceneObject> RemoteTvManager::NearestAhead(const StackElement& layer) const {
    const auto* arrow = std::ranges::find(kArrows, currentSwipeDir, &Arrow::direction);
    const Ref<IRemoteTv> from = RemoteOf(layer.currentSelectedItem);
    if (arrow == std::end(kArrows) || !from ||
        std::ranges::count(layer.selectableList, layer.currentSelectedItem) == 0)
        return nullptr;

    Ref<SceneObject> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<SceneObject>& item : layer.selectableList) {
        const Ref<IRemoteTv> remote = RemoteOf(item);
        if (!remote || !remote->IsSelectable()) continue;
        const Vec2 way = remote->GetPosition() - from->GetPosition();
        // Pressing right from (0, 0), an item at (-2, 0) has the dot product -2 and is out, while
        // one at (5, 1) gives 5 and still has to lie within the cone. The selected item itself
        // gives 0, so it is never its own neighbour.
        const bool isAhead =
            glm::dot(way, arrow->axis) > 0 && AngleBetween(way, arrow->axis) <= ThresholdForCone;
        // At equal distance the item listed first stays.
        if (isAhead && glm::length(way) < nearestDistance) {
            nearest = item;
            nearestDistance = glm::length(way);
        }
    }
    return nearest;
}

}  // namespace ringlets
