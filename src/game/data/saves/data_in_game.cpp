/*
 * Tracks which milestone chests of each chapter can be claimed, and brings saved progress into
 * line with the chapter table. Loading pads the flag lists to one entry per chapter, and the
 * milestone methods index them by chapter - 1, throwing if an entry is absent.
 */
#include "game/data/saves/data_in_game.h"

#include "engine/base/clock.h"
#include "game/data/data_build.h"
#include "game/data/save_game.h"
#include "game/data/saves/stored_lists.h"

namespace cog {

void DataInGame::CheckRewardLeve(int theme, int wave) {
    const StatRewardLevel* row = DataBuild::Instance().GetStatRewardLevelByLevelAndIndex(theme, 1);
    // A chapter without a milestone row has nothing to earn.
    if (!row) return;
    std::vector<int>& flags = listStateRewardLevel.at(theme - 1).listIsReward;
    for (std::size_t i = 0; i < row->WaveCheck.size(); ++i) {
        // Touches only flags not yet earned, so a claimed chest never becomes claimable again.
        // With milestones at waves 5, 10 and 15, reaching wave 10 opens the first two.
        if (row->WaveCheck[i] > wave || flags.at(i) != ClaimFlag::kNotEarned) continue;
        flags[i] = ClaimFlag::kClaimable;
        Varn::SaveGame::Save(TYPE_SAVE::DATA_IN_GAME);
    }
}

bool DataInGame::CheckIsRewardLevel(int level) const {
    return stored::AnyClaimable(listStateRewardLevel.at(level - 1).listIsReward);
}

void DataInGame::Describe(Fields& fields) {
    fields("ChapterCurrent", ChapterCurrent)("ChapterSelect", ChapterSelect)("tut", tut)("tutHp", tutHp);
    fields("lastTime", lastTime)("isPlayIn24h", isPlayIn24h)("isShowRateIn24h", isShowRateIn24h);
    fields("isRateUs", isRateUs)("listStateRewardLevel", listStateRewardLevel)("tutSpawnGear", tutSpawnGear);
    fields("isShowRateUsFirstTime", isShowRateUsFirstTime)("isX2SpeedPurchase", isX2SpeedPurchase);
    fields("isShowGearItemFirstTime", isShowGearItemFirstTime);
    fields("isShowUnitSpecialFirstTime", isShowUnitSpecialFirstTime);
}

DataInGame DataInGame::FirstRun() {
    DataInGame group;
    group.lastTime = Clock::LocalNow();
    // The milestone list starts empty and gets its chapters here.
    group.FitToTables();
    return group;
}

void DataInGame::FitToTables() {
    // 0 is no value of `Once`, so it is read as an offer not yet used.
    if (isShowGearItemFirstTime == 0) isShowGearItemFirstTime = kStillDue;
    if (isShowUnitSpecialFirstTime == 0) isShowUnitSpecialFirstTime = kStillDue;
    const int chapters = DataBuild::Instance().GetTotalLevel();
    // `std::clamp` needs ordered bounds, so the tables must hold at least one chapter.
    ChapterCurrent = std::clamp(ChapterCurrent, 1, chapters);
    ChapterSelect = std::clamp(ChapterSelect, 1, chapters);
    stored::Pad(listStateRewardLevel, chapters);
    for (auto& piece : listStateRewardLevel)
        stored::Pad(piece.listIsReward, DataRewardLevelPiece::kMilestones);
}

}  // namespace cog
