/*
 * Collects the fingers of the current touch source in a touch map and passes each to the
 * registered receivers by priority. A frame has a fixed order: lost fingers are marked cancelled,
 * the back button is read, the map is refreshed and dispatched, finished fingers are dropped, and
 * then waiting registrations and removals are applied. A receiver that accepts a finger's
 * beginning gets its id noted in its entry, and that note decides who hears the later phases.
 */
#include "framework/touch/InputManager.h"

#include <algorithm>

#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiImage.h"
#include "framework/touch/InputBridge.h"

namespace ringlets {

namespace {

constexpr double kDoubleClickDelay = 0.3;  // seconds

bool IsOver(const MyTouch& touch) {
    return touch.phase == MyTouchPhase::enEnded || touch.phase == MyTouchPhase::enCanceled;
}

/// Turns fingers that went without an end into cancelled ones, which their holders then hear.
void ClearTouchMap(std::vector<MyTouch>& touchMap) {
    // Only the phase changes here. The records stay in the map until `OnUpdate` has dispatched
    // them, as erasing them now would leave holders without a final call.
    for (MyTouch& lost : touchMap) lost.phase = MyTouchPhase::enCanceled;
}

/// Falling, and equal priorities in their order of arrival.
template <class Entry>
void SortListByPriority(std::vector<Entry>& entries) {
    if (!std::ranges::is_sorted(entries, std::greater{}, &Entry::priority))
        std::ranges::stable_sort(entries, std::greater{}, &Entry::priority);
}

MyTouch MouseTouch(MyTouchPhase phase, int tapCount) {
    const IMouse& mouse = InputBridge::Mouse();
    return {InputManager::MOUSE_ID, mouse.Position(), mouse.DeltaPosition(), phase, tapCount};
}

/// Removes the first entry of a receiver; false when it has none.
bool RemoveFirst(auto& entries, const Ref<ITouchable>& touchable) {
    const auto entry =
        std::ranges::find_if(entries, [&](const auto& each) { return each.touchable == touchable; });
    if (entry == entries.end()) return false;
    entries.erase(entry);
    return true;
}

}  // namespace

void InputManager::OnCreate() {
    Singleton::OnCreate();
    InputBridge::Touch().EnableTouch();
}

void InputManager::OnFirstFrame() {
    Singleton::OnFirstFrame();
    // From here on `HandleMouseInput` returns at once, and the mouse no longer writes to the touch
    // map.
    canUseTouch = true;
}

void InputManager::OnUpdate() {
    if (InputBridge::Touch().TouchesCount() == 0) ClearTouchMap(_touchMap);
    if (InputBridge::Keyboard().KeyPressed(KeyCode::Escape)) onBackButton.Raise();
    // The lock holds back only the touches: the back button above and the registrations below
    // still work.
    if (!lockTouch) {
        UpdateTouchMap();
        // By index and by copy: a receiver may reset the touches.
        for (std::size_t i = 0; i < _touchMap.size(); ++i) AskByPriority(MyTouch{_touchMap[i]});
        std::erase_if(_touchMap, IsOver);
    }
    ApplyRegistrations();
}

MyTouch* InputManager::FindTouch(int fingerId) {
    const auto touch = std::ranges::find(_touchMap, fingerId, &MyTouch::fingerId);
    return touch == _touchMap.end() ? nullptr : &*touch;
}

void InputManager::UpdateTouchMap() {
    for (const MyTouch& touch : InputBridge::Touch().ActiveTouches()) {
        MyTouch* stored = FindTouch(touch.fingerId);
        if (!stored) {
            _touchMap.push_back(touch);
        } else if (touch.phase != MyTouchPhase::enBegan) {
            *stored = touch;
        }
    }
}

void InputManager::AskByPriority(const MyTouch& touch) {
    for (std::size_t i = 0; i < _priorityList.size(); ++i) {
        // With receivers at 20, 10 and 5, where only the second swallows, a finger that the first
        // two accept does not reach the third. `Offer` returns true only while `i` is still in
        // range, so the second test can index.
        if (Offer(i, touch) && _priorityList[i].swallowsTouch) break;
    }
    if (!IsOver(touch)) return;
    // Also from holders that the walk did not reach, or they would claim the next finger of that id.
    for (ListElement& entry : _priorityList) std::erase(entry.acceptedTouches, touch.fingerId);
}

bool InputManager::Offer(std::size_t index, const MyTouch& touch) {
    ITouchable* receiver = _priorityList[index].touchable.Get();
    const bool isBeginning = touch.phase == MyTouchPhase::enBegan;
    // A beginning is put to each receiver the walk reaches, whatever it held before; other phases
    // go only to those that accepted the finger.
    bool holds = !isBeginning && std::ranges::count(_priorityList[index].acceptedTouches, touch.fingerId) > 0;
    if (!receiver || !(isBeginning || holds)) return false;

    Guarded(typeid(*receiver), "touch", [&] {
        switch (touch.phase) {
            case MyTouchPhase::enBegan: holds = receiver->TouchBegan(touch); break;
            case MyTouchPhase::enStationary:
            case MyTouchPhase::enMoved: receiver->TouchMoved(touch); break;
            case MyTouchPhase::enEnded: receiver->TouchEnded(touch); break;
            case MyTouchPhase::enCanceled: receiver->TouchCanceled(touch); break;
        }
    });
    // The call may have cleared registrations and shortened the list, so index 4 is no longer
    // valid if 3 entries are left.
    if (index >= _priorityList.size()) return false;
    if (isBeginning && holds) _priorityList[index].acceptedTouches.push_back(touch.fingerId);
    return holds;
}

void InputManager::ApplyRegistrations() {
    // Additions come before removals, so a receiver registered and unregistered in one frame ends
    // up out. One that was already in and is unregistered and registered again stays, as the
    // removal takes its older entry.
    std::ranges::move(_justAddedElements, std::back_inserter(_priorityList));
    _justAddedElements.clear();
    RemoveItems();
    SortListByPriority(_priorityList);
}

void InputManager::RemoveItems() {
    for (const auto& touchable : _itemsToBeRemoved) {
        // Each request removes one entry. The waiting list is searched too because
        // `ClearRegisteredObject` can get here before waiting entries have been moved over.
        if (!RemoveFirst(_priorityList, touchable)) RemoveFirst(_justAddedElements, touchable);
    }
    _itemsToBeRemoved.clear();
    std::erase_if(_priorityList, [](const ListElement& entry) { return !entry.touchable; });
}

void InputManager::RegisterObject(const Ref<ITouchable>& touchable, int priority, bool swallowTouch) {
    _justAddedElements.push_back({touchable, priority, swallowTouch});
}

void InputManager::ModifyObjectProperties(const Ref<ITouchable>& touchable, int newPriority,
                                          bool newSwallowTouch) {
    const int index = IndexOfObject(touchable);
    if (index < 0) return;
    _priorityList[index].priority = newPriority;
    _priorityList[index].swallowsTouch = newSwallowTouch;
}

int InputManager::IndexOfObject(const Ref<ITouchable>& touchable) const {
    const auto entry = std::ranges::find(_priorityList, touchable, &ListElement::touchable);
    return entry == _priorityList.end() ? -1 : static_cast<int>(entry - _priorityList.begin());
}

bool InputManager::Holds(const Ref<ITouchable>& touchable) const {
    return IndexOfObject(touchable) >= 0 ||
           std::ranges::count(_justAddedElements, touchable, &ListElement::touchable) > 0;
}

void InputManager::ClearRegisteredObject() {
    // Must come first: it drops entries with an empty reference, which the test below would
    // otherwise dereference.
    RemoveItems();
    std::erase_if(_priorityList,
                  [](const ListElement& entry) { return !entry.touchable->DontUnregisterOnLoad(); });
}

void InputManager::Reset() {
    ClearRegisteredObject();
    lockTouch = false;
}

// Holders hear no end or cancel. A finger still moving comes back into the map on the next update,
// but nobody holds it, so it stays unheard until it begins anew.
void InputManager::ResetTouches() {
    _touchMap.clear();
    for (ListElement& entry : _priorityList) entry.acceptedTouches.clear();
}

bool InputManager::AmITouchingCanvasPanel(Vec2 touchPosition) {
    // One plain image is enough, even under an image that carries a `CounterSwallow`.
    return std::ranges::any_of(RaycastUi(touchPosition), [](const auto& hit) {
        return hit.object->template GetComponent<UiImage>() &&
               !hit.object->template GetComponent<CounterSwallow>();
    });
}

void InputManager::PrintList() const {
    LogMessage("Nuova Lista");
    for (const ListElement& entry : _priorityList) {
        const auto receiver = entry.touchable.As<Authored>();
        LogMessage(receiver ? receiver->TypeName() : "", " priorità: ", entry.priority);
    }
}

void InputManager::PrintTouchMap() const {
    LogMessage("-----------------> ELENCO _touchMap count = ", _touchMap.size(), " <-------------------");
    std::string records;
    for (const MyTouch& touch : _touchMap)
        records += Concat(" - ID: ", touch.fingerId, " ", EnumName(touch.phase));
    LogMessage("<", records, ">");
}

void InputManager::HandleMouseInput() {
    if (canUseTouch) return;
    const IMouse& mouse = InputBridge::Mouse();
    if (mouse.LeftButtonPressed()) return PressMouse();

    MyTouch* record = FindTouch(MOUSE_ID);
    if (!record) return;
    // Tested before the button, so dragging out of the window cancels the finger even while the
    // button is held.
    if (mouse.IsOutOfWindow()) {
        *record = MouseTouch(MyTouchPhase::enCanceled, 1);
    } else if (mouse.LeftButton()) {
        *record = MouseTouch(mouse.IsMoving() ? MyTouchPhase::enMoved : MyTouchPhase::enStationary, 1);
    } else if (mouse.LeftButtonReleased()) {
        *record = MouseTouch(MyTouchPhase::enEnded, 1);
    }
}

void InputManager::PressMouse() {
    // Presses at 1.0 s and 1.2 s make a double click, which clears the time, so a third at 1.4 s
    // is a first again. After 1.0 s, one at 1.5 s is too late and becomes the new first.
    const bool isDouble = firstClickTime && Now() - *firstClickTime <= kDoubleClickDelay;
    firstClickTime = isDouble ? std::nullopt : std::optional{Now()};
    MyTouch* record = FindTouch(MOUSE_ID);
    if (!record) {
        _touchMap.push_back(MouseTouch(MyTouchPhase::enBegan, isDouble ? 2 : 1));
    } else if (isDouble) {
        *record = MouseTouch(record->phase, 2);
    }
}

}  // namespace ringlets
