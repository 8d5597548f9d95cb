/*
 * Keeps shader property values in two short lists, one of vectors and one of textures, searched
 * from the front. Numbers and colours share the vector list, so setting either under one id
 * replaces the other. The Get methods turn an absent entry into a default, while the Find methods
 * tell it apart by null.
 */
#include "engine/render/PropertyBlock.h"

namespace ringlets {

namespace {

// A block holds a handful of values, so a list is the quickest table.
template <class Entries>
auto Find(Entries& entries, PropertyId id) -> decltype(&entries[0].second) {
    // The pointer leads into the list, so adding an entry can invalidate it.
    for (auto& entry : entries) {
        if (entry.first == id) return &entry.second;
    }
    return nullptr;
}

template <class T>
void Store(std::vector<std::pair<PropertyId, T>>& entries, PropertyId id, T value) {
    // Overwriting keeps one entry per id, in the order of first setting; comparing blocks depends
    // on that order too.
    if (T* stored = Find(entries, id)) {
        *stored = std::move(value);
    } else {
        entries.emplace_back(id, std::move(value));
    }
}

}  // namespace

void PropertyBlock::SetVector(PropertyId id, const Vec4& value) {
    Store(vectors, id, value);
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    Store(textures, id, std::move(texture));
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Vec4* value = FindVector(id);
    return value ? *value : Vec4{0};
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const auto* texture = Find(textures, id);
    return texture ? *texture : nullptr;
}

const Vec4* PropertyBlock::FindVector(PropertyId id) const {
    return Find(vectors, id);
}

const Texture* PropertyBlock::FindTexture(PropertyId id) const {
    const auto* texture = Find(textures, id);
    // Null can also mean that a null texture was stored.
    return texture ? texture->get() : nullptr;
}

}  // namespace ringlets
