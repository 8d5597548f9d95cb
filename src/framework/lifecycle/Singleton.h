#pragma once

#include "engine/scene/Application.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// The base of a manager: one live `T`, kept across scenes, made on first use and never again once
/// it has been destroyed.
template <class T>
class Singleton : public OrluxBehaviour {
public:
    /// Managers have their first frame before the scene that brought them up.
    static constexpr int kOrder = -2000;

    static Ref<T> Instance() {
        Record& record = AppState<Record>();
        if (record.applicationIsQuitting) {
            LogWarning("[Singleton] Instance '", FullName(),
                       "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        if (!record.instance) record.instance = FindComponent<T>();
        if (!record.instance) record.instance = CreateObject(FullName())->template AddComponent<T>();
        return record.instance;
    }

    /// The live instance or none, without making one: for code that may run at quit.
    static Ref<T> Existing() { return AppState<Record>().instance; }
    /// Like `Instance`, but quietly none where that would warn, or make a manager during quit.
    static Ref<T> InstanceUnlessQuitting() {
        return AppState<Record>().applicationIsQuitting || TheApplication().IsQuitting() ? Existing()
                                                                                         : Instance();
    }
    static bool Exists() { return static_cast<bool>(Existing()); }
    static bool IsInitialized() { return Exists(); }
    static void ResetValues() { AppState<Record>().applicationIsQuitting = false; }

    /// A second instance destroys its object; an override then stops at `if (!IsTheInstance())`.
    void OnCreate() override {
        Record& record = AppState<Record>();
        if (!record.instance) record.instance = static_cast<T*>(this);
        if (IsTheInstance()) {
            Owner().KeepAcrossScenes();
        } else {
            Destroy(Owner());
        }
    }

    void OnDestroy() override {
        if (IsTheInstance()) AppState<Record>() = {.applicationIsQuitting = true};
    }

protected:
    bool IsTheInstance() const { return Existing().Get() == this; }

private:
    struct Record {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };

    static std::string FullName() { return Concat("ringlets::", ClassName(typeid(T))); }
};

}  // namespace ringlets
