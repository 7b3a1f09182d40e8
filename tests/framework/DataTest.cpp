#include <gmock/gmock.h>

#include "engine/culture/Culture.h"
#include "engine/net/Web.h"
#include "engine/window/Keyboard.h"
#include "framework/data/DownloadManager.h"
#include "framework/data/ListAssets.h"
#include "framework/data/ModelDataManager.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/LoopbackServer.h"

namespace framework {
namespace {

using namespace engine::test;
using Answer = LoopbackServer::Answer;

struct Wallet : IModelData {
    void Init() override {}
};
struct Purse : Wallet {};
struct Diary : IModelData {
    void Init() override {}
};

TEST(Models, AreMadeOnceForEachKeyAndDeletedByType) {
    using Models = ModelDataManager;
    const LogCapture log;
    const auto wallet = Models::GetModel<Wallet>();
    Models::AddModel<Wallet>();
    EXPECT_EQ(Models::GetModel<Wallet>(), wallet);
    const std::string key = FullTypeName(typeid(Wallet));
    EXPECT_THAT(log.lines(), testing::ElementsAre("自动加入 Model" + key, "Model 已存在:" + key));
    EXPECT_THROW(Models::GetModel<Diary>(key), std::bad_cast);

    const auto diary = std::make_shared<Diary>();
    Models::AddModel("mine", diary);
    Models::AddModel<Diary>();
    Models::AddModel<Purse>("small");
    Models::DeleteAllModel<Wallet>();
    Models::DeleteModel<Diary>();
    ASSERT_EQ(Models::uiModels.size(), 1u);
    EXPECT_EQ(Models::GetModel<Diary>("mine"), diary);
    Models::DeleteAllModel();
    EXPECT_NE(Models::GetModel<Diary>("mine"), diary);
}

TEST(ListAssets, ColourCodeIsTheSameInEveryCulture) {
    Culture::SetCurrent("ru-RU");
    ColorArray{{{1, 0.5f, 0, 1}}}.GenerateColorCode();
    EXPECT_EQ(Keyboard::clipboard(), " public static Color[] TeamColors = new Color[]{\nnew Color(1,0.5,0,1),\n\n};");
}

TEST(ListAssets, TheFirstLivingObjectOfANameIsFound) {
    const AssetObjectList list{{Object::Create("orb"), Object::Create("orb"), Object::Create("orb")}};
    list.objectList[0]->DestroyNow();
    EXPECT_EQ(list.GetByName("orb"), list.objectList[1]);
    EXPECT_FALSE(list.GetByName("cube"));
}

TEST(Downloads, ATextArrivesOrFailsEmpty) {
    LoopbackServer server;
    server.On("/note", Answer{"hello"});
    server.On("/gone", Answer{"an error page", 404});
    std::vector<std::pair<bool, std::string>> results;
    for (const char* path : {"/note", "/gone"}) {
        DownloadManager::LoadText(server.address() + path,
                                  [&](bool ok, const std::string& text) { results.emplace_back(ok, text); });
        RunFrames(2);
    }
    EXPECT_THAT(results, testing::ElementsAre(std::pair(true, "hello"), std::pair(false, "")));
}

TEST(Downloads, ATextIsGivenUpAfterFiveSeconds) {
    LoopbackServer server;
    server.On("/", Answer{.manner = Answer::Manner::Silent});
    Web::RunFreely();
    std::optional<bool> arrived;
    DownloadManager::LoadText(server.address(), [&](bool ok, const std::string& /*text*/) { arrived = ok; });
    RunSeconds(4.9);
    EXPECT_EQ(arrived, std::nullopt);
    RunSeconds(0.2);
    EXPECT_EQ(arrived, false);
}

TEST(Downloads, ATextureFailsOnAnErrorStatusAndOnWhatIsNoPicture) {
    const std::string pixel = DownloadManager::ConvertBase64String(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGPoc20FAAK9AVn0mbkqAAAAAElFTkSuQmCC");
    LoopbackServer server;
    for (const auto& [answer, width] : {std::pair(Answer{pixel}, 1), {Answer{pixel, 404}, 0}, {Answer{"prose"}, 0}}) {
        server.On("/icon", answer);
        std::vector<std::pair<bool, int>> results;
        DownloadManager::LoadTexture(server.address() + "/icon", [&](bool ok, const Texture& texture) {
            results.emplace_back(ok, texture.width());
        });
        RunFrames(2);
        EXPECT_THAT(results, testing::ElementsAre(std::pair(width > 0, width)));
    }
}

}  // namespace
}  // namespace framework
