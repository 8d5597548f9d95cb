/*
 * Shares loaded assets between components and releases each when its last user lets go. One ledger
 * holds the finished records and the keys in progress. Loading and instantiating first wait until
 * a key is free, then hold a `Turn` on it, so work on one path never overlaps. `GetObjects` adds
 * the user to each record, and `Release` removes it.
 */
#include "framework/loading/AssetLoadManager.h"

#include <set>

namespace ringlets {

namespace {

struct Ledger {
    // True for a key in progress as well, which may be an instantiation that leaves no record.
    bool Knows(const std::string& key) const {
        return LoadedAssets.contains(key) || LoadingAssets.contains(key);
    }

    std::map<std::string, AssetLoadManager::AssetData> LoadedAssets;
    std::set<std::string> LoadingAssets;
};

/// Marks a key as being worked on, however that work ends.
class Turn {
public:
    explicit Turn(std::string key) : key{std::move(key)} {
        // `this->key` is needed: the parameter of the same name has just been moved from.
        AppState<Ledger>().LoadingAssets.insert(this->key);
    }
    Turn(const Turn&) = delete;
    ~Turn() {
        // The ledger may be gone at shutdown, and must not be created anew just to erase a key.
        if (auto* ledger = ExistingAppState<Ledger>()) ledger->LoadingAssets.erase(key);
    }

private:
    std::string key;
};

Routine WaitUntilFree(std::string key) {
    while (AppState<Ledger>().LoadingAssets.contains(key)) co_await NextFrame{};
}

}  // namespace

const std::map<std::string, AssetLoadManager::AssetData>& AssetLoadManager::LoadedAssets() {
    return AppState<Ledger>().LoadedAssets;
}

void AssetLoadManager::Release(const AssetReference& reference, const Ref<Component>& user) {
    auto& records = AppState<Ledger>().LoadedAssets;
    const auto found = records.find(reference.path);
    // The lookup comes first because `DecreaseUsers` uses `at`, which throws for an unknown key.
    if (found == records.end() || DecreaseUsers(reference.path, user) > 0) return;
    if (!TheAssetCatalog().IsValid(found->second.handle)) return;
    TheAssetCatalog().Release(found->second.handle);
    records.erase(found);
}

void AssetLoadManager::Release(const References& references, const Ref<Component>& user) {
    for (const AssetReference& reference : references) Release(reference, user);
}

Task<Ref<SceneObject>> AssetLoadManager::InstantiateAsync(AssetReference reference, Vec3 position,
                                                          Quat rotation, Ref<SceneObject> parent) {
    co_await WaitUntilFree(reference.path);
    // Held until the instance is ready, and given up even if the catalog throws.
    const Turn turn{reference.path};
    co_return co_await TheAssetCatalog().InstantiateTracked(reference, position, rotation, parent);
}

Task<> AssetLoadManager::ReleaseInstance(Ref<SceneObject> instance) {
    if (!instance) co_return;
    // The instance's own cleanup finishes before the catalog takes the object back.
    if (const auto releasable = instance->GetComponent<IReleasableAsset>()) co_await releasable->OnRelease();
    TheAssetCatalog().ReleaseInstance(instance);
}

Task<std::vector<Ref<Object>>> AssetLoadManager::GetObjects(References references, Ref<Component> user) {
    Ledger& ledger = AppState<Ledger>();
    // Empty references are dropped, so the result may be shorter than the list passed in; the
    // order of the others is kept.
    std::erase_if(references, [](const AssetReference& reference) { return !reference; });

    std::vector<Task<>> loads;
    for (const AssetReference& reference : references) {
        // Keys that are loaded or in progress need no task; the loop below waits for them.
        if (!ledger.Knows(reference.path)) loads.push_back(LoadAsset(reference));
    }
    for (const Task<>& load : loads) co_await load;

    std::vector<Ref<Object>> assets;
    for (const AssetReference& reference : references) {
        co_await WaitUntilFree(reference.path);
        // It has no record when it was being instantiated, or was released meanwhile.
        while (!ledger.LoadedAssets.contains(reference.path)) co_await LoadAsset(reference);
        // Nothing suspends between the check above and this line, so the record cannot be released
        // in between and `at` finds it.
        IncreaseUsers(reference.path, user);
        assets.push_back(ledger.LoadedAssets.at(reference.path).asset);
    }
    co_return assets;
}

Task<> AssetLoadManager::LoadAsset(AssetReference reference) {
    co_await WaitUntilFree(reference.path);
    // Another task may have loaded the asset during the wait. Loading again would replace the
    // record and lose its users.
    if (LoadedAssets().contains(reference.path)) co_return;
    const Turn turn{reference.path};
    const AssetCatalog::Loaded loaded = co_await TheAssetCatalog().Load(reference);
    // Stored while the turn is still held, so whoever waits for the key finds the record. It
    // starts without users; `GetObjects` adds them.
    AppState<Ledger>().LoadedAssets[reference.path] = {loaded.handle, loaded.asset};
}

void AssetLoadManager::IncreaseUsers(const std::string& referenceKey, const Ref<Component>& user) {
    auto& users = AppState<Ledger>().LoadedAssets.at(referenceKey).users;
    // Users are a set, not a count: a component that gets the same asset twice is listed once, and
    // a single `Release` removes it.
    if (std::ranges::count(users, user) == 0) users.push_back(user);
}

int AssetLoadManager::DecreaseUsers(const std::string& referenceKey, const Ref<Component>& user) {
    auto& users = AppState<Ledger>().LoadedAssets.at(referenceKey).users;
    std::erase(users, user);
    return static_cast<int>(users.size());
}

}  // namespace ringlets
