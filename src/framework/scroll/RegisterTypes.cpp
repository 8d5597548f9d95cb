/*
 * Adds the scroll components, and the loader and list entry that go with them, to the registry
 * that the caller passes in; a new component here needs its own entry.
 */
#include "framework/scroll/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/scroll/ArrowButton.h"
#include "framework/scroll/InfiniteScroll.h"
#include "framework/scroll/NestedScroll.h"
#include "framework/scroll/RecyclableScrollView.h"
#include "framework/scroll/StickyHeader.h"

namespace ringlets {

void RegisterScrollTypes(TypeRegistry& types) {
    types.Add<ArrowButton, StickyHeader, CustomLoader, ScrollContent, InfiniteScroll, NestedScroll>();
    types.Add<RecyclableScrollView, ScrollViewElement>();
}

}  // namespace ringlets
