#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "utilities/common/assets/addressable_util.h"
#include "utilities/common/assets/assets_list.h"
#include "utilities/common/dev_setting.h"
#include "utilities/common/scheduler/step_routine_host.h"

namespace cog {
namespace {

constexpr const char* kCrate = "0123456789abcdef0123456789abcdef";
constexpr const char* kNote = "11111111111111111111111111111111";

class AssetUtilTest : public EngineTest {
protected:
    AssetUtilTest() {
        WriteAsset("addressables.json", fmt::format(R"({{"entries": [
            {{"path": "templates/stock/crate.json", "guid": "{}", "labels": ["props"]}},
            {{"path": "stock/note.txt", "address": "note", "guid": "{}", "labels": ["props", "text"]}},
            {{"path": "stock/big.txt", "address": "big", "labels": ["text"]}}]}})",
                                                    kCrate, kNote));
        WriteAsset("templates/stock/crate.json", R"({"name": "Crate"})");
        WriteAsset("stock/note.txt", "hello");
        WriteAsset("stock/big.txt", std::string(40'000, 'x'));
        Addressables::Reload();
        DevSetting::Instance().SetEnableLog(true);
    }

    AddressableUtil::Progress Record() {
        return {&owner, [this](float fraction) {
                    steps.push_back("progress");
                    fractions.push_back(fraction);
                }};
    }

    void Run(Routine routine, int frames = 30) {
        StepRoutineUtil::StartRoutine(&owner, std::move(routine));
        Step(frames);
    }

    Object owner;
    std::vector<std::string> steps;
    std::vector<float> fractions;
};

TEST_F(AssetUtilTest, TheWatcherReportsEachFrameUntilDoneThenCompletes) {
    AddressableUtil::LoadTextAssetAsync("big", Record(), {&owner, [this](std::string text) {
                                                              steps.push_back(std::to_string(text.size()));
                                                          }});
    Step(10);
    ASSERT_GE(fractions.size(), 2u);
    EXPECT_LT(fractions.back(), 1) << "no progress on the frame on which it is found done";
    EXPECT_EQ(steps.back(), "40000");
    EXPECT_EQ(std::ranges::count(steps, "40000"), 1);

    steps.clear();
    AddressableUtil::LoadTextAssetAsync("nowhere", {}, {&owner, [this](std::string text) {
                                                            EXPECT_EQ(LogCount("Failed to load asset: "), 0)
                                                                << "the completion comes before the log line";
                                                            steps.push_back("done:" + text);
                                                        }});
    Step(3);
    EXPECT_EQ(steps, std::vector<std::string>{"done:"});
    EXPECT_TRUE(TakeError("Failed to load asset: no asset has the key \"nowhere\""));
}

TEST_F(AssetUtilTest, AnUnloadThatFailsReportsFalse) {
    std::vector<bool> answers;
    AddressableUtil::UnloadSceneAsync("NoSuchScene", {}, {&owner, [&](bool ok) { answers.push_back(ok); }});
    Step(5);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(TakeError("Failed to unload asset: "));
}

TEST_F(AssetUtilTest, AssetsOfAnAddressAndALabelCarryBothKeys) {
    std::vector<std::string> texts;
    AddressableUtil::LoadAssetsAsync("note", "props", {}, {&owner, [&](auto assets) {
                                                               for (const auto& asset : assets)
                                                                   texts.push_back(asset->text);
                                                           }});
    Step(5);
    EXPECT_EQ(texts, std::vector<std::string>{"hello"});
}

TEST_F(AssetUtilTest, AwaitedOperationsKeepTheOrderOfTheirInput) {
    std::vector<AsyncOperationHandle> handles;
    Run(AddressableUtil::WaitInstantiateAsync({AssetReference(kCrate), AssetReference(kCrate)}, handles));
    ASSERT_EQ(handles.size(), 2u);
    const Ref<Node> first = handles[0].Result()->templateObject;
    const Ref<Node> second = handles[1].Result()->templateObject;
    ASSERT_TRUE(first && second);
    EXPECT_LT(first->SiblingIndex(), second->SiblingIndex());

    WrapTemplate<Image> wrap;
    Run(AddressableUtil::WaitLoadTemplateAsync<Image>(AssetReference(kCrate), wrap));
    EXPECT_FALSE(wrap.template_);
    EXPECT_TRUE(wrap.operation.IsValid());
    wrap.Release();
    EXPECT_FALSE(wrap.operation.IsValid());

    std::vector<ResourceLocation> locations;
    Run(AddressableUtil::WaitLoadResouceLocationAsync("text", locations));
    EXPECT_EQ(locations.size(), 2u);

    std::int64_t size = -1;
    const AsyncOperationHandle fetch = Addressables::DownloadDependenciesAsync("big");
    Step(10);
    ASSERT_EQ(fetch.Status(), AsyncOperationStatus::Succeeded);
    Run(AddressableUtil::GetDownloadSizeAsync("big", size));
    EXPECT_EQ(size, 40'000) << "the awaited size counts fetched content again";
}

TEST_F(AssetUtilTest, NamedListsFallBackToTheirDefault) {
    WriteAsset("art/stock/Coin.svg", R"(<svg width="10" height="10" viewBox="0 0 10 10"></svg>)");
    WriteAsset("art/stock/Gem.svg", R"(<svg width="10" height="10" viewBox="0 0 10 10"></svg>)");
    const Sprite coin = Sprite::Named("stock/Coin");
    const Sprite gem = Sprite::Named("stock/Gem");
    SpritesList list({coin, Sprite{}, gem}, coin);
    EXPECT_TRUE(list.showBox());

    EXPECT_EQ(list.GetAsset("STOCK/gem"), gem);
    EXPECT_EQ(list.GetAssetIndex("stock/Gem"), 2);
    EXPECT_EQ(list.GetAsset(1), Sprite{});
    EXPECT_EQ(LogCount("Not found"), 0);
    EXPECT_EQ(list.GetAssetIndex("stock/gem"), -1);
    EXPECT_TRUE(TakeError("Not found Sprite with name stock/gem"));
    for (const int index : {-1, 3}) {
        EXPECT_EQ(list[index], coin);
        EXPECT_TRUE(TakeError(fmt::format("Index {} Sprite is invalid!", index)));
    }
}

TEST_F(AssetUtilTest, AComponentReferenceTakesOnlyTemplatesWithTheComponent) {
    WriteAsset("templates/stock/picture.json", R"({"name": "Picture", "SpriteRenderer": {}})");
    const ComponentRef_SpriteRenderer reference(kCrate);
    EXPECT_TRUE(reference.ValidateAsset(Scenes::Template("stock/picture").Get()));
    EXPECT_FALSE(reference.ValidateAsset(Scenes::Template("stock/crate").Get()));
    EXPECT_FALSE(reference.ValidateAsset(static_cast<const Object*>(nullptr)));
    EXPECT_FALSE(reference.ValidateAsset(std::string_view("templates/stock/picture.json")));
}

}  // namespace
}  // namespace cog
