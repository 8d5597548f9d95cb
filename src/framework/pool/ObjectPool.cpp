/*
 * Hands out and takes back copies of templates, with one stack of idle copies per key.
 * `PoolCreator` adds its pools on its first frame; users then call `Get` and give the object back
 * with `Release` under the same key. Objects in use are not recorded, so one that is not released
 * is simply lost to the pool.
 */
#include "framework/pool/ObjectPool.h"

namespace ringlets {

void PoolElement::Describe(Fields& fields) {
    fields("Prefab", Prefab);
    fields("PoolSize", PoolSize);
    fields("WillGrow", WillGrow);
    fields("Type", Type);
}

Ref<SceneObject> ObjectPool::SinglePool::MakeCopy() const {
    const Ref<SceneObject> copy = Instantiate(Prefab, ParentObject);
    copy->SetName(Prefab->Name());
    return copy;
}

void ObjectPool::AddNewPool(const PoolElement& element) {
    // Checked before `CreateObject`, so a refused key leaves no stray parent behind.
    if (_poolDictionary.contains(element.Type))
        throw Error{Concat("there is already a pool with the key ", element.Type)};
    _poolDictionary[element.Type] = {element.Prefab, element.WillGrow,
                                     CreateObject(element.Prefab->Name() + "_POOL")};
    // The entry has to exist by now, because `WarmUp` and `Release` ignore unknown keys.
    WarmUp(element.Type, element.PoolSize);
}

void ObjectPool::WarmUp(int key, int count) {
    if (!_poolDictionary.contains(key)) return;
    for (int i = 0; i < count; ++i) Release(key, _poolDictionary.at(key).MakeCopy());
}

// With `PoolSize` 2 and no growth, a third `Get` in a row answers null; with growth it makes one
// copy and hands that out.
Ref<SceneObject> ObjectPool::Get(int key) {
    if (!_poolDictionary.contains(key)) return nullptr;
    SinglePool& pool = _poolDictionary.at(key);
    // An idle object is still a child of whoever used it last, and may have gone with that.
    std::erase(pool.Stack, nullptr);
    if (pool.Stack.empty()) {
        if (!pool.WillGrow) return nullptr;
        pool.Stack.push_back(pool.MakeCopy());
    }
    const Ref<SceneObject> object = pool.Stack.back();
    pool.Stack.pop_back();
    object->SetActive(true);
    return object;
}

void ObjectPool::Release(int key, const Ref<SceneObject>& object) {
    if (!_poolDictionary.contains(key)) return;
    object->SetActive(false);
    auto& stack = _poolDictionary.at(key).Stack;
    // An object released twice is kept once; otherwise two later calls of `Get` would hand out the
    // same one.
    if (std::ranges::count(stack, object) == 0) stack.push_back(object);
}

int ObjectPool::GetTotalObjectsInPool() const {
    int total = 0;
    for (const auto& [key, pool] : _poolDictionary) total += static_cast<int>(pool.Stack.size());
    return total;
}

std::string ObjectPool::GetReport() const {
    std::string report =
        Concat("POOL OBJECT STATUS:/n", " Number of stack in pool          =", _poolDictionary.size(), "/n",
               " Number of total objects in pool  =", GetTotalObjectsInPool(), "/n");
    for (const auto& [key, pool] : _poolDictionary)
        report += Concat("Stack ", key, " count=", pool.Stack.size(), "/n");
    return report + "/n";
}

void PoolCreator::OnFirstFrame() {
    for (const PoolElement& element : Elements) ObjectPool::Instance().AddNewPool(element);
}

}  // namespace ringlets
