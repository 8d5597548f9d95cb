/*
 * Keeps one `PoolWithSubType` per key and passes each request on to the pool of its key.
 * `PoolWithSubTypeCreator` turns its settings into pools on its first frame, after scaling the
 * counts that the scene asks for.
 */
#include "framework/pool/ObjectPoolWithSubType.h"

namespace ringlets {

void ObjectPoolWithSubType::AddNewPool(const Ref<SceneObject>& prefab, int poolKey,
                                       const SubTypeCounts& instancesForSubTypes) {
    if (_poolDictionary.contains(poolKey))
        throw Error{Concat("there is already a pool with the key ", poolKey)};
    _poolDictionary.try_emplace(poolKey, prefab, instancesForSubTypes,
                                CreateObject("Pool_" + prefab->Name()));
}

// Null can mean an unknown key, an unknown sub-type or a pool with no idle element left.
Ref<SceneObject> ObjectPoolWithSubType::Get(int key, int subType) {
    return _poolDictionary.contains(key) ? _poolDictionary.at(key).Get(subType) : nullptr;
}

void ObjectPoolWithSubType::Release(int key, const Ref<SceneObject>& object) {
    if (_poolDictionary.contains(key)) _poolDictionary.at(key).Release(object);
}

int ObjectPoolWithSubType::GetCapacity() const {
    int capacity = 0;
    for (const auto& [key, pool] : _poolDictionary) capacity += pool.GetCapacity();
    return capacity;
}

int ObjectPoolWithSubType::GetDisponiblity() const {
    int idle = 0;
    for (const auto& [key, pool] : _poolDictionary) idle += pool.GetDisponibility();
    return idle;
}

int ObjectPoolWithSubType::GetDisponibility(int key) const {
    return _poolDictionary.contains(key) ? _poolDictionary.at(key).GetDisponibility() : 0;
}

void PoolWithSubTypeSettings::Describe(Fields& fields) {
    fields("Prefab", Prefab);
    fields("Type", Type);
    fields("PercentageRequest", PercentageRequest);
    fields("AtLeast1Element", AtLeast1Element);
    fields("Reference", Reference);
}

SubTypeCounts PoolWithSubTypeSettings::Counts() const {
    SubTypeCounts counts;
    for (const auto& [subType, requested] : Reference->Request()) {
        const int halfRoundedDown =
            ToInt(std::ceil(PercentageRequest * static_cast<float>(requested) - 0.5f));
        const int count = std::max(halfRoundedDown, AtLeast1Element ? 1 : 0);
        // A sub-type left out here gets no pool, so asking for it later answers null.
        if (count > 0) counts.emplace_back(subType, count);
    }
    return counts;
}

void PoolWithSubTypeCreator::OnFirstFrame() {
    for (const PoolWithSubTypeSettings& settings : _poolsSettings)
        ObjectPoolWithSubType::Instance().AddNewPool(settings.Prefab, settings.Type, settings.Counts());
}

}  // namespace ringlets
