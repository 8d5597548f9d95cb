/*
 * Shares a fixed number of elements among the sub-types of one template. The constructor makes a
 * `SubTypePool` for each; `Get` takes from the one asked for and, when that is empty, has another
 * destroy an idle element so that a new one can be made in its place. The shares thus drift
 * towards the demand while the total stays the same.
 */
#include "framework/pool/PoolWithSubType.h"

namespace ringlets {

namespace {

constexpr float kLargestWaitingBonus = 0.5f;

}  // namespace

PoolWithSubType::PoolWithSubType(Ref<SceneObject> prefab, const SubTypeCounts& instancesForSubTypes,
                                 Ref<SceneObject> parent)
    : _prefab{std::move(prefab)}, _parent{std::move(parent)} {
    for (const auto& wanted : instancesForSubTypes) _capacity += CreateNewSubType(wanted);
}

int PoolWithSubType::CreateNewSubType(std::pair<int, int> subTypeAndCount) {
    const auto [subType, count] = subTypeAndCount;
    // The sub-type is set on the template before `SubTypePool` copies it, so the copies carry it.
    // Each pool keeps a template of its own, so the next sub-type set here does not reach earlier
    // ones.
    PoolableByType& poolable = *_prefab->GetComponent<PoolableByType>();
    poolable.SetSubType(subType);
    const std::string name = poolable.GetName();
    _poolDictionary.push_back(
        {subType, SubTypePool{_prefab, name, count, _parent->AddChild("SubType_" + name)}});
    return count;
}

Ref<SceneObject> PoolWithSubType::Get(int subType) {
    SubTypePool* pool = Find(subType);
    if (!pool || GetDisponibility() == 0) return nullptr;
    if (pool->GetQueueCount() == 0) {
        // The giver cannot be the pool asked for, since pools with nothing idle are passed over.
        if (SubTypePool* giver = Find(GetSubTypeToRemove())) giver->Get(false);
    }
    return pool->Get(true);
}

void PoolWithSubType::Release(const Ref<SceneObject>& element) {
    if (SubTypePool* pool = Find(element->GetComponent<PoolableByType>()->GetSubType())) pool->Push(element);
}

int PoolWithSubType::GetDisponibility(int subType) const {
    const auto found = std::ranges::find(_poolDictionary, subType, &Entry::subType);
    return found == _poolDictionary.end() ? 0 : found->pool.GetQueueCount();
}

int PoolWithSubType::GetSubTypeToRemove() const {
    int chosen = 0;
    float largestIndex = 0;
    for (const auto& [subType, pool] : _poolDictionary) {
        if (pool.GetQueueCount() == 0) continue;
        // The bonus can outweigh a fuller queue: 1.5 plus 0.5 for the longest wait beats 1.75 plus
        // 0.
        const float index = pool.GetQueueStateIndex() + WaitingBonus(pool);
        if (index > largestIndex) {
            chosen = subType;
            largestIndex = index;
        }
    }
    return chosen;
}

std::string PoolWithSubType::GetReport() const {
    std::string report = Concat("---- ", _parent->Name(), " ----\nSubTypes = ", _poolDictionary.size(),
                                "\nCapacity = ", _capacity, "\nUsed = ", GetUsed(),
                                "\nDisponibility = ", GetDisponibility(), "\n\n");
    for (const auto& [subType, pool] : _poolDictionary)
        report += Concat("[", subType, "] ", pool.GetReport(false), "\n");
    return report + "\n";
}

SubTypePool* PoolWithSubType::Find(int subType) {
    const auto found = std::ranges::find(_poolDictionary, subType, &Entry::subType);
    return found == _poolDictionary.end() ? nullptr : &found->pool;
}

int PoolWithSubType::Sum(int (SubTypePool::*count)() const) const {
    int sum = 0;
    for (const Entry& entry : _poolDictionary) sum += (entry.pool.*count)();
    return sum;
}

// Compares how long the oldest idle element of each pool has waited: with release times of 10, 20
// and 30, the bonuses are 0.5, 0.25 and 0. The pool must have something idle, or its -1 would pass
// for the earliest time.
float PoolWithSubType::WaitingBonus(const SubTypePool& pool) const {
    float earliest = pool.GetOlderTiming(), latest = earliest;
    for (const Entry& other : _poolDictionary) {
        if (other.pool.IsTimingQueueEmpty()) continue;
        earliest = std::min(earliest, other.pool.GetOlderTiming());
        latest = std::max(latest, other.pool.GetOlderTiming());
    }
    return kLargestWaitingBonus * InverseLerp(latest, earliest, pool.GetOlderTiming());
}

}  // namespace ringlets
