/*
 * Unpacks an archive into a cache folder named after its file and adds that folder to the shared
 * data folders, until Unload takes it out and deletes it.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/DataFolders.h"
#include "engine/platform/Files.h"
#include "engine/platform/Zip.h"

namespace ringlets {

namespace {

void RemoveFolder(const Path& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

bool Unpack(const Bytes& archive, const Path& folder) {
    return UnzipEach(archive, [&](std::string_view name, const Bytes& content) {
        const Path file = folder / name;
        // The name is tested first, so an entry that StaysInside turns down creates no folder and
        // no file.
        return DataFolders::StaysInside(name) && Files::MakeFolder(file.parent_path()) &&
               TheFiles().Write(file, content);
    });
}

}  // namespace

Task<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFile(Path file) {
    co_await NextFrame{};
    const auto archive = Files::Exists(file) ? Files::Read(file) : std::nullopt;
    if (!archive) co_return nullptr;

    const Path folder = Path{TheFiles().CacheFolder()} / kUnpackedFolder / file.filename();
    // Files left from an earlier unpacking would otherwise still be found by name beside the new
    // ones.
    RemoveFolder(folder);
    if (!Unpack(*archive, folder)) {
        RemoveFolder(folder);
        co_return nullptr;
    }
    TheData().Add(folder);
    co_return std::shared_ptr<AssetBundle>{new AssetBundle{folder}};
}

void AssetBundle::Unload() const {
    TheData().Remove(folder);
    RemoveFolder(folder);
}

}  // namespace ringlets
