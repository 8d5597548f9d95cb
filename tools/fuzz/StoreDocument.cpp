// The classic store's XML document.

#include "promo/stores/DataStoreInfo.h"

using namespace ringlets;

// The text and the images are asked for only once Parse accepts the document; both results are
// dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DataStoreInfo store;
    if (store.Parse({reinterpret_cast<const char*>(data), size})) {
        store.ToString();
        store.GetAllImages();
    }
    return 0;
}
