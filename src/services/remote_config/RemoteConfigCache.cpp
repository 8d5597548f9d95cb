#include "services/remote_config/RemoteConfigCache.h"

#include "services/remote_config/RemoteConfigParameters.h"
#include "services/remote_config/RemoteConfigService.h"

namespace ringlets {

RemoteConfigCache RemoteConfigCache::FromJson(std::string_view text) {
    const Json document = ParseJson(text).value_or(nullptr);
    if (!Member(document, "pairs").is_array()) throw Error{"The cache of the remote settings is damaged"};
    RemoteConfigCache cache;
    for (const Json& pair : document["pairs"])
        cache.AddParameter(AsString(Member(pair, "key")), AsString(Member(pair, "value")));
    return cache;
}

std::string RemoteConfigCache::ToJson() const {
    Json document = {{"pairs", Json::array()}};
    for (const auto& [key, value] : pairs) document["pairs"].push_back({{"key", key}, {"value", value}});
    return JsonText(document, 4);
}

std::string RemoteConfigCache::GetValue(std::string_view key) const {
    const auto entry = Dictionary.find(key);
    return entry == Dictionary.end() ? "" : entry->second;
}

void RemoteConfigCache::AddParameter(std::string key, std::string value) {
    if (!Dictionary.emplace(key, value).second)
        throw Error{Concat("The remote setting ", key, " is cached already")};
    pairs.push_back({std::move(key), std::move(value)});
}

void RemoteConfigCache::UpdateParameter(std::string_view key, std::string value) {
    const auto pair = std::ranges::find(pairs, key, &RemoteConfigCacheTuple::key);
    if (pair != pairs.end()) pair->value = std::move(value);
    Refresh();
}

void RemoteConfigCache::InitFromAsset(const RemoteConfigParameters& asset) {
    *this = {};
    AddMissingKeys(asset);
}

void RemoteConfigCache::AddMissingKeys(const RemoteConfigParameters& asset) {
    for (const auto& row : asset.Parameters()) {
        if (row && !Has(row->key)) AddParameter(row->key, row->value);
    }
}

void RemoteConfigCache::InitFromRemote(const RemoteConfigParameters& asset) {
    pairs.clear();
    for (const auto& [key, text] : TheRemoteConfigService().Values()) {
        if (const auto row = asset.GetParameter(key)) pairs.push_back(row->GetCacheTuple());
    }
    Refresh();
}

void RemoteConfigCache::InitFromValues(const RemoteConfigParameters& asset, const ConfigValues& values) {
    pairs.clear();
    for (const auto& [key, text] : values) {
        if (const auto row = asset.GetParameter(key)) pairs.push_back(row->GetCacheTupleUnclamped(text));
    }
    Refresh();
}

void RemoteConfigCache::Refresh() {
    Dictionary.clear();
    for (const auto& [key, value] : pairs) Dictionary.emplace(key, value);
}

}  // namespace ringlets
