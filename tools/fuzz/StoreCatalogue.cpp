// The JSON catalogue of the newer store.

#include "promo/stores/DataStoreInfoPlus.h"

using namespace ringlets;

// Walks a catalogue only if Parse accepts it: its text, its icon paths, then each asset with the
// type of its section. The results are dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DataStoreInfoPlus store;
    if (store.Parse({reinterpret_cast<const char*>(data), size})) {
        store.ToString();
        store.GetAllIconsPath();
        for (const SectionInfo& section : store.sections) {
            for (const AssetRefInSection& icon : section.assets)
                store.GetIconFullPath(icon, section.assetTypeValue);
        }
    }
    return 0;
}
