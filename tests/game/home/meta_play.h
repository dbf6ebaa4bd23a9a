/// The whole game from its start scene on a prepared profile, at home, with the stand-in ads and store.
#pragma once

#include <functional>
#include <string>

#include "engine/storage/storage.h"
#include "game/data/save_game.h"
#include "game/flow/load_scene.h"
#include "game/home/ui_home.h"
#include "sdk/stand_in.h"
#include "support/engine_test.h"

namespace cog {

class MetaPlay : public EngineTest {
protected:
    static constexpr float kToHome = 14;
    /// Long enough for every icon of a flight to land.
    static constexpr float kLanded = 1.5f;

    MetaPlay() {
        options.scene = "Start";
        Restart();
    }

    static DataCurrencyGroup& Currency() { return Varn::SaveGame::dataCurrencyGroup; }
    static DataGearGroup& Gear() { return Varn::SaveGame::dataGearGroup; }

    /// A player past the tutorial, with these coins, gems and keys, and whatever else `prepare` stores.
    void ReachHome(float coins, float gems, int keys = 0, const std::function<void()>& prepare = {}) {
        DataInGame progress;
        progress.ChapterCurrent = kChapter;
        progress.ChapterSelect = kChapter;
        progress.tut = kTutorialDone;
        Storage::Saves().Set("DataInGame", progress);
        DataCurrencyGroup currency;
        currency.SetCoin(coins);
        currency.SetGem(gems);
        Storage::Saves().Set("DataCurrency", currency);
        DataGearGroup gear;
        gear.numberKeySilver = keys;
        Storage::Saves().Set("DataGear", gear);
        if (prepare) prepare();
        Arrive();
    }

    /// Plays on from the start scene until the home screen takes touches.
    void Arrive() {
        Step();
        if (Driver::CanPress("Agree")) driver->Press("Agree");
        ASSERT_TRUE(driver->WaitUntil([] { return Scenes::CurrentName() == LoadScene::kHome; }, kToHome));
        ASSERT_TRUE(driver->WaitUntil([] { return !LoadScene::ins->IsBlocking(); }, 3));
        Wait(0.6f);
    }

    /// Quits, starts again on the same saves, and comes back home.
    void Reopen() {
        Restart();
        Arrive();
    }

    static constexpr int kChapter = 8;
    static constexpr int kTutorialDone = 13;
};

}  // namespace cog
