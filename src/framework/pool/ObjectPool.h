#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace ringlets {

/// What one pool holds.
struct PoolElement {
    void Describe(Fields& fields);

    Ref<SceneObject> Prefab;
    int PoolSize = 0;       // copies made in advance
    bool WillGrow = false;  // more are made when those run out
    int Type = 0;           // the pool's key
};

/// Pools of inactive copies, each of one template. A key that has no pool is ignored.
class ObjectPool {
public:
    static ObjectPool& Instance() { return AppState<ObjectPool>(); }

    /// Throws when the key is taken.
    void AddNewPool(const PoolElement& element);
    void WarmUp(int key, int count);
    /// The object released last, activated; none when the pool has run out and may not grow.
    Ref<SceneObject> Get(int key);
    void Release(int key, const Ref<SceneObject>& object);

    /// The idle ones.
    int GetTotalObjectsInPool() const;
    std::string GetReport() const;
    /// Forgets every pool, and leaves the objects to their scene.
    void Reset() { _poolDictionary.clear(); }

private:
    struct SinglePool {
        Ref<SceneObject> MakeCopy() const;

        Ref<SceneObject> Prefab;
        bool WillGrow = false;
        Ref<SceneObject> ParentObject;
        std::vector<Ref<SceneObject>> Stack;
    };

    std::map<int, SinglePool> _poolDictionary;
};

/// Fills the `ObjectPool` for the life of its scene.
class PoolCreator final : public Component {
public:
    void Describe(Fields& fields) override { fields("Elements", Elements); }
    void OnFirstFrame() override;
    void OnDestroy() override { ObjectPool::Instance().Reset(); }

private:
    std::vector<PoolElement> Elements;
};

}  // namespace ringlets
