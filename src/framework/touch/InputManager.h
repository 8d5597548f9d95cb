#pragma once

#include <optional>
#include <vector>

#include "framework/lifecycle/Singleton.h"
#include "framework/touch/ITouchable.h"

namespace ringlets {

/// Marks an interface image that lets touches through to the game's objects.
class CounterSwallow final : public Component {};

/// The touch dispatcher. Each frame it offers every finger to the receivers by falling priority, until
/// one that swallows has taken it. Registrations and removals count from after the frame's dispatch.
class InputManager final : public Singleton<InputManager> {
public:
    static constexpr int MOUSE_ID = 1000;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void RegisterObject(const Ref<ITouchable>& touchable, int priority, bool swallowTouch);
    void UnRegisterObject(const Ref<ITouchable>& touchable) { _itemsToBeRemoved.push_back(touchable); }
    /// Does nothing for a receiver that has not joined yet.
    void ModifyObjectProperties(const Ref<ITouchable>& touchable, int newPriority, bool newSwallowTouch);
    /// -1 for a receiver that has not joined.
    int IndexOfObject(const Ref<ITouchable>& touchable) const;
    /// Whether the receiver has joined, or is about to.
    bool Holds(const Ref<ITouchable>& touchable) const;
    /// Drops, at once, every receiver that does not ask to stay across scenes.
    void ClearRegisteredObject();
    void Reset();

    /// The fingers tracked now, one whose end is being dispatched included.
    int GetNumberOfTouches() const { return static_cast<int>(_touchMap.size()); }
    /// Whether a screen point lies over an interface image without a `CounterSwallow`.
    static bool AmITouchingCanvasPanel(Vec2 touchPosition);
    void LockInputTouch() { lockTouch = true; }
    void UnlockInputTouch() { lockTouch = false; }
    void ResetTouches();

    void PrintList() const;
    void PrintTouchMap() const;
    /// Keeps the mouse in the touch map as a finger, while touches are not read yet.
    void HandleMouseInput();

    Signal<> onBackButton;

private:
    /// One registration.
    struct ListElement {
        Ref<ITouchable> touchable;
        int priority;
        bool swallowsTouch;
        std::vector<int> acceptedTouches;
    };

    MyTouch* FindTouch(int fingerId);
    void UpdateTouchMap();
    void AskByPriority(const MyTouch& touch);
    bool Offer(std::size_t index, const MyTouch& touch);
    void ApplyRegistrations();
    void RemoveItems();
    void PressMouse();

    std::vector<ListElement> _priorityList;
    std::vector<ListElement> _justAddedElements;
    std::vector<Ref<ITouchable>> _itemsToBeRemoved;
    std::vector<MyTouch> _touchMap;  // in order of arrival
    bool lockTouch = false;
    bool canUseTouch = false;
    std::optional<double> firstClickTime;  // while a second click would make a double one
};

}  // namespace ringlets
