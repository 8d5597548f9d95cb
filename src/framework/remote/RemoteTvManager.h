#pragma once

#include <string>
#include <vector>

#include "framework/lifecycle/Singleton.h"
#include "framework/remote/IRemoteTv.h"

namespace ringlets {

/// One screen for the remote: the objects that carried a tag when it opened.
struct StackElement {
    explicit StackElement(std::string tag)
        : selectionTag{std::move(tag)}, selectableList{FindObjectsWithTag(selectionTag)} {}

    std::string selectionTag;
    std::vector<Ref<SceneObject>> selectableList;
    Ref<SceneObject> currentSelectedItem;
    Ref<SceneObject> currentActivatedItem;
};

/// Lets a television remote drive the interface: the arrows move the selection within the top layer, and
/// a click of the pad switches the selected item on and off.
class RemoteTvManager final : public Singleton<RemoteTvManager> {
public:
    enum class SwipeDirections { enSwipeUp, enSwipeRight, enSwipeDown, enSwipeLeft, enSwipeNone };

    void OnFirstFrame() override;
    void OnUpdate() override;
    void InitRemote() { currentSwipeDir = SwipeDirections::enSwipeNone; }

    void AddLayer(std::string tag, const Ref<SceneObject>& oggetto);
    /// Also deactivates the item that opened the layer.
    void RemoveLayer();
    void SelectDefault(const Ref<SceneObject>& oggetto);
    void ForceSelection(const Ref<SceneObject>& oggetto);
    /// Selects the nearest item within the cone around `currentSwipeDir`.
    void SelectNewItem();
    void DeactivateCurrentItem(bool removeLayer) { HandleTouchPad(removeLayer); }
    /// Deactivates the activated item, or else activates the selected one; `removeLayer` deactivates that.
    void HandleTouchPad(bool removeLayer);

    /// Drops every layer and ignores the remote until `Restart`, or the next layer.
    void Reset();
    void Restart() { SetLocks(false); }
    void ChangeThresholdAngle(bool high) { ThresholdForCone = high ? kWideCone : kNarrowCone; }
    void LockUnlockRemotes(bool isLocked) { LockActivationSelection = isLocked; }
    void LockUnlockManager(bool isLocked) { lockManager = isLocked; }
    bool GetHoldStatus() const { return IsHold; }

    Signal<> OnMenuPressed, OnPlayPausePressed;
    Signal<> OnTouchPadPressedRaw, OnTouchPadClickRaw, OnTouchPadHoldRaw;
    /// With the selected item.
    Signal<Ref<SceneObject>> OnTouchPadPressedDown, OnTouchPadReleased;
    /// For a platform whose pad reports strokes; none does yet.
    Signal<SwipeDirections> OnSwipe;
    Signal<float, float> OnXYRaw;

    SwipeDirections currentSwipeDir = SwipeDirections::enSwipeNone;
    /// Set on the first frame: the menu and play keys belong to the system until the game clears it.
    bool lockPlatform = false;

private:
    static constexpr float kWideCone = 49, kNarrowCone = 22.5f;  // degrees to either side

    void ReadMenuKeys();
    void ReadPad();
    void ReadArrows();
    void Press();
    void Release();
    void Select(const Ref<SceneObject>& item);
    void SetLocks(bool locked) { lockManager = LockActivationSelection = lockMenuPause = locked; }
    Ref<SceneObject> NearestAhead(const StackElement& layer) const;

    std::vector<StackElement> RemoteStack;
    float ThresholdForCone = kWideCone;
    bool lockManager = true;
    bool LockActivationSelection = false;
    bool LockSelectionForPression = false;
    bool lockMenuPause = false;
    bool IsHold = false;
};

}  // namespace ringlets
