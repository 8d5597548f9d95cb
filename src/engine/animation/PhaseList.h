#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Guarded.h"
#include "engine/scene/Application.h"

namespace ringlets {

/// The components of class `T` that have work to do: each gets `Advance()` at `T::kPhase` of every
/// frame, in order of arrival, until it answers false or is disabled.
template <class T>
class PhaseList final : public Object {
public:
    PhaseList() { TheApplication().Phase(T::kPhase).Connect(this, &PhaseList::Run); }

    static void Add(T& component) {
        auto& members = AppState<PhaseList>().members;
        const auto isSame = [&component](const Ref<T>& member) { return member.Get() == &component; };
        if (std::none_of(members.begin(), members.end(), isSame)) members.emplace_back(component);
    }

private:
    void Run() {
        // By index, since a member's work may add others.
        for (std::size_t i = 0; i < members.size(); ++i) {
            T* member = members[i].Get();
            bool staysListed = false;
            if (member && member->IsLive())
                Guarded(typeid(T), "Advance", [&] { staysListed = member->Advance(); });
            if (!staysListed) members[i] = nullptr;
        }
        std::erase(members, nullptr);
    }

    std::vector<Ref<T>> members;
};

}  // namespace ringlets
