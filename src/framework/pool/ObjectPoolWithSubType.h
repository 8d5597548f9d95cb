#pragma once

#include <map>
#include <vector>

#include "framework/pool/PoolWithSubType.h"

namespace ringlets {

/// The application's `PoolWithSubType`s, by key. A key that has no pool is ignored.
class ObjectPoolWithSubType {
public:
    static ObjectPoolWithSubType& Instance() { return AppState<ObjectPoolWithSubType>(); }

    /// Throws when the key is taken.
    void AddNewPool(const Ref<SceneObject>& prefab, int poolKey, const SubTypeCounts& instancesForSubTypes);
    Ref<SceneObject> Get(int key, int subType);
    void Release(int key, const Ref<SceneObject>& object);

    int GetCapacity() const;
    /// The idle elements of all pools.
    int GetDisponiblity() const;
    int GetDisponibility(int key) const;
    const std::map<int, PoolWithSubType>& GetPools() const { return _poolDictionary; }
    /// Forgets every pool, and leaves the objects to their scene.
    void Reset() { _poolDictionary.clear(); }

private:
    std::map<int, PoolWithSubType> _poolDictionary;
};

/// What one pool with sub-types holds.
struct PoolWithSubTypeSettings {
    void Describe(Fields& fields);
    /// What `Reference` asks for, scaled.
    SubTypeCounts Counts() const;

    Ref<SceneObject> Prefab;
    int Type = 0;                     // the pool's key
    float PercentageRequest = 0.25f;  // the share of what is asked for that is made
    bool AtLeast1Element = false;
    Ref<IPoolableByTypeCounter> Reference;
};

/// Fills the `ObjectPoolWithSubType` for the life of its scene.
class PoolWithSubTypeCreator final : public Component {
public:
    void Describe(Fields& fields) override { fields("_poolsSettings", _poolsSettings); }
    void OnFirstFrame() override;
    void OnDestroy() override { ObjectPoolWithSubType::Instance().Reset(); }

    std::vector<PoolWithSubTypeSettings> _poolsSettings;
};

}  // namespace ringlets
