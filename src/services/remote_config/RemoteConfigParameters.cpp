#include "services/remote_config/RemoteConfigParameters.h"

#include <charconv>

#include "engine/platform/Settings.h"
#include "engine/text/Unicode.h"
#include "framework/storage/Serializer.h"
#include "services/analytics/AnalyticsManager.h"

namespace ringlets {

namespace {

constexpr std::string_view FileName = "FrameworkRemoteConfig.data";

/// Applied to each UTF-16 unit. Below 0x400, so that a surrogate stays one and the text stays valid.
constexpr char32_t kDefaultScramble = 0x02a7;
constexpr char32_t kScrambleLimit = 0x0400;
constexpr char32_t kFirstPairedCodePoint = 0x10000;
constexpr int kBitsPerSurrogate = 10;

/// The setting's hexadecimal value, or the default when it is unset or would break surrogates.
char32_t Scramble() {
    const std::string text = TheSettings().Get("remoteConfigCacheScramble");
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    const bool valid = !text.empty() && error == std::errc{} && end == text.data() + text.size();
    return valid && value < kScrambleLimit ? value : kDefaultScramble;
}

char32_t Scrambled(char32_t codePoint, char32_t scramble) {
    if (codePoint < kFirstPairedCodePoint) return codePoint ^ scramble;
    return kFirstPairedCodePoint +
           ((codePoint - kFirstPairedCodePoint) ^ (scramble << kBitsPerSurrogate | scramble));
}

}  // namespace

std::string RemoteConfigParameters::RemoteConfigCachePath() {
    return Concat(Serializer::File().SaveFolder(), "/", FileName);
}

std::string RemoteConfigParameters::XorEncryptDecrypt(std::string_view inputData) {
    std::u32string codePoints = DecodeUtf8(inputData);
    const char32_t scramble = Scramble();
    std::ranges::transform(codePoints, codePoints.begin(),
                           [scramble](char32_t codePoint) { return Scrambled(codePoint, scramble); });
    return EncodeUtf8(codePoints);
}

void RemoteConfigParameters::Describe(Fields& fields) {
    fields("environment", environment);
    fields("parameters", parameters);
}

Ref<RemoteParameter> RemoteConfigParameters::GetParameter(std::string_view key) const {
    const auto row =
        std::ranges::find_if(parameters, [key](const auto& row) { return row && row->key == key; });
    return row == parameters.end() ? nullptr : *row;
}

void RemoteConfigParameters::LoadConfig() {
    try {
        Cache = ReadCache();
        Cache.AddMissingKeys(*this);
    } catch (const Error& error) {
        AnalyticsManager::LogException(error);
        Cache.InitFromAsset(*this);
    }
    SaveConfig();
}

RemoteConfigCache RemoteConfigParameters::ReadCache() {
    if (!Serializer::File().Exists(RemoteConfigCachePath())) return {};
    std::string text;
    Serializer::File().Read(RemoteConfigCachePath(), text);
    return RemoteConfigCache::FromJson(XorEncryptDecrypt(text));
}

void RemoteConfigParameters::SaveConfig() const {
    Serializer::File().Write(RemoteConfigCachePath(), XorEncryptDecrypt(Cache.ToJson()));
}

void RemoteConfigParameters::UpdateCache() {
    Cache.InitFromRemote(*this);
    SaveConfig();
}

void RemoteConfigParameters::UpdateCache(const ConfigValues& values) {
    Cache.InitFromValues(*this, values);
    SaveConfig();
}

void RemoteConfigParameters::UpdateParameter(std::string_view key, std::string value) {
    if (!Cache.Has(key)) return;
    Cache.UpdateParameter(key, std::move(value));
    SaveConfig();
}

}  // namespace ringlets
