#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/json/JsonValue.h"
#include "platform/AnalyticsClient.h"
#include "server/account/DNDataManager.h"
#include "server/config/DNAdConfig.h"
#include "server/manager/DNGameManager.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/LoopbackServer.h"

namespace server {

/// Keeps what the analytics service would be sent.
class AnalyticsRecorder : public AnalyticsClient {
public:
    void LogIn(const std::string& accountId) override { account = accountId; }
    void SetUserProperties(const Properties& properties) override { user.Merge(properties); }
    void Track(const std::string& event, const Properties& properties) override {
        events.push_back(event);
        last.Set(event, properties);
    }

    std::string account;
    JsonValue user;
    std::vector<std::string> events;
    /// The properties of the latest event of each name.
    JsonValue last;
};

/// The resident manager, talking over a real socket to a scripted server on which a first login succeeds, earning is
/// on, and every claim is granted. It builds no windows.
class ServerFixture : public testing::Test {
public:
    using Answer = engine::test::LoopbackServer::Answer;

    static constexpr const char* kAesKey = "Vq3TnEw7FsaXm2JdKpYcHb==";
    static constexpr const char* kSignConstant = "0123456789abcdef";
    static constexpr const char* kToken = "first-token";

    /// Any text, as the server sends it.
    static Answer Encrypted(std::string_view text);
    /// Code "2000" around this JSON payload.
    static Answer Good(std::string_view data);
    static Answer Refusal(std::string_view code, std::string_view notice = {});
    /// A good strategy with both switches on.
    static Answer Strategy(std::string_view maxAppKey, std::string_view topOnAppKey);
    /// Whatever a broken or hostile server might send in place of an answer. The last lacks only its payload.
    static std::vector<Answer> BadAnswers();

protected:
    ServerFixture();
    /// Fails the test if the frame loop has caught another number of errors than `expectedErrors`.
    ~ServerFixture() override;

    /// The decrypted bodies that `path` has been sent, oldest first.
    std::vector<JsonValue> Posted(const std::string& path) const;
    /// Hands over `device` as the platform does, and runs until the start-up has ended.
    void Launch();
    /// Runs enough frames for any chain of requests that are answered at once.
    static void Settle();

    engine::test::LoopbackServer remote;
    /// Read at its first use. The build's settings outlast the test, and keep their own share of it.
    std::shared_ptr<DNAdConfig> sharedConfig =
        std::make_shared<DNAdConfig>(DNAdConfig{.appcode = "plum", .PackageName = "org.example.game"});
    DNAdConfig& config = *sharedConfig;
    DeviceInfo device{.bundle = "device.bundle", .vc = 7, .vn = "1.2", .androidId = "abc123", .brand = "Acme"};
    AnalyticsRecorder& analytics = AnalyticsClient::Install<AnalyticsRecorder>();
    DNDataManager& account = DNDataManager::Instance();
    Ref<DNGameManager> manager;
    std::size_t expectedErrors = 0;
};

}  // namespace server
