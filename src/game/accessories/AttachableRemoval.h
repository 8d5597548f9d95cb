#pragma once

#include <vector>

#include "game/tools/HairTool.h"

namespace ringlets {

class AttachableObject;

/// The base of the tools that knock accessories and bubbles off. It knows only those that were there
/// when it last looked.
class AttachableRemoval : public HairTool {
public:
    void OnFirstFrame() override;
    /// Selects what lies within the tool's reach.
    void MoveActions(const MyTouch& t) override { AttachableSelection(currentPosition, Distance); }

protected:
    void RefreshRemovables();
    void AttachableSelection(Vec2 position, float reach);
    /// Sends what is selected flying; with `noBubble`, bubbles just go.
    void RemoveWithPush(bool noBubble);
    /// Lets what is selected fall.
    void NormalRemove();

    std::vector<Ref<AttachableObject>> removables, toRemove;

private:
    std::vector<Ref<AttachableObject>> TakeSelection();
};

}  // namespace ringlets
