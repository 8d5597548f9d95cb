/*
 * Keeps one queue of worn accessories and one of bubbles, each from oldest to newest, and takes
 * the drawing order from the place in the queue. SetNewObject sends an attached object to the
 * queue for its type, where a full queue first drops its oldest entry. Additions and removals
 * number the queue again from BASE_ORDER. A routine plays a random bubble from time to time, and
 * the remaining queries compare the accessory queue with lists of wanted items.
 */
#include "game/accessories/AttachableOrderHandler.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "game/accessories/BroochObject.h"
#include "game/accessories/BubbleObject.h"
#include "game/common/EventGame.h"

namespace ringlets {

namespace {

constexpr int kMinBubblePause = 2, kMaxBubblePause = 6;  // seconds

struct LiveHandler {
    Ref<AttachableOrderHandler> handler;
};

}  // namespace

Ref<AttachableOrderHandler> AttachableOrderHandler::Instance() {
    return AppState<LiveHandler>().handler;
}

void AttachableOrderHandler::OnCreate() {
    OrluxBehaviour::OnCreate();
    // A handler created later takes the place of the one before it.
    AppState<LiveHandler>().handler = this;
}

void AttachableOrderHandler::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    Start(PopBubbles());
}

void AttachableOrderHandler::SetNewObject(const Ref<AttachableObject>& accessory) {
    const auto sRender = accessory->GetComponent<SpriteRenderer>();
    // The types must match exactly: an object of a class derived from one of these joins neither
    // queue.
    if (accessory.IsExactly<BroochObject>()) QueueAccessory({sRender, accessory});
    if (accessory.IsExactly<BubbleObject>()) QueueBubble(sRender);
}

void AttachableOrderHandler::QueueAccessory(const ListAttachableElement& entry) {
    // An accessory that is already queued is taken out and added again at the end. Attaching it
    // anew thus brings it to the front, pushes no other one out of a full queue and posts no
    // second event.
    const bool isNew =
        std::erase_if(CodaAccessori, [&](const auto& each) { return each.attObj == entry.attObj; }) == 0;
    if (CodaAccessori.size() >= MAX_ACCESSORIES) {
        const auto oldest = CodaAccessori.front().attObj;
        // The entry leaves the queue before DestroyMe runs, so a call to RemoveAccessory from
        // there would find nothing to remove.
        CodaAccessori.erase(CodaAccessori.begin());
        if (oldest) oldest->DestroyMe();
    }
    CodaAccessori.push_back(entry);
    // Posted after the entry is in the queue, so that a listener that counts the worn accessories
    // finds the new one among them.
    if (isNew) Post(EventGame::evTestCorrectAttachable, entry.attObj->Owner().Name());
    RefreshTouchPriority();
}

void AttachableOrderHandler::QueueBubble(const Ref<SpriteRenderer>& sr) {
    if (CodaBolle.size() >= MAX_BUBBLES) {
        const auto oldest = CodaBolle.front();
        CodaBolle.erase(CodaBolle.begin());
        if (oldest) oldest->Owner().GetComponent<BubbleObject>()->DestroyMe();
    }
    CodaBolle.push_back(sr);
    RefreshBubbles();
}

void AttachableOrderHandler::RemoveAccessory(const Ref<AttachableObject>& accessory) {
    if (std::erase_if(CodaAccessori, [&](const auto& each) { return each.attObj == accessory; }) > 0)
        RefreshTouchPriority();
}

void AttachableOrderHandler::RemoveBubble(const Ref<SpriteRenderer>& sr) {
    if (std::erase(CodaBolle, sr) > 0) RefreshBubbles();
}

void AttachableOrderHandler::RefreshTouchPriority() {
    // Three accessories get BASE_ORDER, BASE_ORDER + 1 and BASE_ORDER + 2, the newest the highest.
    // An entry whose object is gone still uses up its number.
    int order = BASE_ORDER;
    for (const auto& [sRender, attObj] : CodaAccessori) {
        if (attObj) attObj->SetPriority(order);
        if (sRender) sRender->sortingOrder = order;
        ++order;
    }
}

void AttachableOrderHandler::RefreshBubbles() {
    int order = BASE_ORDER;
    for (const auto& sRender : CodaBolle) {
        if (sRender) sRender->sortingOrder = order;
        ++order;
    }
}

Routine AttachableOrderHandler::PopBubbles() {
    for (;;) {
        if (!CodaBolle.empty()) {
            // The upper bound is the size itself, so this relies on RandomRange leaving out its
            // upper end for whole numbers. The pause below is then 2, 3, 4 or 5 seconds.
            const auto bubble = CodaBolle[RandomRange(0, static_cast<int>(CodaBolle.size()))];
            if (bubble) bubble->Owner().GetComponent<BubbleObject>()->PlayBubble();
        }
        // Stands outside the test, so that the loop also gives up control while there are no
        // bubbles.
        co_await Seconds(static_cast<float>(RandomRange(kMinBubblePause, kMaxBubblePause)));
    }
}

int AttachableOrderHandler::TimesWorn(const AttachableListItem& item) const {
    // Accessories are matched by the name of their object, so several of one kind add up. An item
    // without an Ao counts as worn zero times.
    return static_cast<int>(std::ranges::count_if(CodaAccessori, [&](const auto& each) {
        return item.Ao && each.attObj && each.attObj->Owner().Name() == item.Ao->Name();
    }));
}

bool AttachableOrderHandler::AreThereAllThisAttachables(std::span<const AttachableListItem> items) const {
    // An empty list gives true, even when nothing is worn.
    return std::ranges::all_of(items,
                               [this](const auto& item) { return DoesThisAttachableOccursRightTimes(item); });
}

bool AttachableOrderHandler::DoesThisAttachableOccursRightTimes(const AttachableListItem& item) const {
    // The number must be exact: with Times at 2, one or three worn both fail. When nothing is worn
    // the answer is false, even for an item whose Times is 0.
    return !CodaAccessori.empty() && TimesWorn(item) == item.Times;
}

bool AttachableOrderHandler::AreAlmostOneAttachables(std::span<const AttachableListItem> items) const {
    // An empty list counts as met. Otherwise one worn item is enough, and Times plays no part.
    return items.empty() ||
           std::ranges::any_of(items, [this](const auto& item) { return TimesWorn(item) > 0; });
}

}  // namespace ringlets
