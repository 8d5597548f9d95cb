#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class ScrollContent;

/// Makes the cells of a `ScrollContent` before they are laid out.
class CustomLoader : public OrluxBehaviour {
public:
    virtual Routine InstantiateElements(Ref<ScrollContent> scrollContent) { co_await NextFrame{}; }

protected:
    virtual void ReadFromRemote() {}
};

}  // namespace ringlets
