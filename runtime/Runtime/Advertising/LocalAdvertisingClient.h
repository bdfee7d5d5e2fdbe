// Our own advertising client: its rewarded video is the object template `creative` (a tree
// with a RewardedVideoPlayer at its root), shown full-screen on the main thread; every
// listener call comes from the client's own thread (AdvertisingWorker), `reportDelay` after
// the event, as a platform's client would report. A placement loads once the client is
// initialised and its creative exists; one video shows at a time.
//   Runtime::Advertising::Install(std::make_unique<LocalAdvertisingClient>());
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "Runtime/Advertising/AdvertisingClient.h"
#include "Runtime/Advertising/AdvertisingWorker.h"

namespace Runtime::Advertising {

class LocalAdvertisingClient : public AdvertisingClient {
public:
    static constexpr const char* DefaultCreative = "Ads/Rewarded Video";
    static constexpr std::chrono::milliseconds DefaultReportDelay{50};

    explicit LocalAdvertisingClient(std::string creative = DefaultCreative,
                                    std::chrono::milliseconds reportDelay = DefaultReportDelay);

    bool IsInitialized() const override { return initialized; }
    // The game identifier is a decimal number; anything else fails as an invalid argument.
    void Initialize(const std::string& gameId, bool testMode,
                    InitializationListener listener) override;
    void Load(const std::string& placement, LoadListener listener) override;
    // Called on the main thread, which the video's object is made on.
    void Show(const std::string& placement, ShowListener listener) override;

    bool TestMode() const { return testMode; }
    // Blocks until every listener call due so far has been made.
    void WaitForReports() { worker.WaitIdle(); }

private:
    bool IsLoaded(const std::string& placement);

    const std::string creative;
    std::atomic<bool> initialized = false;
    std::atomic<bool> testMode = false;
    std::atomic<bool> showing = false;
    std::mutex lock;
    std::set<std::string> loaded;
    // A video's object may outlive the client (at the end of the process): its calls then
    // find this expired and do nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // Last, so that its thread stops before the rest goes.
    AdvertisingWorker worker;
};

}  // namespace Runtime::Advertising
