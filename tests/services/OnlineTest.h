/*
 * Gives the service tests a loopback server and the steps to start, restart and disconnect the
 * game. Settings and answers must be in place before Boot, which loads the services and waits for
 * the remote settings.
 */
#pragma once

#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "services/remote_config/RemoteConfigurationManger.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace ringlets {

/// A game whose connectivity probe, sign-in and remote settings are a loopback server's.
class OnlineTest : public GameTest {
protected:
    OnlineTest() {
        for (const char* key : {"connectivityProbeUrl", "signInUrl", "remoteConfigUrl"})
            TheSettings().Set(key, server.Url());
        server.Serve("/sign-in/anonymous", R"({"playerId": "player-1", "accessToken": "token-1"})");
        ServeSettings("{}");
    }

    void ServeSettings(const std::string& settings) {
        // Wraps the given object as the service does: "{}" is sent as {"configs": {"settings":
        // {}}}.
        server.Serve("/settings", R"({"configs": {"settings": )" + settings + "}}");
    }
    void SetOnline(bool isOnline) {
        // Only the probe's address changes; the server itself goes on answering.
        TheSettings().Set("connectivityProbeUrl", isOnline ? server.Url() : LoopbackServer::kDeadUrl);
    }

    /// Answers whether remote settings have arrived.
    bool Boot() {
        Load("Services");
        return Await(RemoteConfigurationManger::HasFetchedOnline());
    }

    bool Reboot() {
        Restart();
        return Boot();
    }

    /// The analytics records that reach the server within the next sending interval.
    std::vector<Json> DeliverAnalytics() {
        Wait(61);
        // A request may still be under way when the interval ends, and its batch has to be
        // counted.
        WaitUntil(std::not_fn(IsHttpBusy));
        std::vector<Json> records;
        for (const auto batches = server.Requests("/2/httpapi"); deliveredBatches < batches.size();
             ++deliveredBatches) {
            const Json batch = ParseJson(batches[deliveredBatches].body).value();
            records.insert(records.end(), batch["events"].begin(), batch["events"].end());
        }
        return records;
    }

    LoopbackServer server;

private:
    // Lasts across calls and restarts, so each batch is returned once.
    std::size_t deliveredBatches = 0;
};

}  // namespace ringlets
