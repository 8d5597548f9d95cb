#pragma once

#include <span>
#include <vector>

#include "framework/lifecycle/OrluxBehaviour.h"
#include "game/character/AttachableListItem.h"

namespace ringlets {

class AttachableObject;
class SpriteRenderer;

/// Knows what the character wears. The newest accessory or bubble is drawn on top and touched first,
/// and when there are too many the oldest falls.
class AttachableOrderHandler final : public OrluxBehaviour {
public:
    static constexpr int MAX_ACCESSORIES = 30;
    static constexpr int MAX_BUBBLES = 200;
    static constexpr int BASE_ORDER = 400;
    /// The drawing order and touch priority of what is held.
    static constexpr int maxOrder = 610;

    /// Empty in a scene without one.
    static Ref<AttachableOrderHandler> Instance();
    static int GetMaxOrder() { return maxOrder; }

    void OnCreate() override;
    void OnFirstFrame() override;

    /// Queues what has just attached.
    void SetNewObject(const Ref<AttachableObject>& accessory);
    void RemoveAccessory(const Ref<AttachableObject>& accessory);
    void RemoveBubble(const Ref<SpriteRenderer>& sr);

    // For the portrait's verdict.
    bool AreThereAllThisAttachables(std::span<const AttachableListItem> items) const;
    bool DoesThisAttachableOccursRightTimes(const AttachableListItem& item) const;
    /// Whether at least one of the items is worn, or none is asked for.
    bool AreAlmostOneAttachables(std::span<const AttachableListItem> items) const;

private:
    struct ListAttachableElement {
        Ref<SpriteRenderer> sRender;
        Ref<AttachableObject> attObj;
    };

    void QueueAccessory(const ListAttachableElement& entry);
    void QueueBubble(const Ref<SpriteRenderer>& sr);
    void RefreshTouchPriority();
    void RefreshBubbles();
    int TimesWorn(const AttachableListItem& item) const;
    Routine PopBubbles();

    // Oldest first.
    std::vector<ListAttachableElement> CodaAccessori;
    std::vector<Ref<SpriteRenderer>> CodaBolle;
};

}  // namespace ringlets
