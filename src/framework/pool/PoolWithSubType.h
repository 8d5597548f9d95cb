#pragma once

#include <deque>
#include <string>

#include "framework/pool/PoolableByType.h"
#include "framework/pool/SubTypePool.h"

namespace ringlets {

/// The variants of one template, which share a fixed number of elements. When one runs out, the one
/// that can best spare an idle element gives it up. A sub-type that was never added is ignored.
class PoolWithSubType {
public:
    PoolWithSubType(Ref<SceneObject> prefab, const SubTypeCounts& instancesForSubTypes,
                    Ref<SceneObject> parent);

    /// Answers the number of elements made.
    int CreateNewSubType(std::pair<int, int> subTypeAndCount);
    /// None when every element is in use.
    Ref<SceneObject> Get(int subType);
    /// Release each element once.
    void Release(const Ref<SceneObject>& element);

    int GetCapacity() const { return _capacity; }
    /// The number of idle elements.
    int GetDisponibility() const { return Sum(&SubTypePool::GetQueueCount); }
    int GetDisponibility(int subType) const;
    int GetUsed() const { return Sum(&SubTypePool::GetUsed); }
    int GetSubTypeToRemove() const;
    std::string GetReport() const;

private:
    struct Entry {
        int subType;
        SubTypePool pool;
    };

    SubTypePool* Find(int subType);
    int Sum(int (SubTypePool::*count)() const) const;
    float WaitingBonus(const SubTypePool& pool) const;

    Ref<SceneObject> _prefab;
    Ref<SceneObject> _parent;
    std::deque<Entry> _poolDictionary;  // in the order of creation, which breaks ties
    int _capacity = 0;
};

}  // namespace ringlets
