/*
 * Keeps the idle elements of one sub-type in a queue, and the time each was released in a second
 * one. `_queue` and `_timingQueue` are pushed and popped together, so the same position in both
 * belongs to one element. `_inUse` rises when an element is handed out and falls in `Push`.
 */
#include "framework/pool/SubTypePool.h"

namespace ringlets {

SubTypePool::SubTypePool(const Ref<SceneObject>& prefab, std::string name, int count, Ref<SceneObject> parent)
    : _elementsName{std::move(name)}, _initialRequest{count}, _subTypeParent{std::move(parent)} {
    // Made first, because `AddNewElement` without an argument copies `_prefab`.
    _prefab = AddNewElement(prefab);
    _prefab->SetActive(false);
    for (int i = 0; i < count; ++i) Push(AddNewElement());
    // Each `Push` above took one off, so 3 elements would leave -3.
    _inUse = 0;
}

Ref<SceneObject> SubTypePool::AddNewElement(const Ref<SceneObject>& prefab) const {
    const Ref<SceneObject> element = Instantiate(prefab ? prefab : _prefab, _subTypeParent);
    element->SetName(prefab ? _elementsName + "_prefab" : _elementsName);
    element->SetActive(true);
    return element;
}

Ref<SceneObject> SubTypePool::Get(bool isUsed) {
    if (isUsed) {
        ++_inUse;
        return _queue.empty() ? AddNewElement() : Pop();
    }
    if (!_queue.empty()) {
        Destroy(_queue.front());
        _queue.pop_front();
        _timingQueue.pop_front();
    }
    return nullptr;
}

Ref<SceneObject> SubTypePool::Pop() {
    if (_queue.empty()) return nullptr;
    const Ref<SceneObject> element = _queue.front();
    _queue.pop_front();
    _timingQueue.pop_front();
    element->SetActive(true);
    return element;
}

void SubTypePool::Push(const Ref<SceneObject>& element) {
    element->SetActive(false);
    element->SetParent(_subTypeParent);
    _queue.push_back(element);
    _timingQueue.push_back(static_cast<float>(Now()));
    --_inUse;
}

// Idle elements weigh double. A fresh pool of 4 scores 2 * 4 / 4 = 2, as does a fresh pool of any
// other size above zero; with 3 idle and 1 in use it scores (6 + 1) / 4 = 1.75.
float SubTypePool::GetQueueStateIndex() const {
    if (_queue.empty()) return 0;
    return static_cast<float>(2 * GetQueueCount() + _inUse) / static_cast<float>(_initialRequest);
}

std::string SubTypePool::GetReport(bool detailed) const {
    return Concat(_elementsName, ": req: ", _initialRequest, ", used: ", _inUse, ", dis: ", GetQueueCount(),
                  ", last: ", IsTimingQueueEmpty() ? "NaN" : NumberText(GetOlderTiming()),
                  detailed ? "\n" + GetTimingQueueReport() : "");
}

std::string SubTypePool::GetTimingQueueReport() const {
    std::string report;
    for (const float time : _timingQueue) report += Concat(time, "\n");
    return report;
}

}  // namespace ringlets
