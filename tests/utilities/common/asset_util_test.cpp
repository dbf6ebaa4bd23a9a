/*
 * Runs the callback and the awaited forms of the asset helpers against a small catalogue that the
 * fixture writes into the test's own asset folder. Callback forms are started directly and given a
 * few frames with Step, while awaited forms are routines that go through Run and leave their
 * results in a variable of the test. Failures are part of what is checked: TakeError confirms the
 * logged error and also forgives it, since the engine fixture would otherwise fail the test.
 */
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "utilities/common/assets/addressable_util.h"
#include "utilities/common/assets/assets_list.h"
#include "utilities/common/dev_setting.h"
#include "utilities/common/scheduler/step_routine_host.h"

namespace cog {
namespace {

// The identifiers under which the fixture's catalogue files its assets. The big text has none, so
// the tests reach it by its address.
constexpr const char* kCrate = "0123456789abcdef0123456789abcdef";
constexpr const char* kNote = "11111111111111111111111111111111";
constexpr const char* kBadge = "22222222222222222222222222222222";
constexpr const char* kStar = "33333333333333333333333333333333";

class AssetUtilTest : public EngineTest {
protected:
    // The engine has already started in the base constructor, before this catalogue existed, so
    // Reload is needed and has to follow the writing of the catalogue.
    AssetUtilTest() {
        WriteAsset("addressables.json", fmt::format(R"({{"entries": [
            {{"path": "templates/stock/crate.json", "guid": "{}", "labels": ["props"]}},
            {{"path": "stock/note.txt", "address": "note", "guid": "{}", "labels": ["props", "text"]}},
            {{"path": "stock/big.txt", "address": "big", "labels": ["text"]}},
            {{"path": "templates/stock/badge.json", "guid": "{}", "labels": ["props"]}},
            {{"path": "art/stock/star.svg", "guid": "{}"}}]}})",
                                                    kCrate, kNote, kBadge, kStar));
        // The badge has an Image and the crate has none. Tests for typed loads use the pair to get
        // one hit and one miss.
        WriteAsset("templates/stock/badge.json", R"({"name": "Badge", "size": [10, 10], "Image": {}})");
        WriteAsset("art/stock/star.svg", R"(<svg width="10" height="10" viewBox="0 0 10 10"></svg>)");
        WriteAsset("templates/stock/crate.json", R"({"name": "Crate"})");
        WriteAsset("stock/note.txt", "hello");
        // Large enough for a load to take several frames, so that progress can be observed.
        WriteAsset("stock/big.txt", std::string(40'000, 'x'));
        Addressables::Reload();
        DevSetting::Instance().SetEnableLog(true);
    }

    // Progress goes into `steps` as well as `fractions`. Completions are pushed into the same
    // `steps`, so their order relative to the progress reports can be checked.
    AddressableUtil::Progress Record() {
        return {&owner, [this](float fraction) {
                    steps.push_back("progress");
                    fractions.push_back(fraction);
                }};
    }

    // Gives the routine a fixed number of frames and does not check that it ended. A result that
    // is still missing shows up in the expectations that follow.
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
    // The completion must come exactly once, even though frames go on after the load is done.
    EXPECT_EQ(std::ranges::count(steps, "40000"), 1);

    steps.clear();
    // A failed load still completes, with an empty text. A caller therefore cannot tell a failure
    // from an empty file by the text alone.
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
    // The failure reaches the caller as `false` through the normal completion, and the reason goes
    // to the log.
    AddressableUtil::UnloadSceneAsync("NoSuchScene", {}, {&owner, [&](bool ok) { answers.push_back(ok); }});
    Step(5);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(TakeError("Failed to unload asset: "));
}

TEST_F(AssetUtilTest, AssetsOfAnAddressAndALabelCarryBothKeys) {
    std::vector<std::string> texts;
    // Three entries carry the label "props", but the note alone also has the address "note". A
    // union of the keys would bring in the crate and the badge.
    AddressableUtil::LoadAssetsAsync("note", "props", {}, {&owner, [&](auto assets) {
                                                               for (const auto& asset : assets)
                                                                   texts.push_back(asset->text);
                                                           }});
    Step(5);
    EXPECT_EQ(texts, std::vector<std::string>{"hello"});
}

TEST_F(AssetUtilTest, AwaitedOperationsKeepTheOrderOfTheirInput) {
    std::vector<AsyncOperationHandle> handles;
    // The same reference twice must give two separate copies. Their sibling indexes show which was
    // made first, and that has to match the order of the handles.
    Run(AddressableUtil::WaitInstantiateAsync({AssetReference(kCrate), AssetReference(kCrate)}, handles));
    ASSERT_EQ(handles.size(), 2u);
    const Ref<Node> first = handles[0].Result()->templateObject;
    const Ref<Node> second = handles[1].Result()->templateObject;
    ASSERT_TRUE(first && second);
    EXPECT_LT(first->SiblingIndex(), second->SiblingIndex());

    WrapTemplate<Image> wrap;
    // The crate loads, but it has no Image, so the wrapper's component stays empty while its
    // operation is valid. The caller still holds that operation and has to release it, even
    // without a usable component.
    Run(AddressableUtil::WaitLoadTemplateAsync<Image>(AssetReference(kCrate), wrap));
    EXPECT_FALSE(wrap.template_);
    EXPECT_TRUE(wrap.operation.IsValid());
    wrap.Release();
    EXPECT_FALSE(wrap.operation.IsValid());

    std::vector<ResourceLocation> locations;
    Run(AddressableUtil::WaitLoadResouceLocationAsync("text", locations));
    EXPECT_EQ(locations.size(), 2u);

    std::int64_t size = -1;
    // The content is fetched first, so that a size which left out fetched content would come back
    // as 0 and fail the check below.
    const AsyncOperationHandle fetch = Addressables::DownloadDependenciesAsync("big");
    Step(10);
    ASSERT_EQ(fetch.Status(), AsyncOperationStatus::Succeeded);
    Run(AddressableUtil::GetDownloadSizeAsync("big", size));
    EXPECT_EQ(size, 40'000) << "the awaited size counts fetched content again";
}

TEST_F(AssetUtilTest, AwaitedCopiesAndTemplatesCarryTheirComponentInTheOrderAsked) {
    std::vector<WrapTemplate<Image>> copies;
    // The crate without an Image keeps its place in the result with an empty component, so index 1
    // of the output still belongs to index 1 of the input.
    Run(AddressableUtil::WaitInstantiateAsync<Image>(
        std::vector{AssetReference(kBadge), AssetReference(kCrate)}, copies));
    ASSERT_EQ(copies.size(), 2u);
    ASSERT_TRUE(copies[0].template_);
    EXPECT_FALSE(copies[0].template_->node().IsTemplate());
    EXPECT_EQ(copies[0].template_->node().Name(), "Badge");
    EXPECT_FALSE(copies[1].template_) << "the crate has no picture";
    EXPECT_TRUE(copies[1].operation.IsValid());

    std::vector<WrapTemplate<Image>> templates;
    // The same two assets in the opposite order, now as templates: the miss moves to index 0, and
    // the hit is the template itself instead of a copy.
    Run(AddressableUtil::WaitLoadTemplatesAsync<Image>(
        std::vector{AssetReference(kCrate), AssetReference(kBadge)}, templates));
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_FALSE(templates[0].template_);
    ASSERT_TRUE(templates[1].template_);
    EXPECT_TRUE(templates[1].template_->node().IsTemplate());

    AsyncOperationHandle copy;
    Run(AddressableUtil::WaitInstantiateAsync(std::string("templates/stock/crate.json"), copy));
    ASSERT_TRUE(copy.Result());
    EXPECT_EQ(copy.Result()->templateObject->Name(), "Crate");

    std::vector<AsyncOperationHandle> texts;
    // The results follow the order of the keys, with the large text first, although the small one
    // needs less loading.
    Run(AddressableUtil::WaitLoadAssetAsync(std::vector<std::string>{"big", "note"}, texts));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(AddressableUtil::GetObjects(texts)[1]->text, "hello");
    EXPECT_EQ(AddressableUtil::GetObjects(texts)[0]->text.size(), 40'000u);
}

TEST_F(AssetUtilTest, AFailureEndsTheAwaitWithItsErrorAndWhatWasMadeStays) {
    std::vector<ResourceLocation> props;
    // The locations come as crate, note, badge. The note is a text and cannot be instantiated, so
    // the failure falls in the middle, with one good entry before it and one after.
    Run(AddressableUtil::WaitLoadResouceLocationAsync("props", props));
    ASSERT_EQ(props.size(), 3u);
    ASSERT_EQ(props[1].InternalId, "stock/note.txt");

    // The list starts with one empty handle. A size of 1 afterwards shows that the failed call
    // neither added to the list nor cleared it.
    std::vector<AsyncOperationHandle> handles{AsyncOperationHandle{}};
    Run(AddressableUtil::WaitInstantiateAsync(props, handles));
    EXPECT_TRUE(TakeError("not a template: [stock/note.txt]"));
    EXPECT_EQ(handles.size(), 1u) << "no handles come back from a list that failed";
    // Since no handles come back, the caller has to find this copy by other means if it wants to
    // remove it.
    EXPECT_TRUE(Scenes::FindNode("Crate")) << "the copy made before the failure stays";
    EXPECT_FALSE(Scenes::FindNode("Badge")) << "nothing is made after it";

    AsyncOperationHandle handle;
    Run(AddressableUtil::WaitLoadAssetAsync(std::string("nowhere"), handle));
    EXPECT_TRUE(TakeError("no asset has the key \"nowhere\""));
    // A failed awaited load hands back no handle to inspect or release; the error is found in the
    // log.
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(LogCount("Failed to load asset"), 0) << "an awaited failure is not logged as a load";
}

TEST_F(AssetUtilTest, DownloadsOfSeveralKeysMergeTheirAssets) {
    std::vector<std::string> done;
    // The callback copies `what` but refers to `done`, so `done` has to outlive the frames in
    // which the downloads finish.
    const auto record = [&](std::string what) {
        return Callback<>{&owner, [&done, what] { done.push_back(what); }};
    };
    // The three merges run from the narrowest to the widest. Fetched content stays fetched, so a
    // union at the start would make the later checks for missing assets impossible. The
    // intersection of "props" and "text" is the note alone.
    AddressableUtil::DownloadDependenciesAsync({"props", "text"}, MergeMode::Intersection, true, {},
                                               record("both"));
    Step(10);
    EXPECT_TRUE(Addressables::Fetched("note"));
    EXPECT_FALSE(Addressables::Fetched("big"));
    EXPECT_FALSE(Addressables::Fetched("templates/stock/crate.json"));

    // "nothing" matches no entry and is passed over without an error. "text" is the first key that
    // matches, which fetches the big text, and "props" is then ignored, so the crate stays
    // unfetched.
    AddressableUtil::DownloadDependenciesAsync({"nothing", "text", "props"}, MergeMode::UseFirst, true, {},
                                               record("first"));
    Step(10);
    EXPECT_TRUE(Addressables::Fetched("big"));
    EXPECT_FALSE(Addressables::Fetched("templates/stock/crate.json"));

    AddressableUtil::DownloadDependenciesAsync({"text", "props"}, MergeMode::Union, true, {}, record("all"));
    Step(10);
    EXPECT_TRUE(Addressables::Fetched("templates/stock/crate.json"));
    EXPECT_TRUE(Addressables::Fetched("templates/stock/badge.json"));
    EXPECT_EQ(done, (std::vector<std::string>{"both", "first", "all"}));

    AssetReference star(kStar);
    Sprite picture;
    // The callbacks write to locals by reference, so the frames below must run before the test
    // returns.
    AddressableUtil::LoadSpriteAsync(star, {}, {&owner, [&](Sprite sprite) { picture = sprite; }});
    AssetReference badge(kBadge);
    Ref<Image> image;
    AddressableUtil::InstantiateAsync<Image>(badge, {}, {&owner, [&](Ref<Image> made) { image = made; }});
    Step(5);
    EXPECT_EQ(picture, Sprite::Named("stock/star"));
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->node().IsTemplate());
}

TEST_F(AssetUtilTest, NamedListsFallBackToTheirDefault) {
    WriteAsset("art/stock/Coin.svg", R"(<svg width="10" height="10" viewBox="0 0 10 10"></svg>)");
    WriteAsset("art/stock/Gem.svg", R"(<svg width="10" height="10" viewBox="0 0 10 10"></svg>)");
    const Sprite coin = Sprite::Named("stock/Coin");
    const Sprite gem = Sprite::Named("stock/Gem");
    // The middle slot is empty on purpose, and the coin is the default.
    SpritesList list({coin, Sprite{}, gem}, coin);
    EXPECT_TRUE(list.showBox());

    // GetAsset finds a name whatever its case, but GetAssetIndex wants the exact case: "stock/Gem"
    // gives 2, while "stock/gem" gives -1 and an error.
    EXPECT_EQ(list.GetAsset("STOCK/gem"), gem);
    EXPECT_EQ(list.GetAssetIndex("stock/Gem"), 2);
    // An empty slot within the range is returned as it is. The default does not replace it and
    // nothing is logged.
    EXPECT_EQ(list.GetAsset(1), Sprite{});
    EXPECT_EQ(LogCount("Not found"), 0);
    EXPECT_EQ(list.GetAssetIndex("stock/gem"), -1);
    EXPECT_TRUE(TakeError("Not found Sprite with name stock/gem"));
    // The valid indexes are 0 to 2, so these lie just outside at both ends. Both give the default
    // and log an error.
    for (const int index : {-1, 3}) {
        EXPECT_EQ(list[index], coin);
        EXPECT_TRUE(TakeError(fmt::format("Index {} Sprite is invalid!", index)));
    }
}

TEST_F(AssetUtilTest, AComponentReferenceTakesOnlyTemplatesWithTheComponent) {
    WriteAsset("templates/stock/picture.json", R"({"name": "Picture", "SpriteRenderer": {}})");
    // The reference names the crate, yet the picture passes: the check looks at the asset it is
    // given, not at the one the reference points to.
    const ComponentRef_SpriteRenderer reference(kCrate);
    EXPECT_TRUE(reference.ValidateAsset(Scenes::Template("stock/picture").Get()));
    EXPECT_FALSE(reference.ValidateAsset(Scenes::Template("stock/crate").Get()));
    EXPECT_FALSE(reference.ValidateAsset(static_cast<const Object*>(nullptr)));
    // A path is refused even when the template it names has the component, because a string is not
    // itself a template.
    EXPECT_FALSE(reference.ValidateAsset(std::string_view("templates/stock/picture.json")));
}

}  // namespace
}  // namespace cog
