/*
 * Checks the loading layer and the asset manager above it, against a small catalogue that includes
 * an entry whose file does not exist. A load is a handle that finishes on a later frame, so tests
 * start it, let frames pass with Settle, and then read its status. Handles are counted by holder,
 * whereas the manager files loads by identifier, tracks the copies made from them, and gives its
 * handle back on Unload. Several tests look at both layers to see that letting go in the manager
 * also frees the asset below.
 */
#include "support/engine_test.h"
#include "utilities/common/assets/asset_manager.h"
#include "utilities/common/scheduler/step_routine_host.h"

namespace cog {
namespace {

constexpr const char* kCrate = "0123456789abcdef0123456789abcdef";
// Written with dashes, unlike the others. The manager must report it in this same form, since the
// last test compares the strings.
constexpr const char* kNote = "11111111-2222-3333-4444-555555555555";
// It has a catalogue entry, but the file is never written, so a load finds the entry and then
// fails.
constexpr const char* kLost = "ffffffffffffffffffffffffffffffff";
constexpr int kBigBytes = 40'000;

class AssetsTest : public EngineTest {
protected:
    // The engine started in the base constructor without this catalogue, so it has to be reloaded
    // once the files are in place.
    AssetsTest() {
        WriteAsset("addressables.json", fmt::format(R"({{"entries": [
            {{"path": "templates/stock/crate.json", "guid": "{}", "labels": ["props"]}},
            {{"path": "stock/note.txt", "address": "note", "guid": "{}", "labels": ["props", "text"]}},
            {{"path": "stock/big.txt", "address": "big", "labels": ["text"]}},
            {{"path": "stock/missing.txt", "guid": "{}", "labels": ["broken"]}}]}})",
                                                    kCrate, kNote, kLost));
        WriteAsset("templates/stock/crate.json", R"({"name": "Crate"})");
        WriteAsset("stock/note.txt", "hello");
        WriteAsset("stock/big.txt", std::string(kBigBytes, 'x'));
        Addressables::Reload();
    }

    // Stops after 60 frames so that a stuck load cannot hang the test; callers therefore check the
    // status themselves. The extra frame gives work that follows the completion a chance to run.
    void Settle(const AsyncOperationHandle& handle) {
        for (int frame = 0; frame < 60 && !handle.IsDone(); ++frame) Step();
        Step();
    }
};

TEST_F(AssetsTest, ALoadFetchesASliceAFrameAndIsLetGoWithItsLastHolder) {
    const AsyncOperationHandle load = Addressables::LoadAssetAsync("big");
    std::vector<float> progress;
    while (!load.IsDone()) {
        // Taken before the frame runs, so the last value recorded belongs to a load that is not
        // done yet.
        progress.push_back(load.PercentComplete());
        Step();
    }
    EXPECT_GE(progress.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_LT(progress.back(), 1);
    ASSERT_EQ(load.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(load.Result()->text.size(), std::size_t{kBigBytes});
    EXPECT_EQ(Addressables::LoadedCount("stock/big.txt"), 1);

    // There are now two holders. The first release leaves the handle valid, the second frees the
    // asset, and a third is refused with an error.
    Addressables::Acquire(load);
    EXPECT_TRUE(Addressables::Release(load));
    EXPECT_TRUE(load.IsValid());
    EXPECT_TRUE(Addressables::Release(load));
    EXPECT_FALSE(load.IsValid());
    EXPECT_EQ(Addressables::LoadedCount("stock/big.txt"), 0);
    EXPECT_FALSE(Addressables::Release(load));
    EXPECT_TRUE(TakeError("not valid"));

    // Releasing frees the loaded asset but not the fetched content, so nothing is left to
    // download. Clearing the cache brings back the full size.
    const AsyncOperationHandle size = Addressables::GetDownloadSizeAsync("big");
    Settle(size);
    EXPECT_EQ(size.Size(), 0) << "what was fetched stays on the device";
    Addressables::ClearDependencyCacheAsync("big");
    const AsyncOperationHandle again = Addressables::GetDownloadSizeAsync("big");
    Settle(again);
    EXPECT_EQ(again.Size(), kBigBytes);
}

TEST_F(AssetsTest, KeysThatNameNothingFailOnALaterFrameAndLabelsIntersect) {
    // The three fail for different reasons: "nowhere" is in no entry, "text" is only a label, and
    // the last has an entry without a file. The call itself reports none of this; the handle is
    // still pending when it returns.
    for (const char* key : {"nowhere", "text", kLost}) {
        const AsyncOperationHandle load = Addressables::LoadAssetAsync(key);
        EXPECT_FALSE(load.IsDone()) << key;
        Settle(load);
        EXPECT_EQ(load.Status(), AsyncOperationStatus::Failed) << key;
        EXPECT_FALSE(load.OperationException().empty()) << key;
        EXPECT_EQ(load.Result(), nullptr) << key;
    }
    // A list of keys selects the entries that carry all of them, here the note alone.
    const AsyncOperationHandle both = Addressables::LoadResourceLocationsAsync({"props", "text"});
    Settle(both);
    EXPECT_EQ(both.Locations(), (std::vector<ResourceLocation>{{"stock/note.txt", "note"}}));

    const AsyncOperationHandle plain = Addressables::LoadAssetAsync("stock/note.txt");
    Settle(plain);
    EXPECT_EQ(plain.Result()->text, "hello") << "a path is a key even outside the catalogue's own keys";
}

TEST_F(AssetsTest, TheManagerLoadsAKeyOnceAndKeepsTrackOfItsCopies) {
    const AssetReference crate(kCrate);
    Object owner;
    int loadedEvents = 0;
    int unloadedEvents = 0;
    AssetManager::OnAssetLoaded.Add(&owner,
                                    [&](const std::string&, AsyncOperationHandle) { ++loadedEvents; });
    AssetManager::OnAssetUnloaded.Add(&owner, [&](const std::string&) { ++unloadedEvents; });

    AsyncOperationHandle first;
    AsyncOperationHandle second;
    // `false` means that the asset is not ready yet, though a load is under way. The second
    // request joins it and gets the same handle, so the loaded event comes once for three
    // requests.
    EXPECT_FALSE(AssetManager::TryGetOrLoadObjectAsync(crate, first));
    EXPECT_FALSE(AssetManager::TryGetOrLoadObjectAsync(crate, second));
    EXPECT_EQ(first, second);
    EXPECT_TRUE(AssetManager::IsLoading(crate));
    Settle(first);
    AsyncOperationHandle third;
    EXPECT_TRUE(AssetManager::TryGetOrLoadObjectAsync(crate, third));
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_TRUE(AssetManager::IsLoaded(crate) && !AssetManager::IsLoading(crate));

    std::vector<Ref<Node>> copies;
    // Asking for no copies counts as success and leaves the list empty.
    EXPECT_TRUE(AssetManager::TryInstantiateMultiSync(crate, 0, {}, 0, nullptr, copies));
    EXPECT_TRUE(copies.empty());
    EXPECT_TRUE(AssetManager::TryInstantiateMultiSync(crate, 3, {2, 3, 0}, 45, nullptr, copies));
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0]->Name(), "Crate");
    EXPECT_EQ(Vec2(copies[0]->Position()), Vec2(2, 3));
    EXPECT_EQ(AssetManager::InstantiatedCount(crate), 3);
    // The manager notices a copy that was destroyed without its help, so its count does not go
    // stale.
    copies[1]->Destroy();
    Step();
    EXPECT_EQ(AssetManager::InstantiatedCount(crate), 2);

    // Unloading also destroys the copies that are still alive, which leaves references to them
    // empty.
    AssetManager::Unload(crate);
    Step();
    EXPECT_FALSE(copies[0] || copies[2]);
    EXPECT_EQ(unloadedEvents, 1);
    EXPECT_FALSE(first.IsValid()) << "the handle went back to the package";
    // A second unload is harmless: it logs a line below the level of an error and raises no event.
    AssetManager::Unload(crate);
    EXPECT_EQ(LogCount("It is not loading or loaded."), 1);
    EXPECT_EQ(unloadedEvents, 1);

    // "note" is an address. A reference has to hold an identifier, so using it as a key throws.
    EXPECT_THROW(AssetManager::Unload(AssetReference("note")), InvalidKeyError);
}

TEST_F(AssetsTest, AFailedLoadStaysFiledButAnswersNoAsset) {
    const AssetReference lost(kLost);
    AsyncOperationHandle handle;
    AssetManager::TryGetOrLoadObjectAsync(lost, handle);
    Settle(handle);
    // Being loaded means here that the load has ended and is filed, not that it succeeded. Code
    // that needs the asset has to go by the result of the Try calls, which stays `false`, or by
    // the handle's status.
    EXPECT_TRUE(AssetManager::IsLoaded(lost));
    AsyncOperationHandle again;
    EXPECT_FALSE(AssetManager::TryGetOrLoadObjectAsync(lost, again));
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Failed);
    std::shared_ptr<const LoadedAsset> asset;
    EXPECT_FALSE(AssetManager::TryGetObjectSync(lost, asset));
    EXPECT_EQ(asset, nullptr);
    Ref<Node> copy;
    EXPECT_FALSE(AssetManager::TryInstantiateSync(lost, {}, 0, nullptr, copy));
    EXPECT_FALSE(copy);
    EXPECT_FALSE(AssetManager::TryInstantiateOrLoadAsync(lost, {}, 0, nullptr, again));
    Settle(again);
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Failed);

    const AsyncOperationHandle label = AssetManager::LoadAssetsByLabelAsync("broken");
    Settle(label);
    EXPECT_EQ(label.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AssetsTest, AKeyUnloadedWhileLoadingIsNotFiledWhenItsLoadEnds) {
    const AssetReference note(kNote);
    AsyncOperationHandle handle;
    AssetManager::TryGetOrLoadObjectAsync(note, handle);
    // No frame has passed, so the load is still running. If its end filed the asset anyway, the
    // key would come back after its owner had let go of it.
    AssetManager::Unload(note);
    Settle(handle);
    EXPECT_FALSE(AssetManager::IsLoaded(note) || AssetManager::IsLoading(note));
    EXPECT_EQ(Addressables::LoadedCount("stock/note.txt"), 0);
}

TEST_F(AssetsTest, ALabelLoadFilesItsAssetsUnderTheirIdentifiersOnly) {
    const AsyncOperationHandle label = AssetManager::LoadAssetsByLabelAsync("props");
    Step();
    Settle(label);
    EXPECT_EQ(label.Status(), AsyncOperationStatus::Succeeded);
    // The note has an address as well, but it is filed under its identifier, so a lookup by
    // address finds nothing.
    EXPECT_TRUE(AssetManager::IsLoaded(kCrate) && AssetManager::IsLoaded(kNote));
    EXPECT_FALSE(AssetManager::IsLoaded("note"));
    EXPECT_EQ(AssetManager::loadingAssetsCount(), 0);
    EXPECT_EQ(AssetManager::LoadedAssets().size(), 2u);

    AssetManager::UnloadByLabel("   ");
    EXPECT_TRUE(TakeError("Label cannot be empty."));
    // The note was loaded through "props" but also carries "text", so it goes and the crate stays.
    // The big text has the label too and was not loaded, which raises no error.
    AssetManager::UnloadByLabel("text");
    Step(2);
    EXPECT_TRUE(AssetManager::IsLoaded(kCrate));
    EXPECT_FALSE(AssetManager::IsLoaded(kNote));
}

TEST_F(AssetsTest, ALabelOperationWithoutMapsFilesIntoItsOwnAndReportsEachKeyOnce) {
    std::vector<std::string> heard;
    // With null in place of both maps the operation keeps its own, so the manager's counts stay at
    // 0 at the end of the test.
    auto labelLoad = std::make_shared<LoadAssetsByLabelOperation>(
        nullptr, nullptr, "props",
        [&](const std::string& key, AsyncOperationHandle) { heard.push_back(key); });
    // The routine finishes this handle, so it has to exist before the routine starts.
    const AsyncOperationHandle operation = Addressables::CreatePendingOperation("own maps");
    StepRoutineUtil::StartRoutine(Owner::Process(),
                                  LoadAssetsByLabelOperation::Execute(labelLoad, operation));
    Settle(operation);
    EXPECT_EQ(operation.Status(), AsyncOperationStatus::Succeeded);
    // The check covers which keys were heard and how often, not their order, so they are sorted
    // first.
    std::ranges::sort(heard);
    EXPECT_EQ(heard, (std::vector<std::string>{kCrate, kNote}));
    EXPECT_EQ(AssetManager::loadedAssetsCount() + AssetManager::loadingAssetsCount(), 0);
}

}  // namespace
}  // namespace cog
