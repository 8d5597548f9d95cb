/*
 * Reads the maker's links and mail from the settings at each call; nothing is cached, and callers
 * own the returned copy.
 */
#include "framework/lifecycle/OrluxConstants.h"

#include "engine/platform/Settings.h"

namespace ringlets::OrluxConstants {

std::string Tovarineapp_Privacy_Policy() {
    return TheSettings().Get("privacyPolicyUrl");
}

std::string Tovarineapp_Terms_Of_Use() {
    return TheSettings().Get("termsOfUseUrl");
}

std::string Tovarineapp_Mail() {
    return TheSettings().Get("supportMail");
}

}  // namespace ringlets::OrluxConstants
