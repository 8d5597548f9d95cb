#pragma once

#include <deque>
#include <string>

#include "engine/Engine.h"

namespace ringlets {

/// The elements of one sub-type. The one that has been idle longest goes first.
class SubTypePool {
public:
    SubTypePool(const Ref<SceneObject>& prefab, std::string name, int count, Ref<SceneObject> parent);

    /// An active copy of `prefab`, or without one of this sub-type's own template.
    Ref<SceneObject> AddNewElement(const Ref<SceneObject>& prefab = nullptr) const;
    /// With `isUsed` hands out an element, a new one if need be; without, destroys an idle one.
    Ref<SceneObject> Get(bool isUsed);
    Ref<SceneObject> Pop();
    void Push(const Ref<SceneObject>& element);

    int GetQueueCount() const { return static_cast<int>(_queue.size()); }
    int GetUsed() const { return _inUse; }
    const std::string& GetParentName() const { return _subTypeParent->Name(); }
    bool IsTimingQueueEmpty() const { return _timingQueue.empty(); }
    /// When each idle element was released.
    const std::deque<float>& GetTimingQueue() const { return _timingQueue; }
    /// -1 when nothing is idle.
    float GetOlderTiming() const { return IsTimingQueueEmpty() ? -1 : _timingQueue.front(); }
    /// How well it can spare an element; 0 when it has none.
    float GetQueueStateIndex() const;

    std::string GetReport(bool detailed) const;
    std::string GetTimingQueueReport() const;

private:
    std::string _elementsName;
    int _initialRequest;
    Ref<SceneObject> _subTypeParent;
    Ref<SceneObject> _prefab;
    std::deque<Ref<SceneObject>> _queue;
    std::deque<float> _timingQueue;
    int _inUse = 0;
};

}  // namespace ringlets
