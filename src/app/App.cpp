#include "app/App.h"

#include <random>

#include "ads/MediationPort.h"
#include "engine/Loop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/store/Preferences.h"
#include "engine/text/Font.h"
#include "game/props/PropEarnings.h"
#include "rewards/fly/NotedClickPort.h"
#include "rewards/redbag/RedBagWindowPort.h"
#include "scenes/SceneList.h"
#include "scenes/ads/StandInScreens.h"
#include "scenes/theme/Surfaces.h"
#include "server/manager/DNGameManager.h"
#include "standins/OtherThread.h"
#include "standins/ads/StandInMax.h"
#include "standins/ads/StandInTopOn.h"
#include "standins/device/AddressPanelHost.h"
#include "standins/device/DesktopDevice.h"
#include "standins/device/ProcessRestarter.h"
#include "standins/localserver/LocalServer.h"
#include "standins/reporting/JournalAnalytics.h"
#include "standins/reporting/JournalAttribution.h"

namespace app {
namespace {

/// The assets are looked at first, since the default settings are among them.
Settings SettingsFor(const Options& options) {
    // The empty name stands for the root itself. It is checked first, so that a missing root is
    // reported as such and not as a missing "audio".
    for (const char* folder : {"", "audio", "i18n", "pictures", "server"}) {
        // With an error code passed in, is_directory returns false instead of throwing, so a path
        // that cannot be examined ends in the same message.
        std::error_code error;
        if (const auto path = Resources::root() / folder; !std::filesystem::is_directory(path, error)) {
            throw std::runtime_error("the game's assets are missing: there is no folder " + path.string());
        }
    }
    return Settings::Load(options.settings);
}

void ConnectRewards() {
    RedBagPort::Install<RedBagWindowPort>();
    EarningsPort::Install<game::PropEarnings>();
    LastClickPort::Install<NotedClickPort>();
}

std::uint64_t FreshSeed() {
    std::random_device device;
    // Each call gives 32 bits, one for the high half and one for the low. Halves of 1 and 2 would
    // make 0x100000002. The widening must come before the shift, which would otherwise be as wide
    // as the type and undefined.
    return std::uint64_t{device()} << 32 | device();
}

}  // namespace

// Members are initialised in the order in which the header declares them, so missing assets throw
// before a data folder is chosen or a seed is drawn.
App::App(const Options& options)
    : settings_(SettingsFor(options)),
      dataFolder_(options.dataDir ? *options.dataDir : DataFolder::Default("plum-orb-fuse")),
      seed_(options.seed ? *options.seed : FreshSeed()) {
    Log::SetEnabled(settings_.DNAdConfig.Debug);
    Font::Default();
    if (options.size) Screen::FitTo(options.size->x, options.size->y);
    // The local server is given the same seed, so a fixed --seed covers both sides.
    Random::Seed(seed_);
    // The configuration is captured by value, so later changes to settings_ do not reach what this
    // resource returns.
    Resources::Register<DNAdConfig>(DNAdConfig::kPath, [config = settings_.DNAdConfig] { return config; });

    ConnectServer();
    ConnectRewards();
    Preferences::Open(dataFolder_.path());
    InstallStandIns();
    ConnectAds();
    scenes::RegisterScenes();
    Scenes::Load(0);
}

App::~App() {
    // Quitting saves, so the preferences may close only after the loop has shut down and the other
    // thread has caught up. The members, the local server among them, are destroyed after this
    // body and so outlast all three steps.
    Loop::Shutdown();
    standins::OtherThread::CatchUp();
    Preferences::Close();
}

void App::ConnectServer() {
    ServerSettings::Current() = settings_;
    ReloginPort::Install<ManagerRelogin>();
    scenes::theme::localServerInUse = settings_.baseUrl.empty();
    if (!settings_.baseUrl.empty()) return;
    // The server gets the same key and signing constant that the game's own settings hold, since
    // the two sides must agree on them.
    localServer_ = std::make_unique<standins::LocalServer>(standins::LocalServerConfig{
        .aesKey = settings_.aesKey,
        .signConstant = settings_.signConstant,
        .packageName = settings_.DNAdConfig.PackageName,
        .dataFolder = dataFolder_.path(),
        .seed = seed_,
    });
    // Only the shared copy receives the address; settings_.baseUrl stays empty.
    ServerSettings::Current().baseUrl = localServer_->baseUrl();
}

void App::ConnectAds() const {
    ads::BuiltInAdIds::Current() = settings_.builtInAdIds;
    AdsPort::Install<ads::MediationPort>();
    // Both networks are built on one supply, so the same ad settings govern the two.
    const auto supply = std::make_shared<standins::AdSupply>(settings_.ads, scenes::BuildStandInAdTemplate());
    MaxNetwork::Install<standins::StandInMax>(supply);
    TopOnNetwork::Install<standins::StandInTopOn>(supply);
    WebViewHost::Install<standins::AddressPanelHost>(scenes::BuildWebPanelTemplate());
}

void App::InstallStandIns() const {
    Device::Install<standins::DesktopDevice>(settings_.DNAdConfig.PackageName, settings_.device);
    AnalyticsClient::Install<standins::JournalAnalytics>(dataFolder_.path());
    AttributionClient::Install<standins::JournalAttribution>(dataFolder_.path());
    Restarter::Install<standins::ProcessRestarter>();
}

}  // namespace app
