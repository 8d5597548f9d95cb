/*
 * Adds the promo layer's classes to the type registry in a single call. The types are passed as
 * template arguments, so a new component needs both its header included here and a place in one of
 * the lists.
 */
#include "promo/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "promo/library/LibraryController.h"
#include "promo/library/LibraryScrollManager.h"
#include "promo/library/SingleGameTabController.h"
#include "promo/more_apps/IconaAdv.h"
#include "promo/more_apps/TovarineStorePage.h"
#include "promo/more_apps/TovarineStoreRotationHandler.h"
#include "promo/newsletter/MailChimpProvider.h"
#include "promo/newsletter/NewsletterManager.h"
#include "promo/newsletter/NewsletterPanel.h"
#include "promo/parents/ConfigPlusController.h"
#include "promo/parents/FAQPageController.h"
#include "promo/parents/TovarinePlusBarController.h"
#include "promo/stores/BannerManager.h"
#include "promo/stores/BannerManagerPlus.h"

namespace ringlets {

void RegisterPromoTypes(TypeRegistry& types) {
    types.Add<BannerManager, BannerManagerPlus>();
    // IconaAdvPlus, BannerCarousel and banner have no include of their own above, so they come in
    // through the headers of the other types.
    types.Add<IconaAdv, IconaAdvPlus, TovarineStorePage, TovarineStoreRotationHandler, BannerCarousel,
              banner>();
    types.Add<LibraryController, LibraryScrollManager, LibraryScrollLoader, LibraryIconElement,
              SingleGameTabController>();
    types.Add<TovarinePlusBarController, ConfigPlusController, FAQPageController, FAQEntry>();
    types.Add<NewsletterManager, NewsletterPanel, MailChimpProvider>();
}

}  // namespace ringlets
