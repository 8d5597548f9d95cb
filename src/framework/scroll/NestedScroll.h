#pragma once

#include "engine/ui/ScrollRect.h"

namespace ringlets {

/// A scroll view inside another. A drag that runs across its own axis goes to the views around it.
class NestedScroll final : public ScrollRect {
public:
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Calls `action` with every `T` above this object, the nearest first.
    template <class T, class Action>
    void DoForParents(const Action& action) const {
        for (auto above = Owner().Parent(); above; above = above->Parent()) {
            for (const Ref<T>& component : above->GetComponents<T>()) action(*component);
        }
    }

private:
    bool RunsAcross(Vec2 movement) const;
    void PassUp(void (IDragHandler::*handler)(const PointerEvent&), const PointerEvent& event) const;

    bool routeToParent = false;
};

}  // namespace ringlets
